#include "HairSpa.h"

#include <string>
#include <vector>

#include "GameState.h"
#include "GirlLayers.h"
#include "SpaFace.h"
#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Services.h"

using namespace engine;

namespace {

using enum HairSpa::Face;
using enum HairSpa::Desk;

// ---------------------------------------------------------------- the girl

// Opacities: a step's progress runs between clear and opaque.
constexpr uint8_t kClear = 0;
constexpr uint8_t kOpaque = 255;

// The girl and her face, in the order they are added (HairSpa::Face); the
// foam, conditioner and dry hair start clear, their steps fade them in.
using F = Feature;
using S = LayerStart;
using spaface::strayHair;
// clang-format off
const GirlLayer kFaceLayers[kFaceCount] = {
    {"spasection_bg.png", {384, 512}, 0, F::Backdrop},
    {"eye_white.png", {384, 512}, 0, F::EyeWhites},
    {"spa_char_%d.png", {384, 512}, 0, F::Body},
    {"spa_lips.png", {384, 512}, 0, F::Lips},
    {"hair001_wet.png", {374, 512}, 9, F::Hair},
    {"Hair_blue.png", {376, 512}, 9, F::HairCare, S::Clear},
    {"Hair_red.png", {376, 512}, 9, F::HairCare, S::Clear},
    {"hair001.png", {374, 512}, 9, F::Hair, S::Clear},
    {"spasection_head towel.png", {390, 715}, 9, F::HairCare, S::Hidden},
    {"spa_eyes_back.png", {383, 618}, 0, F::EyeSurround},
    {"spa_eyes.png", {384, 512}, 0, F::EyeOutline},
    {"spa_close_%d.png", {384, 512}, 1, F::ClosedEyes, S::Hidden},
    {"spasection_dirty-face.png", {375, 587}, 0, F::Blemish, S::Dimmed},
    {"Spa_dirty_face_2.png", {373, 588}, 0, F::Blemish, S::Dimmed},
    {"Spa_darkspot_1.png", {284, 582}, 0, F::Blemish},
    {"Spa_darkspot_2.png", {479, 581}, 0, F::Blemish},
    {"water_anim_1.png", {374, 512}, 9, F::HairCare, S::Hidden},
    {"hair_conditioner.png", {376, 512}, 9, F::HairCare, S::Clear},
    {"spa_eyebrow.png", {384, 512}, 0, F::Brows},
    strayHair(0, 0), strayHair(1, 0), strayHair(2, 0), strayHair(3, 0),
    strayHair(4, 0), strayHair(5, 0), strayHair(6, 0), strayHair(7, 0),
};
// clang-format on

// Six pimples, each a shadow with its pimple 10 units to the right, added after the desk.
constexpr const char* kPimpleShadow = "acne_shadow.png";
constexpr const char* kPimple = "pimple_01.png";
constexpr Vec2 kPimpleShadows[] = {{354, 729}, {374, 630}, {432, 533}, {460, 470}, {314, 452}, {255, 535}};
constexpr Vec2 kPimpleBesideShadow{10, 0};

// The shower water over the hair: frames 1 to 3, twice per cycle, then the first again.
Animation waterRunning() {
  Animation a = Animation::numbered("water_anim_%d.png", 1, 3, 0.3);
  a.loops = 2;
  a.restoreFirstFrame = true;
  return a;
}

// ---------------------------------------------------------------- the desk

// clang-format off
enum class Kind {
  Picture,      // scaled (sx, sy)
  BigPicture,   // scaled 1.2 x (sx, sy)
  ShowerWater,  // emitter placed in screen units, scaled sx
  DryerAir,     // emitter at its design place, size not scaled, hidden
};
// clang-format on
constexpr float kBigPicture = 1.2f;

struct DeskPiece {
  const char* file;
  Vec2 at;
  int z;
  Kind kind;
};

// The desk, in the order it is added (HairSpa::Desk).
// clang-format off
const DeskPiece kDeskPieces[kDeskCount] = {
    {"spasection_toolpanel.png", {384, 80.708405f}, 10, Kind::Picture},
    {"next_btn.png", {714, 235}, 1000, Kind::Picture},
    {"prev_btn.png", {55, 235}, 1000, Kind::Picture},
    {"shampoo1.png", {200, 138}, 10, Kind::Picture},
    {"hand.png", {20000, -1000}, 10, Kind::Picture},
    {"water_Shower.plist", {20000, 20000}, 10, Kind::ShowerWater},
    {"spasection_shower.png", {565, 90}, 10, Kind::Picture},
    {"spasection_shower_back.png", {500000, 500000}, 10, Kind::Picture},
    {"shampoo2.png", {1524, 110}, 10, Kind::Picture},
    {"hand.png", {1524, -1000}, 10, Kind::Picture},
    {"water_Shower.plist", {20000, 20000}, 10, Kind::ShowerWater},
    {"spasection_shower.png", {1524, 90}, 10, Kind::Picture},
    {"spasection_shower_back.png", {500000, 500000}, 10, Kind::Picture},
    {"conditioner.png", {1524, 110}, 10, Kind::Picture},
    {"hand.png", {1524, -1000}, 10, Kind::Picture},
    {"water_Shower.plist", {20000, 20000}, 10, Kind::ShowerWater},
    {"spasection_shower.png", {1524, 90}, 10, Kind::Picture},
    {"spasection_shower_back.png", {500000, 500000}, 10, Kind::Picture},
    {"dryer_desk.png", {1524, 80}, 50, Kind::Picture},
    {"drayer_part.plist", {200, 80}, 40, Kind::DryerAir},
    {"spasection_towel.png", {1524, 80}, 10, Kind::BigPicture},
};
// clang-format on
constexpr uint8_t kPrevArrowAtStart = 50;

// The pager: four pages, plain 0.5 s slides, a 0.1 s + 0.1 s pop of the touched arrow.
constexpr int kPages = 4;
constexpr double kSlideSeconds = 0.5;
constexpr float kPopFactor = 1.2f;
constexpr double kPopSeconds = 0.1;
constexpr uint8_t kArrowDimmed = 100;
constexpr uint8_t kArrowFull = 255;

// The slides of the desk, by transition: the old page's tools go, the new page's come.
using Move = HairSpa::PhaseMove;
const Move kRemovePhase1[] = {{kShampoo1, {-500, 110}}, {kHand1, {2000, -1000}}, {kShower1, {-500, 105}},
                              {kShampoo2, {200, 138}},  {kHand2, {2000, -1000}}, {kShower2, {565, 90}}};
const Move kReturnPhase1[] = {{kShampoo1, {200, 138}},  {kHand1, {2000, -1000}}, {kShower1, {565, 90}},
                              {kShampoo2, {1524, 130}}, {kHand2, {1524, 130}},   {kShower2, {1524, 105}}};
const Move kRemovePhase2[] = {{kShampoo2, {-500, 110}},         {kHand2, {-500, -1000}}, {kShower2, {-500, 90}},
                              {kConditionerBottle, {230, 135}}, {kHand3, {255, -1000}},  {kShower3, {565, 90}}};
const Move kReturnPhase2[] = {{kShampoo2, {200, 138}},           {kHand2, {2000, -1000}}, {kShower2, {565, 90}},
                              {kConditionerBottle, {1524, 130}}, {kHand3, {1524, -1000}}, {kShower3, {1524, 105}}};
const Move kRemovePhase3[] = {{kConditionerBottle, {-500, 130}},
                              {kHand3, {-500, -1000}},
                              {kShower3, {-500, 105}},
                              {kDryer, {230, 100}},
                              {kTowel, {570, 100}}};
const Move kReturnPhase3[] = {{kConditionerBottle, {230, 135}},
                              {kHand3, {255, -1000}},
                              {kShower3, {565, 90}},
                              {kDryer, {1524, 100}},
                              {kTowel, {1524, 100}}};

// The pulse of the current step's tool: to 1.1 x (sx, sy) in 1.0 s and back in 1.0 s.
constexpr float kPulseFactor = 1.1f;
constexpr double kPulseSeconds = 1.0;

// ---------------------------------------------------------------- the steps

enum class Family { Rub, Rinse, Dry, Towel };
constexpr HairSpa::Desk kNone = kDeskCount;

struct StepTool {
  Family family;
  HairSpa::Desk tool;    // its hit area on the desk; pulses while the step lasts
  HairSpa::Desk held;    // what follows the finger
  int heldZ;             // raised to this at the pick-up
  HairSpa::Desk stream;  // the shower water or the dryer air
  int streamZ;
  HairSpa::Face treated;  // the picture whose opacity is the step's progress
  HairSpa::Desk shower;   // rubbing: the hand slides back under this shower's x
  bool hidesEyeSurround;  // while rinsing ("eyes")
};

// The eight steps in their order (step n is row n - 1).
// clang-format off
const StepTool kSteps[] = {
    //              tool                held          z    stream         z    treated       shower    eyes
    {Family::Rub,   kShampoo1,          kHand1,       500, kNone,         0,   kFoam1,       kShower1, false},
    {Family::Rinse, kShower1,           kShowerHead1, 300, kShowerWater1, 400, kFoam1,       kNone,    false},
    {Family::Rub,   kShampoo2,          kHand2,       500, kNone,         0,   kFoam2,       kShower2, false},
    {Family::Rinse, kShower2,           kShowerHead2, 300, kShowerWater2, 400, kFoam2,       kNone,    true},
    {Family::Rub,   kConditionerBottle, kHand3,       500, kNone,         0,   kConditioner, kShower3, false},
    {Family::Rinse, kShower3,           kShowerHead3, 300, kShowerWater3, 400, kConditioner, kNone,    false},
    {Family::Dry,   kDryer,             kDryer,       500, kDryerAir,     40,  kDryHair,     kNone,    false},
    {Family::Towel, kTowel,             kTowel,       500, kNone,         0,   kHeadTowel,   kNone,    false},
};
// clang-format on
constexpr int kLastStep = int(std::size(kSteps));
const StepTool& toolOf(int step) { return kSteps[step - 1]; }

// Where held tools go relative to the finger (design units).
constexpr Vec2 kShowerHeadOffset{-40, 45};
constexpr Vec2 kShowerWaterOffset{-81, 78};
constexpr Vec2 kDryerOffset{-20, 50};
constexpr float kDryerTurn = 40;
constexpr Vec2 kDryerAirOffset{-120, 70};

// Where released tools go.
constexpr double kHandReturnSeconds = 0.5;
constexpr float kHandReturnY = -600;                // design units, under the step's shower
constexpr Vec2 kShowerHeadParked{500000, 500000};   // design units
constexpr Vec2 kShowerWaterParked{200000, 200000};  // screen units
constexpr Vec2 kDryerHome{230, 100};
constexpr Vec2 kTowelHome{570, 100};

constexpr const char* kRubSound = "Mask.mp3";
constexpr const char* kRinseSound = "Shower.mp3";
constexpr Placed kBurst{"Hair_Plist.plist", {384, 512}, 100};
constexpr double kFinishDelay = 1.0;

}  // namespace

