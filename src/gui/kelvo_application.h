#pragma once
// The application object of Kelvo's process, which on Linux also runs the stand-ins' windows: an
// error that escapes any event handler (one of a stand-in's windows, a handler that no guard
// covers) is shown in a message box instead of ending the process with every list in it.

#include <QApplication>
#include <QString>
#include <functional>

namespace kelvo {

class KelvoApplication : public QApplication {
 public:
  KelvoApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // How the message is shown; a message box by default.
  std::function<void(const QString& text)> showMessage;
};

// The words for the operation an event of `receiver` started: the caption of a button or of the
// menu item chosen, else the title of its window.
QString OperationOf(const QObject* receiver);

}  // namespace kelvo
