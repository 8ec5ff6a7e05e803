// The stand-in spreadsheet's window: it follows the selection that Kelvo makes through the
// automation interface, lets a person type into cells, and opens and saves CSV files.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "standin/excel/sheet_csv.h"
#include "standin/excel/standin_excel.h"
#include "viewers/sheet_model.h"
#include "viewers/sheet_viewer.h"

namespace kelvo::standin {
namespace {

// These tests work one spreadsheet from two sides: Kelvo's side goes through automation objects,
// and the person's side goes through the viewer's grid, tabs and CSV functions. Both sides reach
// the same worksheets, so a change made on one is checked on the other. The viewer catches up with
// automation calls when events are processed, which is why tests read the grid's selection through
// a helper that does this first. Messages are collected in a list, so a test can tell a reported
// failure from silence.
const QString kSampleSheet = QStringLiteral(KELVO_SOURCE_DIR "/data/samples/points.csv");

class SheetViewerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The workbook comes before the viewer, so the window has an active sheet from the start and
    // the tests hold that same sheet.
    sheet = excel.spreadsheet().AddWorkbook()->ActiveSheet();
    viewer = std::make_unique<SheetViewer>(excel);
    viewer->showMessage = [this](const QString& text) { messages << text; };
    viewer->show();
  }

  // The window shows what changed once the program is idle again.
  QItemSelectionModel* selection() {
    QCoreApplication::processEvents();
    return viewer->grid()->selectionModel();
  }
  // Takes rows and columns counted from 1, as the spreadsheet does, while Qt's model counts from
  // 0: Index(5, 2), cell B5, is model row 4, column 1.
  QModelIndex Index(int row, int col) { return viewer->model()->index(row - 1, col - 1); }
  // Walks from the running application down to the sheet on every call, so the result follows a
  // change of active sheet.
  AutoObjectPtr ActiveSheet() {
    return automation.GetActiveObject(kSpreadsheetProgId)
        ->GetObject(u"ActiveWorkBook")
        ->GetObject(u"ActiveSheet");
  }

  StandinWindowSystem windows;
  StandinAutomation automation;
  // Built from the two members above it, and the viewer is built from this one. Members are
  // destroyed in reverse order, so keep the viewer declared after it.
  StandinExcel excel{windows, automation};
  std::shared_ptr<Worksheet> sheet;
  std::unique_ptr<SheetViewer> viewer;
  QStringList messages;
};

TEST_F(SheetViewerTest, FollowsTheColumnsRowsAndCellsThatKelvoSelects) {
  // As the column picker selects column C and the transfer walks to cell B5.
  ActiveSheet()->GetObject(u"Columns", {Variant::Int(3)})->Call(u"Select");
  // Column 3 in the automation call is column 2 here. This call also processes the events that the
  // name box and title checks below depend on.
  EXPECT_TRUE(selection()->isColumnSelected(2));
  EXPECT_EQ(selection()->currentIndex(), Index(1, 3));
  EXPECT_EQ(viewer->cellName()->text(), QStringLiteral("C1"));
  EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Microsoft Excel - Book1"));

  ActiveSheet()->GetObject(u"Rows", {Variant::Int(4)})->Call(u"Select");
  EXPECT_TRUE(selection()->isRowSelected(3));
  EXPECT_FALSE(selection()->isColumnSelected(2));

  sheet->EnterText(5, 2, u"12.5");
  ActiveSheet()->GetObject(u"Cells", {Variant::Int(5), Variant::Int(2)})->Call(u"Select");
  EXPECT_EQ(selection()->selectedIndexes(), QModelIndexList{Index(5, 2)});
  EXPECT_EQ(viewer->cellName()->text(), QStringLiteral("B5"));
  EXPECT_EQ(viewer->cellEntry()->text(), QStringLiteral("12.5"));
}

