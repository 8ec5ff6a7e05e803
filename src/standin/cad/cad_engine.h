#pragma once
// The state behind the stand-in CAD, shared by StandinCad, its command line and every automation
// object it hands out. Objects keep the engine alive; once the CAD has quit they fail.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cadmodel/drawing.h"
#include "standin/cad/cad_user.h"
#include "standin/cad/call_observer.h"
#include "standin/cad/command_interpreter.h"
#include "standin/cad/standin_cad.h"

namespace kelvo::standin {

struct SelectionSetData {
  std::u16string name;
  std::vector<std::u16string> handles;
  bool deleted = false;
};

class CadEngine {
 public:
  CadEngine() : interpreter(*this) {}

  cadmodel::Drawing drawing;
  ScriptedUser scriptedUser;
  CadUser* user = &scriptedUser;
  CommandInterpreter interpreter;
  bool running = false;
  int generation = 0;  // counts the starts: objects of an earlier run fail
  WindowHandle mainWindow = kNoWindow;
  std::u16string drawingName = u"Drawing1.dwg";
  bool answerOnIdlePoll = true;
  double snapAperture = 10;
  bool selectionCancelRaises = false;

  // Command line history.
  std::vector<CommandLogEntry> log;
  void Log(CommandLogEntry::Kind kind, std::u16string text);

  // Selection sets of the document, in the order they were added.
  std::vector<std::shared_ptr<SelectionSetData>> selectionSets;

  // Every automation call passes here first: it fails when the CAD has quit, and the observer, if
  // one watches, hears of it and may answer it instead.
  std::optional<Variant> BeforeCall(int objectGeneration, const std::u16string& object, InvokeKind kind,
                                    std::u16string_view name, const std::vector<Variant>& args);
  CallObserver* observer = nullptr;

  void Notify(CadEvent::What what);
  std::map<int, std::function<void(const CadEvent&)>> listeners;
  int nextListener = 1;
};

}  // namespace kelvo::standin
