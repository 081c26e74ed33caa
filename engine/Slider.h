#pragma once
// A slider control, like the hue sliders of the makeup and dress-up levels:
// a track picture, a progress picture showing the filled part up to the
// value, and a thumb the player drags along the track. The value runs from
// minimum at the track's left end to maximum at its right end (in the
// slider's own space, so a slider turned by 90 degrees runs downwards);
// dragging stays within an allowed range. Every change of the value, by a
// drag or by setValue, calls the value-changed callback at once. The slider
// listens to touches itself (swallowing those on its thumb or track), so it
// keeps working while the screen's own listeners are paused.
#include <functional>
#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

struct Touch;

class Slider : public Node {
 public:
  // Needs the director (for its touch listener); missing pictures leave parts undrawn.
  static std::unique_ptr<Slider> create(const std::string& track, const std::string& progress,
                                        const std::string& thumb);
  const char* kind() const override { return "slider"; }

  // Setting an end of the range also moves that end of the allowed range to
  // it and keeps the value inside, without calling back.
  void setMinimumValue(float v);
  void setMaximumValue(float v);
  float minimumValue() const { return minimum_; }
  float maximumValue() const { return maximum_; }
  // The range a drag may reach (kept inside [minimum, maximum] when dragging).
  void setMinimumAllowedValue(float v) { allowedMinimum_ = v; }
  void setMaximumAllowedValue(float v) { allowedMaximum_ = v; }
  float minimumAllowedValue() const { return allowedMinimum_; }
  float maximumAllowedValue() const { return allowedMaximum_; }

  // Clamps to [minimum, maximum] (not the allowed range) and calls the
  // value-changed callback before returning, even if the value is unchanged.
  void setValue(float v);
  float value() const { return value_; }
  void setOnValueChanged(std::function<void(Slider&)> callback) { onValueChanged_ = std::move(callback); }

  // A disabled slider ignores touches.
  void setEnabled(bool on) { enabled_ = on; }
  bool isEnabled() const { return enabled_; }
  // Whether the finger is on the thumb right now.
  bool isDragging() const { return dragging_; }
  // The thumb's centre in the slider's own space.
  Vec2 thumbCentre() const;

  void draw(Renderer& renderer, const Transform& toWorld) override;

 private:
  bool touchBegan(const Touch& touch);
  void touchMoved(const Touch& touch);
  void touchEnded(const Touch& touch);
  bool shownOnScreen() const;
  float valueAt(Vec2 world) const;
  Rect thumbRect() const;

  std::shared_ptr<Texture> track_, progress_, thumb_;
  float minimum_ = 0, maximum_ = 1, allowedMinimum_ = 0, allowedMaximum_ = 1, value_ = 0;
  bool enabled_ = true, dragging_ = false;
  std::function<void(Slider&)> onValueChanged_;
};

}  // namespace engine
