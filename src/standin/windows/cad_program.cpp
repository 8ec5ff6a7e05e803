// The stand-in CAD as a Windows program: its engine and its viewer, as on Linux, in a main window
// with the real CAD's title and class, a docked command line whose edit window takes typed
// characters, and its application object in the running-object table as "Gcad.Application".
//   kelvo-standin-cad.exe [--drawing FILE.dxf] [--script FILE] [--save-on-exit FILE.dxf]
//                         [--unattended] [--geometry X,Y,W,H]
//   kelvo-standin-cad.exe --register     writes the ProgID's class id into the registry and ends
// With --script the prompts are answered by the script (standin/cad/user_script.h), not by the
// mouse; --save-on-exit writes the drawing as DXF R12 when the CAD ends, for comparisons. With a
// script or --unattended no box waits for a person: messages go to the standard error and a
// changed drawing is closed without saving.

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <memory>

#include "base/errors.h"
#include "platform/text_codec.h"
#include "standin/cad/drawing_save.h"
#include "standin/cad/standin_cad.h"
#include "standin/cad/user_script.h"
#include "standin/windows/standin_program.h"
#include "viewers/cad_viewer.h"

using namespace kelvo;
using namespace kelvo::standin;
using namespace kelvo::standin::windows;

namespace {

std::unique_ptr<ScriptPlayer> ReadScript(const QString& path, std::function<void()> onClose) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw KelvoError(u"利用者の台本を開けません: " + path.toStdU16String());
  return std::make_unique<ScriptPlayer>(ParseUserScript(FromUtf8(file.readAll().toStdString())),
                                        std::move(onClose));
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.contains(QStringLiteral("--register")))
    return RegisterProgId(kCadProgId, kCadClassId) ? 0 : 1;

  StandinWindowSystem windows;
  NativeDesktop desktop(windows);
  StandinAutomation automation;
  StandinCad cad(windows, automation);
  cad.Start();
  CadViewer viewer(cad);
  const bool scripted = !OptionValue(arguments, QStringLiteral("--script")).isEmpty();
  if (scripted || arguments.contains(QStringLiteral("--unattended"))) {
    // Nobody is there to answer the viewer's boxes.
    viewer.showMessage = [](const QString& text) { Complain(text); };
    viewer.askToSave = [](const QString&) { return SaveChoice::Discard; };
  }
  const QString drawing = OptionValue(arguments, QStringLiteral("--drawing"));
  if (!drawing.isEmpty() && !viewer.OpenDrawing(drawing)) return 1;

  std::unique_ptr<ScriptPlayer> script;
  try {
    if (scripted) {
      // The person closes the CAD while it asks: once the call has answered, the program ends.
      script = ReadScript(OptionValue(arguments, QStringLiteral("--script")),
                          [&viewer] { QTimer::singleShot(0, &viewer, &QWidget::close); });
      cad.SetUser(script.get());
    }
  } catch (const KelvoError& e) {
    Complain(QString::fromStdU16String(e.message()));
    return 1;
  }

  const HWND main = reinterpret_cast<HWND>(cad.mainWindow());
  HostViewer(viewer, desktop, GetWindow(main, GW_CHILD));
  desktop.onClose = [&viewer, main](HWND w) {
    if (w == main) viewer.close();
  };
  // The CAD comes to the front when it asks, as the real one does.
  QObject::connect(&viewer, &CadViewer::promptStarted, &viewer, [main] {
    if (IsIconic(main)) ShowWindow(main, SW_RESTORE);
    SetForegroundWindow(main);
  });

  PublishedApplication published(automation, kCadProgId);
  if (!published.published()) {
    Complain(QStringLiteral("Gcad.Application を実行中のオブジェクトに登録できません (0x%1)")
                 .arg(static_cast<unsigned>(published.result()), 8, 16, QLatin1Char('0')));
    return 1;
  }
  // The docked command line's first pane shows the last two lines of its history.
  const HWND history = GetWindow(reinterpret_cast<HWND>(cad.commandLineWindow()), GW_CHILD);
  cad.Subscribe([&cad, history](const CadEvent& e) {
    if (e.what != CadEvent::What::CommandLine || !IsWindow(history)) return;
    const auto& log = cad.commandLog();
    std::u16string lines;
    for (size_t i = log.size() > 2 ? log.size() - 2 : 0; i < log.size(); ++i)
      lines += (lines.empty() ? u"" : u"\r\n") + log[i].text;
    SetWindowTextW(history, reinterpret_cast<const wchar_t*>(lines.c_str()));
  });
  const QString saveOnExit = OptionValue(arguments, QStringLiteral("--save-on-exit"));
  cad.Subscribe([&](const CadEvent& e) {
    if (e.what != CadEvent::What::Quit) return;
    published.Withdraw();
    if (!saveOnExit.isEmpty()) {
      try {
        SaveDxfR12(cad.drawing(), saveOnExit.toStdU16String());
      } catch (const KelvoError& error) {
        Complain(QString::fromStdU16String(error.message()));
      }
    }
    QCoreApplication::quit();
  });
  PlaceWindow(main, arguments);
  ShowWindow(main, SW_SHOWNORMAL);
  SetForegroundWindow(main);
  QTimer::singleShot(0, &viewer, &CadViewer::ZoomExtents);  // once hosted and laid out
  return app.exec();
}
