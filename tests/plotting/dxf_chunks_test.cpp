/*
 * Checks that plots and tables formatted in chunks come out byte for byte as the plain appenders
 * write them, wherever the chunks end. AwkwardList supplies rows with difficult values,
 * GroupByGroup gives the expected plot bytes, and SameBytes reports the first difference. The
 * chunk sizes run from one row up to more than the whole list, so that a boundary falls at many
 * different places. The OrderedChunks tests cover the machinery on its own: output in order, and
 * errors from formatting or writing that reach the caller.
 */
#include "plotting/plot_dxf_chunks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "base/numbers.h"
#include "every_kind_of_entity.h"
#include "plotting/coordinate_table.h"
#include "plotting/dxf_entities.h"
#include "plotting/ordered_chunks.h"
#include "plotting/plot_dxf.h"
#include "plotting/table_dxf_chunks.h"
#include "plotting_test_support.h"

namespace kelvo {
namespace {

using plotting_test::EveryKind;

// Rows whose values put every rule of the plot to work: groups that change inside and at the
// edges of chunks, blank and awkward names, unreadable and extreme numbers, gaps in PLOT No.
GridTable AwkwardList(int rows) {
  // Twelve names and ten numbers: lists of different lengths, so their pairings shift from row to
  // row. The numbers include a negative zero, unreadable and empty cells, and values such as
  // 0.000000005 that lie half a unit beyond the eighth decimal, where rounding decides the last
  // digit.
  const std::u16string names[] = {u"A-1",    u"A-2",      u"",       u"  ",  u" A-3 ", u"B-1",
                                  u"境界-1", u"x\ty\x01", u"𠮷野-2", u"①-1", u"-9",    u"A-4"};
  const std::u16string numbers[] = {u"1.5",          u"-0",
                                    u"abc",          u"",
                                    u"2.675",        u"-12345678.123456789",
                                    u"1e15",         u"0.000000005",
                                    u"-0.000000005", u"99999999.999999995"};
  // Row 0 is not filled; the points start at row 1.
  GridTable grid(rows + 1, 5);
  for (int r = 1; r <= rows; ++r) {
    const size_t k = static_cast<size_t>(r);
    // The k / 5 term breaks up the plain cycle of names: row 5 takes (35 + 1) % 12 = 0, "A-1". The
    // factors 3 and 7 share no divisor with 10, so each number column runs through all ten values.
    // The last column is blank in each eleventh row and jumps by 1000 in each thirteenth, so row
    // 13 has 1013; in row 143 the blank wins.
    grid.SetRow(r, {names[(k * 7 + k / 5) % std::size(names)], numbers[k % std::size(numbers)],
                    numbers[(k * 3 + 1) % std::size(numbers)], numbers[(k * 7 + 2) % std::size(numbers)],
                    k % 11 == 0 ? u"" : FormatInt(r % 13 == 0 ? r + 1000 : r)});
  }
  grid.SetCell(1, 0, u"A-1");  // groups by the prefix "A"
  grid.SetCell(1, 1, u"10");   // a first X, as a plot needs
  return grid;
}

// The entities as the appenders write them group by group: what the chunks must match byte for byte.
std::string GroupByGroup(const GridTable& grid, const PlotOptions& options, bool zeroZ, double sizeFactor) {
  // The list is built from the whole grid before anything is written, so no chunk boundary can
  // affect these bytes.
  PlotList list = BuildPlotList(grid, options.polylines, options.delimiter, zeroZ);
  if (options.nearestOrder) OrderPlotListNearest(list);
  DxfByteStream stream;
  AddPlotEntities(stream, list, grid, options, sizeFactor);
  return stream.TakeBytes();
}

// Used in place of EXPECT_EQ because the strings are long: a failure shows the offset and 40 bytes
// from each side.
testing::AssertionResult SameBytes(const std::string& written, const std::string& expected) {
  if (written == expected) return testing::AssertionSuccess();
  // This form of mismatch takes both ends, so a string that is merely cut short is handled as
  // well: the offset is then the shorter length, and substr at that position gives an empty
  // string.
  const auto at = std::mismatch(written.begin(), written.end(), expected.begin(), expected.end());
  const size_t offset = static_cast<size_t>(at.first - written.begin());
  return testing::AssertionFailure() << "the bytes differ from offset " << offset << ": written \""
                                     << written.substr(offset, 40) << "\", expected \""
                                     << expected.substr(offset, 40) << "\"";
}

TEST(PlotDxfChunks, WriteTheBytesOfTheAppendersWhereverTheChunksEnd) {
  struct Case {
    const char* what;
    PlotOptions options;
    bool zeroZ;
  };
  // Each case turns on different branches of the writer: a range with an open end and Z labels,
  // the nearest order with a layer name that holds forbidden characters, and an empty delimiter.
  std::vector<Case> cases;
  cases.push_back({"every kind", EveryKind(), false});
  PlotOptions ranged = EveryKind();
  ranged.range = u"2-9, 14, 30-";
  ranged.zOnly = true;
  ranged.labelDecimals = 0;
  ranged.threeD = false;
  cases.push_back({"a range, Z labels", ranged, true});
  PlotOptions nearest = EveryKind();
  nearest.nearestOrder = true;
  nearest.labelDecimals = 12;
  nearest.polylineLayer = u"画層<1>";
  cases.push_back({"nearest order", nearest, false});
  PlotOptions ungrouped;
  ungrouped.polylines = true;
  ungrouped.delimiter = u"";
  cases.push_back({"one polyline, coordinates", ungrouped, false});
  const GridTable grid = AwkwardList(50);
  for (const Case& c : cases) {
    const std::string expected = GroupByGroup(grid, c.options, c.zeroZ, 2.5);
    // Ordered in each case, but handed over below just for nearestOrder. Otherwise the writer gets
    // null and has to find the groups from the grid itself, chunk by chunk.
    const PlotList list = [&] {
      PlotList l = BuildPlotList(grid, c.options.polylines, c.options.delimiter, c.zeroZ);
      OrderPlotListNearest(l);
      return l;
    }();
    // The grid has 50 rows: size 1 puts a boundary between any two points, 49 leaves a last chunk
    // of one, 50 and 51 lie at and just past the end, and 4096 takes everything at once.
    for (const size_t chunkPoints : {1, 2, 3, 7, 49, 50, 51, 4096}) {
      SCOPED_TRACE(std::string(c.what) + ", chunks of " + std::to_string(chunkPoints));
      DxfByteStream stream;
      WritePlotEntities(stream, c.options.nearestOrder ? &list : nullptr, grid, c.zeroZ, c.options, 2.5,
                        chunkPoints);
      EXPECT_TRUE(SameBytes(stream.bytes(), expected));
    }
  }
}

// With chunks of one point, the first and last points of a list, where polylines open and close,
// stand alone in their chunk or are missing altogether.
TEST(PlotDxfChunks, ListsOfNoneOneAndTwoPoints) {
  for (const int rows : {0, 1, 2}) {
    SCOPED_TRACE(rows);
    const GridTable grid = AwkwardList(rows);
    DxfByteStream stream;
    const int count = WritePlotEntities(stream, nullptr, grid, false, EveryKind(), 1.0, 1);
    EXPECT_EQ(stream.bytes(), GroupByGroup(grid, EveryKind(), false, 1.0));
    DxfTagCollector collector;
    const PlotList list = BuildPlotList(grid, true, u"-", false);
    // The bytes cannot show a wrong return value, so the count is compared with the one the
    // appenders return for the same grid.
    EXPECT_EQ(count, AddPlotEntities(collector, list, grid, EveryKind(), 1.0));
  }
}

TEST(TableDxfChunks, WriteTheBytesOfTheAppendersWhereverTheChunksEnd) {
  TableOptions withZ;
  withZ.zColumn = true;
  withZ.thousandths = true;
  withZ.textLayer = u"表:文字";
  const GridTable grid = AwkwardList(30);
  // 20 is the largest number of decimals that ReadTableDecimals accepts, and so gives the longest
  // values; 0 gives values without a fraction.
  for (const auto& [options, yx, decimals] :
       {std::tuple{TableOptions{}, false, 3}, std::tuple{withZ, true, 0}, std::tuple{withZ, false, 20}}) {
    DxfByteStream groupByGroup;
    AddTableEntities(groupByGroup, grid, options, yx, 1.5, decimals);
    // 29, 30 and 31 lie around the 30 data rows.
    for (const size_t chunkRows : {1, 2, 5, 29, 30, 31, 4096}) {
      SCOPED_TRACE("decimals " + std::to_string(decimals) + ", chunks of " + std::to_string(chunkRows));
      DxfByteStream stream;
      WriteTableEntities(stream, grid, options, yx, 1.5, decimals, chunkRows);
      EXPECT_TRUE(SameBytes(stream.bytes(), groupByGroup.bytes()));
    }
  }
}

TEST(OrderedChunks, WritesEveryChunkOnceInOrder) {
  // Zero chunks must end without a write; 300 is enough for the lengths to repeat many times.
  for (const size_t count : {0, 1, 2, 9, 300}) {
    std::string written;
    FormatChunksInOrder(
        count,
        [](size_t index, std::string& buffer) {
          // Chunks of very different lengths, so that the two threads take turns unevenly.
          const std::string text = "<" + std::to_string(index) + std::string(index % 17 * 1000, '.') + ">";
          // The buffer is only ever grown here, so it can be longer than the text. The returned
          // length, not the buffer's size, says how much is to be written.
          if (buffer.size() < text.size()) buffer.resize(text.size());
          text.copy(buffer.data(), text.size());
          return text.size();
        },
        [&written](std::string_view bytes) { written += bytes; });
    std::string expected;
    for (size_t index = 0; index < count; ++index)
      expected += "<" + std::to_string(index) + std::string(index % 17 * 1000, '.') + ">";
    EXPECT_EQ(written, expected) << count;
  }
}

TEST(OrderedChunks, AFailureStopsTheWritingAndReachesTheCaller) {
  // The failing chunk is the first, the second, one further on and the last of 100.
  for (const size_t failing : {0, 1, 5, 99}) {
    SCOPED_TRACE(failing);
    std::vector<size_t> written;
    EXPECT_THROW(FormatChunksInOrder(
                     100,
                     [failing](size_t index, std::string&) -> size_t {
                       if (index == failing) throw std::runtime_error("format");
                       return 0;
                     },
                     [&written](std::string_view) { written.push_back(written.size()); }),
                 std::runtime_error);
    // At most, not exactly: formatting can run ahead of writing, so the error may arrive before
    // earlier chunks are written. For failing = 0 nothing may be written at all.
    EXPECT_LE(written.size(), failing);  // nothing at or after the failed chunk
    size_t writes = 0;
    EXPECT_THROW(FormatChunksInOrder(
                     100, [](size_t, std::string&) -> size_t { return 0; },
                     [&writes, failing](std::string_view) {
                       // The counter goes up before the throw. For failing = 5, five writes
                       // succeed and the sixth throws, which leaves 6; a larger count would mean
                       // that writing went on after the error. Chunks of length 0 are handed to
                       // the writer too, or the count would not get this far.
                       if (writes++ == failing) throw std::runtime_error("write");
                     }),
                 std::runtime_error);
    EXPECT_EQ(writes, failing + 1);
  }
}

// A disk that fills up in the middle of a long plot: the error of the write reaches the caller.
TEST(PlotDxfChunks, AWriteThatFailsMidWayEndsThePlotWithItsError) {
  // The plot has to be longer than the million bytes the sink accepts. With far fewer rows the
  // sink would not throw and the test would fail.
  const GridTable grid = AwkwardList(20000);
  size_t taken = 0;
  DxfByteStream stream([&taken](std::string_view bytes) {
    taken += bytes.size();
    if (taken > 1000000) throw std::runtime_error("disk full");
  });
  EXPECT_THROW(ComposePlotDxf(stream, grid, EveryKind(), false, 1.0), std::runtime_error);
}

}  // namespace
}  // namespace kelvo
