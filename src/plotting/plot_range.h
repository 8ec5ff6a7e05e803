#pragma once
// The plot range: which rows a plot draws points, circles and labels for, by their numbers in
// the "PLOT No." column. Items are separated by "," or ";": a number ("5"), a span ("1-3"), an
// open end ("9-", also "5-5" and "5-3") or an open start ("-5", from 1).

#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

class PlotRange {
 public:
  explicit PlotRange(std::u16string_view text);
  bool Contains(int n) const;

 private:
  struct Item {
    enum class Kind { Single, Span, From, UpTo, Nothing } kind = Kind::Nothing;
    long long lo = 0;
    long long hi = 0;
  };
  bool everything_ = false;
  std::vector<Item> items_;
};

// True when the range text selects n. The empty text selects every n, 0 and below included.
bool IsInPlotRange(std::u16string_view range, int n);

}  // namespace kelvo
