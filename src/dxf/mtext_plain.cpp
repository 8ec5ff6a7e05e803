#include "dxf/mtext_plain.h"

namespace kelvo {

std::u16string MTextPlain(std::u16string_view s) {
  std::u16string plain;
  plain.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    const char16_t c = s[i];
    if (c == u'{' || c == u'}') continue;
    if (c != u'\\' || i + 1 >= s.size()) {
      plain += c;
      continue;
    }
    const char16_t code = s[++i];
    switch (code) {
      case u'P':
      case u'X':
        plain += u'\n';
        break;
      case u'~':
        plain += u' ';
        break;
      case u'\\':
      case u'{':
      case u'}':
        plain += code;
        break;
      case u'L':
      case u'l':
      case u'O':
      case u'o':
      case u'K':
      case u'k':
      case u'N':
        break;      // underline, overline, strike-through and column breaks draw no character
      case u'S': {  // stacked "a^b", "a/b" or "a#b" up to ";": written side by side
        const size_t end = s.find(u';', i + 1);
        const std::u16string_view stack =
            s.substr(i + 1, end == std::u16string_view::npos ? end : end - i - 1);
        for (char16_t k : stack) plain += (k == u'^' || k == u'#') ? u'/' : k;
        i = end == std::u16string_view::npos ? s.size() : end;
        break;
      }
      case u'f':
      case u'F':
      case u'H':
      case u'W':
      case u'Q':
      case u'T':
      case u'A':
      case u'C':
      case u'c':
      case u'p': {  // a setting up to ";"
        const size_t end = s.find(u';', i + 1);
        i = end == std::u16string_view::npos ? s.size() : end;
        break;
      }
      default:  // not a code: kept as written
        plain += u'\\';
        plain += code;
        break;
    }
  }
  return plain;
}

}  // namespace kelvo
