// Every file Kelvo writes must be read without complaint by a DXF library that knows the format
// well: the files are composed here and handed to ezdxf, which reads and audits them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "plotting/coordinate_table.h"
#include "plotting/plot_dxf.h"
#include "plotting/scratch_file.h"
#include "plotting_test_support.h"

namespace kelvo {
namespace {

using plotting_test::PointList;
using plotting_test::TemporaryFolder;

constexpr char kPython[] = "/usr/bin/python3";

GridTable Survey() {
  return PointList({{u"A-1", u"-12345.678", u"67890.123", u"10.5", u"1"},
                    {u"A-2", u"-12340.000", u"67895.5", u"11", u"2"},
                    {u"境界-1", u"-12300", u"67900", u"", u"3"},
                    {u"境界-2", u"-12310.25", u"67910.75", u"12.25", u"4"},
                    {u"表-1", u"-12320", u"67920", u"x", u"5"},
                    {u"", u"-12330", u"67930", u"0", u"6"},
                    {u"①㎡髙～", u"-12340", u"67940", u"0", u"7"}});
}

// Names and layers that test the file's structure: control characters, characters the code
// page cannot hold, characters no layer name may hold, an empty layer.
GridTable Awkward() {
  return PointList({{u"P\r\n1", u"1", u"2", u"3", u"1"},
                    {u"레이어\t2", u"4", u"5", u"6", u"2"},
                    {u"P\U0001F6003", u"7", u"8", u"9", u"3"}});
}

class DxfLibrary : public testing::Test {
 protected:
  void Write(const std::string& name, const std::string& bytes) {
    const std::u16string path = folder_.File(name);
    SaveScratchDxf(bytes, path);
    files_ += " \"" + ToUtf8(path) + "\"";
  }

  void ExpectReadWithoutComplaint() {
    if (!std::filesystem::exists(kPython)) GTEST_SKIP() << kPython << " is not installed";
    const std::string script = std::string(KELVO_SOURCE_DIR) + "/tests/plotting/check_dxf.py";
    const std::string command = std::string(kPython) + " \"" + script + "\"" + files_ + " 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0)
        << "ezdxf complained about a file (its words are printed above)";
  }

  TemporaryFolder folder_;
  std::string files_;
};

TEST_F(DxfLibrary, ReadsEveryPlotAndTableWithoutComplaint) {
  PlotOptions every;
  every.polylines = every.closed = every.threeD = every.points = every.circles = every.names = true;
  Write("plot_every_kind.dxf", ComposePlotDxf(Survey(), every, false, 1.0).bytes);
  PlotOptions open2d = every;
  open2d.closed = open2d.threeD = false;
  open2d.zOnly = true;
  open2d.nearestOrder = true;
  Write("plot_open_2d.dxf", ComposePlotDxf(Survey(), open2d, true, 2.5).bytes);
  PlotOptions nothing;
  nothing.coordinates = false;
  Write("plot_empty.dxf", ComposePlotDxf(Survey(), nothing, false, 1.0).bytes);
  PlotOptions awkward = every;
  awkward.polylineLayer = u"";
  awkward.pointLayer = u"a<b>?*";
  awkward.circleLayer = u"레이어";
  awkward.nameLayer = u"測点\r\n名";
  Write("plot_awkward.dxf", ComposePlotDxf(Awkward(), awkward, false, 1.0).bytes);

  Write("table_xy.dxf", ComposeTableDxf(Survey(), TableOptions{}, false, 1.0, 3));
  TableOptions withZ;
  withZ.zColumn = withZ.thousandths = true;
  Write("table_yx_z.dxf", ComposeTableDxf(Survey(), withZ, true, 2.0, 0));
  TableOptions awkwardTable;
  awkwardTable.lineLayer = u"|線|";
  awkwardTable.textLayer = u"文字\x1b";
  Write("table_awkward.dxf", ComposeTableDxf(Awkward(), awkwardTable, false, 1.0, 3));

  ExpectReadWithoutComplaint();
}

}  // namespace
}  // namespace kelvo
