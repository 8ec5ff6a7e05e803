#pragma once
// Where the settings file and the scratch DXF file live.

#include <QString>
#include <string>

namespace kelvo {

struct ProgramFiles {
  std::u16string settingsPath;
  std::u16string scratchDxfPath;
};

// Beside the program file, named after it, where that folder can be written (ChooseProgramFiles).
// An installed program's folder usually cannot: then the files go to `fallbackFolder` (the user's
// configuration folder), which is created when missing.
ProgramFiles LocateProgramFiles(const QString& programPath, const QString& fallbackFolder);

}  // namespace kelvo
