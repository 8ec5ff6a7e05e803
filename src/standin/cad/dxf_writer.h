#pragma once
// Saves the stand-in CAD's drawing as a DXF R12 file (code page 932, CR LF), as the viewer's File
// menu does. R12 knows no ellipse: an ellipse is written as a polyline that follows it. Block
// references are left out, since the drawing holds no block definitions.

#include <string>

#include "standin/cad/drawing.h"

namespace kelvo::standin {

std::string WriteDxfR12(const Drawing& drawing);
// Throws FileError when the file cannot be written.
void SaveDxfR12(const Drawing& drawing, const std::u16string& path);

}  // namespace kelvo::standin
