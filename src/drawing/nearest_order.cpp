// The nearest-neighbour chain of a plot list. Its definition is a scan: at every position every
// later entry of the group is measured, and each one strictly nearer than the best so far is
// swapped into the next position. Those swaps carry the entries that were best for a while one
// step further back, which decides who stands first when two are equally near later on, so the
// scan is kept exactly, swap for swap; only the measuring is made cheap.
//
// At a position, the scan swaps the entries whose distance is smaller than that of every entry
// before them (its records), the last of them being the nearest one that stands first. A k-d
// tree over the group's points finds that nearest entry; the records before it are found
// backwards, each as the nearest entry standing before the one found last, and the entries then
// move as the swaps would move them. The tree keeps, for each of its nodes, the smallest position
// among the entries still waiting, so both the tie rule and "standing before" prune whole nodes.
//
// Distances are compared exactly as the scan compares them: the extended-precision distance
// rounded to double. A node's bound is computed by the same operations from the gap between the
// point and the node's box; every one of them is monotonic, so the bound never exceeds the
// distance of any entry in the box, whatever rounding or underflow happens on the way.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "drawing/plot_list.h"

namespace kelvo {
namespace {

using Index = uint32_t;
constexpr Index kNone = std::numeric_limits<Index>::max();  // no position: not waiting any more
constexpr Index kLeafSize = 8;
// Below this many positions, the records are found by measuring each of them in turn.
constexpr Index kScanLength = 48;
// More records than this at one position: one run over their positions is cheaper.
constexpr int kMaxRecordSearches = 24;

// As PointDistance2D computes it, and rounded to double as the scan compares it.
double Distance(long double ax, long double ay, long double bx, long double by) {
  const long double dy = ay - by;
  const long double dx = ax - bx;
  return static_cast<double>(std::sqrt(dy * dy + dx * dx));
}

struct Best {
  double distance = std::numeric_limits<double>::infinity();
  Index position = kNone;
  bool Beaten(double d, Index p) const { return d < distance || (d == distance && p < position); }
};

class GroupChain {
 public:
  GroupChain(const PlotList& list, size_t begin, size_t count, Index firstStep)
      : count_(static_cast<Index>(count)),
        at_(count),
        positionOf_(count),
        leafOf_(count),
        x_(count),
        y_(count) {
    for (Index e = 0; e < count_; ++e) {
      at_[e] = e;
      positionOf_[e] = e > firstStep ? e : kNone;  // the entries up to the first anchor never move
      x_[e] = list[begin + e].pt.x;
      y_[e] = list[begin + e].pt.y;
    }
    items_.resize(count);
    for (Index e = 0; e < count_; ++e) items_[e] = e;
    nodes_.reserve(2 * (count / kLeafSize + 1));
    Build(0, count_, kNone);
  }

  // The order the scan gives from firstStep on, as the entries' offsets in the group.
  const std::vector<Index>& Run(Index firstStep) {
    std::vector<Index> records;
    for (Index i = firstStep; i + 2 < count_; ++i) {
      const long double ax = x_[at_[i]], ay = y_[at_[i]];
      const Index next = i + 1;
      const Index nearest = Nearest(ax, ay, count_).position;
      if (nearest != next) {
        FindRecords(ax, ay, next, nearest, records);
        Rotate(records);
      }
      Leave(at_[next]);
    }
    return at_;
  }

 private:
  struct Node {
    long double minX, maxX, minY, maxY;
    Index begin, end;  // its entries in items_
    Index left = kNone, right = kNone, parent = kNone;
    Index firstPosition = kNone;  // the smallest position among its waiting entries
  };

  Index Build(Index begin, Index end, Index parent) {
    const Index id = static_cast<Index>(nodes_.size());
    nodes_.push_back({});
    Node node;
    node.begin = begin;
    node.end = end;
    node.parent = parent;
    node.minX = node.minY = std::numeric_limits<long double>::infinity();
    node.maxX = node.maxY = -std::numeric_limits<long double>::infinity();
    for (Index k = begin; k < end; ++k) {
      const Index e = items_[k];
      node.minX = std::min(node.minX, x_[e]);
      node.maxX = std::max(node.maxX, x_[e]);
      node.minY = std::min(node.minY, y_[e]);
      node.maxY = std::max(node.maxY, y_[e]);
      node.firstPosition = std::min(node.firstPosition, positionOf_[e]);
    }
    if (end - begin > kLeafSize) {
      const bool alongX = node.maxX - node.minX >= node.maxY - node.minY;
      const Index middle = begin + (end - begin) / 2;
      std::nth_element(items_.begin() + begin, items_.begin() + middle, items_.begin() + end,
                       [&](Index a, Index b) { return alongX ? x_[a] < x_[b] : y_[a] < y_[b]; });
      node.left = Build(begin, middle, id);
      node.right = Build(middle, end, id);
    } else {
      for (Index k = begin; k < end; ++k) leafOf_[items_[k]] = id;
    }
    nodes_[id] = node;
    return id;
  }

