// The nearest-neighbour chain of a plot list, fast. Scanning every later entry at every position
// costs n²/2 distances, far too slow for a list of 100,000 points. This computes exactly the same
// order with a k-d tree over each group's points:
//
// At position i the scan sets its best from the entry at i + 1, and every later entry of the group
// that is strictly nearer than the best so far is swapped into i + 1. The entries it swaps are
// therefore, one after the other, the first entry (by current position) among those strictly
// nearer than the previous one; the tree finds each of them by pruning on distance and on the
// smallest position in a subtree, and the same swaps are then made. Distances are computed by
// PointDistance2D and compared as double values exactly as the scan compares them, so ties and
// rounding come out alike. Lists with values that are not finite go by the scan.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <utility>
#include <vector>

#include "drawing/plot_list.h"

namespace kelvo {
namespace {

constexpr size_t kNone = std::numeric_limits<size_t>::max();
constexpr size_t kLeafSize = 8;
constexpr size_t kTreeFrom = 48;  // smaller groups are scanned

double Distance(const TAcadPoint& a, const TAcadPoint& b) {
  return static_cast<double>(PointDistance2D(a, b));
}

// The chain within one group: the entries at positions [begin, end) of the list. Entries are
// numbered by their position when the chain starts.
class GroupChain {
 public:
  GroupChain(PlotList& list, size_t begin, size_t end) : list_(list), begin_(begin), count_(end - begin) {
    pos_.resize(count_);
    at_.resize(count_);
    std::iota(pos_.begin(), pos_.end(), size_t{0});
    std::iota(at_.begin(), at_.end(), size_t{0});
    dead_.assign(count_, false);
    order_.resize(count_);
    std::iota(order_.begin(), order_.end(), size_t{0});
    leafOf_.resize(count_);
    nodes_.reserve(2 * count_ / kLeafSize + 2);
    Build(0, count_, kNone);
  }

  void Run(size_t firstStep) {
    for (size_t p = 0; p <= firstStep - begin_ && p < count_; ++p) Kill(at_[p]);
    for (size_t i = firstStep - begin_; i + 1 < count_; ++i) {
      const TAcadPoint& anchor = Point(at_[i]);
      double best = Distance(anchor, Point(at_[i + 1]));
      for (;;) {
        const size_t nearer = FirstNearer(anchor, best);
        if (nearer == kNone) break;
        const size_t displaced = at_[i + 1];
        const size_t from = pos_[nearer];
        at_[i + 1] = nearer;
        at_[from] = displaced;
        pos_[nearer] = i + 1;
        pos_[displaced] = from;
        Refresh(nearer);
        Refresh(displaced);
        best = Distance(anchor, Point(nearer));
      }
      Kill(at_[i + 1]);
    }
    PlotList ordered;
    ordered.reserve(count_);
    for (size_t p = 0; p < count_; ++p) ordered.push_back(std::move(list_[begin_ + at_[p]]));
    std::move(ordered.begin(), ordered.end(), list_.begin() + static_cast<std::ptrdiff_t>(begin_));
  }

 private:
  struct Node {
    size_t first = 0, last = 0;  // range in order_
    size_t left = kNone, right = kNone, parent = kNone;
    long double minX = 0, maxX = 0, minY = 0, maxY = 0;
    size_t minPos = kNone;  // smallest position of a live entry below
  };

  const TAcadPoint& Point(size_t id) const { return list_[begin_ + id].pt; }

  size_t Build(size_t first, size_t last, size_t parent) {
    const size_t index = nodes_.size();
    nodes_.push_back({});
    Node node;
    node.first = first;
    node.last = last;
    node.parent = parent;
    node.minX = node.maxX = Point(order_[first]).x;
    node.minY = node.maxY = Point(order_[first]).y;
    for (size_t k = first; k < last; ++k) {
      const TAcadPoint& p = Point(order_[k]);
      node.minX = std::min(node.minX, p.x);
      node.maxX = std::max(node.maxX, p.x);
      node.minY = std::min(node.minY, p.y);
      node.maxY = std::max(node.maxY, p.y);
    }
    if (last - first <= kLeafSize) {
      for (size_t k = first; k < last; ++k) leafOf_[order_[k]] = index;
      nodes_[index] = node;
      RecomputeLeaf(index);
      return index;
    }
    const bool alongX = node.maxX - node.minX >= node.maxY - node.minY;
    const size_t middle = first + (last - first) / 2;
    std::nth_element(order_.begin() + static_cast<std::ptrdiff_t>(first),
                     order_.begin() + static_cast<std::ptrdiff_t>(middle),
                     order_.begin() + static_cast<std::ptrdiff_t>(last), [&](size_t a, size_t b) {
                       return alongX ? Point(a).x < Point(b).x : Point(a).y < Point(b).y;
                     });
    nodes_[index] = node;
    const size_t left = Build(first, middle, index);
    const size_t right = Build(middle, last, index);
    nodes_[index].left = left;
    nodes_[index].right = right;
    nodes_[index].minPos = std::min(nodes_[left].minPos, nodes_[right].minPos);
    return index;
  }

