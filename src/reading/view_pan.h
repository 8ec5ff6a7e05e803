#pragma once
// Small links back to the drawing: centring the CAD's view on a grid row, and taking the name
// search's layer from a text the user picks.

#include <optional>
#include <string>

#include "base/grid_table.h"
#include "cadlink/cad_session.h"

namespace kelvo {

// Centres the CAD's view on columns 1, 2, 3 of the row (x, y, z; not a number counts 0), keeping
// the view's height. Nothing happens when X or Y of the row is empty or the CAD is not running.
// Returns whether the view was moved.
bool PanViewToRow(const GridTable& grid, int row, CadSession& cad);

inline constexpr char16_t kLayerPickPrompt[] = u"画層名を参照する TEXT を選択 : ";
inline constexpr char16_t kNotAText[] = u"TEXT ではありません.";

// Lets the user pick a text in the CAD, with snap off meanwhile; gives its layer. Nothing when the
// CAD is missing, the pick was cancelled or failed, or the object was no single-line text (that
// case is told to the user).
std::optional<std::u16string> PickTextLayer(CadSession& cad);

}  // namespace kelvo
