// The face spa: the neglected face, the seven desks and their pages, the
// blink, and the level's completion.
#include "SpaScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "GameState.h"
#include "GirlLayers.h"
#include "SpaFace.h"
#include "SpaScene_layout.h"
#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Services.h"

using namespace engine;
using namespace spa;

// One page turn: the desk that leaves slides out to x `outX` (each piece
// keeping its height on the desk), the desk that arrives slides to its
// places, and the masks named are set at once, transparent.
struct SpaScene::Slide {
  struct MaskPlace {
    int mask;  // 0 soap, 1..3 lotions; -1 none
    // A design point; runSlide scales it when it places the mask.
    Vec2 at;
  };
  int leaving, arriving;  // desks 1..7
  float outX;
  // Two entries are enough, one for the mask of the desk that leaves and one for that of the desk
  // that arrives.
  MaskPlace masks[2];
};

namespace {

// ---------------------------------------------------------------- the face
// In the order they are added (SpaScene::Face); pictures named with %d are
// the chosen girl's. The masks start clear; washing fades them in.
using F = Feature;
using S = LayerStart;
using spaface::strayHair;
// Above the brows at 8 and the dirt at 9, so the stray hairs are not covered by them.
constexpr int kStrayHairZ = 10;
constexpr int kMaskZ = 100;
// clang-format off
const GirlLayer kFaceLayers[SpaScene::kFaceCount] = {
    {"spasection_bg.png", {384, 512}, 0, F::Backdrop},
    {"eye_white.png", {384, 512}, 0, F::EyeWhites},
    {"spa_char_%d.png", {384, 512}, 0, F::Body},
    {"spa_eyes_back.png", {383, 618}, 8, F::EyeSurround},
    {"spa_close_%d.png", {384, 512}, 8, F::ClosedEyes, S::Hidden},
    {"spa_lips.png", {384, 512}, 8, F::Lips},
    {"spasection_head towel.png", {390, 715}, 9, F::HairCare},
    {"spa_eyes.png", {384, 512}, 5, F::EyeOutline},
    {"spasection_dirty-face.png", {375, 587}, 9, F::Blemish, S::Dimmed},
    {"Spa_dirty_face_2.png", {373, 588}, 9, F::Blemish, S::Dimmed},
    {"spa_eyebrow.png", {384, 512}, 8, F::Brows},
    strayHair(0, kStrayHairZ), strayHair(1, kStrayHairZ), strayHair(2, kStrayHairZ), strayHair(3, kStrayHairZ),
    strayHair(4, kStrayHairZ), strayHair(5, kStrayHairZ), strayHair(6, kStrayHairZ), strayHair(7, kStrayHairZ),
    {"spasection_soap_mask.png", {377, 588}, kMaskZ, F::SpaMask, S::Clear},
    {"spasection_lotion_mask.png", {377, 586}, kMaskZ, F::SpaMask, S::Clear},
    {"spasection_lostion-2_mask.png", {377, 586}, kMaskZ, F::SpaMask, S::Clear},
    {"spasection_lotion-3_mask.png", {377, 586}, kMaskZ, F::SpaMask, S::Clear},
};
// clang-format on

// ---------------------------------------------------------------- the desks
constexpr Placed kDeskStrip{"spasection_toolpanel.png", {384, 95}, kDeskZ};
constexpr Placed kNextArrow{"next_btn.png", {714, 235}, 1000};
constexpr Placed kPrevArrow{"prev_btn.png", {55, 235}, 1000};
// The previous arrow is built at 50. Once the player has turned back to the first page it gets 100
// instead, the same value the next arrow has on the last page.
constexpr uint8_t kArrowFull = 255, kArrowDim = 100, kArrowAtStart = 50;
// What follows the finger; parked until a tool is picked up.
constexpr Placed kLiftedSoap{"soap_up.png", {5000, 5000}, kDeskZ};
constexpr Placed kShowerHead{"spasection_shower_back.png", {5000, 5000}, kDeskZ};  // hidden
constexpr Placed kTowelInHand{"spasection_towel-1.png", {2000, 2000}, kDeskZ};
constexpr const char* kShowerWater = "water_Shower.plist";  // scaled W / 768
constexpr Placed kSqueezingHand{"pimple_hand_02.png", kSqueezingHandParked, kDeskZ};
constexpr Placed kSteam{"Smoke.plist", {562.681274f, 250}, kDeskZ};  // not scaled, hidden

// The pager: seven pages, slow springy slides, a squash on the touched arrow.
constexpr int kPages = 7;
constexpr double kSlideSeconds = 1.5;
constexpr double kSquashStepSeconds = 0.1;
struct Squash {
  float x, y;  // of (sx, sy)
};
// Six steps of 0.1 second each. The factors are multiplied by sx and sy to give full scale values
// rather than changes, so the last pair brings the arrow back to its normal size whatever scale it
// had when the squash began.
constexpr Squash kSquash[6] = {{0.7f, 1}, {1, 0.7f}, {0.7f, 1}, {1, 0.7f}, {1, 0.7f}, {1, 1}};

// Where desks go when they leave, and where masks wait.
constexpr float kOutLeft = -500, kOutRight = 1524, kOutRightFar = 1536;
constexpr Vec2 kSoapMaskOn{377, 588}, kLotionMaskOn{377, 586};
// Places far outside the 768 wide design area, on the left or on the right.
constexpr Vec2 kSoapMaskOff{-1376, 588}, kLotionMaskOffLeft{-1376, 586}, kLotionMaskOffRight{2376, 586};
constexpr SpaScene::Slide::MaskPlace kNoMask{-1, {}};

// clang-format off
const SpaScene::Slide kRemovePhases[6] = {
    /* Remove_Phase_1   */ {1, 2, kOutLeft, {{0, kSoapMaskOff}, {1, kLotionMaskOn}}},
    /* Remove_Phase_2   */ {2, 3, kOutLeft, {{1, kLotionMaskOffLeft}, {2, kLotionMaskOn}}},
    /* Remove_Phase_3   */ {3, 4, kOutLeft, {{2, kLotionMaskOffLeft}, {3, kLotionMaskOn}}},
    /* Remove_Phase_3_1 */ {4, 5, kOutLeft, {{3, kLotionMaskOffLeft}, kNoMask}},
    /* Remove_Phase_4   */ {5, 6, kOutLeft, {kNoMask, kNoMask}},
    /* Remove_Phase_5   */ {6, 7, kOutLeft, {kNoMask, kNoMask}},
};
// Row k undoes row k of kRemovePhases, with leaving and arriving desks swapped. Mask m belongs to
// desk m + 1, so going back from desk 3 to desk 2 puts mask 1 on the face again and sends mask 2
// away.
const SpaScene::Slide kReturnPhases[6] = {
    /* Return_Phase_1   */ {2, 1, kOutRight, {{0, kSoapMaskOn}, {1, kLotionMaskOffRight}}},
    /* Return_Phase_2   */ {3, 2, kOutRight, {{1, kLotionMaskOn}, {2, kLotionMaskOffRight}}},
    /* Return_Phase_3   */ {4, 3, kOutRightFar, {{2, kLotionMaskOn}, {3, kLotionMaskOffLeft}}},
    /* Return_Phase_3_1 */ {5, 4, kOutRightFar, {{3, kLotionMaskOn}, kNoMask}},
    /* Return_Phase_4   */ {6, 5, kOutRight, {kNoMask, kNoMask}},
    /* Return_Phase_5   */ {7, 6, kOutRight, {kNoMask, kNoMask}},
};
// clang-format on
using SlideMethod = void (SpaScene::*)();
// Entry k runs the slide from page k to page k + 1, and kBackward holds the way back at the same
// index. Both must keep the order of the phase tables.
constexpr SlideMethod kForward[6] = {&SpaScene::Remove_Phase_1,   &SpaScene::Remove_Phase_2, &SpaScene::Remove_Phase_3,
                                     &SpaScene::Remove_Phase_3_1, &SpaScene::Remove_Phase_4, &SpaScene::Remove_Phase_5};
constexpr SlideMethod kBackward[6] = {&SpaScene::Return_Phase_1, &SpaScene::Return_Phase_2,
                                      &SpaScene::Return_Phase_3, &SpaScene::Return_Phase_3_1,
                                      &SpaScene::Return_Phase_4, &SpaScene::Return_Phase_5};
// Desks are numbered from 1 and pages from 0, so the cucumber desk is page 5 and the pad desk page
// 6.
constexpr int kCucumberDesk = 6, kPadDesk = 7;

// ---------------------------------------------------------------- eye treatments
constexpr Placed kCukesOnEyes[2] = {{"cukeTake.png", {290.1521f, 607.84259f}, 10},
                                    {"cukeTake2.png", {477.845398f, 605.845886f}, 10}};  // hidden
constexpr Placed kDarkSpots[2] = {{"Spa_darkspot_1.png", {284, 582}, 0}, {"Spa_darkspot_2.png", {479, 581}, 0}};
constexpr Placed kPouches[2] = {{"Spa_eye_pouch_1.png", {283.165192f, 576.394226f}, 10},
                                {"Spa_eye_pouch_2.png", {484.833984f, 578.890137f}, 10}};  // hidden

// ---------------------------------------------------------------- hit markers
// Behind the background and never drawn; only their boxes count.
constexpr int kMarkerZ = -1;
constexpr Placed kBrushTip{"dott_sprite.png", {50000, 5000}, kMarkerZ};
constexpr Placed kRemoverTip{"pimple_dott.png", {10000, 10000}, kMarkerZ};   // screen units
constexpr Placed kTweezersTip{"pimple_dott.png", {10000, 10000}, kMarkerZ};  // screen units
constexpr Placed kEyeTargets[2] = {{"pimple_dott_2.png", {290, 610}, kMarkerZ},
                                   {"pimple_dott_2.png", {479, 610}, kMarkerZ}};
// These boxes are placed apart from the dark spot pictures, so moving a spot does not move its
// target.
constexpr Placed kSpotTargets[2] = {{"pimple_dott.png", {290, 571}, kMarkerZ},
                                    {"pimple_dott.png", {482, 571}, kMarkerZ}};

// ---------------------------------------------------------------- the clock
constexpr Placed kClockFace{"Spa_watch_main.png", {645.569946f, 753.603149f}, 20};
// Shares its point with the clock's centre picture; if one moves, the other must follow, or the
// hand will turn beside the centre.
constexpr Placed kClockHand{"Spa_watch_second.png", {646.568359f, 748.611389f}, 20};  // turns about its foot
constexpr Placed kClockCentre{"Spa_watch_center.png", {646.568359f, 748.611389f}, 22};
constexpr Vec2 kClockHandFoot{0.5f, 0};

// ---------------------------------------------------------------- blemishes
constexpr const char* kPimple = "pimple_01.png";
constexpr const char* kShadow = "acne_shadow.png";
constexpr const char* kDrop = "water.png";
constexpr int kPimpleZ = 9, kShadowZ = 8, kDropZ = 9;
constexpr Vec2 kPimpleAt[6] = {{364, 729}, {384, 630}, {442, 533}, {470, 470}, {324, 452}, {265, 535}};
// Entry i belongs to pimple i and lies 10 units to its left at the same height, so the two tables
// have to be changed together.
constexpr Vec2 kShadowAt[6] = {{354, 729}, {374, 630}, {432, 533}, {460, 470}, {314, 452}, {255, 535}};
constexpr Vec2 kDropAt[10] = {{272, 705}, {328, 739}, {462, 728}, {390, 683}, {378, 579},
                              {416, 555}, {511, 543}, {477, 483}, {404, 420}, {284, 474}};

// The sparkle burst and the tweezers snap.
constexpr Placed kCleanStars{"Clean Stars.plist", {384, 550}, kSparkleZ};
constexpr const char* kCleanStarsSound = "Tiara_Sound.mp3";
const Animation kTweezersSnap{{"spasection_twizzer_close.png", "spasection_twizzer_open.png"}, 0.1, 1, false};
constexpr const char* kTweezersSound = "Twizzer.mp3";

DeskPagerStyle pagerStyle() {
  DeskPagerStyle style;
  style.pages = kPages;
  style.slideSeconds = kSlideSeconds;
  style.slideBacksOut = true;
  // Builds a new sequence on each call from the scale factors it is handed, so the style itself
  // does not depend on the size of the screen.
  style.pop = [](float sx, float sy) {
    std::vector<ActionPtr> steps;
    for (const Squash& s : kSquash) steps.push_back(act::scaleTo(kSquashStepSeconds, s.x * sx, s.y * sy));
    return act::sequence(std::move(steps));
  };
  return style;
}

}  // namespace

