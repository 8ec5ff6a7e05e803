#include "plotting/plot_list.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "plotting_test_support.h"

namespace kelvo {
namespace {

using plotting_test::PointList;

struct GroupCase {
  std::vector<std::u16string> names;
  std::u16string delimiter;
  bool grouping;
  std::vector<int> groups;
};

void PrintTo(const GroupCase& c, std::ostream* os) {
  for (const auto& n : c.names) *os << "\"" << ToUtf8(n) << "\" ";
  *os << "delimiter \"" << ToUtf8(c.delimiter) << "\"";
}

class PlotListGroups : public testing::TestWithParam<GroupCase> {};

TEST_P(PlotListGroups, FollowTheFirstNamesPrefix) {
  const GroupCase& c = GetParam();
  GridTable grid(static_cast<int>(c.names.size()) + 1, 5);
  for (size_t k = 0; k < c.names.size(); ++k) {
    grid.SetCell(static_cast<int>(k) + 1, 0, c.names[k]);
    grid.SetCell(static_cast<int>(k) + 1, 1, u"1");
  }
  std::vector<int> groups;
  for (const TPlotData& entry : BuildPlotList(grid, c.grouping, c.delimiter, false))
    groups.push_back(entry.grp);
  EXPECT_EQ(groups, c.groups);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlotListGroups,
    testing::Values(GroupCase{{u"A-1", u"A-2", u"B-1", u"B-2"}, u"-", true, {0, 0, 1, 1}},
                    GroupCase{{u"A-1", u"A-2", u"B-1", u"B-2"}, u"-", false, {0, 0, 0, 0}},  // polylines off
                    // The prefix length comes from the first name: "AB", so "C-" is the next prefix.
                    GroupCase{{u"AB-1", u"C-1", u"C-2", u"AB-2"}, u"-", true, {0, 1, 1, 2}},
                    GroupCase{{u"A1", u"B-1", u"C-1"}, u"-", true, {0, 0, 0}},  // no delimiter in the first
                    GroupCase{{u"-1", u"B-1", u"C-1"}, u"-", true, {0, 0, 0}},  // delimiter first
                    GroupCase{{u"A-1", u"B-1"}, u"", true, {0, 0}},             // no delimiter at all
                    GroupCase{
                        {u"A_1", u"B_1", u"B-1"}, u"_-", true, {0, 1, 1}},  // only the first character counts
                    GroupCase{{u"A-1", u"", u"B-1", u""}, u"-", true, {0, 0, 1, 1}},  // empty names stay
                    GroupCase{{u"A-1", u"  ", u"A-2"}, u"-", true, {0, 1, 2}},        // blanks are a prefix
                    GroupCase{{u"ABC-1", u"AB", u"ABC-2"}, u"-", true, {0, 1, 2}},  // shorter than the prefix
                    GroupCase{{u"測点-1", u"測点-2", u"境界-1"}, u"-", true, {0, 0, 1}},
                    GroupCase{{u"A-1", u"A-2", u"B-1", u"A-3"}, u"-", true, {0, 0, 1, 2}}));

TEST(BuildPlotList, ReadsCoordinatesLenientlyAndNumbersEntriesByRow) {
  const GridTable grid = PointList({{u"A", u"1.5", u"-2", u"3"}, {u"B", u"x", u"", u" 4 "}});
  const PlotList list = BuildPlotList(grid, false, u"-", false);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0], (TPlotData{0, 0, {1.5L, -2.0L, 3.0L}, u"A"}));
  EXPECT_EQ(list[1], (TPlotData{1, 0, {0, 0, 4.0L}, u"B"}));
  EXPECT_EQ(BuildPlotList(grid, false, u"-", true)[1].pt.z, 0.0L);
}

PlotList OnALine(const std::vector<double>& xs, const std::vector<int>& groups = {}) {
  PlotList list;
  for (size_t k = 0; k < xs.size(); ++k) {
    TPlotData entry;
    entry.idx = static_cast<int32_t>(k);
    entry.grp = groups.empty() ? 0 : groups[k];
    entry.pt = {xs[k], 0, 0};
    list.push_back(entry);
  }
  return list;
}

std::vector<int> Order(const PlotList& list) {
  std::vector<int> order;
  for (const auto& e : list) order.push_back(e.idx);
  return order;
}

struct OrderCase {
  const char* what;
  std::vector<double> xs;
  std::vector<int> groups;
  std::vector<int> order;
};

