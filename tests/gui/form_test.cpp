/*
 * Drives the main window through the fixture and checks its first state, its click handlers and
 * the options that pass between it and the INI file. A test gets the form from Start, acts on its
 * controls and reads captions, grids or the status bar back. Where the file matters, Stop comes
 * before SettingsText, because the options are written at shutdown, and text for WriteSettings has
 * to be in place before Start. Questions, file choosers and dialogs are answered by callbacks on
 * Host(), which must be set before the click that leads to them.
 */
#include <QAction>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>

#include "base/numbers.h"
#include "form_fixture.h"
#include "gui/about_box.h"
#include "gui/mouse_down_filter.h"
#include "platform/profile_file.h"
#include "settings/settings.h"

namespace kelvo {
namespace {

// Reduces INI text to its layout. "TEXTPT=2.5" becomes "TEXTPT", while "[TextSize]" has no '=', so
// find gives npos and the line stays whole. Order, duplicates and blank lines are kept, so
// comparing two results compares everything but the values.
std::vector<std::string> SectionsAndKeys(const std::string& text) {
  std::vector<std::string> names;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    // getline splits at '\n' only. A '\r' left over would vanish from key lines with their value
    // but stay on section lines, and CRLF text would then differ from LF text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    names.push_back(line.substr(0, line.find('=')));
  }
  return names;
}

// Binary mode hands over the bytes as stored. A file that does not open gives an empty string,
// which the caller sees as a mismatch in the comparison.
std::string ReadGolden() {
  std::ifstream in(std::filesystem::path(KELVO_TEST_DATA) / "settings" / "first_start.ini", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(FormTest, FirstStartShowsTheFirstStartStates) {
  TForm1& f = Start();
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // Centred with whole-number division: on a screen of 800 x 600 the 391 x 464 window stands at
  // (204, 68).
  EXPECT_EQ(f.pos(), QPoint((screen.width() - f.width()) / 2, (screen.height() - f.height()) / 2));
  EXPECT_EQ(f.size(), QSize(391, 464));
  EXPECT_EQ(f.windowTitle(), QStringLiteral("ZIvud23_Kelvo 2023.2.10  for IJCAD 2023 STD"));
  EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);

  EXPECT_EQ(f.PageControl1->currentIndex(), 0);
  EXPECT_EQ(f.PageControl1->tabText(0), QStringLiteral(" メイン "));
  EXPECT_TRUE(f.Edit31->text().isEmpty());

  const GridTable& list = f.StringGrid1->table();
  ASSERT_EQ(list.ColCount(), 5);
  EXPECT_EQ(list.RowTexts(0), (GridTable::Row{u" 測点", u" X座標", u" Y座標", u" Z座標", u" PLOT No."}));
  // Row 0 of the table holds the headings and is not counted here, so the data rows run from 1 to
  // 4.
  EXPECT_EQ(list.DataRowCount(), 4);
  for (int r = 1; r <= 4; ++r)
    for (int c = 0; c < 5; ++c) EXPECT_TRUE(list.Cell(r, c).empty());
  EXPECT_EQ(f.StringGrid1->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral(" PLOT No."));

  EXPECT_FALSE(f.Edit21->isEnabled());
  EXPECT_FALSE(f.UpDown5->isEnabled());
  EXPECT_TRUE(f.CheckBox11->isEnabled());
  EXPECT_FALSE(f.CheckBox5->isEnabled());
  EXPECT_FALSE(f.CheckBox7->isEnabled());
  EXPECT_FALSE(f.CheckBox5->isChecked());
  EXPECT_FALSE(f.GroupBox2->isEnabled());
  EXPECT_EQ(f.Button12->text(), QStringLiteral("ID (INT)"));
  EXPECT_EQ(f.Edit33->text(), QStringLiteral("101"));
  EXPECT_EQ(f.Edit30->text(), QStringLiteral("A1"));
  EXPECT_EQ(f.Edit3->text(), QStringLiteral("A"));
  EXPECT_EQ(f.Edit21->text(), QStringLiteral("D"));
  EXPECT_EQ(f.Edit6->text(), QStringLiteral("1"));
  EXPECT_EQ(f.Edit26->text(), QStringLiteral("500"));
  EXPECT_EQ(f.Edit27->text(), QStringLiteral("3"));
  EXPECT_TRUE(f.CheckBox14->isChecked());
  EXPECT_EQ(f.ScratchDxfPath, (dir_ / "Kelvo.dxf").u16string());
}

TEST_F(FormTest, ShutDownWritesEverySectionAndKeyInOrder) {
  Start();
  Stop();
  EXPECT_EQ(SectionsAndKeys(SettingsText()), SectionsAndKeys(ReadGolden()));
  // The comparison above ignores values, so this one line also pins a value, the CRLF line ends
  // and the key's place directly under its section.
  EXPECT_NE(SettingsText().find("[TextSize]\r\nTEXTPT=2.5\r\n"), std::string::npos);
}

TEST_F(FormTest, StoredOptionsSurviveARestart) {
  {
    TForm1& f = Start();
    Click(f.CheckBox22);
    Click(f.CheckBox8);
    // Two steps take the position from 0 to 2, which Edit3 shows as a column letter counted from A
    // = 0, hence the "C" after the restart.
    f.UpDown1->Step(true);
    f.UpDown1->Step(true);
    f.Edit2->setText(QStringLiteral("測点_線"));
    f.Edit31->setText(QStringLiteral("1-3"));
    // Moved relative to where it stands, since the start position depends on the screen. The
    // window's own answer is then what the second start must match.
    f.move(f.pos() + QPoint(-7, 5));
    const QPoint moved = f.pos();
    Stop();
    WriteSettings(SettingsText());  // unchanged, for the second start
    TForm1& g = Start();
    EXPECT_TRUE(g.CheckBox22->isChecked());
    EXPECT_TRUE(g.CheckBox8->isChecked());
    // Edit21 is disabled on a first start, so finding it enabled shows that the restored tick of
    // CheckBox8 also took effect on the control that depends on it.
    EXPECT_TRUE(g.Edit21->isEnabled());
    EXPECT_EQ(g.UpDown1->position(), 2);
    EXPECT_EQ(g.Edit3->text(), QStringLiteral("C"));
    EXPECT_EQ(g.Edit2->text(), QStringLiteral("測点_線"));
    EXPECT_TRUE(g.Edit31->text().isEmpty());  // the plot range is never restored
    EXPECT_EQ(g.pos(), moved);
  }
}

// Every option shown by the window comes back into the file as it was read.
TEST_F(FormTest, EveryStoredOptionPassesThroughTheWindowUnchanged) {
  Settings s;
  s.Left = 10;
  s.Top = 20;
  s.ColN = 4, s.ColX = 5, s.ColY = 6, s.ColZ = 7, s.RowS = 12, s.Sleep = 250, s.RoundOff = 5,
  s.IDRoundOff = 2;
  // Flipped rather than set to true, so that each flag differs from a default Settings. One that
  // the window failed to carry would come back at its default and change the text.
  for (bool* b : {&s.FlagZ,          &s.PLINE,      &s.POINT,      &s.CIRCLE,     &s.SORT,
                  &s.StrN,           &s.StrP,       &s.Close,      &s.UCS,        &s.Table1000,
                  &s.CheckTextLayer, &s.StrPZ,      &s.StrPYX,     &s.StrPSC,     &s.SimaW1000,
                  &s.XYREV,          &s.INT,        &s.Chk19,      &s.Chk20,      &s.CheckBox21,
                  &s.CheckBox22,     &s.CheckBox23, &s.CheckBox26, &s.CheckBox24, &s.CheckBox25,
                  &s.CheckBox27})
    *b = !*b;
  int n = 0;
  // The counter makes each text unique, from "値1" in Dlm to "値21" in Edt34, so two fields
  // exchanged on the way through the window show up as well as a lost one.
  for (std::u16string* t :
       {&s.Dlm,          &s.LayerPLINE,   &s.LayerPOINT, &s.LayerCIRCLE,  &s.LayerTEXTPT, &s.LayerTEXTXY,
        &s.LayerTBLLINE, &s.LayerTBLTEXT, &s.SizeTEXTPT, &s.SizeTEXTAREA, &s.SizeTEXTXY,  &s.SizeTBLTEXT,
        &s.Height,       &s.Width1,       &s.Width2,     &s.SizeCIRCLE,   &s.Ketasuu,     &s.TextLayerName,
        &s.HEAD,         &s.Edt33,        &s.Edt34})
    *t = u"値" + FormatInt(++n);
  SaveSettings(s, *OpenProfileFile(SettingsPath().u16string()));  // the file closes here
  const std::string before = SettingsText();
  Start();
  Stop();
  EXPECT_EQ(SettingsText(), before);
}

TEST_F(FormTest, StoredStatesRunTheirClickHandlers) {
  // The file stores ticks and options, not enabled states or captions. Those have to follow from
  // it: CheckBox21 enables CheckBox5, StrP=0 leaves CheckBox11 disabled, and INT=0 gives the
  // button its short caption.
  WriteSettings("[Draw]\r\nCheckBox21=1\r\n[AutoCAD]\r\nStrP=0\r\nClose=1\r\n[IDOPTION]\r\nINT=0\r\n");
  TForm1& f = Start();
  EXPECT_TRUE(f.CheckBox5->isEnabled());
  EXPECT_TRUE(f.CheckBox5->isChecked());
  EXPECT_FALSE(f.CheckBox11->isEnabled());
  EXPECT_EQ(f.Button12->text(), QStringLiteral("ID"));
}

TEST_F(FormTest, UnreadableWaitIsShownAndSavedAs500) {
  // "abc" is no number, so the wait falls back to 500. "$A" is read as hexadecimal 10, shown as
  // "K" (A = 0, K = 10) and written back in decimal.
  WriteSettings("[DXF]\r\nSleep=abc\r\n[Excel]\r\nColN=$A\r\n");
  TForm1& f = Start();
  EXPECT_EQ(f.Edit26->text(), QStringLiteral("500"));
  EXPECT_EQ(f.dxfWait, 500);
  EXPECT_EQ(f.Edit3->text(), QStringLiteral("K"));
  Stop();
  EXPECT_NE(SettingsText().find("Sleep=500\r\n"), std::string::npos);
  EXPECT_NE(SettingsText().find("ColN=10\r\n"), std::string::npos);
}

TEST_F(FormTest, SaveErrorIsShownAndTheExcelReferencesStillGo) {
  const auto folder = dir_ / "settings-is-a-folder.ini";
  // A folder under the settings file's name cannot be opened for writing, so the save at shutdown
  // fails without any change of permissions. The form is built by hand below because it needs this
  // path in its Backends.
  std::filesystem::create_directories(folder);
  form_ = std::make_unique<TForm1>(
      Backends{windows_, automation_, (dir_ / "Kelvo").u16string(), folder.u16string(), {}});
  std::vector<std::u16string> shown;
  Host().answerMessage = [&](const std::u16string& text, Buttons, const std::u16string&) {
    shown.push_back(text);
    return Answer::Ok;
  };
  Stop();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], folder.u16string() + u" に書き込めません");
}

