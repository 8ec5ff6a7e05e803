/*
 * Tests how single keys are read, checked and written back, mostly through IniProfileFile on a
 * real file in a temporary folder. Loads get a fixed screen and window size, because the window
 * position is computed from them and the expected numbers depend on it. Saves are compared with a
 * stored file byte by byte, read back for equality, and run over a file written by hand. A profile
 * that fails on purpose checks the error of a broken save, and a separate table covers the path
 * derived from the program's.
 */
#include "settings/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "base/errors.h"
#include "platform/ini_profile_file.h"
#include "platform/text_codec.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

// The expected positions below follow from these sizes. Centred, the window is at (1280 - 400) / 2
// = 440 and (1000 - 500) / 2 = 250.
constexpr Size kScreen{1280, 1000};
constexpr Size kWindow{400, 500};

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SettingsFileTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("kelvo-settings-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
    // Only the path is set here; no file exists until a test writes one, so a test can start
    // without settings.
    path_ = dir_ / "Kelvo.ini";
  }
  void TearDown() override { fs::remove_all(dir_); }

  Settings LoadFrom(const std::string& fileText) {
    // Opening the stream empties the file, so nothing of an earlier row remains. The stream closes
    // at the end of the statement, before the file is read.
    std::ofstream(path_, std::ios::binary) << fileText;
    IniProfileFile file(path_.u16string());
    return LoadSettings(file, kScreen, kWindow);
  }

  fs::path dir_, path_;
};

TEST_F(SettingsFileTest, FirstStartShowsDefaultsAndSavesEveryKeyInOrder) {
  IniProfileFile file(path_.u16string());
  // The file does not exist yet: each key takes its default, and only the position is computed.
  const Settings loaded = LoadSettings(file, kScreen, kWindow);
  Settings expected;
  expected.Left = 440;
  expected.Top = 250;
  EXPECT_EQ(loaded, expected);

  SaveSettings(loaded, file);
  const std::string golden = ReadBytes(fs::path(KELVO_TEST_DATA) / "settings" / "first_start.ini");
  // ReadBytes gives an empty text for a file it cannot open, so this tells a missing reference
  // file apart from a wrong save.
  ASSERT_FALSE(golden.empty());
  // Comparing bytes fixes the order of the keys, the line ends and the encoding all at once.
  EXPECT_EQ(ReadBytes(path_), golden);
}

