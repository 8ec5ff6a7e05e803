#pragma once
// The point-name search: each row of the point list takes the string of the nearest harvested
// text inside a square window around its point. Texts are bucketed in a uniform grid whose cells
// are at least as wide as the window, so a row looks at the few cells around it instead of at
// every text; the answer is the one a scan of all texts in list order gives.

#include <string>
#include <vector>

#include "base/grid_table.h"
#include "cadlink/AcadCtrl2016.h"

namespace kelvo {

// Where a text stands for the search and the point list: its insertion point when it is aligned
// left, aligned or fitted on the baseline; its alignment point otherwise.
TAcadPoint TextReferencePoint(const TTextBlk& text);

// The layer filter compares layer names with the ASCII letters folded to upper case.
bool SameLayerName(std::u16string_view a, std::u16string_view b);

struct NameSearchOptions {
  double radius = 5;     // half-width of the square window, in drawing units
  bool ucs = false;      // texts are converted with the frame of `texts`' harvest
  std::u16string layer;  // empty: every layer
  bool operator==(const NameSearchOptions&) const = default;
};

class NameTextIndex {
 public:
  NameTextIndex(const HarvestedEntities& harvested, const NameSearchOptions& options);

  // The index in HarvestedTexts of the text that names a row at q, or -1: among the texts whose
  // reference point lies strictly inside the square of half-width radius around q, and that have
  // no comma, the nearest in plan; among equally near ones the first in list order.
  int Nearest(const TAcadPoint& q) const;

 private:
  struct Entry {
    long double x, y;
    int text;
  };
  int CellIndex(long double v, double origin, int count) const;

  double radius_;
  std::vector<Entry> entries_;  // grouped by cell, one of each place
  std::vector<int> cellStart_;  // cellsX * cellsY + 1 offsets into entries_
  long double minX_ = 0, minY_ = 0, cellSize_ = 1;
  double originX_ = 0, originY_ = 0, cellScale_ = 1;  // the corner and 1 / cellSize_, in doubles
  int cellsX_ = 1, cellsY_ = 1;
};

// Step of the point list build: names every row that has X and Y after the nearest text.
void NameRowsAfterNearestTexts(GridTable& grid, const HarvestedEntities& harvested,
                               const NameSearchOptions& options);

}  // namespace kelvo
