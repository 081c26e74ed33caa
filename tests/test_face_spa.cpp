// Level 2, the face spa: the neglected face and its seven paged desks, the
// washing tools with their progress-as-opacity rules, tweezers, the pimple
// squeezes, the rests under the clock, the steaming, the powdering, and the
// four treatments that finish the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/GameState.h"
#include "Classes/SpaScene.h"
#include "engine/Audio.h"
#include "engine/AudioBackend.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ParticleEmitter.h"
#include "engine/Services.h"
#include "engine/Store.h"
#include "platform/Harness.h"
#include "ScreenTest.h"
#include "TestSupport.h"

namespace {

using testing_support::RecordedAudio;
using testing_support::RecordingBackend;

using engine::Vec2;
using platform::Placement;

// Where the tools lie while their desk is on screen (design units).
constexpr Vec2 kSoap{160, 90};
constexpr Vec2 kShower{384, 80};  // desks 1 to 4
constexpr Vec2 kTowel{638, 80};   // desks 1 to 4
constexpr Vec2 kApplier{200, 110};
constexpr Vec2 kTweezers{220, 80};
constexpr Vec2 kRemover{570, 100};
constexpr Vec2 kCuke1{180, 90}, kCuke2{280, 90};
constexpr Vec2 kBrush{600, 100};
constexpr Vec2 kPad1{150, 95}, kPad2{250, 95};
constexpr Vec2 kSteamer{565, 130};
constexpr Vec2 kNextArrow{714, 235}, kPrevArrow{55, 235};
constexpr Vec2 kLeftEye{290, 610}, kRightEye{479, 610};
constexpr Vec2 kLeftSpot{290, 571}, kRightSpot{482, 571};
constexpr Vec2 kNextLevelButton{384, 410};
// Over the middle of the face, inside every mask and the dirt.
constexpr Vec2 kOverFace{380, 600};
constexpr Vec2 kShadows[6] = {{354, 729}, {374, 630}, {432, 533}, {460, 470}, {314, 452}, {255, 535}};
// The remover's tip and the brush's tip stand off the finger by these.
constexpr Vec2 kRemoverTip{120, -10}, kBrushTip{-40, 100};
constexpr int kMovesToOpaque = 85;  // 255 in steps of 3

const char* const kMasks[4] = {"spasection_soap_mask.png", "spasection_lotion_mask.png",
                               "spasection_lostion-2_mask.png", "spasection_lotion-3_mask.png"};
constexpr const char* kDirt1 = "spasection_dirty-face.png";
constexpr const char* kDirt2 = "Spa_dirty_face_2.png";
constexpr const char* kDrop = "water.png";
constexpr const char* kShadow = "acne_shadow.png";
constexpr const char* kCleanStars = "Clean Stars.plist";

class FaceSpaTest : public testing_support::ScreenTest<SpaScene> {
 public:
  void TearDown() override { engine::setLogSink(nullptr); }

  using ScreenTest::place;
  int opacity(const std::string& picture, size_t k = 0) { return int(place(picture, k).opacity); }

  // Picks a tool up and rubs it `moves` times to and fro over a point.
  void rub(Vec2 tool, int moves, Vec2 over = kOverFace) {
    h.down(tool.x, tool.y);
    for (int i = 0; i < moves; ++i) h.move(over.x + float(i % 2) * 4, over.y);
  }
  void lift(Vec2 at = kOverFace) { h.up(at.x, at.y); }
  void rubAndLift(Vec2 tool, int moves, Vec2 over = kOverFace) {
    rub(tool, moves, over);
    lift(over);
  }
  // Pages to desk 1..7 and lets each slide end.
  void toDesk(int desk) {
    testing_support::repeatUntil([&] { return screen()->deskPage() + 1 == desk; }, 6, [&] {
      tap(screen()->deskPage() + 1 < desk ? kNextArrow : kPrevArrow);
      h.wait(1.6);
    }, "desk " + std::to_string(desk));
  }
  // A whole washing desk: its mask on (and counted), rinsed, dried.
  void wash(int desk) {
    toDesk(desk);
    rubAndLift(desk == 1 ? kSoap : kApplier, kMovesToOpaque + 1);
    rubAndLift(kShower, kMovesToOpaque);
    rubAndLift(kTowel, kMovesToOpaque);
  }
  void squeeze(int pimple) {
    const Vec2 at = kShadows[pimple - 1] - kRemoverTip;
    h.down(kRemover.x, kRemover.y);
    h.move(at.x, at.y);
    h.wait(3.1);
    h.up(at.x, at.y);
  }
  void powder(int pimple, int moves = kMovesToOpaque) { rubAndLift(kBrush, moves, kShadows[pimple - 1] - kBrushTip); }
  void place(Vec2 tool, Vec2 target) {
    h.down(tool.x, tool.y);
    h.move(target.x, target.y);
    h.up(target.x, target.y);
  }

