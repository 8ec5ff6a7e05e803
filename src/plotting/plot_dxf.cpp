/*
 * Composes the DXF text of a plot, with the entities taking one of two routes between the prologue
 * and the epilogue. A byte stream goes to WritePlotEntities, which works in chunks of bytes; any
 * other sink goes to AddPlotEntities, which walks a ready list once for each kind turned on. Both
 * routes have to keep the same entity order, the same rules for leaving entries out and the same
 * count, so a change to one belongs in the other too.
 */
#include "plotting/plot_dxf.h"

#include <optional>
#include <vector>

#include "base/numbers.h"
#include "plotting/dxf_entities.h"
#include "plotting/entity_sizes.h"
#include "plotting/plot_dxf_chunks.h"
#include "plotting/plot_range.h"

namespace kelvo {

// Closed and 3D together give 9; neither gives 0.
int PolylineFlag(const PlotOptions& options) {
  return (options.closed ? 1 : 0) + (options.threeD ? 8 : 0);
}

int AddPlotEntities(DxfTagSink& dxf, const PlotList& list, const GridTable& points,
                    const PlotOptions& options, double sizeFactor) {
  const size_t n = list.size();
  const PlotRange range(options.range);
  std::vector<bool> selected(n);
  for (size_t k = 0; k < n; ++k)
    selected[k] = range.Contains(ReadInt(points.Cell(static_cast<int>(k) + 1, 4)));

  // Every entity at a point writes the same three coordinates: each is formatted once.
  std::vector<std::optional<DxfCoords>> coords(n);
  // Formats a point on first use only, so points that no kind draws cost nothing. The references
  // stay good because coords is never resized.
  auto at = [&](size_t k) -> const DxfCoords& {
    if (!coords[k]) coords[k].emplace(list[k].pt);
    return *coords[k];
  };

  int count = 0;
  if (options.polylines && n >= 2) {
    const DxfLayer layer(options.polylineLayer);
    const int flag = PolylineFlag(options);
    // The length of this first prefix is the length compared for every name; when it is empty, all
    // entries go into one polyline.
    std::u16string current = GroupPrefix(points, options.delimiter);
    const size_t length = current.size();
    AddPolylineHeader(dxf, layer, flag);
    for (size_t k = 0; k < n; ++k) {
      if (length > 0) {
        const std::u16string_view prefix = NamePrefix(list[k].name, length);
        // An entry with no prefix stays in the running polyline. Starting from A, the prefixes A,
        // A, B, none, B give two polylines of 2 and 3 vertices.
        if (!prefix.empty() && prefix != current) {
          current = prefix;
          AddSequenceEnd(dxf);
          AddPolylineHeader(dxf, layer, flag);
        }
      }
      AddVertex(dxf, layer, at(k));
      ++count;
    }
    AddSequenceEnd(dxf);
  }
  if (options.points) {
    const DxfLayer layer(options.pointLayer);
    for (size_t k = 0; k < n; ++k) {
      if (!selected[k]) continue;
      AddPoint(dxf, layer, at(k));
      ++count;
    }
  }
  if (options.circles) {
    const DxfLayer layer(options.circleLayer);
    const DxfSize radius(sizeFactor * options.circleRadius);
    for (size_t k = 0; k < n; ++k) {
      if (!selected[k]) continue;
      AddCircle(dxf, layer, at(k), radius);
      ++count;
    }
  }
  if (options.names) {
    const DxfLayer layer(options.nameLayer);
    const DxfSize height(sizeFactor * options.nameHeight);
    for (size_t k = 0; k < n; ++k) {
      if (!selected[k]) continue;
      const std::u16string_view name = TrimBlanks(list[k].name);
      // A blank name is neither drawn nor counted.
      if (name.empty()) continue;
      AddLabelText(dxf, layer, at(k), height, name);
      ++count;
    }
  }
  if (options.coordinates) {
    const DxfLayer layer(options.coordinateLayer);
    const DxfSize height(sizeFactor * options.coordinateHeight);
    const int decimals = options.labelDecimals;
    for (size_t k = 0; k < n; ++k) {
      if (!selected[k]) continue;
      const TAcadPoint& p = list[k].pt;
      const std::u16string text = options.zOnly
                                      ? FormatFixed(p.z, decimals)
                                      : FormatFixed(p.x, decimals) + u"," + FormatFixed(p.y, decimals);
      AddCoordinateText(dxf, layer, at(k), height, text);
      ++count;
    }
  }
  return count;
}

int ComposePlotDxf(DxfTagSink& dxf, const GridTable& points, const PlotOptions& options, bool zeroZ,
                   double sizeFactor, const PlotLot* lot) {
  // Runs before the prologue, while nothing has gone to the sink yet.
  CheckPlotSizes(options, sizeFactor);
  // A byte stream takes the entities as chunks of bytes, any other sink group by group. The chunks
  // read the grid itself unless the order of the list changes.
  auto* const stream = dynamic_cast<DxfByteStream*>(&dxf);
  std::optional<PlotList> list;
  // Leaves the list unset only for a stream in grid order, so the other route can rely on *list.
  if (!stream || options.nearestOrder) {
    list = BuildPlotList(points, options.polylines, options.delimiter, zeroZ);
    if (options.nearestOrder) OrderPlotListNearest(*list);
  }
  AddDxfPrologue(dxf);
  AddEntitiesOpener(dxf);
  const int count =
      stream ? WritePlotEntities(*stream, list ? &*list : nullptr, points, zeroZ, options, sizeFactor)
             : AddPlotEntities(dxf, *list, points, options, sizeFactor);
  const int lotCount = lot ? AddLotEntities(dxf, *lot, options, sizeFactor) : 0;
  AddDxfEpilogue(dxf);
  return count + lotCount;
}

PlotDxf ComposePlotDxf(const GridTable& points, const PlotOptions& options, bool zeroZ, double sizeFactor) {
  DxfByteStream stream;
  // Each flag adds 0 or 1, the coordinate labels 2. With points and coordinates on, 1000 rows
  // reserve 512 + 1000 * 3 * 128 = 384512 bytes.
  const int kinds =
      options.polylines + options.points + options.circles + options.names + 2 * options.coordinates;
  // An entity takes about 100 bytes; room a little beyond that is never touched unless needed, while
  // too little would copy the whole text once more.
  stream.Reserve(512 + static_cast<size_t>(points.DataRowCount()) * static_cast<size_t>(kinds) * 128);
  const int count = ComposePlotDxf(stream, points, options, zeroZ, sizeFactor);
  return {stream.TakeBytes(), count};
}

}  // namespace kelvo
