#include "plotting/entity_sizes.h"

#include <cmath>
#include <string>
#include <string_view>

#include "base/errors.h"
#include "base/numbers.h"

namespace kelvo {
namespace {

enum class Kind { Size, Length };  // a size is never below 0; a length of a table may be

void Check(std::u16string_view what, double setting, double factor, Kind kind) {
  const double size = setting * factor;
  if (std::isfinite(size) && (kind == Kind::Length || size >= 0)) return;
  std::u16string given = FormatG(setting);
  if (factor != 1) given += u" × DIMSCALE " + FormatG(factor);
  throw KelvoError(u"CAD が扱えない大きさのため作図しません: " + std::u16string(what) + u" " + given);
}

}  // namespace

void CheckEntitySize(std::u16string_view what, double setting, double sizeFactor) {
  Check(what, setting, sizeFactor, Kind::Size);
}

void CheckPlotSizes(const PlotOptions& options, double sizeFactor) {
  if (options.names) Check(u"測点名の文字高さ (TextSize.TEXTPT)", options.nameHeight, sizeFactor, Kind::Size);
  if (options.coordinates)
    Check(u"座標値の文字高さ (TextSize.TEXTXY)", options.coordinateHeight, sizeFactor, Kind::Size);
  if (options.circles) Check(u"円の半径 (TextSize.CIRCLE)", options.circleRadius, sizeFactor, Kind::Size);
}

void CheckTableSizes(const TableOptions& options, double sizeFactor) {
  Check(u"作表の文字高さ (TextSize.TBLTEXT)", options.textHeight, sizeFactor, Kind::Size);
  Check(u"作表の行の高さ (TableSize.Height)", options.rowHeight, sizeFactor, Kind::Length);
  Check(u"作表の測点名の幅 (TableSize.Width1)", options.nameWidth, sizeFactor, Kind::Length);
  Check(u"作表の座標の幅 (TableSize.Width2)", options.valueWidth, sizeFactor, Kind::Length);
}

}  // namespace kelvo
