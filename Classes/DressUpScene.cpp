// The dress-up: the girl with what the earlier levels gave her, the paged
// category column, the side desk, the hue slider and the blink.
#include "DressUpScene.h"

#include <string>
#include <utility>

#include "DressUpScene_layout.h"
#include "GameState.h"
#include "GirlLayers.h"
#include "HueSlider.h"
#include "SpriteWithHue.h"
#include "catalogue/DressUp.h"
#include "catalogue/MakeUp.h"
#include "catalogue/Paint.h"
#include "engine/Services.h"

using namespace engine;
using namespace dressup;

namespace {

// ---------------------------------------------------------------- the girl
namespace mk = catalogue::makeup;
namespace du = catalogue::dressup;
namespace paint = catalogue::paint;
// Every layer in the table below sits at one of these two points, so the pictures line up by
// sharing a point rather than by offsets of their own.
constexpr Vec2 kBody{mk::kBody.x, mk::kBody.y};
constexpr Vec2 kEyeLine{mk::kBodyEyeLine.x, mk::kBodyEyeLine.y};

// In the order they are made (DressUpScene::Layer): picture, design point,
// z, what it is, how it starts, its number, and whether it recolours and
// with which hue.
using F = Feature;
using S = LayerStart;
using N = LayerNumber;
// clang-format off
constexpr GirlLayer kGirlLayers[DressUpScene::kLayerCount] = {
    /* kGirl         */ {"dressup_character_%d.png", kBody, 1, F::Body},
    /* kBlush        */ {mk::kBlush.twin.pattern, kBody, 1, F::Blush, S::Shown, N::Handed, &BRIDGE_BLUZER,
                         true, &DrawmaskGlagColor},
    /* kMask         */ {paint::kBodyMask.pattern, kBody, 1, F::FacePaint, S::ShownIfHanded, N::HandedElseOne,
                         &BRIDGE_TATOO},
    /* kEyeShadow    */ {mk::kEyeShadow.twin.pattern, kEyeLine, 1, F::EyeShadow, S::ShownIfHanded, N::Handed,
                         &BRIDGE_EYESHADOW, true, &TiaraFlagColor},
    /* kEyeWhites    */ {"DU_white_eyes.png", kBody, 2, F::EyeWhites},
    /* kEyes         */ {mk::kEyes.twin.pattern, kEyeLine, 2, F::Eyes, S::Shown, N::Handed, &BRIDGE_EYES,
                         true, &hatFlagColor},
    /* kLiner        */ {"DU_liner.png", kBody, 2, F::Liner},
    /* kLashes       */ {mk::kEyelashes.twin.pattern, kEyeLine, 2, F::Lashes, S::Shown, N::Handed, &BRIDGE_EYELASH},
    /* kClosedLashes */ {mk::kBodyClosedLashes.pattern, kEyeLine, 2, F::ClosedLashes, S::Hidden, N::Handed,
                         &BRIDGE_EYELASH},
    /* kBrows        */ {mk::kEyebrows.twin.pattern, kBody, 2, F::Brows, S::Shown, N::Handed, &BRIDGE_EYEBROW},
    /* kClosedEyes   */ {"dressup_close_%d.png", kBody, 2, F::ClosedEyes, S::Hidden},
    /* kLips         */ {mk::kLips.twin.pattern, kBody, 2, F::Lips, S::Shown, N::Handed, &BRIDGE_LIPS,
                         true, &bracelateColorFlag},
    /* kShoes        */ {du::kShoes.pattern, kBody, 4, F::Outfit, S::Hidden, N::One, nullptr, true},
    /* kBottom       */ {du::kBottom.pattern, kBody, 3, F::Outfit, S::Hidden, N::One, nullptr, true},
    /* kDress        */ {du::kDress.pattern, kBody, 4, F::Outfit, S::Shown, N::One, nullptr, true},
    /* kNecklace     */ {mk::kNecklace.twin.pattern, kBody, 4, F::Jewellery, S::ShownIfHanded, N::HandedElseOne,
                         &BRIDGE_NECKLACE},
    /* kBag          */ {du::kBag.pattern, kBody, 4, F::Outfit, S::Hidden, N::One, nullptr, true},
    /* kHair         */ {du::kHair.pattern, kBody, 4, F::Hair, S::Shown, N::Handed, &BRIDGE_HAIR, true},
    /* kEarrings     */ {mk::kEarrings.twin.pattern, kBody, 6, F::Jewellery, S::ShownIfHanded, N::HandedElseOne,
                         &BRIDGE_EARINGS},
    /* kHairBand     */ {du::kCap.pattern, kBody, 7, F::Outfit, S::Hidden, N::One, nullptr, true},
};
// clang-format on

constexpr Placed kBubbles{"Bubble_BG_Part.plist", {384, 512}, 0};

// ---------------------------------------------------------------- the side desk
SideDeskStyle deskStyle() {
  SideDeskStyle style;
  // An x of 1200 lies past the 768-unit design width, off the right edge; 700 and 709 are in view.
  style.panel = {"dressup_side_pnl.png", {1200, 531.883484f}, {700, 522}, {1200, 522}, 9};
  style.upArrow = {"dressup_up.png", {1200, 808}, {709.465027f, 820}, {1200, 820}, 10, 100};
  style.downArrow = {"dressup_down.png", {1200, 255}, {709.465027f, 223}, {1200, 223}, 10};
  // The desk hands this code back with a touched thumbnail, and pick looks the category up by it.
  // Codes skip 7, so the entry at index 6 has code 8: an index cannot stand in for a code.
  for (const Category& c : kCategories) style.categories.push_back({c.code, c.thumbs});
  style.removeForgetsCategory = false;
  return style;
}

}  // namespace

