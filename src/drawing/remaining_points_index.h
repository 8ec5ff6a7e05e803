#pragma once
// A k-d tree over a fixed set of points in the plane from which points are taken away one by
// one, for finding the remaining points near a place. Each node keeps the box of every point it
// was built with and a count of those still remaining, so a search passes over both far and empty
// parts of the tree.
//
// The points may also stand in an order that changes as they go (a position each, moved at
// will), with their coordinates in full beside the doubles. Then each node also keeps the lowest
// position among its remaining points and the box of its points in full, so that a search for the
// first-standing point of a kind passes over the parts that cannot hold one standing earlier than
// what it has found, and over those the caller rules out by the box in full, where the doubles
// are too coarse to tell equal distances from unequal ones.

#include <cstdint>
#include <limits>
#include <vector>

namespace kelvo {

class RemainingPointsIndex {
 public:
  static constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();

  // The box of a node's points in their full coordinates.
  struct FullBox {
    long double minX, maxX, minY, maxY;
  };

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

  // Point k stands at positionOf[k] (positions all different, below kNone) and is (fullXs[k],
  // fullYs[k]) in full; until then the tree keeps no positions, and removing a point costs less.
  void SetPositions(const std::vector<uint32_t>& positionOf, const std::vector<long double>& fullXs,
                    const std::vector<long double>& fullYs);
  void Move(uint32_t point, uint32_t position);

  // The remaining point with the lowest position among those whose squared distance from (x, y)
  // in doubles is at most `limit` and that accept(point) takes, or kNone. A part of the tree is
  // passed over when mayHold(its FullBox) is false, so mayHold must be true of every box around a
  // point that accept takes. The parts that stand earlier are searched first, which soon rules out
  // the rest.
  template <typename MayHold, typename Accept>
  uint32_t FirstWithin(double x, double y, double limit, MayHold&& mayHold, Accept&& accept) const;

 private:
  struct Node {
    double minX, maxX, minY, maxY;
    uint32_t begin, end;  // slots of the points it was built with
    uint32_t low, high;   // children; 0 for a leaf
    uint32_t parent;
    uint32_t remaining;
    uint32_t first;  // the lowest position of its remaining points; kNone if none or no positions
    double SquaredGap(double x, double y) const {
      const double gx = x < minX ? minX - x : x > maxX ? x - maxX : 0.0;
      const double gy = y < minY ? minY - y : y > maxY ? y - maxY : 0.0;
      return gx * gx + gy * gy;
    }
    bool IsLeaf() const { return low == 0; }
  };

  uint32_t Build(uint32_t begin, uint32_t end, uint32_t parent);
  uint32_t LeafFirst(const Node& leaf) const;
  void RenewFirst(uint32_t leaf);

  std::vector<uint32_t> pointAt_;     // slot -> point
  std::vector<double> xAt_, yAt_;     // slot -> coordinates, kept beside each other for the leaves
  std::vector<uint8_t> removedAt_;    // slot -> taken away
  std::vector<uint32_t> positionAt_;  // slot -> position; empty until SetPositions
  std::vector<uint32_t> slotOf_;      // point -> slot
  std::vector<uint32_t> leafOf_;      // point -> leaf node
  std::vector<Node> nodes_;           // the root first, every node before its children
  std::vector<FullBox> fullBoxes_;    // node -> its box in full; empty until SetPositions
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

template <typename MayHold, typename Accept>
uint32_t RemainingPointsIndex::FirstWithin(double x, double y, double limit, MayHold&& mayHold,
                                           Accept&& accept) const {
  uint32_t found = kNone, foundPosition = kNone;
  if (nodes_.empty() || positionAt_.empty()) return found;
  uint32_t stack[128];
  int depth = 0;
  stack[depth++] = 0;
  while (depth > 0) {
    const uint32_t n = stack[--depth];
    const Node& node = nodes_[n];
    // A node without remaining points has no first position, so this passes over it too.
    if (node.first >= foundPosition || node.SquaredGap(x, y) > limit || !mayHold(fullBoxes_[n])) continue;
    if (!node.IsLeaf()) {
      // The child standing later goes under the other on the stack.
      const bool lowFirst = nodes_[node.low].first <= nodes_[node.high].first;
      stack[depth++] = lowFirst ? node.high : node.low;
      stack[depth++] = lowFirst ? node.low : node.high;
      continue;
    }
    for (uint32_t s = node.begin; s < node.end; ++s) {
      if (removedAt_[s] || positionAt_[s] >= foundPosition) continue;
      const double dx = xAt_[s] - x, dy = yAt_[s] - y;
      if (dx * dx + dy * dy > limit || !accept(pointAt_[s])) continue;
      found = pointAt_[s];
      foundPosition = positionAt_[s];
    }
  }
  return found;
}

}  // namespace kelvo
