/*
 * Checks where PlaceOnScreens puts the main window for a stored top left corner, with one screen,
 * two screens and one that is too small. The expected values count with the frame's 407 x 504
 * pixels, not with the client size that is passed in.
 */
#include "settings/window_place.h"

#include <gtest/gtest.h>

#include <climits>

namespace kelvo {
namespace {

// The main window's client area; with its frame 407 x 504 pixels.
constexpr Size kWindow{391, 464};
// A screen is left, top, width, height: the second one below ends at 1280 + 1920 = 3200, so the
// frame fits up to a left of 3200 - 407 = 2793.
const std::vector<ScreenRect> kOneScreen = {{0, 0, 1280, 800}};
// A second screen to the right, taller and lower, with a gap below the first.
const std::vector<ScreenRect> kTwoScreens = {{0, 0, 1280, 800}, {1280, 200, 1920, 1080}};

struct Case {
  const char* what;
  WindowPlace stored;
  const std::vector<ScreenRect>& screens;
  WindowPlace placed;
};

// At left 1000 the screen still shows 280 of 407 pixels and the place is kept; at 1160 it shows
// 120, so left becomes 1280 - 407 = 873. INT_MAX plus the frame's width no longer fits an int.
TEST(WindowPlace, OffOrMostlyOffComesBackOntoTheNearestScreen) {
  const Case cases[] = {
      {"wholly on the screen", {100, 50}, kOneScreen, {100, 50}},
      {"partly off, more than half on", {1000, 50}, kOneScreen, {1000, 50}},
      {"only 120 pixels on the screen", {1160, 50}, kOneScreen, {873, 50}},
      {"off the left", {-5000, 50}, kOneScreen, {0, 50}},
      {"off the bottom", {100, 780}, kOneScreen, {100, 296}},
      {"title bar above the screen", {100, -20}, kOneScreen, {100, 0}},
      {"off a corner", {-1000, -1000}, kOneScreen, {0, 0}},
      {"on the second screen", {1500, 300}, kTwoScreens, {1500, 300}},
      {"straddling both, half on each", {1085, 250}, kTwoScreens, {1085, 250}},
      {"beyond the second screen", {4000, 400}, kTwoScreens, {2793, 400}},
      {"in the gap below the first", {100, 1100}, kTwoScreens, {100, 296}},
      {"in the gap, nearer the second", {1200, 1150}, kTwoScreens, {1280, 776}},
      {"at the ends of the integers", {INT_MAX, INT_MAX}, kTwoScreens, {2793, 776}},
      {"at the other ends", {INT_MIN, INT_MIN}, kTwoScreens, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PlaceOnScreens(c.stored.left, c.stored.top, kWindow, c.screens), c.placed);
  }
}

// 320 - 407 is negative, so the left and top edges win over the right and bottom ones.
TEST(WindowPlace, AScreenSmallerThanTheWindowTakesItsTopLeftCorner) {
  EXPECT_EQ(PlaceOnScreens(300, 300, kWindow, {{0, 0, 320, 240}}), (WindowPlace{0, 0}));
}

}  // namespace
}  // namespace kelvo
