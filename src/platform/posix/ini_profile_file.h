#pragma once
// The settings file on systems without the Windows profile functions: an INI file with their
// semantics. Sections and keys match without regard to case, the first of several equal ones
// counts, values are replaced in place, new keys go to the end of their section and new sections
// to the end of the file, and every write reaches the disk before it returns. Lines it does not
// understand (comments, lines without "=") are kept as they are.
//
// Encoding: a byte-order mark (UTF-8, UTF-16 LE or BE) decides; without one the file is UTF-8
// when it is valid UTF-8, else code page 932 (files written by Kelvo on Windows). A file keeps
// its encoding when written, except that a code page 932 file switches to UTF-8 when a value
// would not survive in that code page. A new file is UTF-8 without a byte-order mark, so that
// Japanese layer names are stored without loss.

#include <string>
#include <vector>

#include "platform/profile_file.h"

namespace kelvo {

class IniProfileFile : public ProfileFile {
 public:
  explicit IniProfileFile(std::u16string path);

  // Text values are cut to 2047 characters, as the profile functions' buffer holds no more.
  std::optional<std::u16string> ReadString(const std::u16string& section, const std::u16string& key) override;
  // Throws FileError "<path> に書き込めません" when the file cannot be opened for writing; the
  // file and what this object reads then stay as they were.
  void WriteString(const std::u16string& section, const std::u16string& key,
                   const std::u16string& value) override;
  const std::u16string& Path() const override { return path_; }

  enum class Encoding { Utf8, Utf8WithMark, Utf16Le, Utf16Be, Ansi };

 private:
  void LoadOnce();
  void Store(const std::vector<std::u16string>& lines);

  std::u16string path_;
  bool loaded_ = false;
  std::vector<std::u16string> lines_;
  Encoding encoding_ = Encoding::Utf8;
  std::u16string lineEnd_ = u"\r\n";
};

}  // namespace kelvo
