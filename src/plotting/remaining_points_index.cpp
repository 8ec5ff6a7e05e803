/*
 * Builds a balanced tree of boxes over the points, then takes points out by marking them and
 * lowering counts; the tree's shape stays as built. Building permutes the slots so that each node
 * owns one contiguous stretch, and the coordinates are then laid out in slot order for the search.
 */
#include "plotting/remaining_points_index.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace kelvo {
namespace {

// Points a leaf holds at most: few enough to measure them all, enough to keep the tree shallow.
constexpr uint32_t kLeafSize = 8;

}  // namespace

RemainingPointsIndex::RemainingPointsIndex(const std::vector<double>& xs, const std::vector<double>& ys)
    : pointAt_(xs.size()), removedAt_(xs.size(), 0), slotOf_(xs.size()), leafOf_(xs.size()) {
  const auto count = static_cast<uint32_t>(xs.size());
  if (count == 0) return;
  std::iota(pointAt_.begin(), pointAt_.end(), 0u);
  xAt_ = xs;  // in point order until Build has placed the points
  yAt_ = ys;
  nodes_.reserve(2 * (count / kLeafSize + 1));
  Build(0, count, 0);
  // Copies from xs and ys, since permuting xAt_ and yAt_ in place would overwrite values still to
  // be read.
  for (uint32_t s = 0; s < count; ++s) {
    xAt_[s] = xs[pointAt_[s]];
    yAt_[s] = ys[pointAt_[s]];
    slotOf_[pointAt_[s]] = s;
  }
}

uint32_t RemainingPointsIndex::Build(uint32_t begin, uint32_t end, uint32_t parent) {
  const auto self = static_cast<uint32_t>(nodes_.size());
  Node node{};
  node.minX = node.minY = std::numeric_limits<double>::infinity();
  node.maxX = node.maxY = -std::numeric_limits<double>::infinity();
  for (uint32_t s = begin; s < end; ++s) {
    const uint32_t p = pointAt_[s];
    node.minX = std::min(node.minX, xAt_[p]);
    node.maxX = std::max(node.maxX, xAt_[p]);
    node.minY = std::min(node.minY, yAt_[p]);
    node.maxY = std::max(node.maxY, yAt_[p]);
  }
  node.begin = begin;
  node.end = end;
  node.parent = parent;
  node.remaining = end - begin;
  nodes_.push_back(node);
  if (end - begin <= kLeafSize) {
    for (uint32_t s = begin; s < end; ++s) leafOf_[pointAt_[s]] = self;
    return self;
  }
  // Split across the box's longer side, at the median, so the tree stays balanced.
  const bool byX = node.maxX - node.minX >= node.maxY - node.minY;
  const uint32_t middle = begin + (end - begin) / 2;
  const std::vector<double>& key = byX ? xAt_ : yAt_;
  // Only the division into halves matters, not the order within them: 20 points split into 10 and
  // 10, then each into leaves of 5.
  std::nth_element(pointAt_.begin() + begin, pointAt_.begin() + middle, pointAt_.begin() + end,
                   [&key](uint32_t a, uint32_t b) { return key[a] < key[b]; });
  const uint32_t low = Build(begin, middle, self);
  const uint32_t high = Build(middle, end, self);
  // Indexed afresh because the recursive calls can reallocate nodes_: 36 points make 15 nodes
  // against 10 reserved. A child's index is above 0, so low == 0 can mark a leaf.
  nodes_[self].low = low;
  nodes_[self].high = high;
  return self;
}

void RemainingPointsIndex::Remove(uint32_t point) {
  const uint32_t slot = slotOf_[point];
  // A second removal of the same point must not lower the counts again.
  if (removedAt_[slot]) return;
  removedAt_[slot] = 1;
  for (uint32_t n = leafOf_[point];; n = nodes_[n].parent) {
    --nodes_[n].remaining;
    // The root's parent is stored as 0 too, so the walk has to end here, after counting the root.
    if (n == 0) break;
  }
}

}  // namespace kelvo
