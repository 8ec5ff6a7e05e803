#pragma once
// Reads a DXF text file, R12 to R2018 as CAD programs and libraries write them: Kelvo's own scratch
// files for the insert command and the drawings people exchange. Lines, points, circles, arcs,
// ellipses, polylines of the three kinds (meshes left out), texts of every alignment, multi-line
// texts (as their plain text) and the references of blocks, which are resolved into the block's
// entities placed by the reference (nested, arrays of columns and rows) and its attributes as
// texts. Entities of other kinds are skipped and counted. Texts are decoded as dxf_text.h says.
// Paper space is left out.
//
// Blocks may nest and repeat in arrays: a file of a few lines could otherwise ask for more entities,
// or more vertices of polylines, than any memory holds. What a file places is counted before
// anything is placed, and a file that asks for more than 2,000,000 entities or 5,000,000 vertices
// is refused at the line of the reference that asks.
//
// The entities go to a receiver one by one as the file is read, so that a large drawing need not
// be held whole; a file that is refused has handed over some before it was, which the receiver
// throws away. Where the file defines blocks after its entities, those wait for the end.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dxf/dxf_entity.h"
#include "dxf/dxf_tag_reader.h"

namespace kelvo {

// How a block reference places its block: q goes to `at` + rotation(scales * (q - blockBase)).
struct DxfBlockPlacement {
  DxfPoint blockBase;
  DxfPoint at;  // a cell's own point, for an array
  double sx = 1, sy = 1, sz = 1;
  double rotation = 0;  // radians
};

class DxfEntityReceiver {
 public:
  virtual ~DxfEntityReceiver() = default;
  // An entity of the drawing's own, as the file holds it.
  virtual void Add(DxfEntity&& entity) = 0;
  // Until the matching Leave, what comes is placed by one more block reference, inside those
  // entered before.
  virtual void Enter(const DxfBlockPlacement& placement) = 0;
  virtual void Leave() = 0;
  // An entity of a block, or an attribute of a reference, placed by the references entered, on
  // `layer` in `color` (those of the reference where the entity's are "0" and by block). False when
  // the entity placed leaves the range of double: the file is then refused.
  virtual bool AddPlaced(const DxfEntity& entity, const std::u16string& layer, int color) = 0;
};

// What the file holds besides its entities.
struct DxfFileSummary {
  std::vector<std::u16string> layers;         // the layer table's entries, in file order
  std::map<std::u16string, int> layerColors;  // their colour numbers (negative: the layer is off)
  DxfPoint base;                              // $INSBASE: the point that an insertion places
  std::optional<double> dimscale;             // $DIMSCALE
  std::map<std::u16string, int> skipped;      // entities of kinds not read, by DXF type name

  int SkippedCount() const;
};

// Throws FileError, naming the line, for text that is not a complete DXF file, and as the reader
// throws it for a file that cannot be read.
DxfFileSummary ReadDxf(DxfTagReader& file, DxfEntityReceiver& entities);

}  // namespace kelvo
