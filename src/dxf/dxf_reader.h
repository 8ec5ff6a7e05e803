#pragma once
// Reads a DXF text file, R12 to R2018 as CAD programs and libraries write them, into stand-in
// entities: Kelvo's own scratch files for the insert command and the drawings people exchange.
// Lines, points, circles, arcs, ellipses, polylines of the three kinds (meshes left out), texts of
// every alignment, multi-line texts (as their plain text) and the references of blocks, which
// are resolved into the block's entities placed by the reference (nested, arrays of columns and
// rows) and its attributes as texts. Entities of other kinds are skipped and counted. Texts are
// decoded by the file's code page ($DWGCODEPAGE up to R2004, UTF-8 from R2007 on, "\U+XXXX" for
// single characters); a file that names none, or one this reader does not know, is read in code
// page 932. Paper space is left out: the stand-in draws in model space.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cadmodel/drawing.h"

namespace kelvo::standin {

struct DxfContent {
  std::vector<std::u16string> layers;         // the layer table's entries, in file order
  std::map<std::u16string, int> layerColors;  // their colour numbers (negative: the layer is off)
  std::vector<Entity> entities;               // without handles
  Point3 base;                                // $INSBASE: the point that an insertion places
  std::optional<double> dimscale;             // $DIMSCALE
  std::map<std::u16string, int> skipped;      // entities of kinds not read, by DXF type name

  int SkippedCount() const;
};

// Throws FileError, naming the line, for text that is not a complete DXF file.
DxfContent ReadDxf(std::string_view bytes);
// Throws FileError when the file cannot be read, or is no DXF file.
DxfContent ReadDxfFile(const std::u16string& path);

}  // namespace kelvo::standin
