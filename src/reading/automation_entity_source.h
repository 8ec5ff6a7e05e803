#pragma once
// The entities of a selection set of the CAD that runs, each read property by property through its
// automation server, as the CAD's object model gives them.

#include "cadlink/cad_automation.h"
#include "platform/ui_host.h"
#include "reading/entity_source.h"

namespace kelvo {

class AutomationEntitySource final : public EntitySource {
 public:
  // Mode 1 also shows "i / n" in the status bar; the bar shows the progress.
  AutomationEntitySource(CadSelectionSet& set, int mode, ProgressBarId bar, UiHost& ui)
      : set_(set), mode_(mode), bar_(bar), ui_(ui) {}

  // Catches nothing: an error ends the harvest at that entity, with the elements read before it kept.
  int Harvest(HarvestedEntities& lists) override;

 private:
  CadSelectionSet& set_;
  int mode_;
  ProgressBarId bar_;
  UiHost& ui_;
};

}  // namespace kelvo
