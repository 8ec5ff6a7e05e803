/*
 * Tests where the settings file and the scratch DXF file go, and how a save rewrites the settings
 * file. The choice of paths runs on a made-up file system given as callbacks, so it needs no disk;
 * the other tests use real files in a folder of their own. They look at what must survive a save
 * (foreign lines, code page, raw bytes, the old file after a failure) as well as at the keys
 * written. Several list the folder afterwards, so that a temporary file left behind fails the
 * test.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>

#include "base/errors.h"
#include "platform/new_file.h"
#include "platform/replacing_file.h"
#include "platform/text_codec.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
  // Binary mode keeps CR LF as stored, which the comparisons below rely on. A file that cannot be
  // opened reads as empty.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gives each test a fresh folder under the system's temporary one. The random number in its name
// keeps test processes that run at the same time apart.
class Folder : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("kelvo-settings-file-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ignored;
    // Files can be removed only from a folder that its owner may write to, so the rights come back
    // first. Errors are ignored here, as cleaning up must not fail a test.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(dir_, ignored);
  }
  fs::path Write(const std::string& name, const std::string& bytes) {
    // The unnamed stream is closed at the end of this statement, so the bytes are in the file
    // before the path is returned.
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
    return dir_ / name;
  }
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.insert(entry.path().filename().string());
    return names;
  }
  fs::path dir_;
};

TEST_F(Folder, WritabilityIsFoundByTryingAndLeavesNothingBehind) {
  EXPECT_TRUE(CanCreateFilesIn(dir_.u16string()));
  // The try itself must leave no file in the folder.
  EXPECT_TRUE(Names().empty());
  EXPECT_FALSE(CanCreateFilesIn((dir_ / "missing").u16string()));
  const fs::path file = Write("kelvo.ini", "x");
  EXPECT_FALSE(CanCreateFilesIn(file.u16string())) << "a file is no folder";

  EXPECT_TRUE(CanReplaceFile(file.u16string()));
  // Replaces the rights as a whole, so nobody keeps the right to write.
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_FALSE(CanReplaceFile(file.u16string())) << "read-only, even for the superuser";
  EXPECT_FALSE(CanReplaceFile((dir_ / "missing.ini").u16string()));
  EXPECT_EQ(ReadBytes(file), "x");
}

// A file system as the choice sees it: folders that can be written, files that exist (true: can
// be replaced), and how paths are typed on the command line.
struct ProbeCase {
  const char* what;
  bool folderWritable;
  std::map<std::u16string, bool> files;
  std::u16string program;
  std::u16string settingsPath, scratchDxfPath;
  bool shortNames = false;  // command-line paths lose their blanks, as 8.3 names do
};

// An existing settings file beside the program is used even when it is read-only; without one, a
// writable folder decides. The scratch file must also be replaceable and have a path without
// blanks on the command line. So "/opt/my tools" keeps its settings file, but the scratch file
// goes to the configuration folder.
TEST(ChooseProgramFiles, SettingsAreReadWhereTheyAreAndTheScratchFileGoesWhereItCanBeTyped) {
  const std::u16string config = u"/home/u/.config/Kelvo";
  const ProbeCase cases[] = {
      {"a writable folder", true, {}, u"/opt/kelvo/kelvo", u"/opt/kelvo/kelvo.ini", u"/opt/kelvo/kelvo.dxf"},
      {"an installed program",
       false,
       {},
       u"/opt/kelvo/kelvo",
       config + u"/kelvo.ini",
       config + u"/kelvo.dxf"},
      {"a read-only settings file in a read-only folder",
       false,
       {{u"/opt/kelvo/kelvo.ini", false}},
       u"/opt/kelvo/kelvo",
       u"/opt/kelvo/kelvo.ini",
       config + u"/kelvo.dxf"},
      {"a read-only settings file in a writable folder",
       true,
       {{u"/opt/kelvo/kelvo.ini", false}},
       u"/opt/kelvo/kelvo",
       u"/opt/kelvo/kelvo.ini",
       u"/opt/kelvo/kelvo.dxf"},
      {"a read-only scratch file",
       true,
       {{u"/opt/kelvo/kelvo.dxf", false}},
       u"/opt/kelvo/kelvo",
       u"/opt/kelvo/kelvo.ini",
       config + u"/kelvo.dxf"},
      {"a folder with a blank and no short names",
       true,
       {},
       u"/opt/my tools/kelvo",
       u"/opt/my tools/kelvo.ini",
       config + u"/kelvo.dxf"},
      {"a folder with a blank and short names",
       true,
       {},
       u"C:/Program Files/Kelvo/Kelvo.exe",
       u"C:/Program Files/Kelvo/Kelvo.ini",
       u"C:/Program Files/Kelvo/Kelvo.dxf",
       true},
  };
  for (const ProbeCase& c : cases) {
    FileSystemProbe probe;
    const std::u16string folder = c.program.substr(0, c.program.rfind(u'/'));
    // The folder is compared without a trailing slash. The answer for the configuration folder is
    // no as well, so the expected paths there show that the fallback is taken without this probe's
    // consent.
    probe.canCreateFilesIn = [&](const std::u16string& f) { return f == folder && c.folderWritable; };
    probe.exists = [&](const std::u16string& p) { return c.files.count(p) > 0; };
    // The count comes first because at() throws for a path that is not in the map.
    probe.canReplace = [&](const std::u16string& p) { return c.files.count(p) > 0 && c.files.at(p); };
    probe.commandLinePath = [&](const std::u16string& p) {
      std::u16string typed = p;
      // Only the typed form loses its blanks: the last row still expects the scratch path with
      // "Program Files" in it.
      if (c.shortNames) std::erase(typed, u' ');
      return typed;
    };
    const ProgramFileLocations files = ChooseProgramFiles(c.program, config, probe);
    EXPECT_EQ(files.settingsPath, c.settingsPath) << c.what;
    EXPECT_EQ(files.scratchDxfPath, c.scratchDxfPath) << c.what;
    // One of the two files in the configuration folder is enough to set the flag, as with a
    // read-only scratch file whose settings stay beside the program.
    EXPECT_EQ(files.inFallbackFolder,
              c.settingsPath.starts_with(config) || c.scratchDxfPath.starts_with(config))
        << c.what;
  }
}

TEST_F(Folder, SaveReplacesTheFileKeepingItsLinesAndItsCodePage) {
  const std::string before = EncodeAnsi(u"; 手で書いた注記\r\n[Layer]\r\nPLINE=境界\r\n[Form]\r\nLeft=5\r\n");
  const fs::path ini = Write("Kelvo.ini", before);
  // A second name for the old file: a file rewritten in place would change under it too.
  fs::create_hard_link(ini, dir_ / "old.ini");
  Settings settings;
  settings.LayerPLINE = u"境界線";
  settings.Left = 7;
  SaveSettingsFile(settings, ini.u16string());

  // The hard link still leads to the old bytes, so the save put a new file under the name and did
  // not write into the old one.
  EXPECT_EQ(ReadBytes(dir_ / "old.ini"), before);
  const std::u16string after = DecodeAnsi(ReadBytes(ini));
  EXPECT_TRUE(after.starts_with(u"; 手で書いた注記\r\n[Layer]\r\nPLINE=境界線\r\n")) << ToUtf8(after);
  EXPECT_NE(after.find(u"[Form]\r\nLeft=7\r\n"), std::u16string::npos) << ToUtf8(after);
  // A section that the old file lacked is added by the save.
  EXPECT_NE(after.find(u"[LISTUP]"), std::u16string::npos);
  EXPECT_EQ(Names(), (std::set<std::string>{"Kelvo.ini", "old.ini"}));
}

TEST_F(Folder, ANewFileGetsEveryKey) {
  const fs::path ini = dir_ / "Kelvo.ini";
  SaveSettingsFile(Settings{}, ini.u16string());
  const std::string text = ReadBytes(ini);
  // rfind from position 0 can match only at the start, so this tests the beginning of the text.
  // Left and Top are 0 because no load has centred the window.
  EXPECT_EQ(text.rfind("[Form]\r\nLeft=0\r\nTop=0\r\n", 0), 0u) << text;
  EXPECT_EQ(Names(), (std::set<std::string>{"Kelvo.ini"}));
}

TEST_F(Folder, AReadOnlyFileOrAMissingFolderIsReportedAndLeftAsItWas) {
  const fs::path ini = Write("Kelvo.ini", "[Form]\r\nLeft=5\r\n");
  fs::permissions(ini, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const fs::path missing = dir_ / "gone" / "Kelvo.ini";
  // Both failures must give the same message with the full path. For the second path the missing
  // folder must not be created either, which the list of names below would show.
  for (const fs::path& path : {ini, missing}) {
    try {
      SaveSettingsFile(Settings{}, path.u16string());
      ADD_FAILURE() << "no error for " << path;
    } catch (const KelvoError& e) {
      EXPECT_EQ(e.message(), path.u16string() + u" に書き込めません");
    }
  }
  EXPECT_EQ(ReadBytes(ini), "[Form]\r\nLeft=5\r\n");
  EXPECT_EQ(Names(), (std::set<std::string>{"Kelvo.ini"}));
}

#ifndef _WIN32
// A save killed on the way left its copy in the temporary folder; the next save takes it when no
// save holds it and it was left long ago, and leaves that of a save that still runs.
TEST_F(Folder, ASaveRemovesTheCopyThatAKilledSaveLeftBehind) {
  const fs::path temporary = dir_ / "tmp";
  fs::create_directories(temporary);
  const char* before = std::getenv("TMPDIR");
  // A copy, because setenv may invalidate the text that getenv returned.
  const std::string kept = before ? before : "";
  ::setenv("TMPDIR", temporary.c_str(), 1);
  // One minute past the age limit, so both files count as old.
  const auto longAgo = fs::file_time_type::clock::now() - kLeftoverAge - std::chrono::minutes(1);
  std::ofstream(temporary / "kelvo-settings-999999999-1.ini") << "[Form]\r\nLeft=1\r\n";
  fs::last_write_time(temporary / "kelvo-settings-999999999-1.ini", longAgo);
  NewFile running;
  // The object holds this file open until the test ends, as a running save would. Its time is then
  // set back too, so age alone would have it removed.
  ASSERT_FALSE(running.Create(temporary / "kelvo-settings-999999999-2.ini", {}, true));
  fs::last_write_time(temporary / "kelvo-settings-999999999-2.ini", longAgo);

  SaveSettingsFile(Settings{}, (dir_ / "kelvo.ini").u16string());
  // The environment belongs to the whole process, so it is restored before the checks. A variable
  // that was not set is removed again, not left empty.
  if (before)
    ::setenv("TMPDIR", kept.c_str(), 1);
  else
    ::unsetenv("TMPDIR");
  std::set<std::string> left;
  for (const auto& entry : fs::directory_iterator(temporary)) left.insert(entry.path().filename().string());
  EXPECT_EQ(left, std::set<std::string>{"kelvo-settings-999999999-2.ini"});
  EXPECT_TRUE(fs::exists(dir_ / "kelvo.ini"));
}
#endif

// A settings file of bytes that are no text (a file of another program, a disk's garbage): the
// save writes its keys and leaves every other byte as it stands, where it used to write each
// undecodable byte as U+FFFD in UTF-8.
TEST_F(Folder, BytesThatAreNoTextSurviveASave) {
  // A fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 random(30);
  std::string garbage(1 << 20, '\0');
  for (char& c : garbage) c = static_cast<char>(random() % 256);
  // The line end before [Form] makes the header start a line of its own, whatever the last random
  // byte is.
  const std::string before = garbage + "\r\n[Form]\r\nLeft=1\r\n";
  const fs::path file = Write("kelvo.ini", before);
  Settings settings;
  settings.Left = 7;
  SaveSettingsFile(settings, file.u16string());
  const std::string after = ReadBytes(file);
  ASSERT_GE(after.size(), garbage.size());
  // Compared inside EXPECT_TRUE so that a failure does not print a megabyte of bytes.
  EXPECT_TRUE(after.compare(0, garbage.size(), garbage) == 0) << "the bytes before the keys changed";
  EXPECT_NE(after.find("\r\n[Form]\r\nLeft=7\r\n"), std::string::npos);
  EXPECT_NE(after.find("\r\n[LISTUP]\r\nCheckBox27=0\r\n"), std::string::npos);
}

}  // namespace
}  // namespace kelvo
