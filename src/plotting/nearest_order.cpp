// The nearest-neighbour chain of a plot list. Its definition is a scan: at every position every
// later entry of the group is measured, and each one strictly nearer than the best so far is
// swapped into the next position. So the entry chosen at each position is the nearest one, and
// the swaps matter only when several are equally near: then the one standing first wins, and
// where it stands depends on every swap before.
//
// Each group is chained over its own run of positions (groups are contiguous), with the
// coordinates also held as doubles, in one of two ways:
// - By a k-d tree of the entries not yet chained: each step takes the nearest one, measured
//   exactly as the scan measures it. As long as no step finds two entries equally near, that is
//   the scan's order, whatever the swaps did; the first step that does gives the group to the
//   second way.
// - By the scan itself, swap for swap, made cheap in its measuring: an entry is measured exactly
//   (the square PointDistance2D takes the root of; the root itself only where two squares are a
//   hair apart) only when a cheap double estimate cannot rule it out, and spans of positions
//   whose bounding box lies beyond the best distance are passed over whole. Where entries tie,
//   the scan's swaps are themselves many more than the entries (on a regular grid in rows, about
//   a row's length at every step), and every one of them decides later ties, so no way that
//   follows where the entries stand does much less than the swaps.
//   (Even scattered points in measured order make a few hundred swaps a step at 16,384 points;
//   a k-d tree that knows where each entry stands was tried and pays for every one of them.)
//   An entry whose estimate lies well below the best's is nearer however the two round: it is
//   swapped in without its exact square, which is taken only when a later entry comes too close
//   to it to tell.
//   Where every coordinate is a binary multiple that doubles hold with room to spare (grids laid
//   out in 2.5 m, 0.5 m or whole units), the doubles' squares are the exact ones: the scan then
//   compares them alone, with nothing to check in extended precision.
// A step whose next entry lies on the anchor itself swaps nothing: no entry is nearer than that.
// The double estimates' thresholds carry margins for every rounding between the doubles and the exact
// distance, so nothing that the scan would choose is passed over. Differences too small for
// double (read from texts such as "1e-1773") round to distances of 0 or to the few digits of the
// smallest doubles: there the squares say nothing, and only the rounded distances, compared as
// the scan compares them, decide.

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "plotting/plot_list.h"
#include "plotting/remaining_points_index.h"

