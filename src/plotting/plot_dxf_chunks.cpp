/*
 * Writes the entities of a plot as bytes, spreading the work over chunks of points that two
 * threads can share. Each kind of entity is recorded once as a shape with holes, and a first pass
 * formats the values of every point into its chunk. The polyline breaks are then found on the
 * calling thread, and a second pass fills the shapes with the prepared values, kind by kind. The
 * second pass only reads what the steps before it stored, which is what lets both threads emit at
 * once.
 */
#include "plotting/plot_dxf_chunks.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/numbers.h"
#include "plotting/dxf_entities.h"
#include "plotting/dxf_entity_shape.h"
#include "plotting/ordered_chunks.h"
#include "plotting/plot_dxf.h"
#include "plotting/plot_range.h"

namespace kelvo {
namespace {

// The holes of the entity shapes, and the texts kept for every point.
enum Hole : uint32_t { kX, kY, kZ, kText };
// Prepare has to close the fields in exactly this order, since FieldOf finds a field by its
// position alone.
enum Field : uint32_t { kFieldX, kFieldY, kFieldZ, kFieldName, kFieldLabel, kFields };

// The bytes of every value the entities of a chunk of points write, each formatted once however
// many entities write it.
struct PreparedChunk {
  std::string bytes;
  std::vector<size_t> ends;    // kFields per point: where each field's bytes end
  std::vector<char> selected;  // the range selects the point
  int selectedCount = 0;
  int namedCount = 0;  // selected points with a name that is not blank

  // A field begins where the one before it ended, even when that belongs to the previous point.
  // The name of point 2 has index 2 * 5 + 3 = 13 and runs from ends[12] to ends[13]. The point is
  // counted from the start of the chunk, and the view holds only while bytes does not change.
  std::string_view FieldOf(size_t point, Field field) const {
    const size_t at = point * kFields + field;
    const size_t begin = at == 0 ? 0 : ends[at - 1];
    return std::string_view(bytes).substr(begin, ends[at] - begin);
  }
};

// Shapes of kinds that are turned off stay empty; Emit is only asked for kinds that Write has put
// in kinds_.
struct Shapes {
  DxfEntityShape polylineHeader, vertex, sequenceEnd, point, circle, name, coordinates;
};

// Runs each Add function once with sample values and names those that vary from entity to entity.
// Layer, flag, radius and height are the same for a whole kind, so they stay in the fixed part of
// its shape.
Shapes RecordShapes(const PlotOptions& options, double sizeFactor) {
  const DxfCoords at(TAcadPoint{});
  const std::u16string text = u"A";
  const std::initializer_list<std::u16string_view> xyz = {at.x, at.y, at.z};
  // The order has to follow Hole, because Emit fills the holes by these indexes.
  const std::initializer_list<std::u16string_view> xyzText = {at.x, at.y, at.z, text};
  Shapes s;
  if (options.polylines) {
    const DxfLayer layer(options.polylineLayer);
    const int flag = PolylineFlag(options);
    s.polylineHeader = DxfEntityShape([&](DxfTagSink& d) { AddPolylineHeader(d, layer, flag); }, {});
    s.vertex = DxfEntityShape([&](DxfTagSink& d) { AddVertex(d, layer, at); }, xyz);
    s.sequenceEnd = DxfEntityShape([&](DxfTagSink& d) { AddSequenceEnd(d); }, {});
  }
  if (options.points) {
    const DxfLayer layer(options.pointLayer);
    s.point = DxfEntityShape([&](DxfTagSink& d) { AddPoint(d, layer, at); }, xyz);
  }
  if (options.circles) {
    const DxfLayer layer(options.circleLayer);
    const DxfSize radius(sizeFactor * options.circleRadius);
    s.circle = DxfEntityShape([&](DxfTagSink& d) { AddCircle(d, layer, at, radius); }, xyz);
  }
  if (options.names) {
    const DxfLayer layer(options.nameLayer);
    const DxfSize height(sizeFactor * options.nameHeight);
    s.name = DxfEntityShape([&](DxfTagSink& d) { AddLabelText(d, layer, at, height, text); }, xyzText);
  }
  if (options.coordinates) {
    const DxfLayer layer(options.coordinateLayer);
    const DxfSize height(sizeFactor * options.coordinateHeight);
    s.coordinates =
        DxfEntityShape([&](DxfTagSink& d) { AddCoordinateText(d, layer, at, height, text); }, xyzText);
  }
  return s;
}

// The kinds in the order the file holds them; each kind goes through every chunk of points.
enum class Kind { Polylines, Points, Circles, Names, Coordinates };

// Serves a single Write: Prepare and kinds_ append to what is already there. It keeps references
// to the grid and the options and a pointer to the list, so all of them must outlive it.
class PlotChunks {
 public:
  // At least one point per chunk keeps the division away from zero. The number of chunks rounds
  // up: 2500 points at 1000 each make 3 chunks, the last with 500, and no points make no chunks.
  PlotChunks(const PlotList* list, const GridTable& points, bool zeroZ, const PlotOptions& options,
             double sizeFactor, size_t chunkPoints)
      : list_(list),
        points_(points),
        zeroZ_(zeroZ),
        options_(options),
        range_(options.range),
        count_(list ? list->size() : static_cast<size_t>(points.DataRowCount())),
        chunkPoints_(std::max<size_t>(chunkPoints, 1)),
        shapes_(RecordShapes(options, sizeFactor)),
        chunks_((count_ + chunkPoints_ - 1) / chunkPoints_) {}

