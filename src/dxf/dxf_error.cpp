/*
 * Formats the line number once and throws a FileError whose Japanese and English messages both
 * carry it ahead of the reason.
 */
#include "dxf/dxf_error.h"

#include "base/errors.h"
#include "base/numbers.h"

namespace kelvo {

void RefuseDxf(size_t line, const std::u16string& what, const std::u16string& english) {
  const std::u16string number = FormatInt(static_cast<int64_t>(line));
  throw FileError(u"DXF ファイルを読めません (" + number + u" 行目): " + what,
                  u"cannot read the DXF file (line " + number + u"): " + english);
}

}  // namespace kelvo
