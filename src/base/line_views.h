#pragma once
// The lines of a text as views, without a list of them: a text of ten million lines is gone
// through line by line.

#include <string_view>

namespace kelvo {

// Lines end at CR LF, LF or CR; a final line ending does not start another line (as SplitLines
// cuts them).
template <typename Visit>
void ForEachLine(std::u16string_view text, Visit visit) {
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != u'\r' && text[i] != u'\n') continue;
    visit(text.substr(start, i - start));
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) visit(text.substr(start));
}

}  // namespace kelvo
