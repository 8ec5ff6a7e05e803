#include "listedit/sort_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "listedit/grid_fixture.h"

namespace kelvo {
namespace {

using ::kelvo::testing::Column;
using ::kelvo::testing::PointList;

// The rows move whole and then take the numbers 1 to n in their new order, whatever PLOT No. held.
TEST(SortCommands, RenumberTheRowsInTheirNewOrder) {
  const struct {
    void (*sort)(GridTable&);
    std::vector<std::u16string> names, sortedNames, sortedX;
  } cases[] = {
      {SortPointListByName, {u"P10", u"P2", u"Q1"}, {u"P2", u"P10", u"Q1"}, {u"x2", u"x1", u"x3"}},
      {SortPointListByNumber, {u"Q3", u"P10", u"P2"}, {u"P2", u"Q3", u"P10"}, {u"x3", u"x1", u"x2"}},
  };
  for (const auto& c : cases) {
    GridTable list = PointList(c.names);
    list.SetCell(1, 4, u"7");
    list.SetCell(3, 4, u"x");
    c.sort(list);
    EXPECT_EQ(Column(list, 0), c.sortedNames);
    EXPECT_EQ(Column(list, 1), c.sortedX);
    EXPECT_EQ(Column(list, 4), (std::vector<std::u16string>{u"1", u"2", u"3"}));
  }
}

}  // namespace
}  // namespace kelvo
