#pragma once
// How the game's frame sits in a window of any size. The frame keeps the
// shape chosen at launch (the screens read the visible size once, when they
// are built); the window shows it scaled uniformly to the largest size that
// fits, centred, with bars on the sides that are left. Touches come back
// through the same transform.
#include "engine/Geometry.h"

namespace platform {

// The frame's place in the window, in window pixels (x, y of its top-left corner).
struct Letterbox {
  int x = 0, y = 0, width = 0, height = 0;
};

Letterbox fitFrame(int frameWidth, int frameHeight, int windowWidth, int windowHeight);

// A window pixel (y down) as a pixel of the frame (y down). A point on a
// bar lies outside the frame: `inside` tells, and the point is clamped to
// the frame's edge (a finger dragged off the picture stays on its border).
struct FramePoint {
  engine::Vec2 at;
  bool inside = false;
};
FramePoint toFrame(const Letterbox& box, int frameWidth, int frameHeight, engine::Vec2 window);

}  // namespace platform
