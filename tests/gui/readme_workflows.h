#pragma once
// The README's workflows, step by step on Kelvo's window, alike on every system: the caller starts
// the stand-ins with the drawing, the sheet and the user's answers named here, and compares what
// the workflow leaves (the drawing, the SIMA file) with the same golden file on every system.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <optional>

#include "gui/TForm1.h"
#include "gui/area_tab.h"
#include "gui/qt_ui_host.h"

namespace kelvo::readme_workflows {

inline constexpr char kSampleDrawing[] = "data/samples/site.dxf";
inline constexpr char kSampleSheet[] = "data/samples/points.csv";
inline constexpr char kCrossingLines[] = "tests/data/cad/crossing_lines.dxf";

// "Excelから" → "CADへ" (points and names), "XY 作表" and, for the parcel of rows 4 to 8,
// "求積表 作表", on an empty drawing: the two corners are picked in turn.
inline constexpr char16_t kTableCorners[] = u"point -34800,12500\npoint -34800,12200\n";
inline constexpr char kSheetToDrawingGolden[] = "tests/data/desktop/sheet_plot_tables.dxf";
inline void SheetToDrawingAndTables(TForm1& form) {
  form.CheckBox8->setChecked(true);                 // Z座標
  QTest::mouseClick(form.Button1, Qt::LeftButton);  // Excelから
  form.CheckBox21->setChecked(false);
  form.CheckBox22->setChecked(true);
  form.CheckBox23->setChecked(true);
  form.CheckBox26->setChecked(false);
  form.CheckBox4->setChecked(false);
  QTest::mouseClick(form.Button2, Qt::LeftButton);  // CADへ
  QTest::mouseClick(form.Button3, Qt::LeftButton);  // XY 作表
  form.Edit31->setText(QStringLiteral("4-8"));      // プロット範囲
  form.PageControl1->setCurrentWidget(form.TabSheet7);
  QTest::mouseClick(form.TabSheet7->AreaTableButton, Qt::LeftButton);  // 求積表 作表
}

// "CADから" with a window around the stations of the sample drawing, "CIRCLE" unticked, and on
// the SIMA/W tab, in metres, "データ作成" and "保存".
inline constexpr char16_t kWindowAroundTheStations[] = u"window -34700,12200 -34400,12500\n";
inline constexpr char kDrawingToSimaGolden[] = "tests/data/desktop/site_harvest.sim";
inline void DrawingToSima(TForm1& form, QtUiHost& host, const std::filesystem::path& sima) {
  QTest::mouseClick(form.Button4, Qt::LeftButton);  // CADから
  QTest::mouseClick(form.CheckBox6, Qt::LeftButton, {}, QPoint(8, form.CheckBox6->height() / 2));  // CIRCLE
  form.PageControl1->setCurrentWidget(form.TabSheet6);
  form.CheckBox14->setChecked(false);                // 1/1000
  QTest::mouseClick(form.Button10, Qt::LeftButton);  // データ作成
  host.answerFile = [sima](bool, const std::u16string&) { return std::optional(sima.u16string()); };
  QTest::mouseClick(form.Button11, Qt::LeftButton);  // 保存
}

// "ID (INT)": a click near the crossing of two lines, then Esc; the first start names it 101.
inline constexpr char16_t kPickNearTheCrossing[] = u"point 5.02,4.98\ncancel\n";
inline const GridTable::Row kPickedRow{u"101", u"5", u"5", u"0", u"1"};
inline void PickWithTheIntersectionSnap(TForm1& form) {
  if (!form.CheckBox16->isChecked()) form.CheckBox16->setChecked(true);
  QTest::mouseClick(form.Button12, Qt::LeftButton);
}

}  // namespace kelvo::readme_workflows
