// The makeup level: the girl's layers, the bar of category desks and its five
// phases, the side desk, the hue slider, the blink and the input pause.
#include "MakeUpScene.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "GameState.h"
#include "GirlLayers.h"
#include "HueSlider.h"
#include "MakeUpScene_layout.h"
#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Log.h"

using namespace engine;
using namespace makeup;

namespace {

// ---------------------------------------------------------------- the girl

// In the order they are created (MakeUpScene::Layer); equal z draws in this
// order. The layers that the colourable categories put their items on are
// hue pictures (withHueLayers).
using F = Feature;
using S = LayerStart;
constexpr Vec2 kFaceCentre{catalogue::makeup::kFace.x, catalogue::makeup::kFace.y};
constexpr Vec2 kEyeLine{catalogue::makeup::kEyeLine.x, catalogue::makeup::kEyeLine.y};
using LayerRows = std::array<GirlLayer, MakeUpScene::kLayerCount>;

// Marks the layers that the hue slider may colour, working on its own copy of the rows at compile
// time. hueLayer() casts exactly these layers to SpriteWithHue, so both must take their choice
// from kCategoryInfo.
constexpr LayerRows withHueLayers(LayerRows rows) {
  for (const CategoryInfo& c : kCategoryInfo)
    if (c.hueTarget != MakeUpScene::kNoHue) rows[c.layer].recolours = true;
  return rows;
}

// A row's place is its index in layers_ and in CategoryInfo::layer, so a row added or moved here
// needs the same change in MakeUpScene::Layer.
constexpr LayerRows kGirlLayers = withHueLayers({{
    /* background     */ {"makeup_bg.png", kFaceCentre, 0, F::Backdrop},
    /* girl           */ {"spa_char_%d.png", kFaceCentre, 0, F::Body},
    /* eye shadow     */ {"makeup_eye_shadow_1.png", kEyeLine, 1, F::EyeShadow, S::Hidden},  // under the whites
    /* eye whites     */ {"eye_white.png", kFaceCentre, 2, F::EyeWhites},
    /* plain eyes     */ {"spa_eyes.png", kFaceCentre, 5, F::EyeOutline},
    /* eyebrows       */ {"makeup_eyebrow_1.png", kFaceCentre, 9, F::Brows},
    /* eyes           */ {"makeup_eyes_1.png", kEyeLine, 5, F::Eyes},
    /* closed eyes    */ {"spa_close_%d.png", kFaceCentre, 2, F::ClosedEyes, S::Hidden},
    /* closed lashes  */ {"makeup_close_eyelash_5.png", kEyeLine, 5, F::ClosedLashes, S::Hidden},
    /* eyelashes      */ {"makeup_eyelash_5.png", kEyeLine, 5, F::Lashes},
    /* blush          */ {"makeup_blush_1.png", kFaceCentre, 2, F::Blush, S::Hidden},
    /* lips           */ {"spa_lips.png", kFaceCentre, 9, F::Lips},
    /* necklace       */ {"makeup_necklace_1.png", kFaceCentre, 9, F::Jewellery, S::Hidden},
    /* hair           */ {"makeup_hair_1.png", kFaceCentre, 9, F::Hair},
    /* earrings       */ {"makeup_erring_1.png", kFaceCentre, 9, F::Jewellery, S::Hidden},
}});

// ---------------------------------------------------------------- the bar

constexpr Placed kToolPanel{"spasection_toolpanel.png", {383, 0}, 10};  // anchored bottom-centre
constexpr Placed kNextPhase{"next_btn.png", {714, 75}, 11};
constexpr Placed kPrevPhase{"prev_btn.png", {55, 75}, 11};
constexpr uint8_t kPrevAtStart = 50;
constexpr uint8_t kButtonDimmed = 100, kButtonFull = 255;
// Five phases have four gaps between them, which is why there are four Remove and four Return
// slides and eight rows in kBarSlides.
constexpr int kPhases = 5;
constexpr double kSlideSeconds = 1.0;
constexpr float kPulseFactor = 1.2f;
constexpr double kPulseSeconds = 0.1;
constexpr double kInputPause = 1.0;

// One slide of the bar: where each desk it names goes.
struct DeskSlide {
  // The category's code, counted from 1; slideBar() takes the desk from desks_[code - 1].
  int code;
  Vec2 to;
};
// Remove_Phase_1..4 are rows 0..3, Return_Phase_1..4 rows 4..7.
// clang-format off
const std::vector<DeskSlide> kBarSlides[8] = {
    {{MakeUpScene::kHair, {-780, 80}}, {MakeUpScene::kEyes, {-500, 70}}, {MakeUpScene::kEyeShadow, {350, 70}}},
    {{MakeUpScene::kEyeShadow, {-650, 70}}, {MakeUpScene::kEyelashes, {210, 120}}, {MakeUpScene::kEyebrows, {515, 60}}},
    {{MakeUpScene::kEyelashes, {-790, 120}}, {MakeUpScene::kEyebrows, {-455, 60}}, {MakeUpScene::kBlush, {240, 110}},
     {MakeUpScene::kLips, {545, 80}}},
    {{MakeUpScene::kBlush, {-760, 110}}, {MakeUpScene::kLips, {-455, 80}}, {MakeUpScene::kEarrings, {250, 110}},
     {MakeUpScene::kNecklace, {545, 80}}},
    {{MakeUpScene::kHair, {220, 80}}, {MakeUpScene::kEyes, {500, 70}}, {MakeUpScene::kEyeShadow, {1200, 70}}},
    {{MakeUpScene::kEyeShadow, {350, 70}}, {MakeUpScene::kEyelashes, {1200, 120}}, {MakeUpScene::kEyebrows, {1200, 60}}},
    {{MakeUpScene::kEyelashes, {210, 120}}, {MakeUpScene::kEyebrows, {515, 60}}, {MakeUpScene::kBlush, {1200, 110}},
     {MakeUpScene::kLips, {1200, 80}}},
    {{MakeUpScene::kBlush, {240, 110}}, {MakeUpScene::kLips, {545, 80}}, {MakeUpScene::kEarrings, {1200, 110}},
     {MakeUpScene::kNecklace, {1200, 80}}},
};
// clang-format on
constexpr int kReturnRows = 4;

// ---------------------------------------------------------------- the side desk

SideDeskStyle makeupDeskStyle() {
  SideDeskStyle style;
  style.panel = {"dressup_side_pnl.png", {1200, 531.883484f}, {695, 522}, {1200, 522}, 9};
  style.upArrow = {"dressup_up.png", {1200, 808}, {709.465027f, 830}, {1200, 830}, 10, SideDesk::kArrowDimmed};
  style.downArrow = {"dressup_down.png", {1200, 255}, {709.465027f, 210}, {1200, 210}, 10};
  // The side desk learns its categories from the same table as the bar, so the codes that
  // touchThumb() gets back match those of the desks.
  for (const CategoryInfo& c : kCategoryInfo) style.categories.push_back({c.code, c.thumbPattern});
  style.removeForgetsCategory = true;
  return style;
}

// ---------------------------------------------------------------- the slider

constexpr Vec2 kSliderShown{100, 512};
// The slider stays a child of the scene all the time; putting it this far away takes it out of
// sight without removing it.
constexpr Vec2 kSliderParked{5000, 5000};

// The squeeze of a touched desk or thumbnail: five steps of 0.1 s, of (sx, sy).
struct Squash {
  float x, y;
};
// The last step must stay {1, 1}, or the touched picture would keep a squashed shape after the
// half second.
constexpr Squash kSqueeze[] = {{0.7f, 1}, {1, 0.7f}, {0.7f, 1}, {1, 0.7f}, {1, 1}};
constexpr double kSqueezeStep = 0.1;

}  // namespace

