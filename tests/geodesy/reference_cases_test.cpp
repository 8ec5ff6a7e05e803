// The conversions against values that PROJ computed (tests/data/geodesy/make_reference.sh): the
// origin of every zone, 300 km to each side, points with negative coordinates, the survey
// authority's published check and seconds that round into the next minute.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "geodesy/plane_projection.h"

namespace kelvo {
namespace {

struct Case {
  int zone;
  double x, y, latitude, longitude, convergence, scale;
};

std::vector<Case> ReadCases() {
  std::ifstream in(std::filesystem::path(KELVO_TEST_DATA) / "geodesy" / "reference.csv");
  std::vector<Case> cases;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::replace(line.begin(), line.end(), ',', ' ');
    std::istringstream fields(line);
    Case c{};
    fields >> c.zone >> c.x >> c.y >> c.latitude >> c.longitude >> c.convergence >> c.scale;
    EXPECT_TRUE(fields) << line;
    cases.push_back(c);
  }
  return cases;
}

constexpr double kMetres = 0.0001;            // 0.1 mm
constexpr double kDegrees = 0.00001 / 3600;   // 1e-5 of a second of arc
constexpr double kConvergenceDegrees = 1e-7;  // PROJ prints 8 decimals of a degree
constexpr double kScale = 1.5e-8;             // PROJ prints 8 decimals

TEST(ReferenceCases, AgreeWithAnIndependentProjectionInEveryZone) {
  const std::vector<Case> cases = ReadCases();
  ASSERT_FALSE(cases.empty());
  std::vector<int> zonesSeen(20, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "zone " << c.zone << " X " << c.x << " Y " << c.y);
    const PlaneZone* zone = PlaneZoneByNumber(c.zone);
    ASSERT_NE(zone, nullptr);
    ++zonesSeen[c.zone];

    const ProjectedPoint fromPlane = FromPlane(*zone, {c.x, c.y});
    EXPECT_NEAR(fromPlane.geographic.latitude, c.latitude, kDegrees);
    EXPECT_NEAR(fromPlane.geographic.longitude, c.longitude, kDegrees);
    EXPECT_NEAR(fromPlane.factors.convergence, c.convergence, kConvergenceDegrees);
    EXPECT_NEAR(fromPlane.factors.scale, c.scale, kScale);

    const ProjectedPoint fromGeographic = FromGeographic(*zone, {c.latitude, c.longitude});
    EXPECT_NEAR(fromGeographic.plane.x, c.x, kMetres);
    EXPECT_NEAR(fromGeographic.plane.y, c.y, kMetres);
    EXPECT_NEAR(fromGeographic.factors.convergence, c.convergence, kConvergenceDegrees);
    EXPECT_NEAR(fromGeographic.factors.scale, c.scale, kScale);
  }
  for (int zone = 1; zone <= 19; ++zone) EXPECT_GT(zonesSeen[zone], 0) << "no case in zone " << zone;
}

}  // namespace
}  // namespace kelvo
