/*
 * Checks the text shown when memory runs out: a byte count is shortened to a binary unit, and the
 * message quotes the operation, adding the size only when it is not 0.
 */
#include "base/out_of_memory.h"

#include <gtest/gtest.h>

#include "platform/text_codec.h"

namespace kelvo {
namespace {

TEST(FormatByteSize, OneDecimalBelowTenInBinaryUnits) {
  // 21209 / 1024 is about 20.7, past 10, so it rounds to a whole 21, while 1536 / 1024 keeps its
  // 1.5.
  const struct {
    size_t bytes;
    const char* text;
  } cases[] = {
      {0, "0 B"},
      {1023, "1023 B"},
      {1024, "1 KB"},
      {1536, "1.5 KB"},
      {21209, "21 KB"},
      {size_t{4} << 30, "4 GB"},
      {3'972'844'749, "3.7 GB"},
      {size_t{1} << 60, "1 EB"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToUtf8(FormatByteSize(c.bytes)), c.text) << c.bytes;
}

TEST(OutOfMemoryMessage, NamesTheOperationAndTheSizeWhereKnown) {
  EXPECT_EQ(ToUtf8(OutOfMemoryMessage(u"Excelから", 1536)),
            "メモリが足りないため「Excelから」を続けられません（1.5 KB を確保できませんでした）。");
  EXPECT_EQ(ToUtf8(OutOfMemoryMessage(u"Excelから", 0)),
            "メモリが足りないため「Excelから」を続けられません。");
}

}  // namespace
}  // namespace kelvo
