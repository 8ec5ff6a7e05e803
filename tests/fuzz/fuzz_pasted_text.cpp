// Clipboard text cut into rows and cells: never a crash, and no line end survives in a cell.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "listedit/clipboard_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::u16string text;
  for (size_t i = 0; i + 1 < size; i += 2) text += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
  for (const auto& line : kelvo::SplitPastedText(text))
    for (const auto& cell : line)
      if (cell.find_first_of(u"\r\n\t") != std::u16string::npos) std::abort();
  return 0;
}