std::unique_ptr<SpaScene> SpaScene::create() { return make<SpaScene>(); }

std::unique_ptr<Scene> SpaScene::createScene() { return sceneOf<SpaScene>("SpaScene"); }

SpaScene::~SpaScene() {
  // Each washing desk has a shower sound of its own, and all of them are stopped so that none
  // outlives the scene. Without an audio service there is nothing to stop.
  if (!services().audio) return;
  for (int k = 0; k < kMaskCount; ++k) stopShowerSound(k);
}

// ---------------------------------------------------------------- building

bool SpaScene::buildLevel() {
  // The face comes first because it also sets up blink_, whose style the timer at the end of this
  // method reads.
  buildFace();
  buildDesks();
  buildEyeTreatments();
  buildMarkersAndBlemishes();
  after(blink_.style().firstClose, [this](float dt) { Close_Char(dt); });
  return true;
}

// Expects a position already in layer units. Callers with design points pass them through at()
// first, and the two tool tip markers pass theirs unchanged.
Sprite* SpaScene::addSprite(const char* picture, Vec2 layerAt, int z) {
  auto sprite = Sprite::create(picture);
  sprite->setPosition(layerAt);
  sprite->setScale(sx_, sy_);
  return addChild(std::move(sprite), z);
}

Sprite* SpaScene::addPiece(DeskPiece piece) {
  // The enum value is the index both into kPiecePlaces and into pieces_. runSlide later walks over
  // all the pieces by that index, so each piece has to be added here once before a page can turn.
  const PiecePlace& p = kPiecePlaces[piece];
  Sprite* sprite = addSprite(p.picture, at(p.start), kDeskZ);
  sprite->setRotation(p.turn);
  pieces_[piece] = sprite;
  return sprite;
}

