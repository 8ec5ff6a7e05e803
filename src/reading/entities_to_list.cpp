/*
 * Rebuilds the point list grid from harvested entities. EntitiesToPointList raises the busy flag
 * and settles the search scale, asking the CAD if needed, before BuildPointList touches the grid.
 * BuildPointList then sizes the grid, lets RowWriter fill it source by source, and names, numbers,
 * sorts and tidies the finished rows.
 */
#include "reading/entities_to_list.h"

#include <algorithm>

#include "base/numbers.h"
#include "cadlink/cad_automation.h"
#include "cadlink/command_line_channel.h"
#include "listedit/sorting.h"
#include "plotting/rounding.h"
#include "reading/cad_opening.h"
#include "reading/name_search.h"

namespace kelvo {
namespace {

// Holds the flag true for its own lifetime, so that an exception clears it as well. It resets to
// false rather than to the earlier value, so two of these must not be nested on one flag.
class BusyFlag {
 public:
  explicit BusyFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~BusyFlag() { flag_ = false; }
  BusyFlag(const BusyFlag&) = delete;
  BusyFlag& operator=(const BusyFlag&) = delete;

 private:
  bool& flag_;
};

double SearchScale(const PointListOptions& options, CadSession& cad) {
  if (!options.radiusByDimscale || !IsCadRunning(cad.automation)) return 1;
  cad.channel.SendToCommandLine(kEscape);
  cad.ui.Sleep(100);
  return AttachCad(cad.automation).ActiveDocument().GetVariable(u"DIMSCALE").AsReal();
}

// Row 0 is the header, so count_ is both the number of data rows written and the index of the
// latest one.
class RowWriter {
 public:
  RowWriter(GridTable& grid, const PointListOptions& options, const HarvestedEntities& harvested)
      : grid_(grid),
        options_(options),
        harvested_(harvested),
        decimals_(std::clamp(options.decimals, 0, 8)),
        rounded_(decimals_) {}

  void Add(const std::u16string& name, TAcadPoint p) {
    ++count_;
    if (grid_.RowCount() <= count_) grid_.SetRowCount(count_ + 1);
    // Converted before rounding; the other way round, the rotation would spread the rounding error
    // over the coordinates.
    if (options_.ucs) p = WorldToUcs(p, harvested_.UcsXAxis, harvested_.UcsYAxis, harvested_.UcsOrigin);
    grid_.SetCell(count_, 0, name);
    grid_.SetCell(count_, 1, FormatFixed(rounded_(p.x), decimals_));
    grid_.SetCell(count_, 2, FormatFixed(rounded_(p.y), decimals_));
    grid_.SetCell(count_, 3, FormatFixed(rounded_(p.z), decimals_));
  }
  int count() const { return count_; }

 private:
  GridTable& grid_;
  const PointListOptions& options_;
  const HarvestedEntities& harvested_;
  // Must stay declared before rounded_, which is constructed from the clamped value.
  int decimals_;
  DecimalRounding rounded_;
  int count_ = 0;
};

}  // namespace

void EntitiesToPointList(GridTable& grid, const PointListOptions& options, const HarvestedEntities& harvested,
                         CadSession& cad, bool& busy) {
  BusyFlag running(busy);
  cad.ui.ProcessMessages();
  const double scale = SearchScale(options, cad);
  BuildPointList(grid, options, harvested, scale, cad.ui);
}

void BuildPointList(GridTable& grid, const PointListOptions& options, const HarvestedEntities& harvested,
                    double searchScale, UiHost& ui) {
  // A typed radius of 5 at a DIMSCALE of 100 searches within 500 drawing units.
  const double radius = static_cast<double>(ReadReal(options.searchRadius) * searchScale);

  // Every old row goes; the rows of all sources are made at once rather than one by one.
  size_t total = 0;
  if (options.vertices) total += harvested.HarvestedVertices.size();
  if (options.points) total += harvested.HarvestedPoints.size();
  if (options.circles) total += harvested.HarvestedCircles.size();
  if (options.texts) total += harvested.HarvestedTexts.size();
  grid.SetRowCount(1);
  // Row count includes the header; with nothing to list, one blank data row remains, giving 2.
  grid.SetRowCount(static_cast<int>(std::max<size_t>(total, 1)) + 1);

  RowWriter rows(grid, options, harvested);
  const std::u16string noName;
  if (options.vertices)
    for (const TLwpEle& v : harvested.HarvestedVertices) rows.Add(noName, v.code10);
  if (options.points)
    for (const TPointEnt& p : harvested.HarvestedPoints) rows.Add(noName, p.pt);
  if (options.circles)
    for (const TCircleBlk& c : harvested.HarvestedCircles) rows.Add(noName, c.center);
  if (options.texts)
    for (const TTextBlk& t : harvested.HarvestedTexts) rows.Add(t.str, TextReferencePoint(t));

  grid.SetRowCount(rows.count() == 0 ? 2 : rows.count() + 1);

  if (options.nameSearch) {
    NameSearchOptions search;
    // The search follows the rows' own frame: RowWriter has already converted their coordinates
    // when `ucs` is set.
    search.radius = radius;
    search.ucs = options.ucs;
    if (options.layerFilter) search.layer = options.searchLayer;
    NameRowsAfterNearestTexts(grid, harvested, search);
  }
  grid.Renumber(4);

  SortRowsByName(grid, 0);
  TidyRows(grid);
  // Read after TidyRows, so that the status shows the final number of rows without the header.
  ui.SetStatusText(u"1 / " + FormatInt(grid.RowCount() - 1));
}

}  // namespace kelvo