std::unique_ptr<HairSpa> HairSpa::create() { return make<HairSpa>(); }

std::unique_ptr<Scene> HairSpa::createScene() { return sceneOf<HairSpa>("HairSpa"); }

HairSpa::~HairSpa() {
  if (!services().audio) return;
  for (Loop& loop : loops_)
    if (loop.playing) audio().stopEffect(loop.handle);
}

// ---------------------------------------------------------------- building

bool HairSpa::buildLevel() {
  buildGirl();
  buildDesk();
  buildBlemishes();
  pulse(desk_[toolOf(step_).tool]);
  return true;
}

void HairSpa::buildGirl() {
  addGirlLayers(*this, kFaceLayers, visible_, face_);
  face_[kWater]->runAction(act::forever(act::animate(waterRunning())));
}

void HairSpa::buildDesk() {
  for (int i = 0; i < kDeskCount; ++i) {
    const DeskPiece& p = kDeskPieces[i];
    switch (p.kind) {
      case Kind::Picture: desk_[i] = addPicture({p.file, p.at, p.z}); break;
      case Kind::BigPicture: desk_[i] = addPicture({p.file, p.at, p.z}, kBigPicture); break;
      case Kind::ShowerWater:
        desk_[i] = addEmitter(p.file, {}, p.z, sx_, sx_);
        desk_[i]->setPosition(p.at);
        break;
      case Kind::DryerAir:
        desk_[i] = addEmitter(p.file, p.at, p.z, 1, 1);
        desk_[i]->setVisible(false);
        break;
    }
  }
  desk_[kPrevArrow]->setOpacity(kPrevArrowAtStart);

  DeskPagerStyle style;
  style.pages = kPages;
  style.slideSeconds = kSlideSeconds;
  style.pop = [](float sx, float sy) -> ActionPtr {
    const float uniform = (sx + sy) / 2;
    return act::seq(act::scaleTo(kPopSeconds, kPopFactor * uniform), act::scaleTo(kPopSeconds, uniform));
  };
  pager_ = DeskPager(static_cast<Sprite*>(desk_[kNextArrow]), static_cast<Sprite*>(desk_[kPrevArrow]), std::move(style),
                     sx_, sy_);
}

