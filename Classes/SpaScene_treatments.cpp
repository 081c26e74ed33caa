// The face spa's timed treatments: squeezing a pimple under the magnifier,
// the rests with cucumber slices on the eyes and pads under them while the
// clock turns, the steaming, and the powdered shadows. Three of them and the
// powdering set the four flags that finish the level.
#include "GameState.h"
#include "SpaScene.h"
#include "SpaScene_layout.h"
#include "engine/Action.h"

using namespace engine;
using namespace spa;

namespace {

// The squeeze: the magnifier grows over the remover's tip, the hand squeezes
// the pimple through five frames, then the pimple is gone for good.
constexpr const char* kMagnifier = "magnifyer.png";
constexpr int kMagnifierZ = 600;
constexpr double kMagnifierGrowSeconds = 1.0;
constexpr double kSqueezeShows = 1.0, kSqueezeEnds = 3.0;
constexpr const char* kSqueezeSound = "Pimple Burst.mp3";
constexpr const char* kHandSqueezing = "pimple_hand_01.png";
constexpr const char* kHandOpen = "pimple_hand_02.png";
constexpr const char* kPimpleBurst = "pimple_0%d.png";
constexpr int kPimpleBurstFirst = 1, kPimpleBurstLast = 5;
constexpr double kPimpleBurstFrameSeconds = 0.3;
// Where the squeezing hand stands for each pimple.
constexpr Vec2 kSqueezeHand[6] = {{296, 745}, {316, 646}, {372, 551}, {399, 489}, {252, 471}, {192, 554}};
constexpr Vec2 kPimpleGone{2000, 2000};

// The rests: one turn of the clock's hand, then slices or pouches fall away.
constexpr double kRestSeconds = 5.0;
constexpr float kClockTurn = 360;
constexpr double kFallSeconds = 1.0;
constexpr float kFallTo = -600;
constexpr float kLeftEyeX = 290.1521f, kRightEyeX = 477.845398f;  // the slices' places on the eyes
// Spent slices and pads wait below the screen, shrunk to nothing.
constexpr Vec2 kSpentFirst{215, 100}, kSpentSecond{245, 80};
constexpr float kSpentBelow = 1000;  // screen units under those design points

// The steaming lifts the second dirt layer.
constexpr double kSteamSeconds = 3.0;
constexpr int kSteamStarsZ = 600;

}  // namespace

// ---------------------------------------------------------------- squeezing

void SpaScene::pimple_remove_method(float dt) {
  pauseInput();
  playSound(kSqueezeSound);
  auto magnifier = Sprite::create(kMagnifier);
  magnifier->setPosition(removerTip_->position());
  magnifier->setScale(0);
  magnifier_ = addChild(std::move(magnifier), kMagnifierZ);
  magnifier_->runAction(act::scaleTo(kMagnifierGrowSeconds, 1));
  after(kSqueezeShows, [this](float t) { pimple_show_method(t); });
  after(kSqueezeEnds, [this](float t) { pimple_resume_method(t); });
}

void SpaScene::pimple_show_method(float dt) {
  if (pimpleChosen_ == 0) return;
  squeezingHand_->setPicture(kHandSqueezing);
  squeezingHand_->setPosition(at(kSqueezeHand[pimpleChosen_ - 1]));
  pimples_[pimpleChosen_ - 1]->runAction(
      act::animate(Animation::numbered(kPimpleBurst, kPimpleBurstFirst, kPimpleBurstLast, kPimpleBurstFrameSeconds)));
}

void SpaScene::pimple_resume_method(float dt) {
  resumeInput();
  if (magnifier_) magnifier_->setScale(0);
  if (pimpleChosen_ != 0) pimples_[pimpleChosen_ - 1]->setPosition(at(kPimpleGone));
  pimpleChosen_ = 0;
  squeezingHand_->setPicture(kHandOpen);
  pieces_[kRemover]->setVisible(true);
  squeezingHand_->setPosition(at(kSqueezingHandParked));
  dragged_ = kHoldNothing;
}

void SpaScene::Show_StarWar() {
  shadowsDone_ = 1;
  COMPLETE_METHOD();
  ParticalCleanStars();
}

