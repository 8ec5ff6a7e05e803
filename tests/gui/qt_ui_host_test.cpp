#include "gui/qt_ui_host.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <optional>

#include "form_fixture.h"

namespace kelvo {
namespace {

// The input alternates description and pattern, separated by bars. A semicolon between patterns
// becomes a blank, as Qt expects, and *.* becomes * because the former, read as a wildcard, would
// miss names without a dot.
TEST(ToQtFileFilter, PairsOfDescriptionAndPattern) {
  EXPECT_EQ(ToQtFileFilter(u"*.sim|*.sim|*.*|*.*"), QStringLiteral("*.sim (*.sim);;*.* (*)"));
  EXPECT_EQ(ToQtFileFilter(u"*.sim|*.sim"), QStringLiteral("*.sim (*.sim)"));
  EXPECT_EQ(ToQtFileFilter(u"SIMA|*.sim;*.SIM"), QStringLiteral("SIMA (*.sim *.SIM)"));
  EXPECT_EQ(ToQtFileFilter(u""), QString());
}

// Sorted, so that a comparison does not depend on the order in which the box lists its buttons;
// the expected texts are sorted the same way.
QStringList ButtonTexts(const QMessageBox& box) {
  QStringList texts;
  for (const QAbstractButton* b : box.buttons()) texts << b->text();
  texts.sort();
  return texts;
}

// Every box has one caption, the application's title, unless a box of its own names another (the
// ID question's "Kelvo"); a question shows the question icon, a report the warning icon.
TEST(MakeMessageBox, CaptionIconAndButtonsFitTheBoxesKind) {
  const QString title = QCoreApplication::applicationName();
  const struct {
    std::u16string text;
    Buttons buttons;
    std::u16string caption;
    QString wantCaption;
    QMessageBox::Icon wantIcon;
    QStringList wantButtons;
  } cases[] = {
      {u"取得失敗", Buttons::Ok, {}, title, QMessageBox::Warning, {"OK"}},
      {u"3 行の測点名が空白です.", Buttons::Ok, {}, title, QMessageBox::Warning, {"OK"}},
      {u"すでにファイルが存在します．上書きしますか？",
       Buttons::YesNo,
       {},
       title,
       QMessageBox::Question,
       {"いいえ(&N)", "はい(&Y)"}},
      {u"現在の座標リストに追加しますか？\r\n  Yes = 追加 / No = 初期化",
       Buttons::YesNoCancel,
       u"Kelvo",
       "Kelvo",
       QMessageBox::Question,
       {"&No (初期化)", "&Yes (追加)", "キャンセル"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString::fromStdU16String(c.text).toStdString());
    const auto box = MakeMessageBox(nullptr, c.text, c.buttons, c.caption);
    EXPECT_EQ(box->windowTitle(), c.wantCaption);
    EXPECT_EQ(box->text(), QString::fromStdU16String(c.text));
    EXPECT_EQ(box->icon(), c.wantIcon);
    QStringList want = c.wantButtons;
    want.sort();
    EXPECT_EQ(ButtonTexts(*box), want);
  }
}

// The words after "Yes =" and "No =" in the message are added to the button captions, with or
// without blanks around the equals sign. Both must be present; otherwise both buttons fall back to
// the plain Japanese captions.
TEST(YesNoCaptions, TheTextsOwnWordsForItsAnswers) {
  const struct {
    const char16_t* text;
    const char* yes;
    const char* no;
  } cases[] = {
      {u"現在の座標リストに追加しますか？\r\n  Yes = 追加 / No = 初期化", "&Yes (追加)", "&No (初期化)"},
      {u"Yes=残す / No=消す", "&Yes (残す)", "&No (消す)"},
      {u"上書きしますか？", "はい(&Y)", "いいえ(&N)"},
      {u"Yes = 追加", "はい(&Y)", "いいえ(&N)"},  // one answer explained is not enough
  };
  for (const auto& c : cases) {
    const auto [yes, no] = YesNoCaptions(QString::fromStdU16String(c.text));
    EXPECT_EQ(yes, QString::fromUtf8(c.yes));
    EXPECT_EQ(no, QString::fromUtf8(c.no));
  }
}

// Each dialog carries its own title, which a native dialog shows only when it is given one. Kelvo
// asks about an existing file itself: the save dialog must not ask first.
TEST(MakeFileDialog, TitledDialogsAndTheOverwriteQuestionLeftToKelvo) {
  const QString folder = QDir::tempPath();
  const auto save = MakeFileDialog(nullptr, true, u"*.sim|*.sim", folder);
  EXPECT_EQ(save->windowTitle(), QStringLiteral("名前を付けて保存"));
  EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
  EXPECT_TRUE(save->testOption(QFileDialog::DontConfirmOverwrite));
  EXPECT_EQ(QDir(save->directory()).canonicalPath(), QDir(folder).canonicalPath());
  EXPECT_EQ(save->nameFilters(), QStringList{QStringLiteral("*.sim (*.sim)")});
  const auto open = MakeFileDialog(nullptr, false, u"*.sim|*.sim|*.*|*.*", folder);
  EXPECT_EQ(open->windowTitle(), QStringLiteral("開く"));
  EXPECT_EQ(open->acceptMode(), QFileDialog::AcceptOpen);
  EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFile);
}

// The real open dialog, drawn by Qt: the person types the file's name and presses Enter, and the
// SIMA file is read. The test finds the dialog among the windows, as it would a native one, which
// the application's modal stack does not list; should it not, the modal guard closes the dialog.
TEST_F(FormTest, TheOpenDialogDrawnByQtReadsTheFileTypedIntoIt) {
  TForm1& f = Start();
  const QString file = QString::fromStdU16String((dir_ / "site.sim").u16string());
  std::ofstream(dir_ / "site.sim", std::ios::binary) << "A01,1,P1,-1234.567,5678.901,12.3,\r\n";
  Host().runDialog = [](QDialog& dialog) {
    if (auto* files = qobject_cast<QFileDialog*>(&dialog)) files->setOption(QFileDialog::DontUseNativeDialog);
    return dialog.exec();
  };
  QString title;
  QTimer person;
  person.callOnTimeout([&] {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      auto* dialog = qobject_cast<QFileDialog*>(window);
      auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
      if (!name || !dialog->isVisible()) continue;
      person.stop();
      title = dialog->windowTitle();
      name->setText(file);
      QTest::keyClick(name, Qt::Key_Return);
      return;
    }
  });
  person.start(10);
  f.Button9->click();
  EXPECT_EQ(title, QStringLiteral("開く"));
  EXPECT_EQ(f.StringGrid3->table().RowTexts(1),
            (GridTable::Row{u"A01", u"1", u"P1", u"-1234.567", u"5678.901", u"12.3"}));
  // Qt writes the chosen file with "/" on every system.
  EXPECT_EQ(Host().lastChosenFile(), QDir::fromNativeSeparators(file));
}

// The button the person presses in a box is its answer; a box closed without one is declined.
TEST_F(FormTest, AMessageBoxAnswersWithTheButtonPressed) {
  Start();
  Host().answerMessage = nullptr;
  const struct {
    Buttons buttons;
    std::optional<QMessageBox::ButtonRole> pressed;  // none: the box is closed
    Answer want;
  } cases[] = {
      {Buttons::Ok, QMessageBox::AcceptRole, Answer::Ok},
      {Buttons::YesNo, QMessageBox::YesRole, Answer::Yes},
      {Buttons::YesNo, QMessageBox::NoRole, Answer::No},
      {Buttons::YesNo, std::nullopt, Answer::No},
      {Buttons::YesNoCancel, QMessageBox::NoRole, Answer::No},
      {Buttons::YesNoCancel, QMessageBox::RejectRole, Answer::Cancel},
      {Buttons::YesNoCancel, std::nullopt, Answer::Cancel},
  };
  for (const auto& c : cases) {
    Host().runDialog = [&](QDialog& dialog) {
      auto* box = qobject_cast<QMessageBox*>(&dialog);
      if (!box) return static_cast<int>(QDialog::Rejected);
      for (QAbstractButton* button : box->buttons())
        if (c.pressed && box->buttonRole(button) == *c.pressed) button->click();
      if (!c.pressed) box->reject();
      return box->result();
    };
    EXPECT_EQ(Host().ShowMessage(u"続けますか", c.buttons), c.want)
        << static_cast<int>(c.buttons) << " " << (c.pressed ? static_cast<int>(*c.pressed) : -1);
  }
}

// The next dialog opens where the last file was chosen; a cancelled dialog moves nothing. Qt
// writes the folder with "/" on every system.
TEST_F(FormTest, FileDialogsStartInTheFolderOfTheLastFileChosen) {
  Start();
  EXPECT_TRUE(Host().fileFolder().isEmpty());
  std::optional<std::u16string> answer = (dir_ / "site" / "a.sim").u16string();
  Host().answerFile = [&](bool, const std::u16string&) { return answer; };
  Host().AskOpenFile(u"*.sim|*.sim");
  EXPECT_EQ(Host().fileFolder(), QString::fromStdU16String((dir_ / "site").generic_u16string()));
  answer = std::nullopt;
  Host().AskSaveFile(u"*.sim|*.sim");
  EXPECT_EQ(Host().fileFolder(), QString::fromStdU16String((dir_ / "site").generic_u16string()));
}

TEST_F(FormTest, DialogsAreAnsweredByTheTestsAnswerers) {
  Start();
  std::vector<std::u16string> captions;
  Host().answerMessage = [&](const std::u16string&, Buttons buttons, const std::u16string& caption) {
    captions.push_back(caption);
    return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
  };
  EXPECT_EQ(Host().ShowMessage(u"続けますか", Buttons::YesNo, u"Kelvo"), Answer::Yes);
  EXPECT_EQ(captions, std::vector<std::u16string>{u"Kelvo"});
  Host().answerFile = [](bool save, const std::u16string& filter) -> std::optional<std::u16string> {
    if (save) return std::nullopt;
    // The first five characters of the filter are *.sim, so the expected path shows that the
    // filter reaches the callback in its original form, before any conversion for Qt.
    return u"/data/" + filter.substr(0, 5);
  };
  EXPECT_EQ(Host().AskOpenFile(u"*.sim|*.sim"), u"/data/*.sim");
  EXPECT_EQ(Host().AskSaveFile(u"*.sim|*.sim"), std::nullopt);
}

// Without an answerer nothing may wait for a person who is not there.
TEST_F(FormTest, HeadlessDialogsWithoutAnswererAreDeclinedAtOnce) {
  if (!IsHeadless()) GTEST_SKIP() << "here a person could answer the dialogs";
  Start();
  Host().answerMessage = nullptr;
  Host().runDialog = ShowDialogModally;
  EXPECT_EQ(Host().ShowMessage(u"a", Buttons::Ok), Answer::Ok);
  EXPECT_EQ(Host().ShowMessage(u"b", Buttons::YesNo), Answer::No);
  EXPECT_EQ(Host().ShowMessage(u"c", Buttons::YesNoCancel), Answer::Cancel);
  EXPECT_EQ(Host().AskOpenFile(u"*.sim|*.sim"), std::nullopt);
  EXPECT_EQ(Host().AskSaveFile(u"*.sim|*.sim"), std::nullopt);
}

TEST_F(FormTest, StatusProgressAndCaption) {
  TForm1& f = Start();
  Host().SetStatusText(u" 3 / 10");
  Host().SetProgress(ProgressBarId::Main, 5, 20);
  // A position beyond the maximum must be limited to 20 by the host, since QProgressBar ignores a
  // value outside its range.
  Host().SetProgress(ProgressBarId::Text, 30, 20);
  Host().SetCaption(u"Book1.xlsx - Sheet1");
  EXPECT_EQ(f.StatusBar1->text(), QStringLiteral(" 3 / 10"));
  EXPECT_EQ(f.ProgressBar1->value(), 5);
  EXPECT_EQ(f.ProgressBar1->maximum(), 20);
  EXPECT_EQ(f.ProgressBar2->value(), 20);
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Book1.xlsx - Sheet1"));
}

// While an operation sleeps, timers (and the stand-ins' windows) go on, but the main window takes
// no input: a click on one of its buttons is lost, as it is on a sleeping program's window.
TEST_F(FormTest, SleepKeepsOtherWorkGoingButBlocksTheWindow) {
  TForm1& f = Start();
  f.show();
  int timerRuns = 0;
  int buttonClicks = 0;
  QWidget other;
  other.show();
  bool otherGotInput = false;
  // Declared after its parent, so it is destroyed first and detaches itself. In the reverse order
  // the parent would try to delete an object on the stack.
  QPushButton otherButton(&other);
  QObject::connect(&otherButton, &QPushButton::clicked, [&] { otherGotInput = true; });
  QObject::connect(f.Button6, &QPushButton::clicked, [&] { ++buttonClicks; });
  // The timer can fire only while events are processed, which here happens inside Sleep, so its
  // clicks arrive during the sleep.
  QTimer::singleShot(5, [&] {
    ++timerRuns;
    f.PageControl1->setCurrentIndex(3);
    QTest::mouseClick(f.Button6, Qt::LeftButton);
    QTest::mouseClick(&otherButton, Qt::LeftButton);
  });
  QElapsedTimer clock;
  clock.start();
  Host().Sleep(60);
  // A few milliseconds of slack, as timers may fire slightly early.
  EXPECT_GE(clock.elapsed(), 55);
  EXPECT_EQ(timerRuns, 1);
  EXPECT_EQ(buttonClicks, 0);
  EXPECT_TRUE(otherGotInput);
  // The same click counts once the sleep is over, which proves that the earlier one was lost to
  // the sleep and not to the button's own state.
  QTest::mouseClick(f.Button6, Qt::LeftButton);
  EXPECT_EQ(buttonClicks, 1);
}

TEST_F(FormTest, MinimiseAndRestoreTheMainWindow) {
  TForm1& f = Start();
  f.show();
  Host().MinimiseMainWindow();
  EXPECT_TRUE(f.isMinimized());
  Host().RestoreMainWindow();
  EXPECT_FALSE(f.isMinimized());
  // A hidden window is not minimised either, so visibility needs its own check.
  EXPECT_TRUE(f.isVisible());
}

}  // namespace
}  // namespace kelvo
