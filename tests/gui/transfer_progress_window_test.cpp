// A long spreadsheet transfer in the window: the bar beside the status text, and Esc between rows.

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "base/numbers.h"
#include "form_fixture.h"
#include "gui/qt_ui_host.h"
#include "standin/excel/standin_excel.h"

namespace kelvo {
namespace {

void PostKey(QWidget* to, Qt::Key key) {
  QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
  QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

TEST_F(FormTest, TheTransferBarShowsWhileItHasAMaximum) {
  TForm1& f = Start();
  f.show();
  EXPECT_FALSE(f.TransferProgressBar->isVisible());
  Host().SetProgress(ProgressBarId::Status, 64, 0);  // no end known: a running bar
  EXPECT_TRUE(f.TransferProgressBar->isVisible());
  EXPECT_EQ(f.TransferProgressBar->maximum(), 0);
  Host().SetProgress(ProgressBarId::Status, 224, 300);
  EXPECT_EQ(f.TransferProgressBar->value(), 224);
  Host().SetProgress(ProgressBarId::Status, 0, -1);
  EXPECT_FALSE(f.TransferProgressBar->isVisible());
}

// Between rows the window shows what changed and takes no input but Esc, which asks to stop.
TEST_F(FormTest, EscBetweenRowsAsksToStopAndOtherInputIsDropped) {
  TForm1& f = Start();
  f.show();
  EXPECT_FALSE(Host().StopRequested());
  int keys = 0;
  f.StringGrid1->onKeyDown = [&](int, Qt::KeyboardModifiers) { return ++keys, true; };
  PostKey(f.StringGrid1, Qt::Key_Down);
  EXPECT_FALSE(Host().StopRequested());
  PostKey(f.StringGrid1, Qt::Key_Escape);
  EXPECT_TRUE(Host().StopRequested());
  EXPECT_FALSE(Host().StopRequested()) << "each Esc asks once";
  EXPECT_EQ(keys, 0);
}

TEST_F(FormTest, EscStopsALongImportAndTheStatusBarSaysWhere) {
  standin::StandinExcel excel(windows_, automation_);
  auto sheet = excel.spreadsheet().AddWorkbook(u"Book1")->ActiveSheet();
  for (int r = 1; r <= 1000; ++r) {
    sheet->EnterText(r, 1, u"P" + FormatInt(r));
    sheet->EnterText(r, 2, FormatInt(1000 + r));
    sheet->EnterText(r, 3, FormatInt(2000 + r));
  }
  TForm1& f = Start();
  f.show();
  PostKey(f.StringGrid1, Qt::Key_Escape);  // pressed while the first rows are read
  f.Button1->click();                      // Excelから
  EXPECT_EQ(f.StringGrid1->table().DataRowCount(), 224);
  EXPECT_EQ(f.StringGrid1->table().Cell(224, 4), u"224");
  EXPECT_EQ(f.StatusBar1->text(), QStringLiteral("Excel からの読み込みを 224 行で中止しました"));
  EXPECT_FALSE(f.TransferProgressBar->isVisible());
  EXPECT_TRUE(messages_.empty());
}

}  // namespace
}  // namespace kelvo
