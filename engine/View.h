#pragma once
// The mapping between the window and the design space. Under the
// fixed-height policy the visible height is always the design height and
// the visible width follows the window's aspect ratio:
// scale = window height / design height, visible width = ceil(window width / scale).
#include "engine/Geometry.h"

namespace engine {

enum class ResolutionPolicy { ExactFit, NoBorder, ShowAll, FixedHeight, FixedWidth };

class View {
 public:
  // The window (or offscreen surface) in pixels.
  void setFrameSize(float width, float height);
  Size frameSize() const { return frame_; }
  void setDesignResolution(float width, float height, ResolutionPolicy policy);
  Size designSize() const { return design_; }
  Size visibleSize() const { return visible_; }
  // From now on the visible size stays as it is, whatever frame size comes:
  // the frame shows that area scaled to fill it (a frame resized to a
  // shape a pixel off its own is stretched by that pixel, never bared).
  void keepVisibleSize();
  Vec2 visibleOrigin() const { return {0, 0}; }
  // Window pixels per design unit.
  float scale() const { return scale_; }
  // A window point (pixels, y down from the top-left) in GL coordinates (design units, y up).
  Vec2 windowToGL(Vec2 window) const;
  Vec2 glToWindow(Vec2 gl) const;

  void setFrameInterval(double seconds) { interval_ = seconds; }
  double frameInterval() const { return interval_; }
  void setStatisticsShown(bool on) { stats_ = on; }
  bool statisticsShown() const { return stats_; }

 private:
  void update();
  // Until a design resolution is set, the view shows its frame one unit a pixel.
  Size frame_;
  Size design_;
  Size visible_;
  ResolutionPolicy policy_ = ResolutionPolicy::FixedHeight;
  float scale_ = 1;
  float scaleX_ = 1;  // across, where it differs from scale_ (a kept visible size)
  bool keepVisible_ = false;
  double interval_ = 1.0 / 60;
  bool stats_ = false;
};

}  // namespace engine
