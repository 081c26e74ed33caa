#include "GirlBlink.h"

using namespace engine;

namespace {

using F = Feature;

// Every blinking girl, side by side (BlinkingGirl order).
// clang-format off
const BlinkStyle kBlinks[] = {
    // The title's girl and the three on the turntable swap their picture.
    {.firstClose = 0.5, .shut = 0.2, .open = 3.0,
     .shutPicture = "mainscreen_charector_11.png", .openPicture = "mainscreen_charector_1.png"},
    {.firstClose = 0.9, .shut = 0.2, .open = 3.0,
     .shutPicture = "Select_Character_11.png", .openPicture = "Select_Character_1.png"},
    {.firstClose = 1.8, .shut = 0.2, .open = 3.0,
     .shutPicture = "Select_Character_22.png", .openPicture = "Select_Character_2.png"},
    {.firstClose = 2.7, .shut = 0.2, .open = 3.0,
     .shutPicture = "Select_Character_33.png", .openPicture = "Select_Character_3.png"},
    // The face spa: the lids cover the open eyes; the brows and their stray hairs dip.
    {.firstClose = 0.5, .shut = 0.3, .open = 3.0,
     .shown = features({F::ClosedEyes}),
     .dipping = features({F::Brows, F::StrayHair}), .dip = 1},
    // The makeup: the eye shadow lies over the shut lids, under the eye whites while open.
    {.firstClose = 0.5, .shut = 0.3, .open = 3.0,
     .hidden = features({F::Eyes, F::EyeWhites, F::EyeOutline, F::Lashes}),
     .shown = features({F::ClosedEyes, F::ClosedLashes}),
     .dipping = features({F::Brows}), .dip = 1,
     .restacked = features({F::EyeShadow}), .shutZ = 2},
    // The painting level: the eye shadow stays where it is.
    {.firstClose = 0.5, .shut = 0.3, .open = 3.0,
     .hidden = features({F::Eyes, F::EyeWhites, F::EyeOutline, F::Lashes}),
     .shown = features({F::ClosedEyes, F::ClosedLashes}),
     .dipping = features({F::Brows}), .dip = 1},
    // The dress-up: the lids cover the eyes and eye whites, which stay shown.
    {.firstClose = 1.0, .shut = 0.2, .open = 3.0,
     .hidden = features({F::Lashes}),
     .shown = features({F::ClosedEyes, F::ClosedLashes}),
     .restacked = features({F::EyeShadow}), .shutZ = 2},
};
// clang-format on

void lower(Sprite* layer, float units) { layer->setPosition(layer->position() + Vec2{0, -units}); }

}  // namespace

const BlinkStyle& blinkStyle(BlinkingGirl girl) { return kBlinks[int(girl)]; }

Blink::Blink(BlinkingGirl girl, std::span<Sprite* const> layers, std::span<const GirlLayer> rows)
    : style_(&blinkStyle(girl)) {
  for (size_t i = 0; i < rows.size() && i < layers.size(); ++i) {
    const Feature f = rows[i].feature;
    if (has(style_->hidden, f)) hidden_.push_back(layers[i]);
    if (has(style_->shown, f)) shown_.push_back(layers[i]);
    if (has(style_->dipping, f)) dipping_.push_back(layers[i]);
    if (has(style_->restacked, f)) restacked_.push_back({layers[i], rows[i].z});
  }
}

Blink::Blink(BlinkingGirl girl, Sprite* picture) : style_(&blinkStyle(girl)), picture_(picture) {}

void Blink::shut() {
  shut_ = true;
  if (picture_) picture_->setPicture(style_->shutPicture);
  for (Sprite* layer : dipping_) lower(layer, style_->dip);
  for (const Restack& r : restacked_) r.layer->setZOrder(style_->shutZ);
  for (Sprite* layer : hidden_) layer->setVisible(false);
  for (Sprite* layer : shown_) layer->setVisible(true);
}

void Blink::open() {
  shut_ = false;
  if (picture_) picture_->setPicture(style_->openPicture);
  for (Sprite* layer : dipping_) lower(layer, -style_->dip);
  for (const Restack& r : restacked_) r.layer->setZOrder(r.openZ);
  for (Sprite* layer : hidden_) layer->setVisible(true);
  for (Sprite* layer : shown_) layer->setVisible(false);
}
