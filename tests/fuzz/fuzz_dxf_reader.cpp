// The DXF reader's one entry point on any bytes, into Kelvo's CAD model: it either gives the
// drawing or fails with a FileError that names the line; what it gives holds only finite numbers
// and opens in a drawing entity by entity. A file read from memory and the same bytes read as a
// file give the same entities.

#include "base/errors.h"
#include "cadmodel/drawing_file.h"
#include "dxf/dxf_reader.h"
#include "fuzz_support.h"

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "base/errors.h"
#include "cadmodel/drawing_file.h"
#include "cadmodel/entities_from_dxf.h"
#include "dxf/dxf_reader.h"

using namespace kelvo;
using namespace kelvo::cadmodel;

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

// One file for every input of the run, gone when the run ends.
struct ScratchFile {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("kelvo_fuzz_dxf_" + std::to_string(getpid()) + ".dxf");
  ~ScratchFile() {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
};

// The bytes as a file of their own, read in pieces as the window and kelvo-batch read one.
std::vector<Entity> ReadAsFile(std::string_view bytes) {
  static const ScratchFile scratch;
  const std::filesystem::path& path = scratch.path;
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  std::vector<Entity> entities;
  ReadDrawingFileEntities(path.u16string(), [&](Entity&& e) { entities.push_back(std::move(e)); });
  return entities;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = fuzz::Bytes(data, size);
  DxfTagReader file(bytes);
  std::vector<Entity> entities;
  EntitiesFromDxf receiver([&](Entity&& e) { entities.push_back(std::move(e)); });
  DxfFileSummary summary;
  try {
    summary = ReadDxf(file, receiver);
  } catch (const FileError& e) {
    fuzz::Expect(e.message().find(u"行目") != std::u16string::npos || e.message().find(u"ファイル") == 0,
                 "a broken file is named with its line", e.message());
    return 0;
  }
  fuzz::Expect(summary.SkippedCount() >= 0, "skipped entities are counted");
  for (const Entity& e : entities) fuzz::Expect(Finite(e), "every number of an entity is finite");
  fuzz::Expect(ReadAsFile(bytes) == entities, "the file read in pieces gives the same entities");
  Drawing drawing;
  const size_t count = entities.size();
  for (Entity& e : entities) drawing.Add(std::move(e));
  fuzz::Expect(drawing.EntityCount() == count, "the drawing holds every entity read");
  return 0;
}
