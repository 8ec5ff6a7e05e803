/*
 * Connects the program to a LibreOffice Calc listening on a named pipe, if the arguments ask for
 * it. One office object is shared by the window system, the automation and the timer that waits
 * for an answer. The caller has to keep the returned connection for as long as it uses the two
 * interfaces, which are members of it.
 */
#include "app/calc/calc_startup.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include "platform/uno/calc_automation.h"
#include "platform/uno/calc_office.h"
#include "viewers/sheet_viewer.h"

namespace kelvo {
namespace {

class CalcBackend final : public CalcConnection {
 public:
  CalcBackend(const std::string& pipe, WindowSystem& windows, Automation& automation)
      : office_(std::make_shared<uno::CalcOffice>(pipe)),
        automation_(office_, automation),
        windows_(office_, windows) {}

  WindowSystem& windows() override { return windows_; }
  Automation& automation() override { return automation_; }

  void TellWhenCalcNeverAnswers(QWidget* window) override {
    auto* timer = new QTimer(window);
    auto tries = std::make_shared<int>(0);
    std::shared_ptr<uno::CalcOffice> office = office_;
    // The lambda holds its own share of the office and of the counter, not the backend itself, so
    // it does not depend on the backend's lifetime. The timer belongs to the window and goes with
    // it.
    QObject::connect(timer, &QTimer::timeout, window, [=] {
      if (office->Desktop().is()) {
        timer->deleteLater();
      } else if (++*tries == 120) {
        timer->deleteLater();
        QMessageBox::warning(window, QString(),
                             QStringLiteral("LibreOffice Calc に接続できません（パイプ %1）。\n"
                                            "./run.sh --calc ファイル で Calc と一緒に起動してください。")
                                 .arg(QString::fromStdString(office->pipeName())));
      }
    });
    timer->start(500);
  }

 private:
  // Declared first because the two members below are constructed from it.
  std::shared_ptr<uno::CalcOffice> office_;
  uno::CalcAutomation automation_;
  uno::CalcWindowSystem windows_;
};

}  // namespace

std::unique_ptr<CalcConnection> ConnectCalcWhenAsked(const QStringList& arguments, WindowSystem& windows,
                                                     Automation& automation) {
  const qsizetype at = arguments.indexOf(QStringLiteral("--calc-pipe"));
  // indexOf gives -1 when the option is absent, and 0 is the program's own name. The pipe name
  // must follow and not be empty.
  if (at <= 0 || at + 1 >= arguments.size() || arguments[at + 1].isEmpty()) return nullptr;
  auto calc = std::make_unique<CalcBackend>(arguments[at + 1].toStdString(), windows, automation);
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<standin::SheetViewer*>(w)) w->hide();
  return calc;
}

}  // namespace kelvo
