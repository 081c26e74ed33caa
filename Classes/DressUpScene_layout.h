#pragma once
// What the three sources of the dress-up share: the wardrobe's categories
// with their buttons, strips, layers and slider colours, the sparkle of each
// pick, and the places of the column, the slider and the finish buttons.
// Design units throughout.
#include "DressUpScene.h"
#include "GameState.h"
#include "PictureNames.h"
#include "catalogue/DressUp.h"
#include "catalogue/MakeUp.h"

namespace dressup {

// Where unused buttons and the slider wait, far from every finger.
inline constexpr engine::Vec2 kOffStage{50000, 50000};

// ---------------------------------------------------------------- the wardrobe
struct Category {
  int code;
  const char* button;
  int columnPage;  // 1 or 2
  int place;       // 0..3, top to bottom
  const char* thumbs;
  DressUpScene::Layer layer;
  const char* pictures;  // "%d": the item, 1..catalogue::dressup::kItems
  int hueTarget;         // 0: the slider plays no part
  float* hue;            // the colour remembered while the level lasts
  void (DressUpScene::*effect)();
};

// clang-format off
inline constexpr Category kCategories[DressUpScene::kButtonCount] = {
    {1, "dressup_hairstyles_btn.png", 1, 0, catalogue::makeup::kHair.thumb.pattern, DressUpScene::kHair,
     catalogue::dressup::kHair.pattern, 1, &HairFlagcolor, &DressUpScene::Particalhair},
    {2, "dressup_dress_btn.png", 1, 1, catalogue::dressup::kDressThumbs.pattern, DressUpScene::kDress,
     catalogue::dressup::kDress.pattern, 2, &DressFlagcolor, &DressUpScene::Particaldress},
    {3, "dressup_necklace_btn.png", 1, 2, catalogue::makeup::kNecklace.thumb.pattern, DressUpScene::kNecklace,
     catalogue::makeup::kNecklace.twin.pattern, 0, nullptr, &DressUpScene::ParticalNeckless},
    {4, "dressup_earrings_btn.png", 1, 3, catalogue::makeup::kEarrings.thumb.pattern, DressUpScene::kEarrings,
     catalogue::makeup::kEarrings.twin.pattern, 0, nullptr, &DressUpScene::Particalearring},
    {5, "dressup_flowers_btn.png", 2, 2, catalogue::dressup::kBagThumbs.pattern, DressUpScene::kBag,
     catalogue::dressup::kBag.pattern, 3, &nathdiColorFlag, &DressUpScene::ParticalFace},
    {6, "dressup_hairband_btn.png", 2, 0, catalogue::dressup::kCapThumbs.pattern, DressUpScene::kHairBand,
     catalogue::dressup::kCap.pattern, 0, nullptr, &DressUpScene::Particalbreclet},
    {8, "dressup_shoes_btn.png", 2, 3, catalogue::dressup::kShoesThumbs.pattern, DressUpScene::kShoes,
     catalogue::dressup::kShoes.pattern, 4, &ShoeFlagColor, &DressUpScene::ParticalShoe},
    {9, "dressup_bottom_btn.png", 2, 1, catalogue::dressup::kBottomThumbs.pattern, DressUpScene::kBottom,
     catalogue::dressup::kBottom.pattern, 0, nullptr, &DressUpScene::ParticalHand},
};
// clang-format on

// The strip pages through every item of a wardrobe family.
static_assert(SideDesk::kItems == catalogue::dressup::kItems);

// ---------------------------------------------------------------- the column
inline constexpr float kColumnX = 65;
inline constexpr float kColumnWaitX = -68;  // page 2 before the column is first paged
inline constexpr float kColumnY[4] = {750, 600, 450, 300};
inline constexpr int kColumnZ = 10;
inline constexpr Placed kColumnUp{"dressup_up.png", {60, 850}, kColumnZ};
inline constexpr Placed kColumnDown{"dressup_down.png", {60, 190}, kColumnZ};
inline constexpr uint8_t kArrowDimmed = 100, kArrowFull = 255;
inline constexpr float kPagerBounce = 0.9f;
inline constexpr float kButtonBounce = 1.1f;

// ---------------------------------------------------------------- the slider
inline constexpr engine::Vec2 kSliderShown{640, 512};

// ---------------------------------------------------------------- finishing
inline constexpr int kFinishZ = 10;
inline constexpr Placed kDoneButton{"right.png", {700, 60}, kFinishZ};
inline constexpr Placed kCameraButton{"camera.png", {700, 60}, kFinishZ};  // where each stands after done
inline constexpr Placed kShareButton{"share.png", {590, 60}, kFinishZ};
inline constexpr Placed kBackgroundButton{"BG_BTN.png", {700, 180}, kFinishZ};
inline constexpr const char* kBackgrounds = "dressup_bg_%d.png";
inline constexpr int kBackgroundCount = 3;
inline constexpr float kBackgroundBounce = 0.9f;
inline constexpr float kPhotoBounce = 1.1f;
inline constexpr const char* kPhotoFile = "/Image_Save.png";

inline constexpr const char* kTapSound = "Click_2.mp3";
inline constexpr const char* kCameraSound = "Camera.mp3";
inline constexpr const char* kBackgroundSound = "Velly_Sound.mp3";

}  // namespace dressup