// ---------------------------------------------------------------- the rests

void SpaScene::flowerMethod1() {
  cukesOnEyes_[0]->setVisible(true);
  pieces_[kCuke1]->setScale(0);
  pieces_[kCuke1]->setPosition(kOnEyeParked);
}

void SpaScene::flowerMethod2() {
  cukesOnEyes_[1]->setVisible(true);
  pieces_[kCuke2]->setScale(0);
  pieces_[kCuke2]->setPosition(kOnEyeParked);
}

void SpaScene::PouchMethod1() {
  pouches_[0]->setVisible(true);
  pieces_[kPad1]->setScale(0);
  pieces_[kPad1]->setPosition(kOnEyeParked);
}

void SpaScene::PouchMethod2() {
  pouches_[1]->setVisible(true);
  pieces_[kPad2]->setScale(0);
  pieces_[kPad2]->setPosition(kOnEyeParked);
}

void SpaScene::clockMethod() { startRest(&SpaScene::flowerRemove); }

void SpaScene::PouchclockMethod() { startRest(&SpaScene::PouchRemove); }

// The screen stops listening while the clock's hand turns once more, from
// wherever an earlier rest left it.
void SpaScene::startRest(void (SpaScene::*end)()) {
  pauseInput();
  for (Sprite* s : {clockFace_, clockHand_, clockCentre_}) s->setVisible(true);
  clockHand_->runAction(act::seq(act::rotateBy(kRestSeconds, kClockTurn), act::call([this, end] { (this->*end)(); })));
}

void SpaScene::endRest() {
  resumeInput();
  for (Sprite* s : {clockFace_, clockHand_, clockCentre_}) s->setVisible(false);
}

void SpaScene::fall(Sprite* picture, float designX) {
  picture->runAction(act::sineIn(act::moveTo(kFallSeconds, {designX * sx_, kFallTo * sy_})));
}

void SpaScene::parkUsedRestTools(Sprite* first, Sprite* second) {
  const std::pair<Sprite*, Vec2> spent[] = {{first, kSpentFirst}, {second, kSpentSecond}};
  for (auto [tool, place] : spent) {
    tool->setVisible(true);
    tool->setPosition(at(place) - Vec2{0, kSpentBelow});
  }
}

void SpaScene::flowerRemove() {
  endRest();
  fall(cukesOnEyes_[0], kLeftEyeX);
  fall(cukesOnEyes_[1], kRightEyeX);
  ParticalCleanStars();
  parkUsedRestTools(pieces_[kCuke1], pieces_[kCuke2]);
  cucumbersUsed_ = 1;
  dragged_ = kHoldNothing;
  cucumbersDone_ = 1;
  COMPLETE_METHOD();
}

void SpaScene::PouchRemove() {
  endRest();
  ParticalCleanStars();
  fall(pouches_[0], kLeftEyeX);
  fall(darkSpots_[0], kLeftEyeX);
  fall(pouches_[1], kRightEyeX);
  fall(darkSpots_[1], kRightEyeX);
  parkUsedRestTools(pieces_[kPad1], pieces_[kPad2]);
  padsUsed_ = 1;
  dragged_ = kHoldNothing;
  pouchesDone_ = 1;
  COMPLETE_METHOD();
}

// ---------------------------------------------------------------- steaming

// Runs once, however many moves of the steamer reached the dirt before it began.
void SpaScene::Steamer_Method(float dt) {
  if (!steamArmed_) return;
  steamArmed_ = 0;
  face_[kDirt2]->runAction(act::fadeOut(kSteamSeconds));
  after(kSteamSeconds, [this](float t) { ParticalWhiteStars(t); });
}

// The steamer goes back to its desk if the finger still holds it; a tool
// held instead is left in the hand.
void SpaScene::ParticalWhiteStars(float dt) {
  addCleanStars(kSteamStarsZ);
  if (dragged_ == kHoldSteamer) {
    pieces_[kSteamer]->setPosition(at(kPiecePlaces[kSteamer].onDesk));
    steam_->setVisible(false);
    dragged_ = kHoldNothing;
  }
  steamingDone_ = 1;
  COMPLETE_METHOD();
}
