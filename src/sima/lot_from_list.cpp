#include "sima/lot_from_list.h"

#include "base/errors.h"
#include "base/numbers.h"
#include "plotting/plot_range.h"

namespace kelvo {

SimaLot LotFromPointList(const GridTable& pointList, std::u16string_view range,
                         const SimaWriteOptions& options, std::u16string number, std::u16string name) {
  SimaLot lot;
  lot.number = std::move(number);
  lot.name = std::move(name);
  const PlotRange selected(range);
  int index = 0;
  // A record's number is its row, the row whose PLOT No. the range reads.
  ForEachSimaRecord(pointList, options, [&](SimaRecordFields& fields) {
    const int row = ReadInt(fields[1]);
    if (selected.Contains(ReadInt(pointList.Cell(row, 4)))) {
      // Named as in the list, where the user sees the points; the file refers to them by place.
      const std::u16string name(pointList.Cell(row, 0));
      LotCorner corner;
      corner.number = fields[1];
      corner.name = name;
      corner.point = SimaPoint{fields[1], name, fields[3], fields[4], fields[5]};
      corner.pointIndex = index;
      lot.corners.push_back(std::move(corner));
    }
    ++index;
    return true;
  });
  if (lot.corners.size() < 3) throw KelvoError(u"測点が 3 点未満のため、画地にできません");
  return lot;
}

}  // namespace kelvo
