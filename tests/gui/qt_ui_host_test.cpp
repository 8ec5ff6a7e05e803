#include "app/qt_ui_host.h"

#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <QDir>

#include "form_fixture.h"

namespace kelvo {
namespace {

TEST(ToQtFileFilter, PairsOfDescriptionAndPattern) {
  EXPECT_EQ(ToQtFileFilter(u"*.sim|*.sim|*.*|*.*"), QStringLiteral("*.sim (*.sim);;*.* (*)"));
  EXPECT_EQ(ToQtFileFilter(u"*.sim|*.sim"), QStringLiteral("*.sim (*.sim)"));
  EXPECT_EQ(ToQtFileFilter(u"SIMA|*.sim;*.SIM"), QStringLiteral("SIMA (*.sim *.SIM)"));
  EXPECT_EQ(ToQtFileFilter(u""), QString());
}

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

// Kelvo asks about an existing file itself: the save dialog must not ask first.
TEST(MakeFileDialog, SaveDialogLeavesTheOverwriteQuestionToKelvo) {
  const QString folder = QDir::tempPath();
  const auto save = MakeFileDialog(nullptr, true, u"*.sim|*.sim", folder);
  EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
  EXPECT_TRUE(save->testOption(QFileDialog::DontConfirmOverwrite));
  EXPECT_EQ(QDir(save->directory()).canonicalPath(), QDir(folder).canonicalPath());
  EXPECT_EQ(save->nameFilters(), QStringList{QStringLiteral("*.sim (*.sim)")});
  const auto open = MakeFileDialog(nullptr, false, u"*.sim|*.sim|*.*|*.*", folder);
  EXPECT_EQ(open->acceptMode(), QFileDialog::AcceptOpen);
  EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFile);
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
    return u"/data/" + filter.substr(0, 5);
  };
  EXPECT_EQ(Host().AskOpenFile(u"*.sim|*.sim"), u"/data/*.sim");
  EXPECT_EQ(Host().AskSaveFile(u"*.sim|*.sim"), std::nullopt);
}

// Without an answerer nothing may wait for a person who is not there.
TEST_F(FormTest, HeadlessDialogsWithoutAnswererAreDeclinedAtOnce) {
  Start();
  Host().answerMessage = nullptr;
  EXPECT_EQ(Host().ShowMessage(u"a", Buttons::Ok), Answer::Ok);
  EXPECT_EQ(Host().ShowMessage(u"b", Buttons::YesNo), Answer::No);
  EXPECT_EQ(Host().ShowMessage(u"c", Buttons::YesNoCancel), Answer::Cancel);
  EXPECT_EQ(Host().AskOpenFile(u"*.sim|*.sim"), std::nullopt);
}

TEST_F(FormTest, StatusProgressAndCaption) {
  TForm1& f = Start();
  Host().SetStatusText(u" 3 / 10");
  Host().SetProgress(ProgressBarId::Main, 5, 20);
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
  QPushButton otherButton(&other);
  QObject::connect(&otherButton, &QPushButton::clicked, [&] { otherGotInput = true; });
  QObject::connect(f.Button6, &QPushButton::clicked, [&] { ++buttonClicks; });
  QTimer::singleShot(5, [&] {
    ++timerRuns;
    f.PageControl1->setCurrentIndex(3);
    QTest::mouseClick(f.Button6, Qt::LeftButton);
    QTest::mouseClick(&otherButton, Qt::LeftButton);
  });
  QElapsedTimer clock;
  clock.start();
  Host().Sleep(60);
  EXPECT_GE(clock.elapsed(), 55);
  EXPECT_EQ(timerRuns, 1);
  EXPECT_EQ(buttonClicks, 0);
  EXPECT_TRUE(otherGotInput);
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
  EXPECT_TRUE(f.isVisible());
}

}  // namespace
}  // namespace kelvo
