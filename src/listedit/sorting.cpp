#include "listedit/sorting.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "base/numbers.h"
#include "listedit/exchange_order.h"
#include "listedit/two_threads.h"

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

// The same key from the UTF-8 bytes a grid keeps a name in (well-formed, every character one
// unit), without decoding the whole name: the trailing digits are the same bytes, and only the
// head's first units are needed.
NameKey KeyOfStoredUtf8(std::string_view name, int row) {
  size_t start = name.size();
  while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9') --start;
  NameKey key;
  int64_t number = 0;
  for (size_t i = start; i < name.size() && number <= INT32_MAX; ++i) number = number * 10 + (name[i] - '0');
  key.number = number <= INT32_MAX ? static_cast<int32_t>(number) : 0;
  size_t units = 0;
  bool nul = false;
  const auto* b = reinterpret_cast<const unsigned char*>(name.data());
  for (size_t i = 0; i < start; ++units) {
    char16_t unit = b[i];
    if (unit < 0x80) {
      i += 1;
    } else if (unit < 0xE0) {
      unit = static_cast<char16_t>((b[i] & 0x1F) << 6 | (b[i + 1] & 0x3F));
      i += 2;
    } else {
      unit = static_cast<char16_t>((b[i] & 0x0F) << 12 | (b[i + 1] & 0x3F) << 6 | (b[i + 2] & 0x3F));
      i += 3;
    }
    nul = nul || unit == 0;
    if (units < kPrefixUnits) key.prefix[units / 4] |= static_cast<uint64_t>(unit) << (48 - 16 * (units % 4));
  }
  key.rowAndHead = static_cast<uint32_t>(row) | (units <= kPrefixUnits && !nul ? kPrefixIsHead : 0);
  return key;
}

class KeyOrder {
 public:
  KeyOrder(const GridTable& grid, int column, bool byName) : grid_(grid), column_(column), byName_(byName) {}

  // The prefixes and numbers settle nearly every comparison here, inline; only heads that reach
  // past the prefix are read from the grid.
  bool operator()(const NameKey& a, const NameKey& b) const {
    if (byName_) {
      if (a.prefix[0] != b.prefix[0]) return a.prefix[0] < b.prefix[0];
      if (a.prefix[1] != b.prefix[1]) return a.prefix[1] < b.prefix[1];
      if (!(a.rowAndHead & b.rowAndHead & kPrefixIsHead))
        if (const int c = CompareWholeHeads(a, b); c != 0) return c < 0;
    }
    return a.number < b.number;
  }

 private:
  int CompareWholeHeads(const NameKey& a, const NameKey& b) const {
    const CellText nameA = Name(a), nameB = Name(b);
    return nameA.substr(0, HeadLength(nameA)).compare(nameB.substr(0, HeadLength(nameB)));
  }
  CellText Name(const NameKey& key) const { return grid_.Cell(key.Row() + 1, column_); }

  const GridTable& grid_;
  int column_;
  bool byName_;
};

// Lists shorter than this are sorted and tidied on one thread: a second costs more than it saves.
constexpr int kTwoThreadsFrom = 20000;

// Runs `work(first, last)` over the rows 1 to n, on two threads for a long list, each taking half.
template <typename Work>
void ForRowsInHalves(int n, const Work& work) {
  if (n < kTwoThreadsFrom) return work(1, n);
  const int half = n / 2;
  RunOnTwoThreads([&] { work(1, half); }, [&] { work(half + 1, n); });
}

