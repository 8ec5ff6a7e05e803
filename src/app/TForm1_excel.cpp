#include "app/TForm1.h"

namespace kelvo {

void TForm1::GetExcelApp() {
  // built with its subsystem
}
void TForm1::ExcelRowSelect(int) {
  // built with its subsystem
}
void TForm1::ExcelColSelect(int) {
  // built with its subsystem
}
void TForm1::UpDown1Click() {
  // built with its subsystem
}
void TForm1::UpDown2Click() {
  // built with its subsystem
}
void TForm1::UpDown3Click() {
  // built with its subsystem
}
void TForm1::UpDown4Click() {
  // built with its subsystem
}
void TForm1::UpDown5Click() {
  // built with its subsystem
}
void TForm1::Button1Click() {
  // built with its subsystem
}
void TForm1::Button5Click() {
  // built with its subsystem
}
void TForm1::Button7Click() {
  // built with its subsystem
}

}  // namespace kelvo