namespace kelvo {
namespace {

constexpr size_t kSpan = 64;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Below this squared distance the root may fall short of double's full precision.
constexpr long double kSmallSquare = 0x1p-960L;

// A bounding box of the points that have stood in a span of positions; it only grows, which
// keeps it a bound however the entries move.
struct Box {
  double minX = kInfinity, maxX = -kInfinity, minY = kInfinity, maxY = -kInfinity;
  void Add(double x, double y) {
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }
  // Never more than the squared double estimate of any point in the box.
  double SquaredGap(double x, double y) const {
    const double gx = x < minX ? minX - x : x > maxX ? x - maxX : 0.0;
    const double gy = y < minY ? minY - y : y > maxY ? y - maxY : 0.0;
    return gx * gx + gy * gy;
  }
};

// As PointDistance2D computes it, before the square root.
long double Square(const TAcadPoint& a, const TAcadPoint& b) {
  const long double dy = a.y - b.y;
  const long double dx = a.x - b.x;
  return dy * dy + dx * dx;
}
double RoundedRoot(long double square) {
  return static_cast<double>(std::sqrt(square));
}

// Rounding a coordinate to double and subtracting two of them errs by less than this; the
// smallest doubles err by a fixed amount instead of a share of the value.
double EstimateMargin(double largestCoordinate) {
  return largestCoordinate * 0x1p-50 + 0x1p-1000;
}

// Squared double estimates above this belong to entries not nearer than the best: it is at
// least (best + 1.5 margin)² with room for rounding, using best ≤ (bestSquare + 1) / 2.
double NotNearerLimit(long double bestSquare, double margin) {
  const double square = static_cast<double>(bestSquare) * (1 + 0x1p-50);
  const double m = 1.5 * margin;
  return (square + m * (square + 1) + m * m) * (1 + 0x1p-40);
}

// Estimates of squares above this are far enough from 0 for the margins to bound them.
constexpr double kEstimatesDecideAbove = 0x1p-900;

// An entry whose estimate lies below this is strictly nearer than one whose estimate is
// `bestEstimate`, by more than rounding the roots could undo: the entry's exact square is at most
// NotNearerLimit of its estimate, the best's at least (best - 1.5 margin)², and the one lies below
// the other by a share that IsBeatenBy decides without the roots. Where the margins reach past the
// best's estimate (a coordinate such as 1e40 among points a few metres apart gives margins of
// 1e25), the best's square may be as small as 0: no entry is certainly nearer, every one is
// measured exactly. (That lower bound, taken below 0, would turn the margins' terms around and
// let every entry through.)
double CertainlyNearerLimit(double bestEstimate, double margin) {
  if (bestEstimate < kEstimatesDecideAbove) return 0;
  const double m = 1.5 * margin;
  const double lowest = (bestEstimate * (1 - 0x1p-50) - m * (bestEstimate + 1)) * (1 - 0x1p-40);
  if (!(lowest > 0)) return 0;
  return lowest * (1 - 0x1p-36) / (1 + 0x1p-36) - 2 * m * (lowest + 1) - m * m;
}

// Above this, entries are also not as near as the best: a square that much larger has a root
// that rounds to a larger double.
double NotAsNearLimit(long double bestSquare, double margin) {
  return NotNearerLimit(bestSquare, margin) * (1 + 0x1p-30);
}

// The coordinates of the entries at positions first to end - 1, by their position then: in full
// without z, and as doubles with the margin of their estimates.
struct Coordinates {
  std::vector<TAcadPoint> points;
  std::vector<double> xs, ys;
  double margin = 0;
  bool exact = false;  // see SquaresAreExactInDoubles
};

// Whether every coordinate is a multiple of one power of two with fewer than 20 bits beside it
// (a grid of 2.5 m, 0.5 m or whole millimetres over a few kilometres, in binary). Then the
// doubles compute every squared distance exactly, as extended precision does, and two different
// squares, below 2^43 units, have roots that differ as doubles too: comparing the squares is
// comparing the distances as the scan does.
bool SquaresAreExactInDoubles(const Coordinates& c) {
  int shift = 0;  // the power of two that makes every coordinate whole
  double largest = 0;
  for (size_t k = 0; k < c.points.size(); ++k) {
    if (c.xs[k] != c.points[k].x || c.ys[k] != c.points[k].y) return false;
    for (const double v : {c.xs[k], c.ys[k]}) {
      while (std::ldexp(v, shift) != std::floor(std::ldexp(v, shift)))
        if (++shift > 40) return false;
      largest = std::max(largest, std::fabs(v));
    }
  }
  return std::ldexp(largest, shift) < 0x1p20;
}

Coordinates CoordinatesOf(const PlotList& list, size_t first, size_t end) {
  Coordinates c;
  const size_t count = end - first;
  c.points.resize(count);
  c.xs.resize(count);
  c.ys.resize(count);
  double largest = 0;
  for (size_t k = 0; k < count; ++k) {
    c.points[k] = {list[first + k].pt.x, list[first + k].pt.y, 0};
    c.xs[k] = static_cast<double>(c.points[k].x);
    c.ys[k] = static_cast<double>(c.points[k].y);
    largest = std::max({largest, std::fabs(c.xs[k]), std::fabs(c.ys[k])});
  }
  c.margin = EstimateMargin(largest);
  c.exact = SquaresAreExactInDoubles(c);
  return c;
}

// The entries themselves move once, to the places the chain gave them: at[p] is the entry, by its
// position when the chain began, that ends at position p.
template <typename Index>
void PlaceInOrder(PlotList& list, size_t first, const std::vector<Index>& at) {
  PlotList ordered;
  ordered.reserve(at.size());
  for (const Index k : at) ordered.push_back(std::move(list[first + k]));
  std::move(ordered.begin(), ordered.end(), list.begin() + static_cast<std::ptrdiff_t>(first));
}

// The best entry so far, compared as the scan compares: by its squared distance, and by its
// rounded distance only when a near tie needs it.
class Best {
 public:
  explicit Best(long double square) : square_(square) {}
  long double Square() const { return square_; }

