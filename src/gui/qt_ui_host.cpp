/*
 * Carries out the user-interface requests of the program's logic on the main window: waiting,
 * progress, messages and file choices. Messages and file questions go first to answerMessage or
 * answerFile when these are set; otherwise a dialog is built by a Make function, run through
 * runDialog, and its result translated back. Waiting and stop checks run Qt's event loop with an
 * InputBlocker in place, so that painting goes on while the user's input to the window is dropped.
 */
#include "gui/qt_ui_host.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include "gui/TForm1.h"

namespace kelvo {
namespace {

// Drops the user's input to one window (and the menus it opens) while it is installed, noting
// an Esc pressed there.
class InputBlocker : public QObject {
 public:
  // The filter sits on the application, so it sees events for other windows too and has to sort
  // them out itself. It works exactly as long as the object lives.
  explicit InputBlocker(QWidget& window) : window_(window) { qApp->installEventFilter(this); }
  ~InputBlocker() override { qApp->removeEventFilter(this); }

  bool escapePressed = false;

  // Input is dropped when the window is the target or one of its ancestors: for a button in a
  // panel the walk goes button, panel, window and returns true. Menus and dialogs with the window
  // as an ancestor are covered in the same way. Painting, timers and other kinds of event pass, as
  // does input to unrelated windows.
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ContextMenu:
      case QEvent::Shortcut:
        break;
      default:
        return false;
    }
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
      if (w != &window_) continue;
      if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
        escapePressed = true;
      return true;
    }
    return false;
  }

 private:
  QWidget& window_;
};

}  // namespace

bool IsHeadless() {
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

// Turns "A|*.a;*.b|All|*.*" into "A (*.a *.b);;All (*)". Parts are taken in pairs, so a last
// description without a pattern is dropped. "*.*" becomes "*" because as a wildcard it would leave
// out names without a dot.
QString ToQtFileFilter(const std::u16string& filter) {
  const QStringList parts = QString::fromStdU16String(filter).split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString pattern = parts[i + 1];
    pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
    if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
    filters << QStringLiteral("%1 (%2)").arg(parts[i], pattern);
  }
  return filters.join(QStringLiteral(";;"));
}

// Waits in a nested event loop, so the window keeps painting and timers keep firing. A negative
// time counts as 0.
void QtUiHost::Sleep(int milliseconds) {
  InputBlocker blocker(form_);
  QEventLoop loop;
  QTimer::singleShot(std::max(milliseconds, 0), &loop, &QEventLoop::quit);
  loop.exec();
}

// No InputBlocker here: clicks and keys reach their handlers, which may run before this returns.
void QtUiHost::ProcessMessages() {
  QCoreApplication::processEvents();
}

// Only an Esc delivered during this call counts, so a long operation has to ask again and again.
bool QtUiHost::StopRequested() {
  InputBlocker blocker(form_);
  QCoreApplication::processEvents();
  return blocker.escapePressed;
}

void QtUiHost::MinimiseMainWindow() {
  form_.showMinimized();
}

void QtUiHost::RestoreMainWindow() {
  // Clears the minimised bit alone, so a window that was maximised comes back maximised.
  form_.setWindowState(form_.windowState() & ~Qt::WindowMinimized);
  form_.show();
}

void QtUiHost::ForegroundMainWindow() {
  form_.raise();
  form_.activateWindow();
}

void QtUiHost::SetCaption(const std::u16string& caption) {
  form_.setWindowTitle(QString::fromStdU16String(caption));
}

void QtUiHost::SetStatusText(const std::u16string& text) {
  if (form_.StatusBar1) form_.StatusBar1->setText(QString::fromStdU16String(text));
}

void QtUiHost::SetProgress(ProgressBarId bar, int position, int maximum) {
  QProgressBar* progress = bar == ProgressBarId::Main   ? form_.ProgressBar1
                           : bar == ProgressBarId::Text ? form_.ProgressBar2
                                                        : form_.TransferProgressBar;
  if (!progress) return;
  // A negative maximum hides the status bar's progress; the other two bars keep their visibility.
  if (bar == ProgressBarId::Status) progress->setVisible(maximum >= 0);
  // The maximum goes first because QProgressBar ignores a value outside its range. The position is
  // clamped too: 120 of 100 shows 100, and a maximum of -1 gives 0 of 0.
  progress->setMaximum(std::max(maximum, 0));
  progress->setValue(std::clamp(position, 0, std::max(maximum, 0)));
}

