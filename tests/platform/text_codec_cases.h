#pragma once
// The ANSI code page (932) as every implementation of EncodeAnsi / DecodeAnsi must speak it: one
// table for the iconv implementation and the Windows one, so that files written on either system
// read the same on the other.

#include <ostream>
#include <string>
#include <vector>

namespace kelvo::codec_cases {

// Encodes to the bytes and decodes back to the text.
struct AnsiRoundTrip {
  const char* name;
  std::u16string text;
  std::string bytes;
};

// One way only: characters the code page cannot hold, bytes that are not valid.
struct AnsiEncoding {
  const char* name;
  std::u16string text;
  std::string bytes;
};
struct AnsiDecoding {
  const char* name;
  std::string bytes;
  std::u16string text;
};

// Test names show the case's name, not its bytes.
inline void PrintTo(const AnsiRoundTrip& c, std::ostream* out) {
  *out << c.name;
}
inline void PrintTo(const AnsiEncoding& c, std::ostream* out) {
  *out << c.name;
}
inline void PrintTo(const AnsiDecoding& c, std::ostream* out) {
  *out << c.name;
}

// `count` copies of `piece`.
template <typename Text>
Text Repeated(const Text& piece, int count) {
  Text text;
  for (int i = 0; i < count; ++i) text += piece;
  return text;
}

// `count` point records with a Japanese name: long enough to be decoded in several pieces, with
// ASCII runs long and short between the names.
inline std::u16string RecordsText(int count) {
  return Repeated<std::u16string>(u"A01,1,境界,-12345.678,54321.123,12.345,\r\n", count);
}
inline std::string RecordsBytes(int count) {
  return Repeated<std::string>("A01,1,\x8b\xab\x8a\x45,-12345.678,54321.123,12.345,\r\n", count);
}

inline const std::vector<AnsiRoundTrip>& AnsiRoundTrips() {
  static const std::vector<AnsiRoundTrip> cases = {
      {"Empty", u"", ""},
      {"Ascii", u"A01,1,P-1,100.5,-20.25,0,", "A01,1,P-1,100.5,-20.25,0,"},
      {"PointNameHeader", u"測点名", "\x91\xaa\x93\x5f\x96\xbc"},
      {"MixedNameAndNumber", u"測点No.12", "\x91\xaa\x93\x5fNo.12"},
      {"HalfWidthKatakana", u"ｿｸﾃﾝ", "\xbf\xb8\xc3\xdd"},
      {"VendorCharacters", u"①㎡髙", "\x87\x40\x87\x75\xfb\xfc"},
      {"BackslashStaysBackslash", u"C:\\図面\\a.dxf", "C:\\\x90\x7d\x96\xca\\a.dxf"},
      {"FullWidthTilde", u"～", "\x81\x60"},
      // The characters the code page holds where a look-alike of them (below) is not held.
      {"FullWidthSignsAndDashes", u"￠￡￥￢￣―∥－～",
       "\x81\x91\x81\x92\x81\x8f\x81\xca\x81\x50\x81\x5c\x81\x61\x81\x7c\x81\x60"},
      // Held twice (once among the NEC and once among the IBM characters): written as the one of
      // each pair that Windows writes.
      {"CharactersHeldTwice", u"∵ⅰⅠ￤纊", "\x81\xe6\xfa\x40\x87\x54\xfa\x55\xfa\x5c"},
      // Bytes that are characters of their own, though no character of JIS.
      {"SingleBytesOfTheirOwn", u"\u0080\uF8F0\uF8F1\uF8F2\uF8F3", "\x80\xa0\xfd\xfe\xff"},
      {"SingleBytesOfTheirOwnInARecord", u"A01,1,\uF8F0境界\u0080,-12345.678,54321.123,12.345,\uF8F3\r\n",
       "A01,1,\xa0\x8b\xab\x8a\x45\x80,-12345.678,54321.123,12.345,\xff\r\n"},
      {"LineEndings", u"a\r\nb", "a\r\nb"},
      // The trail byte of 界 is an ASCII letter ("E"), and long ASCII runs stand on both sides.
      {"SimaRecord", u"A01,123,境界123,-12345.678,54321.123,12.345,\r\n",
       "A01,123,\x8b\xab\x8a\x45"
       "123,-12345.678,54321.123,12.345,\r\n"},
      {"ShortAsciiGapsBetweenJapanese", u"測点1,境界2,名",
       "\x91\xaa\x93\x5f"
       "1,\x8b\xab\x8a\x45"
       "2,\x96\xbc"},
      {"LongAscii", Repeated<std::u16string>(u"A01,1,P-1,-12345.678,54321.123,12.345,\r\n", 20000),
       Repeated<std::string>("A01,1,P-1,-12345.678,54321.123,12.345,\r\n", 20000)},
      {"LongMixedText", RecordsText(20000), RecordsBytes(20000)},
  };
  return cases;
}

inline const std::vector<AnsiEncoding>& AnsiEncodings() {
  static const std::vector<AnsiEncoding> cases = {
      {"AccentedLetterIsQuestionMark", u"é", "?"},
      {"HangulIsQuestionMark", u"A한B", "A?B"},
      {"UnmappableAmidJapanese", u"測é点", "\x91\xaa?\x93\x5f"},
      // Never a look-alike: each of these is written as "?", not as the bytes of ￠ ￡ ￥ ￢ ―
      // ∥ － ～ ￣ or ￤ (nor ¥ as a backslash, nor ‾ as "~").
      {"LookAlikesAreQuestionMarks", u"¢£¥¬—‖−〜‾¦", "??????????"},
      {"YenSignInALayerNameIsNoBackslash", u"層¥1", "\x91\x77?1"},
      // A lone surrogate is one unit alone: one "?", and the unit after it is kept.
      {"LoneHighSurrogateBeforeComma", u"A1\xD800,200,", "A1?,200,"},
      {"LoneHighSurrogateInLabel", u"X\xD800Y1", "X?Y1"},
      {"LoneHighSurrogateBeforeJapanese", u"\xD800測", "?\x91\xaa"},
      {"LoneHighSurrogateAtTheEnd", u"AB\xD800", "AB?"},
      {"LoneLowSurrogate",
       u"A\xDC00"
       u"B",
       "A?B"},
      {"TwoHighSurrogates", u"\xD800\xD800,", "??,"},
      // 𠮷 is one character, in two units.
      {"CharacterBeyondTheBasicPlane", u"A𠮷B𠮷", "A?B?"},
  };
  return cases;
}

inline const std::vector<AnsiDecoding>& AnsiDecodings() {
  static const std::vector<AnsiDecoding> cases = {
      {"LeadByteAtTheEnd", "A\x91", u"A\uFFFD"},
      {"LeadByteWithoutTrailByte", "\x81 X", u"\uFFFD X"},
      {"InvalidBetweenValidCharacters", "\x91\xaa\x91\x20\x96\xbc", u"測\uFFFD 名"},
      {"LeadByteAtTheEndAfterJapanese", "\x91\xaa\x91", u"測\uFFFD"},
      // 0xA0 is a trail byte after a lead byte; 0xFD is none, but a character of its own.
      {"TrailByteA0", "\x81\xa0", u"□"},
      {"LeadByteBeforeASingleByteOfItsOwn", "\x81\xfd", u"\uFFFD\uF8F1"},
      // The other of each pair held twice reads as the same character.
      {"OtherOfACharacterHeldTwice", "\x87\x9a\xfa\x5b\xed\x40\xee\xf9\xfa\x54", u"∵∵纊￢￢"},
      {"InvalidBetweenLongAsciiRuns", "A01,1,-12345.678,54321.123,\x91,12.345,-6789.012,\r\n",
       u"A01,1,-12345.678,54321.123,\uFFFD,12.345,-6789.012,\r\n"},
      {"InvalidInALongText", RecordsBytes(2000) + "\x91," + RecordsBytes(2000),
       RecordsText(2000) + u"\uFFFD," + RecordsText(2000)},
  };
  return cases;
}

}  // namespace kelvo::codec_cases
