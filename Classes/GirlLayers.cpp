#include "GirlLayers.h"

#include "GameState.h"
#include "PictureNames.h"
#include "engine/Texture.h"

using namespace engine;

namespace {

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
    case LayerStart::Shown: return true;
    case LayerStart::Hidden: return false;
    case LayerStart::ShownIfHanded: return *layer.handed != 0;
  }
  return true;
}

std::unique_ptr<SpriteWithHue> createHuePicture(const std::string& picture) {
  if (auto sprite = SpriteWithHue::create(picture)) return sprite;
  auto empty = SpriteWithHue::createWithTexture(std::make_shared<Texture>());
  empty->setPicture(picture);
  return empty;
}

Sprite* addGirlLayer(Node& screen, const GirlLayer& layer, float sx, float sy) {
  const std::string picture = layerPicture(layer);
  std::unique_ptr<Sprite> sprite;
  if (layer.recolours) {
    auto hued = createHuePicture(picture);
    if (layer.hue) hued->setHue(*layer.hue);
    sprite = std::move(hued);
  } else {
    sprite = Sprite::create(picture);
  }
  sprite->setPosition(layer.at.x * sx, layer.at.y * sy);
  sprite->setScale(sx, sy);
  sprite->setVisible(layerStartsShown(layer));
  return screen.addChild(std::move(sprite), layer.z);
}