std::unique_ptr<MakeUpScene> MakeUpScene::create() { return make<MakeUpScene>(); }

std::unique_ptr<Scene> MakeUpScene::createScene() { return sceneOf<MakeUpScene>("MakeUpScene"); }

void MakeUpScene::Tool_Sound() { playSound("Tap_Sound.mp3"); }

// ---------------------------------------------------------------- building

bool MakeUpScene::buildLevel() {
  hueTarget_ = 0;
  lipsDone_ = eyeShadowDone_ = necklaceDone_ = blushDone_ = earringsDone_ = 0;
  hatFlagColor = TiaraFlagColor = DrawmaskGlagColor = bracelateColorFlag = 0;

  buildSlider();
  buildFace();
  buildSideDesk();
  buildBar();
  // Starts the blink, which Close_Char() and Open_Char() then keep going by scheduling each other.
  // It has to follow buildFace(), where blink_ gets its style and layers.
  after(blink_.style().firstClose, [this](float dt) { Close_Char(dt); });
  return true;
}

void MakeUpScene::buildSlider() {
  auto slider = createHueSlider(sx_, sy_);
  slider->setPosition(at(kSliderParked));
  // The callback is set before the slider is moved into the scene; from then on the scene owns it
  // and slider_ only points to it.
  slider->setOnValueChanged([this](Slider& s) { valueChanged(s); });
  slider_ = addChild(std::move(slider), kHueSliderZ);
}

void MakeUpScene::buildFace() {
  // Fills layers_ from the table. The blink is made from these layers, so this call has to come
  // first.
  addGirlLayers(*this, kGirlLayers, visible_, layers_);
  blink_ = Blink(BlinkingGirl::Makeup, layers_, kGirlLayers);
}

