/*
 * Picks one lot from a list, and turns lots into a tab-separated area table or into grid rows, one
 * per corner. The functions keep no state between calls. A lot that is incomplete or whose
 * computation raises a KelvoError keeps its line in the area table, with empty values and a
 * warning, so the lots after it are still listed.
 */
#include "batch/lot_commands.h"

#include "area/lot_area.h"
#include "base/errors.h"
#include "base/numbers.h"
#include "batch/batch_error.h"
#include "sima/lot_point_list.h"

namespace kelvo {

const SimaLot& ChosenLot(const std::vector<SimaLot>& lots, const std::u16string& text) {
  // Names are searched through the whole list before numbers: with one lot named 5 and another
  // numbered 5, the text 5 gives the first.
  for (const auto field : {&SimaLot::name, &SimaLot::number}) {
    const SimaLot* chosen = nullptr;
    int count = 0;
    for (const SimaLot& lot : lots) {
      if (lot.*field != text) continue;
      if (++count == 1) chosen = &lot;
    }
    if (count > 1)
      throw BatchError(
          {field == &SimaLot::name ? u"lots-named-alike" : u"lots-numbered-alike", {FormatInt(count), text}});
    // The reference points into `lots`, so it holds only while that vector is unchanged.
    if (chosen) return *chosen;
  }
  throw BatchError({u"no-such-lot", {text}});
}

BatchText MissingCornersWarning(const SimaLot& lot) {
  return {u"lot-corners-missing", {lot.Label(), MissingCornerLabels(lot)}};
}

void PrintLotAreas(const std::vector<SimaLot>& lots, const SimaReadOptions& options, LandCategory category,
                   BatchStreams& io) {
  std::u16string text = u"画地番号\t画地名\t倍面積\t面積\t地積\n";
  for (const SimaLot& lot : lots) {
    text += lot.number + u"\t" + lot.name;
    if (!lot.Complete()) {
      Warn(io, MissingCornersWarning(lot));
      text += u"\t\t\t\n";
      continue;
    }
    try {
      const ParcelArea area = ComputeLotArea(lot, options);
      if (area.shape == PolygonShape::TooFewPoints) throw BatchError(ShapeText(area, io.language));
      // Any other shape than a simple one still gets its values, beside the warning.
      if (area.shape != PolygonShape::Simple)
        Warn(io, {u"lot-problem", {lot.Label(), Say(io.language, ShapeText(area, io.language))}});
      // The whole right side is built before it is appended: if it throws, the row holds just
      // number and name, and the catch adds the three empty cells.
      text += u"\t" + area.doubleArea.Text() + u"\t" + area.area.Text() + u"\t" +
              RegisteredArea(area.area, category).Text() + u"\n";
    } catch (const KelvoError& e) {
      Warn(io, {u"lot-problem",
                {lot.Label(), io.language == BatchLanguage::Japanese ? e.message() : e.english()}});
      text += u"\t\t\t\n";
    }
  }
  Print(io.out, text);
}

GridTable LotCornerRows(const std::vector<SimaLot>& lots, const SimaReadOptions& options) {
  // Row 0 stays free for a heading, so the first corner goes into row 1.
  GridTable rows(1, 7);
  for (const SimaLot& lot : lots) {
    for (const LotCorner& corner : lot.corners) {
      const int row = rows.RowCount();
      rows.SetRowCount(row + 1);
      if (!corner.point) {
        rows.SetRow(row, {lot.number, lot.name, corner.number, corner.name});
        continue;
      }
      const PointCoordinates xyz =
          ConvertCoordinates(corner.point->x, corner.point->y, corner.point->z, options);
      rows.SetRow(row, {lot.number, lot.name, corner.point->number, corner.point->name, xyz.x, xyz.y, xyz.z});
    }
  }
  return rows;
}

void WarnOfLots(const SimaLots& lots, BatchStreams& io) {
  for (const SimaLot& lot : lots.lots)
    if (!lot.Complete()) Warn(io, MissingCornersWarning(lot));
  if (lots.cornersOutsideLots > 0) Warn(io, {u"corners-outside-lots", {FormatInt(lots.cornersOutsideLots)}});
  if (lots.unknownRecords > 0) Warn(io, {u"other-records-skipped", {FormatInt(lots.unknownRecords)}});
}

void WarnOfLotChanges(const std::vector<LotChange>& changes, BatchStreams& io) {
  for (const LotChange& change : changes) {
    // One change can give both warnings.
    if (!change.lost.empty()) Warn(io, {u"lot-corners-not-written", {change.lot, change.lost}});
    if (!change.found.empty()) Warn(io, {u"lot-missing-corners-written", {change.lot, change.found}});
  }
}

}  // namespace kelvo
