/*
 * Fits a frame into a window as a centred box and maps window points back through that box.
 */
#include "platform/Presentation.h"

#include <algorithm>
#include <cmath>

namespace platform {

Letterbox fitFrame(int frameWidth, int frameHeight, int windowWidth, int windowHeight) {
  Letterbox box;
  if (frameWidth <= 0 || frameHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return box;
  // The smaller ratio fits both ways: 576x1024 in 1920x1080 scales by 1.0547, giving 608x1080
  // (607.5 rounds up) at x 656.
  const double scale = std::min(double(windowWidth) / frameWidth, double(windowHeight) / frameHeight);
  box.width = std::clamp(int(std::lround(frameWidth * scale)), 1, windowWidth);
  box.height = std::clamp(int(std::lround(frameHeight * scale)), 1, windowHeight);
  box.x = (windowWidth - box.width) / 2;
  box.y = (windowHeight - box.height) / 2;
  return box;
}

FramePoint toFrame(const Letterbox& box, int frameWidth, int frameHeight, engine::Vec2 window) {
  FramePoint p;
  if (box.width <= 0 || box.height <= 0) return p;
  const float u = (window.x - float(box.x)) / float(box.width);
  const float v = (window.y - float(box.y)) / float(box.height);
  // Tested before the clamp, which would make a point on a bar look inside.
  p.inside = u >= 0 && u < 1 && v >= 0 && v < 1;
  p.at = {std::clamp(u, 0.0f, 1.0f) * float(frameWidth), std::clamp(v, 0.0f, 1.0f) * float(frameHeight)};
  return p;
}

}  // namespace platform
