/*
 * Exercises IniProfileFile through real files, checking both what it reads back and the exact
 * bytes it leaves on disk. Each test gets its own temporary folder from the fixture, seeds the
 * file with raw bytes or leaves it absent, then reads and writes by section and key. Where a
 * result must come from disk and not from the object's memory, the test opens a second
 * IniProfileFile on the same path. The later tests make writes fail and check that the old state
 * survives.
 */
#include "platform/ini_profile_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "base/errors.h"
#include "platform/text_codec.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

class IniProfileFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // The random number keeps test processes that run at the same time out of each other's
    // folders. Only the folder is created here, so a test starts with no file at path_.
    dir_ = fs::temp_directory_path() / ("kelvo-ini-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
    path_ = dir_ / "Kelvo.ini";
  }
  void TearDown() override {
    std::error_code ignored;
    // Owner rights are given back first, since a folder without them could not be emptied. The
    // error code keeps either call from throwing during cleanup.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(dir_, ignored);
  }
  std::u16string Path() const { return path_.u16string(); }
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before a test opens it.
  void WriteBytes(const std::string& bytes) const { std::ofstream(path_, std::ios::binary) << bytes; }
  std::string Bytes() const {
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path dir_, path_;
};

TEST_F(IniProfileFileTest, MissingFileReadsEmptyAndFirstWriteCreatesUtf8) {
  IniProfileFile ini(Path());
  EXPECT_EQ(ini.ReadString(u"Form", u"Left"), std::nullopt);
  EXPECT_FALSE(fs::exists(path_));
  ini.WriteString(u"Layer", u"PLINE", u"測点_線");
  // Each write is on disk when it returns.
  EXPECT_EQ(Bytes(), "[Layer]\r\nPLINE=" + ToUtf8(u"測点_線") + "\r\n");
  ini.WriteString(u"Layer", u"POINT", u"P");
  ini.WriteString(u"Form", u"Left", u"10");
  // Section names match without case, so CIRCLE joins [Layer] after POINT, ahead of [Form], and
  // the header keeps its first spelling.
  ini.WriteString(u"layer", u"CIRCLE", u"C");
  EXPECT_EQ(Bytes(),
            "[Layer]\r\nPLINE=" + ToUtf8(u"測点_線") + "\r\nPOINT=P\r\nCIRCLE=C\r\n[Form]\r\nLeft=10\r\n");
  EXPECT_EQ(IniProfileFile(Path()).ReadString(u"LAYER", u"pline"), u"測点_線");
}

TEST_F(IniProfileFileTest, MatchesWithoutCaseAndTakesTheFirstOfEqualNames) {
  // Blanks around the name and the value are dropped, so "  Ketasuu = 4 " yields "4". The later 9
  // and the 7 in the repeated section are never reached.
  WriteBytes(
      "; comment\r\n[TextSize]\r\n  Ketasuu = 4 "
      "\r\nketasuu=9\r\n[textsize]\r\nKETASUU=7\r\n[Other]\r\nx=1\r\n");
  IniProfileFile ini(Path());
  EXPECT_EQ(ini.ReadString(u"TEXTSIZE", u"ketasuu"), u"4");
  EXPECT_EQ(ini.ReadString(u"Other", u"X"), u"1");
  EXPECT_EQ(ini.ReadString(u"Other", u"y"), std::nullopt);
  EXPECT_EQ(ini.ReadString(u"Nowhere", u"x"), std::nullopt);
}

TEST_F(IniProfileFileTest, ReplacesInPlaceAndKeepsLinesItDoesNotUnderstand) {
  WriteBytes(
      "; written by hand\r\n"
      "[TextSize]\r\n"
      "ketasuu=4\r\n"
      "garbage line\r\n"
      "TEXTPT=2.5\r\n"
      "\r\n"
      "[Other]\r\n"
      "x=1\r\n");
  IniProfileFile ini(Path());
  ini.WriteString(u"TextSize", u"Ketasuu", u"5");
  // A new key goes after the section's last non-blank line, here TEXTPT, so the blank line still
  // separates it from [Other].
  ini.WriteString(u"TextSize", u"CIRCLE", u"5.0");
  ini.WriteString(u"DXF", u"Sleep", u"500");
  EXPECT_EQ(Bytes(),
            "; written by hand\r\n"
            "[TextSize]\r\n"
            "ketasuu=5\r\n"
            "garbage line\r\n"
            "TEXTPT=2.5\r\n"
            "CIRCLE=5.0\r\n"
            "\r\n"
            "[Other]\r\n"
            "x=1\r\n"
            "[DXF]\r\n"
            "Sleep=500\r\n");
}

TEST_F(IniProfileFileTest, ValuesRoundTripWhateverTheirBlanksAndQuotes) {
  // Outer blanks and quotes are the risky ones: reading trims plain blanks, so "  a b  " survives
  // only if the writer protects it.
  const std::u16string values[] = {u"", u" ", u"  a b  ", u"\"quoted\"", u"'single'", u"\"", u"a=b", u"[x]"};
  {
    IniProfileFile ini(Path());
    for (size_t i = 0; i < std::size(values); ++i)
      ini.WriteString(u"S", u"k" + FromUtf8(std::to_string(i)), values[i]);
  }
  IniProfileFile ini(Path());
  for (size_t i = 0; i < std::size(values); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ini.ReadString(u"S", u"k" + FromUtf8(std::to_string(i))), values[i]);
  }
}

