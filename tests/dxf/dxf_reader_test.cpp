// The reader's one entry point as a receiver sees it: the drawing's entities as the file holds
// them, a block's placed inside the references that lead to it, in the file's order wherever the
// file defines its blocks; and of several reasons to refuse a file, the one a reading of the whole
// file before any placing would give.

#include "dxf/dxf_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/errors.h"
#include "base/numbers.h"
#include "platform/text_codec.h"

namespace kelvo {
namespace {

// Each call as a line: "add POINT 0 256", "enter 10,0", "placed TEXT A 3", "leave".
class Recorder final : public DxfEntityReceiver {
 public:
  void Add(DxfEntity&& e) override {
    calls.push_back("add " + Name(e) + " " + ToUtf8(e.layer) + " " + Color(e.color));
  }
  void Enter(const DxfBlockPlacement& p) override {
    calls.push_back("enter " + ToUtf8(FormatG(p.at.x)) + "," + ToUtf8(FormatG(p.at.y)));
  }
  void Leave() override { calls.push_back("leave"); }
  bool AddPlaced(const DxfEntity& e, const std::u16string& layer, int color) override {
    calls.push_back("placed " + Name(e) + " " + ToUtf8(layer) + " " + Color(color));
    return !refusePlacing;
  }

  std::vector<std::string> calls;
  bool refusePlacing = false;

 private:
  static std::string Name(const DxfEntity& e) {
    switch (e.type) {
      case DxfEntityType::Point:
        return "POINT";
      case DxfEntityType::Line:
        return "LINE";
      case DxfEntityType::Text:
        return "TEXT";
      default:
        return "OTHER";
    }
  }
  static std::string Color(int color) { return std::to_string(color); }
};

// "code value" pairs, one a line of their own each.
std::string Dxf(std::initializer_list<const char*> pairs) {
  std::string text;
  for (std::string_view p : pairs) {
    const size_t blank = p.find(' ');
    text += std::string(p.substr(0, blank)) + "\n" + std::string(p.substr(blank + 1)) + "\n";
  }
  return text;
}

const std::initializer_list<const char*> kBlocks = {"0 SECTION", "2 BLOCKS", "0 BLOCK", "2 MARK", "10 0",
                                                    "20 0",      "0 POINT",  "8 0",     "62 0",   "0 LINE",
                                                    "8 WALL",    "0 ENDBLK", "0 ENDSEC"};
const std::initializer_list<const char*> kEntities = {
    "0 SECTION", "2 ENTITIES", "0 POINT",  "8 A",    "0 INSERT", "2 mark", "8 B",
    "62 3",      "10 10",      "20 0",     "70 2",   "44 5",     "66 1",   "0 ATTRIB",
    "8 0",       "1 No.1",     "0 SEQEND", "0 LINE", "0 ENDSEC"};

std::vector<std::string> Calls(const std::string& bytes) {
  DxfTagReader file(bytes);
  Recorder recorder;
  ReadDxf(file, recorder);
  return recorder.calls;
}

TEST(DxfReader, HandsOverEachEntityInTheFilesOrderAndABlocksInsideItsReferences) {
  std::string bytes;
  for (auto* sections : {&kBlocks, &kEntities}) bytes += Dxf(*sections);
  bytes += Dxf({"0 EOF"});
  // Layer "0" and the colour by block take the reference's; the attribute takes only its layer.
  const std::vector<std::string> expected = {
      "add POINT A 256", "enter 10,0",        "placed POINT B 3", "placed LINE WALL 256",
      "leave",           "enter 15,0",        "placed POINT B 3", "placed LINE WALL 256",
      "leave",           "placed TEXT 0 256", "add LINE 0 256"};
  EXPECT_EQ(Calls(bytes), expected);
  // Blocks defined after the entities that refer to them place them all the same.
  std::string blocksLast = Dxf(kEntities) + Dxf(kBlocks) + Dxf({"0 EOF"});
  EXPECT_EQ(Calls(blocksLast), expected);
}

struct Refusal {
  const char* what;
  bool refusePlacing;
  std::initializer_list<const char*> entities;
  const char16_t* message;
};

TEST(DxfReader, OfSeveralReasonsToRefuseAFileGivesTheFirstOfAWholeReading) {
  const Refusal cases[] = {
      {"a reference that asks too much, then a broken record: the record",
       false,
       {"0 INSERT", "2 MARK", "70 2000", "71 2000", "0 POINT", "10 x"},
       u"DXF ファイルを読めません (42 行目): 数値ではありません: x"},
      {"a placement out of range, then a reference that asks too much: the count",
       true,
       {"0 INSERT", "2 MARK", "0 INSERT", "2 MARK", "70 2000", "71 2000"},
       u"DXF ファイルを読めません (36 行目): ブロックの図形が多すぎます (12000005 個、上限 2000000 個)"},
      {"a placement out of range alone: the reference that placed it",
       true,
       {"0 POINT", "0 INSERT", "2 MARK"},
       u"DXF ファイルを読めません (34 行目): ブロックの図形の座標が大きすぎます"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes =
        Dxf(kBlocks) + Dxf({"0 SECTION", "2 ENTITIES"}) + Dxf(c.entities) + Dxf({"0 ENDSEC", "0 EOF"});
    DxfTagReader file(bytes);
    Recorder recorder;
    recorder.refusePlacing = c.refusePlacing;
    try {
      ReadDxf(file, recorder);
      ADD_FAILURE() << "no refusal";
    } catch (const FileError& e) {
      EXPECT_EQ(e.message(), c.message);
    }
  }
}

// What follows EOF is never read as records, but a group there that cannot be read is a broken
// file all the same, as it is before the end.
TEST(DxfReader, AGroupThatCannotBeReadAfterTheEndRefusesTheFile) {
  const std::string bytes = Dxf({"0 SECTION", "2 ENTITIES", "0 POINT", "0 ENDSEC", "0 EOF"}) + "x\ny\n";
  DxfTagReader file(bytes);
  Recorder recorder;
  try {
    ReadDxf(file, recorder);
    ADD_FAILURE() << "no refusal";
  } catch (const FileError& e) {
    EXPECT_EQ(e.message(), u"DXF ファイルを読めません (11 行目): グループ コードではありません: x");
  }
  const std::string readable = Dxf({"0 SECTION", "2 ENTITIES", "0 POINT", "0 ENDSEC", "0 EOF", "0 POINT"});
  DxfTagReader ended(readable);
  EXPECT_NO_THROW(ReadDxf(ended, recorder));
}

}  // namespace
}  // namespace kelvo
