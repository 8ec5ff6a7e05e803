#pragma once
// The lots (画地) of a SIMA file: between "D00,画地番号,画地名," and "D99," the "B01,点番号,点名,"
// records list a lot's corners in boundary order, each naming one of the file's point records.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kelvo {

// Fields 1 to 5 of a point record as they stand in the file.
struct SimaPoint {
  std::u16string number, name, x, y, z;
  bool operator==(const SimaPoint&) const = default;
};

struct LotCorner {
  std::u16string number, name;     // as the corner record gives them
  std::optional<SimaPoint> point;  // the point record they name; none when they name no point
  int pointIndex = -1;             // that record's place among the point records, from 0
  bool operator==(const LotCorner&) const = default;
};

struct SimaLot {
  std::u16string number, name;  // 画地番号 and 画地名 (the 地番)
  std::vector<LotCorner> corners;
  bool operator==(const SimaLot&) const = default;

  // Every corner names a point: only then has the lot an area.
  bool Complete() const;
  // "45-6", or the number and the name "1 45-6" when both are given.
  std::u16string Label() const;
};

struct SimaLots {
  std::vector<SimaLot> lots;
  int cornersOutsideLots = 0;  // "B01" records of routes and strays, not taken as corners
  int unknownRecords = 0;      // lines of another record code, skipped
  bool operator==(const SimaLots&) const = default;
};

// How a corner is named in messages: its point name, else its point number.
std::u16string CornerLabel(const LotCorner& corner);
// "45-6 の点 P9, P10 がありません" for a lot with corners that name no point; empty otherwise.
std::u16string MissingCornersText(const SimaLot& lot);
// The labels of the corners that name no point, separated by ", ".
std::u16string MissingCornerLabels(const SimaLot& lot);

// Collects the lots of a file from its lines in file order, then finds the points their corners
// name. A corner is found by its point number (blanks around ignored) and, where that is empty or
// names no point, by its point name as written; the first point record of that number or name
// counts. A lot ends at "D99" (with or without its comma), at the next "D00" or at the end of the
// file; a last corner that repeats the first closes the ring and is dropped.
class SimaLotCollector {
 public:
  // Every line of the file, point records included (`pointRecord` says which they are).
  void Line(std::u16string_view line, bool pointRecord);
  // Whether the corners want the point records once more: a first time for their numbers when
  // there are lots, a second for their names when a corner is not found by its number.
  bool WantsPoints();
  // The point records again, in file order, while WantsPoints says so.
  void PointRecord(std::u16string_view line);
  // The lots with their corners found; the collector is spent.
  SimaLots Finish();

 private:
  enum class Walk { None, Numbers, Names, Done };
  using Points = std::unordered_map<std::u16string_view, int>;
  // Every corner's entry in wanted_, by the key it gives.
  void Want(std::vector<int*>& slots, std::u16string_view (*key)(const LotCorner&));

  SimaLots lots_;
  bool open_ = false;
  Walk walk_ = Walk::None;
  int pointIndex_ = 0;
  // The numbers (then the names) that corners give, as views into the corners' own texts, which
  // no longer move once the lots are read, each with the point found for it: an index into
  // points_, -1 while none is found. Each corner keeps its entry, so that it is looked up once.
  Points wanted_;
  std::vector<int*> byNumber_, byName_;  // per corner in file order; null without a number or name
  std::vector<int> numberPoints_;        // per corner, the point its number found, -1 for none
  struct Found {
    SimaPoint point;
    int index;
  };
  std::vector<Found> points_;
};

// The lots of a whole text, for callers that read nothing else.
SimaLots ReadSimaLots(std::u16string_view text);

}  // namespace kelvo