void MakeUpScene::buildSideDesk() {
  Sprite* panel = addPicture(kToolPanel);
  panel->setAnchor({0.5f, 0});
  SideDeskStyle style = makeupDeskStyle();
  // Set before the style is moved into the desk on the next line, after which this local copy must
  // not be relied on.
  style.playSound = [](const char* sound) { playSound(sound); };
  desk_ = SideDesk(std::move(style));
  desk_.build(this, sx_, sy_);
}

void MakeUpScene::buildBar() {
  nextPhase_ = addPicture(kNextPhase);
  prevPhase_ = addPicture(kPrevPhase);
  prevPhase_->setOpacity(kPrevAtStart);
  // Desks of phase 1 are placed where they can be used at once; the rest are put at deskBuilt
  // until a slide of the bar brings them in.
  for (const CategoryInfo& c : kCategoryInfo)
    desks_[c.code - 1] = addPicture({c.desk, c.phase == 1 ? c.deskIn : c.deskBuilt, kDeskZ});

  DeskPagerStyle style;
  style.pages = kPhases;
  style.slideSeconds = kSlideSeconds;
  style.slideBacksOut = true;
  style.pop = [](float sx, float sy) -> ActionPtr {
    // The pop uses one scale for both axes, the mean of the two: with 1.0 and 1.2 it grows to 1.32
    // and settles at 1.1.
    const float uniform = (sx + sy) / 2;
    return act::seq(act::scaleTo(kPulseSeconds, kPulseFactor * uniform), act::scaleTo(kPulseSeconds, uniform));
  };
  // The pager works on the two buttons made above, so they must exist before it is built.
  pager_ = DeskPager(nextPhase_, prevPhase_, std::move(style), sx_, sy_);
}

void MakeUpScene::squeeze(Node* node) {
  std::vector<ActionPtr> steps;
  // Each step is multiplied by the screen's scale, since scaleTo sets a scale outright: with sx_
  // at 2, the first step narrows the picture to 1.4 and the last brings it back to 2.
  for (const Squash& s : kSqueeze) steps.push_back(act::scaleTo(kSqueezeStep, s.x * sx_, s.y * sy_));
  node->runAction(act::sequence(std::move(steps)));
}

// ---------------------------------------------------------------- touches

void MakeUpScene::levelTouchBegan(Vec2 point) {
  touchStart_ = point;
  // The pager decides whether an arrow was hit and reports the turn with the phase asked for;
  // turnPhase() does the rest.
  pager_.touchBegan(point, [this](DeskPager::Turn turn, int asked) { turnPhase(turn, asked); });

  // Hair or else eyes; then each of the others on its own.
  if (hit(desks_[kHair - 1], point))
    touchDesk(kHair);
  else if (hit(desks_[kEyes - 1], point))
    touchDesk(kEyes);
  // Relies on the codes from kEyeShadow to kNecklace being consecutive. The loop does not stop at
  // the first hit, so where two of these desks overlap, both react.
  for (int code = kEyeShadow; code <= kNecklace; ++code)
    if (hit(desks_[code - 1], point)) touchDesk(code);

  desk_.touchArrows(point);
  desk_.touchThumbs(point, [this](int code, int n, Sprite* thumb) { touchThumb(code, n, thumb); });
}

// Replaces LevelFrame's default, which hands the touch on to GameScreen; here the end of a touch
// is only logged.
void MakeUpScene::levelTouchEnded(Vec2 point) { logLine("X==>%f,Y==%f", point.x, point.y); }

// ---------------------------------------------------------------- the bar's phases

void MakeUpScene::turnPhase(DeskPager::Turn turn, int asked) {
  // Comes before the range check below, so the slider is put away and the tap sounds even when the
  // bar has no further phase to turn to.
  Slider_OUT();
  Tool_Sound();
  using Slide = void (MakeUpScene::*)();
  // Both tables are indexed by slide, so entry k here and entry k of kReturn must move the bar
  // across the same gap in opposite directions.
  static constexpr Slide kRemove[] = {&MakeUpScene::Remove_Phase_1, &MakeUpScene::Remove_Phase_2,
                                      &MakeUpScene::Remove_Phase_3, &MakeUpScene::Remove_Phase_4};
  static constexpr Slide kReturn[] = {&MakeUpScene::Return_Phase_1, &MakeUpScene::Return_Phase_2,
                                      &MakeUpScene::Return_Phase_3, &MakeUpScene::Return_Phase_4};
  // Slide k runs between phases k and k + 1 (counted from 0).
  const int slide = turn == DeskPager::Turn::Forward ? asked - 1 : asked;
  // asked is the phase to arrive at, counted from 0. Forward to 1 and back to 0 both give slide 0;
  // forward to 5 gives 4 and back to -1 gives -1, and both stop here.
  if (slide < 0 || slide >= kPhases - 1) return;  // already at the end the turn leads to
  if (turn == DeskPager::Turn::Forward) {
    (this->*kRemove[slide])();
    Remove_Thumb();
    SideDeskOut();
    // Arriving at phase 1 means the first phase was just left, so there is a way back again;
    // arriving at phase 4, the last, dims the next button.
    if (asked == 1) prevPhase_->setOpacity(kButtonFull);
    if (asked == kPhases - 1) nextPhase_->setOpacity(kButtonDimmed);
    return;
  }
  (this->*kReturn[slide])();
  Remove_Thumb();
  SideDeskOut();
  // The mirror of the forward case: phase 0 has nothing before it, and reaching phase 3 means the
  // last phase was just left.
  if (asked == 0) prevPhase_->setOpacity(kButtonDimmed);
  if (asked == kPhases - 2) nextPhase_->setOpacity(kButtonFull);
}

