// Kelvo: moves survey point coordinates between a running CAD, a running spreadsheet and SIMA
// files. Where the real CAD and spreadsheet do not run, the stand-ins of this program play them.

#include <QApplication>
#include <QDir>
#include <QStandardPaths>

#include "gui/TForm1.h"
#include "gui/kelvo_application.h"
#include "gui/program_files.h"
#include "gui/program_icon.h"
#include "gui/qt_translations.h"
#include "gui/standins_startup.h"
#include "gui/window_fonts.h"
#ifdef _WIN32
#include "platform/win32/com_automation.h"
#include "platform/win32/win32_window_system.h"
#else
#include "standin/standin_automation.h"
#include "standin/standin_window_system.h"
#endif
#ifdef KELVO_WITH_CALC
#include "app/calc/calc_startup.h"
#endif

int main(int argc, char** argv) {
  kelvo::KelvoApplication app(argc, argv);
  // The application's title names it in the task bar and captions its message boxes.
  QApplication::setApplicationName(QStringLiteral("IJKelvo 2023.1.25 for IJCAD 2022 STD"));
  QApplication::setWindowIcon(kelvo::ProgramIcon());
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
  const auto calc = kelvo::ConnectCalcWhenAsked(QCoreApplication::arguments(), windows, automation);
  if (calc) {
    windowsInUse = &calc->windows();
    automationInUse = &calc->automation();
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
  kelvo::CloseStandinsBeforeWindow(form, standins.get());
#endif
  form.show();
#ifdef KELVO_WITH_CALC
  if (calc) calc->TellWhenCalcNeverAnswers(&form);
#endif
  return app.exec();
}
