#pragma once
// SIMA files hold metres; with the x1000 switch the point list takes millimetres.

#include <string>
#include <string_view>

namespace kelvo {

// The text of the field's value times 1000, exactly as FormatG(ReadReal(field) * 1000) writes it:
// a field that is no number gives "0". A plain decimal of up to 15 significant digits (every
// coordinate an instrument writes) is shifted in its digits, which is several times quicker than
// reading and writing the number and gives the same text; other fields take the long way.
std::u16string CoordinateTimes1000(std::u16string_view field);
// The same text written into `out`, whose room is kept from one coordinate to the next.
void WriteCoordinateTimes1000(std::u16string_view field, std::u16string& out);

}  // namespace kelvo
