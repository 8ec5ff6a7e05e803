#pragma once
// The SIMA survey file as Kelvo reads and writes it: lines of comma-separated fields, field 0
// the record code. Point records ("A01") carry number, name, X, Y and Z in fields 1 to 5.

#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

// Cut at every comma: N commas give N + 1 fields, empty ones included; no quoting, no trimming.
std::vector<std::u16string> SplitCommaFields(std::u16string_view line);

// The same cut without copying: the first `count` fields as views into `line`; returns the number
// of fields the line has (which may exceed `count`).
size_t SplitCommaFieldViews(std::u16string_view line, std::u16string_view* fields, size_t count);

// At least six fields, and field 0 is "A" followed by two characters that read as a whole number
// from 1 to 98 (A01 to A98; A00 and A99 open and close the block).
bool IsPointRecord(const std::vector<std::u16string>& fields);
bool IsPointRecord(std::u16string_view code, size_t fieldCount);
// The same test on a whole line.
bool IsPointRecordLine(std::u16string_view line);

// A field as it can stand in a record: a comma would split it and a line break (or another
// control character) would end the record, so a comma becomes the full-width "，" and a control
// character a blank. Every field Kelvo writes goes through here.
std::u16string SimaFieldText(std::u16string_view text);

}  // namespace kelvo