void PrintTo(const OrderCase& c, std::ostream* os) {
  *os << c.what;
}

class NearestOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(NearestOrder, ChainsFromTheThirdEntry) {
  const OrderCase& c = GetParam();
  PlotList fast = OnALine(c.xs, c.groups), scanned = fast;
  OrderPlotListNearest(fast);
  OrderPlotListNearestByScan(scanned);
  EXPECT_EQ(Order(fast), c.order);
  EXPECT_EQ(Order(scanned), c.order);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NearestOrder,
    testing::Values(
        OrderCase{"three entries", {9, 0, 5}, {}, {0, 1, 2}},
        OrderCase{"four entries never change", {0, 100, 50, 10}, {}, {0, 1, 2, 3}},
        OrderCase{"first three fixed", {0, 100, 50, 10, 60, 40, 55}, {}, {0, 1, 2, 6, 4, 5, 3}},
        // 40 and 60 are equally near 50: the one standing first wins.
        OrderCase{"tie, 40 first", {0, 0, 50, 0, 40, 60}, {}, {0, 1, 2, 4, 5, 3}},
        OrderCase{"tie, 60 first", {0, 0, 50, 0, 60, 40}, {}, {0, 1, 2, 4, 5, 3}},
        // The first entry of a group keeps its place; nobody leaves a group.
        OrderCase{"groups",
                  {0, 1, 2, 9, 3, 100, 130, 110, 120},
                  {0, 0, 0, 0, 0, 1, 1, 1, 1},
                  {0, 1, 2, 4, 3, 5, 7, 8, 6}},
        OrderCase{"a group of one", {0, 1, 2, 5, 3}, {0, 0, 0, 1, 2}, {0, 1, 2, 3, 4}},
        // One point read as 1e40 makes the doubles' margins far larger than the
        // distances between the others: 3000 is not nearer to 0 than 40.
        OrderCase{"a point far out among near ones", {0, 0, 0, 1e40, 40, 3000}, {}, {0, 1, 2, 4, 5, 3}}));

// The fast path must give exactly the order of the scan: same ties, same swaps. Small integer
// coordinates make many equal distances and repeated points; large coordinates with tiny
// differences test the rounding; differences below the range of double make every distance 0 or
// one of few digits, and coordinates beyond it every distance infinite, so that the order decides.
// Scattered points with a few repeated ones find their first tie somewhere along the chain.
// Regular grids, in rows or shuffled, with a few scattered points among them, and the same few
// points measured again and again in runs, tie at almost every step of groups long enough for the
// k-d tree, so the order there goes by where the swaps have left every entry; nudged a hair, the
// ties are those of the rounded distances. A few points far out (a coordinate read as 1e40) among
// scattered ones make the doubles' margins larger than the distances between the others.
TEST(NearestOrder, FastPathGivesTheOrderOfTheScan) {
  enum Kind {
    kFewValues,
    kSmallIntegers,
    kScattered,
    kTinyDifferencesOfLargeValues,
    kBelowTheRangeOfDouble,
    kSmallestDoubles,
    kBeyondTheRangeOfDouble,
    kScatteredSomeRepeated,
    kGridInRows,
    kGridShuffled,
    kGridWithScattered,
    kRepeatedInRuns,
    kGridBelowTheRangeOfDouble,
    kGridNudged,
    kFarOutAmongScattered,
    kKinds
  };
  std::mt19937 random(20230210);
  for (int round = 0; round < 20 * kKinds; ++round) {
    const int kind = round % kKinds;
    const size_t n = round < 5 * kKinds ? 4 + random() % 60 : 50 + random() % 1500;
    const int groupCount = round % 5 == 0 ? 1 : 1 + static_cast<int>(random() % 6);
    auto coordinate = [&]() -> long double {
      switch (kind) {
        case kFewValues:
          return random() % 6;
        case kSmallIntegers:
          return random() % 40;
        case kScattered:
        case kScatteredSomeRepeated:
        case kGridWithScattered:
        case kRepeatedInRuns:
        case kFarOutAmongScattered:
          if (kind == kFarOutAmongScattered && random() % 40 == 0) return 1e40L;
          return static_cast<long double>(random() % 100000) +
                 static_cast<long double>(random() % 1000) / 1000;
        case kTinyDifferencesOfLargeValues:
          return 12345678.9L + static_cast<long double>(random() % 50) * 1e-9L;
        case kBelowTheRangeOfDouble:
          return static_cast<long double>(random() % 30) * 1e-1773L;
        case kSmallestDoubles:
          return static_cast<long double>(random() % 30) * 1e-320L;
        default:
          return static_cast<long double>(random() % 30) * 1e1773L;
      }
    };
    // Steps a double holds exactly, and one it does not.
    const long double steps[] = {2.5L, 1, 0.1L};
    const long double step = kind == kGridBelowTheRangeOfDouble ? 1e-1773L : steps[random() % 3];
    const size_t side = 1 + random() % 40;
    std::vector<TAcadPoint> measured(1 + random() % 8);
    for (TAcadPoint& p : measured) p = {coordinate(), coordinate(), 0};
    PlotList list;
    int group = 0;
    for (size_t k = 0; k < n; ++k) {
      if (k > 0 && groupCount > 1 && random() % (n / groupCount + 1) == 0) ++group;
      TPlotData entry;
      entry.idx = static_cast<int32_t>(k);
      entry.grp = group;
      switch (kind) {
        case kGridInRows:
        case kGridShuffled:
        case kGridWithScattered:
        case kGridBelowTheRangeOfDouble:
        case kGridNudged:
          entry.pt = {static_cast<long double>(k % side) * step, static_cast<long double>(k / side) * step,
                      0};
          if (kind == kGridWithScattered && random() % 50 == 0) entry.pt = {coordinate(), coordinate(), 0};
          // Moved by about a unit of double's last digit, so that distances are a hair apart,
          // equal as doubles or not.
          if (kind == kGridNudged) entry.pt.x += static_cast<long double>(random() % 5) * 1e-15L;
          break;
        case kRepeatedInRuns:
          entry.pt = k > 0 && random() % 20 != 0 ? list[k - 1].pt : measured[random() % measured.size()];
          break;
        default:
          entry.pt.x = coordinate();
          entry.pt.y = coordinate();
          if (kind == kScatteredSomeRepeated && k > 0 && random() % 100 == 0)
            entry.pt = list[random() % k].pt;
      }
      list.push_back(entry);
    }
    if (kind == kGridShuffled)
      for (size_t k = n; k > 1; --k) std::swap(list[k - 1].pt, list[random() % k].pt);
    PlotList fast = list, scanned = list;
    OrderPlotListNearest(fast);
    OrderPlotListNearestByScan(scanned);
    ASSERT_EQ(Order(fast), Order(scanned))
        << "round " << round << ", kind " << kind << ", " << n << " entries";
  }
}

