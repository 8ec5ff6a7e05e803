#include "reading/name_search.h"

#include <algorithm>
#include <cmath>

#include "base/ascii_case.h"
#include "base/numbers.h"

namespace kelvo {
namespace {

bool IsFinitePoint(long double x, long double y) {
  return std::isfinite(x) && std::isfinite(y);
}

// Appends the entries first to last of one cell, the first in list order of those at each place.
template <typename Entry>
void KeepOneOfEachPlace(const std::vector<Entry>& byCell, size_t first, size_t last,
                        std::vector<size_t>& order, std::vector<Entry>& kept) {
  order.resize(last - first);
  for (size_t k = 0; k < order.size(); ++k) order[k] = first + k;
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    const Entry& p = byCell[a];
    const Entry& q = byCell[b];
    if (p.x != q.x) return p.x < q.x;
    if (p.y != q.y) return p.y < q.y;
    return a < b;
  });
  for (size_t k = 0; k < order.size(); ++k) {
    const Entry& e = byCell[order[k]];
    if (k > 0 && byCell[order[k - 1]].x == e.x && byCell[order[k - 1]].y == e.y) continue;
    kept.push_back(e);
  }
}

}  // namespace

TAcadPoint TextReferencePoint(const TTextBlk& text) {
  const bool onBaselineFromStart = text.code72 == 0 || text.code72 == 3 || text.code72 == 5;
  return onBaselineFromStart && text.code73 == 0 ? text.pt10 : text.pt11;
}

bool SameLayerName(std::u16string_view a, std::u16string_view b) {
  return EqualsIgnoringAsciiCase(a, b);
}

NameTextIndex::NameTextIndex(const HarvestedEntities& harvested, const NameSearchOptions& options)
    : radius_(options.radius) {
  cellStart_.assign(2, 0);
  if (!(radius_ > 0)) return;  // an empty window holds nothing

  std::vector<Entry> found;
  const auto& texts = harvested.HarvestedTexts;
  found.reserve(texts.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    const TTextBlk& t = texts[i];
    if (!options.layer.empty() && !SameLayerName(t.layer, options.layer)) continue;
    // A text with a comma never names a row and never changes which text does.
    if (t.str.find(u',') != std::u16string::npos) continue;
    TAcadPoint p = TextReferencePoint(t);
    if (options.ucs) p = WorldToUcs(p, harvested.UcsXAxis, harvested.UcsYAxis, harvested.UcsOrigin);
    // A point at infinity or undefined is never inside a window.
    if (!IsFinitePoint(p.x, p.y)) continue;
    found.push_back({p.x, p.y, static_cast<int>(i)});
  }
  if (found.empty()) return;

  long double maxX = found[0].x, maxY = found[0].y;
  minX_ = found[0].x;
  minY_ = found[0].y;
  for (const Entry& e : found) {
    minX_ = std::min(minX_, e.x);
    maxX = std::max(maxX, e.x);
    minY_ = std::min(minY_, e.y);
    maxY = std::max(maxY, e.y);
  }

  // Cells at least as wide as the window, so that a window covers few of them; widened when the
  // texts are spread so thinly that the cells would outnumber the texts by far.
  cellSize_ = radius_;
  cellsX_ = cellsY_ = 1;
  if (std::isfinite(cellSize_)) {
    const long double limit = std::max<long double>(4.0L * found.size(), 1024.0L);
    for (int widen = 0; widen < 4096; ++widen) {
      const long double spanX = std::floor((maxX - minX_) / cellSize_) + 1;
      const long double spanY = std::floor((maxY - minY_) / cellSize_) + 1;
      if (spanX * spanY <= limit) {
        cellsX_ = static_cast<int>(spanX);
        cellsY_ = static_cast<int>(spanY);
        break;
      }
      cellSize_ *= 2;
    }
  }

  cellScale_ = static_cast<double>(1 / cellSize_);
  originX_ = static_cast<double>(minX_);
  originY_ = static_cast<double>(minY_);
  const size_t cellCount = static_cast<size_t>(cellsX_) * static_cast<size_t>(cellsY_);
  std::vector<int> start(cellCount + 1, 0);
  std::vector<int> cellOf(found.size());
  for (size_t i = 0; i < found.size(); ++i) {
    const int cell =
        CellIndex(found[i].y, originY_, cellsY_) * cellsX_ + CellIndex(found[i].x, originX_, cellsX_);
    cellOf[i] = cell;
    ++start[static_cast<size_t>(cell) + 1];
  }
  for (size_t c = 0; c < cellCount; ++c) start[c + 1] += start[c];
  std::vector<Entry> byCell(found.size());
  std::vector<int> next(start.begin(), start.end() - 1);
  for (size_t i = 0; i < found.size(); ++i) byCell[static_cast<size_t>(next[cellOf[i]]++)] = found[i];

  // Texts at one place are equally near every point, and lie in one cell: the first of them in
  // list order names a row wherever any of them would, so only it is kept. Texts stacked by the
  // thousand (a drawing whose points all lie at one place) then cost one look each, not a scan.
  cellStart_.assign(cellCount + 1, 0);
  entries_.reserve(byCell.size());
  std::vector<size_t> order;
  for (size_t c = 0; c < cellCount; ++c) {
    const size_t first = static_cast<size_t>(start[c]), last = static_cast<size_t>(start[c + 1]);
    if (last - first == 1) entries_.push_back(byCell[first]);
    if (last - first > 1) KeepOneOfEachPlace(byCell, first, last, order, entries_);
    cellStart_[c + 1] = static_cast<int>(entries_.size());
  }
}

