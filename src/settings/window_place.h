#pragma once
// Where the window starts: at its stored place, unless that would leave it off the screens or
// mostly off them, which a person could not reach; then on the nearest screen, as near to the
// stored place as fits. The window's size never changes.

#include "settings/settings.h"

namespace kelvo {

struct WindowPlace {
  int left = 0;
  int top = 0;
  bool operator==(const WindowPlace&) const = default;
};

// The frame around the client area `window` (a title bar above, a border on the other sides),
// which the screens must also hold: before the window is shown its frame is not known.
inline constexpr int kFrameWidthAllowance = 16;
inline constexpr int kFrameHeightAllowance = 40;

// Kept when the title bar can be grabbed on a screen and at least half of the window (its client
// area and frame) lies on the screens; otherwise moved onto the screen it overlaps most, or
// the nearest one when it overlaps none, the least distance that brings it wholly onto it (its
// top-left corner at the screen's when the window is larger). Positions may be anything a file
// holds: the sums are taken in 64 bits.
WindowPlace PlaceOnScreens(int left, int top, Size window, const std::vector<ScreenRect>& screens);

}  // namespace kelvo