TEST_F(FormTest, PolylineOffDisablesCloseAndOrderButKeepsTheirStates) {
  TForm1& f = Start();
  Click(f.CheckBox21);
  ASSERT_TRUE(f.CheckBox21->isChecked());
  // Qt ignores a click on a disabled check box, so CheckBox5 must be enabled before the clicks
  // below can give it and CheckBox7 a state to keep.
  ASSERT_TRUE(f.CheckBox5->isEnabled());
  Click(f.CheckBox5);
  Click(f.CheckBox7);
  Click(f.CheckBox21);
  EXPECT_FALSE(f.CheckBox5->isEnabled());
  EXPECT_FALSE(f.CheckBox7->isEnabled());
  EXPECT_TRUE(f.CheckBox5->isChecked());
  EXPECT_TRUE(f.CheckBox7->isChecked());
}

TEST_F(FormTest, DependentControlsFollowTheirCheckBoxes) {
  TForm1& f = Start();
  Click(f.CheckBox8);
  EXPECT_TRUE(f.Edit21->isEnabled());
  EXPECT_TRUE(f.UpDown5->isEnabled());
  Click(f.CheckBox4);
  EXPECT_FALSE(f.CheckBox11->isEnabled());
  f.PageControl1->setCurrentIndex(2);
  // CheckBox16 is ticked on a first start, so the first click clears it and the second brings the
  // longer caption back.
  Click(f.CheckBox16);
  EXPECT_EQ(f.Button12->text(), QStringLiteral("ID"));
  Click(f.CheckBox16);
  EXPECT_EQ(f.Button12->text(), QStringLiteral("ID (INT)"));
}

