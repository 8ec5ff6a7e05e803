#include "area/parcel_area.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <type_traits>

#include "area/polygon_crossing.h"
#include "base/numbers.h"
#include "listedit/two_threads.h"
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
  // Each coordinate is put on its column's scale where it is needed rather than kept so: a table
  // of 100,000 rows would hold 3 MB more, all of it new memory to the system.
  const auto xAt = [&](size_t k, __int128& units) { return scaled(area.rows[k].x, xDecimals, units); };
  const auto yAt = [&](size_t k, __int128& units) { return scaled(area.rows[k].y, area.yDecimals, units); };
  __int128 mostX = 0, mostDy = 0;
  for (size_t k = 0; k < n; ++k) {
    __int128 x = 0, next = 0, previous = 0;
    if (!xAt(k, x) || !yAt((k + 1) % n, next) || !yAt((k + n - 1) % n, previous)) return false;
    mostX = std::max(mostX, x < 0 ? -x : x);
    const __int128 dy = next - previous;
    mostDy = std::max(mostDy, dy < 0 ? -dy : dy);
  }
  if (BitLength(mostX) + BitLength(mostDy) + BitLength(static_cast<__int128>(n)) > 126) return false;
  __int128 sum = 0;
  for (size_t k = 0; k < n; ++k) {
    __int128 x = 0, next = 0, previous = 0;
    xAt(k, x);
    yAt((k + 1) % n, next);
    yAt((k + n - 1) % n, previous);
    const __int128 dy = next - previous;
    const __int128 product = x * dy;
    area.rows[k].dy = ExactDecimal(dy, area.yDecimals);
    area.rows[k].product = ExactDecimal(product, area.productDecimals);
    sum += product;
  }
  area.doubleArea = ExactDecimal(sum, area.productDecimals);
  return true;
}

// The corners of the points on one common scale: consecutive repeats dropped, and the last ones
// where they repeat the first; rowOfCorner[k] is corner k's row. False, with the corners
// unfinished, where a coordinate does not fit a SmallGridPoint and `Point` is one.
template <typename Point, typename Points>
bool CollectCorners(const Points& points, int scale, std::vector<Point>& corners,
                    std::vector<uint32_t>& rowOfCorner) {
  corners.clear();
  rowOfCorner.clear();
  corners.reserve(points.size());
  rowOfCorner.reserve(points.size());
  for (size_t k = 0; k < points.size(); ++k) {
    const __int128 x = points[k].x.WithScale(scale).units(), y = points[k].y.WithScale(scale).units();
    Point p;
    if constexpr (std::is_same_v<Point, SmallGridPoint>) {
      const auto fits = [](__int128 v) { return -kSmallGridBound < v && v < kSmallGridBound; };
      if (!fits(x) || !fits(y)) return false;
      p = {static_cast<int32_t>(x), static_cast<int32_t>(y)};
    } else {
      p = {x, y};
    }
    if (!corners.empty() && corners.back() == p) continue;
    corners.push_back(p);
    rowOfCorner.push_back(static_cast<uint32_t>(k));
  }
  while (corners.size() > 1 && corners.back() == corners.front()) {
    corners.pop_back();
    rowOfCorner.pop_back();
  }
  return true;
}

// The shape of the polygon through the points (the area's rows or their corner points), tested
// on one common scale; in 32 bits where the corners fit them, as a parcel's corners in
// millimetres do, which takes a quarter of the memory.
struct Shape {
  PolygonShape shape = PolygonShape::TooFewPoints;
  std::optional<std::pair<size_t, size_t>> sides;  // the corners that begin two sides that cross
  std::vector<uint32_t> rowOfCorner;
};

void TakeCrossing(const CrossingResult& crossing, Shape& shape) {
  shape.shape = !crossing.checked ? PolygonShape::NotChecked
                : crossing.sides  ? PolygonShape::SelfCrossing
                                  : PolygonShape::Simple;
  shape.sides = crossing.sides;
}

