#pragma once
// Rebuilding the point list from the harvested entity lists: one row per polyline vertex, point,
// circle centre and text, named after the nearest text, rounded, sorted by name and tidied.

#include <string>

#include "base/grid_table.h"
#include "cadlink/AcadCtrl2016.h"
#include "cadlink/cad_session.h"

namespace kelvo {

struct PointListOptions {
  bool vertices = false;  // "POLYLINE"
  bool points = true;     // "POINT"
  bool circles = true;    // "CIRCLE"
  bool texts = false;     // "TEXT": rows named by their own string
  bool nameSearch = true;
  bool ucs = false;
  int decimals = 0;
  std::u16string searchRadius = u"5";  // as typed; not a number gives 0
  bool radiusByDimscale = true;
  bool layerFilter = false;
  std::u16string searchLayer;  // empty: no restriction even with layerFilter
  bool operator==(const PointListOptions&) const = default;
};

// Rewrites the whole point list. `busy` is true while it runs (the list's PAN stays still
// meanwhile) and false again however it ends. The status text ends as "1 / " and the number of
// data rows. An automation error while reading "DIMSCALE" leaves the grid untouched.
void EntitiesToPointList(GridTable& grid, const PointListOptions& options, const HarvestedEntities& harvested,
                         CadSession& cad, bool& busy);
// The same list where the CAD is not asked: the search radius is multiplied by `searchScale`
// (the drawing's DIMSCALE, or 1).
void BuildPointList(GridTable& grid, const PointListOptions& options, const HarvestedEntities& harvested,
                    double searchScale, UiHost& ui);

}  // namespace kelvo