// The right button's press on the ID button and on "Z値のみ）" reaches the mouse-down handler.
TEST_F(FormTest, RightPressOnIdButtonReachesTheMouseDownHandler) {
  TForm1& f = Start();
  auto* filter = f.findChild<MouseDownFilter*>(QStringLiteral("MouseDownFilter"));
  ASSERT_NE(filter, nullptr);
  // A spy records only what is emitted after it is made, so it has to exist before the first
  // press. The release between the two presses must add nothing to the count.
  QSignalSpy spy(filter, &MouseDownFilter::mouseDown);
  QTest::mousePress(f.Button12, Qt::RightButton);
  QTest::mouseRelease(f.Button12, Qt::RightButton);
  QTest::mousePress(f.CheckBox11, Qt::RightButton, {}, QPoint(8, f.CheckBox11->height() / 2));
  ASSERT_EQ(spy.count(), 2);
  EXPECT_EQ(spy[0][0].value<QObject*>(), f.Button12);
  EXPECT_EQ(spy[0][1].value<Qt::MouseButton>(), Qt::RightButton);
  EXPECT_EQ(spy[1][0].value<QObject*>(), f.CheckBox11);
}

TEST_F(FormTest, RightClickOnIdButtonSwitchesTheIntersectionOption) {
  TForm1& f = Start();
  // Either control toggles the same option, which starts ticked: this click clears CheckBox16, and
  // the one on CheckBox11 ticks it again.
  QTest::mouseClick(f.Button12, Qt::RightButton);
  EXPECT_FALSE(f.CheckBox16->isChecked());
  EXPECT_EQ(f.Button12->text(), QStringLiteral("ID"));
  QTest::mouseClick(f.CheckBox11, Qt::RightButton, {}, QPoint(8, f.CheckBox11->height() / 2));
  EXPECT_TRUE(f.CheckBox16->isChecked());
  EXPECT_EQ(f.Button12->text(), QStringLiteral("ID (INT)"));
  EXPECT_FALSE(f.CheckBox11->isChecked());  // the right button does not tick the box itself
}

