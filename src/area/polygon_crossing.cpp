#include "area/polygon_crossing.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <set>

#include "area/exact_decimal.h"

namespace kelvo {
namespace {

// Three ways to the sign of a cross product, each exact for the coordinates it is chosen for:
// 64-bit products while every coordinate lies within 2^30, 128-bit ones within 2^61, and beyond
// that 128-bit ones that throw DigitsOverflow rather than wrap.
// A corner in the coordinates that a way of computing works in.
template <typename Coord>
struct PointIn {
  Coord x = 0;
  Coord y = 0;
  bool operator==(const PointIn&) const = default;
};

struct SmallMath {
  // The corners as they come, in 32 bits; their differences and products are 64-bit.
  using Coord = int32_t;
  using Point = SmallGridPoint;
  static int64_t Diff(int32_t a, int32_t b) { return int64_t{a} - b; }
  static int Compare(int64_t a, int64_t b, int64_t c, int64_t d) {
    const int64_t left = a * b, right = c * d;
    return left > right ? 1 : left < right ? -1 : 0;
  }
  static bool PositiveSum(int64_t a, int64_t b, int64_t c, int64_t d) { return a * b + c * d > 0; }
};

struct WideMath {
  using Coord = __int128;
  using Point = PointIn<__int128>;
  static __int128 Diff(__int128 a, __int128 b) { return a - b; }
  static int Compare(__int128 a, __int128 b, __int128 c, __int128 d) {
    const __int128 left = a * b, right = c * d;
    return left > right ? 1 : left < right ? -1 : 0;
  }
  static bool PositiveSum(__int128 a, __int128 b, __int128 c, __int128 d) { return a * b + c * d > 0; }
};

struct CheckedMath {
  using Coord = __int128;
  using Point = PointIn<__int128>;
  static __int128 Diff(__int128 a, __int128 b) { return checked::Sub(a, b); }
  static int Compare(__int128 a, __int128 b, __int128 c, __int128 d) {
    const __int128 left = checked::Mul(a, b), right = checked::Mul(c, d);
    return left > right ? 1 : left < right ? -1 : 0;
  }
  static bool PositiveSum(__int128 a, __int128 b, __int128 c, __int128 d) {
    return checked::Add(checked::Mul(a, b), checked::Mul(c, d)) > 0;
  }
};

// The sign of the cross product (b - a) x (c - a): which side of the line a-b the point c lies on.
template <typename Math>
using Point = typename Math::Point;

template <typename Math>
int Turn(const Point<Math>& a, const Point<Math>& b, const Point<Math>& c) {
  return Math::Compare(Math::Diff(b.x, a.x), Math::Diff(c.y, a.y), Math::Diff(b.y, a.y),
                       Math::Diff(c.x, a.x));
}

// c on the line through a and b lies within their box, hence on the segment.
template <typename P>
bool WithinBox(const P& a, const P& b, const P& c) {
  return std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= c.y &&
         c.y <= std::max(a.y, b.y);
}

// The closed segments p-q and r-s have a point in common.
template <typename Math>
bool SegmentsMeet(const Point<Math>& p, const Point<Math>& q, const Point<Math>& r, const Point<Math>& s) {
  const int d1 = Turn<Math>(p, q, r), d2 = Turn<Math>(p, q, s), d3 = Turn<Math>(r, s, p),
            d4 = Turn<Math>(r, s, q);
  if (d1 * d2 < 0 && d3 * d4 < 0) return true;
  return (d1 == 0 && WithinBox(p, q, r)) || (d2 == 0 && WithinBox(p, q, s)) ||
         (d3 == 0 && WithinBox(r, s, p)) || (d4 == 0 && WithinBox(r, s, q));
}

// The sides a-v and v-c lie on one ray from v: the second side runs back over the first.
template <typename Math>
bool FoldsBack(const Point<Math>& a, const Point<Math>& v, const Point<Math>& c) {
  if (Turn<Math>(v, a, c) != 0) return false;
  return Math::PositiveSum(Math::Diff(a.x, v.x), Math::Diff(c.x, v.x), Math::Diff(a.y, v.y),
                           Math::Diff(c.y, v.y));
}

template <typename P>
bool LexLess(const P& a, const P& b) {
  return a.x < b.x || (a.x == b.x && a.y < b.y);
}

// A side with its ends in sweep order. The sweep runs along x and, at equal x, along y: as if
// the plane were sheared a little, so that no side is upright and no two corners share a sweep
// position. The sign of Turn is the same in the sheared plane, so every test stays exact.
template <typename Math>
struct Side {
  Point<Math> first, last;
};

// Side k, from corner k to the next, with its ends in sweep order: found from the corners each
// time rather than kept beside them, which would take twice their memory again.
template <typename Math>
Side<Math> SideOf(const std::vector<Point<Math>>& corners, size_t k) {
  const Point<Math>& a = corners[k];
  const Point<Math>& b = corners[k + 1 == corners.size() ? 0 : k + 1];
  return LexLess(a, b) ? Side<Math>{a, b} : Side<Math>{b, a};
}

// A side on the sweep line: its ends, kept with it so that comparing it costs no look-up, and its
// index.
template <typename Math>
struct SideOnLine {
  Side<Math> side;
  uint32_t index;
};

// The order of the sides that the sweep line crosses, from below to above. Two sides compare
// where both are crossed, at the later of their first ends; sides that begin at one corner
// compare by direction, as does a side that begins on another (the two are then neighbours and
// their test finds them). While no two sides have met, this is the order along the sweep line.
template <typename Math>
struct BelowOnSweep {
  bool operator()(const SideOnLine<Math>& a, const SideOnLine<Math>& b) const {
    if (a.index == b.index) return false;
    const Side<Math>& s = a.side;
    const Side<Math>& t = b.side;
    if (s.first == t.first) return Turn<Math>(t.first, t.last, s.last) < 0;
    if (LexLess(t.first, s.first)) {
      const int turn = Turn<Math>(t.first, t.last, s.first);
      return turn != 0 ? turn < 0 : Turn<Math>(t.first, t.last, s.last) < 0;
    }
    const int turn = Turn<Math>(s.first, s.last, t.first);
    return turn != 0 ? turn > 0 : Turn<Math>(s.first, s.last, t.last) > 0;
  }
};

// A sweep in the manner of Shamos and Hoey: sides enter at their first end and leave at their
// last; whenever two sides become neighbours on the sweep line they are tested. The first two
// sides that meet where neither is a neighbour of the other along the polygon always become
// neighbours before the sweep passes their meeting point, so the sweep finds a crossing
// whenever there is one. Corners are distinct and no side folds back, so two neighbouring
// sides meet only at their common corner.
template <typename Math>
class CrossingSweep {
 public:
  explicit CrossingSweep(const std::vector<Point<Math>>& corners) : corners_(corners), n_(corners.size()) {
    where_.resize(n_, status_.end());
  }