  int Write(DxfByteStream& dxf) {
    // First every value of every point, then the entities kind by kind.
    FormatChunksInOrder(
        chunks_.size(),
        [this](size_t b, std::string&) -> size_t {
          // Each task fills only its own chunk, so the two threads never meet in one. The results
          // stay in chunks_, hence the length 0 and the writer that does nothing.
          Prepare(b);
          return 0;
        },
        [](std::string_view) {});
    // A break depends on the prefix that came before, so this walks all the entries in order and
    // cannot be split among the chunks.
    FindPolylineBreaks();
    int entities = 0;
    if (options_.polylines && count_ >= 2) {
      kinds_.push_back(Kind::Polylines);
      entities += static_cast<int>(count_);
    }
    int selected = 0, named = 0;
    for (const PreparedChunk& chunk : chunks_) {
      selected += chunk.selectedCount;
      named += chunk.namedCount;
    }
    const std::pair<bool, Kind> selectedKinds[] = {{options_.points, Kind::Points},
                                                   {options_.circles, Kind::Circles},
                                                   {options_.names, Kind::Names},
                                                   {options_.coordinates, Kind::Coordinates}};
    for (const auto& [on, kind] : selectedKinds) {
      if (!on) continue;
      kinds_.push_back(kind);
      // Blank names write no entity, so names have a count of their own.
      entities += kind == Kind::Names ? named : selected;
    }
    FormatChunksInOrder(
        kinds_.size() * chunks_.size(),
        [this](size_t task, std::string& buffer) {
          // All chunks of one kind come before the next kind: with 3 chunks, task 7 is chunk 1 of
          // kinds_[2]. Without chunks there are no tasks, so the division never meets a zero.
          return Emit(kinds_[task / chunks_.size()], task % chunks_.size(), buffer);
        },
        [&dxf](std::string_view bytes) { dxf.AppendBytes(bytes); });
    return entities;
  }

 private:
  CellText NameAt(size_t k) const {
    return list_ ? CellText((*list_)[k].name) : points_.Cell(static_cast<int>(k) + 1, 0);
  }

  // Entry k is grid row k + 1. The zeroZ_ flag matters only for the grid, as ComposePlotDxf
  // already passed it on when building the list.
  TAcadPoint PointAt(size_t k) const {
    if (list_) return (*list_)[k].pt;
    const int row = static_cast<int>(k) + 1;
    TAcadPoint p;
    p.x = ReadReal(points_.Cell(row, 1));
    p.y = ReadReal(points_.Cell(row, 2));
    p.z = zeroZ_ ? 0.0L : ReadReal(points_.Cell(row, 3));
    return p;
  }

  void Prepare(size_t b) {
    PreparedChunk& chunk = chunks_[b];
    const size_t first = b * chunkPoints_, last = std::min(count_, first + chunkPoints_);
    chunk.bytes.reserve((last - first) * 128);  // three coordinates, a name and a label, more than enough
    chunk.ends.reserve((last - first) * kFields);
    chunk.selected.reserve(last - first);
    const auto end = [&chunk] { chunk.ends.push_back(chunk.bytes.size()); };
    for (size_t k = first; k < last; ++k) {
      const TAcadPoint p = PointAt(k);
      // The range reads the "PLOT No." of the grid row at the entry's position in the list.
      const bool selected = range_.Contains(ReadInt(points_.Cell(static_cast<int>(k) + 1, 4)));
      chunk.selected.push_back(selected);
      chunk.selectedCount += selected;
      for (const long double value : {p.x, p.y, p.z}) {
        AppendFixed(chunk.bytes, value, 8);
        end();
      }
      // Held in a local because name is a view taken from it.
      const CellText nameCell = NameAt(k);
      const std::u16string_view name = TrimBlanks(nameCell);
      // Text is kept only for names that will be drawn; Emit takes an empty field to mean no name
      // entity.
      if (options_.names && selected && !name.empty()) {
        AppendDxfText(chunk.bytes, name);
        ++chunk.namedCount;
      }
      // Closed even when nothing was added: a missing end would shift every later field of the
      // chunk.
      end();
      if (options_.coordinates && selected) {
        const int decimals = options_.labelDecimals;
        if (options_.zOnly) {
          AppendFixed(chunk.bytes, p.z, decimals);
        } else {
          AppendFixed(chunk.bytes, p.x, decimals);
          chunk.bytes += ',';
          AppendFixed(chunk.bytes, p.y, decimals);
        }
      }
      end();
    }
  }

