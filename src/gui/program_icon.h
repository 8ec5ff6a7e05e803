#pragma once
// Kelvo's program icon (src/app/icon): the window's icon, the picture of the version box, and on
// Windows the icon of the program files themselves (kelvo.ico, the same marks).

#include <QIcon>

namespace kelvo {

QIcon ProgramIcon();

}  // namespace kelvo