  // The four treatments that finish the level.
  void cucumberRest() {
    toDesk(6);
    place(kCuke1, kLeftEye);
    place(kCuke2, kRightEye);
    h.wait(5.1);
  }
  void pouchRest() {
    toDesk(7);
    place(kPad1, kLeftSpot);
    place(kPad2, kRightSpot);
    h.wait(5.1);
  }
  void steaming() {
    toDesk(7);
    h.down(kSteamer.x, kSteamer.y);
    h.move(kOverFace.x, kOverFace.y);
    h.up(kOverFace.x, kOverFace.y);
    h.wait(3.1);
  }
  void squeezeAndPowderAll() {
    toDesk(5);
    for (int p = 1; p <= 6; ++p) squeeze(p);
    toDesk(6);
    for (int p = 1; p <= 6; ++p) powder(p);
  }
};

// ---------------------------------------------------------------- layout and pager

TEST_F(FaceSpaTest, TheGirlArrivesWithANeglectedFaceAndTheFirstDesk) {
  open();
  EXPECT_EQ(opacity(kDirt1), 200);
  EXPECT_EQ(opacity(kDirt2), 200);
  EXPECT_EQ(h.nodesShowing("pimple_01.png").size(), 6u);
  EXPECT_EQ(h.nodesShowing(kShadow).size(), 6u);
  EXPECT_EQ(h.nodesShowing(kDrop).size(), 10u);
  EXPECT_EQ(opacity(kDrop, 9), 0);
  EXPECT_TRUE(place("Spa_darkspot_1.png").visible);
  EXPECT_FALSE(place("Spa_eye_pouch_1.png").visible);
  EXPECT_TRUE(place("spasection_head towel.png").visible);
  for (const char* mask : kMasks) EXPECT_EQ(opacity(mask), 0) << mask;
  EXPECT_EQ(opacity("prev_btn.png"), 50);
  EXPECT_NEAR(place("soap_down.png").x, 160, 0.5);
  EXPECT_GT(place("spasection_lotion.png").x, 768);  // desk 2 waits off screen
  // The hit markers are never drawn.
  for (const char* marker : {"dott_sprite.png", "pimple_dott.png", "pimple_dott_2.png"})
    for (engine::Node* n : h.nodesShowing(marker)) EXPECT_FALSE(n->isVisible()) << marker;
}

TEST_F(FaceSpaTest, ThePagerLogsEveryTurnButStopsAtBothEndsSilently) {
  std::vector<std::string> lines;
  engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
  open();
  h.tap(kPrevArrow.x, kPrevArrow.y);  // already on page 0
  EXPECT_EQ(screen()->deskPage(), 0);
  EXPECT_EQ(h.audio().playCount("Click_3.mp3"), 0);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Next : -1"), lines.end());
  h.wait(0.07);
  EXPECT_NEAR(place("prev_btn.png").scaleX, 0.7, 0.05);  // it squashes all the same
  EXPECT_NEAR(place("prev_btn.png").scaleY, 1, 0.05);
  h.wait(0.6);
  EXPECT_NEAR(place("prev_btn.png").scaleX, 1, 1e-3);

  toDesk(7);
  EXPECT_EQ(h.audio().playCount("Click_3.mp3"), 6);
  EXPECT_EQ(opacity("next_btn.png"), 100);
  h.tap(kNextArrow.x, kNextArrow.y);
  EXPECT_EQ(screen()->deskPage(), 6);
  EXPECT_EQ(h.audio().playCount("Click_3.mp3"), 6);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Next : 7"), lines.end());

  toDesk(1);
  EXPECT_EQ(opacity("prev_btn.png"), 100);
  EXPECT_EQ(opacity("next_btn.png"), 255);
  EXPECT_NEAR(place("soap_trey.png").x, 100, 0.5);
}

TEST_F(FaceSpaTest, ASlideTakesOneAndAHalfSecondsAndOvershootsOnTheWay) {
  open();
  h.tap(kNextArrow.x, kNextArrow.y);
  // Frame by frame from the touch (its own two frames included) until the
  // arriving desk stands still at its place.
  int frames = 2;
  float least = 10000;
  for (; frames < 240 && std::abs(place("spasection_lotion.png").x - 130) > 1e-3; ++frames) {
    h.frame();
    least = std::min(least, place("spasection_lotion.png").x);
  }
  EXPECT_NEAR(frames / 60.0, 1.5, 1.01 / 60) << "the slide took " << frames << " frames";
  EXPECT_LT(least, 130 - 1);  // it springs past its place and back
  h.wait(0.3);  // and stays there
  EXPECT_NEAR(place("spasection_lotion.png").x, 130, 1e-3);
  EXPECT_NEAR(place("soap_trey.png").x, -500, 0.5);
  EXPECT_NEAR(place("soap_trey.png").y, 150, 0.5);
}

TEST_F(FaceSpaTest, PagingAwayFromAHalfAppliedMaskAndBackShowsItTransparentButKeepsWhatCounted) {
  open();
  rubAndLift(kSoap, 40);
  EXPECT_EQ(opacity(kMasks[0]), 120);
  toDesk(2);
  EXPECT_EQ(opacity(kMasks[0]), 0);
  EXPECT_LT(place(kMasks[0]).x, 0);
  rubAndLift(kApplier, kMovesToOpaque + 1);
  EXPECT_TRUE(screen()->maskCounted(1));
  toDesk(1);
  EXPECT_EQ(opacity(kMasks[0]), 0);
  EXPECT_NEAR(place(kMasks[0]).x, 377, 0.5);
  EXPECT_EQ(opacity(kMasks[1]), 0);
  EXPECT_GT(place(kMasks[1]).x, 768);
  EXPECT_TRUE(screen()->maskCounted(1));
}

TEST_F(FaceSpaTest, TheBlinkShutsTheEyesAndDipsTheBrowsAndStrayHairs) {
  open();
  const float browY = place("spa_eyebrow.png").y, hairY = place("cut_3.png").y;
  h.wait(0.5);
  EXPECT_TRUE(place("spa_close_1.png").visible);
  EXPECT_NEAR((browY - place("spa_eyebrow.png").y) * h.sy(), 1, 1e-3);
  EXPECT_NEAR((hairY - place("cut_3.png").y) * h.sy(), 1, 1e-3);
  h.wait(0.3);
  EXPECT_FALSE(place("spa_close_1.png").visible);
  EXPECT_NEAR(place("spa_eyebrow.png").y, browY, 1e-3);
  h.wait(3.0);
  EXPECT_TRUE(place("spa_close_1.png").visible);
}

// ---------------------------------------------------------------- washing

TEST_F(FaceSpaTest, AMaskCountsCompleteOnlyOnALaterMoveThatFindsItOpaque) {
  open();
  rub(kSoap, kMovesToOpaque);
  EXPECT_EQ(opacity(kMasks[0]), 255);
  EXPECT_EQ(emitters(kCleanStars), 1);  // the sparkle as it becomes opaque
  EXPECT_FALSE(screen()->maskCounted(0));
  lift();
  EXPECT_FALSE(screen()->maskCounted(0));
  h.down(kSoap.x, kSoap.y);
  h.move(700, 900);  // away from the mask: still nothing
  EXPECT_FALSE(screen()->maskCounted(0));
  h.move(kOverFace.x, kOverFace.y);
  EXPECT_TRUE(screen()->maskCounted(0));
  EXPECT_EQ(emitters(kCleanStars), 1);
}

TEST_F(FaceSpaTest, ShowerDropsClimbByThreeThenJumpToFullAndTheTowelWipesThemInEightyFiveMoves) {
  open();
  rubAndLift(kSoap, kMovesToOpaque);
  struct Case {
    int moves;
    int drop;
  };
  const Case showering[] = {{1, 3}, {80, 243}, {1, 246}, {1, 255}, {5, 255}};
  h.down(kShower.x, kShower.y);
  for (const Case& c : showering) {
    for (int i = 0; i < c.moves; ++i) h.move(kOverFace.x, kOverFace.y);
    for (size_t d = 0; d < 10; ++d) EXPECT_EQ(opacity(kDrop, d), c.drop) << "drop " << d;
  }
  EXPECT_EQ(opacity(kMasks[0]), 0);  // 88 moves: the soap is rinsed off
  lift();
  rub(kTowel, kMovesToOpaque - 1);
  EXPECT_EQ(opacity(kDrop), 3);
  h.move(kOverFace.x, kOverFace.y);
  EXPECT_EQ(opacity(kDrop, 9), 0);
}

TEST_F(FaceSpaTest, TheFirstDirtLayerWaitsForAllFourMasksThenGoesInFiftyMoves) {
  open();
  for (int desk = 1; desk <= 3; ++desk) wash(desk);
  toDesk(4);
  rubAndLift(kApplier, kMovesToOpaque);  // opaque, not yet counted
  rubAndLift(kShower, kMovesToOpaque);
  EXPECT_EQ(opacity(kDirt1), 200);

  rubAndLift(kApplier, kMovesToOpaque + 1);
  EXPECT_TRUE(screen()->maskCounted(3));
  rub(kShower, 49);
  EXPECT_EQ(opacity(kDirt1), 4);
  h.move(kOverFace.x, kOverFace.y);
  EXPECT_EQ(opacity(kDirt1), 0);
  EXPECT_EQ(opacity(kDirt2), 200);  // the steamer's job
}

TEST_F(FaceSpaTest, TheSparkleComesOncePerShowerAndTowelCycle) {
  open();
  rubAndLift(kShower, 90);
  const int before = emitters(kCleanStars);
  rubAndLift(kTowel, kMovesToOpaque);
  EXPECT_EQ(emitters(kCleanStars), before + 1);
  rubAndLift(kShower, 10);
  rubAndLift(kTowel, kMovesToOpaque);  // wet again after a new shower: once more
  EXPECT_EQ(emitters(kCleanStars), before + 2);
  rubAndLift(kTowel, kMovesToOpaque);  // nothing left to wipe
  EXPECT_EQ(emitters(kCleanStars), before + 2);
}

TEST_F(FaceSpaTest, AShowerLoopsItsSoundUntilReleaseAndIsSilencedWhenTheScreenGoesMidDrag) {
  RecordedAudio recorded;
  RecordingBackend* device = recorded.device;
  engine::Audio& recorder = recorded.audio();

  open();
  rub(kShower, 3);
  lift();
  ASSERT_EQ(recorder.playCount("Shower.mp3"), 1);
  EXPECT_EQ(device->stopped.size(), 1u);

  rub(kShower, 3);  // the finger is still down when the back key is pressed
  h.back();
  h.wait(0.6);
  EXPECT_EQ(h.sceneName(), "Level_Screen");
  ASSERT_EQ(recorder.playCount("Shower.mp3"), 2);
  ASSERT_EQ(device->stopped.size(), 2u);
  EXPECT_EQ(device->started.at(device->stopped[1]), device->started.at(device->stopped[0]));
}

// A tool let go slides back to its desk; taken up again during that slide
// it stops and follows the finger.
TEST_F(FaceSpaTest, AToolTakenUpAgainWhileItSlidesBackFollowsTheFinger) {
  struct Case {
    int desk;
    Vec2 tool, letGo, again;  // picked up, let go, picked up again the next frame
    const char* picture;
    Vec2 held;  // where the picture stands from the finger
  };
  // clang-format off
  const Case cases[] = {
      {1, kTowel, {380, 500}, kTowel, "spasection_towel-1.png", {0, 0}},              // drops away
      {2, kApplier, {380, 500}, {130, 100}, "spasection_lotion_aaply.png", {-10, 30}},  // by its bottle
      {5, kTweezers, {280, 110}, {220, 135}, "spasection_twizzer_open.png", {-60, 30}},  // where it is
  };
  // clang-format on
  for (const Case& c : cases) {
    open();
    toDesk(c.desk);
    h.down(c.tool.x, c.tool.y);
    h.move(c.letGo.x, c.letGo.y);
    h.up(c.letGo.x, c.letGo.y);
    h.down(c.again.x, c.again.y);
    h.move(500, 500);
    h.wait(0.5);  // longer than any slide back
    const Placement p = place(c.picture);
    EXPECT_NEAR(p.x, 500 + c.held.x, 1) << c.picture;
    EXPECT_NEAR(p.y, 500 + c.held.y, 1) << c.picture;
    h.up(500, 500);
  }
}

// ---------------------------------------------------------------- tweezers and pimples

TEST_F(FaceSpaTest, TheTweezersSendEveryHairTheyReachOffTheScreen) {
  open();
  toDesk(5);
  h.down(kTweezers.x, kTweezers.y);
  for (float x = 385; x <= 460; x += 15) h.move(x, 640);  // the tip along the left brow
  h.up(460, 640);
  h.wait(1.6);
  for (size_t k = 0; k < 2; ++k) {
    EXPECT_NEAR(place("cut_1.png", k).y * h.sy(), -500, 1.5) << k;  // the blink may nudge it
    EXPECT_NEAR(place("cut_2.png", k).x * h.sx(), 200, 0.5) << k;
  }
  EXPECT_GT(place("cut_3.png").y, 600);  // the right brow keeps its hairs
  EXPECT_GE(h.audio().playCount("Twizzer.mp3"), 4);
}

TEST_F(FaceSpaTest, TheRemoverActsOnTheLowerNumberedOfTwoShadowsOnly) {
  open();
  toDesk(5);
  // Shadow 4 set right beside shadow 3, so that the tip touches both.
  engine::Node* fourth = h.nodesShowing(kShadow).at(3);
  fourth->setPosition(h.nodesShowing(kShadow).at(2)->position() + Vec2{10, 0});
  squeeze(3);
  EXPECT_EQ(place("pimple_05.png").y, 2000);
  EXPECT_EQ(h.nodesShowing("pimple_01.png").size(), 5u);
  EXPECT_EQ(h.audio().playCount("Pimple Burst.mp3"), 1);
  squeeze(3);  // the tip finds shadow 3 first again: its pimple is gone, nothing happens
  EXPECT_EQ(h.audio().playCount("Pimple Burst.mp3"), 1);
  EXPECT_EQ(h.nodesShowing("pimple_01.png").size(), 5u);
}

TEST_F(FaceSpaTest, ASqueezePausesTouchesAndTheBackKeyButNotTheSettingsPanel) {
  open();
  toDesk(5);
  h.down(kRemover.x, kRemover.y);
  const Vec2 at = kShadows[0] - kRemoverTip;
  h.move(at.x, at.y);
  h.frame();
  EXPECT_EQ(h.nodesShowing("magnifyer.png").size(), 1u);
  h.wait(1.1);
  EXPECT_EQ(h.nodesShowing("pimple_hand_01.png").size(), 1u);
  EXPECT_NEAR(place("pimple_hand_01.png").x, 296, 0.5);
  EXPECT_NEAR(place("magnifyer.png").scaleX * h.sx(), 1, 1e-3);

  h.back();
  h.tap(kPrevArrow.x, kPrevArrow.y);
  h.wait(0.6);
  EXPECT_EQ(h.sceneName(), "SpaScene");
  EXPECT_EQ(screen()->deskPage(), 4);
  h.tap(74, 812);  // the settings button still folds its panel out
  EXPECT_FALSE(screen()->panelClosed());

  h.wait(0.9);  // the burst ends after 1.5 s on its last frame ...
  EXPECT_EQ(h.nodesShowing("pimple_05.png").size(), 1u);
  EXPECT_NEAR(place("pimple_05.png").x, 364, 0.5);
  h.wait(0.5);  // ... and the pimple goes at 3 s
  EXPECT_NEAR(place("pimple_05.png").x, 2000, 0.5);
  EXPECT_EQ(place("magnifyer.png").scaleX, 0);
  EXPECT_EQ(screen()->draggedTool(), 0);
  EXPECT_TRUE(place("pimple_remover_on_desk.png").visible);
  EXPECT_NEAR(place(kShadow).opacity, 255, 0);  // the shadow stays for the powder
  h.back();
  h.wait(0.6);
  EXPECT_EQ(h.sceneName(), "Level_Screen");
}

TEST_F(FaceSpaTest, PowderOnlyTakesTheShadowOfASqueezedPimple) {
  open();
  toDesk(5);
  squeeze(2);
  toDesk(6);
  powder(1, kMovesToOpaque);
  EXPECT_EQ(opacity(kShadow, 0), 255);
  powder(2, kMovesToOpaque - 1);
  EXPECT_EQ(opacity(kShadow, 1), 3);
  EXPECT_EQ(emitters("star_earring.plist"), 0);
  powder(2, 1);
  EXPECT_EQ(opacity(kShadow, 1), 0);
  EXPECT_EQ(emitters("star_earring.plist"), 1);
}

// ---------------------------------------------------------------- rests and steaming

TEST_F(FaceSpaTest, TheRestsPauseInputForOneClockTurnAndTheSecondTurnsTheHandFurther) {
  open();
  toDesk(6);
  place(kCuke1, kLeftEye);
  EXPECT_TRUE(place("cukeTake.png").visible);
  h.wait(2.0);  // one slice rests without a clock
  EXPECT_FALSE(place("Spa_watch_main.png").visible);
  place(kCuke2, kRightEye);
  EXPECT_TRUE(place("Spa_watch_main.png").visible);
  h.back();
  h.tap(kNextArrow.x, kNextArrow.y);
  h.wait(2.5);
  EXPECT_EQ(h.sceneName(), "SpaScene");
  EXPECT_EQ(screen()->deskPage(), 5);
  EXPECT_NEAR(place("Spa_watch_second.png").rotation, 185, 6);
  h.wait(2.6);
  EXPECT_FALSE(place("Spa_watch_main.png").visible);
  EXPECT_NEAR(place("Spa_watch_second.png").rotation, 360, 1e-3);
  h.wait(1.0);
  EXPECT_NEAR(place("cukeTake.png").y, -600, 0.5);
  EXPECT_NEAR(place("cukeTake2.png").x, 477.845398, 0.5);

  toDesk(7);
  place(kPad1, kLeftSpot);
  place(kPad2, kRightSpot);
  h.wait(5.1);
  EXPECT_NEAR(place("Spa_watch_second.png").rotation, 720, 1e-3);
  h.wait(1.0);
  EXPECT_NEAR(place("Spa_darkspot_1.png").y, -600, 0.5);
  EXPECT_NEAR(place("Spa_eye_pouch_2.png").x, 477.845398, 0.5);
}

TEST_F(FaceSpaTest, SlicesAndPadsAreGoneFromTheirDesksAfterTheirRest) {
  open();
  cucumberRest();
  pouchRest();
  toDesk(6);
  EXPECT_NEAR(place("cuke_tray.png").x, 230, 0.5);
  EXPECT_NEAR(place("Spa_powder_brush.png").x, 600, 0.5);
  for (const char* slice : {"spa_cuke.png", "spa_cuke2.png"}) EXPECT_EQ(place(slice).scaleX, 0) << slice;
  toDesk(7);
  EXPECT_NEAR(place("Spa_darkspot_tray.png").x, 200, 0.5);
  for (const char* pad : {"Spa_darkspot_desk_1.png", "Spa_darkspot_desk_2.png"}) EXPECT_EQ(place(pad).scaleX, 0);
  // A spent pad cannot start another rest.
  place(kPad1, kLeftSpot);
  EXPECT_FALSE(place("Spa_watch_main.png").visible);
}

TEST_F(FaceSpaTest, SteamingThatEndsUnderTheFingerPutsTheSteamerBackOnItsDesk) {
  open();
  toDesk(7);
  h.down(kSteamer.x, kSteamer.y);
  h.move(kOverFace.x, kOverFace.y);
  h.wait(1.5);
  EXPECT_NEAR(place(kDirt2).opacity, 100, 3);  // halfway from 200 through its 3 s fade
  h.move(kOverFace.x + 10, kOverFace.y);
  h.wait(1.6);
  EXPECT_EQ(opacity(kDirt2), 0);
  EXPECT_NEAR(place("steamer.png").x, 565, 0.5);
  EXPECT_NEAR(place("steamer.png").y, 130, 0.5);
  EXPECT_EQ(screen()->draggedTool(), 0);
  h.move(200, 500);  // the finger holds nothing any more
  h.up(200, 500);
  EXPECT_NEAR(place("steamer.png").x, 565, 0.5);
  EXPECT_EQ(emitters(kCleanStars), 1);
}

// ---------------------------------------------------------------- completion

TEST_F(FaceSpaTest, WashingAndPluckingAloneDoNotFinishTheLevel) {
  open();
  for (int desk = 1; desk <= 4; ++desk) wash(desk);
  toDesk(5);
  h.down(kTweezers.x, kTweezers.y);
  for (float x = 385; x <= 660; x += 15) h.move(x, 640);
  h.up(660, 640);
  h.wait(2.0);
  EXPECT_EQ(opacity(kDirt1), 0);
  EXPECT_EQ(h.audio().playCount("level_complete.mp3"), 0);
  EXPECT_EQ(CHAR_1_UNLOCK_LVL_3, 0);
}

TEST_F(FaceSpaTest, TheFourTreatmentsInAnyOrderFinishTheLevelOneSecondAfterTheLast) {
  using Treatment = void (FaceSpaTest::*)();
  struct Order {
    std::vector<Treatment> treatments;
    double quiet;  // after the last helper returns, until the fanfare is due
  };
  // clang-format off
  const Order orders[] = {
      // The powdering ends on the brush's last move.
      {{&FaceSpaTest::steaming, &FaceSpaTest::pouchRest, &FaceSpaTest::cucumberRest,
        &FaceSpaTest::squeezeAndPowderAll},
       0.95},
      // The steaming ends 3.0 s after the steamer meets the dirt; its helper waits 3.1 s.
      {{&FaceSpaTest::squeezeAndPowderAll, &FaceSpaTest::cucumberRest, &FaceSpaTest::pouchRest,
        &FaceSpaTest::steaming},
       0.85},
  };
  // clang-format on
  for (const Order& order : orders) {
    resetGameState();
    SELECTED_CHAR = 2;
    open();
    const int before = h.audio().playCount("level_complete.mp3");
    for (Treatment t : order.treatments) (this->*t)();
    h.wait(order.quiet);
    EXPECT_EQ(h.audio().playCount("level_complete.mp3"), before);
    h.wait(0.15);
    EXPECT_EQ(h.audio().playCount("level_complete.mp3"), before + 1);
    EXPECT_EQ(CHAR_2_UNLOCK_LVL_3, 1);
    EXPECT_EQ(CHAR_1_UNLOCK_LVL_3, 0);
    EXPECT_EQ(savedKeys().at("CHAR_2_UNLOCK_LVL_3_KEY"), 1);
    h.wait(1.0);
    EXPECT_NEAR(place("LC_lvl_btn.png").y, 410, 0.5);

    h.tap(kNextLevelButton.x, kNextLevelButton.y);
    h.wait(0.6);
    EXPECT_EQ(h.sceneName(), "MakeUpScene");
  }
}

}  // namespace
