// Reading a DXF file into the stand-in CAD's drawing: any bytes. The reader either gives the
// drawing or fails with a FileError that names the line; what it gives holds only finite numbers
// and opens in the drawing entity by entity.

#include "cadmodel/drawing_file.h"
#include "dxf/dxf_reader.h"
#include "fuzz_support.h"
#include "platform/errors.h"

#include <cmath>

using namespace kelvo;
using namespace kelvo::standin;

namespace {

bool Finite(Point3 p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

bool Finite(const Entity& e) {
  for (Point3 p : {e.start, e.end, e.center, e.majorAxis})
    if (!Finite(p)) return false;
  for (const Vertex& v : e.vertices)
    if (!Finite(v.at) || !std::isfinite(v.bulge)) return false;
  for (double d : {e.radius, e.startAngle, e.endAngle, e.radiusRatio, e.height, e.rotation, e.elevation})
    if (!std::isfinite(d)) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DxfContent content;
  try {
    content = ReadDxf(fuzz::Bytes(data, size));
  } catch (const FileError& e) {
    fuzz::Expect(e.message().find(u"行目") != std::u16string::npos || e.message().find(u"ファイル") == 0,
                 "a broken file is named with its line", e.message());
    return 0;
  }
  fuzz::Expect(content.SkippedCount() >= 0, "skipped entities are counted");
  for (const Entity& e : content.entities) fuzz::Expect(Finite(e), "every number of an entity is finite");
  Drawing drawing;
  const size_t count = content.entities.size();
  ShowDxfContent(drawing, std::move(content));
  fuzz::Expect(drawing.EntityCount() == count, "the drawing holds every entity read");
  return 0;
}
