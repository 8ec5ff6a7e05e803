#include "drawing/plot_list.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "drawing_test_support.h"

namespace kelvo {
namespace {

using drawing_test::PointList;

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
    testing::Values(OrderCase{"three entries", {9, 0, 5}, {}, {0, 1, 2}},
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
                    OrderCase{"a group of one", {0, 1, 2, 5, 3}, {0, 0, 0, 1, 2}, {0, 1, 2, 3, 4}}));

// The fast path must give exactly the order of the scan: same ties, same swaps. Small integer
// coordinates make many equal distances and repeated points; large coordinates with tiny
// differences test the rounding; differences below the range of double make every distance 0 or
// one of few digits, and coordinates beyond it every distance infinite, so that the order decides.
// Scattered points with a few repeated ones find their first tie somewhere along the chain.
TEST(NearestOrder, FastPathGivesTheOrderOfTheScan) {
  std::mt19937 random(20230210);
  for (int round = 0; round < 160; ++round) {
    const size_t n = round < 40 ? 4 + random() % 60 : 50 + random() % 1500;
    const int kind = round % 8;
    const int groupCount = round % 5 == 0 ? 1 : 1 + static_cast<int>(random() % 6);
    auto coordinate = [&]() -> long double {
      switch (kind) {
        case 0:
          return random() % 6;
        case 1:
          return random() % 40;
        case 2:
        case 7:
          return static_cast<long double>(random() % 100000) +
                 static_cast<long double>(random() % 1000) / 1000;
        case 3:
          return 12345678.9L + static_cast<long double>(random() % 50) * 1e-9L;
        case 4:
          return static_cast<long double>(random() % 30) * 1e-1773L;
        case 5:
          return static_cast<long double>(random() % 30) * 1e-320L;  // the smallest doubles
        default:
          return static_cast<long double>(random() % 30) * 1e1773L;
      }
    };
    PlotList list;
    int group = 0;
    for (size_t k = 0; k < n; ++k) {
      if (k > 0 && groupCount > 1 && random() % (n / groupCount + 1) == 0) ++group;
      TPlotData entry;
      entry.idx = static_cast<int32_t>(k);
      entry.grp = group;
      entry.pt.x = coordinate();
      entry.pt.y = coordinate();
      if (kind == 7 && k > 0 && random() % 100 == 0) entry.pt = list[random() % k].pt;
      list.push_back(entry);
    }
    PlotList fast = list, scanned = list;
    OrderPlotListNearest(fast);
    OrderPlotListNearestByScan(scanned);
    ASSERT_EQ(Order(fast), Order(scanned)) << "round " << round << ", " << n << " entries";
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
