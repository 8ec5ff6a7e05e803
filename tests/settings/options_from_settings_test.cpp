/*
 * Checks how settings become the options of each job by comparing whole sets of options, not
 * single fields. Each key is put alone into an in-memory settings file, read by LoadSettings and
 * converted; the result must equal the default options with just the listed change applied. An
 * option that moves without being listed thus fails the test as surely as one that stays put. A
 * second test fills Settings directly, to check how size texts turn into numbers and what happens
 * to one that is out of range.
 */
#include "settings/options_from_settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "base/errors.h"
#include "platform/profile_file.h"
#include "platform/text_codec.h"

namespace kelvo {
namespace {

// Every job's options from one set of settings.
struct JobOptions {
  PlotOptions plot;
  TableOptions table;
  PointListOptions pointList;
  PointPickOptions pick;
  SimaReadOptions simaRead;
  SimaWriteOptions simaWrite;
  ExcelColumns excel;
  // The defaulted comparison takes in each member, so a job added to the struct is checked with no
  // further code. It needs an equality operator on each options type.
  bool operator==(const JobOptions&) const = default;
};

// The values are matched to the members of JobOptions by position, so both lists must keep the
// same order. They are also evaluated in that order: the first conversion that throws ends the
// call.
JobOptions OptionsFrom(const Settings& s) {
  return {PlotOptionsFrom(s),     TableOptionsFrom(s),     PointListOptionsFrom(s), PointPickOptionsFrom(s),
          SimaReadOptionsFrom(s), SimaWriteOptionsFrom(s), ExcelColumnsFrom(s)};
}

// A settings file that holds one key.
class OneKey : public ProfileFile {
 public:
  OneKey(std::u16string section, std::u16string key, std::u16string value)
      : section_(std::move(section)), key_(std::move(key)), value_(std::move(value)) {}
  std::optional<std::u16string> ReadString(const std::u16string& section,
                                           const std::u16string& key) override {
    // The match is exact, also in case, so a row of the table must spell its section and key just
    // as LoadSettings asks for them. A misspelt key is never found, and the row fails because its
    // options stay at the defaults.
    if (section == section_ && key == key_) return value_;
    return std::nullopt;
  }
  void WriteString(const std::u16string&, const std::u16string&, const std::u16string&) override {}
  const std::u16string& Path() const override { return path_; }

