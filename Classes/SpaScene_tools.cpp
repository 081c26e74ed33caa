// The face spa's tools under the finger: which tool a touch picks up, what
// dragging it does to the face, and how it goes back to the desk.
// Progress is the opacity of the picture being changed, so it survives
// lifting the finger.
#include <algorithm>

#include "GameState.h"
#include "SpaScene.h"
#include "SpaScene_layout.h"
#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Services.h"

using namespace engine;
using namespace spa;

namespace {

// What a touch on the desk on screen picks up: the later of two overlapping
// hits wins.
struct Pickup {
  // Counted from 1 to 7, while the pager counts pages from 0, so levelTouchBegan adds one before
  // comparing.
  int desk;
  // Touching either piece picks the tool up. kNoPiece in orArea equals kPieceCount, one past the
  // end of pieces_, so it must be tested for before it is used as an index.
  SpaScene::DeskPiece area, orArea;
  Hold tool;
};
// clang-format off
constexpr Pickup kPickups[] = {
    {1, SpaScene::kSoap, SpaScene::kNoPiece, kHoldSoap},
    {1, SpaScene::kShower1, SpaScene::kNoPiece, kHoldShower1},
    {1, SpaScene::kTowel1, SpaScene::kNoPiece, kHoldTowel1},
    {2, SpaScene::kLotion1, SpaScene::kApplier1, kHoldApplier1},
    {2, SpaScene::kShower2, SpaScene::kNoPiece, kHoldShower2},
    {2, SpaScene::kTowel2, SpaScene::kNoPiece, kHoldTowel2},
    {3, SpaScene::kLotion2, SpaScene::kApplier2, kHoldApplier2},
    {3, SpaScene::kShower3, SpaScene::kNoPiece, kHoldShower3},
    {3, SpaScene::kTowel3, SpaScene::kNoPiece, kHoldTowel3},
    {4, SpaScene::kLotion3, SpaScene::kApplier3, kHoldApplier3},
    {4, SpaScene::kShower4, SpaScene::kNoPiece, kHoldShower4},
    {4, SpaScene::kTowel4, SpaScene::kNoPiece, kHoldTowel4},
    {5, SpaScene::kTweezers, SpaScene::kNoPiece, kHoldTweezers},
    {5, SpaScene::kRemover, SpaScene::kNoPiece, kHoldRemover},
    {6, SpaScene::kCuke1, SpaScene::kNoPiece, kHoldCuke1},
    {6, SpaScene::kCuke2, SpaScene::kNoPiece, kHoldCuke2},
    {6, SpaScene::kBrush, SpaScene::kPowderBox, kHoldBrush},
    {7, SpaScene::kPad1, SpaScene::kNoPiece, kHoldPad1},
    {7, SpaScene::kPad2, SpaScene::kNoPiece, kHoldPad2},
    {7, SpaScene::kSteamer, SpaScene::kNoPiece, kHoldSteamer},
};
// clang-format on

// Where a held tool stands, from the finger (design units).
constexpr Vec2 kSoapHeld{0, 40};
constexpr Vec2 kApplierHeld{-10, 30};
constexpr Vec2 kShowerHeadHeld{-20, 45};
constexpr Vec2 kShowerWaterHeld{-50, 100};
// The tip marker stands 80 units left of the tweezers' position and 10 above it (-140 against -60,
// 40 against 30). Changing one offset alone shifts the point where hairs are caught away from the
// picture.
constexpr Vec2 kTweezersHeld{-60, 30}, kTweezersTipHeld{-140, 40};
constexpr Vec2 kSqueezingHandHeld{60, 10}, kRemoverTipHeld{120, -10};
constexpr Vec2 kSteamHeld{0, 130};
constexpr Vec2 kBrushHeld{-20, 50}, kBrushTipHeld{-40, 100};

// How far each move goes.
constexpr int kOpaque = 255;
// A mask rubbed up from opacity 0 needs 85 moves to reach 255, and one more to be counted.
constexpr int kMaskStep = 3;
// Below 245 a drop gains 3, so the sum is at most 247 and fits a byte; from 245 on it jumps to
// 255.
constexpr int kDropStep = 3, kDropNearlyFull = 245;
// Dirt at 5 or more loses 4, which leaves at least 1; below 5 it goes straight to 0. From 255 that
// is 63 steps down to 3, then a last one to 0.
constexpr int kDirtStep = 4, kDirtNearlyGone = 5;
constexpr int kShadowStep = 3;

// Where tools go back on release.
constexpr Vec2 kLiftedSoapParked{50000, 50000};
constexpr Vec2 kBrushTipParked{50000, 5000};
// Design units, scaled by sy_ in release because they do not pass through at().
constexpr float kFirstTowelDropsTo = -1000, kTowelDropsTo = -600;  // y; the towel keeps its x
constexpr double kTowelDropSeconds = 0.3;
constexpr double kApplierBackSeconds = 0.1;
constexpr double kTweezersBackSeconds = 0.3;

// A plucked hair flies off to this screen point, spinning.
constexpr Vec2 kPluckedHairTo{200, -500};
constexpr double kPluckedHairSeconds = 1.5;
// Shorter than the flight, so the hair stops turning after one second and glides the last half
// second.
constexpr double kPluckedHairSpinSeconds = 1.0;
constexpr float kPluckedHairSpin = 500;

constexpr const char* kShowerSound = "Shower.mp3";
constexpr const char* kTowelSound = "towel touch.mp3";
constexpr const char* kPowderedStars = "star_earring.plist";

// Which washing desk (0..3) a held tool belongs to, or -1.
int washingDeskOf(int tool) {
  // The codes follow no usable arithmetic, so the table is searched: 8 is the shower of the third
  // row and gives 2, 102 that of the fourth and gives 3. An empty hand (0) matches no row.
  for (int k = 0; k < 4; ++k) {
    const WashingDesk& w = kWashingDesks[k];
    if (tool == w.applicator || tool == w.shower || tool == w.towel) return k;
  }
  return -1;
}

// Only the bounding boxes are compared; opacity plays no part, so a caller that must ignore a
// faded picture checks that itself, as powder does.
bool overlap(const Node* a, const Node* b) { return a->boundingBox().intersects(b->boundingBox()); }

// The sum is an int and is clamped before it is narrowed: 254 + 3 gives 255 instead of wrapping to
// 1.
uint8_t raised(uint8_t opacity, int step) { return uint8_t(std::min(kOpaque, opacity + step)); }
// Clamped at the other end in the same way: 2 - 3 gives 0 instead of wrapping to 255.
uint8_t lowered(uint8_t opacity, int step) { return uint8_t(std::max(0, opacity - step)); }

}  // namespace

