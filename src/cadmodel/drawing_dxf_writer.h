#pragma once
// The drawing as a DXF R12 file (code page 932, CR LF), as a CAD saves it for others to read.
// R12 knows no ellipse: an ellipse is written as a polyline that follows it. Block references are
// left out, since the drawing holds no block definitions.

#include <string>

#include "cadmodel/drawing.h"
#include "dxf/dxf_tag_writer.h"

namespace kelvo::cadmodel {

std::string WriteDxfR12(const Drawing& drawing);
// The same groups, to any sink.
void WriteDxfR12(const Drawing& drawing, DxfTagSink& sink);

}  // namespace kelvo::cadmodel