TEST_F(SheetViewerTest, APersonTypesIntoCellsAndSelectsThem) {
  QTableView* grid = viewer->grid();
  grid->setCurrentIndex(Index(2, 1));
  grid->edit(Index(2, 1));
  auto* editor = grid->viewport()->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  // The leading apostrophe marks the entry as text, so the cell shows 007 with its zeros instead
  // of the number 7.
  QTest::keyClicks(editor, QStringLiteral("'007"));
  QTest::keyClick(editor, Qt::Key_Return);
  QCoreApplication::processEvents();  // the grid commits the typed text once the key is handled
  EXPECT_EQ(sheet->Cell(2, 1), EnterText(u"'007"));
  EXPECT_EQ(viewer->model()->data(Index(2, 1), Qt::DisplayRole).toString(), QStringLiteral("007"));

  // Goes straight to the model without an editor; the typed text is stored as a number and
  // therefore aligned right.
  ASSERT_TRUE(viewer->model()->setData(Index(2, 2), QStringLiteral("-34560.125"), Qt::EditRole));
  EXPECT_EQ(sheet->Cell(2, 2).value, Variant::Real(-34560.125));
  EXPECT_TRUE(viewer->model()->data(Index(2, 2), Qt::TextAlignmentRole).value<Qt::Alignment>() &
              Qt::AlignRight);

  // Selecting in the grid must reach the worksheet too: A2 to C4 becomes rows 2 to 4, columns 1 to
  // 3. Delete then empties that range, which holds both cells filled above.
  selection()->select(QItemSelection(Index(2, 1), Index(4, 3)), QItemSelectionModel::ClearAndSelect);
  EXPECT_EQ(sheet->Selection(), (CellRange{2, 1, 4, 3}));
  QTest::keyClick(grid, Qt::Key_Delete);
  EXPECT_TRUE(sheet->Cell(2, 1).IsEmpty());
  EXPECT_TRUE(sheet->Cell(2, 2).IsEmpty());
}

TEST_F(SheetViewerTest, SheetTabsShowTheWorkbookAndActivateASheet) {
  excel.spreadsheet().ActiveWorkbook()->AddSheet(u"座標");
  ASSERT_EQ(viewer->sheetTabs()->count(), 2);
  EXPECT_EQ(viewer->sheetTabs()->tabText(1), QStringLiteral("座標"));
  viewer->sheetTabs()->setCurrentIndex(1);
  EXPECT_EQ(excel.spreadsheet().ActiveSheet()->Name(), u"座標");
  EXPECT_EQ(ActiveSheet()->Get(u"Name").AsText(), u"座標");
}

TEST_F(SheetViewerTest, OpensTheSampleSheetAsAWorkbookNamedAfterTheFile) {
  ASSERT_TRUE(viewer->OpenCsv(kSampleSheet));
  const auto active = excel.spreadsheet().ActiveSheet();
  EXPECT_EQ(excel.spreadsheet().ActiveWorkbook()->Name(), u"points.csv");
  EXPECT_EQ(active->Cell(1, 1).value, Variant::Text(u"KBM-1"));
  EXPECT_EQ(active->Cell(4, 2).value, Variant::Real(-34560.125));
  EXPECT_EQ(viewer->model()->sheet(), active);
  EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Microsoft Excel - points.csv"));
  EXPECT_EQ(windows.WindowText(excel.window(), 255), u"Microsoft Excel - points.csv");

  // Opened again after a change: the file's cells come back into the same workbook.
  active->EnterText(1, 1, u"changed");
  ASSERT_TRUE(viewer->OpenCsv(kSampleSheet));
  // Two workbooks are Book1 from the setup and points.csv; a second copy of the file would make
  // three.
  EXPECT_EQ(excel.spreadsheet().Workbooks().size(), 2u);
  EXPECT_EQ(active->Cell(1, 1).value, Variant::Text(u"KBM-1"));
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(SheetViewerTest, AFileThatCannotBeReadChangesNothing) {
  sheet->EnterText(1, 1, u"kept");
  for (const QString& path : {QStringLiteral(KELVO_TEST_DATA "/viewers/unclosed_quote.csv"),
                              QStringLiteral(KELVO_TEST_DATA "/viewers/missing.csv")}) {
    // Cleared on each pass, so the count of one below belongs to this file alone.
    messages.clear();
    EXPECT_FALSE(viewer->OpenCsv(path));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("ファイルを開けません: ")))
        << messages[0].toStdString();
    EXPECT_EQ(excel.spreadsheet().Workbooks().size(), 1u);
    EXPECT_EQ(excel.spreadsheet().ActiveSheet(), sheet);
    EXPECT_EQ(sheet->Cell(1, 1).value, Variant::Text(u"kept"));
  }
}

TEST_F(SheetViewerTest, SavesTheActiveSheetAsCsv) {
  sheet->EnterText(1, 1, u"No.1");
  sheet->EnterText(1, 2, u"1.5");
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("saved.csv"));
  ASSERT_TRUE(viewer->SaveCsv(path));
  auto copy = excel.spreadsheet().AddWorkbook(u"copy")->ActiveSheet();
  // Reads the file back without the viewer, so the comparison tests what was written, one text and
  // one number.
  LoadCsv(*copy, path.toStdU16String());
  EXPECT_EQ(copy->Cells(), sheet->Cells());

  EXPECT_FALSE(viewer->SaveCsv(dir.filePath(QStringLiteral("no/such/folder/x.csv"))));
  // The single message is from the missing folder, so the successful save above said nothing.
  EXPECT_EQ(messages.size(), 1);
}

}  // namespace
}  // namespace kelvo::standin
