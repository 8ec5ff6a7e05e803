// area: the double area, area and registered area of the points of a list, as the area tab shows
// them, and the coordinate area table that its button draws; the same of a SIMA file's lots.

#include "area/area_table.h"
#include "area/lot_area.h"
#include "batch/batch_commands.h"
#include "batch/batch_error.h"
#include "batch/lot_commands.h"
#include "plotting/coordinate_table.h"
#include "settings/options_from_settings.h"

namespace kelvo {

BatchText ShapeText(const ParcelArea& area, BatchLanguage language) {
  switch (area.shape) {
    case PolygonShape::TooFewPoints:
      return {u"area-too-few", {}};
    case PolygonShape::SelfCrossing: {
      // The two sides as the area tab joins them, "1 - 2 と 3 - 4".
      std::u16string sides = area.crossingSides;
      const size_t joint = sides.find(u" と ");
      if (language == BatchLanguage::English && joint != std::u16string::npos)
        sides.replace(joint, 3, u" and ");
      return {u"area-crossing", {sides}};
    }
    default:
      return {u"area-not-checked", {}};
  }
}

int RunArea(const ParsedArguments& args, BatchStreams& io) {
  const std::u16string& listPath = OnlyPositional(args, u"LIST");
  const Settings settings = CommandSettings(args);
  AreaTableOptions options;
  options.table = TableOptionsFrom(settings);
  options.category = CategoryArgument(args);
  options.range = args.Value(u"--range").value_or(u"");
  const double sizeFactor = CommandSizeFactor(args, options.table.useDimscale);
  const std::optional<std::u16string> lotText = args.Value(u"--lot");
  const bool everyLot = args.Has(u"--lots");
  if ((lotText || everyLot) && args.Value(u"--range")) throw UsageError(BatchText(u"lot-and-range"));
  if (lotText && everyLot) throw UsageError(BatchText(u"lots-and-lot"));
  if (everyLot && args.Value(u"--output")) throw UsageError(BatchText(u"lots-and-output"));
  SimaLots lots;
  const GridTable list = ReadListArgument(listPath, args, settings, io, nullptr, &lots);
  if ((lotText || everyLot) && lots.lots.empty()) throw BatchError({u"no-lots", {}, listPath}, kBatchNothing);
  if (everyLot) {
    PrintLotAreas(lots.lots, SimaReadOptionsFrom(settings), options.category, io);
    return kBatchOk;
  }

  // A lot is measured over its own corners, as the area tab shows it when it is chosen.
  const SimaLot* lot = lotText ? &ChosenLot(lots.lots, *lotText) : nullptr;
  if (lot && !lot->Complete())
    throw BatchError({u"lot-corners-missing", {lot->Label(), MissingCornerLabels(*lot)}});
  const ParcelArea area =
      lot ? ComputeLotArea(*lot, SimaReadOptionsFrom(settings)) : ComputeParcelArea(list, options.range);
  if (area.shape == PolygonShape::TooFewPoints) throw BatchError(ShapeText(area, io.language), kBatchNothing);
  if (area.shape != PolygonShape::Simple) Warn(io, ShapeText(area, io.language));
  Print(ReportStream(args, io), u"倍面積\t" + area.doubleArea.Text() + u"\n面積\t" + area.area.Text() +
                                    u"\n地積\t" + RegisteredArea(area.area, options.category).Text() + u"\n");

  if (const std::optional<std::u16string> output = args.Value(u"--output")) {
    int decimals = 0;
    try {
      decimals = ReadTableDecimals(options.table.decimals);
    } catch (const ConversionError& e) {
      throw BatchError(
          {u"table-decimals", {io.language == BatchLanguage::English ? e.english() : e.message()}});
    }
    WriteDxfOutput(*output, io,
                   [&](DxfTagSink& dxf) { ComposeAreaTableDxf(dxf, area, options, sizeFactor, decimals); });
  }
  return kBatchOk;
}

}  // namespace kelvo
