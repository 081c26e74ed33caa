/*
 * Works out the scale and visible size from the frame and design sizes, for the two point
 * conversions to use. Each setter here ends in update(), which keeps the last results while the
 * frame has no area. keepVisibleSize() freezes the visible size reached by then, so the design
 * resolution has to be set first.
 */
#include "engine/View.h"

#include <cmath>

namespace engine {

void View::setFrameSize(float width, float height) {
  frame_ = {width, height};
  update();
}

void View::setDesignResolution(float width, float height, ResolutionPolicy policy) {
  design_ = {width, height};
  policy_ = policy;
  update();
}

void View::keepVisibleSize() {
  keepVisible_ = true;
  update();
}

void View::update() {
  if (frame_.width <= 0 || frame_.height <= 0) return;
  if (keepVisible_ && visible_.width > 0 && visible_.height > 0) {
    scale_ = policy_ == ResolutionPolicy::FixedWidth ? frame_.width / visible_.width : frame_.height / visible_.height;
    scaleX_ = frame_.width / visible_.width;
    return;
  }
  if (design_.width <= 0 || design_.height <= 0) {
    scale_ = scaleX_ = 1;
    visible_ = frame_;
    return;
  }
  switch (policy_) {
    case ResolutionPolicy::FixedWidth:
      scale_ = frame_.width / design_.width;
      // The small subtraction absorbs rounding noise before ceil: 1136.0002 gives 1136 rather than
      // 1137, while 1136.4 still gives 1137.
      visible_ = {design_.width, std::ceil(frame_.height / scale_ - 1e-3f)};
      break;
    case ResolutionPolicy::FixedHeight:
    default:
      scale_ = frame_.height / design_.height;
      visible_ = {std::ceil(frame_.width / scale_ - 1e-3f), design_.height};
      break;
  }
  scaleX_ = scale_;
}

Vec2 View::windowToGL(Vec2 w) const { return {w.x / scaleX_, (frame_.height - w.y) / scale_}; }

Vec2 View::glToWindow(Vec2 gl) const { return {gl.x * scaleX_, frame_.height - gl.y * scale_}; }

}  // namespace engine