void HairSpa::buildBlemishes() {
  for (Vec2 shadow : kPimpleShadows) {
    addPicture({kPimpleShadow, shadow, 0});
    addPicture({kPimple, shadow + kPimpleBesideShadow, 0});
  }
}

void HairSpa::pulse(Node* tool) {
  tool->runAction(act::forever(act::seq(act::scaleTo(kPulseSeconds, kPulseFactor * sx_, kPulseFactor * sy_),
                                        act::scaleTo(kPulseSeconds, sx_, sy_))));
}

// ---------------------------------------------------------------- the pager

void HairSpa::turnPage(DeskPager::Turn turn, int asked) {
  Node* next = desk_[kNextArrow];
  Node* previous = desk_[kPrevArrow];
  if (turn == DeskPager::Turn::Forward) {
    switch (asked) {
      case 1:
        Remove_Phase_1();
        previous->setOpacity(kArrowFull);
        break;
      case 2: Remove_Phase_2(); break;
      case 3:
        Remove_Phase_3();
        next->setOpacity(kArrowDimmed);
        break;
      default:  // already on the last page
        break;
    }
    return;
  }
  switch (asked) {
    case 0:
      Return_Phase_1();
      previous->setOpacity(kArrowDimmed);
      break;
    case 1: Return_Phase_2(); break;
    case 2:
      Return_Phase_3();
      next->setOpacity(kArrowFull);
      break;
    default:  // already on the first page
      break;
  }
}