// ---------------------------------------------------------------- touch began

void SpaScene::levelTouchBegan(Vec2 point) {
  // The pager gets the touch before the page is read below, so the pickup is matched against
  // whatever page the pager reports after handling it.
  pager_.touchBegan(point, [this](DeskPager::Turn turn, int asked) { turnPage(turn, asked); });
  const int desk = deskPage() + 1;
  for (const Pickup& p : kPickups) {
    if (p.desk != desk) continue;
    const bool hitArea = hit(pieces_[p.area], point) || (p.orArea != kNoPiece && hit(pieces_[p.orArea], point));
    if (!hitArea) continue;
    // Slices and pads that have had their rest are spent.
    const bool spent = ((p.tool == kHoldCuke1 || p.tool == kHoldCuke2) && cucumbersUsed_) ||
                       ((p.tool == kHoldPad1 || p.tool == kHoldPad2) && padsUsed_);
    // One flag covers both slices, and another both pads, so the pair is spent together. The loop
    // goes on, so other tools on the desk can still be picked up.
    if (spent) continue;
    // Moves and the release are dispatched on this code alone, so it decides which handler runs
    // until the finger lifts.
    dragged_ = p.tool;
    pickUp(p.tool, point);
  }
}

void SpaScene::pickUp(int tool, Vec2 point) {
  if (const int k = washingDeskOf(tool); k >= 0) {
    const WashingDesk& w = kWashingDesks[k];
    // The soap is also the applicator of the first desk, so it has to be tested first. What
    // follows the finger is liftedSoap_, a separate picture that is placed only on the first move.
    if (tool == kHoldSoap) {
      liftedSoap_->setZOrder(kHeldZ);
    } else if (tool == w.applicator) {
      takeUp(pieces_[w.applicatorPiece]);
      pieces_[w.applicatorPiece]->setZOrder(kHeldZ);
      pieces_[w.applicatorPiece]->setPosition(point);
    } else if (tool == w.shower) {
      // One shower head serves all four washing desks, but each desk has its own water emitter.
      // Both are only raised here; shower() positions them.
      showerHead_->setZOrder(kHeldZ);
      showerWater_[k]->setZOrder(kHeldWaterZ);
    } else {
      takeUp(towelsInHand_[k]);
      towelsInHand_[k]->setZOrder(kHeldZ);
      towelsInHand_[k]->setPosition(point);
      playSound(kTowelSound);
    }
    return;
  }
  switch (tool) {
    case kHoldTweezers:
      takeUp(pieces_[kTweezers]);
      pieces_[kTweezers]->setZOrder(kHeldZ);
      break;
    case kHoldRemover: squeezingHand_->setZOrder(kHeldZ); break;
    case kHoldBrush: pieces_[kBrush]->setZOrder(kHeldZ); break;
    case kHoldSteamer: pieces_[kSteamer]->setZOrder(kHeldZ); break;
    default: break;  // slices and pads are only dragged
  }
}

