// The stand-ins live as the real programs do: closing a window ends its program (after offering to
// save what changed), Kelvo then finds it not running, and the status-bar button starts it again.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "gui/form_fixture.h"
#include "gui/standins_startup.h"
#include "viewers/cad_viewer.h"
#include "viewers/sheet_model.h"
#include "viewers/sheet_viewer.h"

namespace kelvo {
namespace {

using standin::CadViewer;
using standin::SheetViewer;

class StandinLifetimeTest : public FormTest {
 protected:
  void SetUp() override {
#ifdef _WIN32
    // On Windows the real CAD and spreadsheet run: Kelvo starts no stand-ins there.
    GTEST_SKIP() << "Kelvo starts no stand-ins on Windows";
#endif
    FormTest::SetUp();
    standins =
        StartStandins(windows_, automation_,
                      {QStringLiteral("kelvo"), QStringLiteral("--drawing"),
                       QStringLiteral(KELVO_SOURCE_DIR "/data/samples/site.dxf"), QStringLiteral("--sheet"),
                       QStringLiteral(KELVO_SOURCE_DIR "/data/samples/points.csv")});
  }
  void TearDown() override {
    FormTest::TearDown();
    standins.reset();
  }

  TForm1& StartKelvo() {
    TForm1& form = Start();
    AddStandinButton(form, standins.get());
    CloseStandinsBeforeWindow(form, standins.get());
    form.show();
    return form;
  }

  template <class Viewer>
  static Viewer* Shown() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* viewer = qobject_cast<Viewer*>(w); viewer && viewer->isVisible()) return viewer;
    return nullptr;
  }

  // The status-bar button's menu item, enabled as the menu shows it.
  static QAction* StartItem(TForm1& form, const char* name) {
    auto* button = form.findChild<QToolButton*>(QStringLiteral("StandinButton"));
    if (!button) return nullptr;
    emit button->menu()->aboutToShow();
    return button->menu()->findChild<QAction*>(QString::fromLatin1(name));
  }

  void FillList(TForm1& form) {
    GridTable& list = form.StringGrid1->table();
    list.SetRow(1, {u"P1", u"-34560", u"12350", u"20", u"1"});
    list.SetRow(2, {u"P2", u"-34540", u"12352", u"21", u"2"});
    form.StringGrid1->Refresh();
  }

  std::unique_ptr<RunningStandins> standins;
};

TEST_F(StandinLifetimeTest, ClosingTheCadEndsItAfterOfferingToSaveAndTheButtonStartsItAgain) {
  TForm1& form = StartKelvo();
  CadViewer* viewer = Shown<CadViewer>();
  ASSERT_NE(viewer, nullptr);
  EXPECT_FALSE(viewer->isModified());
  FillList(form);
  form.CheckBox22->setChecked(true);  // POINT
  form.Button2->click();              // CADへ
  ASSERT_TRUE(viewer->isModified());
  EXPECT_FALSE(StartItem(form, "StartStandinCad")->isEnabled());

  QStringList questions;
  viewer->askToSave = [&](const QString& question) {
    questions << question;
    return CadViewer::SaveChoice::Cancel;
  };
  EXPECT_FALSE(viewer->close());
  EXPECT_TRUE(automation_.IsRunning(u"Gcad.Application"));
  EXPECT_EQ(questions, QStringList{QStringLiteral("site.dxf への変更を保存しますか?")});

  // Saved on the way out: a cancelled file dialog keeps the window open.
  viewer->askToSave = [](const QString&) { return CadViewer::SaveChoice::Save; };
  viewer->askSavePath = [](const QString&) { return QString(); };
  EXPECT_FALSE(viewer->close());
  const QString saved = QString::fromStdU16String((dir_ / "saved.dxf").u16string());
  QString suggested;
  viewer->askSavePath = [&](const QString& name) {
    suggested = name;
    return saved;
  };
  EXPECT_TRUE(viewer->close());
  EXPECT_EQ(suggested, QStringLiteral("site.dxf"));
  EXPECT_TRUE(std::filesystem::exists(dir_ / "saved.dxf"));
  EXPECT_FALSE(automation_.IsRunning(u"Gcad.Application"));

  // Kelvo meets a CAD that does not run: the buttons do nothing and show no box.
  form.Button2->click();
  form.Button4->click();
  form.Button12->click();
  EXPECT_TRUE(messages_.empty());
  EXPECT_TRUE(form.isVisible());

  QAction* start = StartItem(form, "StartStandinCad");
  ASSERT_NE(start, nullptr);
  ASSERT_TRUE(start->isEnabled());
  start->trigger();
  EXPECT_TRUE(automation_.IsRunning(u"Gcad.Application"));
  CadViewer* again = Shown<CadViewer>();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->windowTitle(), QStringLiteral("IJCAD 2023 - [Drawing1.dwg]"));
  EXPECT_FALSE(again->isModified());
  // The person types at the CAD's command line, as after starting it by hand.
  EXPECT_EQ(again->focusWidget(), again->commandInput());
  EXPECT_FALSE(StartItem(form, "StartStandinCad")->isEnabled());

  form.Button2->click();  // and Kelvo plots into it
  EXPECT_TRUE(again->isModified());
  EXPECT_TRUE(messages_.empty());
}

