// The window tests run without a display: the offscreen platform is chosen before the
// application object exists, unless one was chosen from outside (QT_QPA_PLATFORM, or "-platform
// windows" on the command line, which Qt reads first), and every test shares that one application.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "gui/kelvo_application.h"

namespace {

// No window test may wait on a person: a modal dialog still open after a few seconds fails the
// test that runs and is closed, so that the run goes on. Dialogs are looked for among the
// top-level windows, where a native dialog has its widget too (shown, modal, not drawn), though
// the application's modal stack does not list it.
class ModalDialogGuard : public QObject {
 public:
  explicit ModalDialogGuard(std::chrono::milliseconds limit) : limit_(limit) {
    timer_.callOnTimeout(this, &ModalDialogGuard::Check);
    timer_.start(std::chrono::milliseconds(100));
  }

 private:
  struct Open {
    QPointer<QDialog> dialog;
    QDeadlineTimer deadline;
  };

  void Check() {
    std::erase_if(open_, [](const Open& o) { return !o.dialog || !o.dialog->isVisible(); });
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QDialog*>(window);
      if (!dialog || !dialog->isVisible() || !dialog->isModal()) continue;
      if (std::none_of(open_.begin(), open_.end(), [dialog](const Open& o) { return o.dialog == dialog; }))
        open_.push_back({dialog, QDeadlineTimer(limit_)});
    }
    for (Open& o : open_) {
      if (!o.deadline.hasExpired()) continue;
      ADD_FAILURE() << "a modal " << o.dialog->metaObject()->className() << " \""
                    << o.dialog->windowTitle().toStdString() << "\" was still open after " << limit_.count()
                    << " ms: closed";
      o.deadline = QDeadlineTimer(limit_);
      o.dialog->reject();
    }
  }

  std::chrono::milliseconds limit_;
  QTimer timer_;
  std::vector<Open> open_;
};

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  kelvo::KelvoApplication app(argc, argv);  // the program's own, which shows what escapes a handler
  QApplication::setApplicationName(QStringLiteral("IJKelvo 2023.1.25 for IJCAD 2022 STD"));
  const ModalDialogGuard guard(std::chrono::seconds(5));
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
