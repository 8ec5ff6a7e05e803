#include "app/TForm1.h"

namespace kelvo {

void TForm1::Button4Click() {
  // built with its subsystem
}
void TForm1::Button6Click() {
  // built with its subsystem
}
void TForm1::EntToSL() {
  // built with its subsystem
}
void TForm1::CheckBox1Click() {
  // built with its subsystem
}
void TForm1::EntToSL2() {
  // built with its subsystem
}
void TForm1::StringGrid2FixedCellClick(int, int) {
  // built with its subsystem
}
CellStyle TForm1::StringGrid2DrawCell(int, int, bool) { return {}; }
void TForm1::StringGrid2Click() {
  // built with its subsystem
}
void TForm1::Button12Click() {
  // built with its subsystem
}
void TForm1::CheckBox11MouseDown(Qt::MouseButton) {
  // built with its subsystem
}
void TForm1::SpeedButton3Click() {
  // built with its subsystem
}
void TForm1::StringGrid1Click() {
  // built with its subsystem
}
void TForm1::SpeedButton1Click() {
  // built with its subsystem
}
void TForm1::SpeedButton2Click() {
  // built with its subsystem
}

}  // namespace kelvo
