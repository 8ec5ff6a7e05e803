// The stand-in CAD's DXF saver with hostile layer names and texts (line breaks, lone surrogates,
// characters the code page cannot hold): a name never adds or removes a group, so the file has
// the groups of the same drawing with plain names; the tag reader reads back every group the
// writer wrote, as the tag collector keeps it; and the drawing reads back with every entity.

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>

#include "base/errors.h"
#include "cadmodel/drawing.h"
#include "cadmodel/drawing_dxf_writer.h"
#include "cadmodel/drawing_file.h"
#include "dxf/dxf_reader.h"
#include "dxf/dxf_tag_reader.h"
#include "fuzz_support.h"

using namespace kelvo;
using namespace kelvo::cadmodel;

namespace {

constexpr EntityKind kKinds[] = {EntityKind::Line,       EntityKind::Circle,     EntityKind::Arc,
                                 EntityKind::Ellipse,    EntityKind::LwPolyline, EntityKind::Polyline2d,
                                 EntityKind::Polyline3d, EntityKind::Text,       EntityKind::MText,
                                 EntityKind::Point};

size_t LineCount(std::string_view bytes) {
  return static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  // A few names to choose from, and each one's plain stand-in: equal names share one.
  std::vector<std::u16string> names, plain;
  const int nameCount = input.ConsumeIntegralInRange(1, 4);
  for (int i = 0; i < nameCount; ++i) {
    names.push_back(fuzz::Units(input.ConsumeRandomLengthString(16)));
    const auto first = std::find(names.begin(), names.end(), names.back()) - names.begin();
    // Layer "0" is in every drawing from the start, so it keeps its name.
    plain.push_back(names.back() == u"0" ? u"0"
                                         : u"L" + std::u16string(1, static_cast<char16_t>(u'A' + first)));
  }

  Drawing hostile, neutral;
  const int entities = input.ConsumeIntegralInRange(0, 12);
  for (int i = 0; i < entities; ++i) {
    Entity e;
    e.kind = input.PickValueInArray(kKinds);
    const size_t layer = input.ConsumeIntegralInRange<size_t>(0, names.size() - 1);
    e.start = {input.ConsumeFloatingPointInRange(-1e6, 1e6), input.ConsumeFloatingPointInRange(-1e6, 1e6), 0};
    e.end = {e.start.x + 1, e.start.y, 0};
    e.center = e.start;
    e.radius = 1;
    e.majorAxis = {2, 0, 0};
    e.radiusRatio = 0.5;
    e.height = 2.5;
    e.horizontal = input.ConsumeIntegralInRange(0, 2);
    if (e.kind == EntityKind::LwPolyline || e.kind == EntityKind::Polyline2d ||
        e.kind == EntityKind::Polyline3d)
      e.vertices = {{e.start, 0}, {e.end, 0.5}};
    Entity plainEntity = e;
    e.layer = names[layer];
    e.text = fuzz::Units(input.ConsumeRandomLengthString(16));
    plainEntity.layer = plain[layer];
    plainEntity.text = u"T";
    hostile.Add(std::move(e));
    neutral.Add(std::move(plainEntity));
  }

  const std::string bytes = WriteDxfR12(hostile);
  fuzz::Expect(LineCount(bytes) == LineCount(WriteDxfR12(neutral)), "names add or remove no group");
  DxfTagCollector collected;
  WriteDxfR12(hostile, collected);
  fuzz::Expect(ReadDxfTags(bytes) == collected.tags, "every group reads back as it was written");
  try {
    const DrawingContent read = ReadDrawing(bytes);
    fuzz::Expect(read.entities.size() == static_cast<size_t>(entities), "every entity reads back");
  } catch (const FileError& e) {
    fuzz::Fail("the saved file does not read", e.message());
  }
  return 0;
}
