#pragma once
// Reading the entities the user selects in the CAD into the harvested entity lists, and the two
// harvest runs: the point list's ("CADから") and the TEXT list's ("TEXT 取得").

#include <functional>

#include "cadlink/AcadCtrl2016.h"
#include "cadlink/cad_automation.h"
#include "cadlink/cad_session.h"

namespace kelvo {

inline constexpr char16_t kHarvestSelectionSetName[] = u"ssTemp";

// The document's selection set "ssTemp", emptied; created when it does not exist.
CadSelectionSet PrepareSelectionSet(CadDocument& document);

// The entities of `set` read into the lists through automation, as AutomationEntitySource reads them.
int HarvestEntities(CadSelectionSet& set, int mode, ProgressBarId bar, HarvestedEntities& lists, UiHost& ui);

enum class HarvestTarget { PointList, TextList };

struct HarvestRunOptions {
  HarvestTarget target = HarvestTarget::PointList;
  bool ucs = false;  // capture the CAD's UCS frame
  bool operator==(const HarvestRunOptions&) const = default;
};

// What the run hands back to the window while it runs.
struct HarvestHooks {
  std::function<void()> buildList;                // rebuilds the target grid from the lists
  std::function<void(bool)> setListGroupEnabled;  // the point list's "リスト表示" group
  // The point list's row indicator, put back in the status bar when a harvest that counted its
  // entities there fails: the count would otherwise stay as if the list had that many rows.
  std::function<void()> showRowIndicator;
};

struct HarvestOutcome {
  bool reachedCad = false;  // the selection set was prepared
  bool harvested = false;   // at least one object was selected and read
  bool failed = false;      // the point-list run's failure flag
  int passedOverMText = 0;  // multi-line texts selected, and not read
};

// What the user is told of the multi-line texts a harvest passed over; empty for none.
std::u16string PassedOverNote(const HarvestOutcome& outcome);

HarvestOutcome RunHarvest(const HarvestRunOptions& options, HarvestedEntities& lists, CadSession& cad,
                          const HarvestHooks& hooks);

}  // namespace kelvo
