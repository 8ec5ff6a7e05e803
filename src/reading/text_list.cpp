/*
 * Fills the grid of harvested texts and sorts it in place, with row 0 kept as the header
 * throughout. A header click passes through SortTextListByHeader, which picks the kind and
 * direction of the sort, to SortTextGrid. There KeyText builds the keys, Ranks turns them into
 * integers, and an exchange sort moves grid rows and ranks together.
 */
#include "reading/text_list.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "plotting/rounding.h"

namespace kelvo {
namespace {

// The two cells are joined with nothing between them, also for a numeric sort: "1" and "20" are
// read as the number 120.
std::u16string KeyText(const GridTable& grid, int row, int column, int secondColumn) {
  std::u16string key(grid.Cell(row, column));
  if (secondColumn >= 0) key += grid.Cell(row, secondColumn);
  return key;
}

// The rank of every row's key among all keys: comparing ranks gives the same answers as
// comparing the keys, and the sort below compares each pair of rows at most once.
template <typename Key>
std::vector<int> Ranks(const std::vector<Key>& keys) {
  std::vector<int> order(keys.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
  std::vector<int> rank(keys.size());
  int current = 0;
  for (size_t k = 0; k < order.size(); ++k) {
    // Equal keys must share a rank, or the sort would see an order between them: keys 5, 2, 5 give
    // ranks 1, 0, 1.
    if (k > 0 && keys[order[k - 1]] < keys[order[k]]) ++current;
    rank[order[k]] = current;
  }
  return rank;
}

}  // namespace

bool TextsToTextList(GridTable& grid, int decimals, bool ucs, const HarvestedEntities& harvested) {
  decimals = std::clamp(decimals, 0, 8);
  // Runs before the test for no texts, so that an empty harvest leaves no old values behind.
  for (int r = 1; r < grid.RowCount(); ++r)
    for (int c = 0; c < 4; ++c) grid.SetCell(r, c, {});
  const auto& texts = harvested.HarvestedTexts;
  if (texts.empty()) return false;
  grid.SetRowCount(static_cast<int>(texts.size()) + 1);
  for (size_t i = 0; i < texts.size(); ++i) {
    const int row = static_cast<int>(i) + 1;
    TAcadPoint p = texts[i].pt10;
    if (ucs) p = WorldToUcs(p, harvested.UcsXAxis, harvested.UcsYAxis, harvested.UcsOrigin);
    grid.SetCell(row, 0, texts[i].str);
    grid.SetCell(row, 1, FormatFixed(RoundToDecimals(p.x, decimals), decimals));
    grid.SetCell(row, 2, FormatFixed(RoundToDecimals(p.y, decimals), decimals));
    grid.SetCell(row, 3, FormatFixed(RoundToDecimals(p.z, decimals), decimals));
  }
  return true;
}

void SortTextGrid(GridTable& grid, int column, int secondColumn, bool numeric, bool descending) {
  const int rowCount = grid.RowCount();
  // With fewer than two data rows there is nothing to order.
  if (rowCount < 3) return;
  const int n = rowCount - 1;

  // rank[k] belongs to the row now at position k + 1 and travels with it.
  std::vector<int> rank;
  if (numeric) {
    std::vector<long double> values(static_cast<size_t>(n));
    for (int r = 1; r <= n; ++r) values[r - 1] = ReadReal(KeyText(grid, r, column, secondColumn));
    rank = Ranks(values);
  } else {
    std::vector<std::u16string> keys(static_cast<size_t>(n));
    for (int r = 1; r <= n; ++r) keys[r - 1] = KeyText(grid, r, column, secondColumn);
    rank = Ranks(keys);
  }
  // Negating turns the order round and keeps ties as ties: 0, 1, 1 becomes 0, -1, -1.
  if (descending)
    for (int& k : rank) k = -k;

  // Each pass leaves the smallest remaining rank at i. Rows A, B, C with ranks 1, 1, 0 end as C,
  // B, A, so the tied A and B change places; another algorithm could order ties differently.
  for (int i = 0; i < n - 1; ++i) {
    int held = rank[i];
    for (int j = i + 1; j < n; ++j) {
      if (rank[j] < held) {
        std::swap(rank[i], rank[j]);
        grid.ExchangeRows(i + 1, j + 1);
        held = rank[i];
      }
    }
  }
}

bool SortTextListByHeader(GridTable& grid, int column, int row) {
  struct HeaderSort {
    bool numeric;
    bool descending;
  };
  // " TEXT", " X座標", " Y座標" (largest first), " Z座標"
  static constexpr HeaderSort kByColumn[] = {{false, false}, {true, false}, {true, true}, {true, false}};
  // The column bounds also guard the index into kByColumn below.
  if (row != 0 || column < 0 || column >= static_cast<int>(std::size(kByColumn))) return false;
  SortTextGrid(grid, column, -1, kByColumn[column].numeric, kByColumn[column].descending);
  return true;
}

}  // namespace kelvo
