/*
 * Asks ChooseProgramFiles for both paths and creates the fallback folder, parents included, only
 * when the files are to live there.
 */
#include "gui/program_files.h"

#include <QDir>

#include "settings/settings_file.h"

namespace kelvo {

ProgramFiles LocateProgramFiles(const QString& programPath, const QString& fallbackFolder) {
  const ProgramFileLocations files =
      ChooseProgramFiles(programPath.toStdU16String(), fallbackFolder.toStdU16String());
  if (files.inFallbackFolder) QDir().mkpath(fallbackFolder);
  return {files.settingsPath, files.scratchDxfPath};
}

}  // namespace kelvo
