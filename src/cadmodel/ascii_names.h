#pragma once
// Names of layers and system variables compare without regard to the case of ASCII letters, as the
// CAD's do; other characters must be the same. The hash and equality fold each letter as they go,
// so that a lookup by any spelling builds no string.

#include <cstddef>
#include <string>
#include <string_view>

#include "base/ascii_case.h"

namespace kelvo::cadmodel {

// The name in upper case, ASCII letters only.
std::u16string UpperAscii(std::u16string_view name);

struct FoldedNameHash {
  using is_transparent = void;
  size_t operator()(std::u16string_view name) const {
    size_t h = 14695981039346656037ull;  // FNV-1a over the folded units
    for (char16_t c : name) {
      h ^= FoldAsciiCase(c);
      h *= 1099511628211ull;
    }
    return h;
  }
};

struct FoldedNameEqual {
  using is_transparent = void;
  bool operator()(std::u16string_view a, std::u16string_view b) const {
    return EqualsIgnoringAsciiCase(a, b);
  }
};

}  // namespace kelvo::cadmodel
