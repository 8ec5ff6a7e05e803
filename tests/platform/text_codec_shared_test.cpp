// The iconv implementation of the ANSI code page against the table every implementation shares.

#include <gtest/gtest.h>

#include "platform/text_codec.h"
#include "platform/text_codec_cases.h"

namespace kelvo {
namespace {

using codec_cases::AnsiDecoding;
using codec_cases::AnsiEncoding;
using codec_cases::AnsiRoundTrip;

class AnsiRoundTripTest : public testing::TestWithParam<AnsiRoundTrip> {};
TEST_P(AnsiRoundTripTest, EncodesAndDecodes) {
  EXPECT_EQ(EncodeAnsi(GetParam().text), GetParam().bytes);
  EXPECT_EQ(DecodeAnsi(GetParam().bytes), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(Shared, AnsiRoundTripTest, testing::ValuesIn(codec_cases::AnsiRoundTrips()),
                         [](const auto& info) { return std::string(info.param.name); });

class AnsiEncodingTest : public testing::TestWithParam<AnsiEncoding> {};
TEST_P(AnsiEncodingTest, Encodes) {
  EXPECT_EQ(EncodeAnsi(GetParam().text), GetParam().bytes);
}
INSTANTIATE_TEST_SUITE_P(Shared, AnsiEncodingTest, testing::ValuesIn(codec_cases::AnsiEncodings()),
                         [](const auto& info) { return std::string(info.param.name); });

class AnsiDecodingTest : public testing::TestWithParam<AnsiDecoding> {};
TEST_P(AnsiDecodingTest, Decodes) {
  EXPECT_EQ(DecodeAnsi(GetParam().bytes), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(Shared, AnsiDecodingTest, testing::ValuesIn(codec_cases::AnsiDecodings()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelvo
