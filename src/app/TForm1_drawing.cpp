#include "app/TForm1.h"

namespace kelvo {

void TForm1::Button2Click(QObject*) {
  // built with its subsystem
}
void TForm1::Button3Click(QObject*) {
  // built with its subsystem
}
CellStyle TForm1::StringGrid1DrawCell(int, int, bool) { return {}; }

}  // namespace kelvo
