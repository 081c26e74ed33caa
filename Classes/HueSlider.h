#pragma once
// The upright hue slider of the makeup and dress-up levels. Its value is a
// hue angle in radians for a hue-shift picture: the range runs 0 to 6.8, a
// finger drags it within 0.2 to 6.5, and it starts at 0.2. It is turned a
// quarter round so that it stands upright; each level scales, places, binds
// and parks it itself.
#include <memory>

#include "engine/Slider.h"

// Where a new slider and a newly chosen colourable item start.
inline constexpr float kFreshHue = 0.2f;
// Above the girl and the side desk.
inline constexpr int kHueSliderZ = 40;

// A new hue slider, scaled (scaleX, scaleY) along its own, unturned axes.
std::unique_ptr<engine::Slider> createHueSlider(float scaleX, float scaleY);
