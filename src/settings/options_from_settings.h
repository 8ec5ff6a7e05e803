#pragma once
// The options of each job as the settings give them: the one mapping from the settings to the
// options structs. kelvo-batch maps the settings it loads; the window reads its controls into the
// settings first, as it does to save them, so each control means in a job what its key means in
// the file. A size that is not a number counts as 0; a number that does not fit a double raises
// ConversionError naming the text.

#include "excel/excel_transfer.h"
#include "plotting/plot_options.h"
#include "plotting/table_options.h"
#include "reading/entities_to_list.h"
#include "reading/point_picking.h"
#include "settings/settings.h"
#include "sima/sima_reader.h"
#include "sima/sima_writer.h"

namespace kelvo {

// The plot range is not stored; it starts empty (every row).
PlotOptions PlotOptionsFrom(const Settings& settings);
TableOptions TableOptionsFrom(const Settings& settings);
// "リスト表示" and the name search of a harvest.
PointListOptions PointListOptionsFrom(const Settings& settings);
// The "ID" pick.
PointPickOptions PointPickOptionsFrom(const Settings& settings);
SimaReadOptions SimaReadOptionsFrom(const Settings& settings);
SimaWriteOptions SimaWriteOptionsFrom(const Settings& settings);
ExcelColumns ExcelColumnsFrom(const Settings& settings);

}  // namespace kelvo