// One stored value each, written by hand into an otherwise empty file.
TEST_F(SettingsFileTest, StoredValuesFollowTheirKindsRules) {
  struct Case {
    const char* file;
    std::function<bool(const Settings&)> holds;
  };
  // Flags are read as integers: anything but 0 is on, so 2 and -1 count as on, while "yes" and
  // "true" are no integers and leave the default. Texts are kept unchecked, as "abc" for a size.
  // For the position, Left=-150 keeps 250 of the window's 400 on the screen and stays, whereas
  // -300 keeps only 100 and becomes 0. Left=5000 becomes 864, with the right edge at 1264.
  const Case cases[] = {
      {"[TextSize]\r\nKetasuu=4\r\n", [](const Settings& s) { return s.Ketasuu == u"4"; }},
      {"[textsize]\r\nKETASUU=5\r\n", [](const Settings& s) { return s.Ketasuu == u"5"; }},
      {"[Excel]\r\nColN=$A\r\n", [](const Settings& s) { return s.ColN == 10; }},
      {"[Excel]\r\nColN=0x3\r\n", [](const Settings& s) { return s.ColN == 3; }},
      {"[Excel]\r\nColN=x\r\n", [](const Settings& s) { return s.ColN == 0; }},
      {"[Excel]\r\nColY=x\r\n", [](const Settings& s) { return s.ColY == 2; }},
      {"[AutoCAD]\r\nPLINE=2\r\n", [](const Settings& s) { return s.PLINE; }},
      {"[AutoCAD]\r\nPLINE=yes\r\n", [](const Settings& s) { return !s.PLINE; }},
      {"[AutoCAD]\r\nPOINT=0\r\n", [](const Settings& s) { return !s.POINT; }},
      {"[AutoCAD]\r\nPOINT=true\r\n", [](const Settings& s) { return s.POINT; }},
      {"[AutoCAD]\r\nPOINT=-1\r\n", [](const Settings& s) { return s.POINT; }},
      {"[DXF]\r\nSleep=abc\r\n", [](const Settings& s) { return s.Sleep == 500; }},
      {"[DXF]\r\nSleep=250\r\n", [](const Settings& s) { return s.Sleep == 250; }},
      {"[TextSize]\r\nTEXTPT=abc\r\n", [](const Settings& s) { return s.SizeTEXTPT == u"abc"; }},
      {"[Layer]\r\nPLINE=\r\n", [](const Settings& s) { return s.LayerPLINE.empty(); }},
      {"[TableScale]\r\n1/1000=1\r\n[SIMAW]\r\n1/1000=0\r\n",
       [](const Settings& s) { return s.Table1000 && !s.SimaW1000; }},
      {"[Layer]\r\nPLINE=KELVO_PLINE\r\n[AutoCAD]\r\nPLINE=1\r\n",
       [](const Settings& s) { return s.PLINE && s.LayerPLINE == u"KELVO_PLINE"; }},
      // Up-down positions are brought into the ranges of their controls.
      {"[Excel]\r\nColN=30\r\nColX=-4\r\n", [](const Settings& s) { return s.ColN == 25 && s.ColX == 0; }},
      {"[Excel]\r\nRowS=0\r\n", [](const Settings& s) { return s.RowS == 1; }},
      {"[Excel]\r\nRowS=20000\r\n", [](const Settings& s) { return s.RowS == 10000; }},
      {"[AutoCAD]\r\nRoundOff=9\r\nIDRoundOff=-1\r\n",
       [](const Settings& s) { return s.RoundOff == 8 && s.IDRoundOff == 0; }},
      // The window position: stored, unless the window would be off the screen or mostly off it;
      // then moved the least onto it (window_place_test.cpp has the rule's cases).
      {"[Form]\r\nLeft=10\r\nTop=20\r\n", [](const Settings& s) { return s.Left == 10 && s.Top == 20; }},
      {"[Form]\r\nLeft=-150\r\nTop=0\r\n", [](const Settings& s) { return s.Left == -150 && s.Top == 0; }},
      {"[Form]\r\nLeft=-300\r\nTop=0\r\n", [](const Settings& s) { return s.Left == 0 && s.Top == 0; }},
      {"[Form]\r\nLeft=5000\r\nTop=20\r\n", [](const Settings& s) { return s.Left == 864 && s.Top == 20; }},
      {"[Form]\r\nLeft=10\r\nTop=-40\r\n", [](const Settings& s) { return s.Left == 10 && s.Top == 0; }},
      {"[Form]\r\nLeft=10\r\nTop=990\r\n", [](const Settings& s) { return s.Left == 10 && s.Top == 460; }},
      {"[Form]\r\nLeft=x\r\n", [](const Settings& s) { return s.Left == 440; }},
      // Far beyond every screen, up to the ends of the integers: on the screen, with no overflow.
      {"[Form]\r\nLeft=2147483647\r\nTop=20\r\n",
       [](const Settings& s) { return s.Left == 864 && s.Top == 20; }},
      {"[Form]\r\nLeft=10\r\nTop=2147483647\r\n",
       [](const Settings& s) { return s.Left == 10 && s.Top == 460; }},
      {"[Form]\r\nLeft=-2147483648\r\nTop=-2147483648\r\n",
       [](const Settings& s) { return s.Left == 0 && s.Top == 0; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_TRUE(c.holds(LoadFrom(c.file)));
  }
}

TEST_F(SettingsFileTest, WindowOnASecondScreenStaysThere) {
  std::ofstream(path_, std::ios::binary) << "[Form]\r\nLeft=1500\r\nTop=100\r\n";
  IniProfileFile file(path_.u16string());
  // Left=1500 lies beyond the first screen, which ends at 1280. The position survives only because
  // the list of screens includes one that holds it.
  const std::vector<ScreenRect> screens = {{0, 0, 1280, 1000}, {1280, 0, 1920, 1080}};
  const Settings s = LoadSettings(file, kScreen, kWindow, screens);
  EXPECT_EQ(s.Left, 1500);
  EXPECT_EQ(s.Top, 100);
}

TEST_F(SettingsFileTest, EveryOptionRoundTrips) {
  // The values must be ones that a load leaves alone: the position is on the screen, and ColN,
  // RowS and RoundOff sit at the upper ends of their ranges. Anything beyond would come back
  // changed and break the comparison.
  Settings changed;
  changed.Left = 12;
  changed.Top = 34;
  changed.ColN = 25;
  changed.RowS = 10000;
  changed.FlagZ = true;
  // A lone blank is the hard case for a text, because blanks around a plain value are dropped on
  // reading; the save has to write it so that it survives.
  changed.Dlm = u" ";
  changed.PLINE = true;
  changed.POINT = false;
  changed.LayerTEXTPT = u"測点名_画層";
  changed.Ketasuu = u"abc";
  changed.Sleep = -5;
  changed.Table1000 = true;
  changed.SimaW1000 = false;
  changed.RoundOff = 8;
  changed.TextLayerName = u"文字";
  changed.HEAD = u"B7";
  changed.INT = false;
  changed.Edt33 = u"P-1";
  changed.CheckBox27 = true;
  {
    // The inner scope ends this object, and a new one does the reading, so the values must come
    // from the file and not from memory.
    IniProfileFile file(path_.u16string());
    SaveSettings(changed, file);
  }
  IniProfileFile file(path_.u16string());
  EXPECT_EQ(LoadSettings(file, kScreen, kWindow), changed);
}

TEST_F(SettingsFileTest, SaveKeepsKeysOfAnExistingFileInTheirPlaces) {
  const std::string handWritten = "; mine\r\n[TextSize]\r\nketasuu=4\r\n[Unknown]\r\nx=1\r\n";
  std::ofstream(path_, std::ios::binary) << handWritten;
  IniProfileFile file(path_.u16string());
  // Loading first carries the handwritten 4 into the save; plain defaults would overwrite it.
  SaveSettings(LoadSettings(file, kScreen, kWindow), file);
  const std::string saved = ReadBytes(path_);
  // The first 31 characters are the three old lines, 8 + 12 + 11 with their line ends. The "TE"
  // after them begins a new key, so missing keys go to the end of their existing section.
  EXPECT_EQ(saved.substr(0, 33), "; mine\r\n[TextSize]\r\nketasuu=4\r\nTE");
  // Sections that the file lacked follow the last old one, which keeps its unknown key.
  EXPECT_NE(saved.find("[Unknown]\r\nx=1\r\n[Form]\r\n"), std::string::npos);
  EXPECT_EQ(saved.find("Ketasuu"), std::string::npos);  // the one key, not a second one
}

TEST(PathBesideProgram, ReplacesOrAppendsTheExtension) {
  struct Case {
    std::u16string program, extension, path;
  };
  // Only a dot inside the file name starts an extension. Dots in folder names do not count, nor
  // does the one that begins ".kelvo", and of several dots the last one is used: "kelvo.old.exe"
  // becomes "kelvo.old.dxf". Both kinds of slash end a folder.
  const Case cases[] = {
      {u"C:\\Kelvo\\ZIvud23_Kelvo.exe", u".ini", u"C:\\Kelvo\\ZIvud23_Kelvo.ini"},
      {u"/opt/kelvo/bin/kelvo", u".ini", u"/opt/kelvo/bin/kelvo.ini"},
      {u"/opt/kelvo.d/kelvo", u".dxf", u"/opt/kelvo.d/kelvo.dxf"},
      {u"C:\\a.b\\kelvo", u".ini", u"C:\\a.b\\kelvo.ini"},
      {u"/home/u/.kelvo", u".ini", u"/home/u/.kelvo.ini"},
      {u"/home/u/kelvo.old.exe", u".dxf", u"/home/u/kelvo.old.dxf"},
      {u"kelvo", u".ini", u"kelvo.ini"},
  };
  for (const auto& c : cases) EXPECT_EQ(PathBesideProgram(c.program, c.extension), c.path);
}

// Records the writes and fails from the n-th on, as a file in a read-only folder does.
class FailingProfile : public ProfileFile {
 public:
  explicit FailingProfile(size_t failAt) : failAt_(failAt) {}
  std::optional<std::u16string> ReadString(const std::u16string&, const std::u16string&) override {
    return std::nullopt;
  }
  void WriteString(const std::u16string& section, const std::u16string& key, const std::u16string&) override {
    // The size counts the writes that succeeded, so with 9 the first nine pass and the tenth
    // throws. Failed writes are not recorded.
    if (written.size() == failAt_) throw FileError(u"denied");
    written.push_back(section + u"." + key);
  }
  const std::u16string& Path() const override { return path_; }
  std::vector<std::u16string> written;

 private:
  size_t failAt_;
  std::u16string path_ = u"/programs/Kelvo.ini";
};

TEST(SaveSettings, AFailedWriteStopsTheSaveWithTheMessage) {
  FailingProfile file(9);  // the first key of [AutoCAD]
  try {
    SaveSettings(Settings{}, file);
    FAIL() << "no error";
  } catch (const KelvoError& e) {
    // The caller sees the path and the save's own message, not the "denied" of the failed write.
    EXPECT_EQ(e.message(), u"/programs/Kelvo.ini に書き込めません");
  }
  // ASSERT, because back() must not be called on an empty list. The last name recorded also fixes
  // where the save stood when it stopped.
  ASSERT_EQ(file.written.size(), 9u);
  EXPECT_EQ(file.written.back(), u"Excel.Dlm");
}

TEST_F(SettingsFileTest, UnwritableFolderKeepsThePreviousFile) {
  const fs::path missing = dir_ / "gone" / "Kelvo.ini";
  // Opening a profile in a missing folder raises no error; it comes with the save, which is why
  // only that is inside the try.
  IniProfileFile file(missing.u16string());
  try {
    SaveSettings(Settings{}, file);
    FAIL() << "no error";
  } catch (const KelvoError& e) {
    EXPECT_EQ(e.message(), missing.u16string() + u" に書き込めません");
  }
  EXPECT_FALSE(fs::exists(missing));
}

}  // namespace
}  // namespace kelvo
