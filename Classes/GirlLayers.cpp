/*
 * Builds a girl from table rows, one sprite for each row. A row's number picks the picture, its
 * recolours flag picks the kind of sprite, and place, scale, visibility and opacity are set before
 * the screen takes ownership. Handed numbers and hues are read through pointers at that moment, so
 * a later change to them does not reach a layer already built.
 */
#include "GirlLayers.h"

#include "DesignSpace.h"
#include "GameState.h"
#include "PictureNames.h"
#include "engine/Texture.h"

using namespace engine;

namespace {

constexpr uint8_t kClear = 0;
constexpr uint8_t kDimmed = 200;

// Handed and HandedElseOne need a non-null handed pointer. With 0 handed over, the first asks for
// picture 0 and the second for picture 1.
int layerNumber(const GirlLayer& l) {
  switch (l.number) {
    case LayerNumber::Girl: return SELECTED_CHAR;
    case LayerNumber::Handed: return *l.handed;
    case LayerNumber::HandedElseOne: return *l.handed != 0 ? *l.handed : 1;
    case LayerNumber::One: return 1;
  }
  return 1;
}

}  // namespace

std::string layerPicture(const GirlLayer& layer) { return numbered(layer.pattern, layerNumber(layer)); }

bool layerStartsShown(const GirlLayer& layer) {
  switch (layer.start) {
    case LayerStart::Hidden: return false;
    // Needs the handed pointer too, even in a row whose picture number comes from elsewhere.
    case LayerStart::ShownIfHanded: return *layer.handed != 0;
    case LayerStart::Shown:
    case LayerStart::Clear:
    case LayerStart::Dimmed: return true;
  }
  return true;
}

std::unique_ptr<SpriteWithHue> createHuePicture(const std::string& picture) {
  if (auto sprite = SpriteWithHue::create(picture)) return sprite;
  auto empty = SpriteWithHue::createWithTexture(std::make_shared<Texture>());
  empty->setPicture(picture);
  return empty;
}

Sprite* addGirlLayer(Node& screen, const GirlLayer& layer, Size visible) {
  const float sx = visible.width / kDesignWidth, sy = visible.height / kDesignHeight;
  const std::string picture = layerPicture(layer);
  std::unique_ptr<Sprite> sprite;
  if (layer.recolours) {
    // The hue is set while the pointer still has the hue type, before it becomes a plain Sprite.
    auto hued = createHuePicture(picture);
    if (layer.hue) hued->setHue(*layer.hue);
    sprite = std::move(hued);
  } else {
    sprite = Sprite::create(picture);
  }
  if (layer.feature == Feature::Backdrop)
    sprite->setPosition(visible.width / 2, visible.height / 2);
  else
    sprite->setPosition(layer.at.x * sx, layer.at.y * sy);
  sprite->setScale(sx, sy);
  sprite->setVisible(layerStartsShown(layer));
  if (layer.start == LayerStart::Clear) sprite->setOpacity(kClear);
  if (layer.start == LayerStart::Dimmed) sprite->setOpacity(kDimmed);
  return screen.addChild(std::move(sprite), layer.z);
}

void addGirlLayers(Node& screen, std::span<const GirlLayer> rows, Size visible, std::span<Sprite*> layers) {
  // Stops at the shorter span: with 10 rows and 8 slots the last two rows are not added, and spare
  // slots keep their old values.
  for (size_t i = 0; i < rows.size() && i < layers.size(); ++i) layers[i] = addGirlLayer(screen, rows[i], visible);
}
