#pragma once
// Whether a closed polygon is simple: no two sides cross or touch, and no side folds back over
// the one before it. Corners are integer units of one common scale, so the test is exact.

#include <cstddef>
#include <cstdint>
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

// A corner whose coordinates lie within 2^30 units either side of 0, as those of measured parcels
// do in millimetres: kept in 32 bits, a parcel of 100,000 corners takes 0.8 MB where it would take
// 3.2 MB, and the test runs on them as they are. The same answer as FindCrossingSides.
struct SmallGridPoint {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const SmallGridPoint&) const = default;
};
inline constexpr int32_t kSmallGridBound = int32_t{1} << 30;  // coordinates lie strictly within it
CrossingResult FindCrossingSidesOfSmallCorners(const std::vector<SmallGridPoint>& corners);

}  // namespace kelvo
