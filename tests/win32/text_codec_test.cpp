// The ANSI code page through the system's conversion tables: the table every implementation
// shares, under a Japanese locale (code page 932).

#include <windows.h>

#include <gtest/gtest.h>

#include "platform/text_codec.h"
#include "platform/text_codec_cases.h"

namespace kelvo {
namespace {

using codec_cases::AnsiDecoding;
using codec_cases::AnsiEncoding;
using codec_cases::AnsiRoundTrip;

// An ASSERT ends only the test it stands in, so a failure here does not hold back the others. Each
// test below checks the code page again before comparing bytes.
TEST(Win32AnsiCodePage, IsJapanese) {
  // Everything below assumes the Japanese system Kelvo is made for.
  ASSERT_EQ(GetACP(), 932u) << "run under a Japanese locale (scripts/test-win32.sh sets one up)";
}

class Win32AnsiRoundTrip : public testing::TestWithParam<AnsiRoundTrip> {};
TEST_P(Win32AnsiRoundTrip, EncodesAndDecodes) {
  ASSERT_EQ(GetACP(), 932u);
  EXPECT_EQ(EncodeAnsi(GetParam().text), GetParam().bytes);
  EXPECT_EQ(DecodeAnsi(GetParam().bytes), GetParam().text);
}
// The case name becomes part of the test name, so names in the shared table must be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shared, Win32AnsiRoundTrip, testing::ValuesIn(codec_cases::AnsiRoundTrips()),
                         [](const auto& info) { return std::string(info.param.name); });

class Win32AnsiEncoding : public testing::TestWithParam<AnsiEncoding> {};
// Checks one direction only: these bytes are not decoded back to the text.
TEST_P(Win32AnsiEncoding, Encodes) {
  ASSERT_EQ(GetACP(), 932u);
  EXPECT_EQ(EncodeAnsi(GetParam().text), GetParam().bytes);
}
INSTANTIATE_TEST_SUITE_P(Shared, Win32AnsiEncoding, testing::ValuesIn(codec_cases::AnsiEncodings()),
                         [](const auto& info) { return std::string(info.param.name); });

class Win32AnsiDecoding : public testing::TestWithParam<AnsiDecoding> {};
TEST_P(Win32AnsiDecoding, Decodes) {
  ASSERT_EQ(GetACP(), 932u);
  EXPECT_EQ(DecodeAnsi(GetParam().bytes), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(Shared, Win32AnsiDecoding, testing::ValuesIn(codec_cases::AnsiDecodings()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Win32AnsiCodec, LongTextWithOneInvalidByteKeepsTheRest) {
  ASSERT_EQ(GetACP(), 932u);
  std::string bytes;
  std::u16string text;
  for (int i = 0; i < 1000; ++i) {
    // 0x91 0xAA is 測 and 0x93 0x5F is 点. The last byte alone would be an underscore, so a decoder
    // that lost its place between lead and trail bytes would show it.
    bytes += "\x91\xaa\x93\x5f";
    text += u"測点";
  }
  // 0x81 opens a two-byte character, but a space cannot be its second byte. Only the 0x81 becomes
  // U+FFFD; the space and the 4000 bytes on either side must survive.
  EXPECT_EQ(DecodeAnsi(bytes + "\x81 " + bytes), text + u"\uFFFD " + text);
}

}  // namespace
}  // namespace kelvo