  // Never more than the distance of any entry in the node's box.
  static double Bound(const Node& node, long double ax, long double ay) {
    const long double gx = ax < node.minX ? node.minX - ax : ax > node.maxX ? ax - node.maxX : 0.0L;
    const long double gy = ay < node.minY ? node.minY - ay : ay > node.maxY ? ay - node.maxY : 0.0L;
    return Distance(0, 0, gx, gy);
  }

  // The nearest waiting entry standing before `limit`, the first one on equal distances.
  Best Nearest(long double ax, long double ay, Index limit) const {
    Best best;
    Search(0, ax, ay, limit, Bound(nodes_[0], ax, ay), best);
    return best;
  }

  void Search(Index id, long double ax, long double ay, Index limit, double bound, Best& best) const {
    const Node& node = nodes_[id];
    if (node.firstPosition >= limit || !best.Beaten(bound, node.firstPosition)) return;
    if (node.left == kNone) {
      for (Index k = node.begin; k < node.end; ++k) {
        const Index e = items_[k];
        const Index p = positionOf_[e];
        if (p >= limit) continue;
        const double d = Distance(ax, ay, x_[e], y_[e]);
        if (best.Beaten(d, p)) best = {d, p};
      }
      return;
    }
    const double leftBound = Bound(nodes_[node.left], ax, ay);
    const double rightBound = Bound(nodes_[node.right], ax, ay);
    if (rightBound < leftBound) {
      Search(node.right, ax, ay, limit, rightBound, best);
      Search(node.left, ax, ay, limit, leftBound, best);
    } else {
      Search(node.left, ax, ay, limit, leftBound, best);
      Search(node.right, ax, ay, limit, rightBound, best);
    }
  }

  // The positions of the scan's records at `next`, in increasing order, ending with `last`.
  void FindRecords(long double ax, long double ay, Index next, Index last,
                   std::vector<Index>& records) const {
    records.assign(1, last);
    Index before = last;
    for (int searches = 0; before > next; ++searches) {
      if (before - next <= kScanLength || searches == kMaxRecordSearches) {
        const size_t found = records.size();
        double best = std::numeric_limits<double>::infinity();
        for (Index p = next; p < before; ++p) {
          const double d = Distance(ax, ay, x_[at_[p]], y_[at_[p]]);
          if (p == next || d < best) {
            best = d;
            records.push_back(p);
          }
        }
        std::reverse(records.begin() + static_cast<std::ptrdiff_t>(found), records.end());
        break;
      }
      before = Nearest(ax, ay, before).position;
      records.push_back(before);
    }
    std::reverse(records.begin(), records.end());
  }

  // The swaps of the records: the last one comes to the first's place, each other one moves on
  // to the place of the record after it.
  void Rotate(const std::vector<Index>& records) {
    const Index nearest = at_[records.back()];
    for (size_t k = records.size() - 1; k > 0; --k) at_[records[k]] = at_[records[k - 1]];
    at_[records.front()] = nearest;
    for (const Index p : records) positionOf_[at_[p]] = p;
    for (const Index p : records) Refresh(leafOf_[at_[p]]);
  }

  // The entry becomes the anchor: it waits no more.
  void Leave(Index entry) {
    positionOf_[entry] = kNone;
    Refresh(leafOf_[entry]);
  }

  void Refresh(Index leaf) {
    Node& node = nodes_[leaf];
    Index first = kNone;
    for (Index k = node.begin; k < node.end; ++k) first = std::min(first, positionOf_[items_[k]]);
    node.firstPosition = first;
    for (Index id = node.parent; id != kNone; id = nodes_[id].parent) {
      const Index value =
          std::min(nodes_[nodes_[id].left].firstPosition, nodes_[nodes_[id].right].firstPosition);
      if (nodes_[id].firstPosition == value) break;
      nodes_[id].firstPosition = value;
    }
  }

  Index count_;
  std::vector<Index> at_;           // position -> entry (its offset in the group when the chain began)
  std::vector<Index> positionOf_;   // entry -> position while it waits, kNone after
  std::vector<Index> leafOf_;       // entry -> its leaf
  std::vector<long double> x_, y_;  // by entry
  std::vector<Index> items_;        // the entries in tree order
  std::vector<Node> nodes_;
};

// Finite coordinates never make a distance that is not a number; others go by the scan.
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
  if (n >= kNone || !AllFinite(list) || !GroupsAreRuns(list)) {
    OrderPlotListNearestByScan(list);
    return;
  }
  for (size_t begin = 0; begin < n;) {
    size_t end = begin + 1;
    while (end < n && list[end].grp == list[begin].grp) ++end;
    const size_t firstStep = std::max<size_t>(begin, 2);
    if (firstStep + 2 < end) {
      const Index step = static_cast<Index>(firstStep - begin);
      GroupChain chain(list, begin, end - begin, step);
      const std::vector<Index>& order = chain.Run(step);
      PlotList ordered;
      ordered.reserve(end - begin);
      for (const Index e : order) ordered.push_back(std::move(list[begin + e]));
      std::move(ordered.begin(), ordered.end(), list.begin() + static_cast<std::ptrdiff_t>(begin));
    }
    begin = end;
  }
}

}  // namespace kelvo