// ---------------------------------------------------------------- touch moved

void SpaScene::levelTouchMoved(Vec2 point) {
  // Washing tools are handled by desk index, the rest by their code. With nothing held, the lookup
  // gives -1 and the switch falls to its default, so the move does nothing.
  if (const int k = washingDeskOf(dragged_); k >= 0) {
    const WashingDesk& w = kWashingDesks[k];
    if (dragged_ == w.applicator)
      applyMask(k, dragged_ == kHoldSoap ? liftedSoap_ : pieces_[w.applicatorPiece], point);
    else if (dragged_ == w.shower)
      shower(k, point);
    else
      wipe(k, point);
    return;
  }
  switch (dragged_) {
    case kHoldTweezers: pluck(point); break;
    case kHoldRemover: squeeze(point); break;
    case kHoldCuke1: placeOnEye(0, point); break;
    case kHoldCuke2: placeOnEye(1, point); break;
    case kHoldPad1: placePad(0, point); break;
    case kHoldPad2: placePad(1, point); break;
    case kHoldSteamer: steam(point); break;
    case kHoldBrush: powder(point); break;
    default: break;
  }
}

// Soap or lotion: the mask fades in while the tool rubs over it. It counts
// as complete only on a move that finds it already opaque.
void SpaScene::applyMask(int k, Sprite* tool, Vec2 point) {
  if (k == 0) {
    tool->setPosition(offset(point, kSoapHeld));
    // The soap on the desk is hidden while liftedSoap_ stands in for it; release shows it again.
    pieces_[kSoap]->setVisible(false);
  } else {
    tool->setPosition(offset(point, kApplierHeld));
  }
  Sprite* mask = SpaScene::mask(k);
  mask->setVisible(true);
  mask->setZOrder(kMaskWornZ);
  // Both the finger and the tool's box must be on the mask, so a tool that merely brushes it with
  // an edge adds nothing.
  if (!hit(mask, point) || !overlap(tool, mask)) return;
  if (mask->opacity() == kOpaque) {
    maskComplete_[k] = 1;
    return;
  }
  mask->setOpacity(raised(mask->opacity(), kMaskStep));
  // The stars come on the step that reaches 255, one move before the mask counts. A mask that was
  // rinsed and rubbed up again sparkles again.
  if (mask->opacity() == kOpaque) ParticalCleanStars();
}

// A shower rinses its desk's mask and wets the face; once every mask has
// counted as complete it also washes the first dirt layer away.
void SpaScene::shower(int k, Vec2 point) {
  pieces_[kWashingDesks[k].showerPiece]->setVisible(false);
  showerHead_->setVisible(true);
  showerHead_->setPosition(offset(point, kShowerHeadHeld));
  showerWater_[k]->setPosition(offset(point, kShowerWaterHeld));
  // Moves arrive continuously, so the flag keeps the looping sound from being started on each one.
  // The returned handle is kept for stopShowerSound.
  if (MUSIC == 1 && !showerPlaying_[k]) {
    showerPlaying_[k] = 1;
    showerSound_[k] = audio().playEffect(kShowerSound, true);
  }
  Sprite* mask = SpaScene::mask(k);
  const bool onMask = hit(mask, point);
  // Rinsing lowers the opacity but leaves maskComplete_ alone, so a mask that has counted stays
  // counted after it is washed off.
  if (onMask) mask->setOpacity(lowered(mask->opacity(), kMaskStep));
  const bool allMasksDone = std::all_of(maskComplete_.begin(), maskComplete_.end(), [](int f) { return f == 1; });
  if (allMasksDone && hit(face_[kDirt1], point))
    face_[kDirt1]->setOpacity(face_[kDirt1]->opacity() < kDirtNearlyGone ? 0 : face_[kDirt1]->opacity() - kDirtStep);
  // The dirt above needs only the finger on the dirt layer; wetting the face needs it on this
  // desk's mask.
  if (!onMask) return;
  for (Sprite* drop : drops_) {
    // Fresh water re-arms the sparkle, so the next complete wipe with this desk's towel can show
    // it again.
    starsShown_[k] = 0;
    drop->setOpacity(drop->opacity() < kDropNearlyFull ? drop->opacity() + kDropStep : kOpaque);
  }
}