TEST_F(IniProfileFileTest, LineBreaksInAValueCannotSplitTheFile) {
  IniProfileFile ini(Path());
  // Each break character becomes one space: CR LF gives two, the lone LF gives one. The text
  // [Evil] therefore stays inside the value and starts no section.
  ini.WriteString(u"S", u"a", u"one\r\n[Evil]\nb=2");
  ini.WriteString(u"S", u"c", u"3");
  IniProfileFile again(Path());
  EXPECT_EQ(again.ReadString(u"S", u"a"), u"one  [Evil] b=2");
  EXPECT_EQ(again.ReadString(u"Evil", u"b"), std::nullopt);
  EXPECT_EQ(again.ReadString(u"S", u"c"), u"3");
}

TEST_F(IniProfileFileTest, TextValuesAreReadUpTo2047Characters) {
  WriteBytes("[S]\r\nlong=" + std::string(3000, 'x') + "\r\n");
  EXPECT_EQ(IniProfileFile(Path()).ReadString(u"S", u"long"), std::u16string(2047, u'x'));
}

TEST_F(IniProfileFileTest, ReadsEveryEncodingAndWritesBackInIt) {
  const std::u16string line = u"[Layer]\r\nPLINE=測点\r\n";
  std::string utf16le = "\xFF\xFE", utf16be = "\xFE\xFF";
  for (char16_t c : line) {
    // Low byte first for little endian: "[" (0x5B) becomes 5B 00 here and 00 5B in the line below.
    utf16le += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    utf16be += {static_cast<char>(c >> 8), static_cast<char>(c & 0xFF)};
  }
  struct Case {
    const char* name;
    std::string bytes;
    std::string start;  // what the rewritten file starts with
  };
  // The UTF-16 starts carry an explicit length of 6, the mark plus two characters, because a plain
  // literal would end at its first NUL.
  const Case cases[] = {
      {"UTF-8", ToUtf8(line), "[Layer]\r\nPLINE=" + ToUtf8(u"測点")},
      {"UTF-8 with mark", "\xEF\xBB\xBF" + ToUtf8(line), "\xEF\xBB\xBF[Layer]"},
      {"UTF-16 LE", utf16le, std::string("\xFF\xFE[\0L\0", 6)},
      {"UTF-16 BE", utf16be, std::string("\xFE\xFF\0[\0L", 6)},
      {"code page 932", EncodeAnsi(line), "[Layer]\r\nPLINE=\x91\xaa\x93\x5f"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(c.bytes);
    IniProfileFile ini(Path());
    EXPECT_EQ(ini.ReadString(u"Layer", u"PLINE"), u"測点");
    // Code page 932 holds this character, so that case too can keep its encoding.
    ini.WriteString(u"Layer", u"POINT", u"点");
    EXPECT_EQ(Bytes().substr(0, c.start.size()), c.start);
    EXPECT_EQ(IniProfileFile(Path()).ReadString(u"Layer", u"POINT"), u"点");
  }
}

TEST_F(IniProfileFileTest, CodePage932FileBecomesUtf8RatherThanLoseACharacter) {
  WriteBytes(EncodeAnsi(u"[Layer]\r\nPLINE=測点\r\n"));
  IniProfileFile ini(Path());
  ini.WriteString(u"Layer", u"POINT", u"한국");  // not in code page 932
  EXPECT_EQ(Bytes(), ToUtf8(u"[Layer]\r\nPLINE=測点\r\nPOINT=한국\r\n"));
}

TEST_F(IniProfileFileTest, KeepsLineFeedEndings) {
  WriteBytes("[S]\na=1\n");
  IniProfileFile ini(Path());
  ini.WriteString(u"S", u"a", u"2");
  // A new section also takes the line feed found in the file, whereas a newly created file gets CR
  // LF.
  ini.WriteString(u"T", u"b", u"3");
  EXPECT_EQ(Bytes(), "[S]\na=2\n[T]\nb=3\n");
}

TEST_F(IniProfileFileTest, FailedWriteThrowsAndChangesNothing) {
  const fs::path missingFolder = dir_ / "missing" / "Kelvo.ini";
  IniProfileFile ini(missingFolder.u16string());
  try {
    ini.WriteString(u"S", u"a", u"1");
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_EQ(e.message(), missingFolder.u16string() + u" に書き込めません");
  }
  // Asking the same object shows that the refused value did not linger in memory.
  EXPECT_EQ(ini.ReadString(u"S", u"a"), std::nullopt);
}

TEST_F(IniProfileFileTest, FolderInPlaceOfTheFileReadsEmptyAndRefusesWrites) {
  fs::create_directories(path_);
  IniProfileFile ini(Path());
  EXPECT_EQ(ini.ReadString(u"S", u"a"), std::nullopt);
  EXPECT_THROW(ini.WriteString(u"S", u"a", u"1"), FileError);
}

TEST_F(IniProfileFileTest, ReadOnlyFileIsNotChanged) {
  // Permission bits do not stop the superuser, so the write would succeed and the test would fail.
  if (geteuid() == 0) GTEST_SKIP() << "the superuser writes read-only files";
  WriteBytes("[S]\r\na=1\r\n");
  // Only the file loses its write permission. The folder stays writable, so replacing the file by
  // a rename would still be possible, and the refusal must come from the file's own mode.
  fs::permissions(path_, fs::perms::owner_read);
  IniProfileFile ini(Path());
  EXPECT_THROW(ini.WriteString(u"S", u"a", u"2"), FileError);
  EXPECT_EQ(ini.ReadString(u"S", u"a"), u"1");
  EXPECT_EQ(Bytes(), "[S]\r\na=1\r\n");
}

}  // namespace
}  // namespace kelvo