void MakeUpScene::slideBar(int table) {
  // Input stops for 1.0 s, as long as the slide itself, so that no second turn starts while the
  // desks are still moving.
  touch_pause();
  std::vector<DeskMove> moves;
  // A row names only the desks that leave or arrive. Row 0 sends hair and eyes off to the left and
  // brings eye shadow from the right to x 350; the others stay where they are.
  for (const DeskSlide& s : kBarSlides[table]) moves.push_back({desks_[s.code - 1], s.to});
  pager_.slide(moves);
}

void MakeUpScene::Remove_Phase_1() { slideBar(0); }
void MakeUpScene::Remove_Phase_2() { slideBar(1); }
void MakeUpScene::Remove_Phase_3() { slideBar(2); }
void MakeUpScene::Remove_Phase_4() { slideBar(3); }
// Row 4 undoes row 0: hair and eyes come back to x 220 and 500, and eye shadow goes out to 1200.
// The same holds for each pair k and k + 4.
void MakeUpScene::Return_Phase_1() { slideBar(kReturnRows + 0); }
void MakeUpScene::Return_Phase_2() { slideBar(kReturnRows + 1); }
void MakeUpScene::Return_Phase_3() { slideBar(kReturnRows + 2); }
void MakeUpScene::Return_Phase_4() { slideBar(kReturnRows + 3); }

void MakeUpScene::touch_pause() {
  pauseInput();
  // The resume is scheduled along with every pause, so whoever calls touch_pause() need not end
  // it.
  after(kInputPause, [this](float dt) { touch_resume(dt); });
}

void MakeUpScene::touch_resume(float dt) { resumeInput(); }

// ---------------------------------------------------------------- the hue slider

void MakeUpScene::Slider_IN() { slider_->setPosition(at(kSliderShown)); }

void MakeUpScene::Slider_OUT() {
  // Clearing the target cuts the link to the layer: a value reported after this matches no
  // category in valueChanged() and recolours nothing.
  hueTarget_ = kNoHue;
  slider_->setPosition(at(kSliderParked));
}

// Applies the slider's value to the category that hueTarget_ names. The value goes to the layer on
// the girl and through the category's colour pointer, so it is kept beyond this call; a category
// with a hue target therefore needs a valid colour pointer.
void MakeUpScene::valueChanged(Slider& sender) {
  const float v = sender.value();
  logLine("Slide Method Value St =====  %f", v);
  for (const CategoryInfo& c : kCategoryInfo) {
    if (c.hueTarget == kNoHue || c.hueTarget != hueTarget_) continue;
    if (SpriteWithHue* layer = hueLayer(c.hueTarget)) layer->setHue(v);
    *c.colour = v;
  }
}

// The layer of the category that the hue target names.
SpriteWithHue* MakeUpScene::hueLayer(int target) const {
  // The cast is unchecked and holds because withHueLayers() marked the layer of every category
  // with a hue target as a hue picture. The first matching category wins; kNoHue or an unknown
  // target gives nullptr, which callers have to test for.
  for (const CategoryInfo& c : kCategoryInfo)
    if (target != kNoHue && c.hueTarget == target) return static_cast<SpriteWithHue*>(layers_[c.layer]);
  return nullptr;
}

// ---------------------------------------------------------------- the blink

void MakeUpScene::Close_Char(float dt) {
  // Shuts the eyes and books their opening. Only one of the two calls is pending at a time, so
  // starting this a second time would run two blinks side by side.
  blink_.shut();
  after(blink_.style().shut, [this](float t) { Open_Char(t); });
}

void MakeUpScene::Open_Char(float dt) {
  // The eyes stay open for the style's open time, then Close_Char() starts the next round; the
  // cycle has no end of its own.
  blink_.open();
  after(blink_.style().open, [this](float t) { Close_Char(t); });
}