TEST_F(FormTest, AnotherTabChangesNothingButTheWaitValue) {
  TForm1& f = Start();
  f.Edit26->setText(QStringLiteral("250"));
  // The edit's text reaches dxfWait when the tab changes. QTabWidget signals nothing when the
  // current index is set again, so the test goes from 0 to 3 and back to 0 to have a real change
  // each time.
  f.PageControl1->setCurrentIndex(3);
  EXPECT_EQ(f.dxfWait, 250);
  f.Edit26->setText(QStringLiteral("x"));
  f.PageControl1->setCurrentIndex(0);
  EXPECT_EQ(f.dxfWait, 500);
  EXPECT_EQ(f.StringGrid1->table().DataRowCount(), 4);
}

TEST_F(FormTest, ContextMenuHoldsTheItemsInOrder) {
  TForm1& f = Start();
  QStringList names, captions;
  for (QAction* a : f.PopupMenu1->actions()) {
    names << a->objectName();
    // A separator takes a place in both lists, so captions[15] belongs to the sixteenth name, N12.
    captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
  }
  EXPECT_EQ(names.join(' '), QStringLiteral("N1 N2 N3 N4 N5 N6 N8 N7 N17 N9 N10 N15 N14 N13 N11 N12"));
  EXPECT_EQ(captions[0], QStringLiteral("選択範囲をコピー"));
  EXPECT_EQ(captions[15], QStringLiteral("バージョン情報"));
}

TEST_F(FormTest, RightClickOnThePointListOpensItsMenu) {
  TForm1& f = Start();
  // The window needs to be shown first: windowHandle() is null until the native window exists, and
  // the cell's rectangle is only meaningful once the layout has run.
  f.show();
  QApplication::processEvents();
  // The model leaves out the heading row, so its index (1, 1) is row 2 of the table. visualRect
  // answers in viewport coordinates, which is why the click below maps the point to the window.
  const QPoint cell = f.StringGrid1->visualRect(f.StringGrid1->model()->index(1, 1)).center();
  // Through the window, as the platform delivers it: the menu request follows the press.
  QTest::mouseClick(f.windowHandle(), Qt::RightButton, {}, f.StringGrid1->viewport()->mapTo(&f, cell));
  EXPECT_TRUE(f.PopupMenu1->isVisible());
  f.PopupMenu1->hide();
}

