#pragma once
// The girl as the earlier levels left her. The painting and dress-up levels
// each list her layers in a table; a row names its picture, whose "%d" is
// the chosen girl or an item number handed over from an earlier level, and,
// for a recolourable layer, the hue handed over with it. A missing picture
// leaves an empty layer (the picture cache logs it) and the screen goes on.
#include <memory>
#include <string>

#include "SpriteWithHue.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

// Which number a layer's "%d" stands for.
enum class LayerNumber {
  Girl,           // the chosen girl
  Handed,         // the number handed over, 0 ("none") too
  HandedElseOne,  // the number handed over, picture 1 when it is 0
  One,            // picture 1 (or a picture without a number)
};
enum class LayerStart { Shown, Hidden, ShownIfHanded };

struct GirlLayer {
  const char* pattern;
  engine::Vec2 at;  // design point
  int z;
  LayerNumber number;
  const int* handed;  // the number from an earlier level
  bool recolours;     // a hue-shift picture
  const float* hue;   // the hue from the makeup level; none: the picture as drawn
  LayerStart start;
};

// The layer's picture name.
std::string layerPicture(const GirlLayer& layer);
// Whether the layer shows when the screen is built.
bool layerStartsShown(const GirlLayer& layer);

// A hue-shift picture; a missing file still gives an empty recolourable
// layer, which a later item picture can fill.
std::unique_ptr<SpriteWithHue> createHuePicture(const std::string& picture);

// Adds the layer to the screen at its design point times (sx, sy), scaled
// (sx, sy), shown or hidden as its row says.
engine::Sprite* addGirlLayer(engine::Node& screen, const GirlLayer& layer, float sx, float sy);
