#include "plotting/coordinate_table.h"

#include <algorithm>

#include "base/errors.h"
#include "base/numbers.h"
#include "plotting/dxf_entities.h"
#include "plotting/entity_sizes.h"
#include "plotting/rounding.h"
#include "plotting/table_dxf_chunks.h"
#include "plotting/table_layout.h"

namespace kelvo {
namespace {

// More decimals than this say nothing about a coordinate and would only make texts (and the
// formatting of them) without end.
constexpr int kMostDecimals = 20;

}  // namespace

int ReadTableDecimals(std::u16string_view text) {
  const std::optional<int32_t> value = ParseInt(text);
  if (!value)
    throw ConversionError(u"'" + std::u16string(text) + u"' は有効な整数値ではありません",
                          u"'" + std::u16string(text) + u"' is no whole number");
  // More decimals than a double holds were cut to 20 without a word; they are refused instead.
  if (*value > kMostDecimals)
    throw ConversionError(
        u"作表の少数桁数 '" + std::u16string(text) + u"' は " + FormatInt(kMostDecimals) + u" 桁までです",
        u"table decimals '" + std::u16string(text) + u"' are at most " + FormatInt(kMostDecimals));
  return *value;
}

void AddTableEntities(DxfTagSink& dxf, const GridTable& points, const TableOptions& options, bool yx,
                      double sizeFactor, int decimals) {
  const TableLayout layout(points, options, yx, sizeFactor);
  for (int k = 0; k <= layout.rows; ++k)
    AddTableHorizontalLine(dxf, layout.lineLayer, DxfReal(layout.RuleY(k)), layout.right);
  AddTableColumns(dxf, layout);
  const DecimalRounding round(decimals);
  for (int u = 1; u < layout.rows; ++u) {
    const DxfReal y(layout.TextY(u));
    for (int c = 0; c < layout.columns; ++c) {
      const CellText cell = points.Cell(u, layout.sourceColumn[c]);
      if (cell.empty()) continue;
      if (c == 0) {
        AddTableText(dxf, layout.textLayer, TableTextKind::Name, layout.cellX[0], y, layout.textHeight, cell);
        continue;
      }
      long double value = ReadReal(cell);
      if (options.thousandths) value /= 1000;
      AddTableText(dxf, layout.textLayer, TableTextKind::Value, layout.cellX[c], y, layout.textHeight,
                   FormatFixed(round(value), decimals));
    }
  }
}

void ComposeTableDxf(DxfTagSink& dxf, const GridTable& points, const TableOptions& options, bool yx,
                     double sizeFactor, int decimals) {
  CheckTableSizes(options, sizeFactor);
  AddDxfPrologue(dxf);
  AddEntitiesOpener(dxf);
  // A byte stream takes the entities as chunks of bytes, any other sink group by group.
  if (auto* const stream = dynamic_cast<DxfByteStream*>(&dxf))
    WriteTableEntities(*stream, points, options, yx, sizeFactor, decimals);
  else
    AddTableEntities(dxf, points, options, yx, sizeFactor, decimals);
  AddDxfEpilogue(dxf);
}

std::string ComposeTableDxf(const GridTable& points, const TableOptions& options, bool yx, double sizeFactor,
                            int decimals) {
  DxfByteStream stream;
  ComposeTableDxf(stream, points, options, yx, sizeFactor, decimals);
  return stream.TakeBytes();
}

}  // namespace kelvo