// A towel wipes the drops off; the first time they are all gone after a
// shower of its desk, the face sparkles.
void SpaScene::wipe(int k, Vec2 point) {
  towelsInHand_[k]->setPosition(point);
  if (!hit(mask(k), point)) return;
  for (Sprite* drop : drops_) {
    // Shower and wipe change each drop by the same rule, so drops that start equal stay equal, and
    // the first one at 0 means there is nothing left to wipe.
    if (drop->opacity() == 0) break;
    drop->setOpacity(lowered(drop->opacity(), kDropStep));
    // When the drops reach 0 in the same pass, the first sets the flag and the others find it set,
    // which gives one burst instead of ten.
    if (drop->opacity() == 0 && starsShown_[k] == 0) {
      starsShown_[k] = 1;
      ParticalCleanStars();
    }
  }
}

// Every stray hair the tweezers' tip reaches flies off (again, while it is
// still within reach).
void SpaScene::pluck(Vec2 point) {
  pieces_[kTweezers]->setPosition(offset(point, kTweezersHeld));
  tweezersTip_->setPosition(offset(point, kTweezersTipHeld));
  for (Sprite* hair : strayHairs()) {
    if (!overlap(tweezersTip_, hair)) continue;
    hair->runAction(act::together(act::moveTo(kPluckedHairSeconds, kPluckedHairTo),
                                  act::rotateTo(kPluckedHairSpinSeconds, kPluckedHairSpin)));
    loadparticals();
  }
}

// The remover's tip on a shadow whose pimple is still there starts a squeeze.
void SpaScene::squeeze(Vec2 point) {
  pieces_[kRemover]->setVisible(false);
  squeezingHand_->setPosition(offset(point, kSqueezingHandHeld));
  removerTip_->setPosition(offset(point, kRemoverTipHeld));
  for (int i = 0; i < kPimpleCount; ++i) {
    if (!overlap(removerTip_, shadows_[i])) continue;
    // Marked at once, before the sequence runs, so further moves over the same shadow do not start
    // a second squeeze.
    if (pimpleSqueezed_[i] == 0) {
      pimpleSqueezed_[i] = 1;
      // Stored from 1 to 6 because 0 means no pimple, and set before the sequence is scheduled.
      pimpleChosen_ = i + 1;
      after(0, [this](float dt) { pimple_remove_method(dt); });
    }
    // At most one shadow is considered per move: the first one under the tip, in index order, ends
    // the search even if its pimple is already gone.
    return;
  }
}

void SpaScene::placeOnEye(int slice, Vec2 point) {
  Sprite* held = pieces_[slice == 0 ? kCuke1 : kCuke2];
  held->setPosition(point);
  if (overlap(held, eyeTargets_[slice])) {
    if (slice == 0)
      flowerMethod1();
    else
      flowerMethod2();
    held->setVisible(false);
    // The target marker is never drawn, so its opacity serves as a flag: 0 means this eye has its
    // slice.
    eyeTargets_[slice]->setOpacity(0);
  }
  // Either slice may go on first; the rest begins once both flags are down.
  if (eyeTargets_[0]->opacity() == 0 && eyeTargets_[1]->opacity() == 0) clockMethod();
}

void SpaScene::placePad(int pad, Vec2 point) {
  Sprite* held = pieces_[pad == 0 ? kPad1 : kPad2];
  held->setPosition(point);
  if (overlap(held, spotTargets_[pad])) {
    if (pad == 0)
      PouchMethod1();
    else
      PouchMethod2();
    held->setVisible(false);
    // The same flag as for the cucumber slices: a marker at opacity 0 means this pad is in place.
    spotTargets_[pad]->setOpacity(0);
  }
  if (spotTargets_[0]->opacity() == 0 && spotTargets_[1]->opacity() == 0) PouchclockMethod();
}

void SpaScene::steam(Vec2 point) {
  pieces_[kSteamer]->setPosition(point);
  steam_->setPosition(offset(point, kSteamHeld));
  steam_->setVisible(true);
  // steamArmed_ gates the treatment: while it is 0 the steamer can still be dragged and blows
  // steam, but schedules nothing.
  if (steamArmed_ && overlap(pieces_[kSteamer], face_[kDirt2])) after(0, [this](float dt) { Steamer_Method(dt); });
}

