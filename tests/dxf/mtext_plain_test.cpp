// The plain text of a multi-line text: what the harvest and the viewer see of its formatting codes.

#include "dxf/mtext_plain.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/text_codec.h"

namespace kelvo {
namespace {

TEST(MTextPlain, RemovesFormattingCodes) {
  const std::vector<std::pair<std::u16string, std::u16string>> cases = {
      {u"plain", u"plain"},
      {u"{\\fArial|b1|i0;Site} plan", u"Site plan"},
      {u"line 1\\Pline 2", u"line 1\nline 2"},
      {u"\\H2.5x;\\C1;\\W0.8;red\\~text", u"red text"},
      {u"\\Lunder\\l and \\Oover\\o", u"under and over"},
      {u"1\\S1^2; in", u"11/2 in"},
      {u"a\\\\b \\{c\\}", u"a\\b {c}"},
      {u"\\pi1,l2;indented", u"indented"},
      {u"unterminated \\H2", u"unterminated "},
      {u"trailing \\", u"trailing \\"},
  };
  for (const auto& [formatted, plain] : cases) EXPECT_EQ(MTextPlain(formatted), plain) << ToUtf8(formatted);
}

}  // namespace
}  // namespace kelvo
