#pragma once
// The writer's 1/1000: a point list in millimetres becomes a SIMA file in metres.

#include <string>
#include <string_view>

namespace kelvo {

// The field's value divided by 1000, exactly: the decimal point moves three places in the text,
// so no digit is lost to a binary fraction. Written with three decimals, or with as many as the
// exact quotient needs ("123.4" gives "0.1234", "5.0" gives "0.005", "12345" gives "12.345").
// A field that is no number gives "0.000"; a zero has no minus sign.
std::u16string CoordinateDividedBy1000(std::u16string_view field);

}  // namespace kelvo
