#pragma once
// The settings file's semantics as every implementation of ProfileFile must keep them (the
// system's profile functions and the portable INI file): one table of cases and one runner, so
// that a settings file moves between the two unchanged.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "base/errors.h"
#include "platform/profile_file.h"
#include "platform/text_codec.h"

namespace kelvo::profile_cases {

struct Write {
  std::u16string section, key, value;
};
struct Read {
  std::u16string section, key;
  std::optional<std::u16string> expected;  // none: missing
};

struct ProfileFileCase {
  const char* name;
  std::optional<std::string> fileBefore;  // none: no file yet
  std::vector<Write> writes;
  std::vector<Read> reads;  // after the writes
  // The file's lines after the writes, blank lines left out; none: not looked at.
  std::optional<std::vector<std::string>> linesAfter;
};

// Test names show the case's name, not its bytes.
inline void PrintTo(const ProfileFileCase& c, std::ostream* out) {
  *out << c.name;
}

// A value longer than the profile functions read: 2046 "x", then "y" (the last character read),
// then more.
inline std::u16string LongValue() {
  return std::u16string(2046, u'x') + u"yz" + std::u16string(951, u'x');
}

inline const std::vector<ProfileFileCase>& ProfileFileCases() {
  static const std::vector<ProfileFileCase> cases = {
      {"SectionsAndKeysIgnoreCase",
       "[TextSize]\r\nKetasuu=4\r\n",
       {{u"TEXTSIZE", u"KETASUU", u"5"}},
       {{u"textsize", u"ketasuu", u"5"}, {u"TextSize", u"Ketasuu", u"5"}},
       std::vector<std::string>{"[TextSize]", "Ketasuu=5"}},
      {"ReplacesValuesInPlace",
       "[Form]\r\nLeft=1\r\nTop=2\r\n[Excel]\r\nColN=0\r\nColX=1\r\n",
       {{u"Form", u"Left", u"120"}, {u"Excel", u"ColN", u"3"}},
       {{u"Form", u"Left", u"120"}, {u"Form", u"Top", u"2"}, {u"Excel", u"ColN", u"3"}},
       std::vector<std::string>{"[Form]", "Left=120", "Top=2", "[Excel]", "ColN=3", "ColX=1"}},
      {"AppendsSectionsAndKeysInOrderOfFirstWriting",
       std::nullopt,
       {{u"Form", u"Left", u"1"},
        {u"Form", u"Top", u"2"},
        {u"Excel", u"ColN", u"0"},
        {u"Form", u"Width", u"3"},
        {u"AutoCAD", u"PLINE", u"1"},
        {u"Excel", u"Dlm", u"1"}},
       {{u"Form", u"Width", u"3"}},
       std::vector<std::string>{"[Form]", "Left=1", "Top=2", "Width=3", "[Excel]", "ColN=0", "Dlm=1",
                                "[AutoCAD]", "PLINE=1"}},
      {"AddsToAFileWrittenByHand",
       "[Form]\r\nLeft=1\r\n\r\n[Excel]\r\nColN=0\r\n",
       {{u"Form", u"Top", u"2"}, {u"LISTUP", u"CheckBox27", u"0"}},
       {{u"Form", u"Top", u"2"}, {u"Excel", u"ColN", u"0"}},
       std::vector<std::string>{"[Form]", "Left=1", "Top=2", "[Excel]", "ColN=0", "[LISTUP]",
                                "CheckBox27=0"}},
      {"MissingKeySectionOrFile", std::nullopt, {}, {{u"Form", u"Left", std::nullopt}}, std::nullopt},
      {"MissingKeyIsNotAnEmptyValue",
       "[Excel]\r\nDlm=\r\n",
       {},
       {{u"Excel", u"Dlm", u""}, {u"Excel", u"RowS", std::nullopt}, {u"Form", u"Dlm", std::nullopt}},
       std::nullopt},
      {"LongValueIsCutAt2047CharactersOnReading",
       std::nullopt,
       {{u"Layer", u"TEXTPT", LongValue()}},
       {{u"Layer", u"TEXTPT", LongValue().substr(0, 2047)}},
       std::nullopt},
      {"JapaneseValuesReadBack",
       std::nullopt,
       {{u"Layer", u"TEXTPT", u"測点名"}, {u"AutoCAD", u"StrP", u"ＮＯ．"}},
       {{u"Layer", u"TEXTPT", u"測点名"}, {u"AutoCAD", u"StrP", u"ＮＯ．"}},
       std::nullopt},
      // As Kelvo writes a settings file where code page 932 would lose a character.
      {"Utf8FileStaysUtf8",
       "[Layer]\r\nPOINT=\xE6\xB8\xAC\xE7\x82\xB9\r\n",
       {{u"Layer", u"TEXTXY", u"𠮷野"}},
       {{u"Layer", u"POINT", u"測点"}, {u"Layer", u"TEXTXY", u"𠮷野"}},
       std::vector<std::string>{"[Layer]", "POINT=\xE6\xB8\xAC\xE7\x82\xB9",
                                "TEXTXY=\xF0\xA0\xAE\xB7\xE9\x87\x8E"}},
      // On every system, so that a setting is never cut to what code page 932 holds.
      {"ANewFileIsUtf8",
       std::nullopt,
       {{u"Layer", u"POINT", u"測点"}},
       {{u"Layer", u"POINT", u"測点"}},
       std::vector<std::string>{"[Layer]", "POINT=\xE6\xB8\xAC\xE7\x82\xB9"}},
      {"Cp932FileTurnsUtf8ForAValueItCannotHold",
       "[Layer]\r\nPOINT=\x91\xAA\x93\x5F\r\n",
       {{u"Layer", u"TEXTXY", u"𠮷野"}},
       {{u"Layer", u"POINT", u"測点"}, {u"Layer", u"TEXTXY", u"𠮷野"}},
       std::vector<std::string>{"[Layer]", "POINT=\xE6\xB8\xAC\xE7\x82\xB9",
                                "TEXTXY=\xF0\xA0\xAE\xB7\xE9\x87\x8E"}},
      // The profile functions take a value as text that ends at a NUL.
      {"ValueIsWrittenUpToANul",
       std::nullopt,
       {{u"Layer", u"POINT", std::u16string(u"ab\0cd", 5)}},
       {{u"Layer", u"POINT", u"ab"}},
       std::vector<std::string>{"[Layer]", "POINT=ab"}},
      {"ValueMayHoldAnEqualsSign",
       std::nullopt,
       {{u"AutoCAD", u"StrN", u"a=b"}},
       {{u"AutoCAD", u"StrN", u"a=b"}},
       std::vector<std::string>{"[AutoCAD]", "StrN=a=b"}},
  };
  return cases;
}

using MakeProfileFile = std::function<std::unique_ptr<ProfileFile>(const std::u16string& path)>;

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// The non-blank lines of a settings file, each of which must end with CR LF.
inline std::vector<std::string> NonBlankLines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    EXPECT_NE(end, std::string::npos) << "the last line has no line ending";
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(start, end - start);
    EXPECT_TRUE(!line.empty() && line.back() == '\r') << "line without CR LF: " << line;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// Runs one case in `folder`, which exists and holds no settings file.
inline void RunProfileFileCase(const ProfileFileCase& c, const std::filesystem::path& folder,
                               const MakeProfileFile& make) {
  const std::filesystem::path path = folder / "kelvo.ini";
  if (c.fileBefore) WriteBytes(path, *c.fileBefore);
  const std::unique_ptr<ProfileFile> file = make(path.u16string());
  ASSERT_EQ(file->Path(), path.u16string());
  for (const Write& w : c.writes) file->WriteString(w.section, w.key, w.value);
  for (const Read& r : c.reads) {
    const std::optional<std::u16string> value = file->ReadString(r.section, r.key);
    EXPECT_EQ(value.has_value(), r.expected.has_value()) << "[" << ToUtf8(r.section) << "] " << ToUtf8(r.key);
    if (value && r.expected) {
      EXPECT_EQ(*value, *r.expected);
    }
  }
  if (c.linesAfter) {
    EXPECT_EQ(NonBlankLines(ReadBytes(path)), *c.linesAfter);
  }
  if (!c.fileBefore && c.writes.empty()) {
    EXPECT_FALSE(std::filesystem::exists(path)) << "reading created the file";
  }
}

// A settings file whose folder does not exist (a place Kelvo cannot write, even for an
// administrator): writing throws FileError and creates nothing.
inline void ExpectWriteToMissingFolderThrows(const std::filesystem::path& folder,
                                             const MakeProfileFile& make) {
  const std::filesystem::path path = folder / "no such folder" / "kelvo.ini";
  const std::unique_ptr<ProfileFile> file = make(path.u16string());
  EXPECT_THROW(file->WriteString(u"Form", u"Left", u"1"), FileError);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_FALSE(file->ReadString(u"Form", u"Left").has_value());
}

// A fresh, empty folder for one test, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::ostringstream name;
    name << "kelvo-" << info->test_suite_name() << "-" << info->name();
    std::string text = name.str();
    for (char& ch : text)
      if (ch == '/') ch = '_';
    path_ = std::filesystem::temp_directory_path() / text;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace kelvo::profile_cases