// The person closes the CAD while Kelvo waits for a selection there: the wait ends, nothing crashes.
TEST_F(StandinLifetimeTest, ClosingTheCadWhileKelvoWaitsForASelectionEndsTheWait) {
  TForm1& form = StartKelvo();
  CadViewer* viewer = Shown<CadViewer>();
  ASSERT_NE(viewer, nullptr);
  viewer->askToSave = [](const QString&) { return CadViewer::SaveChoice::Discard; };
  QObject::connect(
      viewer, &CadViewer::promptStarted, viewer, [viewer] { viewer->close(); },
      static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
  form.Button4->click();  // CADから
  EXPECT_FALSE(automation_.IsRunning(u"Gcad.Application"));
  // Kelvo is back, and says at most once that the CAD went away (as a closed real CAD's error).
  EXPECT_FALSE(form.isMinimized());
  EXPECT_LE(messages_.size(), 1u);
}

// The stand-ins live in Kelvo's process: closing Kelvo closes them first, each offering to save,
// and one that the person keeps open keeps Kelvo's window open too, so that no process is left
// without Kelvo's window.
TEST_F(StandinLifetimeTest, ClosingKelvoClosesTheStandinsFirstAndACancelKeepsKelvoOpen) {
  TForm1& form = StartKelvo();
  CadViewer* cad = Shown<CadViewer>();
  ASSERT_NE(cad, nullptr);
  FillList(form);
  form.CheckBox22->setChecked(true);  // POINT
  form.Button2->click();              // CADへ: the drawing changes
  ASSERT_TRUE(cad->isModified());
  int asked = 0;
  cad->askToSave = [&](const QString&) {
    ++asked;
    return CadViewer::SaveChoice::Cancel;
  };
  EXPECT_FALSE(form.close());
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(form.isVisible());
  EXPECT_FALSE(form.isMinimized());  // it stepped aside for the question and came back
  EXPECT_TRUE(cad->isVisible());
  EXPECT_TRUE(standins->spreadsheetRunning());

  cad->askToSave = [](const QString&) { return CadViewer::SaveChoice::Discard; };
  EXPECT_TRUE(form.close());
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(standins->cadRunning());
  EXPECT_FALSE(standins->spreadsheetRunning());
  EXPECT_EQ(Shown<CadViewer>(), nullptr);
  EXPECT_EQ(Shown<SheetViewer>(), nullptr);
}

TEST_F(StandinLifetimeTest, AClosedSpreadsheetIsNotRunningForExcelKaraUntilStartedAgain) {
  TForm1& form = StartKelvo();
  SheetViewer* viewer = Shown<SheetViewer>();
  ASSERT_NE(viewer, nullptr);
  FillList(form);
  form.Button5->click();  // Excelへ: the sheet changes
  ASSERT_TRUE(viewer->isModified());

  QStringList questions;
  viewer->askToSave = [&](const QString& question) {
    questions << question;
    return SheetViewer::SaveChoice::Discard;
  };
  EXPECT_TRUE(viewer->close());
  EXPECT_EQ(questions, QStringList{QStringLiteral("'points.csv' への変更を保存しますか?")});
  EXPECT_FALSE(automation_.IsRunning(u"Excel.Application"));

  // Excelから finds no spreadsheet: the list stays as it was, and nothing is said.
  const GridTable before = form.StringGrid1->table();
  form.Button1->click();
  form.UpDown2->setPosition(3);
  form.UpDown2Click();
  EXPECT_EQ(form.StringGrid1->table().RowTexts(1), before.RowTexts(1));
  EXPECT_EQ(form.StringGrid1->table().DataRowCount(), before.DataRowCount());
  EXPECT_TRUE(messages_.empty());

  StartItem(form, "StartStandinSpreadsheet")->trigger();
  EXPECT_TRUE(automation_.IsRunning(u"Excel.Application"));
  SheetViewer* again = Shown<SheetViewer>();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->windowTitle(), QStringLiteral("Microsoft Excel - Book1"));
  EXPECT_EQ(again->focusWidget(), again->grid());
  form.Button5->click();  // the list goes to the new book
  EXPECT_EQ(again->model()->data(again->model()->index(1, 0), Qt::DisplayRole).toString(),
            QStringLiteral("P2"));
}

// An import never idles, yet the person sees the spreadsheet's selection walk along the cells.
TEST_F(StandinLifetimeTest, TheSpreadsheetsSelectionFollowsAnImportOnScreen) {
  TForm1& form = StartKelvo();
  SheetViewer* viewer = Shown<SheetViewer>();
  ASSERT_NE(viewer, nullptr);
  viewer->followEveryMs = 0;
  viewer->grid()->setCurrentIndex(viewer->model()->index(19, 4));  // the person left the cursor at E20
  std::vector<std::pair<int, int>> shown;
  QObject::connect(viewer->grid()->selectionModel(), &QItemSelectionModel::currentChanged, viewer,
                   [&](const QModelIndex& current) { shown.emplace_back(current.row(), current.column()); });
  form.Button1->click();  // Excelから
  ASSERT_EQ(form.StringGrid1->table().DataRowCount(), 8);
  // Every cell read was shown as the current cell when it was read: rows 1 to 8, columns A to C,
  // then A9 and the empty B9 that ends the import.
  std::vector<std::pair<int, int>> read;
  for (int row = 0; row <= 8; ++row)
    for (int col = 0; col < (row < 8 ? 3 : 2); ++col) read.emplace_back(row, col);
  EXPECT_EQ(shown, read);
}

}  // namespace
}  // namespace kelvo
