#pragma once
// Whether a closed polygon is simple: no two sides cross or touch, and no side folds back over
// the one before it. Corners are integer units of one common scale, so the test is exact.

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace kelvo {

struct GridPoint {
  __int128 x = 0;
  __int128 y = 0;
  bool operator==(const GridPoint&) const = default;
};

struct CrossingResult {
  bool checked = true;  // false: the test gave up (digits beyond the exact range)
  // Two sides that cross, each named by the index of its first corner (side k runs from corner k
  // to corner k + 1, the last back to corner 0).
  std::optional<std::pair<size_t, size_t>> sides;
};

// Corners with no two consecutive ones equal (the last is not equal to the first either), at
// least three. A sweep along x tests only sides that are neighbours on the sweep line, so n corners
// cost n log n steps, simple or not.
CrossingResult FindCrossingSides(const std::vector<GridPoint>& corners);

}  // namespace kelvo
