#pragma once
// The options of each job, taken from the settings as the window takes them from its controls
// (each control shows its stored value): a size that is not a number counts as 0.

#include "app/settings/settings.h"
#include "plotting/plot_options.h"
#include "plotting/table_options.h"
#include "sima/sima_reader.h"
#include "sima/sima_writer.h"

namespace kelvo {

// The plot range is not stored; it starts empty (every row).
PlotOptions PlotOptionsFrom(const Settings& settings);
TableOptions TableOptionsFrom(const Settings& settings);
SimaReadOptions SimaReadOptionsFrom(const Settings& settings);
SimaWriteOptions SimaWriteOptionsFrom(const Settings& settings);

}  // namespace kelvo
