#pragma once
// The stand-in CAD on a stand-in desktop with one log of what reached the CAD and the tool's window,
// in the order it happened: for the tests of operations whose steps matter as much as their result.

#include <string>
#include <string_view>
#include <vector>

#include "cadlink/cad_session.h"
#include "cadlink/command_line_channel.h"
#include "standin/cad/standin_cad.h"
#include "standin/standin_automation.h"
#include "standin/standin_window_system.h"
#include "support/cad_calls.h"
#include "support/recording_ui_host.h"

namespace kelvo::test_support {

struct LoggedCad {
  LoggedCad();
  ~LoggedCad();
  LoggedCad(const LoggedCad&) = delete;
  LoggedCad& operator=(const LoggedCad&) = delete;

  // Starts the CAD, with its windows or, as a CAD whose windows are gone, without.
  void Start(bool withWindows = true);
  CadSession session() { return {windows, automation, ui, channel}; }
  // The entities in the CAD's drawing, which starts empty: what its commands inserted.
  size_t inserted() { return cad.drawing().EntityCount(); }

  standin::StandinWindowSystem windows;
  standin::StandinAutomation automation;
  RecordingUiHost ui;
  CommandLineChannel channel{windows, ui};
  standin::StandinCad cad{windows, automation};
  CadCalls calls{cad};
  // "type \x1b" (a character at the CAD's command line), "cad foreground" (the CAD's windows),
  // "sleep 100", "minimise", "restore", "status", "message" (the tool's window), and the automation
  // calls by name with their texts: "ActiveDocument", "GetVariable DIMSCALE", "Utility",
  // "GetPoint 作表の左上基点を指示 : ", "SendCommand -INSERT ...". CR and Escape are shown as \r and \x1b.
  std::vector<std::string> log;
};

// Escape and CR shown as \x1b and \r.
std::string Shown(std::u16string_view text);

}  // namespace kelvo::test_support
