// The dress-up's touches: the finish buttons, the column pager, the category
// buttons, the side desk's arrows and the thumbnails; dressing the girl, the
// hue slider and the sparkle of every pick.
#include "DressUpScene.h"
#include "DressUpScene_layout.h"
#include "GameState.h"
#include "HueSlider.h"
#include "SpriteWithHue.h"
#include "engine/Log.h"

using namespace engine;
using namespace dressup;

namespace {

// The sparkles of a pick, by the effect that plays them.
enum Effect {
  kDressSparkle,
  kHairSparkle,
  kNecklaceSparkle,
  kEarringSparkle,
  kBouquetSparkle,
  kHairBandSparkle,
  kShoeSparkle,
  kHandSparkle,
  kEffectCount
};

// A pick's sparkle: its sound, then a praise line, then one or two emitters
// (uniform scale sy) that stop on their own.
struct Sparkle {
  const char* sound;
  const char* plist;
  int count;
  Vec2 at[2];
};
constexpr int kSparkleZ = 100;
// clang-format off
constexpr Sparkle kSparkles[kEffectCount] = {
    /* kDressSparkle    */ {"Dress_Sound.mp3", "dress_change_part.plist", 1, {{355, 341}}},
    /* kHairSparkle     */ {"Hair_Sound.mp3", "Hair_partical.plist", 1, {{370, 940}}},
    /* kNecklaceSparkle */ {"Necklace_Sound.mp3", "star_blue.plist", 1, {{367.526642f, 737.629395f}}},
    /* kEarringSparkle  */ {"Earring_Sound.mp3", "star_earring.plist", 2,
                            {{312.117676f, 815.002319f}, {419.441345f, 815.002319f}}},
    /* kBouquetSparkle  */ {"Velly_Sound.mp3", "Hair_Plist.plist", 1, {{384, 512}}},
    /* kHairBandSparkle */ {"Flower_Sound.mp3", "Clean_Stars_1.plist", 1, {{374, 847}}},
    /* kShoeSparkle     */ {"Shoes_Sound.mp3", "Clean_Stars_1.plist", 1, {{405, 81}}},
    /* kHandSparkle     */ {"Flower_Sound.mp3", "Clean_Stars_1.plist", 1, {{233.746399f, 695.199158f}}},
};
// clang-format on

const Category* categoryWithCode(int code) {
  for (const Category& c : kCategories)
    if (c.code == code) return &c;
  return nullptr;
}

}  // namespace

// Every test runs on every touch, in this order; none ends the handling.
void DressUpScene::levelTouchBegan(Vec2 point) {
  if (hit(cameraButton_, point)) {
    pressBounce(cameraButton_, kPhotoBounce);
    Camera_Method();
  }
  if (hit(backgroundButton_, point)) {
    pressBounce(backgroundButton_, kBackgroundBounce);
    cycleBackground();
  }
  if (hit(shareButton_, point)) {
    pressBounce(shareButton_, kPhotoBounce);
    Share_Method();
  }
  // Last of the four: the camera comes to where the done button was.
  if (hit(doneButton_, point)) {
    pressBounce(doneButton_, kButtonBounce);
    Done_Method();
  }

  if (hit(columnDown_, point)) pageColumn(true);
  if (hit(columnUp_, point)) pageColumn(false);

  for (int w = 0; w < kButtonCount; ++w)
    if (hit(buttons_[w], point)) openCategory(CategoryButton(w));

  desk_.touchArrows(point);
  desk_.touchThumbs(point, [this](int code, int n, Sprite*) { pick(code, n); });
}

void DressUpScene::levelTouchEnded(Vec2 point) { logLine("X==>%f,Y==%f", point.x, point.y); }

// A category button: binds the slider (for the four colourable kinds) and
// opens the category's strip at page 1.
void DressUpScene::openCategory(CategoryButton b) {
  const Category& c = kCategories[b];
  if (c.hueTarget != 0) {
    hueTarget_ = c.hueTarget;
    placeSlider(kSliderShown);
    // Re-applies the remembered hue: no change on screen.
    slider_->setValue(*c.hue);
  } else {
    parkSlider();
  }
  pressBounce(buttons_[b], kButtonBounce);
  desk_.setCategory(c.code);
  SideDeskIn();
  Show_Thumb_1();
}

// Item n of a category goes on its layer, which keeps its place, order and
// colouring; a colourable item starts at the slider's lowest hue.
void DressUpScene::pick(int code, int n) {
  const Category* c = categoryWithCode(code);
  if (!c) return;
  Sprite* layer = layers_[c->layer];
  layer->setPicture(numbered(c->pictures, n));
  layer->setVisible(true);
  (this->*c->effect)();
  if (c->hueTarget != 0) slider_->setValue(kFreshHue);
}

void DressUpScene::valueChanged(Slider* sender) {
  const float v = sender->value();
  logLine("Slide Method Value St =====  %f", v);
  for (const Category& c : kCategories) {
    if (c.hueTarget == 0 || c.hueTarget != hueTarget_) continue;
    hueLayer(c.layer)->setHue(v);
    *c.hue = v;
  }
}

// ---------------------------------------------------------------- sparkles

void DressUpScene::sparkle(int effect) {
  const Sparkle& s = kSparkles[effect];
  playSound(s.sound);
  Vocal_Sound();
  for (int k = 0; k < s.count; ++k) addEmitter(s.plist, s.at[k], kSparkleZ, sy_, sy_);
}

void DressUpScene::Particaldress() { sparkle(kDressSparkle); }
void DressUpScene::Particalhair() { sparkle(kHairSparkle); }
void DressUpScene::ParticalNeckless() { sparkle(kNecklaceSparkle); }
void DressUpScene::Particalearring() { sparkle(kEarringSparkle); }
void DressUpScene::ParticalFace() { sparkle(kBouquetSparkle); }
void DressUpScene::Particalbreclet() { sparkle(kHairBandSparkle); }
void DressUpScene::ParticalShoe() { sparkle(kShoeSparkle); }
void DressUpScene::ParticalHand() { sparkle(kHandSparkle); }