  // The distance is the square root rounded to double, which never decreases as the square grows:
  // a square not below the best's gives no nearer entry, one clearly below it gives one, and only
  // squares a hair apart need both distances.
  bool IsBeatenBy(long double square) {
    if (square >= square_) return false;
    if (square > square_ * (1 - 0x1p-40L) || square_ < kSmallSquare) {
      if (!rootKnown_) root_ = RoundedRoot(square_), rootKnown_ = true;
      return RoundedRoot(square) < root_;
    }
    return true;
  }

 private:
  long double square_;
  double root_ = 0;
  bool rootKnown_ = false;
};

// The scan at positions first to end - 1, swap for swap.
class RunChain {
 public:
  RunChain(PlotList& list, size_t first, size_t end)
      : list_(list), first_(first), count_(end - first), at_(count_), c_(CoordinatesOf(list, first, end)) {
    boxes_.resize((count_ + kSpan - 1) / kSpan);
    for (size_t k = 0; k < count_; ++k) {
      at_[k] = k;
      boxes_[k / kSpan].Add(c_.xs[k], c_.ys[k]);
    }
  }

  void Run() {
    for (size_t i = 0; i + 1 < count_; ++i) {
      const TAcadPoint anchor = c_.points[at_[i]];
      const double ax = c_.xs[i], ay = c_.ys[i];
      if (c_.exact) {
        RunExactStep(i);
        continue;
      }
      RunStep(i, anchor, ax, ay);
    }
    PlaceInOrder(list_, first_, at_);
  }

 private:
  // The step at position i, measuring exactly only where the estimates cannot decide. An entry
  // whose estimate is well below the best's is nearer however the two round, and becomes the
  // best without its exact square: that is taken only when an entry comes too close to it to
  // tell. Most swaps are of that kind, far from ties.
  void RunStep(size_t i, const TAcadPoint& anchor, double ax, double ay) {
    const double m = c_.margin;
    double bestEstimate = SquareOfDoubles(i + 1, ax, ay);
    std::optional<Best> best;  // exact, once taken
    const auto exactBest = [&]() -> Best& {
      if (!best) best.emplace(Square(anchor, c_.points[at_[i + 1]]));
      return *best;
    };
    // Near 0 the estimates tell nothing: the best is taken exactly from the start.
    if (bestEstimate < kEstimatesDecideAbove && exactBest().Square() == 0) return;
    double limit =
        best ? NotNearerLimit(best->Square(), m) : NotNearerLimit(NotNearerLimit(bestEstimate, m), m);
    double certainBelow = CertainlyNearerLimit(bestEstimate, m);
    for (size_t j = i + 2; j < count_;) {
      const size_t spanEnd = std::min((j / kSpan + 1) * kSpan, count_);
      if (boxes_[j / kSpan].SquaredGap(ax, ay) > limit) {
        j = spanEnd;
        continue;
      }
      for (; j < spanEnd; ++j) {
        const double estimate = SquareOfDoubles(j, ax, ay);
        if (estimate > limit) continue;
        if (estimate >= certainBelow) {
          const long double square = Square(anchor, c_.points[at_[j]]);
          if (!exactBest().IsBeatenBy(square)) continue;
          Swap(i + 1, j);
          best.emplace(square);
          limit = NotNearerLimit(square, m);
        } else {
          Swap(i + 1, j);
          best.reset();
          limit = NotNearerLimit(NotNearerLimit(estimate, m), m);
        }
        bestEstimate = estimate;
        certainBelow = CertainlyNearerLimit(bestEstimate, m);
      }
    }
  }

