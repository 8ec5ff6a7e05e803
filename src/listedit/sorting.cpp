#include "listedit/sorting.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "base/numbers.h"
#include "listedit/exchange_order.h"

namespace kelvo {
namespace {

// A row's sort key: the first eight units of the name's head (packed so that integer order is
// their ordinal order), the trailing number and the row. The prefix settles most comparisons
// without reaching into the grid, which is not written while the keys live. A million rows hold a
// million keys beside the grid, so a key is kept to 24 bytes.
constexpr size_t kPrefixUnits = 8;
constexpr uint32_t kPrefixIsHead = 0x80000000u;

struct NameKey {
  uint64_t prefix[2] = {0, 0};
  int32_t number = 0;
  // The row from 0; kPrefixIsHead where the prefix alone tells the head: it ends within the prefix
  // and has no NUL unit, which the padding could not be told from.
  uint32_t rowAndHead = 0;
  int Row() const { return static_cast<int>(rowAndHead & ~kPrefixIsHead); }
};
static_assert(sizeof(NameKey) == 24);

size_t HeadLength(std::u16string_view name) {
  size_t start = name.size();
  while (start > 0 && name[start - 1] >= u'0' && name[start - 1] <= u'9') --start;
  return start;
}

NameKey KeyOf(std::u16string_view name, int row) {
  const size_t start = HeadLength(name);
  const std::u16string_view digits = name.substr(start);
  NameKey key;
  key.number = digits.empty() ? 0 : ParseInt(digits).value_or(0);
  const bool prefixIsHead =
      start <= kPrefixUnits && name.substr(0, start).find(u'\0') == std::u16string_view::npos;
  key.rowAndHead = static_cast<uint32_t>(row) | (prefixIsHead ? kPrefixIsHead : 0);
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
    if (a.rowAndHead & b.rowAndHead & kPrefixIsHead) return 0;
    const CellText nameA = Name(a), nameB = Name(b);
    return nameA.substr(0, HeadLength(nameA)).compare(nameB.substr(0, HeadLength(nameB)));
  }
  CellText Name(const NameKey& key) const { return grid_.Cell(key.Row() + 1, column_); }

  const GridTable& grid_;
  int column_;
  bool byName_;
};

// The rank of each data row's key (from row 0): equal keys, equal ranks. The keys are gone when
// it returns, before the rows are moved.
std::vector<int> RanksOfKeys(const GridTable& grid, int column, bool byName) {
  const int n = grid.DataRowCount();
  std::vector<NameKey> keys;
  keys.reserve(static_cast<size_t>(n));
  for (int r = 1; r <= n; ++r) keys.push_back(KeyOf(grid.Cell(r, column), r - 1));
  const KeyOrder less(grid, column, byName);
  std::sort(keys.begin(), keys.end(), less);
  std::vector<int> ranks(static_cast<size_t>(n));
  int rank = 0;
  for (int k = 0; k < n; ++k) {
    if (k > 0 && less(keys[k - 1], keys[k])) ++rank;
    ranks[keys[k].Row()] = rank;
  }
  return ranks;
}

// Sorts the data rows into the order the exchange sort gives: keys become ranks, and the ranks
// tell where each row goes.
void SortRows(GridTable& grid, int column, bool byName) {
  if (grid.DataRowCount() < 2) return;
  std::vector<int> sourceRows = ExchangeSortOrder(RanksOfKeys(grid, column, byName));
  for (int& source : sourceRows) ++source;
  grid.RearrangeDataRows(sourceRows);
}

constexpr int kTidyColumns = 4;  // name, X, Y, Z

// Marks the rows to keep: not empty, and no identical row above. Rows are grouped by the hash of
// their cells (sorted, so no table of nodes to build); within a group, in row order, a row is
// compared only with the rows of its group kept so far.
std::vector<bool> RowsToKeep(const GridTable& grid) {
  const int n = grid.DataRowCount();
  std::vector<std::pair<size_t, int>> byHash;
  byHash.reserve(static_cast<size_t>(n));
  for (int r = 1; r <= n; ++r) {
    const std::u16string_view key = grid.TextsKey(r, kTidyColumns);
    if (!key.empty()) byHash.emplace_back(std::hash<std::u16string_view>{}(key), r);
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
        repeated = keep[byHash[earlier].second] &&
                   grid.TextsKey(byHash[earlier].second, kTidyColumns) == grid.TextsKey(row, kTidyColumns);
      keep[row] = !repeated;
    }
    first = last;
  }
  return keep;
}

}  // namespace

TrailingNumber SplitTrailingNumber(std::u16string_view text) {
  const size_t start = HeadLength(text);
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
