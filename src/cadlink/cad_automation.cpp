/*
 * Turns typed calls into late-bound automation calls by member name, so a misspelt name or a wrong
 * argument type shows up only at run time. Control starts at AttachCad, goes through the
 * application to its active document, and from there to selection sets, layers and entities. Each
 * wrapper holds just the object it was made from and caches no property, so reads ask the CAD
 * again.
 */
#include "cadlink/cad_automation.h"

namespace kelvo {

bool IsCadRunning(Automation& automation) {
  return automation.IsRunning(kCadProgId);
}

// The status text is set only when the CAD is not running; an exception from the check passes
// through without one.
bool IsCadRunningOrSay(Automation& automation, UiHost& ui) {
  if (IsCadRunning(automation)) return true;
  ui.SetStatusText(kCadNotRunningStatus);
  return false;
}

// The CAD may quit after IsCadRunning returned true, so attaching can still fail.
CadApplication AttachCad(Automation& automation) {
  return CadApplication(automation.GetActiveObject(kCadProgId));
}

std::u16string CadEntity::ObjectName() {
  return object_->Get(u"ObjectName").AsText();
}
std::u16string CadEntity::Handle() {
  return object_->Get(u"Handle").AsText();
}
std::u16string CadEntity::Layer() {
  return object_->Get(u"Layer").AsText();
}
void CadEntity::SetLayer(const std::u16string& layer) {
  object_->Put(u"Layer", Variant::Text(layer));
}
void CadEntity::Update() {
  object_->Call(u"Update");
}

std::u16string CadSelectionSet::Name() {
  return object_->Get(u"Name").AsText();
}
int CadSelectionSet::Count() {
  return object_->Get(u"Count").AsInt();
}
CadEntity CadSelectionSet::Item(int index) {
  return CadEntity(object_->Call(u"Item", {Variant::Int(index)}).AsObject());
}
void CadSelectionSet::Clear() {
  object_->Call(u"Clear");
}
void CadSelectionSet::Delete() {
  object_->Call(u"Delete");
}
void CadSelectionSet::SelectOnScreen() {
  object_->Call(u"SelectOnScreen");
}
void CadSelectionSet::SelectOnScreen(const std::vector<int16_t>& filterTypes,
                                     const std::vector<Variant>& filterData) {
  // The type codes must travel as 16-bit values, hence Short and not Int. Entry i here pairs with
  // entry i of filterData; the lengths are not compared.
  std::vector<Variant> types;
  for (int16_t t : filterTypes) types.push_back(Variant::Short(t));
  object_->Call(u"SelectOnScreen", {Variant::Array(std::move(types)), Variant::Array(filterData)});
}

Variant CadDocument::GetVariable(const std::u16string& name) {
  return object_->Call(u"GetVariable", {Variant::Text(name)});
}
void CadDocument::SetVariable(const std::u16string& name, const Variant& value) {
  object_->Call(u"SetVariable", {Variant::Text(name), value});
}
void CadDocument::SendCommand(const std::u16string& command) {
  object_->Call(u"SendCommand", {Variant::Text(command)});
}

int CadDocument::SelectionSetCount() {
  return object_->GetObject(u"SelectionSets")->Get(u"Count").AsInt();
}
CadSelectionSet CadDocument::SelectionSetItem(int index) {
  return CadSelectionSet(
      object_->GetObject(u"SelectionSets")->Call(u"Item", {Variant::Int(index)}).AsObject());
}
CadSelectionSet CadDocument::AddSelectionSet(const std::u16string& name) {
  return CadSelectionSet(
      object_->GetObject(u"SelectionSets")->Call(u"Add", {Variant::Text(name)}).AsObject());
}

// Arguments go by position, so the empty Variant has to stay: without it the prompt would land in
// the base point's place.
Variant CadDocument::GetPoint(const std::u16string& prompt) {
  // GetPoint(Point, Prompt): no base point.
  return object_->GetObject(u"Utility")->Call(u"GetPoint", {Variant(), Variant::Text(prompt)});
}

CadEntity CadDocument::GetEntity(const std::u16string& prompt, Variant* pickedPoint) {
  // GetEntity(Object, PickedPoint, Prompt): the object and the point come back in the arguments.
  std::vector<Variant> args{Variant(), Variant(), Variant::Text(prompt)};
  // Invoke needs a named vector because it writes the results into its elements; a temporary list,
  // as the other calls pass, would lose them. When it throws, pickedPoint is left untouched.
  object_->GetObject(u"Utility")->Invoke(InvokeKind::Call, u"GetEntity", args);
  if (pickedPoint) *pickedPoint = args[1];
  return CadEntity(args[0].AsObject());
}

int CadDocument::LayerCount() {
  return object_->GetObject(u"Layers")->Get(u"Count").AsInt();
}
// Three automation calls per name: listing 100 layers costs 300, besides those for the count. An
// index holds only while the layer collection stays unchanged.
std::u16string CadDocument::LayerName(int index) {
  return object_->GetObject(u"Layers")
      ->Call(u"Item", {Variant::Int(index)})
      .AsObject()
      ->Get(u"Name")
      .AsText();
}
void CadDocument::AddLayer(const std::u16string& name) {
  object_->GetObject(u"Layers")->Call(u"Add", {Variant::Text(name)});
}

// The text goes into model space even while a paper space layout is active. The insertion point is
// passed on unchecked, so it must already be in the form the CAD accepts.
CadEntity CadDocument::AddText(const std::u16string& text, const Variant& insertionPoint, double height) {
  return CadEntity(object_->GetObject(u"ModelSpace")
                       ->Call(u"AddText", {Variant::Text(text), insertionPoint, Variant::Real(height)})
                       .AsObject());
}

// Asks for the active drawing on every call, so keep one CadDocument through an operation: a
// second call may return another drawing if the user has switched.
CadDocument CadApplication::ActiveDocument() {
  return CadDocument(object_->GetObject(u"ActiveDocument"));
}
// An int is wide enough, since Windows window handles carry only 32 significant bits even in
// 64-bit processes.
WindowHandle CadApplication::Hwnd() {
  return static_cast<WindowHandle>(object_->Get(u"HWND").AsInt());
}
// The state object is fetched anew each time, so polling this sees the current state.
bool CadApplication::IsQuiescent() {
  return object_->Call(u"GetAcadState").AsObject()->Get(u"IsQuiescent").AsBool();
}
void CadApplication::ZoomCenter(const Variant& center, double height) {
  object_->Call(u"ZoomCenter", {center, Variant::Real(height)});
}

}  // namespace kelvo
