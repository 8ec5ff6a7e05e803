#pragma once
// The keys that all four grids share: Delete, Shift+Delete, Shift+Insert, Ctrl+C, Ctrl+X, Ctrl+V.

#include "base/grid_table.h"
#include "listedit/text_clipboard.h"

namespace kelvo {

// Key codes as the Windows virtual-key values; the window maps its own keys to them.
inline constexpr int kKeyInsert = 45;
inline constexpr int kKeyDelete = 46;
inline constexpr int kKeyC = 'C';
inline constexpr int kKeyV = 'V';
inline constexpr int kKeyX = 'X';

struct ShiftState {
  bool shift = false;
  bool alt = false;
  bool ctrl = false;
  bool operator==(const ShiftState&) const = default;
};

// One grid as a key sees it: its cells, the current cell, the selection, and whether the current
// cell's editor is open.
struct KeyedGrid {
  GridTable& table;
  GridCursor cursor;
  GridSelection selection;
  bool editing = false;
};

// Acts on the key and sets it to 0 when the grid must not handle it any further. Rows moved or
// inserted keep their PLOT No. texts: keys never renumber.
void HandleGridKeys(KeyedGrid& grid, int& key, ShiftState shift, TextClipboard& clipboard);

}  // namespace kelvo
