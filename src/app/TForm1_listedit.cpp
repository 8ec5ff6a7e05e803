#include "app/TForm1.h"

namespace kelvo {

void TForm1::N1Click() {
  // built with its subsystem
}
void TForm1::N2Click() {
  // built with its subsystem
}
void TForm1::N4Click() {
  // built with its subsystem
}
void TForm1::N5Click() {
  // built with its subsystem
}
void TForm1::N7Click() {
  // built with its subsystem
}
void TForm1::N8Click() {
  // built with its subsystem
}
void TForm1::N17Click() {
  // built with its subsystem
}
void TForm1::N10Click() {
  // built with its subsystem
}
void TForm1::N15Click() {
  // built with its subsystem
}
void TForm1::N13Click() {
  // built with its subsystem
}
bool TForm1::StringGridKeyDown(StringGrid*, int, Qt::KeyboardModifiers) { return false; }
CellStyle TForm1::StringGrid3DrawCell(int, int, bool) { return {}; }
CellStyle TForm1::StringGrid4DrawCell(int, int, bool) { return {}; }

}  // namespace kelvo
