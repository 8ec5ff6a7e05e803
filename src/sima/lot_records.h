#pragma once
// Writing lots: "D00,画地番号,画地名,", one "B01,点番号,点名," per corner and "D99," for each lot,
// after the points. A corner refers to the point written at the place of its own point, by that
// point's number and name as written, so that the lot keeps its shape however the writer
// numbers and names the points.

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "sima/sima_lots.h"

namespace kelvo {

// The point records of the file being written, as a corner finds them.
class WrittenPoints {
 public:
  struct Reference {
    std::u16string number, name;
  };

  // Fields 1 to 4 of a point record in the order they are written; all are added before the
  // first question below.
  void Add(std::u16string_view number, std::u16string_view name, std::u16string_view x,
           std::u16string_view y);
  // The first point written at the place (X and Y, as decimal values) of the corner's point.
  const Reference* AtPlaceOf(const LotCorner& corner) const;
  // Whether a reading of the file would find a point by this corner's number or name.
  bool WouldFind(const LotCorner& corner) const;

 private:
  struct Written {
    std::u16string place;  // X and Y as decimal values, with a separator between them
    Reference reference;
  };
  // The index over the points, made at the first question once every point is added: views into
  // their places, which no longer move, so that a million points cost no second string each.
  void Index() const;

  std::vector<Written> points_;
  mutable bool indexed_ = false;
  mutable std::unordered_map<std::u16string_view, const Reference*> byPlace_;
  mutable std::unordered_set<std::u16string_view> numbers_, names_;  // made at the first WouldFind
  mutable std::u16string key_;                                       // the place looked for
};

// The records of the lots, each as its fields (the code first): a corner whose point was written
// refers to it; one that names no point keeps its number and name as read.
void ForEachLotRecord(const std::vector<SimaLot>& lots, const WrittenPoints& written,
                      const std::function<void(std::span<const std::u16string_view>)>& record);

// What writing would change in one lot: the labels of its corners whose point is not among those
// written, and of its corners naming no point that a reading of the file would find one for.
struct LotChange {
  std::u16string lot;  // its label
  std::u16string lost, found;
  bool operator==(const LotChange&) const = default;
};

// The lots that writing would change, in their order.
std::vector<LotChange> LotChangesByWriting(const std::vector<SimaLot>& lots, const WrittenPoints& written);

// The same as text, one line per lot, empty when nothing.
std::u16string LotsChangedByWriting(const std::vector<SimaLot>& lots, const WrittenPoints& written);

}  // namespace kelvo
