// Text decoding and encoding. Encoding: every unit of the text is accounted for, so the whole
// text's bytes are its characters' bytes one after another, and a character the code page cannot
// hold (a lone surrogate included) is exactly one "?". Decoding: no byte adds more than one unit,
// and a file read in pieces gives the text read whole.

#include "fuzz_support.h"

using namespace kelvo;
using kelvo::fuzz::Expect;

namespace {

bool IsHigh(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLow(char16_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

void CheckEncoding(std::u16string_view text) {
  std::string expected;
  for (size_t i = 0; i < text.size();) {
    const size_t length = IsHigh(text[i]) && i + 1 < text.size() && IsLow(text[i + 1]) ? 2 : 1;
    const std::string one = EncodeAnsi(text.substr(i, length));
    Expect(!one.empty() && one.size() <= 2, "a character encodes to one or two bytes",
           text.substr(i, length));
    expected += one;
    i += length;
  }
  Expect(EncodeAnsi(text) == expected, "the text encodes as its characters one after another", text);
}

void CheckDecoding(std::string_view bytes) {
  Expect(DecodeAnsi(bytes).size() <= bytes.size(), "no byte decodes to more than one unit");
  const std::u16string whole = DecodeTextFile(bytes);
  std::u16string pieces;
  const size_t pieceBytes = bytes.empty() ? 1 : 1 + static_cast<unsigned char>(bytes[0]) % 64;
  DecodeTextFileInPieces(bytes, pieceBytes, [&](std::u16string_view piece) { pieces += piece; });
  Expect(pieces == whole, "a file read in pieces gives the text read whole");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = fuzz::Bytes(data, size);
  const std::u16string units = fuzz::Units(bytes);
  CheckEncoding(units);
  CheckDecoding(bytes);

  bool paired = true;
  for (size_t i = 0; i < units.size(); ++i) {
    if (IsHigh(units[i]) && i + 1 < units.size() && IsLow(units[i + 1]))
      ++i;
    else if (IsHigh(units[i]) || IsLow(units[i]))
      paired = false;
  }
  if (paired) Expect(FromUtf8(ToUtf8(units)) == units, "UTF-8 carries every well-formed text", units);
  return 0;
}
