// The iconv implementation of the ANSI code page against the table every implementation shares,
// and the byte-order marks that choose UTF-8 or UTF-16 instead.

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

// A character beyond the code page's plane is two units but one character: one "?". The tag
// characters (U+E0000 to U+E007F), which iconv would drop without a word, are no exception.
TEST(EncodeAnsi, SurrogatePairOutsideTheCodePageIsOneQuestionMark) {
  EXPECT_EQ(EncodeAnsi(u"A\xD83D\xDE00,B"), "A?,B");
  EXPECT_EQ(EncodeAnsi(u"A\xDB40\xDC01測\xDB40\xDC7F"), "A?\x91\xaa?");
  EXPECT_EQ(EncodeAnsi(u"\xDBDB\xDB40\xDC00\xDB40\xDC80"), "???");
}

// Decoding with a byte-order mark is the same code on every system. A bad UTF-8 sequence costs
// only its first byte (one U+FFFD), and the bytes after it are read again on their own.
struct MarkedText {
  const char* name;
  std::string bytes;
  std::u16string text;
};
void PrintTo(const MarkedText& c, std::ostream* out) {
  *out << c.name;
}

const std::vector<MarkedText>& MarkedTexts() {
  static const std::vector<MarkedText> cases = {
      {"Utf8MarkOnly", "\xEF\xBB\xBF", u""},
      {"Utf8Japanese",
       "\xEF\xBB\xBF\xE6\xB8\xAC\xE7\x82\xB9"
       "A",
       u"測点A"},
      {"Utf8LongAsciiAroundJapanese",
       "\xEF\xBB\xBF"
       "A01,1,-12345.678,\xE6\xB8\xAC\xE7\x82\xB9,54321.123,12.345,\r\n",
       u"A01,1,-12345.678,測点,54321.123,12.345,\r\n"},
      {"Utf8OutsideTheBasicPlane", "\xEF\xBB\xBF\xF0\x9F\x98\x80!", u"\U0001F600!"},
      {"Utf8StrayContinuationByte",
       "\xEF\xBB\xBF"
       "A\x80"
       "B",
       u"A\uFFFDB"},
      {"Utf8CutOffAtTheEnd",
       "\xEF\xBB\xBF"
       "A\xE6\xB8",
       u"A\uFFFD\uFFFD"},
      {"Utf8CutOffBeforeAscii",
       "\xEF\xBB\xBF\xE6\xB8"
       "A01,1,-12345.678,54321.123,\r\n",
       u"\uFFFD\uFFFDA01,1,-12345.678,54321.123,\r\n"},
      {"Utf8Overlong", "\xEF\xBB\xBF\xC0\x80", u"\uFFFD\uFFFD"},
      {"Utf8EncodedSurrogate", "\xEF\xBB\xBF\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"Utf8BeyondUnicode", "\xEF\xBB\xBF\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"Utf8InvalidLeadByte",
       "\xEF\xBB\xBF\xF8\x88\x80\x80\x80"
       "A",
       u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDA"},
      {"Utf16LittleEndian",
       std::string("\xFF\xFE\x2C\x6E\xB9\x70"
                   "A\0",
                   8),
       u"測点A"},
      {"Utf16BigEndian", std::string("\xFE\xFF\x6E\x2C\x70\xB9\0A", 8), u"測点A"},
      {"Utf16OddLastByte",
       std::string("\xFF\xFE"
                   "A\0B",
                   5),
       u"A\uFFFD"},
      {"Utf16LoneSurrogateKept", std::string("\xFF\xFE\x00\xD8", 4), u"\xD800"},
      {"NoMarkIsCodePage932", "\x91\xaa\x93\x5f", u"測点"},
  };
  return cases;
}

class MarkedTextTest : public testing::TestWithParam<MarkedText> {};
TEST_P(MarkedTextTest, Decodes) {
  EXPECT_EQ(DecodeTextFile(GetParam().bytes), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(Marks, MarkedTextTest, testing::ValuesIn(MarkedTexts()),
                         [](const auto& info) { return std::string(info.param.name); });

// Pieces of every size put together give the whole text; each ends at a line end and never
// between the CR and the LF of one line end.
TEST(DecodeTextFileInPieces, PiecesMakeTheWholeTextAndEndAtLineEnds) {
  const std::u16string text =
      u"A01,1,測点1,1.5,2.5,3.5,\r\nA01,2,境界,4,5,6\rZ00,長い行の名前がここに続いて続いて続く,\n\r\n\r\rA99,"
      u"\r\n末尾";
  std::string utf16le = "\xFF\xFE", utf16be = "\xFE\xFF";
  for (const char16_t c : text) {
    utf16le += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    utf16be += {static_cast<char>(c >> 8), static_cast<char>(c & 0xFF)};
  }
  const std::string files[] = {EncodeAnsi(text),
                               "\xEF\xBB\xBF" + ToUtf8(text),
                               utf16le,
                               utf16be,
                               EncodeAnsi(text) + "\x81",  // a lead byte cut off at the end
                               utf16le + "A"};             // an odd last byte
  for (const std::string& file : files) {
    const std::u16string whole = DecodeTextFile(file);
    for (size_t pieceBytes = 1; pieceBytes <= file.size() + 1; ++pieceBytes) {
      std::vector<std::u16string> pieces;
      DecodeTextFileInPieces(file, pieceBytes,
                             [&](std::u16string_view piece) { pieces.emplace_back(piece); });
      std::u16string joined;
      for (size_t k = 0; k < pieces.size(); ++k) {
        joined += pieces[k];
        if (k + 1 == pieces.size()) continue;
        ASSERT_FALSE(pieces[k].empty());
        const char16_t last = pieces[k].back();
        ASSERT_TRUE(last == u'\n' || last == u'\r') << "piece " << k << " of " << pieceBytes << " bytes";
        ASSERT_FALSE(last == u'\r' && pieces[k + 1].front() == u'\n') << "a CR LF cut at " << pieceBytes;
      }
      ASSERT_EQ(joined, whole) << "pieces of " << pieceBytes << " bytes";
    }
  }
}

}  // namespace
}  // namespace kelvo
