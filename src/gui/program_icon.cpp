/*
 * Builds one icon from six embedded pictures, so that Qt can pick a fitting size.
 */
#include "gui/program_icon.h"

#include <QString>

namespace kelvo {

QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64, 256})
    icon.addFile(QStringLiteral(":/kelvo/icon/kelvo-%1.png").arg(size), QSize(size, size));
  return icon;
}

}  // namespace kelvo
