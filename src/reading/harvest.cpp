/*
 * Runs a harvest from start to finish: brings the CAD forward, lets the user select there, reads
 * the selection into the lists, has the hook rebuild the grid and gives the user the window back.
 * The point list and the TEXT list share this path but differ in the selection filter and in how
 * errors are reported.
 */
#include "reading/harvest.h"

#include <string_view>
#include "base/errors.h"
#include "base/numbers.h"
#include "cadlink/command_line_channel.h"
#include "reading/automation_entity_source.h"
#include "reading/cad_opening.h"

namespace kelvo {

// Looks through the sets by index, so a missing one is no error. The existing set is reused
// because a drawing cannot hold two sets of one name.
CadSelectionSet PrepareSelectionSet(CadDocument& document) {
  const int count = document.SelectionSetCount();
  for (int i = 0; i < count; ++i) {
    CadSelectionSet set = document.SelectionSetItem(i);
    if (set.Name() == kHarvestSelectionSetName) {
      set.Clear();
      return set;
    }
  }
  return document.AddSelectionSet(kHarvestSelectionSetName);
}

int HarvestEntities(CadSelectionSet& set, int mode, ProgressBarId bar, HarvestedEntities& lists, UiHost& ui) {
  return AutomationEntitySource(set, mode, bar, ui).Harvest(lists);
}

std::u16string PassedOverNote(const HarvestOutcome& outcome) {
  if (outcome.passedOverMText == 0) return {};
  return u"MTEXT " + FormatInt(outcome.passedOverMText) + u" 個は読み取りません（測点名は TEXT から）";
}

namespace {

// Esc at the CAD's "select objects" may end the selection call with an error instead of an empty
// set: that is the user's cancel, not a failed harvest.
template <typename Select>
bool SelectedOnScreen(Select select) {
  // Only automation errors count as a cancel; other exceptions go on to the catch in RunHarvest.
  try {
    select();
    return true;
  } catch (const AutomationError&) {
    return false;
  }
}

}  // namespace

HarvestOutcome RunHarvest(const HarvestRunOptions& options, HarvestedEntities& lists, CadSession& cad,
                          const HarvestHooks& hooks) {
  const bool pointList = options.target == HarvestTarget::PointList;
  HarvestOutcome outcome;
  // The world frame, under which converting a point changes nothing. Without this reset, the UCS
  // of an earlier run would remain when `ucs` is off.
  lists.UcsXAxis = {1, 0, 0};
  lists.UcsYAxis = {0, 1, 0};
  lists.UcsOrigin = {0, 0, 0};

  const bool cadInFront = cad.channel.BringCadToFront();
  if (!cadInFront && IsCadRunningOrSay(cad.automation, cad.ui)) cad.ui.SetStatusText(kCadWindowMissingStatus);
  // A point-list run goes on without the CAD window, to reach the closing steps that bring the
  // tool's window to the front.
  if (!cadInFront && !pointList) return outcome;
  if (cadInFront && IsCadRunningOrSay(cad.automation, cad.ui)) {
    CadApplication app = CancelCommandAndAttach(cad);
    CadDocument document = app.ActiveDocument();
    if (options.ucs) {
      lists.UcsXAxis = VariantToPoint(document.GetVariable(u"UCSXDIR"));
      lists.UcsYAxis = VariantToPoint(document.GetVariable(u"UCSYDIR"));
      lists.UcsOrigin = VariantToPoint(document.GetVariable(u"UCSORG"));
    }
    MinimisedWindow minimised(cad.ui);
    cad.ui.Sleep(100);
    CadSelectionSet set = PrepareSelectionSet(document);
    outcome.reachedCad = true;
    try {
      bool selected = false;
      if (pointList) {
        selected = SelectedOnScreen([&] { set.SelectOnScreen(); });
        cad.channel.SendToCommandLine(kEscape);
        cad.ui.RestoreMainWindow();
      } else {
        // Group code 0 is the entity type, so this selection admits single-line texts only.
        selected = SelectedOnScreen([&] { set.SelectOnScreen({0}, {Variant::Text(u"TEXT")}); });
        cad.ui.RestoreMainWindow();
        cad.channel.SendToCommandLine(kEscape);
      }
      // After a cancelled or empty selection Harvest is not called, so the lists keep their
      // previous entities.
      if (selected && set.Count() > 0) {
        outcome.passedOverMText = HarvestEntities(
            set, pointList ? 1 : 2, pointList ? ProgressBarId::Main : ProgressBarId::Text, lists, cad.ui);
        outcome.harvested = true;
        // Inside the try, so an error while rebuilding the grid also fails a point-list run,
        // although `harvested` is already true.
        if (hooks.buildList) hooks.buildList();
      }
    } catch (const std::exception&) {
      if (pointList) outcome.failed = true;
    }
    // Reached after success, cancel and caught errors alike, so that the temporary set does not
    // stay in the drawing.
    set.Delete();
    cad.ui.RestoreMainWindow();
    if (pointList && hooks.setListGroupEnabled) hooks.setListGroupEnabled(!outcome.failed);
  }
  cad.ui.RestoreMainWindow();
  if (pointList) {
    cad.ui.ForegroundMainWindow();
    if (outcome.failed && hooks.showRowIndicator) hooks.showRowIndicator();
    if (outcome.failed) cad.ui.ShowMessage(u"取得失敗");
  }
  return outcome;
}

}  // namespace kelvo