// Distances are compared as doubles: 5 and 5 - 1e-17 are the same distance, and the entry
// standing first keeps the place although the other one is nearer in extended precision.
TEST(NearestOrder, DistancesEqualAsDoublesAreTies) {
  PlotList list = OnALine({0, 0, 0, 100, 5, 0});
  list[5].pt.x = 5 - 1e-17L;
  PlotList scanned = list;
  OrderPlotListNearest(list);
  OrderPlotListNearestByScan(scanned);
  EXPECT_EQ(Order(list), (std::vector<int>{0, 1, 2, 4, 5, 3}));
  EXPECT_EQ(Order(scanned), (std::vector<int>{0, 1, 2, 4, 5, 3}));
}

// Read from texts such as "1e-1773": extended precision tells the entries apart, double does not.
TEST(NearestOrder, DifferencesBelowTheRangeOfDoubleAreTies) {
  PlotList list = OnALine({0, 0, 0, 0, 0, 0, 0});
  const long double xs[] = {0, 0, 5e-1773L, 9e-1773L, 2e-1773L, 1e-1773L, 7e-1773L};
  for (size_t k = 0; k < list.size(); ++k) list[k].pt.x = xs[k];
  PlotList scanned = list;
  OrderPlotListNearest(list);
  OrderPlotListNearestByScan(scanned);
  EXPECT_EQ(Order(list), Order(scanned));
  EXPECT_EQ(Order(list), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST(NearestOrder, ListsWithValuesThatAreNotFiniteGoByTheScan) {
  PlotList list = OnALine({0, 1, 2, 5, 3, 4});
  for (int k = 0; k < 60; ++k) list.push_back(list[static_cast<size_t>(k % 6)]);
  list[4].pt.x = std::numeric_limits<long double>::infinity();
  list[7].pt.y = std::numeric_limits<long double>::quiet_NaN();
  PlotList scanned = list;
  OrderPlotListNearest(list);
  OrderPlotListNearestByScan(scanned);
  EXPECT_EQ(Order(list), Order(scanned));
}

}  // namespace
}  // namespace kelvo