int NameTextIndex::CellIndex(long double v, double origin, int count) const {
  if (count <= 1) return 0;
  // In doubles, which is quick and as monotonic as the exact quotient: a point and a window's
  // bounds fall into cells in their order, which is all that the test below needs of them.
  const double c = std::floor((static_cast<double>(v) - origin) * cellScale_);
  if (!(c >= 0)) return 0;  // below the grid, or not a number
  if (c >= count - 1) return count - 1;
  return static_cast<int>(c);
}

int NameTextIndex::Nearest(const TAcadPoint& q) const {
  if (entries_.empty() || !IsFinitePoint(q.x, q.y)) return -1;
  const double firstBest = radius_ * 100;
  // One cell more on each side than the window needs: the cell of a point and the window's
  // bounds are both computed with rounding, the exact test below decides.
  const int x0 = std::max(CellIndex(q.x - radius_, originX_, cellsX_) - 1, 0);
  const int x1 = std::min(CellIndex(q.x + radius_, originX_, cellsX_) + 1, cellsX_ - 1);
  const int y0 = std::max(CellIndex(q.y - radius_, originY_, cellsY_) - 1, 0);
  const int y1 = std::min(CellIndex(q.y + radius_, originY_, cellsY_) + 1, cellsY_ - 1);

  int best = -1;
  double bestDistance = firstBest;
  for (int cy = y0; cy <= y1; ++cy) {
    const int row = cy * cellsX_;
    for (int k = cellStart_[row + x0]; k < cellStart_[row + x1 + 1]; ++k) {
      const Entry& e = entries_[k];
      const TAcadPoint tp{e.x, e.y, 0};
      if (!PointsNear(q, tp, radius_)) continue;
      const double d = static_cast<double>(PointDistance2D(q, tp));
      if (!(d < firstBest)) continue;
      if (best < 0 || d < bestDistance || (d == bestDistance && e.text < best)) {
        best = e.text;
        bestDistance = d;
      }
    }
  }
  return best;
}

void NameRowsAfterNearestTexts(GridTable& grid, const HarvestedEntities& harvested,
                               const NameSearchOptions& options) {
  if (harvested.HarvestedTexts.empty() || grid.RowCount() <= 1) return;
  const NameTextIndex index(harvested, options);
  for (int r = 1; r < grid.RowCount(); ++r) {
    const CellText x = grid.Cell(r, 1);
    const CellText y = grid.Cell(r, 2);
    if (x.empty() || y.empty()) continue;
    const int text = index.Nearest({ReadReal(x), ReadReal(y), 0});
    if (text >= 0) grid.SetCell(r, 0, harvested.HarvestedTexts[static_cast<size_t>(text)].str);
  }
}

}  // namespace kelvo
