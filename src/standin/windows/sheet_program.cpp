// The stand-in spreadsheet as a Windows program: its engine and its viewer, as on Linux, in a main
// window of the class "XLMAIN" titled after the active workbook, and its application object in the
// running-object table as "Excel.Application".
//   kelvo-standin-sheet.exe [--sheet FILE.csv] [--close-after NAME:N] [--unattended] [--geometry X,Y,W,H]
//   kelvo-standin-sheet.exe --register   writes the ProgID's class id into the registry and ends
// --close-after plays a person who closes the spreadsheet when the Nth call of that name arrives
// (a transfer under way then fails as with the real one). With it or --unattended no box waits for
// a person: messages go to the standard error and changed cells are closed without saving.

#include <QApplication>
#include <QTimer>

#include "standin/excel/standin_excel.h"
#include "standin/windows/standin_program.h"
#include "viewers/sheet_viewer.h"

using namespace kelvo;
using namespace kelvo::standin;
using namespace kelvo::standin::windows;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.contains(QStringLiteral("--register")))
    return RegisterProgId(kSpreadsheetProgId, kSpreadsheetClassId) ? 0 : 1;

  const QString closeAfter = OptionValue(arguments, QStringLiteral("--close-after"));
  const QString closingCall = closeAfter.section(u':', 0, 0);
  const int closingCount = closeAfter.section(u':', 1, 1).toInt();
  if (!closeAfter.isEmpty() && (closingCall.isEmpty() || closingCount <= 0)) {
    Complain(QStringLiteral("--close-after は 名前:回数 で指定してください: ") + closeAfter);
    return 2;
  }

  StandinWindowSystem windows;
  NativeDesktop desktop(windows);
  StandinAutomation automation;
  StandinExcel excel(windows, automation);
  SheetViewer viewer(excel);
  if (!closeAfter.isEmpty() || arguments.contains(QStringLiteral("--unattended"))) {
    viewer.showMessage = [](const QString& text) { Complain(text); };
    viewer.askToSave = [](const QString&) { return SaveChoice::Discard; };
  }
  const QString sheet = OptionValue(arguments, QStringLiteral("--sheet"));
  if (!sheet.isEmpty() && !viewer.OpenCsv(sheet)) return 1;
  if (sheet.isEmpty()) viewer.NewWorkbook();

  const HWND main = reinterpret_cast<HWND>(excel.window());
  HostViewer(viewer, desktop, main);
  desktop.onClose = [&viewer](HWND) { viewer.close(); };

  int calls = 0;
  DispatchBridge::CallListener listener;
  if (!closeAfter.isEmpty()) {
    listener = [&](std::u16string_view name) {
      if (QString::fromStdU16String(std::u16string(name)).compare(closingCall, Qt::CaseInsensitive) == 0 &&
          ++calls == closingCount)
        viewer.close();
    };
  }
  PublishedApplication published(automation, kSpreadsheetProgId, listener);
  if (!published.published()) {
    Complain(QStringLiteral("Excel.Application を実行中のオブジェクトに登録できません (0x%1)")
                 .arg(static_cast<unsigned>(published.result()), 8, 16, QLatin1Char('0')));
    return 1;
  }
  // The spreadsheet has ended once its window is gone.
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, &app, [&] {
    if (excel.running()) return;
    published.Withdraw();
    QCoreApplication::quit();
  });
  watch.start(50);
  PlaceWindow(main, arguments);
  ShowWindow(main, SW_SHOWNORMAL);
  return app.exec();
}