// Takes one scale for both directions, and callers choose it: sx_ for the shower water, 1 for the
// steam and sy_ for the stars.
ParticleEmitter* SpaScene::addParticles(const char* plist, Vec2 layerAt, int z, float scale) {
  auto emitter = ParticleEmitter::create(plist);
  emitter->setPosition(layerAt);
  emitter->setScale(scale);
  return addChild(std::move(emitter), z);
}

void SpaScene::buildFace() {
  addGirlLayers(*this, kFaceLayers, visible_, face_);
  // Works on the finished layers together with their table, so face_ must be filled by the line
  // before.
  blink_ = Blink(BlinkingGirl::FaceSpa, face_, kFaceLayers);
}

void SpaScene::buildDesks() {
  addPicture(kDeskStrip);

  // Desk 1: soap, shower and towel; the shower head serves all four showers.
  addPiece(kSoapTray);
  addPiece(kSoap);
  liftedSoap_ = addPicture(kLiftedSoap);
  // Index 0 is the soap desk's shower. The loop further down starts at 1 and fills the other three
  // in the same way.
  showerWater_[0] = addParticles(kShowerWater, kShowerWaterParked, kDeskZ, sx_);
  addPiece(kShower1);
  showerHead_ = addPicture(kShowerHead);
  showerHead_->setVisible(false);
  addPiece(kTowel1);
  towelsInHand_[0] = addPicture(kTowelInHand);

  nextArrow_ = addPicture(kNextArrow);
  prevArrow_ = addPicture(kPrevArrow);
  prevArrow_->setOpacity(kArrowAtStart);
  // The pager is handed both arrows, so they must exist before it is made.
  pager_ = DeskPager(nextArrow_, prevArrow_, pagerStyle(), sx_, sy_);

  // Desks 2 to 4: a lotion and its applier, shower and towel.
  for (int k = 1; k < kMaskCount; ++k) {
    // One row describes a whole washing desk, so desks 2 to 4 need no code of their own. Row k
    // also matches mask k: row 1 is desk 2 with the first lotion.
    const WashingDesk& w = kWashingDesks[k];
    addPiece(w.holderPiece);
    addPiece(w.applicatorPiece);
    showerWater_[k] = addParticles(kShowerWater, kShowerWaterParked, kDeskZ, sx_);
    addPiece(w.showerPiece);
    addPiece(w.towelPiece);
    towelsInHand_[k] = addPicture(kTowelInHand);
  }

  // Desk 5: tweezers and the pimple remover with its hand.
  addPiece(kTweezers);
  addPiece(kRemover);
  squeezingHand_ = addPicture(kSqueezingHand);

  // Desks 6 and 7 (their other pieces come with the eye treatments).
  addPiece(kCukeTray);
  addPiece(kCuke1);
  addPiece(kCuke2);
  addPiece(kSteamer);
  steam_ = addParticles(kSteam.picture, at(kSteam.at), kSteam.z, 1);
  // Built now but kept out of sight, like the shower head, so that using the steamer later needs
  // no new emitter.
  steam_->setVisible(false);
}

