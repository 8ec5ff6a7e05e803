#pragma once
// The stand-in CAD: a headless CAD over Kelvo's CAD model that plays the running CAD for Kelvo.
// It registers itself as "Gcad.Application" in the stand-in running-object table, puts its windows
// (main window, docked command line, text window) on the stand-in desktop, answers the automation
// object model by name over the model's drawing and interprets what is typed into its command line
// or sent by Document.SendCommand.
//
// How a test drives it:
//   StandinWindowSystem windows;  StandinAutomation automation;
//   StandinCad cad(windows, automation);
//   cad.Start();
// Set up a drawing:
//   auto h = cad.drawing().Add(Entity::Point({1, 2, 3}, u"P"));
//   cad.drawing().SetVariable(u"DIMSCALE", 250.0);
// Script the user: each prompt takes the next action; with none left it is cancelled.
//   cad.user().SelectEntities({h});                      // SelectOnScreen
//   cad.user().SelectWindow({0, 0, 0}, {100, 100, 0});   // or everything inside a rectangle
//   cad.user().PickPoint({5, 5, 0});                     // GetPoint, or a waiting ID / -INSERT
//   cad.user().PickEntity(h, {1, 2, 0});                 // GetEntity
//   cad.user().Cancel();
// A typed command (ID) waits for its point until someone looks: Kelvo's poll of
// GetAcadState.IsQuiescent gives the user a turn, and a test may do the same with LetUserAct().
// Inspect the result: drawing().ByKind / ByLayer / EntityCount, commandLog() (Inputs, Prompts,
// Messages), user().prompts, viewCenter(). An observer (SetCallObserver) hears of every automation
// call before it is answered, and may make it fail.
//
// A viewer listens to drawing().Subscribe and Subscribe, answers waiting prompts with Respond, and
// installs its own CadUser (SetUser) for the prompts of automation calls, which block until
// answered. cadmodel/drawing_geometry.h finds what a click hits; drawing_save.h saves the drawing.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cadmodel/drawing.h"
#include "platform/automation.h"
#include "standin/cad/cad_user.h"
#include "standin/cad/call_observer.h"
#include "standin/standin_automation.h"
#include "standin/standin_window_system.h"

namespace kelvo::standin {

class CadEngine;

// One line of the command line's history.
struct CommandLogEntry {
  enum class Kind { Input, Prompt, Message };
  Kind kind;
  std::u16string text;  // an input as typed (without its Enter or blank); a prompt; a message
  bool operator==(const CommandLogEntry&) const = default;
};

// Something a viewer may want to redraw for (the drawing's own changes come from Drawing::Subscribe).
struct CadEvent {
  enum class What { CommandLine, PromptChanged, ViewChanged, Started, Quit };
  What what;
};

// How the CAD lays out its windows; tests change it to exercise the channel's fallbacks.
struct CadWindowLayout {
  std::u16string drawingName = u"Drawing1.dwg";
  bool dockedCommandLine = true;  // the docked command line with its edit window
  bool textWindow = true;         // the text window with its edit window
};

class StandinCad {
 public:
  static constexpr uint32_t kDefaultProcessId = 7300;

  StandinCad(StandinWindowSystem& windows, StandinAutomation& automation,
             uint32_t processId = kDefaultProcessId);
  ~StandinCad();  // quits when running
  StandinCad(const StandinCad&) = delete;
  StandinCad& operator=(const StandinCad&) = delete;

  // Creates the windows and registers "Gcad.Application". Objects handed out before Quit fail
  // afterwards, as those of a CAD that has closed.
  void Start(const CadWindowLayout& layout = {});
  void Quit();
  bool running() const;

  cadmodel::Drawing& drawing();
  // The drawing's name ("Drawing1.dwg"), which the document reports and the windows' titles carry.
  const std::u16string& drawingName() const;
  void SetDrawingName(const std::u16string& name);

  // The user: the built-in ScriptedUser unless SetUser installed another (nullptr: back to it).
  ScriptedUser& user();
  void SetUser(CadUser* user);

  // ---- Command line
  // As if the user typed the text into the command line (the edit windows do the same).
  void Type(std::u16string_view text);
  // No command waits for input.
  bool IsQuiescent() const;
  // The prompt of the command that waits, if any.
  std::optional<Prompt> waitingPrompt() const;
  // The waiting command's user gets a turn to answer (an idle poll). Kelvo's polls of
  // GetAcadState.IsQuiescent do this by themselves unless answerOnIdlePoll is false; a test can
  // also call it from RecordingUiHost::onIdle.
  void LetUserAct();
  // Answers the waiting prompt directly (the viewer's mouse); ignored when nothing waits.
  void Respond(const UserAction& action);
  void SetAnswerOnIdlePoll(bool on);
  // The aperture, in drawing units (10 at start): a point picked for "_int" snaps to the nearest
  // intersection within it, and a point picked where an entity is wanted finds the nearest entity
  // within it.
  void SetSnapAperture(double distance);
  // Esc at "オブジェクトを選択:" ends SelectOnScreen with an empty set (the default) or, as some
  // versions of the real CAD do, with an error.
  void SetSelectionCancelRaises(bool raises);
  const std::vector<CommandLogEntry>& commandLog() const;
  std::vector<std::u16string> Inputs() const;   // the Input entries' texts
  std::vector<std::u16string> Prompts() const;  // the Prompt entries' texts
  std::vector<std::u16string> Messages() const;
  void ClearCommandLog();

  // ---- Automation
  AutoObjectPtr application();
  // The observer of every automation call from now on (nullptr: none); it must outlive the calls.
  void SetCallObserver(CallObserver* observer);
  // The view that ZoomCenter sets: centre and height ("VIEWCTR", "VIEWSIZE").
  cadmodel::Point3 viewCenter() const;
  double viewHeight() const;
  // Selection sets of the document, by name, with their entities' handles.
  std::vector<std::u16string> SelectionSetNames() const;

  // ---- Windows (kNoWindow when the layout has none)
  WindowHandle mainWindow() const;
  WindowHandle commandLineWindow() const;  // titled "コマンド ライン"
  WindowHandle commandLineEdit() const;
  WindowHandle textWindow() const;
  WindowHandle textEdit() const;
  uint32_t processId() const { return processId_; }

  // Listeners for the command line, the waiting prompt and the view.
  int Subscribe(std::function<void(const CadEvent&)> listener);
  void Unsubscribe(int id);

 private:
  void CreateWindows(const CadWindowLayout& layout);
  void DestroyWindows();

  StandinWindowSystem& windows_;
  StandinAutomation& automation_;
  uint32_t processId_;
  std::shared_ptr<CadEngine> engine_;
  WindowHandle main_ = kNoWindow;
  WindowHandle commandLine_ = kNoWindow;
  WindowHandle commandLineEdit_ = kNoWindow;
  WindowHandle text_ = kNoWindow;
  WindowHandle textEdit_ = kNoWindow;
};

}  // namespace kelvo::standin
