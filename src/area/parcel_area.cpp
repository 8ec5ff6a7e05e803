#include "area/parcel_area.h"

#include <algorithm>

#include "area/polygon_crossing.h"
#include "base/numbers.h"
#include "plotting/plot_range.h"

namespace kelvo {
namespace {

constexpr int kNameColumn = 0;
constexpr int kXColumn = 1;
constexpr int kYColumn = 2;
constexpr int kPlotNoColumn = 4;

std::u16string RowLabel(int row, std::u16string_view name) {
  std::u16string label = FormatInt(row) + u" 行目";
  if (!name.empty()) label += u" (" + std::u16string(name) + u")";
  return label;
}

std::u16string RowLabelInEnglish(int row, std::u16string_view name) {
  std::u16string label = u"row " + FormatInt(row);
  if (!name.empty()) label += u" (" + std::u16string(name) + u")";
  return label;
}

ExactDecimal ReadCoordinate(const GridTable& points, int row, int col, std::u16string_view heading) {
  const CellText cell = points.Cell(row, col);
  const CellText name = points.Cell(row, kNameColumn);
  const std::u16string axis = col == kXColumn ? u"X" : u"Y";
  if (TrimBlanks(cell).empty())
    throw ConversionError(RowLabel(row, name) + u" の" + std::u16string(heading) + u"がありません",
                          RowLabelInEnglish(row, name) + u" has no " + axis);
  std::optional<ExactDecimal> value = ExactDecimal::Parse(cell);
  if (!value)
    throw ConversionError(
        RowLabel(row, name) + u" の" + std::u16string(heading) + u" '" + std::u16string(cell) +
            u"' は数値ではありません",
        RowLabelInEnglish(row, name) + u": " + axis + u" '" + std::u16string(cell) + u"' is no number");
  return *value;
}

int BitLength(__int128 magnitude) {
  int bits = 0;
  for (; magnitude != 0; magnitude >>= 1) ++bits;
  return bits;
}

// The products and their sum without a check at every step, where the largest coordinate, the
// largest difference and the count of rows bound them within 128 bits: the digits are those of
// the checked sums. False, with nothing computed, where the bounds do not hold.
bool SumWithinBounds(ParcelArea& area, int xDecimals) {
  const size_t n = area.rows.size();
  if (n == 0 || area.productDecimals > ExactDecimal::kMostScale) return false;
  constexpr __int128 kBound = __int128{1} << 62;
  const auto scaled = [](const ExactDecimal& value, int scale, __int128& units) {
    __int128 u = value.units();
    for (int k = value.scale(); k < scale; ++k) {
      if (u >= kBound || u <= -kBound) return false;
      u *= 10;
    }
    if (u >= kBound || u <= -kBound) return false;
    units = u;
    return true;
  };
  std::vector<__int128> xs(n), ys(n);
  __int128 mostX = 0;
  for (size_t k = 0; k < n; ++k) {
    if (!scaled(area.rows[k].x, xDecimals, xs[k]) || !scaled(area.rows[k].y, area.yDecimals, ys[k]))
      return false;
    mostX = std::max(mostX, xs[k] < 0 ? -xs[k] : xs[k]);
  }
  __int128 mostDy = 0;
  for (size_t k = 0; k < n; ++k) {
    const __int128 dy = ys[(k + 1) % n] - ys[(k + n - 1) % n];
    mostDy = std::max(mostDy, dy < 0 ? -dy : dy);
  }
  if (BitLength(mostX) + BitLength(mostDy) + BitLength(static_cast<__int128>(n)) > 126) return false;
  __int128 sum = 0;
  for (size_t k = 0; k < n; ++k) {
    const __int128 dy = ys[(k + 1) % n] - ys[(k + n - 1) % n];
    const __int128 product = xs[k] * dy;
    area.rows[k].dy = ExactDecimal(dy, area.yDecimals);
    area.rows[k].product = ExactDecimal(product, area.productDecimals);
    sum += product;
  }
  area.doubleArea = ExactDecimal(sum, area.productDecimals);
  return true;
}

// The shape of the polygon through the rows' points, tested on one common scale.
void CheckShape(ParcelArea& area) {
  int scale = 0;
  for (const AreaRow& row : area.rows) scale = std::max({scale, row.x.scale(), row.y.scale()});
  std::vector<GridPoint> corners;
  std::vector<size_t> rowOfCorner;
  for (size_t k = 0; k < area.rows.size(); ++k) {
    const GridPoint p{area.rows[k].x.WithScale(scale).units(), area.rows[k].y.WithScale(scale).units()};
    if (!corners.empty() && corners.back() == p) continue;
    corners.push_back(p);
    rowOfCorner.push_back(k);
  }
  while (corners.size() > 1 && corners.back() == corners.front()) {
    corners.pop_back();
    rowOfCorner.pop_back();
  }
  if (corners.size() < 3) {
    area.shape = PolygonShape::TooFewPoints;
    return;
  }
  const CrossingResult crossing = FindCrossingSides(corners);
  if (!crossing.checked) {
    area.shape = PolygonShape::NotChecked;
  } else if (crossing.sides) {
    area.shape = PolygonShape::SelfCrossing;
    const auto side = [&](size_t k) {
      return area.rows[rowOfCorner[k]].name + u" - " + area.rows[rowOfCorner[(k + 1) % corners.size()]].name;
    };
    area.crossingSides = side(crossing.sides->first) + u" と " + side(crossing.sides->second);
  } else {
    area.shape = PolygonShape::Simple;
  }
}

}  // namespace

ParcelArea ComputeParcelArea(const GridTable& points, std::u16string_view range) {
  ParcelArea area;
  const PlotRange selected(range);
  area.rows.reserve(static_cast<size_t>(points.DataRowCount()));
  std::vector<GridTable::StoredCell> cells(static_cast<size_t>(points.ColCount()));
  const bool everyRow = range.empty();  // the empty range selects every row, unnumbered ones too
  for (int r = 1; r < points.RowCount(); ++r) {
    if (!everyRow && !selected.Contains(ReadInt(points.Cell(r, kPlotNoColumn)))) continue;
    // Most cells are plain digits kept as UTF-8, read without decoding; any other cell takes the
    // general reading, with its messages.
    if (points.ColCount() > kYColumn) {
      points.RowStoredCells(r, cells.data());
      const std::optional<ExactDecimal> x = ExactDecimal::ParsePlainDigits(cells[kXColumn].utf8);
      const std::optional<ExactDecimal> y = x ? ExactDecimal::ParsePlainDigits(cells[kYColumn].utf8) : x;
      if (x && y) {
        AreaRow& row = area.rows.emplace_back();
        const GridTable::StoredCell& name = cells[kNameColumn];
        row.name = name.utf8.empty() ? std::u16string(name.units)
                                     : std::u16string(CellText::DecodedFromStoredUtf8(name.utf8).view());
        row.x = *x;
        row.y = *y;
        continue;
      }
    }
    if (TrimBlanks(points.Cell(r, kXColumn)).empty() && TrimBlanks(points.Cell(r, kYColumn)).empty())
      continue;
    AreaRow row;
    row.name = std::u16string(points.Cell(r, kNameColumn));
    row.x = ReadCoordinate(points, r, kXColumn, u"X座標");
    row.y = ReadCoordinate(points, r, kYColumn, u"Y座標");
    area.rows.push_back(std::move(row));
  }
  if (area.rows.size() > 1 && area.rows.back().x == area.rows.front().x &&
      area.rows.back().y == area.rows.front().y) {
    area.rows.pop_back();
    area.closingPointDropped = true;
  }

  const size_t n = area.rows.size();
  int xDecimals = 0;
  for (const AreaRow& row : area.rows) {
    xDecimals = std::max(xDecimals, row.x.scale());
    area.yDecimals = std::max(area.yDecimals, row.y.scale());
  }
  area.productDecimals = xDecimals + area.yDecimals;
  if (!SumWithinBounds(area, xDecimals)) {
    ExactDecimal sum(0, area.productDecimals);
    for (size_t k = 0; k < n; ++k) {
      AreaRow& row = area.rows[k];
      row.dy = (area.rows[(k + 1) % n].y - area.rows[(k + n - 1) % n].y).WithScale(area.yDecimals);
      row.product = (row.x * row.dy).WithScale(area.productDecimals);
      sum = sum + row.product;
    }
    area.doubleArea = sum;
  }
  area.area = area.doubleArea.Abs().Half();
  CheckShape(area);
  return area;
}

std::u16string ShapeWarning(const ParcelArea& area) {
  switch (area.shape) {
    case PolygonShape::Simple:
      return {};
    case PolygonShape::TooFewPoints:
      return u"測点が 3 点未満のため、面積を求められません";
    case PolygonShape::SelfCrossing:
      return u"辺が交差しています (" + area.crossingSides + u")。測点の順序を確かめてください";
    case PolygonShape::NotChecked:
      return u"座標の桁数が多いため、辺の交差は調べていません";
  }
  return {};
}

}  // namespace kelvo
