#pragma once
// Settings files as users and other programs leave them, and what Kelvo reads from each: one table
// that every backend of the settings file must pass (the INI file here, the profile functions
// under wine), so that a settings file means the same on Windows and on Linux. The files are in
// tests/data/settings/cases, made by make_cases.py there, and named so that Windows opens them
// ("nul.ini" would be its NUL device); kelvo-batch reads each of them on both systems in
// scripts/compare-batch-windows.sh too.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/profile_file.h"
#include "platform/text_codec.h"
#include "settings/settings.h"

namespace kelvo::settings_cases {

struct SettingsFileCase {
  const char* name;             // the file <name>.ini
  void (*expect)(Settings& s);  // what the file changes in the settings of a first start
};

inline void PrintTo(const SettingsFileCase& c, std::ostream* out) {
  *out << c.name;
}

inline std::filesystem::path CaseFolder() {
  return std::filesystem::path(KELVO_SOURCE_DIR) / "tests" / "data" / "settings" / "cases";
}

// A value longer than the profile functions read: 2046 "x", then "y" (the last character read),
// then more.
inline std::u16string LongValueAsRead() {
  return std::u16string(2046, u'x') + u"y";
}

inline const std::vector<SettingsFileCase>& SettingsFileCases() {
  static const std::vector<SettingsFileCase> cases = {
      // Encodings: UTF-8 as Kelvo writes a new file, with and without a byte-order mark; code page
      // 932 as the profile functions write one; UTF-16 LE with its mark.
      {"utf8",
       [](Settings& s) {
         s.LayerPOINT = u"測点";
         s.LayerTEXTPT = u"点名_①";
         s.LayerTEXTXY = u"𠮷野";
         s.HEAD = u"境界1";
       }},
      {"utf8_bom",
       [](Settings& s) {
         s.LayerPOINT = u"測点";
         s.LayerTEXTPT = u"点名_①";
         s.LayerTEXTXY = u"𠮷野";
         s.HEAD = u"境界1";
       }},
      {"cp932",
       [](Settings& s) {
         s.LayerPOINT = u"測点";
         s.LayerTEXTPT = u"ソ表能～";
         s.HEAD = u"境界1";
       }},
      {"utf16le",
       [](Settings& s) {
         s.LayerPOINT = u"測点";
         s.LayerTEXTPT = u"点名_①";
         s.LayerTEXTXY = u"𠮷野";
         s.HEAD = u"境界1";
       }},
      // Bytes that code page 932 has no character for read as U+FFFD, as in every other file.
      {"invalid_cp932",
       [](Settings& s) {
         s.LayerPOINT = u"\uFFFD";
         s.LayerCIRCLE = u"\uFFFD@";
         s.LayerTEXTPT = u"測\uFFFD";
         s.HEAD = u"A\uFFFDｿ";
       }},
      // Line ends: LF, CR, and a lone CR or LF in a file of CR LF.
      {"lf",
       [](Settings& s) {
         s.LayerPOINT = u"P-LF";
         s.LayerTEXTPT = u"T-LF";
         s.HEAD = u"LF1";
       }},
      {"cr",
       [](Settings& s) {
         s.LayerPOINT = u"P-CR";
         s.LayerTEXTPT = u"T-CR";
         s.HEAD = u"CR1";
       }},
      {"mixed_line_ends",
       [](Settings& s) {
         s.LayerPOINT = u"P1";
         s.LayerTEXTPT = u"T1";
         s.HEAD = u"H1";
       }},
      // Blanks around sections, keys, "=" and values go; a TAB inside a value stays.
      {"blanks",
       [](Settings& s) {
         s.LayerPOINT = u"P 1";
         s.LayerTEXTPT = u"T\t1";
         s.LayerCIRCLE = u"";
         s.HEAD = u"H1";
       }},
      // VT, FF and Ctrl-Z are blanks too; other control characters and U+3000 are not.
      {"other_blanks",
       [](Settings& s) {
         s.LayerPOINT = u"\x01P\x01";
         s.LayerTEXTPT = u"T";
         s.LayerCIRCLE = u"　円　";
         s.HEAD = u"\x1FH";
       }},
      // Names match in any case, without blanks inside the brackets; a name ends at the last "]",
      // so "[TextSize]]" and "[TableSize] ; [rows]" head sections of other names.
      {"section_names",
       [](Settings& s) {
         s.LayerPOINT = u"P";
         s.HEAD = u"H1";
         s.SizeTEXTPT = u"7";
       }},
      {"before_section", [](Settings& s) { s.LayerTEXTPT = u"T"; }},
      // Only the first section of a name counts, and only the first key of a name in it.
      {"duplicate_sections",
       [](Settings& s) {
         s.LayerPOINT = u"first";
         s.HEAD = u"H1";
       }},
      {"duplicate_keys", [](Settings& s) { s.LayerPOINT = u"first"; }},
      {"no_equals", [](Settings&) {}},
      // A line that begins with ";" or "#" holds no key of Kelvo's; within a value they are text.
      {"comments",
       [](Settings& s) {
         s.LayerPOINT = u"P ; not a comment";
         s.LayerTEXTXY = u"X # nor this";
         s.HEAD = u"H1";
       }},
      // An empty text is a value; an empty integer keeps the default.
      {"empty_values",
       [](Settings& s) {
         s.LayerPOINT = u"";
         s.LayerTEXTPT = u"";
         s.HEAD = u"";
       }},
      // One pair of equal quotes around a value goes, blanks inside it stay.
      {"quotes",
       [](Settings& s) {
         s.LayerPOINT = u"P Q";
         s.LayerTEXTPT = u"T";
         s.LayerCIRCLE = u"\"C'";
         s.LayerPLINE = u"\"";
         s.LayerTEXTXY = u" x ";
         s.LayerTBLLINE = u"a'b";
         s.LayerTBLTEXT = u"";
         s.HEAD = u"H1";
       }},
      {"equals_in_value",
       [](Settings& s) {
         s.LayerPOINT = u"a=b";
         s.LayerTEXTPT = u"= c";
         s.LayerCIRCLE = u"=";
         s.HEAD = u"A=1";
       }},
      // 2047 characters at most, quoted or not.
      {"long_values",
       [](Settings& s) {
         s.LayerPOINT = LongValueAsRead();
         s.LayerTEXTPT = LongValueAsRead();
         s.LayerCIRCLE = std::u16string(2047, u'c');
         s.LayerTEXTXY = std::u16string(2047, u'q');
         s.LayerPLINE = std::u16string(2047, u'p');
         s.HEAD = u"H1";
       }},
      // Integers: decimal with a sign, or hexadecimal after "$" or "0x", blanks around them
      // allowed; positions brought into their ranges; anything else keeps the default.
      {"integers",
       [](Settings& s) {
         s.RoundOff = 5;
         s.IDRoundOff = 2;
         s.Close = true;
         s.StrP = false;
         s.ColN = 12;
         s.ColX = 5;
         s.ColY = 0;
         s.ColZ = kMaxColumn;
         s.RowS = 10;
         s.Dlm = u"$A";
         s.FlagZ = true;
         s.Sleep = 16;
         s.CheckBox24 = false;
       }},
      // A name or a value ends at a NUL; a line that begins with one heads no section. The same
      // bytes in UTF-16, which the profile functions read as text.
      {"nul_bytes",
       [](Settings& s) {
         s.LayerPOINT = u"ab";
         s.LayerTEXTPT = u"T ";
         s.LayerCIRCLE = u"";
         s.LayerPLINE = u"P";
         s.LayerTEXTXY = u"X";
       }},
      {"nul_bytes_utf16le",
       [](Settings& s) {
         s.LayerPOINT = u"ab";
         s.LayerTEXTPT = u"T ";
         s.LayerCIRCLE = u"";
         s.LayerPLINE = u"P";
         s.LayerTEXTXY = u"X";
       }},
  };
  return cases;
}

// Every key as "[Section] Key=value", in the order of the save: a difference names its key.
class KeyList : public ProfileFile {
 public:
  std::optional<std::u16string> ReadString(const std::u16string&, const std::u16string&) override {
    return std::nullopt;
  }
  void WriteString(const std::u16string& section, const std::u16string& key,
                   const std::u16string& value) override {
    std::string line = "[";
    line += ToUtf8(section);
    line += "] ";
    line += ToUtf8(key);
    line += "=";
    for (char16_t c : value) {
      if (c < 0x20 || c == 0xFFFD) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(c));
        line += escaped;
      } else {
        line += ToUtf8(std::u16string_view(&c, 1));
      }
    }
    keys.push_back(line);
  }
  const std::u16string& Path() const override { return path_; }
  std::vector<std::string> keys;

 private:
  std::u16string path_;
};

inline std::vector<std::string> Keys(const Settings& settings) {
  KeyList list;
  SaveSettings(settings, list);
  return list.keys;
}

// Reads the case's file, copied to `folder`, through `open` (a backend's OpenProfileFile).
inline void ExpectSettingsFileReads(const SettingsFileCase& c, const std::filesystem::path& folder,
                                    std::unique_ptr<ProfileFile> (*open)(std::u16string)) {
  const std::filesystem::path source = CaseFolder() / (std::string(c.name) + ".ini");
  ASSERT_TRUE(std::filesystem::is_regular_file(source)) << source;
  const std::filesystem::path path = folder / "kelvo.ini";
  std::filesystem::copy_file(source, path, std::filesystem::copy_options::overwrite_existing);
  const std::unique_ptr<ProfileFile> file = open(path.u16string());
  // No screen: the window is centred on nothing, at 0, 0.
  const Settings read = LoadSettings(*file, Size{}, Size{});
  Settings expected;
  c.expect(expected);
  const std::vector<std::string> keys = Keys(read), expectedKeys = Keys(expected);
  ASSERT_EQ(keys.size(), expectedKeys.size());
  for (size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(keys[i], expectedKeys[i]);
}

}  // namespace kelvo::settings_cases