 private:
  std::u16string section_, key_, value_, path_;
};

Settings Stored(const std::u16string& section, const std::u16string& key, const std::u16string& value) {
  OneKey file(section, key, value);
  // With no stored position the load centres the window, here at 440, 250, so Left and Top differ
  // from those of a plain Settings{}. The rows still pass because no job option depends on them.
  return LoadSettings(file, {1280, 1000}, {400, 500});
}

// A key of the settings file, as kelvo-batch's --set and the window's controls give it, changes
// the options of every job that reads it, and no other option.
TEST(OptionsFromSettings, EachKeyReachesTheOptionsItMeans) {
  struct Case {
    const char16_t* section;
    const char16_t* key;
    const char16_t* value;
    // Turns a copy of the default options into the expected ones. It may touch several jobs, as
    // FlagZ does for the plot, the table and the Excel columns.
    std::function<void(JobOptions&)> change;
  };
  // Each value must differ from the key's default, which is why flags that start on are tested
  // with "0". The section matters as much as the key: PLINE is a layer name in [Layer] and a flag
  // in [AutoCAD].
  const Case cases[] = {
      {u"Draw", u"CheckBox21", u"1", [](JobOptions& o) { o.plot.polylines = true; }},
      {u"AutoCAD", u"Close", u"1", [](JobOptions& o) { o.plot.closed = true; }},
      {u"Excel", u"FlagZ", u"1",
       [](JobOptions& o) { o.plot.threeD = o.table.zColumn = o.excel.withZ = true; }},
      {u"AutoCAD", u"SORT", u"1", [](JobOptions& o) { o.plot.nearestOrder = true; }},
      {u"Excel", u"Dlm", u"_", [](JobOptions& o) { o.plot.delimiter = u"_"; }},
      {u"Draw", u"CheckBox22", u"1", [](JobOptions& o) { o.plot.points = true; }},
      {u"Draw", u"CheckBox26", u"1", [](JobOptions& o) { o.plot.circles = true; }},
      {u"Draw", u"CheckBox23", u"1", [](JobOptions& o) { o.plot.names = true; }},
      {u"AutoCAD", u"StrP", u"0", [](JobOptions& o) { o.plot.coordinates = false; }},
      {u"AutoCAD", u"StrPZ", u"1", [](JobOptions& o) { o.plot.zOnly = true; }},
      {u"Layer", u"PLINE", u"L1", [](JobOptions& o) { o.plot.polylineLayer = u"L1"; }},
      {u"Layer", u"POINT", u"L2", [](JobOptions& o) { o.plot.pointLayer = u"L2"; }},
      {u"Layer", u"CIRCLE", u"L3", [](JobOptions& o) { o.plot.circleLayer = u"L3"; }},
      {u"Layer", u"TEXTPT", u"L4", [](JobOptions& o) { o.plot.nameLayer = o.pick.nameLayer = u"L4"; }},
      {u"Layer", u"TEXTXY", u"L5", [](JobOptions& o) { o.plot.coordinateLayer = u"L5"; }},
      {u"Layer", u"TBLLINE", u"L6", [](JobOptions& o) { o.table.lineLayer = u"L6"; }},
      {u"Layer", u"TBLTEXT", u"L7", [](JobOptions& o) { o.table.textLayer = u"L7"; }},
      {u"TextSize", u"CIRCLE", u"7.5", [](JobOptions& o) { o.plot.circleRadius = 7.5; }},
      {u"TextSize", u"TEXTPT", u"3.5", [](JobOptions& o) { o.plot.nameHeight = 3.5; }},
      {u"TextSize", u"TEXTXY", u"1.25", [](JobOptions& o) { o.plot.coordinateHeight = 1.25; }},
      {u"TextSize", u"TBLTEXT", u"4", [](JobOptions& o) { o.table.textHeight = 4; }},
      {u"TextSize", u"ketasuu", u"5", [](JobOptions& o) { o.table.decimals = u"5"; }},
      {u"TableSize", u"Height", u"6", [](JobOptions& o) { o.table.rowHeight = 6; }},
      {u"TableSize", u"Width1", u"20", [](JobOptions& o) { o.table.nameWidth = 20; }},
      {u"TableSize", u"Width2", u"35", [](JobOptions& o) { o.table.valueWidth = 35; }},
      {u"AutoCAD", u"RoundOff", u"6", [](JobOptions& o) { o.plot.labelDecimals = o.pointList.decimals = 6; }},
      {u"DIMSCALE", u"CheckBox24", u"0",
       [](JobOptions& o) { o.plot.useDimscale = o.table.useDimscale = false; }},
      {u"TableScale", u"1/1000", u"1", [](JobOptions& o) { o.table.thousandths = true; }},
      {u"AutoCAD", u"PLINE", u"1", [](JobOptions& o) { o.pointList.vertices = true; }},
      {u"AutoCAD", u"POINT", u"0", [](JobOptions& o) { o.pointList.points = false; }},
      {u"AutoCAD", u"CIRCLE", u"0", [](JobOptions& o) { o.pointList.circles = false; }},
      {u"LISTUP", u"CheckBox27", u"1", [](JobOptions& o) { o.pointList.texts = true; }},
      {u"AutoCAD", u"StrN", u"0", [](JobOptions& o) { o.pointList.nameSearch = false; }},
      {u"DXF", u"UCS", u"1", [](JobOptions& o) { o.pointList.ucs = true; }},
      {u"TextSize", u"TEXTAREA", u"9", [](JobOptions& o) { o.pointList.searchRadius = u"9"; }},
      {u"DIMSCALE", u"CheckBox25", u"0", [](JobOptions& o) { o.pointList.radiusByDimscale = false; }},
      {u"AutoCAD", u"CheckTextLayer", u"1", [](JobOptions& o) { o.pointList.layerFilter = true; }},
      {u"AutoCAD", u"TextLayerName", u"TXT", [](JobOptions& o) { o.pointList.searchLayer = u"TXT"; }},
      {u"IDOPTION", u"INT", u"0", [](JobOptions& o) { o.pick.intersection = false; }},
      {u"AutoCAD", u"IDRoundOff", u"2", [](JobOptions& o) { o.pick.decimals = 2; }},
      {u"IDOPTION", u"Chk19", u"0", [](JobOptions& o) { o.pick.plotNames = false; }},
      {u"IDOPTION", u"Chk20", u"0", [](JobOptions& o) { o.pick.heightByDimscale = false; }},
      {u"IDOPTION", u"Edt33", u"B-7", [](JobOptions& o) { o.pick.firstName = u"B-7"; }},
      {u"IDOPTION", u"Edt34", u"4", [](JobOptions& o) { o.pick.textHeight = u"4"; }},
      {u"AutoCAD", u"StrPYX", u"0", [](JobOptions& o) { o.simaRead.swapXY = false; }},
      {u"AutoCAD", u"StrPSC", u"0", [](JobOptions& o) { o.simaRead.times1000 = false; }},
      {u"SIMAW", u"1/1000", u"0", [](JobOptions& o) { o.simaWrite.divideBy1000 = false; }},
      {u"SIMAW", u"XYREV", u"0", [](JobOptions& o) { o.simaWrite.swapXY = false; }},
      {u"SIMAW", u"HEAD", u"B7", [](JobOptions& o) { o.simaWrite.nameHead = u"B7"; }},
      {u"Excel", u"ColN", u"4", [](JobOptions& o) { o.excel.name = 4; }},
      {u"Excel", u"ColX", u"5", [](JobOptions& o) { o.excel.x = 5; }},
      {u"Excel", u"ColY", u"6", [](JobOptions& o) { o.excel.y = 6; }},
      {u"Excel", u"ColZ", u"7", [](JobOptions& o) { o.excel.z = 7; }},
      {u"Excel", u"RowS", u"3", [](JobOptions& o) { o.excel.startRow = 3; }},
  };
  // These come from Settings{} without a load, so each row also checks that the keys missing from
  // its file load as values that give the same options.
  const JobOptions defaults = OptionsFrom(Settings{});
  for (const Case& c : cases) {
    // The options have no printer of their own here, so the key in the trace is what makes a
    // failed comparison readable.
    SCOPED_TRACE(ToUtf8(std::u16string(c.section) + u"." + c.key + u"=" + c.value));
    JobOptions expected = defaults;
    c.change(expected);
    // A row that stores the default would pass even if the key were never read. ASSERT ends the
    // whole test at such a row.
    ASSERT_NE(expected, defaults) << "the value stored is the default";
    EXPECT_EQ(OptionsFrom(Stored(c.section, c.key, c.value)), expected);
  }
}

// As the window reads a size edit: not a number is 0, a full-width number is the number it shows,
// and one that no double holds is refused, naming the text, before any job starts.
TEST(OptionsFromSettings, SizesReadAsTheWindowReadsThem) {
  Settings s;
  s.SizeTEXTPT = u"abc";
  // Full-width digits and a full-width point: read as 12.5.
  s.Height = u"１２．５";
  EXPECT_EQ(PlotOptionsFrom(s).nameHeight, 0);
  EXPECT_EQ(TableOptionsFrom(s).rowHeight, 12.5);

  // Member pointers run the same check on a size of the plot and one of the table. OptionsFrom
  // does all the conversions, so the loop need not know which of them reads the size.
  for (std::u16string Settings::*size : {&Settings::SizeCIRCLE, &Settings::Width2}) {
    Settings beyond;
    beyond.*size = u"-1e400";
    try {
      OptionsFrom(beyond);
      // This records the failure without leaving the loop, so the second size is tried even when
      // the first was accepted.
      ADD_FAILURE() << "a size beyond a double was taken";
    } catch (const ConversionError& e) {
      EXPECT_EQ(e.message(), u"'-1e400' は扱える数値の範囲を超えています.");
    }
  }
}

}  // namespace
}  // namespace kelvo