  // The step at position i where the doubles' squares are the exact ones.
  void RunExactStep(size_t i) {
    const double ax = c_.xs[i], ay = c_.ys[i];
    double best = SquareOfDoubles(i + 1, ax, ay);
    for (size_t j = i + 2; j < count_ && best > 0;) {
      const size_t spanEnd = std::min((j / kSpan + 1) * kSpan, count_);
      if (boxes_[j / kSpan].SquaredGap(ax, ay) >= best) {
        j = spanEnd;
        continue;
      }
      for (; j < spanEnd; ++j) {
        const double square = SquareOfDoubles(j, ax, ay);
        if (square >= best) continue;
        Swap(i + 1, j);
        best = square;
      }
    }
  }
  double SquareOfDoubles(size_t j, double ax, double ay) const {
    const double dy = ay - c_.ys[j], dx = ax - c_.xs[j];
    return dy * dy + dx * dx;
  }

  void Swap(size_t a, size_t b) {
    std::swap(at_[a], at_[b]);
    std::swap(c_.xs[a], c_.xs[b]);
    std::swap(c_.ys[a], c_.ys[b]);
    boxes_[a / kSpan].Add(c_.xs[a], c_.ys[a]);
    boxes_[b / kSpan].Add(c_.xs[b], c_.ys[b]);
  }

  PlotList& list_;
  size_t first_, count_;
  std::vector<size_t> at_;  // position -> the entry's position when the chain began
  Coordinates c_;           // the doubles by position, the points by at_
  std::vector<Box> boxes_;
};

// The chain of positions first + 1 to end - 1 taken nearest first from a k-d tree; false, with
// the list unchanged, when some step finds two entries equally near.
bool ChainByIndex(PlotList& list, size_t first, size_t end) {
  const Coordinates c = CoordinatesOf(list, first, end);
  RemainingPointsIndex remaining(c.xs, c.ys);
  std::vector<uint32_t> chain;
  chain.reserve(end - first);
  uint32_t at = 0;
  for (;;) {
    chain.push_back(at);
    remaining.Remove(at);
    if (remaining.RemainingCount() == 0) break;
    const TAcadPoint anchor = c.points[at];
    double limit = kInfinity;
    bool found = false;
    uint32_t best = 0;
    double bestDistance = 0;
    int equallyNear = 0;
    remaining.VisitWithin(c.xs[at], c.ys[at], limit, [&](uint32_t k, double) {
      const long double square = Square(anchor, c.points[k]);
      const double distance = RoundedRoot(square);
      if (!found || distance < bestDistance) {
        found = true;
        best = k;
        bestDistance = distance;
        equallyNear = 1;
        limit = NotAsNearLimit(square, c.margin);
      } else if (distance == bestDistance) {
        ++equallyNear;
      }
    });
    if (equallyNear > 1) return false;
    at = best;
  }
  PlaceInOrder(list, first, chain);
  return true;
}

// The estimates need coordinates that doubles hold with room to square them.
bool FitsTheEstimate(const PlotList& list) {
  return std::all_of(list.begin(), list.end(), [](const TPlotData& e) {
    return std::fabs(e.pt.x) < 1e150L && std::fabs(e.pt.y) < 1e150L;  // false for NaN too
  });
}

bool GroupsAreRuns(const PlotList& list) {
  for (size_t k = 1; k < list.size(); ++k)
    if (list[k].grp < list[k - 1].grp) return false;
  return true;
}

}  // namespace

void OrderPlotListNearest(PlotList& list) {
  const size_t n = list.size();
  if (n < 4) return;
  if (!FitsTheEstimate(list) || !GroupsAreRuns(list)) {
    OrderPlotListNearestByScan(list);
    return;
  }
  for (size_t begin = 0; begin < n;) {
    size_t end = begin + 1;
    while (end < n && list[end].grp == list[begin].grp) ++end;
    const size_t firstStep = std::max<size_t>(begin, 2);
    // Short runs cost the scan little; the tree pays off beyond a few spans.
    const bool byIndex = end - firstStep > 4 * kSpan && end - firstStep < (size_t{1} << 31);
    if (firstStep + 1 < end && !(byIndex && ChainByIndex(list, firstStep, end)))
      RunChain(list, firstStep, end).Run();
    begin = end;
  }
}

}  // namespace kelvo
