/*
 * Copies loaded settings into the options struct of each job, one function per job, keeping no
 * state and checking no ranges. Some fields feed several jobs: FlagZ, for instance, reaches the
 * plot, the table and the Excel columns, so a change to its meaning must suit all three.
 */
#include "settings/options_from_settings.h"

#include "base/narrowing.h"

namespace kelvo {
namespace {

// Plot and table sizes both pass through here, so the same typed text gives the same number in
// either job.
double NumberOf(const std::u16string& text) {
  return ReadSizeNumber(text);
}

}  // namespace

PlotOptions PlotOptionsFrom(const Settings& s) {
  PlotOptions o;
  o.polylines = s.CheckBox21;
  o.closed = s.Close;
  o.threeD = s.FlagZ;
  o.nearestOrder = s.SORT;
  o.delimiter = s.Dlm;
  o.points = s.CheckBox22;
  o.circles = s.CheckBox26;
  o.names = s.CheckBox23;
  o.coordinates = s.StrP;
  o.zOnly = s.StrPZ;
  o.polylineLayer = s.LayerPLINE;
  o.pointLayer = s.LayerPOINT;
  o.circleLayer = s.LayerCIRCLE;
  o.nameLayer = s.LayerTEXTPT;
  o.coordinateLayer = s.LayerTEXTXY;
  o.circleRadius = NumberOf(s.SizeCIRCLE);
  o.nameHeight = NumberOf(s.SizeTEXTPT);
  o.coordinateHeight = NumberOf(s.SizeTEXTXY);
  // The point list takes its decimals from RoundOff too, so drawn labels and listed values are set
  // together.
  o.labelDecimals = s.RoundOff;
  o.useDimscale = s.CheckBox24;
  return o;
}

TableOptions TableOptionsFrom(const Settings& s) {
  TableOptions o;
  o.rowHeight = NumberOf(s.Height);
  o.nameWidth = NumberOf(s.Width1);
  o.valueWidth = NumberOf(s.Width2);
  o.textHeight = NumberOf(s.SizeTBLTEXT);
  // Handed on as the typed text; the range LoadSettings enforces on RoundOff is not applied to it.
  o.decimals = s.Ketasuu;
  o.thousandths = s.Table1000;
  o.zColumn = s.FlagZ;
  o.useDimscale = s.CheckBox24;
  o.lineLayer = s.LayerTBLLINE;
  o.textLayer = s.LayerTBLTEXT;
  return o;
}

PointListOptions PointListOptionsFrom(const Settings& s) {
  PointListOptions o;
  o.vertices = s.PLINE;
  o.points = s.POINT;
  o.circles = s.CIRCLE;
  o.texts = s.CheckBox27;
  o.nameSearch = s.StrN;
  o.ucs = s.UCS;
  o.decimals = s.RoundOff;
  // Stays text here, unlike the plot and table sizes, which NumberOf converts.
  o.searchRadius = s.SizeTEXTAREA;
  o.radiusByDimscale = s.CheckBox25;
  o.layerFilter = s.CheckTextLayer;
  o.searchLayer = s.TextLayerName;
  return o;
}

PointPickOptions PointPickOptionsFrom(const Settings& s) {
  PointPickOptions o;
  o.intersection = s.INT;
  o.decimals = s.IDRoundOff;
  o.plotNames = s.Chk19;
  o.firstName = s.Edt33;
  o.textHeight = s.Edt34;
  o.heightByDimscale = s.Chk20;
  o.nameLayer = s.LayerTEXTPT;
  return o;
}

SimaReadOptions SimaReadOptionsFrom(const Settings& s) {
  // Designated initialisers must follow the order in which the struct declares its members.
  return {.swapXY = s.StrPYX, .times1000 = s.StrPSC};
}

SimaWriteOptions SimaWriteOptionsFrom(const Settings& s) {
  return {.divideBy1000 = s.SimaW1000, .swapXY = s.XYREV, .nameHead = s.HEAD};
}

ExcelColumns ExcelColumnsFrom(const Settings& s) {
  ExcelColumns c;
  c.name = s.ColN;
  c.x = s.ColX;
  c.y = s.ColY;
  c.z = s.ColZ;
  c.withZ = s.FlagZ;
  c.startRow = s.RowS;
  return c;
}

}  // namespace kelvo