std::unique_ptr<DressUpScene> DressUpScene::create() { return make<DressUpScene>(); }

std::unique_ptr<Scene> DressUpScene::createScene() { return sceneOf<DressUpScene>("DressUpScene"); }

// kPhotoFile begins with its own slash, so it is appended to the directory as it is.
std::string DressUpScene::photoPath() { return writablePath() + kPhotoFile; }

// The cast has no runtime check: a layer marked as recolouring must really be a SpriteWithHue.
// Other layers give null, and valueChanged uses the result untested, so a category with a nonzero
// hueTarget needs a recolouring layer.
SpriteWithHue* DressUpScene::hueLayer(Layer l) const {
  return kGirlLayers[l].recolours ? static_cast<SpriteWithHue*>(layers_[l]) : nullptr;
}

// ---------------------------------------------------------------- building

bool DressUpScene::buildLevel() {
  // Every visit starts in the wardrobe's own colours.
  HairFlagcolor = DressFlagcolor = nathdiColorFlag = ShoeFlagColor = 0;
  // With target 0 valueChanged matches no category, so a slider value set before the girl is built
  // cannot reach her layers, which are still null then.
  hueTarget_ = 0;
  // Set before buildGirl, which makes the backdrop's file name from it.
  backgroundNumber_ = 1;

  buildSlider();
  buildGirl();
  buildColumn();
  buildFinishButtons();
  SideDeskStyle style = deskStyle();
  // The sound hook has to be in the style before the next line moves the style into the desk.
  style.playSound = [](const char* sound) { playSound(sound); };
  desk_ = SideDesk(std::move(style));
  desk_.build(this, sx_, sy_);
  buildFrame();
  // Starts the blink once. Each half then arms the other, so a second start would run a second
  // chain beside the first.
  after(blink_.style().firstClose, [this](float dt) { Eye_Close(dt); });
  return true;
}

void DressUpScene::buildSlider() {
  // Turned upright, so its length runs along the screen's height.
  auto slider = createHueSlider(sy_, sx_);
  // Setting the value from code counts on this callback too: pick recolours a new item only by
  // calling setValue.
  slider->setOnValueChanged([this](Slider& s) { valueChanged(&s); });
  slider_ = addChild(std::move(slider), kHueSliderZ);
  parkSlider();
}