void HairSpa::slide(std::span<const PhaseMove> moves) {
  std::vector<DeskMove> deskMoves;
  for (const PhaseMove& m : moves) deskMoves.push_back({desk_[m.piece], m.to});
  pager_.slide(deskMoves);
}

void HairSpa::Remove_Phase_1() { slide(kRemovePhase1); }
void HairSpa::Remove_Phase_2() { slide(kRemovePhase2); }
void HairSpa::Remove_Phase_3() { slide(kRemovePhase3); }
void HairSpa::Return_Phase_1() { slide(kReturnPhase1); }
void HairSpa::Return_Phase_2() { slide(kReturnPhase2); }
void HairSpa::Return_Phase_3() { slide(kReturnPhase3); }

// ---------------------------------------------------------------- touches

// The pager first, then the current step's tool and nothing else. (After the
// towel, the frame tests its next-level button.)
void HairSpa::levelTouchBegan(Vec2 point) {
  pager_.touchBegan(point, [this](DeskPager::Turn turn, int asked) { turnPage(turn, asked); });
  if (step_ == 0) return;
  const StepTool& t = toolOf(step_);
  if (!hit(desk_[t.tool], point)) return;
  Node* held = desk_[t.held];
  if (t.family == Family::Rub) takeUp(held);  // only the hand slides back to its desk
  held->setZOrder(t.heldZ);
  if (t.family == Family::Rinse) desk_[t.stream]->setZOrder(t.streamZ);
  dragged_ = step_;
}

void HairSpa::levelTouchMoved(Vec2 point) {
  if (dragged_ == 0) return;
  switch (toolOf(dragged_).family) {
    case Family::Rub: return rub(point);
    case Family::Rinse: return rinse(point);
    case Family::Dry: return dry(point);
    case Family::Towel: return layTowel(point);
  }
}

void HairSpa::levelTouchEnded(Vec2 point) {
  LevelFrame::levelTouchEnded(point);
  release();
}

// The hand rubs the step's foam or conditioner in, one step per move over the hair.
void HairSpa::rub(Vec2 point) {
  const StepTool& t = toolOf(dragged_);
  Node* hand = desk_[t.held];
  hand->setPosition(point);
  closeEyes();
  startLoop(kRubSound);
  Sprite* picture = face_[t.treated];
  if (!hand->boundingBox().intersects(face_[kWetHair]->boundingBox()) || picture->opacity() == kOpaque) return;
  picture->setOpacity(picture->opacity() + 1);
  if (picture->opacity() == kOpaque) endStep();
}

