// Running out of memory ends an operation, never the program: the window, the stand-ins' windows
// and the lists in them stay, and the message names the operation and the size it asked for.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <memory>
#include <string>

#include "gui/form_fixture.h"
#include "gui/handler_guard.h"
#include "gui/kelvo_application.h"
#include "platform/text_codec.h"
#include "standin/cad/standin_cad.h"
#include "support/recording_ui_host.h"
#include "viewers/cad_viewer.h"

#if __has_include(<sys/resource.h>)
#include <sys/resource.h>
#include <unistd.h>
#define KELVO_CAN_CAP_MEMORY 1
#else
#define KELVO_CAN_CAP_MEMORY 0
#endif

namespace kelvo {
namespace {

// More than any memory holds, asked for at run time and kept, so that no compiler leaves the
// request out.
std::unique_ptr<char[]> kept;
void AskTooMuch() {
  volatile size_t bytes = size_t{1} << 60;
  kept = std::make_unique<char[]>(bytes);
}

TEST(OutOfMemory, AGuardedHandlerTellsTheOperationAndTheSize) {
  test_support::RecordingUiHost ui;
  RunHandler(ui, AskTooMuch, u"CADへ");
  EXPECT_EQ(ui.Texts(u"message"),
            std::vector<std::u16string>{
                u"メモリが足りないため「CADへ」を続けられません（1 EB を確保できませんでした）。"});
}

// A handler of a stand-in's window, or any other that no guard covers, ends in a message too.
TEST(OutOfMemory, AnUnguardedHandlerEndsInAMessageNotAnAbort) {
  auto& app = static_cast<KelvoApplication&>(*QApplication::instance());
  QStringList shown;
  const auto keep = app.showMessage;
  app.showMessage = [&](const QString& text) { shown << text; };
  QPushButton button(QStringLiteral("開く"));
  QObject::connect(&button, &QPushButton::clicked, AskTooMuch);
  button.show();
  QTest::mouseClick(&button, Qt::LeftButton);
  app.showMessage = keep;
  EXPECT_EQ(shown, QStringList{QStringLiteral(
                       "メモリが足りないため「開く」を続けられません（1 EB を確保できませんでした）。")});
}

#if KELVO_CAN_CAP_MEMORY
// 20 KB that ask for a billion vertices, opened every way the stand-in CAD opens a file, under a
// cap on the process's memory: each is refused with the file's line, and Kelvo's list stays.
class HugeDrawingTest : public FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    cad.Start();
    viewer = std::make_unique<standin::CadViewer>(cad);
    viewer->showMessage = [this](const QString& text) { viewerMessages << text; };
    viewer->show();
    long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
      if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
      std::fclose(statm);
    }
    getrlimit(RLIMIT_AS, &before_);
    rlimit cap = before_;
    cap.rlim_cur =
        static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (rlim_t{1} << 30);
    capped_ = pages > 0 && setrlimit(RLIMIT_AS, &cap) == 0;
  }
  void TearDown() override {
    if (capped_) setrlimit(RLIMIT_AS, &before_);
    viewer.reset();
    FormTest::TearDown();
  }

  const QString file = QStringLiteral(KELVO_TEST_DATA "/dxf/huge_array.dxf");
  standin::StandinCad cad{windows_, automation_};
  std::unique_ptr<standin::CadViewer> viewer;
  QStringList viewerMessages;
  rlimit before_{};
  bool capped_ = false;
};

TEST_F(HugeDrawingTest, IsRefusedWithItsLineHoweverItIsOpened) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer needs more address space than the cap";
#endif
  ASSERT_TRUE(capped_);
  TForm1& form = Start();
  GridTable& list = form.StringGrid1->table();
  list.SetCell(1, 0, u"No.1");
  list.SetCell(1, 1, u"12.5");
  const std::string line = "4044 行目";

  // "ファイル → 開く" and --drawing at the start both open through OpenDrawing.
  EXPECT_FALSE(viewer->OpenDrawing(file));
  ASSERT_EQ(viewerMessages.size(), 1);
  EXPECT_NE(viewerMessages[0].toStdString().find(line), std::string::npos) << viewerMessages[0].toStdString();

  // A typed -INSERT.
  QTest::keyClicks(viewer->commandInput(), QStringLiteral("-INSERT *") + file);
  QTest::keyClick(viewer->commandInput(), Qt::Key_Return);
  for (const QString& answer : {QStringLiteral("0,0,0"), QStringLiteral("1"), QStringLiteral("0")}) {
    QTest::keyClicks(viewer->commandInput(), answer);
    QTest::keyClick(viewer->commandInput(), Qt::Key_Return);
  }
  bool told = false;
  for (const std::u16string& message : cad.Messages())
    told = told || ToUtf8(message).find(line) != std::string::npos;
  EXPECT_TRUE(told);

  EXPECT_EQ(cad.drawing().EntityCount(), 0u);
  EXPECT_EQ(list.Cell(1, 0), u"No.1");
  EXPECT_EQ(list.Cell(1, 1), u"12.5");
}
#endif

}  // namespace
}  // namespace kelvo
