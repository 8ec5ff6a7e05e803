#include "app/qt_ui_host.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "form_fixture.h"

namespace kelvo {
namespace {

TEST(ToQtFileFilter, PairsOfDescriptionAndPattern) {
  EXPECT_EQ(ToQtFileFilter(u"*.sim|*.sim|*.*|*.*"), QStringLiteral("*.sim (*.sim);;*.* (*)"));
  EXPECT_EQ(ToQtFileFilter(u"*.sim|*.sim"), QStringLiteral("*.sim (*.sim)"));
  EXPECT_EQ(ToQtFileFilter(u"SIMA|*.sim;*.SIM"), QStringLiteral("SIMA (*.sim *.SIM)"));
  EXPECT_EQ(ToQtFileFilter(u""), QString());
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
