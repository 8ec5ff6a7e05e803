/*
 * Builds the whole R12 text in memory before the target file is replaced with it.
 */
#include "standin/cad/drawing_save.h"

#include "cadmodel/drawing_dxf_writer.h"
#include "platform/text_file.h"

namespace kelvo::standin {

void SaveDxfR12(const cadmodel::Drawing& drawing, const std::u16string& path) {
  WriteFileReplacing(path, cadmodel::WriteDxfR12(drawing));
}

}  // namespace kelvo::standin