  // A new polyline starts at each change of the group prefix, as AddPlotEntities finds them.
  void FindPolylineBreaks() {
    breaks_.assign(count_, 0);
    if (!options_.polylines) return;
    std::u16string current = GroupPrefix(points_, options_.delimiter);
    const size_t length = current.size();
    if (length == 0) return;
    for (size_t k = 0; k < count_; ++k) {
      const CellText name = NameAt(k);
      const std::u16string_view prefix = NamePrefix(name, length);
      // With A as the first prefix, the prefixes A, A, B, none, B set only breaks_[2]; the entry
      // without one stays in the running polyline.
      if (!prefix.empty() && prefix != current) {
        current = prefix;
        breaks_[k] = 1;
      }
    }
  }

  // Goes over the points twice, first adding up sizes and then writing. Both loops must make the
  // same choices, or the writing would run past the room made for it.
  size_t Emit(Kind kind, size_t b, std::string& buffer) const {
    const PreparedChunk& chunk = chunks_[b];
    const size_t first = b * chunkPoints_, last = std::min(count_, first + chunkPoints_);
    const DxfEntityShape& shape = kind == Kind::Polylines ? shapes_.vertex
                                  : kind == Kind::Points  ? shapes_.point
                                  : kind == Kind::Circles ? shapes_.circle
                                  : kind == Kind::Names   ? shapes_.name
                                                          : shapes_.coordinates;
    const std::string_view noValues[1] = {};
    // Here k counts through the whole list, while the chunk's fields count from its first point.
    const auto values = [&](size_t k, std::string_view* v) {
      const size_t at = k - first;
      v[kX] = chunk.FieldOf(at, kFieldX);
      v[kY] = chunk.FieldOf(at, kFieldY);
      v[kZ] = chunk.FieldOf(at, kFieldZ);
      v[kText] = chunk.FieldOf(at, kind == Kind::Names ? kFieldName : kFieldLabel);
    };
    // Vertices ignore the range; the other kinds follow it.
    const auto wanted = [&](size_t k) {
      if (kind == Kind::Polylines) return true;
      if (!chunk.selected[k - first]) return false;
      return kind != Kind::Names || !chunk.FieldOf(k - first, kFieldName).empty();
    };
    const bool polylines = kind == Kind::Polylines;
    const size_t headerSize = polylines ? shapes_.polylineHeader.SizeWith(noValues) : 0;
    const size_t endSize = polylines ? shapes_.sequenceEnd.SizeWith(noValues) : 0;
    // The exact size first, so that the bytes are written with no check on the way.
    size_t size = 0;
    // The opening header belongs to the first chunk and the closing sequence end to the last, so a
    // polyline can run on across chunk borders.
    if (polylines && b == 0) size += headerSize;
    if (polylines && b + 1 == chunks_.size()) size += endSize;
    std::string_view v[4];
    for (size_t k = first; k < last; ++k) {
      if (!wanted(k)) continue;
      if (polylines && breaks_[k]) size += endSize + headerSize;
      values(k, v);
      size += shape.SizeWith(v);
    }
    // The buffer is reused and never shrinks, so bytes of an earlier chunk may lie beyond the new
    // ones. Growing can move it, which is why out is taken afterwards.
    if (buffer.size() < size) buffer.resize(size);
    char* out = buffer.data();
    if (polylines && b == 0) out = shapes_.polylineHeader.Write(out, noValues);
    for (size_t k = first; k < last; ++k) {
      if (!wanted(k)) continue;
      if (polylines && breaks_[k]) {
        out = shapes_.sequenceEnd.Write(out, noValues);
        out = shapes_.polylineHeader.Write(out, noValues);
      }
      values(k, v);
      out = shape.Write(out, v);
    }
    if (polylines && b + 1 == chunks_.size()) out = shapes_.sequenceEnd.Write(out, noValues);
    // The length written, not the size of the buffer, which may be larger.
    return static_cast<size_t>(out - buffer.data());
  }

  const PlotList* list_;
  const GridTable& points_;
  const bool zeroZ_;
  const PlotOptions& options_;
  const PlotRange range_;
  // Count and chunk size must stay declared ahead of chunks_, whose initializer uses both.
  const size_t count_;
  const size_t chunkPoints_;
  const Shapes shapes_;
  std::vector<PreparedChunk> chunks_;
  // 1 where a new polyline starts just before the entry.
  std::vector<char> breaks_;
  std::vector<Kind> kinds_;
};

}  // namespace

// A null list means that the points come straight from the grid, in row order.
int WritePlotEntities(DxfByteStream& dxf, const PlotList* list, const GridTable& points, bool zeroZ,
                      const PlotOptions& options, double sizeFactor, size_t chunkPoints) {
  return PlotChunks(list, points, zeroZ, options, sizeFactor, chunkPoints).Write(dxf);
}

}  // namespace kelvo
