#include "cadmodel/ascii_names.h"

namespace kelvo::cadmodel {

std::u16string UpperAscii(std::u16string_view name) {
  std::u16string folded(name);
  for (auto& c : folded)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  return folded;
}

}  // namespace kelvo::cadmodel
