#pragma once
// A k-d tree over a fixed set of points in the plane from which points are taken away one by
// one, for finding the remaining points near a place. Each node keeps the box of every point it
// was built with and a count of those still remaining, so a search passes over both far and empty
// parts of the tree.

#include <cstdint>
#include <vector>

namespace kelvo {

class RemainingPointsIndex {
 public:
  // Point k is (xs[k], ys[k]); every point starts out remaining.
  RemainingPointsIndex(const std::vector<double>& xs, const std::vector<double>& ys);

  void Remove(uint32_t point);
  uint32_t RemainingCount() const { return nodes_.empty() ? 0 : nodes_[0].remaining; }

  // Calls visit(point, squaredDistance) for every remaining point whose squared distance from
  // (x, y), computed in doubles, is at most `limit`, nearer parts of the tree first. visit may
  // lower `limit` as it goes; points beyond the lowered limit may still be visited, never the
  // other way round.
  template <typename Visit>
  void VisitWithin(double x, double y, double& limit, Visit&& visit) const;

 private:
  struct Node {
    double minX, maxX, minY, maxY;
    uint32_t begin, end;  // slots of the points it was built with
    uint32_t low, high;   // children; 0 for a leaf
    uint32_t parent;
    uint32_t remaining;
    double SquaredGap(double x, double y) const {
      const double gx = x < minX ? minX - x : x > maxX ? x - maxX : 0.0;
      const double gy = y < minY ? minY - y : y > maxY ? y - maxY : 0.0;
      return gx * gx + gy * gy;
    }
    bool IsLeaf() const { return low == 0; }
  };

  uint32_t Build(uint32_t begin, uint32_t end, uint32_t parent);

  std::vector<uint32_t> pointAt_;   // slot -> point
  std::vector<double> xAt_, yAt_;   // slot -> coordinates, kept beside each other for the leaves
  std::vector<uint8_t> removedAt_;  // slot -> taken away
  std::vector<uint32_t> slotOf_;    // point -> slot
  std::vector<uint32_t> leafOf_;    // point -> leaf node
  std::vector<Node> nodes_;         // the root first
};

template <typename Visit>
void RemainingPointsIndex::VisitWithin(double x, double y, double& limit, Visit&& visit) const {
  if (nodes_.empty()) return;
  uint32_t stack[128];
  int depth = 0;
  stack[depth++] = 0;
  while (depth > 0) {
    const Node& node = nodes_[stack[--depth]];
    if (node.remaining == 0 || node.SquaredGap(x, y) > limit) continue;
    if (!node.IsLeaf()) {
      // The child on the far side of the split goes under the near one on the stack.
      const Node& low = nodes_[node.low];
      const Node& high = nodes_[node.high];
      const bool lowFirst = low.SquaredGap(x, y) <= high.SquaredGap(x, y);
      stack[depth++] = lowFirst ? node.high : node.low;
      stack[depth++] = lowFirst ? node.low : node.high;
      continue;
    }
    for (uint32_t s = node.begin; s < node.end; ++s) {
      if (removedAt_[s]) continue;
      const double dx = xAt_[s] - x, dy = yAt_[s] - y;
      const double square = dx * dx + dy * dy;
      if (square <= limit) visit(pointAt_[s], square);
    }
  }
}

}  // namespace kelvo
