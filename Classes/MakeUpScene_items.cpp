// The makeup level's items: a category desk opens its strip, a thumbnail
// puts its item on the girl with sparkles and praise, the choices are handed
// on, and five categories finish the level.
#include <string>
#include <vector>

#include "GameState.h"
#include "HueSlider.h"
#include "MakeUpScene.h"
#include "MakeUpScene_layout.h"
#include "PictureNames.h"
#include "engine/Action.h"
#include "engine/ParticleEmitter.h"

using namespace engine;
using namespace makeup;

namespace {

constexpr const char* kMarkerEffect = "cleanParticles_small.plist";
constexpr const char* kHairEffect = "Hair_Plist.plist";
constexpr Vec2 kHairEffectAt{384, 512};
constexpr float kHairEffectScale = 0.8f;  // of sy
constexpr const char* kStarEffect = "Star_Flow.plist";
constexpr double kStarFlight = 0.5;
constexpr double kStarLinger = 0.5;
constexpr const char* kClosedLashPattern = catalogue::makeup::kClosedLashes.pattern;

// The desk shake: +10, -20, +10 degrees, 0.1 s each.
constexpr float kShake[] = {10, -20, 10};
constexpr double kShakeStep = 0.1;

}  // namespace

// ---------------------------------------------------------------- desks

void MakeUpScene::touchDesk(int code) {
  const CategoryInfo& c = categoryInfo(code);
  if (c.hueTarget != kNoHue) {
    hueTarget_ = c.hueTarget;
    Slider_IN();
    slider_->setValue(*c.colour);  // puts the stored colour on again
  } else {
    Slider_OUT();
  }
  squeeze(desks_[code - 1]);
  if (code == kHair) {
    addEmitter(kHairEffect, kHairEffectAt, kSparkleZ, kHairEffectScale * sy_, kHairEffectScale * sy_);
  } else {
    for (int k = 0; k < c.marker.count; ++k) addEmitter(kMarkerEffect, c.marker.at[k], kSparkleZ, sy_, sy_);
  }
  Tool_Sound();
  desk_.setCategory(code);
  SideDeskIn();
  Show_Thumb_1();
}

// ---------------------------------------------------------------- items

void MakeUpScene::touchThumb(int code, int n, Sprite* thumb) {
  // Lashes cannot go on while the eyes are shut.
  if (code == kEyelashes && eyesClosed()) return;
  const CategoryInfo& c = categoryInfo(code);
  squeeze(thumb);
  Sprite* layer = layers_[c.layer];
  if (code != kHair && code != kEyes) layer->setVisible(true);
  if (code == kEyelashes) layers_[kClosedLashesLayer]->setPicture(numbered(kClosedLashPattern, n));
  layer->setPicture(numbered(c.itemPattern, n));

  using Effect = void (MakeUpScene::*)();
  // clang-format off
  static constexpr Effect kEffects[kCategories] = {
      &MakeUpScene::Hair_Particle,  &MakeUpScene::Eyes_Particle,  &MakeUpScene::EyeShadow_Particle,
      &MakeUpScene::EyeLesh_Particle, &MakeUpScene::EyeBrow_Particle, &MakeUpScene::Blush_Particle,
      &MakeUpScene::Lips_Particle,  &MakeUpScene::Earring_Particle, &MakeUpScene::Necklace_Particle,
  };
  // clang-format on
  const int effect = code - 1;
  if (effect >= 0 && effect < kCategories) (this->*kEffects[effect])();

  *c.handOver = n;
  // The effect has bound the slider to this layer: the new item starts at the fresh hue.
  if (c.hueTarget != kNoHue) slider_->setValue(kFreshHue);
}

void MakeUpScene::Hair_Particle() { itemEffect(kHair); }
void MakeUpScene::Eyes_Particle() { itemEffect(kEyes); }
void MakeUpScene::EyeShadow_Particle() { itemEffect(kEyeShadow); }
void MakeUpScene::EyeLesh_Particle() { itemEffect(kEyelashes); }
void MakeUpScene::EyeBrow_Particle() { itemEffect(kEyebrows); }
void MakeUpScene::Blush_Particle() { itemEffect(kBlush); }
void MakeUpScene::Lips_Particle() { itemEffect(kLips); }
void MakeUpScene::Earring_Particle() { itemEffect(kEarrings); }
void MakeUpScene::Necklace_Particle() { itemEffect(kNecklace); }

void MakeUpScene::itemEffect(int code) {
  const CategoryInfo& c = categoryInfo(code);
  int* done = nullptr;
  switch (code) {
    case kLips: done = &lipsDone_; break;
    case kEyeShadow: done = &eyeShadowDone_; break;
    case kNecklace: done = &necklaceDone_; break;
    case kBlush: done = &blushDone_; break;
    case kEarrings: done = &earringsDone_; break;
    default: break;
  }
  if (done) {
    *done = 1;
    COMPLETE_METHOD();
  }
  if (c.hueTarget != kNoHue) {
    hueTarget_ = c.hueTarget;
    Slider_IN();
  }
  Vocal_Sound();

  std::vector<ActionPtr> shake;
  for (float degrees : kShake) shake.push_back(act::rotateBy(kShakeStep, degrees));
  desks_[code - 1]->runAction(act::sequence(std::move(shake)));

  faceEffect(code);
}

// Hair: one burst over the head, left to fade on its own. Every other item:
// stars fly from where the finger touched to where the item goes, then go.
// The touch point is already in the screen's own units, so it is used as it
// is (scaling it again would start the stars left of the thumbnail on a
// narrow screen).
void MakeUpScene::faceEffect(int code) {
  if (code == kHair) {
    addEmitter(kHairEffect, kHairEffectAt, kSparkleZ, kHairEffectScale * sy_, kHairEffectScale * sy_);
    return;
  }
  const FaceSpots& stars = categoryInfo(code).stars;
  for (int k = 0; k < stars.count; ++k) {
    auto emitter = ParticleEmitter::create(kStarEffect);
    emitter->setPosition(touchStart_);
    emitter->setScale(sy_);
    addChild(std::move(emitter), kSparkleZ)
        ->runAction(act::seq(act::moveTo(kStarFlight, at(stars.at[k])), act::delay(kStarLinger), act::removeSelf()));
  }
}

// ---------------------------------------------------------------- completion

bool MakeUpScene::requiredDone(int code) const {
  switch (code) {
    case kLips: return lipsDone_ == 1;
    case kEyeShadow: return eyeShadowDone_ == 1;
    case kNecklace: return necklaceDone_ == 1;
    case kBlush: return blushDone_ == 1;
    case kEarrings: return earringsDone_ == 1;
    default: return false;
  }
}

bool MakeUpScene::levelDone() const {
  return lipsDone_ == 1 && eyeShadowDone_ == 1 && necklaceDone_ == 1 && blushDone_ == 1 && earringsDone_ == 1;
}
