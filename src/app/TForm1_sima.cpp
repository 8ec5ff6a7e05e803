#include "app/TForm1.h"

namespace kelvo {

void TForm1::Button9Click() {
  // built with its subsystem
}
void TForm1::CheckBox13Click() {
  // built with its subsystem
}
void TForm1::Button10Click() {
  // built with its subsystem
}
void TForm1::CheckBox14Click() {
  // built with its subsystem
}
void TForm1::Button11Click() {
  // built with its subsystem
}

}  // namespace kelvo
