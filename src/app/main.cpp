// Kelvo: moves survey point coordinates between a running CAD, a running spreadsheet and SIMA
// files. Where the real CAD and spreadsheet do not run, the stand-ins of this program play them.

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include "app/TForm1.h"
#include "app/program_files.h"
#include "app/qt_translations.h"
#include "app/standins_startup.h"
#include "app/window_fonts.h"
#ifdef _WIN32
#include "platform/win32/com_automation.h"
#include "platform/win32/win32_window_system.h"
#else
#include "standin/standin_automation.h"
#include "standin/standin_window_system.h"
#endif
#ifdef KELVO_WITH_CALC
#include <QMessageBox>
#include <QTimer>
#include <memory>

#include "platform/uno/calc_automation.h"
#include "platform/uno/calc_office.h"
#include "standin/gui/sheet_viewer.h"

namespace {

// LibreOffice Calc in the place of the spreadsheet, when Kelvo is started with "--calc-pipe NAME"
// (./run.sh --calc starts Calc listening on that pipe): the spreadsheet's calls go to the office,
// the CAD's to the stand-in.
struct CalcBackend {
  CalcBackend(const std::string& pipe, kelvo::WindowSystem& windows, kelvo::Automation& automation)
      : office(std::make_shared<kelvo::uno::CalcOffice>(pipe)),
        automation(office, automation),
        windows(office, windows) {}
  std::shared_ptr<kelvo::uno::CalcOffice> office;
  kelvo::uno::CalcAutomation automation;
  kelvo::uno::CalcWindowSystem windows;
};

QString CalcPipe(const QStringList& arguments) {
  const qsizetype at = arguments.indexOf(QStringLiteral("--calc-pipe"));
  return at > 0 && at + 1 < arguments.size() ? arguments[at + 1] : QString();
}

// The office may still be starting; the user hears about it only when it never answers.
void TellWhenCalcNeverAnswers(QWidget* window, std::shared_ptr<kelvo::uno::CalcOffice> office) {
  auto* timer = new QTimer(window);
  auto tries = std::make_shared<int>(0);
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

}  // namespace
#endif

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The application's title names it in the task bar and captions its message boxes.
  QApplication::setApplicationName(QStringLiteral("IJKelvo 2023.1.25 for IJCAD 2022 STD"));
  QApplication::setFont(kelvo::WindowFont());
  kelvo::InstallJapaneseQtTranslations(app);

#ifdef _WIN32
  // The real CAD and spreadsheet: their windows and their automation servers.
  kelvo::Win32WindowSystem windows;
  kelvo::ComAutomation automation;
#else
  kelvo::standin::StandinWindowSystem windows;
  kelvo::standin::StandinAutomation automation;
  const auto standins = kelvo::StartStandins(windows, automation, QCoreApplication::arguments());
#endif
  kelvo::WindowSystem* windowsInUse = &windows;
  kelvo::Automation* automationInUse = &automation;
#ifdef KELVO_WITH_CALC
  std::unique_ptr<CalcBackend> calc;
  if (const QString pipe = CalcPipe(QCoreApplication::arguments()); !pipe.isEmpty()) {
    calc = std::make_unique<CalcBackend>(pipe.toStdString(), windows, automation);
    windowsInUse = &calc->windows;
    automationInUse = &calc->automation;
    // The stand-in spreadsheet's window would only stand in the way of the real one.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<kelvo::standin::SheetViewer*>(w)) w->hide();
  }
#endif

  const QString program = QCoreApplication::applicationFilePath();
  const QString configFolder = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
                                   .filePath(QStringLiteral("Kelvo"));
  const kelvo::ProgramFiles files = kelvo::LocateProgramFiles(program, configFolder);

  kelvo::TForm1 form(
      {*windowsInUse, *automationInUse, program.toStdU16String(), files.settingsPath, files.scratchDxfPath});
#ifndef _WIN32
  kelvo::AddStandinButton(form, standins.get());
#endif
  form.show();
#ifdef KELVO_WITH_CALC
  if (calc) TellWhenCalcNeverAnswers(&form, calc->office);
#endif
  return app.exec();
}
