#include "listedit/exchange_order.h"

#include <algorithm>
#include <deque>

namespace kelvo {
namespace {

// Counts, for a position, the elements of smaller rank already added before it.
class PositionCounter {
 public:
  explicit PositionCounter(int size) : tree_(static_cast<size_t>(size) + 1, 0) {}
  void Add(int position) {
    for (int i = position + 1; i < static_cast<int>(tree_.size()); i += i & -i) ++tree_[i];
  }
  int CountBefore(int position) const {
    int count = 0;
    for (int i = position; i > 0; i -= i & -i) count += tree_[i];
    return count;
  }

 private:
  std::vector<int> tree_;
};

void RotateLeft(std::deque<int>& list, long long steps) {
  const long long size = static_cast<long long>(list.size());
  if (size < 2) return;
  steps %= size;
  if (steps <= size / 2) {
    for (long long s = 0; s < steps; ++s) {
      list.push_back(list.front());
      list.pop_front();
    }
  } else {
    for (long long s = steps; s < size; ++s) {
      list.push_front(list.back());
      list.pop_back();
    }
  }
}

}  // namespace

// Pass i of the exchange sort carries the running minimum of positions i..n along: whenever it
// meets a strictly smaller element it leaves the carried one there and takes the smaller one on;
// at the end the minimum lands at i. Seen from one key value v, with "lower" for smaller keys and
// "higher" for greater ones: while lower elements remain, every pass takes out the first lower
// element, and if a copy of v stands before it, the first such copy is left where that lower
// element stood, i.e. behind the other copies before it. Higher elements never change the order
// of the copies. So the copies' order follows from the count of lower elements between them:
// walking the copies in their original order, each lower element rotates the copies met so far
// by one (the first to the back). Once no lower element is left the copies are taken out in the
// order they then stand, untouched. Keys that occur once simply land in sorted order.
std::vector<int> ExchangeSortOrder(const std::vector<int>& ranks) {
  const int n = static_cast<int>(ranks.size());
  // The positions of each rank, in position order (counting sort).
  int rankCount = 0;
  for (int r : ranks) rankCount = std::max(rankCount, r + 1);
  std::vector<int> start(static_cast<size_t>(rankCount) + 1, 0);
  for (int r : ranks) ++start[r + 1];
  for (int r = 0; r < rankCount; ++r) start[r + 1] += start[r];
  std::vector<int> byRank(static_cast<size_t>(n));
  {
    std::vector<int> next(start.begin(), start.end() - 1);
    for (int p = 0; p < n; ++p) byRank[next[ranks[p]]++] = p;
  }

  std::vector<int> order;
  order.reserve(static_cast<size_t>(n));
  PositionCounter lower(n);
  std::deque<int> copies;
  for (int r = 0; r < rankCount; ++r) {
    const int first = start[r], last = start[r + 1];
    if (last - first == 1) {
      order.push_back(byRank[first]);
    } else if (last > first) {
      copies.clear();
      int lowerSoFar = 0;
      for (int k = first; k < last; ++k) {
        const int lowerBefore = lower.CountBefore(byRank[k]);
        RotateLeft(copies, lowerBefore - lowerSoFar);
        lowerSoFar = lowerBefore;
        copies.push_back(byRank[k]);
      }
      RotateLeft(copies, first - lowerSoFar);  // the lower elements behind the last copy
      order.insert(order.end(), copies.begin(), copies.end());
    }
    for (int k = first; k < last; ++k) lower.Add(byRank[k]);
  }
  return order;
}

}  // namespace kelvo
