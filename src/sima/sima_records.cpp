/*
 * Cuts SIMA lines into fields, tells point records from other lines, and cleans text for writing.
 * The point test on a code and a field count holds the rule; the whole-line and field-list forms
 * only derive those two values for it.
 */
#include "sima/sima_records.h"

#include <algorithm>

#include "base/numbers.h"

namespace kelvo {

std::vector<std::u16string> SplitCommaFields(std::u16string_view line) {
  std::vector<std::u16string> fields;
  size_t start = 0;
  for (size_t comma = line.find(u','); comma != std::u16string_view::npos; comma = line.find(u',', start)) {
    fields.emplace_back(line.substr(start, comma - start));
    start = comma + 1;
  }
  // The rest after the last comma, so "a,,b" gives "a", "" and "b", and an empty line one empty
  // field.
  fields.emplace_back(line.substr(start));
  return fields;
}

// Entries past the line's last field keep their old values, so the returned count must be checked
// before reading them.
size_t SplitCommaFieldViews(std::u16string_view line, std::u16string_view* fields, size_t count) {
  size_t found = 0, start = 0;
  for (size_t comma = line.find(u','); comma != std::u16string_view::npos; comma = line.find(u',', start)) {
    if (found < count) fields[found] = line.substr(start, comma - start);
    ++found;
    start = comma + 1;
  }
  if (found < count) fields[found] = line.substr(start);
  return found + 1;
}

bool IsPointRecord(std::u16string_view code, size_t fieldCount) {
  if (fieldCount < 6 || code.empty() || code[0] != u'A') return false;
  // For "A" alone, position 1 is the end, so substr gives an empty text instead of throwing.
  const std::optional<int32_t> number = ParseInt(code.substr(1, 2));
  return number && *number >= 1 && *number <= 98;
}

bool IsPointRecordLine(std::u16string_view line) {
  // Testing the first character spares other lines the comma count.
  return !line.empty() && line[0] == u'A' &&
         IsPointRecord(line.substr(0, line.find(u',')),
                       static_cast<size_t>(std::count(line.begin(), line.end(), u',')) + 1);
}

bool IsPointRecord(const std::vector<std::u16string>& fields) {
  return !fields.empty() && IsPointRecord(fields[0], fields.size());
}

std::u16string SimaFieldText(std::u16string_view text) {
  std::u16string sound(text);
  // Replaced one for one, so CR LF becomes two blanks and the length stays.
  for (char16_t& c : sound) {
    if (c == u',')
      c = u'，';
    else if (c < u' ' || c == 0x7F)
      c = u' ';
  }
  return sound;
}

}  // namespace kelvo
