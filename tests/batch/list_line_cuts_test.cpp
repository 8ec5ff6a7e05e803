// The cuts found in a list's bytes must be the lines and TAB fields that the decoded text is cut
// into, wherever the line ends and TABs fall among the eight bytes read at a time.

#include "batch/list_line_cuts.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/line_views.h"
#include "listedit/list_separators.h"
#include "platform/text_codec.h"

namespace kelvo {
namespace {

// The common form of both cutters' results; the defaulted == compares the line, the count and each
// field's text.
struct TextCut {
  std::u16string line;
  size_t fields = 0;
  std::vector<std::u16string> field;
  bool operator==(const TextCut&) const = default;
};

std::vector<TextCut> CutsOfText(const std::string& bytes) {
  std::vector<TextCut> cuts;
  ForEachLine(FromUtf8(bytes), [&cuts](std::u16string_view line) {
    std::u16string_view cells[kCutFields];
    const size_t count = SplitListLine(line, ListSeparator::Tab, cells, kCutFields);
    // A count above kCutFields is lowered to kCutFields + 1, meaning "more than are kept";
    // CutLine's count has to follow the same rule to compare equal.
    TextCut cut{std::u16string(line), std::min(count, kCutFields + 1), {}};
    for (size_t k = 0; k < std::min(count, kCutFields); ++k) cut.field.emplace_back(cells[k]);
    cuts.push_back(cut);
  });
  return cuts;
}

std::vector<TextCut> CutsOfBytes(const std::string& bytes) {
  std::vector<CutLine> lines;
  CutListLines(bytes, lines);
  std::vector<TextCut> cuts;
  for (const CutLine& line : lines) {
    // Decoding after the cut is sound because TAB, CR and LF never occur inside a longer UTF-8
    // sequence.
    TextCut cut{FromUtf8(line.Line(bytes)), line.fields, {}};
    for (size_t k = 0; k < std::min<size_t>(line.fields, kCutFields); ++k)
      cut.field.push_back(FromUtf8(line.Field(bytes, k)));
    cuts.push_back(cut);
  }
  return cuts;
}

TEST(ListLineCuts, AreTheLinesAndFieldsOfTheText) {
  // Some cases aim at the edges of eight bytes: in "境界1" the name takes seven bytes, so its TAB is
  // the eighth, while "12345678" puts the CR first in the next eight.
  const std::string cases[] = {
      "",
      "\r\n",
      "P1\t1\t2\t3\r\nP2\t4\t5\nP3\r\r\nP4\t7\t8\t9",
      "a\tb\tc\td\te\tf\tg\th\r\n\t\t\t\t\t\t\n",
      "\r",
      "\n\n\r\r\n\r",
      "境界1\t-29160.767\t16561.958\r\n境界2\t\t\r",
      "12345678\r\n1234567\r\n123456789\r\n",
  };
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    EXPECT_EQ(CutsOfBytes(bytes), CutsOfText(bytes));
  }
  std::mt19937 random(5);
  // \x0b and \x0e lie just above LF and CR and must not be taken for line ends.
  const char* const pieces[] = {"\t", "\r", "\n", "\r\n", "a", "12.5", "é", "境界", "\x0b", "\x0e"};
  std::uniform_int_distribution<size_t> pick(0, std::size(pieces) - 1);
  for (int trial = 0; trial < 2000; ++trial) {
    std::string bytes;
    // Lengths run from 0 to 39 pieces, each tried 50 times.
    for (int k = trial % 40; k > 0; --k) bytes += pieces[pick(random)];
    SCOPED_TRACE(testing::PrintToString(bytes));
    ASSERT_EQ(CutsOfBytes(bytes), CutsOfText(bytes));
  }
}

}  // namespace
}  // namespace kelvo
