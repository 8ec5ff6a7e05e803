#pragma once
// Where the settings file and the scratch DXF file live, whether Kelvo may write there, and the
// save of the settings file as a whole.

#include <functional>
#include <string>

#include "settings/settings.h"

namespace kelvo {

// Found by trying (a temporary file created and removed): no check of attributes knows every
// system's access rules, such as those of an installed program's folder on Windows.
bool CanCreateFilesIn(const std::u16string& folder);
// An existing file that is not marked read-only and opens for writing.
bool CanReplaceFile(const std::u16string& path);

struct ProgramFileLocations {
  std::u16string settingsPath;
  std::u16string scratchDxfPath;
  bool inFallbackFolder = false;  // one of them lies in the fallback folder, which may not exist yet
};

// What the choice asks of the file system; tests answer for it.
struct FileSystemProbe {
  std::function<bool(const std::u16string& folder)> canCreateFilesIn = CanCreateFilesIn;
  std::function<bool(const std::u16string& path)> exists;
  std::function<bool(const std::u16string& path)> canReplace = CanReplaceFile;
  std::function<std::u16string(const std::u16string& path)> commandLinePath;
  static FileSystemProbe Real();
};

// Both files belong beside the program, named after it. A settings file that is there is read from
// there even when it cannot be written (the save then reports it); otherwise it goes to
// `fallbackFolder` when the program's folder cannot be written. The scratch file stays beside the
// program only where it can be written and where its command-line path has no blank; otherwise it
// goes to `fallbackFolder` too.
ProgramFileLocations ChooseProgramFiles(const std::u16string& programPath,
                                        const std::u16string& fallbackFolder,
                                        const FileSystemProbe& probe = FileSystemProbe::Real());

// Writes every key of SaveSettings into a copy of the file in the system's temporary folder,
// through this system's profile backend (so that its encoding rules hold), and replaces the file
// with the copy through ReplacingFile: a crash, a kill or a full disk leaves the previous file
// whole, and a failed save changes no key. A read-only file or a folder that cannot be written
// raises KelvoError "<path> に書き込めません".
void SaveSettingsFile(const Settings& settings, const std::u16string& path);

}  // namespace kelvo
