// The settings file here: Kelvo's own INI file, with the profile functions' semantics.

#include <memory>

#include "platform/ini_profile_file.h"

namespace kelvo {

std::unique_ptr<ProfileFile> OpenProfileFile(std::u16string path) {
  return std::make_unique<IniProfileFile>(std::move(path));
}

std::unique_ptr<ProfileFile> OpenProfileFileCopy(std::u16string path) {
  return std::make_unique<IniProfileFile>(std::move(path), true);
}

}  // namespace kelvo
