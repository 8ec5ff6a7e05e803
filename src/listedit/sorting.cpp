#include "listedit/sorting.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "base/numbers.h"
#include "listedit/exchange_order.h"

namespace kelvo {
namespace {

// A row's sort key: the name's head as a view into the grid (the grid is not written while the
// keys live) and its trailing number. The first four units of the head, packed so that integer
// order is their ordinal order, settle most comparisons without reaching into the grid.
constexpr size_t kPrefixUnits = 4;

struct NameKey {
  uint64_t prefix = 0;
  const char16_t* head = nullptr;
  uint32_t headLength = 0;
  int32_t number = 0;
  int32_t row = 0;
};

NameKey KeyOf(std::u16string_view name, int row) {
  size_t start = name.size();
  while (start > 0 && name[start - 1] >= u'0' && name[start - 1] <= u'9') --start;
  const std::u16string_view digits = name.substr(start);
  NameKey key;
  key.head = name.data();
  key.headLength = static_cast<uint32_t>(start);
  key.number = digits.empty() ? 0 : ParseInt(digits).value_or(0);
  key.row = row;
  for (size_t k = 0; k < kPrefixUnits; ++k) key.prefix = key.prefix << 16 | (k < start ? name[k] : 0);
  return key;
}

int CompareHeads(const NameKey& a, const NameKey& b) {
  if (a.prefix != b.prefix) return a.prefix < b.prefix ? -1 : 1;
  // Equal prefixes of heads that end within them differ only where one head has NUL units past
  // the other's end: the shorter one comes first.
  if (a.headLength <= kPrefixUnits && b.headLength <= kPrefixUnits)
    return a.headLength == b.headLength ? 0 : (a.headLength < b.headLength ? -1 : 1);
  return std::u16string_view(a.head, a.headLength).compare(std::u16string_view(b.head, b.headLength));
}

bool NameLess(const NameKey& a, const NameKey& b) {
  if (const int c = CompareHeads(a, b); c != 0) return c < 0;
  return a.number < b.number;
}

bool NumberLess(const NameKey& a, const NameKey& b) {
  return a.number < b.number;
}

// Sorts the data rows into the order the exchange sort gives: keys become ranks (equal keys,
// equal ranks), and the ranks tell where each row goes.
void SortRows(GridTable& grid, int column, bool (*less)(const NameKey&, const NameKey&)) {
  const int n = grid.DataRowCount();
  if (n < 2) return;
  std::vector<NameKey> keys;
  keys.reserve(static_cast<size_t>(n));
  for (int r = 1; r <= n; ++r) keys.push_back(KeyOf(grid.Cell(r, column), r - 1));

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
  SortRows(grid, column, NameLess);
}

void SortRowsByNumber(GridTable& grid, int column) {
  SortRows(grid, column, NumberLess);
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
