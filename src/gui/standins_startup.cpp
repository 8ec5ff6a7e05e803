#include "gui/standins_startup.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <QToolButton>

#ifndef _WIN32
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTableView>
#include <QTimer>
#include <algorithm>

#include "standin/cad/standin_cad.h"
#include "standin/excel/standin_excel.h"
#include "viewers/cad_viewer.h"
#include "viewers/sheet_viewer.h"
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
      : windows_(windows), automation_(automation) {
    StartCad();
    StartSpreadsheet();
    // When Kelvo brings the CAD or the spreadsheet to the front, their windows come forward.
    windows_.onEvent = [this](const standin::StandinWindowSystem::Event& e) {
      if (e.what != u"foreground" && e.what != u"restore") return;
      if (cad_->running() && e.window == cad_->mainWindow()) Forward(*cadViewer_);
      if (excel_->running() && e.window == excel_->window()) Forward(*sheetViewer_);
    };
  }
  ~StandinSession() override {
    windows_.onEvent = nullptr;
    // Each window goes before the program it shows.
    cadViewer_.reset();
    sheetViewer_.reset();
  }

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
    cadPlace_ = QRect(screen.left() + 4, screen.top() + 28, width, cadHeight);
    sheetPlace_ =
        QRect(screen.left() + 4, screen.top() + cadHeight + 60, width, screen.height() - cadHeight - 92);
    cadViewer_->setGeometry(cadPlace_);
    sheetViewer_->setGeometry(sheetPlace_);
    cadViewer_->show();
    sheetViewer_->show();
  }

  bool cadRunning() const override { return cad_->running(); }
  bool spreadsheetRunning() const override { return excel_->running(); }

  void RestartCad() override {
    if (cad_->running()) return;
    cadViewer_.reset();
    StartCad();
    ShowAgain(*cadViewer_, cadPlace_);
    QTimer::singleShot(0, cadViewer_.get(), &standin::CadViewer::ZoomExtents);
    cadViewer_->commandInput()->setFocus(Qt::ActiveWindowFocusReason);
  }

  bool CloseAll() override {
    if (cad_->running() && !cadViewer_->close()) return false;
    return !excel_->running() || sheetViewer_->close();
  }

  void RestartSpreadsheet() override {
    if (excel_->running()) return;
    sheetViewer_.reset();
    StartSpreadsheet();
    sheetViewer_->NewWorkbook();  // a spreadsheet started by hand opens on an empty book
    ShowAgain(*sheetViewer_, sheetPlace_);
    sheetViewer_->grid()->setFocus(Qt::ActiveWindowFocusReason);
  }

 private:
  // A new program each time, as a closed one cannot be brought back.
  void StartCad() {
    cad_ = std::make_unique<standin::StandinCad>(windows_, automation_);
    cad_->Start();
    cadViewer_ = std::make_unique<standin::CadViewer>(*cad_);
    cadViewer_->setAttribute(Qt::WA_QuitOnClose, false);
  }
  void StartSpreadsheet() {
    excel_ = std::make_unique<standin::StandinExcel>(windows_, automation_);
    sheetViewer_ = std::make_unique<standin::SheetViewer>(*excel_);
    sheetViewer_->setAttribute(Qt::WA_QuitOnClose, false);
  }

  static void ShowAgain(QWidget& window, const QRect& place) {
    if (place.isValid()) window.setGeometry(place);
    window.show();
    window.raise();
    window.activateWindow();
  }

  static void Forward(QWidget& window) {
    if (window.isMinimized()) window.showNormal();
    window.show();
    window.raise();
  }

  standin::StandinWindowSystem& windows_;
  standin::StandinAutomation& automation_;
  std::unique_ptr<standin::StandinCad> cad_;
  std::unique_ptr<standin::StandinExcel> excel_;
  std::unique_ptr<standin::CadViewer> cadViewer_;
  std::unique_ptr<standin::SheetViewer> sheetViewer_;
  QRect cadPlace_;
  QRect sheetPlace_;
};

class StandinsCloseFirst : public QObject {
 public:
  StandinsCloseFirst(QObject* window, RunningStandins& standins) : QObject(window), standins_(standins) {}

 protected:
  // Kelvo stays on top of every window, the stand-ins' questions included: it steps aside while
  // they ask, as it does while the person picks in the CAD, and comes back when one stays open.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Close) return false;
    auto* window = static_cast<QWidget*>(watched);
    window->showMinimized();
    if (standins_.CloseAll()) return false;
    window->showNormal();
    event->ignore();
    return true;
  }

 private:
  RunningStandins& standins_;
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

void AddStandinButton(QMainWindow& window, RunningStandins* standins) {
  if (!standins) return;
  auto* button = new QToolButton(window.statusBar());
  button->setObjectName(QStringLiteral("StandinButton"));
  button->setText(QStringLiteral("代役 ▼"));
  button->setToolTip(QStringLiteral("閉じた代役の CAD・表計算を起動します"));
  button->setPopupMode(QToolButton::InstantPopup);
  // The caption's own arrow says that a menu opens; the style's small one would cover the text.
  button->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
  auto* menu = new QMenu(button);
  QAction* cad = menu->addAction(QStringLiteral("CAD (代役) を起動"));
  cad->setObjectName(QStringLiteral("StartStandinCad"));
  QAction* sheet = menu->addAction(QStringLiteral("表計算 (代役) を起動"));
  sheet->setObjectName(QStringLiteral("StartStandinSpreadsheet"));
  QObject::connect(menu, &QMenu::aboutToShow, menu, [standins, cad, sheet] {
    cad->setEnabled(!standins->cadRunning());
    sheet->setEnabled(!standins->spreadsheetRunning());
  });
  QObject::connect(cad, &QAction::triggered, menu, [standins] { standins->RestartCad(); });
  QObject::connect(sheet, &QAction::triggered, menu, [standins] { standins->RestartSpreadsheet(); });
  button->setMenu(menu);
  window.statusBar()->addPermanentWidget(button);
}

void CloseStandinsBeforeWindow(QMainWindow& window, RunningStandins* standins) {
#ifdef _WIN32
  (void)window, (void)standins;
#else
  if (standins) window.installEventFilter(new StandinsCloseFirst(&window, *standins));
#endif
}

}  // namespace kelvo
