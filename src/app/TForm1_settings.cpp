// Between the settings file's values and the window's controls.

#include <QCheckBox>
#include <QLineEdit>

#include "app/TForm1.h"
#include "app/settings/settings.h"
#include "base/numbers.h"

namespace kelvo {
namespace {

// Q and U are a pair: ApplySettings puts a stored text into an edit through Q, and CollectSettings
// takes it back through U.
QString Q(const std::u16string& text) {
  return QString::fromStdU16String(text);
}
std::u16string U(const QLineEdit* edit) {
  return edit->text().toStdU16String();
}

// A column up-down and the letter edit beside it ("A" + position).
void SetColumn(UpDown* upDown, QLineEdit* letter, int position) {
  // The letter is made from the position the up-down holds after the call, not from the argument,
  // so the two controls agree. Position 2 gives 'A' + 2, which is "C"; only 0 to 25 give a letter.
  upDown->setPosition(position);
  letter->setText(QString(QChar(u'A' + upDown->position())));
}

}  // namespace

// In the order the file is read: a check box's click handler runs as its stored state arrives.
void TForm1::ApplySettings(const Settings& s) {
  // move() sets the same frame position that x() and y() return in CollectSettings, so the window
  // comes back to where it was.
  move(s.Left, s.Top);
  SetColumn(UpDown1, Edit3, s.ColN);
  SetColumn(UpDown2, Edit4, s.ColX);
  SetColumn(UpDown3, Edit5, s.ColY);
  SetColumn(UpDown5, Edit21, s.ColZ);
  // Because handlers run during these calls, the order of the lines matters: a handler that reads
  // another control finds its stored value only if that control was set further up.
  SetCheckedAsClick(CheckBox8, s.FlagZ);
  UpDown4->setPosition(s.RowS);
  Edit7->setText(Q(s.Dlm));
  SetCheckedAsClick(CheckBox1, s.PLINE);
  SetCheckedAsClick(CheckBox2, s.POINT);
  SetCheckedAsClick(CheckBox6, s.CIRCLE);
  SetCheckedAsClick(CheckBox7, s.SORT);
  SetCheckedAsClick(CheckBox3, s.StrN);
  SetCheckedAsClick(CheckBox4, s.StrP);
  SetCheckedAsClick(CheckBox5, s.Close);
  Edit2->setText(Q(s.LayerPLINE));
  Edit8->setText(Q(s.LayerPOINT));
  Edit18->setText(Q(s.LayerCIRCLE));
  Edit9->setText(Q(s.LayerTEXTPT));
  Edit10->setText(Q(s.LayerTEXTXY));
  Edit11->setText(Q(s.LayerTBLLINE));
  Edit12->setText(Q(s.LayerTBLTEXT));
  // Sizes are kept as text, so they are stored as typed. Edit1, Edit13 to Edit17 and Edit19 become
  // numbers only when a drawing reads them through NumberOf.
  Edit1->setText(Q(s.SizeTEXTPT));
  Edit28->setText(Q(s.SizeTEXTAREA));
  Edit13->setText(Q(s.SizeTEXTXY));
  Edit14->setText(Q(s.SizeTBLTEXT));
  Edit15->setText(Q(s.Height));
  Edit16->setText(Q(s.Width1));
  Edit17->setText(Q(s.Width2));
  Edit19->setText(Q(s.SizeCIRCLE));
  Edit20->setText(Q(s.Ketasuu));
  SetCheckedAsClick(UCS, s.UCS);
  // The wait is held twice, as a number in dxfWait and as text in Edit26, and both are set here so
  // that they start out equal.
  dxfWait = s.Sleep;
  Edit26->setText(Q(FormatInt(s.Sleep)));
  SetCheckedAsClick(CheckBox9, s.Table1000);
  // This position is the number of label decimals that Button2Click hands to the plot.
  UpDown6->setPosition(s.RoundOff);
  UpDown7->setPosition(s.IDRoundOff);
  SetCheckedAsClick(CheckBox10, s.CheckTextLayer);
  Edit29->setText(Q(s.TextLayerName));
  SetCheckedAsClick(CheckBox11, s.StrPZ);
  // CheckBox12 and CheckBox13 are the options for reading SIMA records; CheckBox14, CheckBox15 and
  // Edit30 below are those for writing them.
  SetCheckedAsClick(CheckBox12, s.StrPYX);
  SetCheckedAsClick(CheckBox13, s.StrPSC);
  SetCheckedAsClick(CheckBox14, s.SimaW1000);
  SetCheckedAsClick(CheckBox15, s.XYREV);
  Edit30->setText(Q(s.HEAD));
  SetCheckedAsClick(CheckBox16, s.INT);
  SetCheckedAsClick(CheckBox19, s.Chk19);
  SetCheckedAsClick(CheckBox20, s.Chk20);
  Edit33->setText(Q(s.Edt33));
  Edit34->setText(Q(s.Edt34));
  // From here the fields bear the names of the check boxes: s.CheckBox21 is the stored state,
  // CheckBox21 the control.
  SetCheckedAsClick(CheckBox21, s.CheckBox21);
  SetCheckedAsClick(CheckBox22, s.CheckBox22);
  SetCheckedAsClick(CheckBox23, s.CheckBox23);
  SetCheckedAsClick(CheckBox26, s.CheckBox26);
  SetCheckedAsClick(CheckBox24, s.CheckBox24);
  SetCheckedAsClick(CheckBox25, s.CheckBox25);
  SetCheckedAsClick(CheckBox27, s.CheckBox27);
}

// The reverse of ApplySettings: a new setting needs a line in both, with the same control. The
// control numbers do not follow the fields, as ColZ belongs to UpDown5 while UpDown4 holds RowS.
// This side only reads, so its order is free.
Settings TForm1::CollectSettings() const {
  Settings s;
  s.Left = x();
  s.Top = y();
  // The letters in Edit3, Edit4, Edit5 and Edit21 are not collected, since SetColumn makes them
  // again from the positions.
  s.ColN = UpDown1->position();
  s.ColX = UpDown2->position();
  s.ColY = UpDown3->position();
  s.ColZ = UpDown5->position();
  s.FlagZ = CheckBox8->isChecked();
  s.RowS = UpDown4->position();
  s.Dlm = U(Edit7);
  s.PLINE = CheckBox1->isChecked();
  s.POINT = CheckBox2->isChecked();
  s.CIRCLE = CheckBox6->isChecked();
  s.SORT = CheckBox7->isChecked();
  s.StrN = CheckBox3->isChecked();
  s.StrP = CheckBox4->isChecked();
  s.Close = CheckBox5->isChecked();
  s.LayerPLINE = U(Edit2);
  s.LayerPOINT = U(Edit8);
  s.LayerCIRCLE = U(Edit18);
  s.LayerTEXTPT = U(Edit9);
  s.LayerTEXTXY = U(Edit10);
  s.LayerTBLLINE = U(Edit11);
  s.LayerTBLTEXT = U(Edit12);
  s.SizeTEXTPT = U(Edit1);
  s.SizeTEXTAREA = U(Edit28);
  s.SizeTEXTXY = U(Edit13);
  s.SizeTBLTEXT = U(Edit14);
  s.Height = U(Edit15);
  s.Width1 = U(Edit16);
  s.Width2 = U(Edit17);
  s.SizeCIRCLE = U(Edit19);
  s.Ketasuu = U(Edit20);
  s.UCS = UCS->isChecked();
  // Taken from the edit and not from dxfWait, so the value stored is the one the window shows.
  s.Sleep = ParseProfileInt(U(Edit26), 500);
  s.Table1000 = CheckBox9->isChecked();
  s.RoundOff = UpDown6->position();
  s.IDRoundOff = UpDown7->position();
  s.CheckTextLayer = CheckBox10->isChecked();
  s.TextLayerName = U(Edit29);
  s.StrPZ = CheckBox11->isChecked();
  s.StrPYX = CheckBox12->isChecked();
  s.StrPSC = CheckBox13->isChecked();
  s.SimaW1000 = CheckBox14->isChecked();
  s.XYREV = CheckBox15->isChecked();
  s.HEAD = U(Edit30);
  s.INT = CheckBox16->isChecked();
  s.Chk19 = CheckBox19->isChecked();
  s.Chk20 = CheckBox20->isChecked();
  s.Edt33 = U(Edit33);
  s.Edt34 = U(Edit34);
  s.CheckBox21 = CheckBox21->isChecked();
  s.CheckBox22 = CheckBox22->isChecked();
  s.CheckBox23 = CheckBox23->isChecked();
  s.CheckBox26 = CheckBox26->isChecked();
  s.CheckBox24 = CheckBox24->isChecked();
  s.CheckBox25 = CheckBox25->isChecked();
  s.CheckBox27 = CheckBox27->isChecked();
  return s;
}

}  // namespace kelvo
