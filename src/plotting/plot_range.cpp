/*
 * Parses the text of a plot range once into items, then tests numbers against them until one
 * matches. Empty text selects everything, while text of blanks or of unreadable items leaves no
 * items and selects nothing.
 */
#include "plotting/plot_range.h"

#include "base/numbers.h"

namespace kelvo {
namespace {

// A bound of a span: empty or unreadable text counts as 0.
long long ReadBound(std::u16string_view text) {
  return ParseInt(TrimBlanks(text)).value_or(0);
}

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

}  // namespace

PlotRange::PlotRange(std::u16string_view text) {
  if (text.empty()) {
    everything_ = true;
    return;
  }
  size_t start = 0;
  // With <= a trailing separator yields one last empty item, which is dropped; start then passes
  // the end and stops the loop.
  while (start <= text.size()) {
    size_t end = text.find_first_of(u",;", start);
    if (end == std::u16string_view::npos) end = text.size();
    const std::u16string_view item = TrimBlanks(text.substr(start, end - start));
    start = end + 1;

    Item parsed;
    if (const size_t dash = item.find(u'-'); dash != std::u16string_view::npos) {
      // A missing bound reads as 0, so -5 gives 0 and 5 and becomes UpTo 5, 5-3 becomes From 5,
      // and a lone dash stays Nothing.
      const long long lo = ReadBound(item.substr(0, dash));
      const long long hi = ReadBound(item.substr(dash + 1));
      if (lo >= 1 && hi > lo) {
        parsed = {Item::Kind::Span, lo, hi};
      } else if (lo >= 1) {
        parsed = {Item::Kind::From, lo, 0};
      } else if (hi >= 1) {
        parsed = {Item::Kind::UpTo, 0, hi};
      }
    } else if (!item.empty() && item.size() <= 10 && item[0] != u'0') {
      // Only the plain decimal text of a number: no sign, no leading zero, no decimal point.
      long long value = 0;
      bool digits = true;
      for (char16_t c : item) {
        if (!IsDigit(c)) {
          digits = false;
          break;
        }
        // Ten digits reach 9999999999 at most, which long long holds without overflow.
        value = value * 10 + (c - u'0');
      }
      if (digits) parsed = {Item::Kind::Single, value, value};
    }
    if (parsed.kind != Item::Kind::Nothing) items_.push_back(parsed);
  }
}

bool PlotRange::Contains(int n) const {
  if (everything_) return true;
  // UpTo checks no lower bound, so without this line the range -5 would take 0 and negative
  // numbers.
  if (n <= 0) return false;
  for (const Item& item : items_) {
    switch (item.kind) {
      case Item::Kind::Single:
        if (n == item.lo) return true;
        break;
      case Item::Kind::Span:
        if (n >= item.lo && n <= item.hi) return true;
        break;
      case Item::Kind::From:
        if (n >= item.lo) return true;
        break;
      case Item::Kind::UpTo:
        if (n <= item.hi) return true;
        break;
      case Item::Kind::Nothing:
        break;
    }
  }
  return false;
}

// Parses the text at each call; a loop over rows does less work with one PlotRange kept outside
// it.
bool IsInPlotRange(std::u16string_view range, int n) {
  return PlotRange(range).Contains(n);
}

}  // namespace kelvo
