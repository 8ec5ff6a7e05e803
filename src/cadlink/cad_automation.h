#pragma once
// Typed wrappers over the CAD's automation objects, so that operations read as what they do.
// Each call is one late-bound call by name; a failing call throws AutomationError.

#include <string>
#include <vector>

#include "cadlink/AcadCtrl2016.h"
#include "platform/automation.h"
#include "platform/ui_host.h"
#include "platform/window_system.h"

namespace kelvo {

inline constexpr char16_t kCadProgId[] = u"Gcad.Application";

// True when the CAD's automation object is registered as running (throws when the ProgID is not
// registered at all).
bool IsCadRunning(Automation& automation);

// A button that needs the CAD ends at once where it does not run, and the status bar says why.
inline constexpr char16_t kCadNotRunningStatus[] = u" CAD が起動していません";
inline constexpr char16_t kCadWindowMissingStatus[] = u" CAD のウィンドウが見つかりません";
bool IsCadRunningOrSay(Automation& automation, UiHost& ui);

class CadEntity {
 public:
  explicit CadEntity(AutoObjectPtr object) : object_(std::move(object)) {}
  std::u16string ObjectName();
  std::u16string Handle();
  std::u16string Layer();
  void SetLayer(const std::u16string& layer);
  void Update();
  // Per-kind properties, read by name ("StartPoint", "Radius", "Coordinates", ...).
  Variant Get(std::u16string_view property) { return object_->Get(property); }
  TAcadPoint GetPoint(std::u16string_view property) { return VariantToPoint(object_->Get(property)); }
  double GetReal(std::u16string_view property) { return object_->Get(property).AsReal(); }
  Variant Call(std::u16string_view method, std::vector<Variant> args = {}) {
    return object_->Call(method, std::move(args));
  }
  const AutoObjectPtr& object() const { return object_; }

 private:
  AutoObjectPtr object_;
};

class CadSelectionSet {
 public:
  explicit CadSelectionSet(AutoObjectPtr object) : object_(std::move(object)) {}
  std::u16string Name();
  int Count();
  CadEntity Item(int index);
  void Clear();
  void Delete();
  // Without a filter every kind can be selected.
  void SelectOnScreen();
  void SelectOnScreen(const std::vector<int16_t>& filterTypes, const std::vector<Variant>& filterData);
  const AutoObjectPtr& object() const { return object_; }

 private:
  AutoObjectPtr object_;
};

class CadDocument {
 public:
  explicit CadDocument(AutoObjectPtr object) : object_(std::move(object)) {}
  Variant GetVariable(const std::u16string& name);
  void SetVariable(const std::u16string& name, const Variant& value);
  void SendCommand(const std::u16string& command);

  // The selection sets collection.
  int SelectionSetCount();
  CadSelectionSet SelectionSetItem(int index);
  CadSelectionSet AddSelectionSet(const std::u16string& name);

  // Utility prompts: a point (throws when the user cancels), an entity and the picked point.
  Variant GetPoint(const std::u16string& prompt);
  CadEntity GetEntity(const std::u16string& prompt, Variant* pickedPoint = nullptr);

  // Layers.
  int LayerCount();
  std::u16string LayerName(int index);
  void AddLayer(const std::u16string& name);

  // Model space.
  CadEntity AddText(const std::u16string& text, const Variant& insertionPoint, double height);

  const AutoObjectPtr& object() const { return object_; }

 private:
  AutoObjectPtr object_;
};

class CadApplication {
 public:
  explicit CadApplication(AutoObjectPtr object) : object_(std::move(object)) {}
  CadDocument ActiveDocument();
  WindowHandle Hwnd();
  bool IsQuiescent();  // GetAcadState, then IsQuiescent
  void ZoomCenter(const Variant& center, double height);
  const AutoObjectPtr& object() const { return object_; }

 private:
  AutoObjectPtr object_;
};

// The running CAD's application object, taken anew by every operation.
CadApplication AttachCad(Automation& automation);

}  // namespace kelvo