// The brush powders the shadows of squeezed pimples away.
void SpaScene::powder(Vec2 point) {
  pieces_[kBrush]->setPosition(offset(point, kBrushHeld));
  brushTip_->setPosition(offset(point, kBrushTipHeld));
  for (int i = 0; i < kPimpleCount; ++i) {
    Sprite* shadow = shadows_[i];
    // Skipping shadows already at 0 keeps a finished one from bursting into stars again. Unlike
    // squeeze, the loop goes on, so one move can powder several shadows that lie under the tip.
    if (!overlap(brushTip_, shadow) || pimpleSqueezed_[i] == 0 || shadow->opacity() == 0) continue;
    shadow->setOpacity(lowered(shadow->opacity(), kShadowStep));
    if (shadow->opacity() != 0) continue;
    shadowPowdered_[i] = 1;
    addParticles(kPowderedStars, shadow->position(), kSparkleZ, 1);
    // Reached only on the step that takes a shadow to 0, so the sixth shadow to finish, whichever
    // it is, triggers this.
    if (std::all_of(shadowPowdered_.begin(), shadowPowdered_.end(), [](int f) { return f == 1; })) Show_StarWar();
  }
}

// ---------------------------------------------------------------- touch ended

void SpaScene::levelTouchEnded(Vec2 point) {
  logLine("X==>%f,Y==%f", point.x, point.y);
  // Must come before dragged_ is cleared, since release reads it to know which tool to put back.
  release();
  dragged_ = kHoldNothing;
}

void SpaScene::release() {
  // Uses the on-screen place, not the start: the pieces of desks 2 to 7 are built at x 1524, away
  // from where they lie while their desk is shown.
  auto home = [this](DeskPiece p) { return at(kPiecePlaces[p].onDesk); };
  if (const int k = washingDeskOf(dragged_); k >= 0) {
    const WashingDesk& w = kWashingDesks[k];
    if (dragged_ == kHoldSoap) {
      liftedSoap_->setPosition(at(kLiftedSoapParked));
      pieces_[kSoap]->setVisible(true);
    } else if (dragged_ == w.applicator) {
      pieces_[w.applicatorPiece]->runAction(act::sineIn(act::moveTo(kApplierBackSeconds, home(w.applicatorPiece))));
    } else if (dragged_ == w.shower) {
      pieces_[w.showerPiece]->setVisible(true);
      showerHead_->setVisible(false);
      // Already in screen units, so it is not passed through at() as the other parking places are.
      showerWater_[k]->setPosition(kShowerWaterParked);
      stopShowerSound(k);
    } else {
      Sprite* towel = towelsInHand_[k];
      const float dropTo = (k == 0 ? kFirstTowelDropsTo : kTowelDropsTo) * sy_;
      // The x is read from the towel itself, already in screen units, so it drops straight down
      // from where the finger left it.
      towel->runAction(act::sineIn(act::moveTo(kTowelDropSeconds, {towel->position().x, dropTo})));
    }
    return;
  }
  switch (dragged_) {
    case kHoldTweezers:
      pieces_[kTweezers]->runAction(act::sineIn(act::moveTo(kTweezersBackSeconds, home(kTweezers))));
      break;
    case kHoldRemover:
      pieces_[kRemover]->setVisible(true);
      squeezingHand_->setPosition(at(kSqueezingHandParked));
      break;
    case kHoldCuke1:
    case kHoldCuke2:
    case kHoldPad1:
    case kHoldPad2: {
      const DeskPiece p = dragged_ == kHoldCuke1   ? kCuke1
                          : dragged_ == kHoldCuke2 ? kCuke2
                          : dragged_ == kHoldPad1  ? kPad1
                                                   : kPad2;
      pieces_[p]->setPosition(home(p));
      pieces_[p]->setVisible(true);
      break;
    }
    case kHoldSteamer:
      pieces_[kSteamer]->setPosition(home(kSteamer));
      steam_->setVisible(false);
      break;
    case kHoldBrush:
      brushTip_->setPosition(at(kBrushTipParked));
      pieces_[kBrush]->setPosition(home(kBrush));
      break;
    // Also taken when the touch picked nothing up, so lifting the finger then changes no tool.
    default: break;
  }
}

void SpaScene::stopShowerSound(int k) {
  // The handle means something only while the flag is set; with music off the flag stays 0 and
  // nothing is stopped. Clearing it below lets the next shower start the sound again.
  if (!showerPlaying_[k]) return;
  audio().stopEffect(showerSound_[k]);
  showerPlaying_[k] = 0;
}
