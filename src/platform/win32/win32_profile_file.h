#pragma once
// The settings file through the system's profile functions, for the files that they read as
// Kelvo's INI file does (OpenProfileFile gives the others to that file). A value that the ANSI
// code page cannot hold hands the file over to Kelvo's INI file, which keeps it in UTF-8, where
// the profile functions would write "?".

#include <memory>

#include "platform/profile_file.h"

namespace kelvo {

class Win32ProfileFile : public ProfileFile {
 public:
  explicit Win32ProfileFile(std::u16string path) : path_(std::move(path)) {}

  std::optional<std::u16string> ReadString(const std::u16string& section, const std::u16string& key) override;
  void WriteString(const std::u16string& section, const std::u16string& key,
                   const std::u16string& value) override;
  // The reference points at the member, so it is valid only while this object lives.
  const std::u16string& Path() const override { return path_; }

 private:
  std::u16string path_;
  std::unique_ptr<ProfileFile> ini_;  // once set, the file is read and written through it
};

}  // namespace kelvo
