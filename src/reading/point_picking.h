#pragma once
// Picking points in the CAD with its ID command, one after the other, into the point list with
// running names, optionally labelling them in the drawing.

#include <functional>
#include <string>
#include <string_view>

#include "base/grid_table.h"
#include "cadlink/cad_automation.h"
#include "cadlink/cad_session.h"

namespace kelvo {

// A point name around its running number: prefix, the last run of ASCII digits, suffix. Blanks
// and control characters around the name are dropped first; a name without digits is all suffix.
struct PointName {
  std::u16string prefix;
  std::u16string digits;
  std::u16string suffix;
};
PointName SplitPointName(std::u16string_view name);

// Makes sure the document has the layer (names compared with ASCII case ignored).
void EnsureLayer(CadDocument& document, const std::u16string& name);

// How long one pass waits for the user's answer to the ID prompt: 6000 polls of 100 ms, ten
// minutes. A pass that runs out of it cancels the prompt and ends the loop like a cancelled pick.
inline constexpr int kPickAnswerPollLimit = 6000;

inline constexpr char16_t kPickQuestion[] = u"現在の座標リストに追加しますか？\r\n  Yes = 追加 / No = 初期化";

struct PointPickOptions {
  bool intersection = true;  // answer each prompt with "_int" first
  int decimals = 0;
  bool plotNames = false;  // write each name into the drawing
  std::u16string firstName = u"A-1";
  std::u16string textHeight = u"2.5";  // as typed; not a number gives 2.5
  bool heightByDimscale = true;
  std::u16string nameLayer = u"KELVO_TEXTPT";
  bool operator==(const PointPickOptions&) const = default;
};

// Runs the pick loop on the point list. `pointAdded` is told, after every new row, the name the
// next pick will get (the window shows it and disables its "リスト表示" group).
void PickPoints(GridTable& grid, const PointPickOptions& options, CadSession& cad,
                const std::function<void(const std::u16string& nextName)>& pointAdded);

}  // namespace kelvo
