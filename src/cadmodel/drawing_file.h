#pragma once
// A DXF file read into the model: as a whole, for a drawing opened or inserted, so that both hold
// the same entities in the same order; or entity by entity, for a reader that need not hold the
// drawing (kelvo-batch's harvest).

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cadmodel/drawing.h"
#include "dxf/dxf_reader.h"

namespace kelvo::cadmodel {

struct DrawingContent {
  std::vector<std::u16string> layers;         // the layer table's entries, in file order
  std::map<std::u16string, int> layerColors;  // their colour numbers (negative: the layer is off)
  std::vector<Entity> entities;               // without handles
  Point3 base;                                // $INSBASE: the point that an insertion places
  std::optional<double> dimscale;             // $DIMSCALE
  std::map<std::u16string, int> skipped;      // entities of kinds not read, by DXF type name

  int SkippedCount() const;
};

// Throws FileError, naming the line, for text that is not a complete DXF file.
DrawingContent ReadDrawing(std::string_view bytes);
// Throws FileError when the file cannot be read, or is no DXF file.
DrawingContent ReadDrawingFile(const std::u16string& path);
// Hands each entity of the file to `take` as it is read. A file that is refused has handed over
// some entities before it was, which the caller throws away with what it made of them.
DxfFileSummary ReadDrawingFileEntities(const std::u16string& path, const std::function<void(Entity&&)>& take);

// Replaces the drawing's entities with the file's, adds its layers with their colours and takes
// its DIMSCALE. The other layers and variables stay.
void ShowDrawingContent(Drawing& drawing, DrawingContent content);

// The kinds passed over with their counts: "HATCH 2, DIMENSION 1".
std::u16string SkippedKinds(const std::map<std::u16string, int>& skipped);
// "3 個の図形を読み飛ばしました (HATCH 2, DIMENSION 1)", or empty when nothing was skipped.
std::u16string SkippedEntitiesNote(const DrawingContent& content);

}  // namespace kelvo::cadmodel
