/*
 * Checks that NameTextIndex picks the same text for a point as a plain scan of the harvested
 * texts. NearestByScan applies the rules one after the other, and random, far-off and stacked
 * layouts are put to both. A result is a position in HarvestedTexts, or -1 for none, and of
 * equally near texts the lower position wins. The last test pins down which of a text's two points
 * counts as its place.
 */
#include "reading/name_search.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "base/numbers.h"

namespace kelvo {
namespace {

// The search as a scan of every text in list order, the answer the index must give.
int NearestByScan(const HarvestedEntities& h, const NameSearchOptions& o, const TAcadPoint& q) {
  // The limit starts at 100 times the radius and only a smaller distance passes, so radius 0 gives
  // the limit 0 and finds nothing, even right on a text.
  double best = o.radius * 100;
  int found = -1;
  for (size_t i = 0; i < h.HarvestedTexts.size(); ++i) {
    const TTextBlk& t = h.HarvestedTexts[i];
    if (!o.layer.empty() && !SameLayerName(t.layer, o.layer)) continue;
    TAcadPoint tp = TextReferencePoint(t);
    if (o.ucs) tp = WorldToUcs(tp, h.UcsXAxis, h.UcsYAxis, h.UcsOrigin);
    if (!PointsNear(q, tp, o.radius)) continue;
    const double d = static_cast<double>(PointDistance2D(q, tp));
    // The negated comparison also skips a NaN distance or limit. Equal distances are skipped as
    // well, which keeps the earlier text.
    if (!(d < best)) continue;
    // Tested before best is lowered: a nearer text with a comma must not shut out a farther one
    // without.
    if (t.str.find(u',') != std::u16string::npos) continue;
    best = d;
    found = static_cast<int>(i);
  }
  return found;
}

TEST(NameSearch, IndexFindsTheSameTextAsAScanOfAllTexts) {
  // The fixed seed draws the same layouts in each run, so the round named in a failure can be
  // repeated.
  std::mt19937 random(20230210);
  for (int round = 0; round < 300; ++round) {
    HarvestedEntities h;
    NameSearchOptions o;
    // Coordinates on a coarse lattice make equal distances and window edges common.
    const int spread = 1 + static_cast<int>(random() % 60);
    // Multiples of 0.5 and 0.25 are exact in binary, so no rounding of the coordinates splits a
    // tie.
    const double step = (random() % 2) ? 0.5 : 0.25;
    auto coordinate = [&] {
      return static_cast<long double>(static_cast<int>(random() % (2 * spread + 1)) - spread) * step;
    };
    const int textCount = static_cast<int>(random() % 80);
    for (int i = 0; i < textCount; ++i) {
      TTextBlk t;
      t.str = (random() % 7 == 0) ? u"a,b" : u"T" + FormatInt(i);
      // Neither spelling is the Kui searched for below, so a comparison that minds case would find
      // nothing.
      t.layer = (random() % 3 == 0) ? u"kui" : u"KUI";
      t.code72 = static_cast<int16_t>(random() % 6);
      t.code73 = static_cast<int16_t>(random() % 2 == 0 ? 0 : random() % 4);
      t.pt10 = {coordinate(), coordinate(), 0};
      t.pt11 = {coordinate(), coordinate(), 0};
      h.HarvestedTexts.push_back(t);
    }
    const double radii[] = {0, 0.25, 0.5, 1, 2.5, 5, 1000, -1};
    o.radius = radii[random() % 8];
    if (random() % 4 == 0) o.layer = u"Kui";
    if (random() % 4 == 0) {
      // A quarter turn and a shift of three steps keep lattice points on the lattice, so ties
      // occur here too.
      o.ucs = true;
      h.UcsXAxis = {0, 1, 0};
      h.UcsYAxis = {-1, 0, 0};
      h.UcsOrigin = {step * 3, 0, 0};
    }
    const NameTextIndex index(h, o);
    for (int k = 0; k < 60; ++k) {
      const TAcadPoint q{coordinate(), coordinate(), 0};
      ASSERT_EQ(index.Nearest(q), NearestByScan(h, o, q))
          << "round " << round << " at " << double(q.x) << ", " << double(q.y) << " radius " << o.radius;
    }
  }
}

TEST(NameSearch, FarAwayRowsAndUnusualRadiiFindWhatTheScanFinds) {
  HarvestedEntities h;
  for (int i = 0; i < 50; ++i) {
    TTextBlk t;
    t.str = u"T" + FormatInt(i);
    // Rows lie 1000 apart with Y from 0 to 0.004. The query at 2000.5 is about 0.5 from text 2:
    // too far for radius 0.001, near enough for 3.
    t.pt10 = {i * 1000.0L, (i % 5) * 0.001L, 0};
    h.HarvestedTexts.push_back(t);
  }
  TTextBlk nowhere;
  nowhere.str = u"inf";
  // An infinite or NaN distance is below no limit, so the scan passes this text over even at an
  // infinite radius.
  nowhere.pt10 = {std::numeric_limits<long double>::infinity(), 0, 0};
  h.HarvestedTexts.push_back(nowhere);
  for (double radius : {0.001, 3.0, 999.0, 1e12, std::numeric_limits<double>::infinity(),
                        std::numeric_limits<double>::quiet_NaN()}) {
    NameSearchOptions o;
    o.radius = radius;
    const NameTextIndex index(h, o);
    for (TAcadPoint q :
         {TAcadPoint{-1e9, 0, 0}, TAcadPoint{2000.5L, 0, 0}, TAcadPoint{49000, 0.004L, 0},
          TAcadPoint{1e15, 1e15, 0}, TAcadPoint{std::numeric_limits<long double>::infinity(), 0, 0}})
      EXPECT_EQ(index.Nearest(q), NearestByScan(h, o, q)) << radius << " at " << double(q.x);
  }
}

// Texts stacked at one place: the first in list order that may name a row names it, past those on
// another layer, those with a comma and those at infinity, however many lie under it.
TEST(NameSearch, TextsStackedAtOnePlaceNameTheRowAfterTheFirstThatMay) {
  struct Stacked {
    const char* what;
    std::vector<std::u16string> texts;  // "layer:text", all at (10, 20)
    std::u16string layer;               // of the search
    int named;                          // the index found, -1 for none
  };
  const Stacked cases[] = {
      {"the first of many", {u"A:1", u"A:2", u"A:3"}, u"A", 0},
      {"past one on another layer", {u"B:1", u"A:2", u"A:3"}, u"a", 1},
      {"past one with a comma", {u"A:1,2", u"A:2", u"A:3"}, u"A", 1},
      {"none on the layer", {u"B:1", u"B:2"}, u"A", -1},
  };
  for (const Stacked& c : cases) {
    SCOPED_TRACE(c.what);
    HarvestedEntities h;
    for (const std::u16string& entry : c.texts) {
      TTextBlk t;
      t.layer = entry.substr(0, 1);
      t.str = entry.substr(2);
      t.pt10 = {10, 20, 0};
      h.HarvestedTexts.push_back(t);
    }
    TTextBlk nearer;  // and one a little off, on no layer the search takes
    nearer.layer = u"C";
    nearer.str = u"C";
    nearer.pt10 = {10.5L, 20, 0};
    h.HarvestedTexts.push_back(nearer);
    NameSearchOptions o;
    o.layer = c.layer;
    const NameTextIndex index(h, o);
    EXPECT_EQ(index.Nearest({10, 20, 0}), c.named);
    EXPECT_EQ(index.Nearest({10, 20, 0}), NearestByScan(h, o, {10, 20, 0}));
  }
}

TEST(NameSearch, ReferencePointFollowsTheAlignment) {
  TTextBlk t;
  t.pt10 = {1, 1, 0};
  t.pt11 = {2, 2, 0};
  struct Case {
    int h, v;
    bool insertion;
  };
  // With code73 at 0, the code72 values 0, 3 and 5 take pt10. The other pairs take pt11, and so
  // does 3 once code73 is 2.
  for (const Case& c :
       {Case{0, 0, true}, Case{3, 0, true}, Case{5, 0, true}, Case{1, 0, false}, Case{2, 0, false},
        Case{4, 0, false}, Case{0, 1, false}, Case{0, 3, false}, Case{3, 2, false}}) {
    t.code72 = static_cast<int16_t>(c.h);
    t.code73 = static_cast<int16_t>(c.v);
    EXPECT_EQ(TextReferencePoint(t), c.insertion ? t.pt10 : t.pt11) << c.h << "/" << c.v;
  }
}

}  // namespace
}  // namespace kelvo
