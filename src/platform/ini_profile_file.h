#pragma once
// The settings file as an INI file of Kelvo's own, with the semantics of the Windows profile
// functions: on systems without them, and on Windows for the files that they would misread (see
// OpenProfileFile there). Sections and keys match without regard to case, the first of several
// equal ones counts, values are replaced in place, new keys go to the end of their section and new
// sections to the end of the file, and every write reaches the disk before it returns. Lines it
// does not understand (comments, lines without "=") are kept as they are.
//
// Reading, as the profile functions read a file:
// - Lines end at CR LF, LF or CR. Blanks are space, TAB, LF, VT, FF, CR and Ctrl-Z (the old end of
//   file mark); other control characters and wide blanks such as U+3000 are text.
// - A line that begins with "[" and has a "]" after it heads a section, named by what stands
//   between the "[" and the last "]", without blanks around it; the rest of the line is ignored.
// - Another line with "=" holds a key: the text before the first "=" is the key, the text after it
//   the value, both without blanks around them. One pair of equal quotes (" or ') around the value
//   is dropped, and the value is cut to 2047 characters.
// - A name or a value ends at its first NUL character, as the profile functions' text does.
// - Keys before the first section belong to none.
//
// Encoding: a byte-order mark (UTF-8, UTF-16 LE or BE) decides; without one the file is UTF-8
// when it is valid UTF-8, else code page 932 (files written by Kelvo on Windows). A file keeps
// its encoding when written, except that a code page 932 file switches to UTF-8 when a value
// would not survive in that code page. A new file is UTF-8 without a byte-order mark, so that
// Japanese layer names are stored without loss. Lines that no write changes keep their bytes, line
// end included, whatever they hold (bytes that are no text in the file's encoding too), where the
// encoding is one of bytes (UTF-8, code page 932); UTF-16 files are written anew.

#include <string>
#include <string_view>
#include <vector>

#include "platform/profile_file.h"

namespace kelvo {

class IniProfileFile : public ProfileFile {
 public:
  // With `deferWrites`, writes are kept until Flush (a copy that replaces the file as a whole
  // afterwards need not be written again at every key: a large file made that slow).
  explicit IniProfileFile(std::u16string path, bool deferWrites = false);

  // Text values are cut to 2047 characters, as the profile functions' buffer holds no more.
  std::optional<std::u16string> ReadString(const std::u16string& section, const std::u16string& key) override;
  // Throws FileError "<path> に書き込めません" when the file cannot be opened for writing; the
  // file and what this object reads then stay as they were. A value is stored up to its first
  // NUL character, with blanks in place of line breaks.
  void WriteString(const std::u16string& section, const std::u16string& key,
                   const std::u16string& value) override;
  const std::u16string& Path() const override { return path_; }
  void Flush() override;

  enum class Encoding { Utf8, Utf8WithMark, Utf16Le, Utf16Be, Ansi };

 private:
  // A line as read: its text, and for files of bytes its bytes and line end as they stand.
  struct Line {
    std::u16string text;
    std::string bytes;
    std::string end;
    bool changed = true;  // written from its text
  };
  void LoadOnce();
  void Store(std::vector<Line>& lines);

  std::u16string path_;
  bool deferWrites_ = false;
  bool unwritten_ = false;
  bool loaded_ = false;
  std::vector<Line> lines_;
  Encoding encoding_ = Encoding::Utf8;
  std::u16string lineEnd_ = u"\r\n";
};

// The encoding that a settings file of these bytes is read in.
IniProfileFile::Encoding SettingsFileEncoding(std::string_view bytes);

}  // namespace kelvo
