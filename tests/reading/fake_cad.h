#pragma once
// A small CAD for the reading tests: the automation objects that the harvest, the point pick,
// the pan and the layer pick use, answering by name, with its windows on the stand-in desktop.
// A test builds the entities, scripts what the user does at each prompt and inspects what the
// operation typed, called and left behind.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cadlink/AcadCtrl2016.h"
#include "cadlink/cad_session.h"
#include "cadlink/command_line_channel.h"
#include "standin/recording_ui_host.h"
#include "standin/standin_automation.h"
#include "standin/standin_window_system.h"

namespace kelvo::testing {

// A NamedObject whose answers a test defines.
class FakeObject : public standin::NamedObject {
 public:
  using NamedObject::OnCall;
  using NamedObject::OnGet;
  using NamedObject::OnPut;
  void Fixed(const std::u16string& name, Variant value) {
    OnGet(name, [value](std::vector<Variant>&) { return value; });
  }
  // The property fails with an automation error.
  void Failing(const std::u16string& name);
};
using FakeObjectPtr = std::shared_ptr<FakeObject>;

Variant Pt(double x, double y, double z = 0);

// Entities as the CAD hands them out (angles in radians, flags as Booleans).
FakeObjectPtr Line(TAcadPoint st, TAcadPoint ed, double thickness = 0);
FakeObjectPtr Circle(TAcadPoint center, double radius);
FakeObjectPtr Arc(TAcadPoint center, double radius, double startRad, double endRad);
FakeObjectPtr Ellipse(TAcadPoint center, TAcadPoint majorAxis, double ratio, double startRad, double endRad);
// Lightweight: x, y per vertex. 2D and 3D: x, y, z per vertex.
FakeObjectPtr LwPolyline(const std::u16string& handle, const std::vector<double>& xy, double elevation,
                         bool closed = false, const std::vector<double>& bulges = {});
FakeObjectPtr Polyline2d(const std::u16string& handle, const std::vector<double>& xyz, double elevation,
                         const std::vector<double>& bulges = {});
FakeObjectPtr Polyline3d(const std::u16string& handle, const std::vector<double>& xyz, bool closed = false);
struct TextSpec {
  std::u16string str = u"T";
  TAcadPoint pt10{};
  TAcadPoint pt11{};
  std::u16string layer = u"0";
  int horizontal = 0;
  int vertical = 0;
  double rotation = 0;
  int color = 256;
};
FakeObjectPtr Text(const TextSpec& spec);
FakeObjectPtr PointEntity(TAcadPoint pt, const std::u16string& layer = u"0");
FakeObjectPtr Other(const std::u16string& objectName);

class FakeCad {
 public:
  FakeCad();
  // Registers "Gcad.Application" and puts the main window with its command line on the desktop.
  void Start();

  CadSession session() { return {windows, automation, ui, channel}; }

  standin::StandinWindowSystem windows;
  standin::StandinAutomation automation;
  standin::RecordingUiHost ui;
  CommandLineChannel channel{windows, ui};

  // What reached the command line, and one ordered record of the window, typing and CAD events
  // ("minimise", "restore", "foreground", "type:<text>", "select", "delete:<set>", ...).
  std::u16string typed;
  std::vector<std::u16string> log;

  std::map<std::u16string, Variant> variables;  // GetVariable / SetVariable
  std::vector<std::pair<std::u16string, Variant>> setVariableCalls;

  // On-screen selection: the entities the user selects; gets the filter arguments.
  std::function<std::vector<AutoObjectPtr>(const std::vector<Variant>& filter)> onSelect;
  std::vector<Variant> lastFilter;
  bool failSelectionSets = false;
  int selectOnScreenCalls = 0;
  // Selection sets of the document, by name (a deleted set leaves the list).
  std::vector<std::u16string> SelectionSetNames() const;
  void AddSelectionSet(const std::u16string& name, std::vector<AutoObjectPtr> entities);

  // GetEntity: the next picked object; nullptr stands for a cancelled pick.
  std::deque<AutoObjectPtr> entityPicks;
  std::vector<std::u16string> entityPrompts;

  // The ID command: each started ID takes the next answer: after `busyPolls` polls that find the
  // CAD busy, LASTPOINT becomes `point` (nothing: the user cancelled, LASTPOINT stays).
  struct IdAnswer {
    std::optional<TAcadPoint> point;
    int busyPolls = 0;
  };
  std::deque<IdAnswer> idAnswers;
  int quiescentPolls = 0;
  bool failStateQuery = false;

  // Layers and model space.
  std::vector<std::u16string> layers{u"0"};
  struct AddedText {
    std::u16string text;
    Variant at;
    double height;
    std::u16string layer;
    bool updated = false;
  };
  std::vector<AddedText> addedTexts;
  bool failAddText = false;

  // ZoomCenter calls.
  std::vector<std::pair<Variant, double>> zooms;

  WindowHandle mainWindow = kNoWindow;

 private:
  FakeObjectPtr MakeSelectionSet(const std::u16string& name);
  void OnTyped(char16_t c);

  FakeObjectPtr app_, doc_;
  struct Set {
    std::u16string name;
    std::vector<AutoObjectPtr> entities;
    FakeObjectPtr object;
  };
  std::vector<std::shared_ptr<Set>> sets_;
  bool idRunning_ = false;
  int busyLeft_ = 0;
  std::optional<TAcadPoint> pendingPoint_;
};

}  // namespace kelvo::testing