void SpaScene::buildEyeTreatments() {
  for (int i = 0; i < 2; ++i) {
    cukesOnEyes_[i] = addPicture(kCukesOnEyes[i]);
    cukesOnEyes_[i]->setVisible(false);
  }
  // The dark spots are on the face from the start, unlike the slices and pouches built around
  // them, which stay hidden for now.
  for (int i = 0; i < 2; ++i) darkSpots_[i] = addPicture(kDarkSpots[i]);
  for (int i = 0; i < 2; ++i) {
    pouches_[i] = addPicture(kPouches[i]);
    pouches_[i]->setVisible(false);
  }
  addPiece(kPadTray);
  addPiece(kPad1);
  addPiece(kPad2);
  addPiece(kPowderBox);
  addPiece(kBrush);
}

void SpaScene::buildMarkersAndBlemishes() {
  auto marker = [this](const Placed& m, bool screenUnits) {
    // A marker in screen units skips at(), while the others are scaled like the face they have to
    // line up with.
    Sprite* s = addSprite(m.picture, screenUnits ? m.at : at(m.at), m.z);
    s->setVisible(false);
    return s;
  };
  brushTip_ = marker(kBrushTip, false);
  removerTip_ = marker(kRemoverTip, true);
  tweezersTip_ = marker(kTweezersTip, true);
  for (int i = 0; i < 2; ++i) eyeTargets_[i] = marker(kEyeTargets[i], false);
  for (int i = 0; i < 2; ++i) spotTargets_[i] = marker(kSpotTargets[i], false);

  clockFace_ = addPicture(kClockFace);
  clockHand_ = addPicture(kClockHand);
  // With the anchor on the foot, the hand's position is the point it turns about, which is the
  // middle of the clock.
  clockHand_->setAnchor(kClockHandFoot);
  clockCentre_ = addPicture(kClockCentre);
  for (Sprite* s : {clockFace_, clockHand_, clockCentre_}) s->setVisible(false);

  for (int i = 0; i < kPimpleCount; ++i) pimples_[i] = addPicture({kPimple, kPimpleAt[i], kPimpleZ});
  for (int i = 0; i < kPimpleCount; ++i) shadows_[i] = addPicture({kShadow, kShadowAt[i], kShadowZ});
  for (int i = 0; i < kDropCount; ++i) {
    drops_[i] = addPicture({kDrop, kDropAt[i], kDropZ});
    // The drops are made fully transparent rather than hidden, so raising their opacity is all it
    // takes to show them.
    drops_[i]->setOpacity(0);
  }
}

