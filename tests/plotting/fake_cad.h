#pragma once
// A CAD small enough to read at a glance, for the drawing operations' tests: its windows on the
// stand-in desktop (main window with the docked command line), an application and a document
// that answer DIMSCALE, the point prompt and SendCommand, and one log in which the typed keys,
// the window's waits and minimising, and every automation call appear in the order they happened.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cadlink/cad_session.h"
#include "cadlink/command_line_channel.h"
#include "standin/standin_automation.h"
#include "standin/standin_window_system.h"
#include "support/recording_ui_host.h"

namespace kelvo::plotting_test {

class FakeCadDocument;

struct FakeCad {
  FakeCad();
  ~FakeCad();

  // Registers the application (the CAD runs) and, unless told otherwise, puts its windows up.
  void Start(bool withWindows = true);

  CadSession session() { return {windows, automation, ui, channel}; }

  standin::StandinWindowSystem windows;
  standin::StandinAutomation automation;
  standin::RecordingUiHost ui;
  CommandLineChannel channel{windows, ui};

  double dimscale = 1.0;
  // Answers to GetPoint, first to last; no value (or none left) means the user cancels.
  std::deque<std::optional<Variant>> pointAnswers;
  bool sendCommandFails = false;

  // "type \x1b", "sleep 100", "ActiveDocument", "GetVariable DIMSCALE", "cad foreground" (the CAD's
  // window), "minimise" and "restore" (Kelvo's window), "GetPoint <prompt>", "SendCommand <text>":
  // CR and Escape written as \r and \x1b.
  std::vector<std::string> log;
  std::vector<std::u16string> commands;  // what SendCommand received

 private:
  std::shared_ptr<FakeCadDocument> document_;
  std::shared_ptr<standin::NamedObject> application_;
};

// Escape and CR shown as \x1b and \r.
std::string Shown(std::u16string_view text);

}  // namespace kelvo::plotting_test
