#include "sima/sima_records.h"

#include "base/numbers.h"

namespace kelvo {

std::vector<std::u16string> SplitCommaFields(std::u16string_view line) {
  std::vector<std::u16string> fields;
  size_t start = 0;
  for (size_t comma = line.find(u','); comma != std::u16string_view::npos; comma = line.find(u',', start)) {
    fields.emplace_back(line.substr(start, comma - start));
    start = comma + 1;
  }
  fields.emplace_back(line.substr(start));
  return fields;
}

bool IsPointRecord(const std::vector<std::u16string>& fields) {
  if (fields.size() < 6 || fields[0].empty() || fields[0][0] != u'A') return false;
  const std::optional<int32_t> code = ParseInt(std::u16string_view(fields[0]).substr(1, 2));
  return code && *code >= 1 && *code <= 98;
}

std::u16string SimaFieldText(std::u16string_view text) {
  std::u16string sound(text);
  for (char16_t& c : sound) {
    if (c == u',')
      c = u'，';
    else if (c < u' ' || c == 0x7F)
      c = u' ';
  }
  return sound;
}

}  // namespace kelvo