std::pair<QString, QString> YesNoCaptions(const QString& text) {
  // "Yes = 追加 / No = 初期化": the meaning runs from after the "=" to a "/" or the line's end.
  static const QRegularExpression meaning(QStringLiteral("\\b(Yes|No)\\s*=\\s*([^/\\r\\n]*[^/\\s])"));
  QString yes;
  QString no;
  for (auto it = meaning.globalMatch(text); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    (m.captured(1) == QLatin1String("Yes") ? yes : no) = m.captured(2);
  }
  // Both meanings are needed, else the plain captions are used. "Yes = 追加 / No = 初期化" gives "&Yes
  // (追加)" and "&No (初期化)"; the pattern's last character class keeps the space before the "/" out.
  if (yes.isEmpty() || no.isEmpty()) return {QStringLiteral("はい(&Y)"), QStringLiteral("いいえ(&N)")};
  return {QStringLiteral("&Yes (%1)").arg(yes), QStringLiteral("&No (%1)").arg(no)};
}

// The caller owns the box, although it has a parent. The role given to each button is what
// ShowMessage later reads the answer from. In a question, Yes is the default button, so Enter
// answers yes.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const std::u16string& text, Buttons buttons,
                                            const std::u16string& caption) {
  auto box = std::make_unique<QMessageBox>(parent);
  box->setWindowTitle(caption.empty() ? QCoreApplication::applicationName()
                                      : QString::fromStdU16String(caption));
  box->setText(QString::fromStdU16String(text));
  box->setIcon(buttons == Buttons::Ok ? QMessageBox::Warning : QMessageBox::Question);
  if (buttons == Buttons::Ok) {
    box->setDefaultButton(box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
  } else {
    const auto [yes, no] = YesNoCaptions(box->text());
    box->setDefaultButton(box->addButton(yes, QMessageBox::YesRole));
    box->addButton(no, QMessageBox::NoRole);
    if (buttons == Buttons::YesNoCancel)
      box->addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
  }
  return box;
}

std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, bool save, const std::u16string& filter,
                                            const QString& folder) {
  const QString title = save ? QStringLiteral("名前を付けて保存") : QStringLiteral("開く");
  auto dialog = std::make_unique<QFileDialog>(parent, title, folder, ToQtFileFilter(filter));
  dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The dialog does not ask before an existing file is chosen for saving; a caller that wants that
  // question has to ask it itself.
  dialog->setOption(QFileDialog::DontConfirmOverwrite, true);
  return dialog;
}

// Without a display nobody could close the dialog and exec would never return, so the text goes to
// the log and the dialog counts as rejected.
int ShowDialogModally(QDialog& dialog) {
  if (IsHeadless()) {
    const auto* box = qobject_cast<QMessageBox*>(&dialog);
    qWarning("%s not shown on a display-less platform: %s", dialog.metaObject()->className(),
             (box ? box->text() : dialog.windowTitle()).toUtf8().constData());
    return QDialog::Rejected;
  }
  return dialog.exec();
}

Answer QtUiHost::ShowMessage(const std::u16string& text, Buttons buttons, const std::u16string& caption) {
  if (answerMessage) return answerMessage(text, buttons, caption);
  // The answer when no button was clicked, as when the box was never shown: Ok for a plain
  // message, No for a yes/no question, Cancel where there is a cancel button. That button's
  // RejectRole ends here too.
  const Answer declined = buttons == Buttons::Ok      ? Answer::Ok
                          : buttons == Buttons::YesNo ? Answer::No
                                                      : Answer::Cancel;
  const auto box = MakeMessageBox(&form_, text, buttons, caption);
  runDialog(*box);
  switch (box->buttonRole(box->clickedButton())) {
    case QMessageBox::AcceptRole:
      return Answer::Ok;
    case QMessageBox::YesRole:
      return Answer::Yes;
    case QMessageBox::NoRole:
      return Answer::No;
    default:
      return declined;
  }
}

std::optional<std::u16string> QtUiHost::AskFile(bool save, const std::u16string& filter) {
  std::optional<std::u16string> chosen;
  if (answerFile) {
    chosen = answerFile(save, filter);
  } else {
    const auto dialog = MakeFileDialog(&form_, save, filter, fileFolder_);
    if (runDialog(*dialog) == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
      chosen = dialog->selectedFiles().constFirst().toStdU16String();
  }
  // An empty name counts as cancelled. A cancel returns before the two lines below, so the
  // remembered file and folder stay as they were.
  if (!chosen || chosen->empty()) return std::nullopt;
  lastChosenFile_ = QString::fromStdU16String(*chosen);
  // The next dialog opens in this folder: after "/a/b.dxf" it starts in "/a". Names from
  // answerFile are remembered as well.
  fileFolder_ = QFileInfo(lastChosenFile_).absolutePath();
  return chosen;
}

std::optional<std::u16string> QtUiHost::AskOpenFile(const std::u16string& filter) {
  return AskFile(false, filter);
}
std::optional<std::u16string> QtUiHost::AskSaveFile(const std::u16string& filter) {
  return AskFile(true, filter);
}

}  // namespace kelvo
