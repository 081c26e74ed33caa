#pragma once
// The girl as every level draws her: a stack of pictures, each one row of
// the level's layer table, added in the table's order (at equal z the later
// row draws on top). A row names its picture, whose "%d" is the chosen girl
// or an item number handed over from an earlier level, its design point and
// z, what it is on her (the feature, which the blink goes by), how it starts,
// and, for a recolourable layer, the hue handed over with it. A missing
// picture leaves an empty layer (the picture cache logs it) and the screen
// goes on.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>

#include "SpriteWithHue.h"
#include "engine/Geometry.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

// What a layer is on the girl.
// clang-format off
enum class Feature {
  Backdrop,      // the full-screen picture behind her, at the centre of the visible area
  Body,          // the girl herself
  EyeWhites,
  Eyes,          // the coloured eyes the makeup puts on
  EyeOutline,    // the open eyes as drawn ("spa_eyes.png")
  EyeSurround,   // the skin round the eyes ("spa_eyes_back.png")
  Liner,
  ClosedEyes,    // her shut lids
  Lashes,
  ClosedLashes,  // the lashes on the shut lids
  Brows,
  StrayHair,     // the stray brow hairs of the spa levels
  EyeShadow,
  Blush,
  Lips,
  FacePaint,     // the mask painted in the painting level
  Hair,
  HairCare,      // what lies on the hair in the hair spa: foam, conditioner, water, the towel
  Blemish,       // dirt and dark spots
  SpaMask,       // the soap and lotion masks of the face spa
  Jewellery,
  Outfit,        // dress, bottom, shoes, bouquet, hair band
};
// clang-format on

// A set of features.
using Features = uint32_t;
constexpr Features features(std::initializer_list<Feature> list) {
  Features set = 0;
  for (Feature f : list) set |= Features{1} << int(f);
  return set;
}
constexpr bool has(Features set, Feature f) { return (set >> int(f)) & 1; }

// Which number a layer's "%d" stands for.
// clang-format off
enum class LayerNumber {
  Girl,           // the chosen girl
  Handed,         // the number handed over, 0 ("none") too
  HandedElseOne,  // the number handed over, picture 1 when it is 0
  One,            // picture 1
};
// clang-format on
enum class LayerStart {
  Shown,
  Hidden,
  ShownIfHanded,  // shown only when the number handed over is not 0
  Clear,          // shown at opacity 0: a treatment's progress fades it in
  Dimmed,         // shown at opacity 200: the dirt of a neglected face
};

struct GirlLayer {
  const char* pattern;
  engine::Vec2 at;  // design point (the backdrop stands at the centre of the visible area)
  int z;
  Feature feature;
  LayerStart start = LayerStart::Shown;
  LayerNumber number = LayerNumber::Girl;
  const int* handed = nullptr;  // the number from an earlier level
  bool recolours = false;       // a hue-shift picture
  const float* hue = nullptr;   // the hue from the makeup level; none: the picture as drawn
};

// The layer's picture name.
std::string layerPicture(const GirlLayer& layer);
// Whether the layer shows when the screen is built.
bool layerStartsShown(const GirlLayer& layer);

// A hue-shift picture; a missing file still gives an empty recolourable
// layer, which a later item picture can fill.
std::unique_ptr<SpriteWithHue> createHuePicture(const std::string& picture);

// Adds the layer to the screen at its design point scaled to the visible
// size, scaled (W / 768, H / 1024), started as its row says.
engine::Sprite* addGirlLayer(engine::Node& screen, const GirlLayer& layer, engine::Size visible);
// Adds every row in order; layers[i] is row i's picture.
void addGirlLayers(engine::Node& screen, std::span<const GirlLayer> rows, engine::Size visible,
                   std::span<engine::Sprite*> layers);
