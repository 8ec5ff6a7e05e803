// The application shell: creation and destruction of the window, and the small handlers that
// only enable, disable or relabel controls.

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

#include "base/errors.h"
#include "base/numbers.h"
#include "gui/TForm1.h"
#include "gui/about_box.h"
#include "gui/qt_ui_host.h"
#include "settings/settings.h"
#include "settings/settings_file.h"

namespace kelvo {

// The order matters: the channel refers to the UI host, the handlers need the controls, and
// FormCreate relies on connected handlers when it applies the stored check states.
TForm1::TForm1(Backends backends, QWidget* parent) : QMainWindow(parent), backends_(std::move(backends)) {
  uiHost_ = std::make_unique<QtUiHost>(*this);
  channel_ = std::make_unique<CommandLineChannel>(backends_.windows, *uiHost_);
  BuildControls();
  ConnectHandlers();
  FormCreate();
}

// The child widgets are deleted only after this body, by the base class, so FormDestroy can still
// read the controls.
TForm1::~TForm1() {
  FormDestroy();
}

// Sessions are made afresh for each operation, but all refer to the one channel and UI host that
// the window owns.
CadSession TForm1::cad() {
  return CadSession{backends_.windows, backends_.automation, *uiHost_, *channel_};
}

UiHost& TForm1::ui() {
  return *uiHost_;
}

// setChecked alone emits toggled but not clicked, so clicked is emitted by hand. A box already in
// the wanted state emits nothing, and its handler does not run.
void TForm1::SetCheckedAsClick(QCheckBox* box, bool checked) {
  if (box->isChecked() == checked) return;
  box->setChecked(checked);
  emit box->clicked(checked);
}

void TForm1::FormCreate() {
  Edit31->clear();

  StringGrid1->table().SetColCount(5);
  StringGrid1->table().SetHeader({u" 測点", u" X座標", u" Y座標", u" Z座標", u" PLOT No."});
  StringGrid2->table().SetHeader({u" TEXT", u" X座標", u" Y座標", u" Z座標"});
  const std::vector<std::u16string> simaHeader = {u" コード", u" 点番号", u" 測点名",
                                                  u" X座標",  u" Y座標",  u" Z座標"};
  StringGrid3->table().SetHeader(simaHeader);
  StringGrid4->table().SetHeader(simaHeader);
  for (StringGrid* grid : {StringGrid1, StringGrid2, StringGrid3, StringGrid4}) grid->Refresh();

  // A path given by the backends wins; an empty one falls back to a file beside the program.
  ScratchDxfPath = backends_.scratchDxfPath.empty() ? PathBesideProgram(backends_.programPath, u".dxf")
                                                    : backends_.scratchDxfPath;
  settingsPath = backends_.settingsPath.empty() ? PathBesideProgram(backends_.programPath, u".ini")
                                                : backends_.settingsPath;

  // The window is centred on the primary screen unless a stored position can be reached.
  Size screen{1024, 768};
  std::vector<ScreenRect> screens;
  if (const QScreen* primary = QGuiApplication::primaryScreen()) {
    screen = {primary->geometry().width(), primary->geometry().height()};
    // The primary screen goes first, and the loop below skips it so that it is not listed twice.
    // The list holds the available areas, without task bars, whereas the size above is the whole
    // screen.
    screens.push_back({primary->availableGeometry().x(), primary->availableGeometry().y(),
                       primary->availableGeometry().width(), primary->availableGeometry().height()});
  }
  for (const QScreen* s : QGuiApplication::screens()) {
    if (s == QGuiApplication::primaryScreen()) continue;
    const QRect area = s->availableGeometry();
    screens.push_back({area.x(), area.y(), area.width(), area.height()});
  }
  const auto file = OpenProfileFile(settingsPath);
  // Applying the settings runs click handlers, and some of those open history steps; that is why
  // the history is emptied at the end.
  ApplySettings(LoadSettings(*file, screen, {width(), height()}, screens));

  // Called outright because SetCheckedAsClick stays silent for a box whose stored state equals its
  // present one; the dependent controls would then keep their initial state.
  CheckBox8Click();
  CheckBox21Click();
  CheckBox4Click();
  CheckBox16Click();
  PageControl1->setCurrentIndex(0);
  listHistory_ = ListHistory();  // what start-up filled in is no step of the person's
}

// A failed save is reported and goes no further, so Excel is still released and the destructor can
// finish.
void TForm1::FormDestroy() {
  try {
    const Settings settings = CollectSettings();
    dxfWait = settings.Sleep;
    SaveSettingsFile(settings, settingsPath);
  } catch (const KelvoError& e) {
    ui().ShowMessage(e.message());
  }
  excel.Release();
  harvested = {};
  ScratchDxfPath.clear();
}

void TForm1::CheckBox8Click() {
  Edit21->setEnabled(CheckBox8->isChecked());
  UpDown5->setEnabled(CheckBox8->isChecked());
}

// CheckBox5 and CheckBox7 can be changed only while CheckBox21 is on; their own check states are
// kept.
void TForm1::CheckBox21Click() {
  CheckBox5->setEnabled(CheckBox21->isChecked());
  CheckBox7->setEnabled(CheckBox21->isChecked());
}

void TForm1::CheckBox4Click() {
  CheckBox11->setEnabled(CheckBox4->isChecked());
}

void TForm1::CheckBox16Click() {
  Button12->setText(CheckBox16->isChecked() ? QStringLiteral("ID (INT)") : QStringLiteral("ID"));
}

// The plot range marks rows as it is typed, so the point list is drawn again at each keystroke.
void TForm1::Edit31Change() {
  StringGrid1->viewport()->update();
}

// A wait typed into Edit26 takes effect when the tab changes, with the same fallback of 500 as in
// CollectSettings.
void TForm1::PageControl1Change() {
  dxfWait = ParseProfileInt(Edit26->text().toStdU16String(), 500);
}

void TForm1::N12Click() {
  TAboutBox box(this);
  uiHost_->runDialog(box);
}

// With the cursor on row 3 of 12 data rows the text is " 3 / 12".
void TForm1::StatusRowIndicator() {
  const std::u16string text =
      u" " + FormatInt(StringGrid1->cursor().row) + u" / " + FormatInt(StringGrid1->table().DataRowCount());
  StatusBar1->setText(QString::fromStdU16String(text));
}

// With no such rows the earlier text stays, so callers can set their own status first and call
// this last.
void TForm1::StatusRowsTakenAsZero(const RowsTakenAsZero& rows) {
  if (rows.count > 0) StatusBar1->setText(QString::fromStdU16String(TakenAsZeroStatus(rows)));
}

}  // namespace kelvo

// The window class has no source file of its own name, so its meta-object code is included here.
#include "moc_TForm1.cpp"