// ---------------------------------------------------------------- the pager

// Logs every page asked for, also one past either end, which changes nothing.
void SpaScene::turnPage(DeskPager::Turn turn, int asked) {
  logLine("Next : %d", asked);
  if (asked < 0 || asked >= kPages) return;
  // Comes after the range check, so asking for a page past an end is logged but makes no sound.
  TapSound2();
  // Slide k runs between pages k and k + 1.
  const int slide = turn == DeskPager::Turn::Forward ? asked - 1 : asked;
  // Going forward to page 1 gives slide 0, and going back to page 0 gives slide 0 as well. Going
  // forward to page 0 would give -1 and going back to page 6 would give 6; neither has a slide, so
  // both stop here.
  if (slide < 0 || slide >= kPages - 1) return;
  if (turn == DeskPager::Turn::Forward) {
    (this->*kForward[slide])();
    // After any step forward there is a page to go back to, so the previous arrow is lit. The next
    // arrow is dimmed only on arriving at page 6.
    prevArrow_->setOpacity(kArrowFull);
    nextArrow_->setOpacity(asked == kPages - 1 ? kArrowDim : kArrowFull);
  } else {
    (this->*kBackward[slide])();
    // Only the first page dims this arrow; on the other pages it keeps the full opacity that the
    // step forward gave it.
    if (asked == 0) prevArrow_->setOpacity(kArrowDim);
    nextArrow_->setOpacity(kArrowFull);
  }
}

