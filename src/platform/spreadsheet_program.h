#pragma once
// How the spreadsheet is found: the ProgID of its running application object and the class of
// its main window. The spreadsheet exchange looks for them; a backend that plays the spreadsheet
// in its place (LibreOffice Calc) answers to them.

namespace kelvo {

inline constexpr char16_t kExcelProgId[] = u"Excel.Application";
inline constexpr char16_t kExcelWindowClass[] = u"XLMAIN";

}  // namespace kelvo
