#include "viewers/cad_viewer.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStatusBar>
#include <QVBoxLayout>
#include <new>

#include "base/errors.h"
#include "base/numbers.h"
#include "base/out_of_memory.h"
#include "cadmodel/drawing_dxf_writer.h"
#include "cadmodel/drawing_file.h"
#include "cadmodel/drawing_geometry.h"
#include "dxf/dxf_reader.h"
#include "standin/cad/drawing_save.h"
#include "viewers/cad_canvas.h"
#include "viewers/headless.h"
#include "viewers/save_question.h"

namespace kelvo::standin {

using cadmodel::DrawingChange;
using cadmodel::Entity;
using cadmodel::EntityKind;
using cadmodel::Point3;
namespace {

// The pick box of the intersection snap, in pixels of the window.
constexpr double kSnapPixels = 2 * CadCanvas::kPickPixels;

QString Q(const std::u16string& text) {
  return QString::fromStdU16String(text);
}

// One list of a selection filter ("TEXT,MTEXT", "*"), as the CAD compares it: blanks around the
// items and the case of ASCII letters do not count.
bool FilterAllows(const std::u16string& list, const std::u16string& value) {
  if (list.empty()) return true;
  const QString wanted = Q(value).trimmed();
  for (const QString& item : Q(list).split(u',')) {
    const QString name = item.trimmed();
    if (name == u"*" || name.compare(wanted, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

std::optional<Point3> ParseTypedPoint(const QString& text) {
  const QStringList parts = text.split(u',');
  if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
  double v[3] = {0, 0, 0};
  for (int i = 0; i < parts.size(); ++i) {
    const auto value = ParseReal(parts[i].toStdU16String());
    if (!value) return std::nullopt;
    v[i] = static_cast<double>(*value);
  }
  return Point3{v[0], v[1], v[2]};
}

QString HintFor(const std::optional<Prompt>& prompt) {
  if (!prompt) return QStringLiteral("ホイール: ズーム / ドラッグ: 画面移動");
  switch (prompt->kind) {
    case Prompt::Kind::Selection:
      return QStringLiteral(
          "左→右のドラッグ: 窓選択 / 右→左: 交差選択 / クリック: 1 つ選択 / Shift: 除外 / Enter・右クリック: "
          "確定 / Esc: 取消");
    case Prompt::Kind::Point:
      return prompt->snapIntersection ? QStringLiteral("交点の近くをクリック / Esc: 取消")
                                      : QStringLiteral("クリックで点を指示 / Esc: 取消");
    case Prompt::Kind::Entity:
      return QStringLiteral("オブジェクトをクリック / Esc: 取消");
    case Prompt::Kind::Text:
      return QStringLiteral("コマンドラインに入力して Enter / Esc: 取消");
  }
  return {};
}

}  // namespace

CadViewer::CadViewer(StandinCad& cad, QWidget* parent) : QMainWindow(parent), cad_(cad) {
  canvas_ = new CadCanvas(cad_.drawing(), this);
  history_ = new QPlainTextEdit(this);
  history_->setReadOnly(true);
  history_->setFocusPolicy(Qt::NoFocus);
  history_->setMaximumBlockCount(2000);
  history_->setFixedHeight(history_->fontMetrics().lineSpacing() * 5 + 12);
  promptLabel_ = new QLabel(this);
  input_ = new QLineEdit(this);

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(canvas_, 1);
  layout->addWidget(history_);
  auto* line = new QHBoxLayout();
  line->setContentsMargins(4, 0, 4, 4);
  line->addWidget(promptLabel_);
  line->addWidget(input_, 1);
  layout->addLayout(line);
  setCentralWidget(central);
  BuildMenus();
  resize(820, 640);

  showMessage = [this](const QString& text) {
    // Where no person can answer a box (the offscreen platform), the text stays in the window.
    if (!IsHeadlessPlatform()) QMessageBox::warning(this, windowTitle(), text);
  };
  askToSave = [this](const QString& question) {
    return AskWhetherToSave(this, QStringLiteral("IJCAD 2023"), question);
  };
  askSavePath = [this](const QString& suggestedName) {
    return QFileDialog::getSaveFileName(this, QStringLiteral("DXF で保存 (R12)"), suggestedName,
                                        QStringLiteral("DXF 図面 (*.dxf)"));
  };
  askOpenPath = [this] {
    return QFileDialog::getOpenFileName(this, QStringLiteral("図面を開く"), {},
                                        QStringLiteral("DXF 図面 (*.dxf);;すべてのファイル (*)"));
  };

  connect(canvas_, &CadCanvas::pointClicked, this, &CadViewer::OnPoint);
  connect(canvas_, &CadCanvas::entityClicked, this,
          [this](const QString& handle, Point3 at) { OnEntity(handle.toStdU16String(), at); });
  connect(canvas_, &CadCanvas::nothingClicked, this,
          [this](Point3) { history_->appendPlainText(QStringLiteral("オブジェクトが見つかりません。")); });
  connect(canvas_, &CadCanvas::windowChosen, this, &CadViewer::OnWindow);
  connect(canvas_, &CadCanvas::rightClicked, this, &CadViewer::OnRightClick);
  connect(canvas_, &CadCanvas::enterPressed, this, [this] { OnEnter(QString()); });
  connect(canvas_, &CadCanvas::escapePressed, this, &CadViewer::OnEscape);
  input_->installEventFilter(this);
  connect(canvas_, &CadCanvas::viewChangedByUser, this, &CadViewer::PushViewToCad);
  connect(input_, &QLineEdit::returnPressed, this, [this] {
    const QString typed = input_->text();
    input_->clear();
    OnEnter(typed);
  });

  cadSubscription_ = cad_.Subscribe([this](const CadEvent& e) { OnCadEvent(e); });
  drawingSubscription_ = cad_.drawing().Subscribe([this](const DrawingChange& c) { OnDrawingChange(c); });
  cad_.SetUser(this);
  PullViewFromCad();
  AppendNewLogEntries();
  ShowPromptState();
  UpdateTitle();
}

CadViewer::~CadViewer() {
  if (loop_) loop_->quit();
  cad_.SetUser(nullptr);
  cad_.Unsubscribe(cadSubscription_);
  cad_.drawing().Unsubscribe(drawingSubscription_);
}

void CadViewer::BuildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
  QAction* create = file->addAction(QStringLiteral("新規作成(&N)"));
  create->setShortcut(QKeySequence::New);
  // A new or another drawing takes the place of this one: a changed drawing is offered for saving
  // first, as closing the window offers it.
  connect(create, &QAction::triggered, this, [this] {
    if (OfferToSave()) NewDrawing();
  });
  QAction* open = file->addAction(QStringLiteral("開く(&O)..."));
  open->setShortcut(QKeySequence::Open);
  connect(open, &QAction::triggered, this, [this] {
    if (!OfferToSave()) return;
    const QString path = askOpenPath();
    if (!path.isEmpty()) OpenDrawing(path);
  });
  QAction* save = file->addAction(QStringLiteral("名前を付けて保存(&A)..."));
  save->setShortcut(QKeySequence::SaveAs);
  connect(save, &QAction::triggered, this, [this] {
    const QString path =
        askSavePath(QFileInfo(Q(cad_.drawingName())).completeBaseName() + QStringLiteral(".dxf"));
    if (!path.isEmpty()) SaveDrawing(path);
  });
  file->addSeparator();
  QAction* quit = file->addAction(QStringLiteral("終了(&X)"));
  connect(quit, &QAction::triggered, this, &QWidget::close);
  QMenu* view = menuBar()->addMenu(QStringLiteral("表示(&V)"));
  QAction* extents = view->addAction(QStringLiteral("オブジェクト範囲ズーム(&E)"));
  connect(extents, &QAction::triggered, this, &CadViewer::ZoomExtents);
}

// ---- Files

bool CadViewer::OpenDrawing(const QString& path) {
  cadmodel::DrawingContent content;
  std::u16string skipped;
  try {
    content = cadmodel::ReadDrawingFile(path.toStdU16String());
    skipped = cadmodel::SkippedEntitiesNote(content);
    cadmodel::ShowDrawingContent(cad_.drawing(), std::move(content));
  } catch (const KelvoError& e) {
    Fail(QStringLiteral("図面を開けません: %1\n%2").arg(QDir::toNativeSeparators(path), Q(e.message())));
    return false;
  } catch (const std::bad_alloc&) {
    const size_t bytes = LastFailedAllocationBytes();
    Fail(QStringLiteral("図面を開けません: %1\n%2")
             .arg(QDir::toNativeSeparators(path), Q(OutOfMemoryMessage(u"図面を開く", bytes))));
    return false;
  }
  cad_.SetDrawingName(QFileInfo(path).fileName().toStdU16String());
  modified_ = false;
  UpdateTitle();
  ZoomExtents();
  if (!skipped.empty()) statusBar()->showMessage(Q(skipped));
  return true;
}

bool CadViewer::SaveDrawing(const QString& path) {
  try {
    SaveDxfR12(cad_.drawing(), path.toStdU16String());
  } catch (const KelvoError& e) {
    Fail(QStringLiteral("図面を保存できません: %1\n%2").arg(QDir::toNativeSeparators(path), Q(e.message())));
    return false;
  }
  cad_.SetDrawingName(QFileInfo(path).fileName().toStdU16String());
  modified_ = false;
  UpdateTitle();
  return true;
}

void CadViewer::NewDrawing() {
  cad_.drawing().Clear();
  cad_.SetDrawingName(QStringLiteral("Drawing%1.dwg").arg(++drawingsMade_).toStdU16String());
  modified_ = false;
  UpdateTitle();
}

void CadViewer::ZoomExtents() {
  canvas_->ZoomExtents();
  PushViewToCad();
}

void CadViewer::SetView(Point3 center, double height) {
  canvas_->SetView(center, height);
  PushViewToCad();
}

void CadViewer::Fail(const QString& text) {
  history_->appendPlainText(text);
  lastLineIsPrompt_ = false;
  if (showMessage) showMessage(text);
}

void CadViewer::UpdateTitle() {
  // The same title as the CAD's main window on the desktop, where Kelvo looks for it.
  setWindowTitle(QStringLiteral("IJCAD 2023 - [%1]").arg(Q(cad_.drawingName())));
}

// ---- The view

void CadViewer::PushViewToCad() {
  pushingView_ = true;
  cad_.drawing().SetPointVariable(u"VIEWCTR", canvas_->viewCenter());
  cad_.drawing().SetVariable(u"VIEWSIZE", canvas_->viewHeight());
  pushingView_ = false;
  cad_.SetSnapAperture(kSnapPixels * canvas_->WorldPerPixel());
}

void CadViewer::PullViewFromCad() {
  canvas_->SetView(cad_.viewCenter(), cad_.viewHeight());
  cad_.SetSnapAperture(kSnapPixels * canvas_->WorldPerPixel());
}

void CadViewer::OnDrawingChange(const DrawingChange& change) {
  if (change.what == DrawingChange::What::VariableChanged) {
    if (!pushingView_ && (change.name == u"VIEWCTR" || change.name == u"VIEWSIZE")) PullViewFromCad();
    return;
  }
  modified_ = true;
  if (change.what == DrawingChange::What::EntityErased || change.what == DrawingChange::What::Cleared) {
    selectedSet_.clear();
    selected_.clear();
    canvas_->SetHighlighted({});
  }
  if (change.what == DrawingChange::What::EntityAdded)
    canvas_->MarkAdded();
  else
    canvas_->MarkDirty();
}

// ---- The command line

void CadViewer::OnCadEvent(const CadEvent& event) {
  switch (event.what) {
    case CadEvent::What::CommandLine:
      AppendNewLogEntries();
      break;
    case CadEvent::What::PromptChanged:
      ShowPromptState();
      break;
    case CadEvent::What::ViewChanged:
      PullViewFromCad();
      break;
    case CadEvent::What::Started:
    case CadEvent::What::Quit:
      UpdateTitle();
      ShowPromptState();
      break;
  }
}

void CadViewer::AppendNewLogEntries() {
  const auto& log = cad_.commandLog();
  if (log.size() < logShown_) logShown_ = 0;  // the log was cleared
  for (; logShown_ < log.size(); ++logShown_) {
    const CommandLogEntry& entry = log[logShown_];
    const QString text = Q(entry.text);
    switch (entry.kind) {
      case CommandLogEntry::Kind::Prompt:
        history_->appendPlainText(text);
        lastLineIsPrompt_ = true;
        break;
      case CommandLogEntry::Kind::Input:
        if (lastLineIsPrompt_) {
          history_->moveCursor(QTextCursor::End);
          history_->insertPlainText(u' ' + text);
        } else {
          history_->appendPlainText(QStringLiteral("コマンド: ") + text);
        }
        lastLineIsPrompt_ = false;
        break;
      case CommandLogEntry::Kind::Message:
        history_->appendPlainText(text);
        lastLineIsPrompt_ = false;
        break;
    }
  }
}

std::optional<Prompt> CadViewer::CurrentPrompt() const {
  if (asking_) return asking_;
  return cad_.running() ? cad_.waitingPrompt() : std::nullopt;
}

void CadViewer::ShowPromptState() {
  const auto prompt = CurrentPrompt();
  CadCanvas::Mode mode = CadCanvas::Mode::Idle;
  if (prompt) {
    switch (prompt->kind) {
      case Prompt::Kind::Point:
        mode = CadCanvas::Mode::Point;
        break;
      case Prompt::Kind::Entity:
        mode = CadCanvas::Mode::Entity;
        break;
      case Prompt::Kind::Selection:
        mode = CadCanvas::Mode::Selection;
        break;
      case Prompt::Kind::Text:
        break;
    }
  }
  if (canvas_->mode() != mode || (prompt && prompt->snapIntersection))
    canvas_->SetMode(mode, prompt && prompt->snapIntersection);
  QString label = QStringLiteral("コマンド:");
  if (prompt) label = prompt->text.empty() ? QStringLiteral("指示:") : Q(prompt->text);
  promptLabel_->setText(label);
  statusBar()->showMessage(HintFor(prompt));
}

// ---- Answers

UserAction CadViewer::Answer(const Prompt& prompt) {
  if (asking_) return UserAction::Cancel();  // one question at a time
  asking_ = prompt;
  answer_.reset();
  selected_.clear();
  selectedSet_.clear();
  canvas_->SetHighlighted({});
  ShowPromptState();
  // The person answers here, as in the real CAD, which comes to the front when it asks.
  if (isMinimized()) showNormal();
  if (!isVisible()) show();
  raise();
  activateWindow();
  canvas_->setFocus(Qt::OtherFocusReason);

  QEventLoop loop;
  loop_ = &loop;
  const QPointer<CadViewer> alive(this);
  emit promptStarted();
  if (!answer_) loop.exec();
  if (!alive) return UserAction::Cancel();  // the window went away while it asked
  loop_ = nullptr;
  asking_.reset();
  UserAction answer = answer_.value_or(UserAction::Cancel());
  answer_.reset();
  selected_.clear();
  selectedSet_.clear();
  canvas_->SetHighlighted({});
  ShowPromptState();
  return answer;
}

std::optional<UserAction> CadViewer::AnswerWaiting(const Prompt& prompt) {
  return Answer(prompt);
}

void CadViewer::Finish(UserAction action) {
  if (!asking_) {
    // A command that the person typed waits: the answer goes straight to it.
    if (cad_.waitingPrompt()) cad_.Respond(action);
    return;
  }
  answer_ = std::move(action);
  if (loop_) loop_->quit();
}

void CadViewer::OnPoint(Point3 world) {
  Finish(UserAction::PickPoint(world));
}

void CadViewer::OnEntity(const std::u16string& handle, Point3 world) {
  const auto prompt = CurrentPrompt();
  if (!prompt) return;
  if (prompt->kind == Prompt::Kind::Entity) {
    Finish(UserAction::PickEntity(handle, world));
  } else if (prompt->kind == Prompt::Kind::Selection) {
    if (const Entity* e = cad_.drawing().Find(handle))
      canvas_->removing() ? RemoveFromSelection(*e) : AddToSelection(*e);
    canvas_->SetHighlighted(selectedSet_);
  }
}

void CadViewer::OnWindow(Point3 first, Point3 second, bool crossing) {
  const auto prompt = CurrentPrompt();
  if (!prompt || prompt->kind != Prompt::Kind::Selection) return;
  const size_t before = selected_.size();
  const bool removing = canvas_->removing();
  for (const auto& e : cad_.drawing().entities()) {
    if (!(crossing ? CrossesWindow(e, first, second) : InsideWindow(e, first, second))) continue;
    removing ? RemoveFromSelection(e) : AddToSelection(e);
  }
  history_->appendPlainText(removing ? QStringLiteral("%1 個を除外").arg(before - selected_.size())
                                     : QStringLiteral("%1 個を検出").arg(selected_.size() - before));
  lastLineIsPrompt_ = false;
  canvas_->SetHighlighted(selectedSet_);
}

void CadViewer::AddToSelection(const Entity& e) {
  const auto prompt = CurrentPrompt();
  if (!prompt) return;
  if (!FilterAllows(prompt->typeFilter, DxfNameOf(e.kind)) || !FilterAllows(prompt->layerFilter, e.layer))
    return;
  if (selectedSet_.insert(e.handle).second) selected_.push_back(e.handle);
}

void CadViewer::RemoveFromSelection(const Entity& e) {
  if (selectedSet_.erase(e.handle) > 0) std::erase(selected_, e.handle);
}

void CadViewer::OnEnter(const QString& typed) {
  const auto prompt = CurrentPrompt();
  if (!prompt) {
    cad_.Type(typed.toStdU16String() + u'\r');
    return;
  }
  if (prompt->kind == Prompt::Kind::Selection) {
    Finish(UserAction::SelectEntities(selected_));
    return;
  }
  // A typed command reads what is typed itself: points, "_int", numbers, names.
  if (prompt->waiting) {
    Finish(UserAction::Type(typed.toStdU16String()));
    return;
  }
  const QString text = typed.trimmed();
  if (text.isEmpty()) {
    Finish(UserAction::Cancel());
  } else if (prompt->kind == Prompt::Kind::Point) {
    if (const auto p = ParseTypedPoint(text))
      Finish(UserAction::PickPoint(*p));
    else
      history_->appendPlainText(QStringLiteral("点が無効です。"));
  } else if (prompt->kind == Prompt::Kind::Text) {
    Finish(UserAction::Type(typed.toStdU16String()));
  }
}

void CadViewer::OnEscape() {
  if (CurrentPrompt()) {
    Finish(UserAction::Cancel());
  } else {
    cad_.Type(u"\x1b");
  }
  input_->clear();
}

void CadViewer::OnRightClick() {
  const auto prompt = CurrentPrompt();
  if (!prompt) return;
  // A right click is the Enter key of the mouse.
  OnEnter(QString());
}

void CadViewer::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    OnEscape();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

bool CadViewer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == input_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    OnEscape();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

bool CadViewer::OfferToSave() {
  if (!modified_ || !cad_.running()) return true;
  const QString name = Q(cad_.drawingName());
  switch (askToSave(QStringLiteral("%1 への変更を保存しますか?").arg(name))) {
    case SaveChoice::Discard:
      return true;
    case SaveChoice::Cancel:
      return false;
    case SaveChoice::Save:
      break;
  }
  const QString path = askSavePath(QFileInfo(name).completeBaseName() + QStringLiteral(".dxf"));
  return !path.isEmpty() && SaveDrawing(path);
}

void CadViewer::closeEvent(QCloseEvent* event) {
  if (!OfferToSave()) {
    event->ignore();
    return;
  }
  // Closing the window while the CAD asks answers nothing.
  if (asking_) Finish(UserAction::Cancel());
  QMainWindow::closeEvent(event);
  cad_.Quit();
}

}  // namespace kelvo::standin