  std::optional<std::pair<size_t, size_t>> Run() {
    // The corners in sweep order, sorted with their points beside them rather than looked up: a
    // merge sort, as corners around a parcel come in runs along x, which the quick sort's pivots
    // take badly.
    struct Sorted {
      Point<Math> at;
      uint32_t corner;
    };
    std::vector<Sorted> order(n_);
    for (size_t k = 0; k < n_; ++k) order[k] = {corners_[k], static_cast<uint32_t>(k)};
    std::stable_sort(order.begin(), order.end(),
                     [](const Sorted& a, const Sorted& b) { return LexLess(a.at, b.at); });
    // A corner met twice: the sides that leave it meet there.
    for (size_t i = 1; i < n_; ++i) {
      if (order[i - 1].at == order[i].at) return Pair(order[i - 1].corner, order[i].corner);
    }
    for (const Sorted& corner : order) {
      const size_t k = corner.corner;
      // The side that ends at corner k along the polygon, and the side that begins there.
      const size_t sides[2] = {k == 0 ? n_ - 1 : k - 1, k};
      const Side<Math> ends[2] = {SideOf<Math>(corners_, sides[0]), SideOf<Math>(corners_, sides[1])};
      // Where a side leaves the line at a corner, the side that enters there mostly takes its place:
      // it is put there first, in the node the other one left.
      auto place = status_.end();
      for (int j = 0; j < 2; ++j) {
        if (ends[j].last == corner.at) {
          if (auto found = Leave(sides[j], place)) return found;
        }
      }
      for (int j = 0; j < 2; ++j) {
        if (ends[j].first == corner.at) {
          if (auto found = Enter({ends[j], static_cast<uint32_t>(sides[j])}, place)) return found;
        }
      }
    }
    return std::nullopt;
  }

 private:
  using Status = std::set<SideOnLine<Math>, BelowOnSweep<Math>>;

