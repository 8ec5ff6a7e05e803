#include "standin/cad/standin_cad.h"

#include "standin/cad/cad_engine.h"
#include "standin/cad/cad_objects.h"

namespace kelvo::standin {
namespace {

// Quit must unregister the same name that Start registered.
constexpr char16_t kProgId[] = u"Gcad.Application";
constexpr char16_t kMainWindowClass[] = u"Afx:00400000:8:00010003:00000000:00000000";
constexpr char16_t kTextWindowClass[] = u"Afx:00400000:b:00010003:00000006:00000000";

// Copies the texts, so the result stays as it is when the log grows or is cleared.
std::vector<std::u16string> TextsOf(const std::vector<CommandLogEntry>& log, CommandLogEntry::Kind kind) {
  std::vector<std::u16string> texts;
  for (const auto& e : log)
    if (e.kind == kind) texts.push_back(e.text);
  return texts;
}

// CreateWindows and SetDrawingName both build the title here, so a renamed drawing keeps the same
// form of title.
std::u16string MainWindowTitle(const std::u16string& drawingName) {
  return u"IJCAD 2023 - [" + drawingName + u"]";
}

std::u16string TextWindowTitle(const std::u16string& drawingName) {
  return u"IJCAD テキスト ウィンドウ - " + drawingName;
}

}  // namespace

StandinCad::StandinCad(StandinWindowSystem& windows, StandinAutomation& automation, uint32_t processId)
    : windows_(windows),
      automation_(automation),
      processId_(processId),
      engine_(std::make_shared<CadEngine>()) {}

// Quit uses the window system and the automation table, so both must outlive this object.
StandinCad::~StandinCad() {
  // Listeners may already be gone with their owners: a closing CAD tells nobody.
  engine_->listeners.clear();
  if (running()) Quit();
}

// Does nothing while the CAD runs, so a new layout takes effect only after Quit.
void StandinCad::Start(const CadWindowLayout& layout) {
  if (running()) return;
  engine_->running = true;
  ++engine_->generation;  // what a closed CAD handed out stays dead
  engine_->selectionSets.clear();
  engine_->interpreter.Reset();
  engine_->drawingName = layout.drawingName;
  CreateWindows(layout);
  // The handle exists only after CreateWindows. Registration follows, so whoever finds the
  // application in the table also finds its windows.
  engine_->mainWindow = main_;
  automation_.Register(kProgId, MakeApplicationObject(engine_));
  engine_->Notify(CadEvent::What::Started);
}

// The name goes first, so the application cannot be looked up while its windows disappear. The
// running flag drops before the notice, so a listener that asks running() gets false.
void StandinCad::Quit() {
  if (!running()) return;
  automation_.Unregister(kProgId);
  DestroyWindows();
  engine_->running = false;
  engine_->Notify(CadEvent::What::Quit);
}

bool StandinCad::running() const {
  return engine_->running;
}

void StandinCad::CreateWindows(const CadWindowLayout& layout) {
  // Holds the shared engine and not this object, so the callback stays valid for as long as a
  // window keeps it. Both edit windows get it and thus feed one interpreter: an input begun in one
  // can be ended in the other.
  auto type = [engine = engine_](char16_t c) { engine->interpreter.TypeChar(c); };
  // The text window first: the main window then lies in front of it, as after the CAD's start.
  if (layout.textWindow) {
    text_ = windows_.CreateWindow(TextWindowTitle(layout.drawingName), kTextWindowClass, processId_);
    const WindowHandle frame = windows_.CreateWindow(u"", u"Afx:00400000:0", processId_, text_);
    textEdit_ = windows_.CreateWindow(u"", u"Edit", processId_, frame, type);
  }
  main_ = windows_.CreateWindow(MainWindowTitle(layout.drawingName), kMainWindowClass, processId_);
  windows_.CreateWindow(u"", u"MDIClient", processId_, main_);
  if (layout.dockedCommandLine) {
    // The edit window lies at first child -> next sibling -> first child of the command line.
    commandLine_ = windows_.CreateWindow(u"コマンド ライン", u"Afx:00400000:8:00010003:00000010:00000000",
                                         processId_, main_);
    // Created ahead of the pane to be the first child, with the pane as its next sibling.
    windows_.CreateWindow(u"", u"Static", processId_, commandLine_);
    const WindowHandle pane = windows_.CreateWindow(u"", u"Afx:00400000:0", processId_, commandLine_);
    commandLineEdit_ = windows_.CreateWindow(u"", u"Edit", processId_, pane, type);
  }
}

// All five handles are reset, because the next Start may use a layout without a text window or a
// docked command line, and the getters would then still report the old ones.
void StandinCad::DestroyWindows() {
  if (main_ != kNoWindow) windows_.DestroyWindow(main_);
  if (text_ != kNoWindow) windows_.DestroyWindow(text_);
  main_ = commandLine_ = commandLineEdit_ = text_ = textEdit_ = kNoWindow;
}

cadmodel::Drawing& StandinCad::drawing() {
  return engine_->drawing;
}

const std::u16string& StandinCad::drawingName() const {
  return engine_->drawingName;
}

// Works while stopped too, when there are no titles to change. Start overwrites the name with the
// layout's, so a name set before it does not last.
void StandinCad::SetDrawingName(const std::u16string& name) {
  engine_->drawingName = name;
  if (main_ != kNoWindow) windows_.SetTitle(main_, MainWindowTitle(name));
  if (text_ != kNoWindow) windows_.SetTitle(text_, TextWindowTitle(name));
}

ScriptedUser& StandinCad::user() {
  return engine_->scriptedUser;
}

// The engine keeps a bare pointer: the caller still owns the user and must pass nullptr before
// destroying it.
void StandinCad::SetUser(CadUser* user) {
  engine_->user = user ? user : &engine_->scriptedUser;
}

// Goes straight to the interpreter, so it works even with a layout that has no edit window.
void StandinCad::Type(std::u16string_view text) {
  for (char16_t c : text) engine_->interpreter.TypeChar(c);
}

bool StandinCad::IsQuiescent() const {
  return engine_->interpreter.Idle();
}

std::optional<Prompt> StandinCad::waitingPrompt() const {
  return engine_->interpreter.WaitingPrompt();
}

void StandinCad::LetUserAct() {
  engine_->interpreter.LetUserAct();
}

void StandinCad::Respond(const UserAction& action) {
  engine_->interpreter.Respond(action);
}

void StandinCad::SetAnswerOnIdlePoll(bool on) {
  engine_->answerOnIdlePoll = on;
}

void StandinCad::SetSnapAperture(double distance) {
  engine_->snapAperture = distance;
}

void StandinCad::SetSelectionCancelRaises(bool raises) {
  engine_->selectionCancelRaises = raises;
}

// This is the live log, which changes as commands run; copy it to compare two states.
const std::vector<CommandLogEntry>& StandinCad::commandLog() const {
  return engine_->log;
}

std::vector<std::u16string> StandinCad::Inputs() const {
  return TextsOf(engine_->log, CommandLogEntry::Kind::Input);
}

std::vector<std::u16string> StandinCad::Prompts() const {
  return TextsOf(engine_->log, CommandLogEntry::Kind::Prompt);
}

std::vector<std::u16string> StandinCad::Messages() const {
  return TextsOf(engine_->log, CommandLogEntry::Kind::Message);
}

void StandinCad::ClearCommandLog() {
  engine_->log.clear();
}

// Makes an application object directly, without going through the table where Start registers one.
AutoObjectPtr StandinCad::application() {
  return MakeApplicationObject(engine_);
}

void StandinCad::SetCallObserver(CallObserver* observer) {
  engine_->observer = observer;
}

// The view has no copy of its own: it is read from the drawing's variables each time, so a change
// made there shows at once.
cadmodel::Point3 StandinCad::viewCenter() const {
  return engine_->drawing.PointVariable(u"VIEWCTR");
}

double StandinCad::viewHeight() const {
  return engine_->drawing.RealVariable(u"VIEWSIZE");
}

std::vector<std::u16string> StandinCad::SelectionSetNames() const {
  std::vector<std::u16string> names;
  for (const auto& s : engine_->selectionSets) names.push_back(s->name);
  return names;
}

WindowHandle StandinCad::mainWindow() const {
  return main_;
}
WindowHandle StandinCad::commandLineWindow() const {
  return commandLine_;
}
WindowHandle StandinCad::commandLineEdit() const {
  return commandLineEdit_;
}
WindowHandle StandinCad::textWindow() const {
  return text_;
}
WindowHandle StandinCad::textEdit() const {
  return textEdit_;
}

// The listener is stored under the current number and the counter then moves on, so an id kept
// after Unsubscribe does not match a later listener.
int StandinCad::Subscribe(std::function<void(const CadEvent&)> listener) {
  engine_->listeners[engine_->nextListener] = std::move(listener);
  return engine_->nextListener++;
}

void StandinCad::Unsubscribe(int id) {
  engine_->listeners.erase(id);
}

}  // namespace kelvo::standin