  void RecomputeLeaf(size_t index) {
    Node& leaf = nodes_[index];
    leaf.minPos = kNone;
    for (size_t k = leaf.first; k < leaf.last; ++k) {
      const size_t id = order_[k];
      if (!dead_[id]) leaf.minPos = std::min(leaf.minPos, pos_[id]);
    }
  }

  // After an entry moved or died: the smallest positions on its way to the root.
  void Refresh(size_t id) {
    size_t index = leafOf_[id];
    RecomputeLeaf(index);
    for (index = nodes_[index].parent; index != kNone; index = nodes_[index].parent) {
      Node& node = nodes_[index];
      node.minPos = std::min(nodes_[node.left].minPos, nodes_[node.right].minPos);
    }
  }

  void Kill(size_t id) {
    dead_[id] = true;
    Refresh(id);
  }

  // Never more than the distance of any point in the box, computed the way PointDistance2D
  // computes it (every step rounds monotonically), so a box is left out only when none of its
  // points can be strictly nearer than `bound`.
  static double LowerBound(const TAcadPoint& a, const Node& node) {
    long double dx = 0, dy = 0;
    if (a.x < node.minX)
      dx = node.minX - a.x;
    else if (a.x > node.maxX)
      dx = a.x - node.maxX;
    if (a.y < node.minY)
      dy = node.minY - a.y;
    else if (a.y > node.maxY)
      dy = a.y - node.maxY;
    return static_cast<double>(std::sqrt(dy * dy + dx * dx));
  }

  // The live entry with the smallest position among those strictly nearer to `anchor` than `bound`.
  size_t FirstNearer(const TAcadPoint& anchor, double bound) const {
    size_t bestPos = kNone, bestId = kNone;
    Search(0, anchor, bound, bestPos, bestId);
    return bestId;
  }

  void Search(size_t index, const TAcadPoint& anchor, double bound, size_t& bestPos, size_t& bestId) const {
    const Node& node = nodes_[index];
    if (node.minPos >= bestPos) return;  // also skips subtrees without live entries
    if (LowerBound(anchor, node) >= bound) return;
    if (node.left == kNone) {
      for (size_t k = node.first; k < node.last; ++k) {
        const size_t id = order_[k];
        if (dead_[id] || pos_[id] >= bestPos) continue;
        if (Distance(anchor, Point(id)) < bound) {
          bestPos = pos_[id];
          bestId = id;
        }
      }
      return;
    }
    // The side holding the smaller position first: what it finds prunes the other side.
    size_t first = node.left, second = node.right;
    if (nodes_[second].minPos < nodes_[first].minPos) std::swap(first, second);
    Search(first, anchor, bound, bestPos, bestId);
    Search(second, anchor, bound, bestPos, bestId);
  }

  PlotList& list_;
  size_t begin_, count_;
  std::vector<size_t> pos_;  // entry -> position in the group
  std::vector<size_t> at_;   // position in the group -> entry
  std::vector<bool> dead_;   // at or before the current position: no longer a candidate
  std::vector<size_t> order_;
  std::vector<size_t> leafOf_;
  std::vector<Node> nodes_;
};

bool AllFinite(const PlotList& list) {
  return std::all_of(list.begin(), list.end(),
                     [](const TPlotData& e) { return std::isfinite(e.pt.x) && std::isfinite(e.pt.y); });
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
  if (!AllFinite(list) || !GroupsAreRuns(list)) {
    OrderPlotListNearestByScan(list);
    return;
  }
  for (size_t begin = 0; begin < n;) {
    size_t end = begin + 1;
    while (end < n && list[end].grp == list[begin].grp) ++end;
    const size_t firstStep = std::max<size_t>(begin, 2);
    if (firstStep + 1 < end) {
      if (end - begin >= kTreeFrom) {
        GroupChain(list, begin, end).Run(firstStep);
      } else {
        for (size_t i = firstStep; i + 1 < end; ++i) {
          double best = Distance(list[i].pt, list[i + 1].pt);
          for (size_t j = i + 2; j < end; ++j) {
            const double d = Distance(list[i].pt, list[j].pt);
            if (d < best) {
              std::swap(list[i + 1], list[j]);
              best = d;
            }
          }
        }
      }
    }
    begin = end;
  }
}

}  // namespace kelvo