template <typename Points>
Shape ShapeOf(const Points& points) {
  int scale = 0;
  for (const auto& point : points) scale = std::max({scale, point.x.scale(), point.y.scale()});
  Shape shape;
  std::vector<SmallGridPoint> small;
  std::vector<GridPoint> corners;
  const bool fits = CollectCorners(points, scale, small, shape.rowOfCorner);
  if (!fits) {
    small = {};
    CollectCorners(points, scale, corners, shape.rowOfCorner);
  }
  if ((fits ? small.size() : corners.size()) < 3) return shape;
  TakeCrossing(fits ? FindCrossingSidesOfSmallCorners(small) : FindCrossingSides(corners), shape);
  return shape;
}

void TakeShape(ParcelArea& area, const Shape& shape) {
  area.shape = shape.shape;
  if (!shape.sides) return;
  const std::vector<uint32_t>& rows = shape.rowOfCorner;
  const auto side = [&](size_t k) {
    return area.rows[rows[k]].name + u" - " + area.rows[rows[(k + 1) % rows.size()]].name;
  };
  area.crossingSides = side(shape.sides->first) + u" と " + side(shape.sides->second);
}

// Calls plain(r, cells, x, y) for each row of the list that the range selects (every row for an
// empty range) whose X and Y are plain digits that the grid keeps as UTF-8, read without
// decoding, and other(r) for each other selected row; stops where other returns false.
template <typename Plain, typename Other>
void ForEachSelectedRow(const GridTable& points, std::u16string_view range, const Plain& plain,
                        const Other& other) {
  const PlotRange selected(range);
  std::vector<GridTable::StoredCell> cells(static_cast<size_t>(points.ColCount()));
  const bool everyRow = range.empty();  // the empty range selects every row, unnumbered ones too
  for (int r = 1; r < points.RowCount(); ++r) {
    if (!everyRow && !selected.Contains(ReadInt(points.Cell(r, kPlotNoColumn)))) continue;
    if (points.ColCount() > kYColumn) {
      points.RowStoredCells(r, cells.data());
      const std::optional<ExactDecimal> x = ExactDecimal::ParsePlainDigits(cells[kXColumn].utf8);
      const std::optional<ExactDecimal> y = x ? ExactDecimal::ParsePlainDigits(cells[kYColumn].utf8) : x;
      if (x && y) {
        plain(r, cells, *x, *y);
        continue;
      }
    }
    if (!other(r)) return;
  }
}

bool NeitherXNorY(const GridTable& points, int r) {
  return TrimBlanks(points.Cell(r, kXColumn)).empty() && TrimBlanks(points.Cell(r, kYColumn)).empty();
}

// The corners of a parcel in 32 bits as its rows come, put on the largest scale met so far (those
// before moved to it when a row has more decimals): the corners that CollectCorners makes of all
// of them, without keeping the rows' values first. False once a coordinate does not fit.
class SmallCorners {
 public:
  bool Add(const ExactDecimal& x, const ExactDecimal& y, uint32_t row) {
    const int scale = std::max({scale_, x.scale(), y.scale()});
    if (scale > scale_) {
      for (SmallGridPoint& corner : corners_)
        if (!Scaled(corner.x, scale_, scale, corner.x) || !Scaled(corner.y, scale_, scale, corner.y))
          return false;
      scale_ = scale;
    }
    SmallGridPoint corner;
    if (!Fits(x.WithScale(scale_).units(), corner.x) || !Fits(y.WithScale(scale_).units(), corner.y))
      return false;
    if (!corners_.empty() && corners_.back() == corner) return true;
    corners_.push_back(corner);
    rowOfCorner_.push_back(row);
    return true;
  }

  // The shape of the corners added, each consecutive repeat dropped and the last ones where they
  // repeat the first.
  Shape Finish() {
    while (corners_.size() > 1 && corners_.back() == corners_.front()) {
      corners_.pop_back();
      rowOfCorner_.pop_back();
    }
    Shape shape;
    if (corners_.size() >= 3) TakeCrossing(FindCrossingSidesOfSmallCorners(corners_), shape);
    shape.rowOfCorner = std::move(rowOfCorner_);
    return shape;
  }

