/*
 * Builds lots from the lines of a file and gives each corner the point record it names. All lines
 * go through Line first; then, as long as WantsPoints says yes, the point records are passed again
 * through PointRecord, once to match numbers and, if needed, once to match names; Finish then
 * hands the points to the corners. From the first WantsPoints until Finish, the lookup table holds
 * views into the corners' texts, so the lots must not change in that time.
 */
#include "sima/sima_lots.h"

#include <algorithm>

#include "base/line_views.h"
#include "base/numbers.h"
#include "sima/sima_records.h"

namespace kelvo {
namespace {

// Codes of the records Kelvo reads or knows to pass over; point records are told apart by their
// own rule.
bool IsKnownCode(std::u16string_view code) {
  return code == u"G00" || code == u"Z00" || code == u"A00" || code == u"A99";
}

bool SameCorner(const LotCorner& a, const LotCorner& b) {
  // With a point on either side the point records decide, so corners naming one point by number
  // and by name are equal; a found and an unfound corner never are.
  if (a.pointIndex >= 0 || b.pointIndex >= 0) return a.pointIndex == b.pointIndex;
  return TrimBlanks(a.number) == TrimBlanks(b.number) && a.name == b.name;
}

}  // namespace

bool SimaLot::Complete() const {
  for (const LotCorner& corner : corners)
    if (!corner.point) return false;
  // Also reached by a lot without corners, which counts as complete.
  return true;
}

std::u16string SimaLot::Label() const {
  if (number.empty()) return name;
  if (name.empty()) return number;
  return number + u" " + name;
}

std::u16string CornerLabel(const LotCorner& corner) {
  if (!corner.name.empty()) return corner.name;
  return u"点番号 " + std::u16string(TrimBlanks(corner.number));
}

std::u16string MissingCornerLabels(const SimaLot& lot) {
  std::u16string missing;
  for (const LotCorner& corner : lot.corners) {
    if (corner.point) continue;
    if (!missing.empty()) missing += u", ";
    missing += CornerLabel(corner);
  }
  return missing;
}

std::u16string MissingCornersText(const SimaLot& lot) {
  const std::u16string missing = MissingCornerLabels(lot);
  if (missing.empty()) return {};
  return lot.Label() + u" の点 " + missing + u" がありません";
}

void SimaLotCollector::Line(std::u16string_view line, bool pointRecord) {
  if (pointRecord || line.empty()) return;
  std::u16string_view fields[3];
  const size_t count = SplitCommaFieldViews(line, fields, 3);
  const std::u16string_view code = TrimBlanks(fields[0]);
  if (code == u"D00") {
    // A lot whose "D99" is missing ends where the next begins. A corner is large: a lot keeps no
    // room for more once it ends.
    if (!lots_.lots.empty()) lots_.lots.back().corners.shrink_to_fit();
    SimaLot& lot = lots_.lots.emplace_back();
    lot.number = count > 1 ? fields[1] : u"";
    lot.name = count > 2 ? fields[2] : u"";
    open_ = true;
  } else if (code == u"D99") {
    if (open_) lots_.lots.back().corners.shrink_to_fit();
    open_ = false;
  } else if (code == u"B01") {
    if (!open_) {
      // Before the first "D00" or after a "D99" there is no lot to take the corner.
      ++lots_.cornersOutsideLots;
      return;
    }
    LotCorner corner;
    corner.number = count > 1 ? fields[1] : u"";
    corner.name = count > 2 ? fields[2] : u"";
    lots_.lots.back().corners.push_back(std::move(corner));
  } else if (!code.empty() && !IsKnownCode(code)) {
    ++lots_.unknownRecords;
  }
}

void SimaLotCollector::Want(std::vector<int*>& slots, std::u16string_view (*key)(const LotCorner&)) {
  size_t corners = 0;
  for (const SimaLot& lot : lots_.lots) corners += lot.corners.size();
  wanted_.reserve(corners);
  slots.reserve(corners);
  for (const SimaLot& lot : lots_.lots) {
    for (const LotCorner& corner : lot.corners) {
      const std::u16string_view text = key(corner);
      // Corners with the same text share one entry, and the map's entries keep their address while
      // it grows, so the pointer holds until wanted_ is cleared.
      slots.push_back(text.empty() ? nullptr : &wanted_.try_emplace(text, -1).first->second);
    }
  }
}

bool SimaLotCollector::WantsPoints() {
  // Each walk counts the records from 0 again, so a record has the same index whether its number
  // or its name finds it.
  pointIndex_ = 0;
  if (walk_ == Walk::None) {
    walk_ = lots_.lots.empty() ? Walk::Done : Walk::Numbers;
    if (walk_ == Walk::Numbers)
      Want(byNumber_, [](const LotCorner& corner) { return TrimBlanks(corner.number); });
    return walk_ == Walk::Numbers;
  }
  if (walk_ == Walk::Numbers) {
    walk_ = Walk::Done;
    // The found numbers' points are kept; the names are wanted only where a corner lacks one.
    std::vector<int> found(byNumber_.size());
    // Copied out as indexes before wanted_ is cleared, which ends the entries that byNumber_
    // points to.
    for (size_t k = 0; k < byNumber_.size(); ++k) found[k] = byNumber_[k] ? *byNumber_[k] : -1;
    bool lacking = false;
    size_t k = 0;
    for (const SimaLot& lot : lots_.lots)
      for (const LotCorner& corner : lot.corners)
        lacking = lacking || (found[k++] < 0 && !corner.name.empty());
    wanted_.clear();
    byNumber_.clear();
    numberPoints_ = std::move(found);
    if (lacking) {
      walk_ = Walk::Names;
      // Takes the names of all corners, found ones too; Finish looks at a name only where the
      // number found nothing.
      Want(byName_, [](const LotCorner& corner) { return std::u16string_view(corner.name); });
    }
    return walk_ == Walk::Names;
  }
  walk_ = Walk::Done;
  return false;
}

void SimaLotCollector::PointRecord(std::u16string_view line) {
  std::u16string_view fields[6];
  SplitCommaFieldViews(line, fields, 6);
  // Counted before the lookup, so that records no corner wants still hold their place.
  const int index = pointIndex_++;
  const auto entry = wanted_.find(walk_ == Walk::Numbers ? TrimBlanks(fields[1]) : fields[2]);
  if (entry == wanted_.end() || entry->second >= 0) return;
  entry->second = static_cast<int>(points_.size());
  points_.push_back(
      {SimaPoint{std::u16string(fields[1]), std::u16string(fields[2]), std::u16string(fields[3]),
                 std::u16string(fields[4]), std::u16string(fields[5])},
       index});
}

SimaLots SimaLotCollector::Finish() {
  // The point of each corner, and how many corners take each point: the last one takes it away
  // rather than a copy, so that a point named once is held once.
  std::vector<int> pointOfCorner;
  std::vector<int> takers(points_.size());
  size_t k = 0;
  for (const SimaLot& lot : lots_.lots) {
    for (size_t c = 0; c < lot.corners.size(); ++c, ++k) {
      int point = k < numberPoints_.size() ? numberPoints_[k] : -1;
      // byName_ is empty when no walk for names was needed.
      if (point < 0 && k < byName_.size() && byName_[k]) point = *byName_[k];
      pointOfCorner.push_back(point);
      if (point >= 0) ++takers[point];
    }
  }
  // The same order as above, so that k meets the corner its point was noted for.
  k = 0;
  for (SimaLot& lot : lots_.lots) {
    for (LotCorner& corner : lot.corners) {
      const int point = pointOfCorner[k++];
      if (point < 0) continue;
      corner.pointIndex = points_[point].index;
      // A point shared by three corners is copied to the first two and moved into the third.
      if (--takers[point] == 0)
        corner.point = std::move(points_[point].point);
      else
        corner.point = points_[point].point;
    }
  }
  points_ = {};
  // Only now, when no view of the corners' texts is looked at any more.
  wanted_.clear();
  byName_.clear();
  for (SimaLot& lot : lots_.lots) {
    // Corners A, B, C, A become A, B, C, and a lone corner is kept. This waits until the points
    // are found, because SameCorner goes by them first.
    while (lot.corners.size() > 1 && SameCorner(lot.corners.back(), lot.corners.front()))
      lot.corners.pop_back();
    lot.corners.shrink_to_fit();
  }
  lots_.lots.shrink_to_fit();
  return std::move(lots_);
}

SimaLots ReadSimaLots(std::u16string_view text) {
  SimaLotCollector lots;
  ForEachLine(text, [&](std::u16string_view line) { lots.Line(line, IsPointRecordLine(line)); });
  // The first pass kept no point record, so the same text is gone through again for the wanted
  // ones.
  while (lots.WantsPoints())
    ForEachLine(text, [&](std::u16string_view line) {
      if (IsPointRecordLine(line)) lots.PointRecord(line);
    });
  return lots.Finish();
}

}  // namespace kelvo