// The shower washes the step's foam or conditioner out, one step per move with the finger over the hair.
void HairSpa::rinse(Vec2 point) {
  const StepTool& t = toolOf(dragged_);
  desk_[t.tool]->setVisible(false);
  desk_[t.held]->setPosition(point + at(kShowerHeadOffset));
  desk_[t.stream]->setPosition(point + at(kShowerWaterOffset));
  closeEyes();
  face_[kWater]->setVisible(true);
  if (t.hidesEyeSurround) face_[kEyeSurround]->setVisible(false);
  startLoop(kRinseSound);
  Sprite* picture = face_[t.treated];
  if (!face_[kWetHair]->boundingBox().contains(point) || picture->opacity() == kClear) return;
  picture->setOpacity(picture->opacity() - 1);
  if (picture->opacity() == kClear) endStep();
}

// The dryer turns wet hair into dry hair, both one step per move over the hair.
void HairSpa::dry(Vec2 point) {
  const StepTool& t = toolOf(dragged_);
  closeEyes();
  Node* dryer = desk_[t.held];
  dryer->setPosition(point + at(kDryerOffset));
  dryer->setRotation(kDryerTurn);
  Node* air = desk_[t.stream];
  air->setPosition(point + at(kDryerAirOffset));
  air->setVisible(true);
  Sprite* wet = face_[kWetHair];
  Sprite* dried = face_[t.treated];
  if (!dryer->boundingBox().intersects(wet->boundingBox())) return;
  if (wet->opacity() != kClear) wet->setOpacity(wet->opacity() - 1);
  if (dried->opacity() != kOpaque) dried->setOpacity(dried->opacity() + 1);
  if (dried->opacity() == kOpaque) endStep();
}

// The towel is on as soon as it touches the place of the head towel.
void HairSpa::layTowel(Vec2 point) {
  const StepTool& t = toolOf(dragged_);
  Node* towel = desk_[t.held];
  towel->setPosition(point);
  if (towel->boundingBox().intersects(face_[t.treated]->boundingBox())) endStep();
}

// The step is done: a sparkle burst (not for the towel), the tool goes back,
// and the pulse moves on to the next step's tool, or the level completes.
void HairSpa::endStep() {
  const StepTool& t = toolOf(step_);
  const bool last = step_ == kLastStep;
  if (!last) burst_ = addEmitter(kBurst.picture, kBurst.at, kBurst.z, sy_, sy_);
  step_ = last ? 0 : step_ + 1;
  if (last) {
    face_[kHeadTowel]->setVisible(true);
    for (Face hair : {kWetHair, kDryHair, kConditioner}) face_[hair]->setVisible(false);
  }
  release();
  desk_[t.tool]->stopAllActions();
  if (last)
    after(kFinishDelay, [this](float dt) { final_screen(dt); });
  else
    pulse(desk_[toolOf(step_).tool]);
}

void HairSpa::release() {
  if (dragged_ == 0) return;
  const StepTool& t = toolOf(dragged_);
  Node* held = desk_[t.held];
  switch (t.family) {
    case Family::Rub:
      held->runAction(
          act::sineIn(act::moveTo(kHandReturnSeconds, {desk_[t.shower]->position().x, kHandReturnY * sy_})));
      break;
    case Family::Rinse:
      desk_[t.tool]->setVisible(true);
      held->setPosition(at(kShowerHeadParked));
      desk_[t.stream]->setPosition(kShowerWaterParked);
      face_[kWater]->setVisible(false);
      break;
    case Family::Dry:
      desk_[t.stream]->setVisible(false);
      held->setRotation(0);
      held->setPosition(at(kDryerHome));
      break;
    case Family::Towel: held->setPosition(at(kTowelHome)); break;
  }
  openEyes();
  stopLoop();
  dragged_ = 0;
}

// ---------------------------------------------------------------- helpers

void HairSpa::startLoop(const char* sound) {
  Loop& loop = loops_[dragged_];
  if (MUSIC != 1 || loop.playing) return;
  loop.playing = true;
  loop.handle = audio().playEffect(sound, true);
}

void HairSpa::stopLoop() {
  Loop& loop = loops_[dragged_];
  if (!loop.playing) return;
  loop.playing = false;
  audio().stopEffect(loop.handle);
}

void HairSpa::closeEyes() { face_[kClosedEyes]->setVisible(true); }

void HairSpa::openEyes() {
  face_[kEyeSurround]->setVisible(true);
  face_[kClosedEyes]->setVisible(false);
}
