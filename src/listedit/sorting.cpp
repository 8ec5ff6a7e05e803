#include "listedit/sorting.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "base/numbers.h"
#include "listedit/exchange_order.h"

namespace kelvo {
namespace {

// A row's sort key: the length of the name's head, the first eight units of the head (packed so
// that integer order is their ordinal order) and the trailing number. The prefix settles most
// comparisons without reaching into the grid, which is not written while the keys live.
constexpr size_t kPrefixUnits = 8;

struct NameKey {
  uint64_t prefix[2] = {0, 0};
  uint32_t headLength = 0;
  int32_t number = 0;
  int32_t row = 0;  // from 0
};

NameKey KeyOf(std::u16string_view name, int row) {
  size_t start = name.size();
  while (start > 0 && name[start - 1] >= u'0' && name[start - 1] <= u'9') --start;
  const std::u16string_view digits = name.substr(start);
  NameKey key;
  key.headLength = static_cast<uint32_t>(start);
  key.number = digits.empty() ? 0 : ParseInt(digits).value_or(0);
  key.row = row;
  for (size_t k = 0; k < kPrefixUnits; ++k)
    key.prefix[k / 4] = key.prefix[k / 4] << 16 | (k < start ? name[k] : 0);
  return key;
}

class KeyOrder {
 public:
  KeyOrder(const GridTable& grid, int column, bool byName) : grid_(grid), column_(column), byName_(byName) {}

  bool operator()(const NameKey& a, const NameKey& b) const {
    if (byName_)
      if (const int c = CompareHeads(a, b); c != 0) return c < 0;
    return a.number < b.number;
  }

 private:
  int CompareHeads(const NameKey& a, const NameKey& b) const {
    for (int k = 0; k < 2; ++k)
      if (a.prefix[k] != b.prefix[k]) return a.prefix[k] < b.prefix[k] ? -1 : 1;
    // Equal prefixes of heads that end within them differ only where one head has NUL units past
    // the other's end: the shorter one comes first.
    if (a.headLength <= kPrefixUnits && b.headLength <= kPrefixUnits)
      return a.headLength == b.headLength ? 0 : (a.headLength < b.headLength ? -1 : 1);
    return Head(a).compare(Head(b));
  }
  std::u16string_view Head(const NameKey& key) const {
    return grid_.Cell(key.row + 1, column_).substr(0, key.headLength);
  }

  const GridTable& grid_;
  int column_;
  bool byName_;
};

// Sorts the data rows into the order the exchange sort gives: keys become ranks (equal keys,
// equal ranks), and the ranks tell where each row goes.
void SortRows(GridTable& grid, int column, bool byName) {
  const int n = grid.DataRowCount();
  if (n < 2) return;
  std::vector<NameKey> keys;
  keys.reserve(static_cast<size_t>(n));
  for (int r = 1; r <= n; ++r) keys.push_back(KeyOf(grid.Cell(r, column), r - 1));

  const KeyOrder less(grid, column, byName);
  std::sort(keys.begin(), keys.end(), less);
  std::vector<int> ranks(static_cast<size_t>(n));
  int rank = 0;
  for (int k = 0; k < n; ++k) {
    if (k > 0 && less(keys[k - 1], keys[k])) ++rank;
    ranks[keys[k].row] = rank;
  }
  keys = {};

  std::vector<int> sourceRows = ExchangeSortOrder(ranks);
  ranks = {};
  for (int& source : sourceRows) ++source;
  grid.RearrangeDataRows(sourceRows);
}

constexpr int kTidyColumns = 4;  // name, X, Y, Z

bool SameCells(const GridTable& grid, int a, int b) {
  for (int c = 0; c < kTidyColumns; ++c)
    if (grid.Cell(a, c) != grid.Cell(b, c)) return false;
  return true;
}

// Marks the rows to keep: not empty, and no identical row above. Rows are grouped by the hash of
// their cells (sorted, so no table of nodes to build); within a group, in row order, a row is
// compared only with the rows of its group kept so far.
std::vector<bool> RowsToKeep(const GridTable& grid) {
  const int n = grid.DataRowCount();
  std::vector<std::pair<size_t, int>> byHash;
  byHash.reserve(static_cast<size_t>(n));
  std::vector<std::u16string_view> cells(static_cast<size_t>(std::max(grid.ColCount(), kTidyColumns)));
  for (int r = 1; r <= n; ++r) {
    grid.RowCells(r, cells.data());
    bool empty = true;
    size_t hash = 0;
    for (int c = 0; c < kTidyColumns; ++c) {
      empty = empty && cells[c].empty();
      hash = hash * 1000003u ^ std::hash<std::u16string_view>{}(cells[c]);
    }
    if (!empty) byHash.emplace_back(hash, r);
  }
  std::sort(byHash.begin(), byHash.end());
  std::vector<bool> keep(static_cast<size_t>(n) + 1, false);
  for (size_t first = 0; first < byHash.size();) {
    size_t last = first;
    while (last < byHash.size() && byHash[last].first == byHash[first].first) ++last;
    for (size_t k = first; k < last; ++k) {
      const int row = byHash[k].second;
      bool repeated = false;
      for (size_t earlier = first; earlier < k && !repeated; ++earlier)
        repeated = keep[byHash[earlier].second] && SameCells(grid, byHash[earlier].second, row);
      keep[row] = !repeated;
    }
    first = last;
  }
  return keep;
}

}  // namespace

TrailingNumber SplitTrailingNumber(std::u16string_view text) {
  size_t start = text.size();
  while (start > 0 && text[start - 1] >= u'0' && text[start - 1] <= u'9') --start;
  return {std::u16string(text.substr(0, start)), std::u16string(text.substr(start))};
}

void SortRowsByName(GridTable& grid, int column) {
  SortRows(grid, column, true);
}

void SortRowsByNumber(GridTable& grid, int column) {
  SortRows(grid, column, false);
}

void TidyRows(GridTable& grid) {
  const int n = grid.DataRowCount();
  if (n >= 2) {
    const std::vector<bool> keep = RowsToKeep(grid);
    std::vector<int> kept;
    for (int r = 1; r <= n; ++r)
      if (keep[r]) kept.push_back(r);
    grid.RearrangeDataRows(kept);
  }
  grid.Renumber(4);
}

}  // namespace kelvo
