/*
 * Tests a stored window position against the screens and works out a new one where needed.
 * PlaceOnScreens adds the frame allowances, turns window and screens into 64-bit boxes, and
 * returns early if the place is good enough; only otherwise does it pick a screen and shift the
 * window with Within.
 */
#include "settings/window_place.h"

#include <algorithm>
#include <cstdint>

namespace kelvo {
namespace {

struct Box {
  int64_t left, top, right, bottom;  // right and bottom one past the last pixel
};

Box OfScreen(const ScreenRect& s) {
  return {s.left, s.top, int64_t{s.left} + s.width, int64_t{s.top} + s.height};
}

// A width or height of 0 or less means no overlap; without the test, two negative values would
// multiply to a positive area.
int64_t OverlapArea(const Box& a, const Box& b) {
  const int64_t w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const int64_t h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

// The squared gap between two boxes (0 when they touch or overlap); the coordinates an int holds
// keep it within 64 bits.
uint64_t SquaredGap(const Box& a, const Box& b) {
  const uint64_t dx = static_cast<uint64_t>(std::max({b.left - a.right, a.left - b.right, int64_t{0}}));
  const uint64_t dy = static_cast<uint64_t>(std::max({b.top - a.bottom, a.top - b.bottom, int64_t{0}}));
  return dx * dx + dy * dy;
}

// A title bar far enough in to be grabbed with the mouse.
bool TitleBarOnScreen(const Box& w, const std::vector<ScreenRect>& screens) {
  constexpr int64_t kGrip = 32;
  for (const ScreenRect& screen : screens) {
    const Box s = OfScreen(screen);
    // The grip width must lie on a single screen; pieces on two neighbours are not added up.
    const int64_t overlap = std::min(w.right, s.right) - std::max(w.left, s.left);
    if (overlap >= kGrip && w.top >= s.top && w.top + kGrip <= s.bottom) return true;
  }
  return false;
}

// The lower bound is applied last, so it wins when the size does not fit. In 0 to 1920, a window
// 816 wide at 1800 moves to 1104, while one 2000 wide goes to 0.
int64_t Within(int64_t start, int64_t size, int64_t lo, int64_t hi) {
  return std::max(lo, std::min(start, hi - size));
}

}  // namespace

WindowPlace PlaceOnScreens(int left, int top, Size window, const std::vector<ScreenRect>& screens) {
  if (screens.empty()) return {left, top};
  const int64_t width = int64_t{window.width} + kFrameWidthAllowance;
  const int64_t height = int64_t{window.height} + kFrameHeightAllowance;
  const Box w{left, top, left + width, top + height};
  int64_t visible = 0;
  for (const ScreenRect& s : screens) visible += OverlapArea(w, OfScreen(s));
  // Doubling the visible area tests for half without a division that would round.
  if (TitleBarOnScreen(w, screens) && 2 * visible >= width * height) return {left, top};

  const ScreenRect* best = &screens.front();
  for (const ScreenRect& s : screens) {
    const int64_t overlap = OverlapArea(w, OfScreen(s)), bestOverlap = OverlapArea(w, OfScreen(*best));
    // Gaps matter only while neither screen overlaps the window. Both comparisons are strict, so
    // on a tie the earlier screen in the list stays.
    if (overlap > bestOverlap ||
        (bestOverlap == 0 && overlap == 0 && SquaredGap(w, OfScreen(s)) < SquaredGap(w, OfScreen(*best))))
      best = &s;
  }
  const Box s = OfScreen(*best);
  return {static_cast<int>(Within(left, width, s.left, s.right)),
          static_cast<int>(Within(top, height, s.top, s.bottom))};
}

}  // namespace kelvo