  // Puts the side on the line, trying `place` first, and tests it against its neighbours; `place`
  // becomes where it went.
  std::optional<std::pair<size_t, size_t>> Enter(const SideOnLine<Math>& entering,
                                                 typename Status::iterator& place) {
    typename Status::iterator at;
    bool inserted = false;
    if (!spare_.empty()) {
      spare_.value() = entering;
      at = status_.insert(place, std::move(spare_));
      inserted = spare_.empty();
    } else {
      at = status_.insert(place, entering);
      inserted = at->index == entering.index;
    }
    // Only a side that runs on along another, from a point of it, compares equal to it.
    if (!inserted) return Pair(at->index, entering.index);
    where_[entering.index] = at;
    place = at;
    if (at != status_.begin()) {
      if (Meet(*std::prev(at), entering)) return Pair(std::prev(at)->index, entering.index);
    }
    const auto above = std::next(at);
    if (above != status_.end() && Meet(entering, *above)) return Pair(entering.index, above->index);
    return std::nullopt;
  }

  // Takes the side off the line, testing the sides it parted; `place` becomes the side above it.
  std::optional<std::pair<size_t, size_t>> Leave(size_t side, typename Status::iterator& place) {
    const auto at = where_[side];
    const auto above = std::next(at);
    std::optional<std::pair<size_t, size_t>> found;
    if (at != status_.begin() && above != status_.end()) {
      const SideOnLine<Math>& below = *std::prev(at);
      if (Meet(below, *above)) found = Pair(below.index, above->index);
    }
    spare_ = status_.extract(at);
    place = above;
    return found;
  }

  bool Meet(const SideOnLine<Math>& a, const SideOnLine<Math>& b) const {
    // Neighbours along the polygon, told without a division, which this test runs too often for.
    const auto follows = [this](size_t first, size_t second) {
      return first + 1 == (second == 0 ? n_ : second);
    };
    if (follows(a.index, b.index) || follows(b.index, a.index)) return false;
    return SegmentsMeet<Math>(a.side.first, a.side.last, b.side.first, b.side.last);
  }

  static std::pair<size_t, size_t> Pair(size_t a, size_t b) { return {std::min(a, b), std::max(a, b)}; }

  const std::vector<Point<Math>>& corners_;
  const size_t n_;
  Status status_;
  typename Status::node_type spare_;  // the node of the side that left last, for the next to enter
  std::vector<typename Status::iterator> where_;
};

template <typename Math>
std::optional<std::pair<size_t, size_t>> FindCrossingIn(const std::vector<Point<Math>>& corners) {
  const size_t n = corners.size();
  for (size_t k = 0; k < n; ++k) {
    const size_t next = k + 1 == n ? 0 : k + 1;
    if (FoldsBack<Math>(corners[k], corners[next], corners[next + 1 == n ? 0 : next + 1]))
      return std::pair(k, next);
  }
  return CrossingSweep<Math>(corners).Run();
}

template <typename Math>
std::optional<std::pair<size_t, size_t>> FindCrossing(const std::vector<GridPoint>& grid) {
  std::vector<Point<Math>> corners;
  corners.reserve(grid.size());
  for (const GridPoint& p : grid)
    corners.push_back({static_cast<typename Math::Coord>(p.x), static_cast<typename Math::Coord>(p.y)});
  return FindCrossingIn<Math>(corners);
}

}  // namespace

CrossingResult FindCrossingSides(const std::vector<GridPoint>& corners) {
  CrossingResult result;
  if (corners.size() < 3) return result;
  const auto within = [&](__int128 bound) {
    return std::all_of(corners.begin(), corners.end(), [&](const GridPoint& p) {
      return -bound < p.x && p.x < bound && -bound < p.y && p.y < bound;
    });
  };
  try {
    if (within(kSmallGridBound))
      result.sides = FindCrossing<SmallMath>(corners);
    else if (within(__int128{1} << 61))
      result.sides = FindCrossing<WideMath>(corners);
    else
      result.sides = FindCrossing<CheckedMath>(corners);
  } catch (const DigitsOverflow&) {
    return {false, std::nullopt};
  }
  return result;
}

CrossingResult FindCrossingSidesOfSmallCorners(const std::vector<SmallGridPoint>& corners) {
  CrossingResult result;
  if (corners.size() >= 3) result.sides = FindCrossingIn<SmallMath>(corners);
  return result;
}

}  // namespace kelvo
