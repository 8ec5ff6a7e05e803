#pragma once
// The reading operations' world in the tests: the stand-in CAD on a stand-in desktop, a recording
// window, the command-line channel, and a scripted user whose turns are logged. One log puts the
// window's, the CAD windows' and the user's events in the order they happened.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "cadlink/cad_session.h"
#include "cadlink/command_line_channel.h"
#include "standin/cad/standin_cad.h"
#include "standin/standin_automation.h"
#include "standin/standin_window_system.h"
#include "support/cad_calls.h"
#include "support/recording_ui_host.h"

namespace kelvo::testing {

using cadmodel::Entity;
using cadmodel::Point3;
using standin::UserAction;

// A scripted user that logs its turns and can keep a waiting command waiting for some idle polls.
class LoggingUser : public standin::ScriptedUser {
 public:
  explicit LoggingUser(std::vector<std::u16string>& log) : log_(log) {}

  standin::UserAction Answer(const standin::Prompt& prompt) override;
  std::optional<standin::UserAction> AnswerWaiting(const standin::Prompt& prompt) override;

  // Idle polls to let pass before answering each waiting prompt, first to last (none: at once).
  std::deque<int> waits;
  bool neverAnswers = false;
  // Called at every turn, before the answer.
  std::function<void(const standin::Prompt&)> onTurn;

 private:
  std::vector<std::u16string>& log_;
};

class StandinCadFixture {
 public:
  explicit StandinCadFixture(bool start = true);

  CadSession session() { return {windows, automation, ui, channel}; }
  cadmodel::Drawing& drawing() { return cad.drawing(); }
  std::u16string Add(Entity e) { return cad.drawing().Add(std::move(e)); }

  standin::StandinWindowSystem windows;
  standin::StandinAutomation automation;
  test_support::RecordingUiHost ui;
  CommandLineChannel channel{windows, ui};
  // "minimise", "restore", "foreground", "message" (the tool's window); "cad-foreground";
  // "type:<characters>" (one entry for characters typed one after the other); "select",
  // "pick-entity", "pick-point" (the user's turns).
  std::vector<std::u16string> log;
  std::u16string typed;  // every character that reached the CAD's command line
  LoggingUser user{log};
  standin::StandinCad cad{windows, automation};
  test_support::CadCalls calls{cad};
};

}  // namespace kelvo::testing
