/*
 * Carries out on the Qt window what operations ask of their host. Waits run a nested event loop,
 * so other handlers can run before a call returns. Message boxes and file dialogs first try the
 * answerer set for them, then decline on a platform without a display, and only then open a real
 * dialog.
 */
#include "app/qt_ui_host.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "app/TForm1.h"

namespace kelvo {
namespace {

// Drops the user's input to one window (and the menus it opens) while it is installed.
class InputBlocker : public QObject {
 public:
  // The filter sits on the whole application, so it sees the events of every widget and has to
  // pick out those of its window itself.
  explicit InputBlocker(QWidget& window) : window_(window) { qApp->installEventFilter(this); }
  ~InputBlocker() override { qApp->removeEventFilter(this); }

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
    // Climbs the parents, so a child control, or a menu or dialog whose parent chain leads to the
    // window, is blocked as well. Returning true drops the event.
    for (const QWidget* w = widget; w; w = w->parentWidget())
      if (w == &window_) return true;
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

QString ToQtFileFilter(const std::u16string& filter) {
  const QStringList parts = QString::fromStdU16String(filter).split(QLatin1Char('|'));
  QStringList filters;
  // Takes the parts in pairs and leaves out a last one without a partner.
  // "Text|*.csv;*.txt|All|*.*" becomes "Text (*.csv *.txt);;All (*)".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString pattern = parts[i + 1];
    pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
    // A lone "*" also matches names without a dot.
    if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
    filters << QStringLiteral("%1 (%2)").arg(parts[i], pattern);
  }
  return filters.join(QStringLiteral(";;"));
}

void QtUiHost::Sleep(int milliseconds) {
  // Declared before the loop, so input is blocked for the whole wait and let through again when
  // the function is left.
  InputBlocker blocker(form_);
  QEventLoop loop;
  // A negative time counts as 0, which still lets the loop run until the timer fires.
  QTimer::singleShot(std::max(milliseconds, 0), &loop, &QEventLoop::quit);
  loop.exec();
}

void QtUiHost::ProcessMessages() {
  // Unlike Sleep, this blocks no input, so a click can start another handler while the caller is
  // still at work.
  QCoreApplication::processEvents();
}

void QtUiHost::MinimiseMainWindow() {
  form_.showMinimized();
}

void QtUiHost::RestoreMainWindow() {
  // Clears only the minimised bit, so a window that was maximised comes back maximised.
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
  QProgressBar* progress = bar == ProgressBarId::Main ? form_.ProgressBar1 : form_.ProgressBar2;
  if (!progress) return;
  // The maximum goes first because QProgressBar ignores a value outside its range. Raising a
  // negative maximum to 0 also keeps the bounds of the clamp in order; position 7 with maximum 5
  // shows 5.
  progress->setMaximum(std::max(maximum, 0));
  progress->setValue(std::clamp(position, 0, std::max(maximum, 0)));
}

Answer QtUiHost::ShowMessage(const std::u16string& text, Buttons buttons, const std::u16string& caption) {
  // Asked before the display check, so an answerer also works on the offscreen platform.
  if (answerMessage) return answerMessage(text, buttons, caption);
  // The answer when nobody chooses: Ok for a plain message, No for yes/no, Cancel for
  // yes/no/cancel. It also serves for the cancel button, which is not remembered below.
  const Answer declined = buttons == Buttons::Ok      ? Answer::Ok
                          : buttons == Buttons::YesNo ? Answer::No
                                                      : Answer::Cancel;
  if (IsHeadless()) {
    qWarning("message box not shown on a display-less platform: %s",
             QString::fromStdU16String(text).toUtf8().constData());
    return declined;
  }
  QMessageBox box(&form_);
  box.setWindowTitle(caption.empty() ? QCoreApplication::applicationName()
                                     : QString::fromStdU16String(caption));
  box.setText(QString::fromStdU16String(text));
  box.setIcon(buttons == Buttons::Ok ? QMessageBox::NoIcon : QMessageBox::Question);
  QPushButton* ok = nullptr;
  QPushButton* yes = nullptr;
  QPushButton* no = nullptr;
  if (buttons == Buttons::Ok) {
    ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
  } else {
    yes = box.addButton(QStringLiteral("はい(&Y)"), QMessageBox::YesRole);
    no = box.addButton(QStringLiteral("いいえ(&N)"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    if (buttons == Buttons::YesNoCancel) box.addButton(QStringLiteral("キャンセル"), QMessageBox::RejectRole);
  }
  box.exec();
  const auto* clicked = box.clickedButton();
  // clicked is tested for null first, since ok, yes and no stay null when their button was not
  // added, and null would match null.
  if (clicked && clicked == ok) return Answer::Ok;
  if (clicked && clicked == yes) return Answer::Yes;
  if (clicked && clicked == no) return Answer::No;
  return declined;
}

std::optional<std::u16string> QtUiHost::AskFile(bool save, const std::u16string& filter) {
  if (answerFile) return answerFile(save, filter);
  if (IsHeadless()) {
    qWarning("file dialog not shown on a display-less platform");
    return std::nullopt;
  }
  const QString qtFilter = ToQtFileFilter(filter);
  const QString path = save ? QFileDialog::getSaveFileName(&form_, {}, {}, qtFilter)
                            : QFileDialog::getOpenFileName(&form_, {}, {}, qtFilter);
  // Qt returns an empty path when the dialog is cancelled; callers get no value instead.
  if (path.isEmpty()) return std::nullopt;
  return path.toStdU16String();
}

std::optional<std::u16string> QtUiHost::AskOpenFile(const std::u16string& filter) {
  return AskFile(false, filter);
}
std::optional<std::u16string> QtUiHost::AskSaveFile(const std::u16string& filter) {
  return AskFile(true, filter);
}

}  // namespace kelvo
