#include "app/standins_startup.h"

#ifndef _WIN32
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "standin/cad/standin_cad.h"
#include "standin/excel/standin_excel.h"
#include "standin/gui/cad_viewer.h"
#include "standin/gui/sheet_viewer.h"
#endif

namespace kelvo {

#ifndef _WIN32
namespace {

// The value after an option ("--drawing FILE" or "--drawing=FILE"); empty when it is not given.
QString OptionValue(const QStringList& arguments, const QString& option) {
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    if (arguments[i] == option && i + 1 < arguments.size()) return arguments[i + 1];
    if (arguments[i].startsWith(option + u'=')) return arguments[i].mid(option.size() + 1);
  }
  return {};
}

// data/samples/<name> beside the program, or beside one of the folders above it (a build folder
// inside the source tree).
QString SampleFile(const QString& name) {
  QDir dir(QCoreApplication::applicationDirPath());
  for (int up = 0; up < 4; ++up) {
    const QString candidate = dir.filePath(QStringLiteral("data/samples/") + name);
    if (QFileInfo::exists(candidate)) return candidate;
    if (!dir.cdUp()) break;
  }
  return {};
}

class StandinSession : public RunningStandins {
 public:
  StandinSession(standin::StandinWindowSystem& windows, standin::StandinAutomation& automation)
      : windows_(windows), cad_(windows, automation), excel_(windows, automation) {
    cad_.Start();
    cadViewer_ = std::make_unique<standin::CadViewer>(cad_);
    sheetViewer_ = std::make_unique<standin::SheetViewer>(excel_);
    for (QWidget* viewer :
         {static_cast<QWidget*>(cadViewer_.get()), static_cast<QWidget*>(sheetViewer_.get())})
      viewer->setAttribute(Qt::WA_QuitOnClose, false);
    // When Kelvo brings the CAD or the spreadsheet to the front, their windows come forward.
    windows_.onEvent = [this](const standin::StandinWindowSystem::Event& e) {
      if (e.what != u"foreground" && e.what != u"restore") return;
      if (e.window == cad_.mainWindow()) Forward(*cadViewer_);
      if (e.window == excel_.window()) Forward(*sheetViewer_);
    };
  }
  ~StandinSession() override { windows_.onEvent = nullptr; }

  void Open(const QString& drawing, const QString& sheet) {
    if (!drawing.isEmpty() && cadViewer_->OpenDrawing(drawing))
      QTimer::singleShot(0, cadViewer_.get(), &standin::CadViewer::ZoomExtents);  // once laid out
    if (!sheet.isEmpty()) sheetViewer_->OpenCsv(sheet);
  }

  // The CAD's window on the left, the spreadsheet's below it (with room for title bars), room on
  // the right for Kelvo's own window, which keeps the place it had.
  void Show() {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const int width = std::clamp(screen.width() - 420, screen.width() / 2, screen.width() * 7 / 10);
    const int cadHeight = screen.height() * 64 / 100;
    cadViewer_->setGeometry(screen.left() + 4, screen.top() + 28, width, cadHeight);
    sheetViewer_->setGeometry(screen.left() + 4, screen.top() + cadHeight + 60, width,
                              screen.height() - cadHeight - 92);
    cadViewer_->show();
    sheetViewer_->show();
  }

 private:
  static void Forward(QWidget& window) {
    if (window.isMinimized()) window.showNormal();
    window.show();
    window.raise();
  }

  standin::StandinWindowSystem& windows_;
  standin::StandinCad cad_;
  standin::StandinExcel excel_;
  std::unique_ptr<standin::CadViewer> cadViewer_;
  std::unique_ptr<standin::SheetViewer> sheetViewer_;
};

}  // namespace
#endif

std::unique_ptr<RunningStandins> StartStandins(standin::StandinWindowSystem& windows,
                                               standin::StandinAutomation& automation,
                                               const QStringList& arguments) {
#ifdef _WIN32
  (void)windows, (void)automation, (void)arguments;
  return nullptr;
#else
  auto session = std::make_unique<StandinSession>(windows, automation);
  QString drawing = OptionValue(arguments, QStringLiteral("--drawing"));
  QString sheet = OptionValue(arguments, QStringLiteral("--sheet"));
  if (drawing.isEmpty()) drawing = SampleFile(QStringLiteral("site.dxf"));
  if (sheet.isEmpty()) sheet = SampleFile(QStringLiteral("points.csv"));
  session->Show();
  session->Open(drawing, sheet);
  return session;
#endif
}

}  // namespace kelvo