// The rank of each data row's key (from row 0): equal keys, equal ranks. The keys are gone when
// it returns, before the rows are moved. The rows' keys are sorted in two halves at once, then
// merged.
std::vector<int> RanksOfKeys(const GridTable& grid, int column, bool byName) {
  const int n = grid.DataRowCount();
  std::vector<NameKey> keys(static_cast<size_t>(n));
  const bool inside = column >= 0 && column < grid.ColCount();
  ForRowsInHalves(n, [&](int first, int last) {
    std::vector<GridTable::StoredCell> cells(static_cast<size_t>(grid.ColCount()));
    for (int r = first; r <= last; ++r) {
      grid.RowStoredCells(r, cells.data());
      const GridTable::StoredCell name =
          inside ? cells[static_cast<size_t>(column)] : GridTable::StoredCell{};
      keys[r - 1] = name.utf8.empty() ? KeyOf(name.units, r - 1) : KeyOfStoredUtf8(name.utf8, r - 1);
    }
  });
  const KeyOrder less(grid, column, byName);
  // The ranks are read off both sorted halves in one walk, as a merge would go, without the merged
  // copy of the keys.
  const auto middle = n < kTwoThreadsFrom ? keys.end() : keys.begin() + n / 2;
  if (middle == keys.end()) {
    std::sort(keys.begin(), keys.end(), less);
  } else {
    RunOnTwoThreads([&] { std::sort(keys.begin(), middle, less); },
                    [&] { std::sort(middle, keys.end(), less); });
  }
  std::vector<int> ranks(static_cast<size_t>(n));
  int rank = 0;
  const NameKey* previous = nullptr;
  for (auto a = keys.begin(), b = middle; a != middle || b != keys.end();) {
    const NameKey& key = b == keys.end() || (a != middle && !less(*b, *a)) ? *a++ : *b++;
    if (previous && less(*previous, key)) ++rank;
    ranks[key.Row()] = rank;
    previous = &key;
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

// The rows to keep, in order: not empty, and no identical row above. Each row is looked up by the
// hash of its cells in a table of the rows kept so far, where a repeat finds its row, the first of
// its texts; rows with equal hashes are compared. The table's slots are found a few rows ahead, so
// that the memory fetches of several rows overlap. A long list is hashed in two halves at once, and
// looked up in two tables at once, each taking the rows of one value of a bit of the hash: a row
// and its repeats always meet in one table.
std::vector<int> RowsToKeep(const GridTable& grid) {
  const int n = grid.DataRowCount();
  std::vector<uint64_t> hashes(static_cast<size_t>(n) + 1, 0);
  ForRowsInHalves(n, [&](int first, int last) {
    for (int r = first; r <= last; ++r) {
      const std::u16string_view key = grid.TextsKey(r, kTidyColumns);
      // 0 stands for an empty row, which no hash of texts gives.
      if (!key.empty()) hashes[r] = std::hash<std::u16string_view>{}(key) | 1;
    }
  });
  const bool twoTables = n >= kTwoThreadsFrom;
  std::vector<unsigned char> keep(static_cast<size_t>(n) + 1, 0);
  const auto lookUp = [&](uint64_t bit) {
    size_t slots = 1024;
    while (slots < (twoTables ? 1 : 2) * static_cast<size_t>(n)) slots *= 2;
    const size_t mask = slots - 1;
    // A slot holds a kept row (0: none) and the top half of its hash, to compare before its texts.
    std::vector<uint64_t> table(slots, 0);
    const auto slotOf = [&](int r) { return static_cast<size_t>(hashes[r] >> 8) & mask; };
    const auto mine = [&](int r) { return hashes[r] != 0 && (!twoTables || (hashes[r] >> 1 & 1) == bit); };
    constexpr int kAhead = 16;
    for (int r = 1; r <= n; ++r) {
      if (r + kAhead <= n && mine(r + kAhead)) __builtin_prefetch(&table[slotOf(r + kAhead)]);
      if (!mine(r)) continue;
      const uint64_t hash = hashes[r];
      const uint64_t top = hash & 0xFFFFFFFF00000000u;
      bool repeated = false;
      size_t slot = slotOf(r);
      for (; table[slot] != 0; slot = (slot + 1) & mask) {
        const uint64_t entry = table[slot];
        if ((entry & 0xFFFFFFFF00000000u) != top) continue;
        const int earlier = static_cast<int>(entry & 0xFFFFFFFFu);
        if (hashes[earlier] == hash &&
            grid.TextsKey(earlier, kTidyColumns) == grid.TextsKey(r, kTidyColumns)) {
          repeated = true;
          break;
        }
      }
      if (repeated) continue;
      table[slot] = top | static_cast<uint32_t>(r);
      keep[r] = 1;
    }
  };
  if (twoTables) {
    RunOnTwoThreads([&] { lookUp(0); }, [&] { lookUp(1); });
  } else {
    lookUp(0);
  }
  std::vector<int> kept;
  for (int r = 1; r <= n; ++r)
    if (keep[r]) kept.push_back(r);
  return kept;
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

void DropRepeatedAndEmptyRows(GridTable& grid) {
  if (grid.DataRowCount() >= 2) grid.RearrangeDataRows(RowsToKeep(grid));
}

void TidyRows(GridTable& grid) {
  DropRepeatedAndEmptyRows(grid);
  grid.Renumber(4);
}

}  // namespace kelvo
