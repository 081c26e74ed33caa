/*
 * Creates the slider and sets its limits before its starting value, so that the value meets the
 * final range.
 */
#include "HueSlider.h"

using namespace engine;

namespace {

constexpr const char* kTrack = "hue_slider.png";
constexpr const char* kThumb = "hue_slider_scroll_btn_sel.png";
constexpr float kLeast = 0, kMost = 6.8f;
constexpr float kDragLeast = 0.2f, kDragMost = 6.5f;
constexpr float kUpright = 90;  // degrees, clockwise

}  // namespace

std::unique_ptr<Slider> createHueSlider(float scaleX, float scaleY) {
  auto slider = Slider::create(kTrack, kTrack, kThumb);
  // The anchor is given in unturned axes: after the clockwise quarter turn, the top edge's middle
  // becomes the middle of the right side.
  slider->setAnchor({0.5f, 1.0f});
  slider->setMinimumValue(kLeast);
  slider->setMaximumValue(kMost);
  slider->setMinimumAllowedValue(kDragLeast);
  slider->setMaximumAllowedValue(kDragMost);
  slider->setValue(kFreshHue);
  slider->setRotation(kUpright);
  slider->setScale(scaleX, scaleY);
  return slider;
}
