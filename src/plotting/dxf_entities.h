#pragma once
// The groups of the scratch DXF: its fixed prologue (header and line type table), the section
// frame, and one appender per entity form that plots and tables write. The CAD inserts the file
// exploded, so every entity names its layer through group 8 and the CAD creates missing layers.

#include <string>
#include <string_view>

#include "cadlink/AcadCtrl2016.h"
#include "dxf/dxf_tag_writer.h"

namespace kelvo {

// A layer name as a DXF layer can hold it: control characters become blanks; characters that a
// layer name may not contain (< > / \ " : ; ? * | = `) and characters the code page cannot hold
// become "_"; an empty name becomes "0", the layer every drawing has.
class DxfLayer {
 public:
  explicit DxfLayer(std::u16string_view typed);
  const std::u16string& name() const { return name_; }

 private:
  std::u16string name_;
};

// A text value on one line: control characters (line breaks above all) become blanks. The
// appenders apply it to every text they write.
std::u16string DxfText(std::u16string_view text);
// The bytes of such a text as the appenders write it into the file (see AppendDxfValue).
void AppendDxfText(std::string& out, std::u16string_view text);

// A point's coordinates as value lines (F8). Plots write several entities at every point, so the
// coordinates are formatted once.
struct DxfCoords {
  explicit DxfCoords(const TAcadPoint& p);
  std::u16string x, y, z;
};

// One coordinate as a value line (F8). Table rows share their y, columns their x: each is
// formatted once.
struct DxfReal {
  explicit DxfReal(double value);
  std::u16string text;
};

// A size as a value line (G).
struct DxfSize {
  explicit DxfSize(double value);
  std::u16string text;
};

void AddDxfPrologue(DxfTagSink& dxf);
void AddEntitiesOpener(DxfTagSink& dxf);
void AddDxfEpilogue(DxfTagSink& dxf);

// Polyline flag: 1 closed, + 8 for a 3D polyline.
void AddPolylineHeader(DxfTagSink& dxf, const DxfLayer& layer, int flag);
void AddVertex(DxfTagSink& dxf, const DxfLayer& layer, const DxfCoords& at);
void AddSequenceEnd(DxfTagSink& dxf);
void AddPoint(DxfTagSink& dxf, const DxfLayer& layer, const DxfCoords& at);
void AddCircle(DxfTagSink& dxf, const DxfLayer& layer, const DxfCoords& centre, const DxfSize& radius);
// Left-aligned on the baseline at the point (point names).
void AddLabelText(DxfTagSink& dxf, const DxfLayer& layer, const DxfCoords& at, const DxfSize& height,
                  std::u16string_view text);
// Top-left corner at the point, width factor 0.8 (coordinate labels).
void AddCoordinateText(DxfTagSink& dxf, const DxfLayer& layer, const DxfCoords& at, const DxfSize& height,
                       std::u16string_view text);

// Table rules, two-dimensional: a horizontal rule from (0, y) to (xEnd, y), a vertical rule from
// (x, 0) to (x, yEnd).
void AddTableHorizontalLine(DxfTagSink& dxf, const DxfLayer& layer, const DxfReal& y, const DxfReal& xEnd);
void AddTableVerticalLine(DxfTagSink& dxf, const DxfLayer& layer, const DxfReal& x, const DxfReal& yEnd);

enum class TableTextKind {
  Heading,  // centred, width factor 1.0
  Name,     // left, width factor 0.8
  Value,    // right, width factor 0.8
};
// Vertically centred on y; insertion and alignment point are the same.
void AddTableText(DxfTagSink& dxf, const DxfLayer& layer, TableTextKind kind, const DxfReal& x,
                  const DxfReal& y, const DxfSize& height, std::u16string_view text);

}  // namespace kelvo
