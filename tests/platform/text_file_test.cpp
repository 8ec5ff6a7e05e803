#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/errors.h"
#include "platform/text_codec.h"
#include "sima/sima_fixture.h"

namespace kelvo {
namespace {

using FileChunksTest = ::kelvo::testing::ScratchFolder;

std::vector<std::string> ChunksOf(FileChunks& file) {
  std::vector<std::string> chunks;
  for (std::string_view chunk = file.Next(); !chunk.empty(); chunk = file.Next()) chunks.emplace_back(chunk);
  return chunks;
}

// Chunks are the file's bytes in order, and each but the last ends where a line ends: after a LF,
// or after a CR that no LF follows. A CR LF is never cut in two, whatever the chunk size.
TEST_F(FileChunksTest, CutTheFileOnlyWhereALineEnds) {
  const std::string crlf = "P1\t1\t2\r\nP22\t3\t4\r\nP333\t5\t6\r\n";
  const std::string cr = "P1\r" + std::string(30, 'x') + "\rP2\r\rP3";
  const std::string longLine = std::string(100, 'y') + "\nshort\n";
  const std::string empty;
  for (const std::string* bytes : {&crlf, &cr, &longLine, &empty}) {
    Write("list.txt", *bytes);
    for (const size_t chunkBytes : {1, 2, 3, 7, 8, 9, 64, 1000}) {
      SCOPED_TRACE(*bytes + " / " + std::to_string(chunkBytes));
      FileChunks file(Path("list.txt"), chunkBytes);
      ASSERT_TRUE(file.HasSize());
      const std::vector<std::string> chunks = ChunksOf(file);
      std::string joined;
      for (size_t k = 0; k < chunks.size(); ++k) {
        joined += chunks[k];
        if (k + 1 == chunks.size()) continue;
        const char last = chunks[k].back();
        ASSERT_TRUE(last == '\n' || (last == '\r' && chunks[k + 1].front() != '\n')) << "chunk " << k;
      }
      EXPECT_EQ(joined, *bytes);
      file.Rewind();
      EXPECT_EQ(ChunksOf(file), chunks);
    }
  }
}

TEST_F(FileChunksTest, AFolderOrAMissingFileIsAFileError) {
  EXPECT_THROW(FileChunks(Path("missing.txt"), 64), FileError);
  EXPECT_THROW(FileChunks(Path(""), 64), FileError);
}

// Decoded chunk by chunk, the text is that of the whole file, whichever encoding it has; a
// byte-order mark counts at the file's start only (EF BB BF further on is "ｯｻｿ" in code page 932).
TEST_F(FileChunksTest, DecodeAsTheWholeFileDecodes) {
  std::u16string text;
  for (int k = 1; k <= 300; ++k)
    text += (k % 7 == 0 ? u"ｯｻｿ" : u"境界") + FormatInt(k) + u"\t1.5\t-2" + (k % 3 ? u"\r\n" : u"\r");
  const std::string cp932 = EncodeAnsi(text);
  const std::string utf8 = ToUtf8(text);
  const std::string marked = "\xEF\xBB\xBF" + utf8;
  const std::string invalid = "\x81\n\x82\r\n" + cp932 + "\x81";
  struct Case {
    const char* what;
    std::string bytes;
    bool utf8;
    std::u16string text;
  } cases[] = {
      {"code page 932", cp932, false, text},
      {"UTF-8 with its mark", marked, false, text},
      {"UTF-8 without", utf8, true, text},
      {"bytes that are no characters", invalid, false, DecodeTextFile(invalid)},
  };
  for (const Case& c : cases) {
    Write("list.txt", c.bytes);
    for (const size_t chunkBytes : {5, 64, 1 << 20}) {
      SCOPED_TRACE(std::string(c.what) + " / " + std::to_string(chunkBytes));
      FileChunks file(Path("list.txt"), chunkBytes);
      std::u16string decoded;
      ASSERT_TRUE(DecodeFileChunks(file, c.utf8, [&](std::u16string_view piece) { decoded += piece; }));
      EXPECT_EQ(decoded, c.text);
    }
  }
}

TEST_F(FileChunksTest, LeaveAUtf16FileToBeReadWhole) {
  const std::u16string text = u"P1\t1\r\nP2\t2\r\n";
  const std::string bytes =
      "\xFF\xFE" + std::string(reinterpret_cast<const char*>(text.data()), text.size() * 2);
  Write("list.txt", bytes);
  FileChunks file(Path("list.txt"), 4);
  bool called = false;
  EXPECT_FALSE(DecodeFileChunks(file, false, [&](std::u16string_view) { called = true; }));
  EXPECT_FALSE(called);
  EXPECT_EQ(AllBytes(file), bytes);
}

// Each step that fails is told as that step: a name that cannot be replaced (here a folder that
// holds a file) is no file that cannot be created, which would send the user looking for the folder.
TEST_F(FileChunksTest, AFailedWriteNamesTheStepThatFailed) {
  std::filesystem::create_directories(std::filesystem::path(Path("folder")));
  Write("folder/inside.txt", "x");
  try {
    WriteFileReplacing(Path("folder"), "A01,\r\n");
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_NE(e.message().find(u"folder を置き換えられません."), std::u16string::npos) << ToUtf8(e.message());
  }
  try {
    WriteFileReplacing(Path("missing/out.sim"), "A01,\r\n");
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_NE(e.message().find(u"out.sim を作成できません."), std::u16string::npos) << ToUtf8(e.message());
  }
}

}  // namespace
}  // namespace kelvo
