#include "area/polygon_crossing.h"

#include <algorithm>
#include <numeric>

#include "area/exact_decimal.h"

namespace kelvo {
namespace {

using Int = __int128;

using checked::Add;
using checked::Mul;
using checked::Sub;

// The sign of the cross product (b - a) x (c - a): which side of the line a-b the point c lies on.
int Turn(const GridPoint& a, const GridPoint& b, const GridPoint& c) {
  const Int left = Mul(Sub(b.x, a.x), Sub(c.y, a.y));
  const Int right = Mul(Sub(b.y, a.y), Sub(c.x, a.x));
  return left > right ? 1 : left < right ? -1 : 0;
}

// c on the line through a and b lies within their box, hence on the segment.
bool WithinBox(const GridPoint& a, const GridPoint& b, const GridPoint& c) {
  return std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= c.y &&
         c.y <= std::max(a.y, b.y);
}

// The closed segments p-q and r-s have a point in common.
bool SegmentsMeet(const GridPoint& p, const GridPoint& q, const GridPoint& r, const GridPoint& s) {
  const int d1 = Turn(p, q, r), d2 = Turn(p, q, s), d3 = Turn(r, s, p), d4 = Turn(r, s, q);
  if (d1 * d2 < 0 && d3 * d4 < 0) return true;
  return (d1 == 0 && WithinBox(p, q, r)) || (d2 == 0 && WithinBox(p, q, s)) ||
         (d3 == 0 && WithinBox(r, s, p)) || (d4 == 0 && WithinBox(r, s, q));
}

// The sides a-v and v-c lie on one ray from v: the second side runs back over the first.
bool FoldsBack(const GridPoint& a, const GridPoint& v, const GridPoint& c) {
  if (Turn(v, a, c) != 0) return false;
  const Int dot = Add(Mul(Sub(a.x, v.x), Sub(c.x, v.x)), Mul(Sub(a.y, v.y), Sub(c.y, v.y)));
  return dot > 0;
}

}  // namespace

CrossingResult FindCrossingSides(const std::vector<GridPoint>& corners, size_t mostPairs) {
  CrossingResult result;
  const size_t n = corners.size();
  if (n < 3) return result;
  const auto at = [&](size_t k) -> const GridPoint& { return corners[k % n]; };
  try {
    for (size_t k = 0; k < n; ++k) {
      if (FoldsBack(at(k), at(k + 1), at(k + 2))) {
        result.sides = std::pair(k, (k + 1) % n);
        return result;
      }
    }
    // Sides in the order of their smallest x: a side meets only those that start before it ends.
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t{0});
    const auto minX = [&](size_t k) { return std::min(at(k).x, at(k + 1).x); };
    const auto maxX = [&](size_t k) { return std::max(at(k).x, at(k + 1).x); };
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return minX(a) < minX(b); });
    size_t pairs = 0;
    for (size_t i = 0; i < n; ++i) {
      const size_t a = order[i];
      const Int end = maxX(a);
      for (size_t j = i + 1; j < n && minX(order[j]) <= end; ++j) {
        const size_t b = order[j];
        const bool neighbours = (a + 1) % n == b || (b + 1) % n == a;
        if (neighbours) continue;  // they share a corner; folding back was tested above
        if (++pairs > mostPairs) return {false, std::nullopt};
        if (SegmentsMeet(at(a), at(a + 1), at(b), at(b + 1))) {
          result.sides = std::pair(std::min(a, b), std::max(a, b));
          return result;
        }
      }
    }
  } catch (const DigitsOverflow&) {
    return {false, std::nullopt};
  }
  return result;
}

}  // namespace kelvo
