#pragma once
// The painting level's picture families: 24 face paints on four themes of six
// (butterflies, animals, flowers, eye masks), each with its close-up picture,
// its card in the popup, and its full-length twin that the dress-up shows.
#include "catalogue/Family.h"

namespace catalogue::paint {

inline constexpr int kThemes = 4;
inline constexpr int kPerTheme = 6;
inline constexpr int kMasks = kThemes * kPerTheme;

// Paint n of theme t (0..3) is t * kPerTheme + k, k = 1..kPerTheme.
inline constexpr int paintNumber(int theme, int k) { return theme * kPerTheme + k; }

// Drawn for (383, 587), about 330 x 380; its box is the brush's target.
inline constexpr Family kMask{"Paint_mask_%d.png", kMasks, false, {383, 587}};
// The popup's cards: their centre is the popup slot they are shown in.
inline constexpr Family kThumb{"Paint_thumb_%d.png", kMasks, false, {0, 0}};
// On the full-length girl; 0 stands for a girl who was not painted.
inline constexpr Family kBodyMask{"dressup_mask_%d.png", kMasks, true, {434, 512}};

}  // namespace catalogue::paint
