// The groups of a DXF file as the tag reader reads them and the tag writer writes them: lines ended
// either way, the byte-order mark, the line of what cannot be read, a file read in pieces, and what
// the writer writes read back as its collector keeps it.

#include "dxf/dxf_tag_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "base/errors.h"
#include "dxf/dxf_tag_writer.h"
#include "platform/text_codec.h"

namespace kelvo {

void PrintTo(const DxfTag& tag, std::ostream* os) {
  *os << "(" << tag.code << ", \"" << tag.value << "\")";
}

namespace {

using Tags = std::vector<DxfTag>;

struct TagCase {
  const char* what;
  std::string bytes;
  Tags tags;
};

TEST(DxfTagReader, ReadsTheGroupsOfEveryLineEnd) {
  const TagCase cases[] = {
      {"CR LF", "  0\r\nSECTION\r\n  2\r\nHEADER\r\n", {{0, "SECTION"}, {2, "HEADER"}}},
      {"LF alone", "0\nLINE\n8\n0\n", {{0, "LINE"}, {8, "0"}}},
      {"no line end after the last value", "  0\nEOF", {{0, "EOF"}}},
      {"a byte-order mark first", "\xEF\xBB\xBF  0\r\nEOF\r\n", {{0, "EOF"}}},
      {"blanks and tabs around a code", " \t10 \t\n1.5\n", {{10, "1.5"}}},
      {"a value kept as it stands, blanks and CR inside", "1\n  a\rb  \n", {{1, "  a\rb  "}}},
      {"an empty value", "1\n\n0\nEOF\n", {{1, ""}, {0, "EOF"}}},
      {"a negative code", "-1\nx\n", {{-1, "x"}}},
  };
  for (const TagCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ReadDxfTags(c.bytes), c.tags);
  }
}

TEST(DxfTagReader, NamesTheLineOfAGroupItCannotRead) {
  const struct {
    const char* bytes;
    const char16_t* message;
  } cases[] = {
      {"  0\nSECTION\nten\n1.5\n", u"DXF ファイルを読めません (3 行目): グループ コードではありません: ten"},
      {"  0\nSECTION\n 10", u"DXF ファイルを読めません (3 行目): グループ コード 10 の値がありません"},
      {"  0\nSECTION\n\n1\n", u"DXF ファイルを読めません (3 行目): グループ コードではありません: "},
      {"+5\nx\n", u"DXF ファイルを読めません (1 行目): グループ コードではありません: +5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    try {
      ReadDxfTags(c.bytes);
      ADD_FAILURE() << "no error";
    } catch (const FileError& e) {
      EXPECT_EQ(e.message(), c.message);
    }
  }
}

TEST(DxfTagReader, AFileOfNothingButAByteOrderMarkIsEmpty) {
  DxfTagReader mark("\xEF\xBB\xBF");
  EXPECT_TRUE(mark.Empty());
  DxfTagReader blank("\n");
  EXPECT_FALSE(blank.Empty());
}

// A file is read in pieces of a megabyte: groups across the pieces' ends, and values longer than a
// piece, read as the same bytes in memory do; and once more after Rewind.
TEST(DxfTagReader, AFileReadInPiecesGivesTheGroupsOfItsBytes) {
  std::mt19937 random(7);
  std::string bytes;
  for (int i = 0; bytes.size() < 3'500'000; ++i) {
    bytes += std::to_string(i % 1000) + (i % 3 == 0 ? "\r\n" : "\n");
    bytes += std::string(random() % 40, 'x') + std::to_string(i) + "\n";
  }
  bytes += "1\n" + std::string(1'500'000, 'y') + "\n";
  const auto path =
      std::filesystem::temp_directory_path() / ("kelvo_dxf_tags_" + std::to_string(random()) + ".dxf");
  std::ofstream(path, std::ios::binary) << bytes;
  const Tags expected = ReadDxfTags(bytes);
  DxfTagReader file(path.u16string());
  for (int pass = 0; pass < 2; ++pass) {
    Tags read;
    DxfTag tag;
    while (file.Next(tag)) read.push_back(tag);
    EXPECT_EQ(read.size(), expected.size());
    EXPECT_TRUE(read == expected) << "pass " << pass;
    EXPECT_EQ(file.valueLine(), 2 * expected.size());
    file.Rewind();
  }
  std::filesystem::remove(path);
}

TEST(DxfTagReader, AMissingFileIsAFileError) {
  EXPECT_THROW(DxfTagReader(u"/no such folder/drawing.dxf"), FileError);
}

// Texts go into the code page and line breaks become blanks, in the file and in the collector
// alike: what the stream writes reads back as the groups the collector keeps.
TEST(DxfTagWriter, WhatTheStreamWritesReadsBackAsTheCollectorKeepsIt) {
  const std::vector<std::pair<int, std::u16string>> groups = {
      {0, u"TEXT"},        {8, u"境界"},
      {8, u"境界"},        {1, u"二行の\r\n文字"},
      {10, u"-34560.125"}, {1, std::u16string(300, u'あ')},
      {999, u"long code"}, {1, u""}};
  DxfByteStream stream;
  DxfTagCollector collector;
  for (const auto& [code, value] : groups) {
    stream.Group(code, value);
    collector.Group(code, value);
  }
  EXPECT_EQ(ReadDxfTags(stream.bytes()), collector.tags);
  EXPECT_EQ(collector.tags[1].value, EncodeAnsi(u"境界"));
  EXPECT_EQ(DecodeAnsi(collector.tags[3].value), u"二行の  文字");
  EXPECT_EQ(stream.bytes().substr(0, 16), "  0\r\nTEXT\r\n  8\r\n");
}

}  // namespace
}  // namespace kelvo
