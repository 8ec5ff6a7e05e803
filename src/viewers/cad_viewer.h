#pragma once
// The stand-in CAD's window for a person: the drawing, the command line and a File menu, titled
// as the CAD's main window is ("IJCAD 2023 - [site.dxf]"). It is also the CAD's user: when Kelvo
// asks the CAD for a selection, a point or an entity, the window runs a nested event loop until
// the person answers with the mouse or the keyboard, as the real CAD keeps its caller waiting.
// Closing the window ends the CAD, as closing the real one does: a changed drawing is offered for
// saving first, and the CAD leaves the desktop and the running-object table.
//
//   CadViewer viewer(cad);      // installs itself as the CAD's user
//   viewer.OpenDrawing(path);   // false, with a message, for a file the CAD cannot read
//   viewer.show();

#include <QMainWindow>
#include <functional>
#include <optional>
#include <unordered_set>

#include "standin/cad/standin_cad.h"
#include "viewers/save_question.h"

class QEventLoop;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace kelvo::standin {

class CadCanvas;

class CadViewer : public QMainWindow, public CadUser {
  Q_OBJECT

 public:
  explicit CadViewer(StandinCad& cad, QWidget* parent = nullptr);
  ~CadViewer() override;

  // ---- File menu. Each shows a message and keeps the current drawing when it fails.
  bool OpenDrawing(const QString& path);
  bool SaveDrawing(const QString& path);
  void NewDrawing();
  void ZoomExtents();
  // Shows the view centred on the point and so many drawing units high, as the CAD's view.
  void SetView(cadmodel::Point3 center, double height);

  // ---- CadUser: a prompt that an automation call or a polling caller waits on.
  UserAction Answer(const Prompt& prompt) override;
  std::optional<UserAction> AnswerWaiting(const Prompt& prompt) override;
  bool isAsking() const { return asking_.has_value(); }

  CadCanvas* canvas() const { return canvas_; }
  QLineEdit* commandInput() const { return input_; }
  QPlainTextEdit* commandHistory() const { return history_; }
  QLabel* promptLabel() const { return promptLabel_; }

  // Shows a failure to the person; a message box unless replaced (tests collect the texts).
  std::function<void(const QString& text)> showMessage;

  // The drawing has changed since it was opened, saved or begun.
  bool isModified() const { return modified_; }
  // Asked when the window closes over a changed drawing, and before "開く" or "新規作成" replaces
  // one; a message box unless replaced. Where no person can answer (the offscreen platform) the
  // box is not shown and the close, the open or the new drawing is cancelled.
  using SaveChoice = standin::SaveChoice;
  std::function<SaveChoice(const QString& question)> askToSave;
  // The file to save a drawing to; a save dialog unless replaced. Empty: cancelled.
  std::function<QString(const QString& suggestedName)> askSavePath;
  // The drawing to open from the File menu; an open dialog unless replaced. Empty: cancelled.
  std::function<QString()> askOpenPath;

 signals:
  // A caller has started to wait for the person's answer (emitted as the window starts waiting).
  void promptStarted();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  void OnCadEvent(const CadEvent& event);
  void OnDrawingChange(const cadmodel::DrawingChange& change);
  void AppendNewLogEntries();
  void ShowPromptState();
  void Fail(const QString& text);

  // What the mouse and the keys answer.
  void OnPoint(cadmodel::Point3 world);
  void OnEntity(const std::u16string& handle, cadmodel::Point3 world);
  void OnWindow(cadmodel::Point3 first, cadmodel::Point3 second, bool crossing);
  void OnEnter(const QString& typed);
  void OnEscape();
  void OnRightClick();
  void AddToSelection(const cadmodel::Entity& e);
  void RemoveFromSelection(const cadmodel::Entity& e);
  void Finish(UserAction action);
  std::optional<Prompt> CurrentPrompt() const;

  void PushViewToCad();
  void PullViewFromCad();
  void UpdateTitle();
  bool OfferToSave();  // false: the person wants to keep the window open

  StandinCad& cad_;
  CadCanvas* canvas_ = nullptr;
  QPlainTextEdit* history_ = nullptr;
  QLabel* promptLabel_ = nullptr;
  QLineEdit* input_ = nullptr;
  int cadSubscription_ = 0;
  int drawingSubscription_ = 0;
  size_t logShown_ = 0;
  bool lastLineIsPrompt_ = false;
  bool pushingView_ = false;
  int drawingsMade_ = 1;
  bool modified_ = false;

  // The prompt of a caller that waits in Answer, and what the person has chosen so far.
  std::optional<Prompt> asking_;
  std::optional<UserAction> answer_;
  QEventLoop* loop_ = nullptr;
  std::vector<std::u16string> selected_;
  std::unordered_set<std::u16string> selectedSet_;
};

}  // namespace kelvo::standin