void SpaScene::runSlide(const Slide& slide) {
  // The higher desk number names the pair: slides between 5 and 6 check the cucumbers, and slides
  // between 6 and 7 check the pads, in both directions.
  shrinkUsedRestTools(std::max(slide.leaving, slide.arriving));
  for (const Slide::MaskPlace& m : slide.masks) {
    // Skips the kNoMask entries, whose -1 must not reach mask().
    if (m.mask < 0) continue;
    // The mask jumps to its place at once while the desks take 1.5 seconds. Being transparent, it
    // is not seen jumping, and any earlier wash is cleared from it.
    mask(m.mask)->setOpacity(0);
    mask(m.mask)->setPosition(at(m.at));
  }
  std::vector<DeskMove> moves;
  for (int p = 0; p < kPieceCount; ++p) {
    const PiecePlace& place = kPiecePlaces[p];
    // A leaving piece changes only its x, to -500 for instance, and keeps its y. Pieces of desks
    // not named by the slide get no move and stay where they are. The moves carry the table's
    // values unscaled, unlike the mask positions above.
    if (place.desk == slide.leaving) moves.push_back({pieces_[p], {slide.outX, place.onDesk.y}});
    if (place.desk == slide.arriving) moves.push_back({pieces_[p], place.onDesk});
  }
  pager_.slide(moves);
}

// Slices and pads that have had their rest stay shrunk to nothing.
void SpaScene::shrinkUsedRestTools(int desk) {
  if (desk == kCucumberDesk && cucumbersUsed_) {
    // A scale of 0 leaves the slices in pieces_, so the slide can still move them with their desk
    // although nothing of them is drawn.
    pieces_[kCuke1]->setScale(0);
    pieces_[kCuke2]->setScale(0);
  }
  if (desk == kPadDesk && padsUsed_) {
    pieces_[kPad1]->setScale(0);
    pieces_[kPad2]->setScale(0);
  }
}

void SpaScene::Remove_Phase_1() { runSlide(kRemovePhases[0]); }
void SpaScene::Remove_Phase_2() { runSlide(kRemovePhases[1]); }
void SpaScene::Remove_Phase_3() { runSlide(kRemovePhases[2]); }
void SpaScene::Remove_Phase_3_1() { runSlide(kRemovePhases[3]); }
void SpaScene::Remove_Phase_4() { runSlide(kRemovePhases[4]); }
void SpaScene::Remove_Phase_5() { runSlide(kRemovePhases[5]); }
void SpaScene::Return_Phase_1() { runSlide(kReturnPhases[0]); }
void SpaScene::Return_Phase_2() { runSlide(kReturnPhases[1]); }
void SpaScene::Return_Phase_3() { runSlide(kReturnPhases[2]); }
void SpaScene::Return_Phase_3_1() { runSlide(kReturnPhases[3]); }
void SpaScene::Return_Phase_4() { runSlide(kReturnPhases[4]); }
void SpaScene::Return_Phase_5() { runSlide(kReturnPhases[5]); }

// ---------------------------------------------------------------- the blink

void SpaScene::Close_Char(float dt) {
  blink_.shut();
  // Closing and opening schedule each other, so the blink goes on without a repeating timer. The
  // waits come from the blink's style, one for shut eyes and one for open eyes.
  after(blink_.style().shut, [this](float t) { Open_Char(t); });
}

void SpaScene::Open_Char(float dt) {
  blink_.open();
  after(blink_.style().open, [this](float t) { Close_Char(t); });
}

// ---------------------------------------------------------------- completion

bool SpaScene::levelDone() const {
  // All four have to stand at exactly 1, in whatever order the treatments were finished. Nothing
  // is changed here, so it can be asked at any time.
  return pouchesDone_ == 1 && cucumbersDone_ == 1 && steamingDone_ == 1 && shadowsDone_ == 1;
}

// The emitter's pointer is not kept, as the layer owns it. The z is left to the caller, so the
// same burst can be drawn at another depth.
void SpaScene::addCleanStars(int z) { addParticles(kCleanStars.picture, at(kCleanStars.at), z, sy_); }

void SpaScene::ParticalCleanStars() {
  playSound(kCleanStarsSound);
  addCleanStars(kCleanStars.z);
}

void SpaScene::loadparticals() {
  // Despite the method's name no particles are made: the tweezers show their closed picture and
  // then the open one, with a sound. The animation runs on the desk piece itself, so the tweezers
  // must have been built.
  pieces_[kTweezers]->runAction(act::animate(kTweezersSnap));
  playSound(kTweezersSound);
}
