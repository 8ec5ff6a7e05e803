// Between the settings file's values and the window's controls: one list of which control shows
// which option, used in both directions.

#include <QCheckBox>
#include <QLineEdit>
#include <variant>
#include <vector>

#include "base/numbers.h"
#include "gui/TForm1.h"
#include "settings/settings.h"

namespace kelvo {
namespace {

// One option and the control that shows it: a check box (Boolean), an up-down (integer, with the
// column letter edit beside a column's up-down), an edit (text; an integer only for the DXF wait).
struct Binding {
  std::variant<bool Settings::*, int Settings::*, std::u16string Settings::*> member;
  QWidget* control;
  QLineEdit* letter = nullptr;
};

// In the order the file is read, so that stored check states arrive, and their click handlers
// run, in that order.
std::vector<Binding> Bindings(const TForm1& f) {
  return {
      {&Settings::ColN, f.UpDown1, f.Edit3},
      {&Settings::ColX, f.UpDown2, f.Edit4},
      {&Settings::ColY, f.UpDown3, f.Edit5},
      {&Settings::ColZ, f.UpDown5, f.Edit21},
      {&Settings::FlagZ, f.CheckBox8},
      {&Settings::RowS, f.UpDown4},
      {&Settings::Dlm, f.Edit7},
      {&Settings::PLINE, f.CheckBox1},
      {&Settings::POINT, f.CheckBox2},
      {&Settings::CIRCLE, f.CheckBox6},
      {&Settings::SORT, f.CheckBox7},
      {&Settings::StrN, f.CheckBox3},
      {&Settings::StrP, f.CheckBox4},
      {&Settings::Close, f.CheckBox5},
      {&Settings::LayerPLINE, f.Edit2},
      {&Settings::LayerPOINT, f.Edit8},
      {&Settings::LayerCIRCLE, f.Edit18},
      {&Settings::LayerTEXTPT, f.Edit9},
      {&Settings::LayerTEXTXY, f.Edit10},
      {&Settings::LayerTBLLINE, f.Edit11},
      {&Settings::LayerTBLTEXT, f.Edit12},
      {&Settings::SizeTEXTPT, f.Edit1},
      {&Settings::SizeTEXTAREA, f.Edit28},
      {&Settings::SizeTEXTXY, f.Edit13},
      {&Settings::SizeTBLTEXT, f.Edit14},
      {&Settings::Height, f.Edit15},
      {&Settings::Width1, f.Edit16},
      {&Settings::Width2, f.Edit17},
      {&Settings::SizeCIRCLE, f.Edit19},
      {&Settings::Ketasuu, f.Edit20},
      {&Settings::UCS, f.UCS},
      {&Settings::Sleep, f.Edit26},
      {&Settings::Table1000, f.CheckBox9},
      {&Settings::RoundOff, f.UpDown6},
      {&Settings::IDRoundOff, f.UpDown7},
      {&Settings::CheckTextLayer, f.CheckBox10},
      {&Settings::TextLayerName, f.Edit29},
      {&Settings::StrPZ, f.CheckBox11},
      {&Settings::StrPYX, f.CheckBox12},
      {&Settings::StrPSC, f.CheckBox13},
      {&Settings::SimaW1000, f.CheckBox14},
      {&Settings::XYREV, f.CheckBox15},
      {&Settings::HEAD, f.Edit30},
      {&Settings::INT, f.CheckBox16},
      {&Settings::Chk19, f.CheckBox19},
      {&Settings::Chk20, f.CheckBox20},
      {&Settings::Edt33, f.Edit33},
      {&Settings::Edt34, f.Edit34},
      {&Settings::CheckBox21, f.CheckBox21},
      {&Settings::CheckBox22, f.CheckBox22},
      {&Settings::CheckBox23, f.CheckBox23},
      {&Settings::CheckBox26, f.CheckBox26},
      {&Settings::CheckBox24, f.CheckBox24},
      {&Settings::CheckBox25, f.CheckBox25},
      {&Settings::CheckBox27, f.CheckBox27},
  };
}

}  // namespace

void TForm1::ApplySettings(const Settings& s) {
  move(s.Left, s.Top);
  for (const Binding& b : Bindings(*this)) {
    if (auto m = std::get_if<bool Settings::*>(&b.member)) {
      SetCheckedAsClick(static_cast<QCheckBox*>(b.control), s.**m);
    } else if (auto m = std::get_if<std::u16string Settings::*>(&b.member)) {
      static_cast<QLineEdit*>(b.control)->setText(QString::fromStdU16String(s.**m));
    } else if (auto m = std::get_if<int Settings::*>(&b.member)) {
      if (auto* upDown = qobject_cast<UpDown*>(b.control)) {
        upDown->setPosition(s.**m);
        if (b.letter) b.letter->setText(QString(QChar(u'A' + upDown->position())));
      } else {
        dxfWait = s.**m;  // held as a number, shown as its text
        static_cast<QLineEdit*>(b.control)->setText(QString::number(s.**m));
      }
    }
  }
  ApplyGeoSettings(s);
}

// The controls as they stand: edit texts unchecked and unconverted.
Settings TForm1::CollectSettings() const {
  Settings s;
  s.Left = x();
  s.Top = y();
  for (const Binding& b : Bindings(*this)) {
    if (auto m = std::get_if<bool Settings::*>(&b.member)) {
      s.** m = static_cast<QCheckBox*>(b.control)->isChecked();
    } else if (auto m = std::get_if<std::u16string Settings::*>(&b.member)) {
      s.** m = static_cast<QLineEdit*>(b.control)->text().toStdU16String();
    } else if (auto m = std::get_if<int Settings::*>(&b.member)) {
      if (auto* upDown = qobject_cast<UpDown*>(b.control))
        s.** m = upDown->position();
      else
        s.** m = ParseProfileInt(static_cast<QLineEdit*>(b.control)->text().toStdU16String(), 500);
    }
  }
  CollectGeoSettings(s);
  return s;
}

}  // namespace kelvo
