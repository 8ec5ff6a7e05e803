#pragma once
// Reads a DXF text file into stand-in entities, for the stand-in CAD's insert command: what
// Kelvo's scratch file holds (R12 polylines, points, circles, texts, lines) and the usual entities
// of a drawing (lightweight polylines, arcs, ellipses, the layer table). Texts are decoded in code
// page 932 unless the file names another code page.

#include <string>
#include <string_view>
#include <vector>

#include "standin/cad/drawing.h"

namespace kelvo::standin {

struct DxfContent {
  std::vector<std::u16string> layers;  // the layer table's entries, in file order
  std::vector<Entity> entities;        // without handles
  Point3 base;                         // $INSBASE: the point that an insertion places
};

// Throws FileError, naming the line, for text that is not a complete DXF file.
DxfContent ReadDxf(std::string_view bytes);
// Throws FileError when the file cannot be read, or is no DXF file.
DxfContent ReadDxfFile(const std::u16string& path);

}  // namespace kelvo::standin
