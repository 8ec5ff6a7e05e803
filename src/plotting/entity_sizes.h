#pragma once
// The sizes that the settings give the entities of a plot or a table, times the size factor: a
// text height or a radius below 0, or one beyond the range of double (a huge setting times a huge
// DIMSCALE), is no size any CAD takes. The window and kelvo-batch refuse them by this one rule,
// before anything is written.

#include <string_view>

#include "plotting/plot_options.h"
#include "plotting/table_options.h"

namespace kelvo {

// Throw KelvoError naming the size, its setting and the factor.
void CheckPlotSizes(const PlotOptions& options, double sizeFactor);
void CheckTableSizes(const TableOptions& options, double sizeFactor);
// One text height or radius, `what` naming it as the user knows it.
void CheckEntitySize(std::u16string_view what, double setting, double sizeFactor);

}  // namespace kelvo