void DressUpScene::buildGirl() {
  background_ = addBackground(numbered(kBackgrounds, backgroundNumber_).c_str());
  // The bubbles have z 0 and the girl's lowest layers z 1, so they stay behind her.
  addEmitter(kBubbles.picture, kBubbles.at, kBubbles.z, sx_, sy_);
  addGirlLayers(*this, kGirlLayers, visible_, layers_);
  // Comes after addGirlLayers, which fills layers_; before that the blink would be given null
  // pointers.
  blink_ = Blink(BlinkingGirl::DressUp, layers_, kGirlLayers);
}

void DressUpScene::buildColumn() {
  columnUp_ = addPicture(kColumnUp);
  // Page 1 is shown first, so the up arrow starts dimmed.
  columnUp_->setOpacity(kArrowDimmed);
  columnDown_ = addPicture(kColumnDown);
  for (int w = 0; w < kButtonCount; ++w) {
    const Category& c = kCategories[w];
    const float x = c.columnPage == 1 ? kColumnX : kColumnWaitX;
    // The slot comes from place, not from the loop index: the flowers, index 4, have place 2 and
    // stand at y 450, while the hair bands, index 5, take the top slot at 750.
    buttons_[w] = addPicture({c.button, {x, kColumnY[c.place]}, kColumnZ});
  }
}

// Only the done button starts in view. The camera button's final place is the same (700, 60), and
// levelTouchBegan tests every button, so with both there one touch would set off both. Done_Method
// swaps them.
void DressUpScene::buildFinishButtons() {
  cameraButton_ = addPicture({kCameraButton.picture, kOffStage, kCameraButton.z});
  shareButton_ = addPicture({kShareButton.picture, kOffStage, kShareButton.z});
  doneButton_ = addPicture(kDoneButton);
  backgroundButton_ = addPicture({kBackgroundButton.picture, kOffStage, kBackgroundButton.z});
}

// ---------------------------------------------------------------- the slider

void DressUpScene::placeSlider(Vec2 design) { slider_->setPosition(at(design)); }

// The slider is moved away, not hidden, because takePhoto makes everything it hid visible again
// and would bring a hidden slider back.
void DressUpScene::parkSlider() { placeSlider(kOffStage); }

// ---------------------------------------------------------------- the column

void DressUpScene::Show_Tool_1() {
  // Both pages use the same four slots, so every button is placed on each call: one page goes in
  // and the other leaves. Calling it twice changes nothing.
  for (int w = 0; w < kButtonCount; ++w) {
    const Category& c = kCategories[w];
    buttons_[w]->setPosition(c.columnPage == 1 ? at({kColumnX, kColumnY[c.place]}) : at(kOffStage));
  }
}

void DressUpScene::Show_Tool_2() {
  for (int w = 0; w < kButtonCount; ++w) {
    const Category& c = kCategories[w];
    buttons_[w]->setPosition(c.columnPage == 2 ? at({kColumnX, kColumnY[c.place]}) : at(kOffStage));
  }
}

// Either arrow works on every press; the dimmed one marks the page shown.
// Paging closes the side desk, the strip and the slider.
void DressUpScene::pageColumn(bool toSecond) {
  // hueTarget_ keeps its last value here. No finger reaches the parked slider, and openCategory
  // sets a new target before it sets the slider's value.
  parkSlider();
  pressBounce(toSecond ? columnDown_ : columnUp_, kPagerBounce);
  (toSecond ? columnUp_ : columnDown_)->setOpacity(kArrowFull);
  (toSecond ? columnDown_ : columnUp_)->setOpacity(kArrowDimmed);
  if (toSecond)
    Show_Tool_2();
  else
    Show_Tool_1();
  // No category has code 0, so this leaves the desk without one until openCategory sets the next.
  desk_.setCategory(0);
  SideDeskOut();
  Remove_Thumb();
}

// ---------------------------------------------------------------- the blink

void DressUpScene::Eye_Close(float dt) {
  blink_.shut();
  // The delay runs from the moment the eyes shut, and dt plays no part. With 0.2 s shut and 3.0 s
  // open a full cycle takes 3.2 s.
  after(blink_.style().shut, [this](float t) { Eye_Open(t); });
}

void DressUpScene::Eye_Open(float dt) {
  blink_.open();
  after(blink_.style().open, [this](float t) { Eye_Close(t); });
}