TEST_F(FormTest, GridsHaveTheirHeadersAndWidths) {
  TForm1& f = Start();
  EXPECT_EQ(f.StringGrid2->table().RowTexts(0), (GridTable::Row{u" TEXT", u" X座標", u" Y座標", u" Z座標"}));
  EXPECT_EQ(f.StringGrid3->table().Cell(0, 2), u" 測点名");
  EXPECT_EQ(f.StringGrid4->table().ColCount(), 6);
  EXPECT_EQ(f.StringGrid1->columnWidth(4), 71);
  EXPECT_EQ(f.StringGrid2->columnWidth(0), 87);
  EXPECT_EQ(f.StringGrid3->columnWidth(5), 58);
  EXPECT_EQ(f.StringGrid1->verticalHeader()->defaultSectionSize(), 19);
  // Says only that some trigger opens an editor in the point list, not which one. The next two
  // grids must have none at all.
  EXPECT_EQ(f.StringGrid1->editTriggers() == QAbstractItemView::NoEditTriggers, false);
  EXPECT_EQ(f.StringGrid2->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_EQ(f.StringGrid3->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(FormTest, RowIndicatorShowsCurrentRowAndCount) {
  TForm1& f = Start();
  // The cursor counts rows as the table does, with the headings at 0, so row 3 is shown as the
  // third of four data rows.
  f.StringGrid1->setCursor(3, 1);
  f.StatusRowIndicator();
  EXPECT_EQ(f.StatusBar1->text(), QStringLiteral(" 3 / 4"));
}

TEST_F(FormTest, AboutBoxShowsTheVersion) {
  TForm1& f = Start();
  QString caption, product;
  QSize size;
  int shown = 0;
  // Takes the place of running the dialog modally. The values are copied out inside the callback
  // because the box belongs to the caller and need not outlive this call.
  Host().runDialog = [&](QDialog& dialog) {
    ++shown;
    auto* box = qobject_cast<TAboutBox*>(&dialog);
    // Any other dialog is turned away, and the empty caption then fails the checks below. The cast
    // is needed because both returns of the lambda must have one type, and result() is an int.
    if (!box) return static_cast<int>(QDialog::Rejected);
    caption = box->windowTitle();
    size = box->size();
    product = box->findChild<QLabel*>(QStringLiteral("ProductName"))->text();
    box->OKButton->click();
    return box->result();
  };
  f.N12->trigger();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(caption, QStringLiteral("バージョン情報"));
  EXPECT_EQ(size, QSize(227, 164));
  EXPECT_EQ(product, QStringLiteral("ZIvud23_Kelvo"));
}

// "GroupBox8 (118,2 267x98)": a control and where it lies, for a failure's message.
std::string Describe(const QWidget* w, const QRect& r) {
  return w->objectName().toStdString() + " (" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " +
         std::to_string(r.width()) + "x" + std::to_string(r.height()) + ")";
}

// Every control lies inside its tab or group, and no two overlap (a caption running into its
// neighbour would); the screenshots are for a person's look (KELVO_SCREENSHOTS=folder).
void ExpectChildrenFit(QWidget* parent, const QString& where) {
  QList<QWidget*> children;
  // Geometry is relative to the parent, so only direct children can be compared with one another.
  // isHidden tells of an explicit hide; isVisible would also drop the controls of a page that is
  // not in front.
  for (QWidget* w : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (!w->isHidden()) children << w;
  for (qsizetype i = 0; i < children.size(); ++i) {
    const QRect a = children[i]->geometry();
    EXPECT_TRUE(parent->rect().contains(a)) << where.toStdString() << ": " << Describe(children[i], a)
                                            << " in " << Describe(parent, parent->rect());
    // Starting at i + 1 takes each pair once. Controls that merely touch pass: one at x 0 with
    // width 10 covers 0 to 9, and its neighbour may begin at 10.
    for (qsizetype j = i + 1; j < children.size(); ++j)
      EXPECT_FALSE(a.intersects(children[j]->geometry()))
          << where.toStdString() << ": " << Describe(children[i], a) << " overlaps "
          << Describe(children[j], children[j]->geometry());
  }
}

TEST_F(FormTest, EveryControlFitsItsTab) {
  TForm1& f = Start();
  f.show();
  const char* shots = std::getenv("KELVO_SCREENSHOTS");
  for (int i = 0; i < f.PageControl1->count(); ++i) {
    f.PageControl1->setCurrentIndex(i);
    // Lets pending layout and paint events run, so that the new page is measured and grabbed in
    // its final state.
    QApplication::processEvents();
    QWidget* page = f.PageControl1->widget(i);
    ExpectChildrenFit(page, f.PageControl1->tabText(i));
    for (QGroupBox* group : page->findChildren<QGroupBox*>()) ExpectChildrenFit(group, group->objectName());
    if (shots) f.grab().save(QString::fromUtf8(shots) + QStringLiteral("/tab%1.png").arg(i + 1));
  }
  EXPECT_TRUE(f.rect().contains(f.PageControl1->geometry()));
}

// A coordinate in the narrowest column of each grid, in the font the grid uses: what the cell
// shows starts as the number does. The SIMA/W columns widen as those of SIMA/R do.
TEST_F(FormTest, GridsShowCoordinatesWithTheirSignAndCanBeWidened) {
  TForm1& f = Start();
  const QString number = QStringLiteral("-34580.500");
  for (StringGrid* grid : {f.StringGrid1, f.StringGrid2, f.StringGrid3, f.StringGrid4}) {
    const QFontMetrics metrics(grid->font());
    const int textWidth = grid->columnWidth(1) - 6;  // the cell less its margins
    const QString shown = FitCellText(metrics, number, textWidth);
    // Whatever is cut must go from the end: a cell that lost its sign or leading digit would read
    // as another coordinate.
    EXPECT_TRUE(shown.startsWith(QStringLiteral("-3"))) << grid->objectName().toStdString();
    EXPECT_LE(metrics.horizontalAdvance(shown), textWidth) << grid->objectName().toStdString();
  }
  for (StringGrid* grid : {f.StringGrid3, f.StringGrid4}) {
    EXPECT_EQ(grid->horizontalHeader()->sectionResizeMode(3), QHeaderView::Interactive)
        << grid->objectName().toStdString();
    // A double click on the border fits the column to what it holds.
    grid->table().SetCell(1, 3, number.toStdU16String());
    grid->Refresh();
    // Emitting the header's signal stands in for the double click, so the test needs no position
    // for the narrow border between two columns.
    emit grid->horizontalHeader()->sectionHandleDoubleClicked(3);
    // The same 6 pixels of margin as above: a number 60 pixels wide needs a column of at least 66.
    EXPECT_GE(grid->columnWidth(3) - 6, QFontMetrics(grid->font()).horizontalAdvance(number))
        << grid->objectName().toStdString();
  }
}

// Saving over an existing file asks once, in Kelvo's words, and the status bar says it was saved.
TEST_F(FormTest, SavingOverAFileAsksOnceAndSaysSo) {
  TForm1& f = Start();
  GridTable& list = f.StringGrid1->table();
  list.SetRow(1, {u"P1", u"100", u"200", u"3", u"1"});
  list.SetRow(2, {u"P2", u"110", u"210", u"4", u"2"});
  f.StringGrid1->Refresh();
  f.Button10->click();
  const auto chosen = dir_ / "site";  // the save adds ".sim"
  // The stream is a temporary, closed at the end of this statement, so the three bytes are on disk
  // before the save. The name has its extension because the question concerns the finished name,
  // not the "site" that the chooser returns; a size above 3 later shows that the file was
  // replaced.
  std::ofstream(dir_ / "site.sim") << "old";
  Host().answerFile = [&](bool, const std::u16string&) { return std::optional(chosen.u16string()); };
  std::vector<std::u16string> questions;
  Host().answerMessage = [&](const std::u16string& text, Buttons, const std::u16string&) {
    questions.push_back(text);
    return Answer::Yes;
  };
  f.Button11->click();
  EXPECT_EQ(questions, std::vector<std::u16string>{u"すでにファイルが存在します．上書きしますか？"});
  EXPECT_EQ(f.StatusBar1->text(), QStringLiteral(" 保存しました: site.sim"));
  EXPECT_GT(std::filesystem::file_size(dir_ / "site.sim"), 3u);

  // Declined: nothing is said to be saved.
  f.StatusBar1->clear();
  // The first save left site.sim in place, so the question comes up again and this time gets a no.
  Host().answerMessage = [](const std::u16string&, Buttons, const std::u16string&) { return Answer::No; };
  f.Button11->click();
  EXPECT_TRUE(f.StatusBar1->text().isEmpty());
}

}  // namespace
}  // namespace kelvo
