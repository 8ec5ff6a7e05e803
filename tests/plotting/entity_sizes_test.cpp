#include "plotting/entity_sizes.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "base/errors.h"
#include "platform/text_codec.h"

namespace kelvo {
namespace {

// Sizes no CAD takes are refused, whatever the mix of setting and factor that makes them; a size of
// 0 (a setting that is no number) and the sizes of kinds that are off are left alone.
TEST(EntitySizes, PlotRefusesNegativeAndEndlessSizesOfTheKindsItDraws) {
  const struct {
    const char* what;
    std::function<void(PlotOptions&)> change;
    double factor;
    const char* refused;  // part of the message; none when drawn
  } cases[] = {
      {"defaults", [](PlotOptions&) {}, 1, nullptr},
      {"a huge name height times a huge DIMSCALE",
       [](PlotOptions& o) {
         o.names = true;
         o.nameHeight = 1e308;
       },
       1e10, "測点名の文字高さ (TextSize.TEXTPT) 1E308 × DIMSCALE 10000000000"},
      {"a negative radius",
       [](PlotOptions& o) {
         o.circles = true;
         o.circleRadius = -5;
       },
       1, "円の半径 (TextSize.CIRCLE) -5"},
      {"a negative radius of circles not drawn", [](PlotOptions& o) { o.circleRadius = -5; }, 1, nullptr},
      {"a coordinate height of 0", [](PlotOptions& o) { o.coordinateHeight = 0; }, 1, nullptr},
      {"an endless coordinate height",
       [](PlotOptions& o) { o.coordinateHeight = std::numeric_limits<double>::infinity(); }, 1,
       "座標値の文字高さ (TextSize.TEXTXY)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlotOptions options;
    c.change(options);
    try {
      CheckPlotSizes(options, c.factor);
      EXPECT_EQ(c.refused, nullptr);
    } catch (const KelvoError& e) {
      ASSERT_NE(c.refused, nullptr) << ToUtf8(e.message());
      EXPECT_NE(ToUtf8(e.message()).find(c.refused), std::string::npos) << ToUtf8(e.message());
    }
  }
}

TEST(EntitySizes, TableRefusesANegativeTextHeightAndEndlessLengths) {
  TableOptions options;
  EXPECT_NO_THROW(CheckTableSizes(options, 1e6));
  options.rowHeight = -5;  // drawn upwards: a CAD takes it
  EXPECT_NO_THROW(CheckTableSizes(options, 1));
  options.nameWidth = 1e300;
  EXPECT_THROW(CheckTableSizes(options, 1e10), KelvoError);
  options = {};
  options.textHeight = -2.5;
  EXPECT_THROW(CheckTableSizes(options, 1), KelvoError);
}

}  // namespace
}  // namespace kelvo
