#include "listedit/sorting.h"

#include <climits>

namespace kelvo {
namespace {

struct NameKey {
  std::u16string head;
  int32_t number = 0;
};

NameKey KeyOf(const std::u16string& name) {
  TrailingNumber split = SplitTrailingNumber(name);
  NameKey key{std::move(split.head), 0};
  int64_t value = 0;
  for (char16_t c : split.digits) {
    value = value * 10 + (c - u'0');
    if (value > INT32_MAX) {
      value = 0;
      break;
    }
  }
  key.number = static_cast<int32_t>(value);
  return key;
}

template <typename Less>
void ExchangeSort(GridTable& grid, int column, Less less) {
  const int n = grid.DataRowCount();
  if (n < 2) return;
  for (int i = 1; i <= n - 1; ++i) {
    NameKey held = KeyOf(grid.Cell(i, column));
    for (int j = i + 1; j <= n; ++j) {
      NameKey candidate = KeyOf(grid.Cell(j, column));
      if (less(candidate, held)) {
        grid.ExchangeRows(i, j);
        held = std::move(candidate);
      }
    }
  }
}

}  // namespace

TrailingNumber SplitTrailingNumber(std::u16string_view text) {
  size_t start = text.size();
  while (start > 0 && text[start - 1] >= u'0' && text[start - 1] <= u'9') --start;
  return {std::u16string(text.substr(0, start)), std::u16string(text.substr(start))};
}

void SortRowsByName(GridTable& grid, int column) {
  ExchangeSort(grid, column, [](const NameKey& a, const NameKey& b) {
    if (a.head != b.head) return a.head < b.head;
    return a.number < b.number;
  });
}

void SortRowsByNumber(GridTable& grid, int column) {
  ExchangeSort(grid, column, [](const NameKey& a, const NameKey& b) { return a.number < b.number; });
}

void TidyRows(GridTable& grid) {
  const int n = grid.DataRowCount();
  if (n >= 2) {
    auto same = [&](int a, int b) {
      for (int c = 0; c < 4; ++c)
        if (grid.Cell(a, c) != grid.Cell(b, c)) return false;
      return true;
    };
    std::vector<bool> repeated(static_cast<size_t>(n) + 1, false);
    for (int r = n; r >= 2; --r)
      for (int above = 1; above < r; ++above)
        if (same(above, r)) {
          repeated[r] = true;
          break;
        }
    int kept = 0;
    for (int r = 1; r <= n; ++r) {
      bool empty = true;
      for (int c = 0; c < 4 && empty; ++c) empty = grid.Cell(r, c).empty();
      if (repeated[r] || empty) continue;
      ++kept;
      if (kept != r) grid.ExchangeRows(kept, r);
    }
    grid.SetRowCount(kept + 1);
  }
  grid.Renumber(4);
}

}  // namespace kelvo
