#include "sima/sima_lots.h"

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
  if (a.pointIndex >= 0 || b.pointIndex >= 0) return a.pointIndex == b.pointIndex;
  return TrimBlanks(a.number) == TrimBlanks(b.number) && a.name == b.name;
}

}  // namespace

bool SimaLot::Complete() const {
  for (const LotCorner& corner : corners)
    if (!corner.point) return false;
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

std::u16string MissingCornersText(const SimaLot& lot) {
  std::u16string missing;
  for (const LotCorner& corner : lot.corners) {
    if (corner.point) continue;
    if (!missing.empty()) missing += u", ";
    missing += CornerLabel(corner);
  }
  if (missing.empty()) return {};
  return lot.Label() + u" の点 " + missing + u" がありません";
}

void SimaLotCollector::Line(std::u16string_view line, bool pointRecord) {
  if (pointRecord || line.empty()) return;
  std::u16string_view fields[3];
  const size_t count = SplitCommaFieldViews(line, fields, 3);
  const std::u16string_view code = TrimBlanks(fields[0]);
  if (code == u"D00") {
    // A lot whose "D99" is missing ends where the next begins.
    SimaLot& lot = lots_.lots.emplace_back();
    lot.number = count > 1 ? fields[1] : u"";
    lot.name = count > 2 ? fields[2] : u"";
    open_ = true;
  } else if (code == u"D99") {
    open_ = false;
  } else if (code == u"B01") {
    if (!open_) {
      ++lots_.cornersOutsideLots;
      return;
    }
    LotCorner corner;
    corner.number = count > 1 ? fields[1] : u"";
    corner.name = count > 2 ? fields[2] : u"";
    if (!TrimBlanks(corner.number).empty()) wantedNumbers_.emplace(TrimBlanks(corner.number));
    if (!corner.name.empty()) wantedNames_.insert(corner.name);
    lots_.lots.back().corners.push_back(std::move(corner));
  } else if (!code.empty() && !IsKnownCode(code)) {
    ++lots_.unknownRecords;
  }
}

void SimaLotCollector::PointRecord(std::u16string_view line) {
  std::u16string_view fields[6];
  SplitCommaFieldViews(line, fields, 6);
  const int index = pointIndex_++;
  const auto point = [&] {
    return SimaPoint{std::u16string(fields[1]), std::u16string(fields[2]), std::u16string(fields[3]),
                     std::u16string(fields[4]), std::u16string(fields[5])};
  };
  const std::u16string number(TrimBlanks(fields[1]));
  if (wantedNumbers_.count(number) && !byNumber_.count(number))
    byNumber_.emplace(number, Found{point(), index});
  const std::u16string name(fields[2]);
  if (wantedNames_.count(name) && !byName_.count(name)) byName_.emplace(name, Found{point(), index});
}

SimaLots SimaLotCollector::Finish() {
  for (SimaLot& lot : lots_.lots) {
    for (LotCorner& corner : lot.corners) {
      const Found* found = nullptr;
      if (auto byNumber = byNumber_.find(std::u16string(TrimBlanks(corner.number)));
          byNumber != byNumber_.end())
        found = &byNumber->second;
      else if (auto byName = byName_.find(corner.name); byName != byName_.end())
        found = &byName->second;
      if (!found) continue;
      corner.point = found->point;
      corner.pointIndex = found->index;
    }
    while (lot.corners.size() > 1 && SameCorner(lot.corners.back(), lot.corners.front()))
      lot.corners.pop_back();
  }
  return std::move(lots_);
}

SimaLots ReadSimaLots(std::u16string_view text) {
  SimaLotCollector lots;
  ForEachLine(text, [&](std::u16string_view line) { lots.Line(line, IsPointRecordLine(line)); });
  if (lots.HasLots())
    ForEachLine(text, [&](std::u16string_view line) {
      if (IsPointRecordLine(line)) lots.PointRecord(line);
    });
  return lots.Finish();
}

}  // namespace kelvo
