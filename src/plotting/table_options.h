#pragma once
// How a coordinate table looks, as the table size, decimals and layer controls say.

#include <string>

namespace kelvo {

struct TableOptions {
  double rowHeight = 5.0;                       // Edit15, before the size factor
  double nameWidth = 25.0;                      // Edit16, before the size factor
  double valueWidth = 30.0;                     // Edit17, before the size factor
  double textHeight = 2.5;                      // Edit14, before the size factor
  std::u16string decimals = u"3";               // Edit20: must read as an integer
  bool thousandths = false;                     // CheckBox9: values divided by 1000
  bool zColumn = false;                         // CheckBox8
  bool useDimscale = true;                      // CheckBox24
  std::u16string lineLayer = u"KELVO_TBLLINE";  // Edit11
  std::u16string textLayer = u"KELVO_TBLTEXT";  // Edit12
  bool operator==(const TableOptions&) const = default;
};

}  // namespace kelvo
