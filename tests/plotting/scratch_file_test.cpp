/*
 * Exercises the scratch DXF file on a real disk: saving in one go, writing piece by piece,
 * deleting, and the command that inserts it. The rule behind most tests is that the path holds
 * either the whole previous file or the whole new one, and that no helper file stays beside it.
 * Each test works in its own temporary folder, so counting the folder's entries reveals leftovers.
 */
#include "plotting/scratch_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <system_error>

#include "base/errors.h"
#include "base/file_size_limit.h"
#include "plotting_test_support.h"

namespace kelvo {
namespace {

using plotting_test::ReadBinaryFile;
using plotting_test::TemporaryFolder;

TEST(ScratchFile, SaveReplacesTheWholeFileAndLeavesNothingBeside) {
  TemporaryFolder folder;
  const std::u16string path = folder.File("kelvo.dxf");
  // Longer than the second text, so a save that did not replace the whole file would leave a tail
  // behind.
  SaveScratchDxf("a much longer first text\r\n", path);
  SaveScratchDxf("  0\r\nEOF\r\n", path);
  EXPECT_TRUE(ScratchDxfExists(path));
  EXPECT_EQ(ReadBinaryFile(ToUtf8(path)), "  0\r\nEOF\r\n");
  // One entry is the file itself; a second would be a leftover.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// A long file goes to disk in pieces as it is composed; the pieces make the same bytes.
TEST(ScratchFile, AWriterGivesTheBytesOfTheTextComposedInMemory) {
  TemporaryFolder folder;
  const std::u16string path = folder.File("kelvo.dxf");
  DxfByteStream memory;
  ScratchDxfWriter file(path);
  // Lengths run from 1 to 40 characters, so the ends of the pieces fall at varying places within
  // the groups.
  for (int k = 0; k < 20000; ++k) {
    const std::u16string value = u"値" + std::u16string(static_cast<size_t>(k % 40), u'x');
    memory.Group(k % 100, value);
    file.dxf().Group(k % 100, value);
  }
  // The bytes are read back only after Commit, since until then the path does not hold the new
  // file.
  file.Commit();
  // Makes sure the text is long enough to be written in pieces at all.
  EXPECT_GT(memory.bytes().size(), 200000u);
  EXPECT_EQ(ReadBinaryFile(ToUtf8(path)), memory.bytes());
}

TEST(ScratchFile, AWriterNotCommittedLeavesThePreviousFileAndNothingBeside) {
  TemporaryFolder folder;
  const std::u16string path = folder.File("kelvo.dxf");
  SaveScratchDxf("previous\r\n", path);
  {
    // The inner block ends the writer's life without a Commit, and its destructor has to clear
    // away what it wrote.
    ScratchDxfWriter file(path);
    for (int k = 0; k < 10000; ++k) file.dxf().Group(1, u"abandoned");
  }
  EXPECT_EQ(ReadBinaryFile(ToUtf8(path)), "previous\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(ScratchFile, SaveIntoAMissingFolderFailsWithTheFileNamed) {
  TemporaryFolder folder;
  const std::u16string path = folder.File("missing/kelvo.dxf");
  try {
    SaveScratchDxf("x", path);
    FAIL() << "saved into a missing folder";
  } catch (const FileError& e) {
    EXPECT_NE(e.message().find(u"DXF ファイルを保存できません"), std::u16string::npos);
    EXPECT_NE(e.message().find(path), std::u16string::npos);
  }
  // The failed save must not create the folder or the file.
  EXPECT_FALSE(ScratchDxfExists(path));
}

// The previous file stays whole when the new one cannot be written (a full disk), and the message
// says what the system said rather than guessing at a folder that cannot be written.
TEST(ScratchFile, AFailedSaveLeavesThePreviousFileWholeAndSaysWhy) {
  if (!test::FileSizeLimit::Works()) GTEST_SKIP() << "no limit on file sizes here";
  TemporaryFolder folder;
  const std::u16string path = folder.File("kelvo.dxf");
  SaveScratchDxf("previous\r\n", path);
  try {
    // 100000 bytes against a limit of 4096, so the write fails midway. The limit object dies with
    // the try block, before the file is read back.
    test::FileSizeLimit full(4096);
    SaveScratchDxf(std::string(100000, 'x'), path);
    ADD_FAILURE() << "saved on a full disk";
  } catch (const FileError& e) {
    // The text is taken from the system at run time, as its wording differs between platforms.
    const std::u16string reason = FromUtf8(std::make_error_code(std::errc::file_too_large).message());
    EXPECT_NE(e.message().find(reason), std::u16string::npos) << ToUtf8(e.message());
  }
  EXPECT_EQ(ReadBinaryFile(ToUtf8(path)), "previous\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(ScratchFile, AFolderInThePlaceOfTheFileIsASaveFailure) {
  TemporaryFolder folder;
  const std::u16string path = folder.File("kelvo.dxf");
  std::filesystem::create_directory(ToUtf8(path));
  EXPECT_THROW(SaveScratchDxf("x", path), FileError);
  // A folder at the path does not count as an existing scratch file.
  EXPECT_FALSE(ScratchDxfExists(path));
  DeleteScratchDxf(path);  // a folder is never removed in its place
  EXPECT_TRUE(std::filesystem::is_directory(ToUtf8(path)));
  // The new text was written beside the path first, and that helper file must be gone after the
  // failure.
  EXPECT_FALSE(std::filesystem::exists(ToUtf8(path) + ".tmp"));
}

TEST(ScratchFile, DeleteIgnoresAMissingFile) {
  TemporaryFolder folder;
  const std::u16string path = folder.File("kelvo.dxf");
  // Nothing is there yet, and the call must return without an error.
  DeleteScratchDxf(path);
  SaveScratchDxf("x", path);
  DeleteScratchDxf(path);
  EXPECT_FALSE(ScratchDxfExists(path));
}

TEST(ScratchFile, JapanesePathsAreSavedAndFound) {
  TemporaryFolder folder;
  const std::u16string path = folder.File("測量ツール.dxf");
  SaveScratchDxf("x", path);
  EXPECT_TRUE(ScratchDxfExists(path));
}

// The first carriage return ends the path and the second ends the answers, whose parts are
// separated by blanks. The second path contains a blank and goes in unchanged and unquoted: this
// function does not refuse it.
TEST(ScratchFile, TheInsertCommandIsOneStringWithCarriageReturns) {
  EXPECT_EQ(ScratchDxfInsertCommand(u"C:\\Tools\\kelvo.dxf", kPlotInsertAnswers),
            u"-INSERT *C:\\Tools\\kelvo.dxf\r0,0,0 1 0\r");
  EXPECT_EQ(ScratchDxfInsertCommand(u"C:\\測量 ツール\\kelvo.dxf", kTableInsertAnswers),
            u"-INSERT *C:\\測量 ツール\\kelvo.dxf\r@ 1 0\r");
}

}  // namespace
}  // namespace kelvo
