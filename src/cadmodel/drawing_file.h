#pragma once
// A DXF file opened as the stand-in CAD's drawing, by its window and by kelvo-batch alike, so
// that both hold the same entities in the same order.

#include <string>

#include "cadmodel/drawing.h"
#include "dxf/dxf_reader.h"

namespace kelvo::standin {

// Replaces the drawing's entities with the file's, adds its layers with their colours and takes
// its DIMSCALE. The other layers and variables stay.
void ShowDxfContent(Drawing& drawing, DxfContent content);

// The kinds passed over with their counts: "HATCH 2, DIMENSION 1".
std::u16string SkippedKinds(const DxfContent& content);
// "3 個の図形を読み飛ばしました (HATCH 2, DIMENSION 1)", or empty when nothing was skipped.
std::u16string SkippedEntitiesNote(const DxfContent& content);

}  // namespace kelvo::standin
