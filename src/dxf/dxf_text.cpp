#include "dxf/dxf_text.h"

#include "platform/text_codec.h"

namespace kelvo {
namespace {

// "\U+XXXX" stands for a character that the file's code page cannot hold.
std::u16string Unescape(std::u16string text) {
  size_t at = 0;
  while ((at = text.find(u"\\U+", at)) != std::u16string::npos) {
    if (at + 7 > text.size()) break;
    char16_t value = 0;
    bool hex = true;
    for (size_t k = at + 3; k < at + 7 && hex; ++k) {
      const char16_t c = text[k];
      const int digit = c >= u'0' && c <= u'9'   ? c - u'0'
                        : c >= u'A' && c <= u'F' ? c - u'A' + 10
                        : c >= u'a' && c <= u'f' ? c - u'a' + 10
                                                 : -1;
      hex = digit >= 0;
      value = static_cast<char16_t>(value * 16 + digit);
    }
    if (hex) {
      text.replace(at, 7, 1, value);
      ++at;
    } else {
      at += 3;
    }
  }
  return text;
}

}  // namespace

DxfCodePage DxfCodePageOf(std::string_view version, std::string_view codePage) {
  // From AC1021 on, DXF files are UTF-8 whatever the code page says.
  if (version >= "AC1021" || codePage == "UTF-8" || codePage == "UTF8") return DxfCodePage::Utf8;
  // Western files: ASCII with Latin letters, which Latin-1 covers but for a few signs.
  if (codePage == "ANSI_1252" || codePage == "ISO8859-1" || codePage == "ANSI_28591")
    return DxfCodePage::Latin1;
  // Code page 932 where the file names none or one of the other Asian or European code pages:
  // its ASCII is theirs, and a Japanese office's drawings are mostly 932 whatever they claim.
  return DxfCodePage::Ansi932;
}

std::u16string DecodeDxfText(std::string_view bytes, DxfCodePage codePage) {
  switch (codePage) {
    case DxfCodePage::Utf8:
      return Unescape(FromUtf8(bytes));
    case DxfCodePage::Latin1:
      return Unescape(LatinOf(bytes));
    case DxfCodePage::Ansi932:
      break;
  }
  return Unescape(DecodeAnsi(bytes));
}

std::u16string LatinOf(std::string_view bytes) {
  std::u16string text;
  text.reserve(bytes.size());
  for (char b : bytes) text += static_cast<char16_t>(static_cast<unsigned char>(b));
  return text;
}

std::string_view TrimDxf(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

}  // namespace kelvo
