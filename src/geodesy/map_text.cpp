#include "geodesy/map_text.h"

#include "base/numbers.h"

namespace kelvo {
namespace {

bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

size_t Digits(std::u16string_view text, size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

}  // namespace

std::u16string DegreesText(double degrees) {
  return FormatFixed(degrees, 10);
}

bool IsJsonNumber(std::u16string_view text) {
  size_t i = 0;
  if (i < text.size() && text[i] == u'-') ++i;
  if (i >= text.size() || !IsDigit(text[i])) return false;
  i = text[i] == u'0' ? i + 1 : Digits(text, i);
  if (i < text.size() && text[i] == u'.') {
    const size_t start = ++i;
    i = Digits(text, i);
    if (i == start) return false;
  }
  if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
    ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
    const size_t start = i;
    i = Digits(text, i);
    if (i == start) return false;
  }
  return i == text.size();
}

}  // namespace kelvo