  void Reserve(size_t rows) {
    corners_.reserve(rows);
    rowOfCorner_.reserve(rows);
  }

 private:
  static bool Fits(__int128 value, int32_t& small) {
    if (value <= -kSmallGridBound || value >= kSmallGridBound) return false;
    small = static_cast<int32_t>(value);
    return true;
  }
  static bool Scaled(int32_t value, int from, int to, int32_t& small) {
    __int128 v = value;
    for (int k = from; k < to; ++k)
      if ((v *= 10) <= -kSmallGridBound || v >= kSmallGridBound) return false;
    small = static_cast<int32_t>(v);
    return true;
  }

  int scale_ = 0;
  std::vector<SmallGridPoint> corners_;
  std::vector<uint32_t> rowOfCorner_;
};

// The shape from the list's cells alone, found on a second thread while the first makes the rows
// of the table, which it only reads: the same shape that the rows give. Nothing where a selected
// row is not plain digits (the rows then say what is wrong) or its corners do not fit 32 bits (the
// rows' own check takes them in more).
std::optional<Shape> ShapeOfPlainRows(const GridTable& points, std::u16string_view range) {
  try {
    SmallCorners corners;
    corners.Reserve(static_cast<size_t>(points.DataRowCount()));
    uint32_t row = 0;  // the row of the table that each selected row of the list becomes
    bool fits = true;
    ForEachSelectedRow(
        points, range,
        [&](int, const std::vector<GridTable::StoredCell>&, const ExactDecimal& x, const ExactDecimal& y) {
          fits = fits && corners.Add(x, y, row++);
        },
        [&](int r) { return fits = fits && NeitherXNorY(points, r); });
    if (!fits) return std::nullopt;
    // The last row, where the table drops it for repeating the first, repeats the first corner,
    // which the corners drop too.
    return corners.Finish();
  } catch (...) {
    // Digits beyond the exact range, or no memory for the corners: the rows' own check meets it
    // again and says it as it always has.
    return std::nullopt;
  }
}

// The rows of the table and their sums; everything but the shape.
ParcelArea AreaOfRows(const GridTable& points, std::u16string_view range) {
  ParcelArea area;
  area.rows.reserve(static_cast<size_t>(points.DataRowCount()));
  ForEachSelectedRow(
      points, range,
      [&](int, const std::vector<GridTable::StoredCell>& cells, const ExactDecimal& x,
          const ExactDecimal& y) {
        AreaRow& row = area.rows.emplace_back();
        const GridTable::StoredCell& name = cells[kNameColumn];
        row.name = name.utf8.empty() ? std::u16string(name.units)
                                     : std::u16string(CellText::DecodedFromStoredUtf8(name.utf8).view());
        row.x = x;
        row.y = y;
      },
      // Any other cell takes the general reading, with its messages.
      [&](int r) {
        if (NeitherXNorY(points, r)) return true;
        AreaRow row;
        row.name = std::u16string(points.Cell(r, kNameColumn));
        row.x = ReadCoordinate(points, r, kXColumn, u"X座標");
        row.y = ReadCoordinate(points, r, kYColumn, u"Y座標");
        area.rows.push_back(std::move(row));
        return true;
      });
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
  return area;
}

}  // namespace

ParcelArea ComputeParcelArea(const GridTable& points, std::u16string_view range) {
  // A short list is done on one thread: a second costs more than it saves.
  constexpr int kSecondThreadFrom = 10000;
  ParcelArea area;
  std::optional<Shape> early;
  if (points.DataRowCount() < kSecondThreadFrom) {
    area = AreaOfRows(points, range);
  } else {
    RunOnTwoThreads([&] { area = AreaOfRows(points, range); },
                    [&] { early = ShapeOfPlainRows(points, range); });
  }
  TakeShape(area, early ? *early : ShapeOf(area.rows));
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
