#pragma once
// Saves the stand-in CAD's drawing as a DXF R12 file (code page 932, CR LF), as the viewer's File
// menu does. R12 knows no ellipse: an ellipse is written as a polyline that follows it. Block
// references are left out, since the drawing holds no block definitions.

#include <string>

#include "cadmodel/drawing.h"

namespace kelvo::standin {

std::string WriteDxfR12(const Drawing& drawing);
// Replaces the file only once every byte is written: a failure throws FileError with the system's
// reason and leaves an existing file as it was.
void SaveDxfR12(const Drawing& drawing, const std::u16string& path);

}  // namespace kelvo::standin
