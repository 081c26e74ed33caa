// Level 1, the hair spa: the girl's layers, the paged tool desk, the eight
// hair steps with their progress-as-opacity rule, the looping tool sounds,
// and the level's completion.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/GameState.h"
#include "TestSupport.h"
#include "Classes/HairSpa.h"
#include "ScreenTest.h"
#include "engine/Audio.h"
#include "engine/AudioBackend.h"
#include "engine/Director.h"
#include "engine/ParticleEmitter.h"
#include "engine/Services.h"
#include "engine/Store.h"
#include "platform/Harness.h"
#include "TestSupport.h"

namespace {

using testing_support::RecordedAudio;
using testing_support::RecordingBackend;

using engine::Vec2;
using platform::Placement;

// Where the tools lie on their pages, and a point over the hair.
constexpr Vec2 kShampoo{200, 138};  // shampoo 1 on page 0, shampoo 2 on page 1
// Tool points are in the units that h.down and h.tap take. Node positions are these multiplied by
// h.sx() and h.sy(), so a value read straight from a node has to be divided first.
constexpr Vec2 kShower{565, 90};    // showers 1, 2 and 3 on pages 0, 1 and 2
constexpr Vec2 kConditioner{230, 135};
constexpr Vec2 kDryer{230, 100};
constexpr Vec2 kTowel{570, 100};
constexpr Vec2 kNextArrow{714, 235};
constexpr Vec2 kPrevArrow{55, 235};
// drag() swings between this point and one 8 to its right, so x is 384 on even moves and 392 on
// odd ones.
constexpr Vec2 kOverHair{384, 760};
constexpr Vec2 kNextLevelButton{384, 410};
// One move changes a layer's opacity by one, so a full step from 0 to 255, or back, takes 255
// moves.
constexpr int kStepMoves = 255;

class HairSpaTest : public testing_support::ScreenTest<HairSpa> {
 protected:
  // The shower water over the hair, whichever of its frames it shows.
  Placement water() {
    // The running animation swaps the node's picture, so a lookup by one fixed name would fail for
    // part of each loop. The first frame name found wins.
    for (const char* frame : {"water_anim_1.png", "water_anim_2.png", "water_anim_3.png"})
      if (!h.nodesShowing(frame).empty()) return place(frame);
    // Adds a failure but still returns an empty placement, so the calling test runs on to its
    // other checks.
    ADD_FAILURE() << "no shower water picture";
    return {};
  }
  int opacity(const std::string& picture) { return int(place(picture).opacity); }

  // Picks the tool up and moves the finger `moves` times, to and fro over the hair.
  void drag(Vec2 tool, int moves, Vec2 over = kOverHair) {
    // The finger stays down when this returns, so a test can look at the held state. The caller
    // has to lift() before the next drag.
    h.down(tool.x, tool.y);
    for (int i = 0; i < moves; ++i) h.move(over.x + float(i % 2) * 8, over.y);
  }
  void lift(Vec2 at = kOverHair) { h.up(at.x, at.y); }
  void page(Vec2 arrow) {
    h.tap(arrow.x, arrow.y);
    // Longer than the half-second slide, so the tools lie at their page points before the next
    // press.
    h.wait(0.6);
  }
  // Plays the steps from the current one up to (not including) step `until`.
  void playUntil(int until) {
    // Reads the current step afresh on each pass, so it can take over a half-played level. It
    // expects the desk on the page where the previous step left it: steps 3, 5 and 7 each page
    // forward once, which gives pages 0, 0, 1, 1, 2, 2, 3, 3 for steps 1 to 8.
    for (int steps = 0; screen()->currentStep() != until; ++steps) {
      // Stops a level that no longer advances from looping forever. playUntil(0) still passes:
      // after eight passes the step is 0, and the loop condition ends the loop before this check
      // is reached.
      if (steps == 8) {
        ADD_FAILURE() << "step " << until << " never came; the spa stays at step " << screen()->currentStep();
        return;
      }
      switch (screen()->currentStep()) {
        case 1: drag(kShampoo, kStepMoves); break;
        case 2: drag(kShower, kStepMoves); break;
        case 3:
          page(kNextArrow);
          drag(kShampoo, kStepMoves);
          break;
        case 4: drag(kShower, kStepMoves); break;
        case 5:
          page(kNextArrow);
          drag(kConditioner, kStepMoves);
          break;
        case 6: drag(kShower, kStepMoves); break;
        case 7:
          page(kNextArrow);
          drag(kDryer, kStepMoves);
          break;
        // One move is enough here, because the towel step ends on contact and not by a count of
        // moves.
        case 8: drag(kTowel, 1, {384, 600}); break;
        // Step 0 means the level is over. Returning adds no failure, so a caller that wanted
        // another step has to notice through its own checks.
        default: return;
      }
      // The step's end has already taken the tool from the finger, but the touch itself is still
      // down and must end before the next press.
      lift();
    }
  }
};

// ---------------------------------------------------------------- layout

TEST_F(HairSpaTest, TheGirlIsBuiltWithWetHairAndAnUntreatedFace) {
  // Set before open(), because the girl's pictures are chosen by this number while the screen is
  // built.
  SELECTED_CHAR = 2;
  open();
  EXPECT_EQ(h.nodesShowing("spa_char_2.png").size(), 1u);
  EXPECT_EQ(h.nodesShowing("spa_close_2.png").size(), 1u);
  EXPECT_EQ(opacity("hair001_wet.png"), 255);
  // Layers that a step fades in start at opacity 0, while those switched on at once, checked
  // below, start invisible. The two kinds of hiding are not interchangeable: the steps count on
  // the opacity values.
  EXPECT_EQ(opacity("Hair_blue.png"), 0);
  EXPECT_EQ(opacity("Hair_red.png"), 0);
  EXPECT_EQ(opacity("hair001.png"), 0);
  EXPECT_EQ(opacity("hair_conditioner.png"), 0);
  EXPECT_FALSE(place("spasection_head towel.png").visible);
  EXPECT_FALSE(place("spa_close_2.png").visible);
  EXPECT_FALSE(place("water_anim_1.png").visible);
  EXPECT_EQ(opacity("spasection_dirty-face.png"), 200);
  EXPECT_EQ(opacity("Spa_dirty_face_2.png"), 200);
  EXPECT_EQ(h.nodesShowing("pimple_01.png").size(), 6u);
  EXPECT_NEAR(place("pimple_01.png").x, place("acne_shadow.png").x + 10, 0.01);
  // Only the sum of the two cut pictures is fixed here, not how the four cuts divide between them.
  EXPECT_EQ(h.nodesShowing("cut_1.png").size() + h.nodesShowing("cut_4.png").size(), 4u);
  EXPECT_NEAR(place("spasection_head towel.png").x, 390, 0.01);
  EXPECT_NEAR(place("spasection_head towel.png").y, 715, 0.01);
}

// All seven hair layers share z 9, so z alone cannot tell which covers which. Their order among
// the screen's children decides it, and that is what this list pins down.
TEST_F(HairSpaTest, TheHairLayersStackInTheirOrderAboveTheFace) {
  open();
  std::vector<std::string> drawn;
  for (engine::Node* child : h.screen()->children())
    if (auto* s = dynamic_cast<engine::Sprite*>(child); s && child->zOrder() == 9) drawn.push_back(s->pictureName());
  const std::vector<std::string> expected = {
      "hair001_wet.png",           "Hair_blue.png",    "Hair_red.png",        "hair001.png",
      "spasection_head towel.png", "water_anim_1.png", "hair_conditioner.png"};
  EXPECT_EQ(drawn, expected);
  EXPECT_EQ(place("spa_close_1.png").z, 1);
  EXPECT_EQ(place("spa_char_1.png").z, 0);
  EXPECT_EQ(place("dryer_desk.png").z, 50);
  EXPECT_EQ(place("next_btn.png").z, 1000);
}

// A frame lasts about 0.3 s, so the looks at 0.35, 0.65 and 0.95 s fall just inside the second,
// the third and again the first frame. The animation runs although the water is still invisible,
// and nodesShowing counts it all the same.
TEST_F(HairSpaTest, TheShowerWaterRunsTwiceThroughItsFramesAndStartsOver) {
  open();
  EXPECT_EQ(h.nodesShowing("water_anim_1.png").size(), 1u);
  h.wait(0.35);
  EXPECT_EQ(h.nodesShowing("water_anim_2.png").size(), 1u);
  h.wait(0.3);
  EXPECT_EQ(h.nodesShowing("water_anim_3.png").size(), 1u);
  h.wait(0.3);
  EXPECT_EQ(h.nodesShowing("water_anim_1.png").size(), 1u);  // the second loop
}

// The previous arrow's 50 is only its opening value: once the desk has been paged away and back to
// page 0 it rests at 100. The pulse takes one second up to 1.1 and one second back to 1.0.
TEST_F(HairSpaTest, TheDeskStartsOnPageZeroWithThePulsingShampooAndADimPreviousArrow) {
  HairSpa* level = open();
  EXPECT_EQ(level->currentStep(), 1);
  EXPECT_EQ(level->deskPage(), 0);
  EXPECT_EQ(opacity("prev_btn.png"), 50);
  EXPECT_EQ(opacity("next_btn.png"), 255);
  EXPECT_NEAR(place("shampoo1.png").x, 200, 0.01);
  EXPECT_NEAR(place("spasection_shower.png").x, 565, 0.01);
  EXPECT_NEAR(place("spasection_towel.png").scaleX, 1.2, 1e-4);
  h.wait(1.0);
  EXPECT_NEAR(place("shampoo1.png").scaleX, 1.1, 0.01);
  EXPECT_NEAR(place("shampoo1.png").scaleY, 1.1, 0.01);
  EXPECT_NEAR(place("spasection_shower.png").scaleX, 1.0, 1e-4);  // not its step yet
  h.wait(1.0);
  EXPECT_NEAR(place("shampoo1.png").scaleX, 1.0, 0.01);
}

// ---------------------------------------------------------------- the pager

TEST_F(HairSpaTest, ThePagerStopsAtBothEndsAndSetsTheArrowOpacities) {
  HairSpa* level = open();
  page(kPrevArrow);  // on page 0: only the pop
  EXPECT_EQ(level->deskPage(), 0);
  EXPECT_NEAR(place("shampoo1.png").x, 200, 0.01);
  EXPECT_EQ(opacity("prev_btn.png"), 50);
  // The arrow must end its pop with the same scale on both axes of the screen, not stretched with
  // the layout. If sx were 0.75 and sy 1.0, both products below would have to be 0.875.
  const float uniform = (h.sx() + h.sy()) / 2;
  EXPECT_NEAR(place("prev_btn.png").scaleX * h.sx(), uniform, 1e-4);
  EXPECT_NEAR(place("prev_btn.png").scaleY * h.sy(), uniform, 1e-4);

  page(kNextArrow);
  EXPECT_EQ(level->deskPage(), 1);
  EXPECT_EQ(opacity("prev_btn.png"), 255);
  // Tools of earlier pages wait at x -500 and tools of later pages at 1524, so the direction of
  // paging can be read from where a tool went.
  EXPECT_NEAR(place("shampoo1.png").x, -500, 0.01);
  EXPECT_NEAR(place("shampoo2.png").x, 200, 0.01);
  EXPECT_NEAR(place("shampoo2.png").y, 138, 0.01);
  // The showers share one picture name. Index 1 picks shower 2, which now lies where shower 1 lay
  // on page 0.
  EXPECT_NEAR(place("spasection_shower.png", 1).x, 565, 0.01);

  page(kNextArrow);
  EXPECT_NEAR(place("conditioner.png").x, 230, 0.01);
  EXPECT_NEAR(place("conditioner.png").y, 135, 0.01);
  page(kNextArrow);
  EXPECT_EQ(level->deskPage(), 3);
  EXPECT_EQ(opacity("next_btn.png"), 100);
  EXPECT_NEAR(place("dryer_desk.png").x, 230, 0.01);
  EXPECT_NEAR(place("spasection_towel.png").x, 570, 0.01);

  page(kNextArrow);  // on page 3: only the pop
  EXPECT_EQ(level->deskPage(), 3);
  EXPECT_EQ(opacity("next_btn.png"), 100);
  EXPECT_NEAR(place("dryer_desk.png").x, 230, 0.01);

  page(kPrevArrow);
  EXPECT_EQ(level->deskPage(), 2);
  EXPECT_EQ(opacity("next_btn.png"), 255);
  // Paging back sends the dryer out to the right, the side it came in from.
  EXPECT_NEAR(place("dryer_desk.png").x, 1524, 0.01);
  EXPECT_NEAR(place("conditioner.png").x, 230, 0.01);
  page(kPrevArrow);
  page(kPrevArrow);
  EXPECT_EQ(level->deskPage(), 0);
  EXPECT_EQ(opacity("prev_btn.png"), 100);
  EXPECT_NEAR(place("shampoo1.png").x, 200, 0.01);
  EXPECT_NEAR(place("shampoo2.png").x, 1524, 0.01);
}

// The slide covers 700 units in half a second at constant speed, about 23 units in a sixtieth of a
// second. The tolerance of 25 at the middle, x -150, therefore allows one frame and would catch
// most easing curves only where they stray from the middle.
TEST_F(HairSpaTest, ASlideTakesHalfASecondWithoutEasing) {
  open();
  h.tap(kNextArrow.x, kNextArrow.y);  // two frames of the slide have run
  h.wait(0.25 - 2.0 / 60);
  EXPECT_NEAR(place("shampoo1.png").x, (200 + -500) / 2.0, 25);  // within a frame of the middle
  h.wait(0.25);
  EXPECT_NEAR(place("shampoo1.png").x, -500, 0.01);
  // The slide changes the height too: the bottle lies at y 138 on its page but waits at 110 beside
  // it.
  EXPECT_NEAR(place("shampoo1.png").y, 110, 0.01);
}

// ---------------------------------------------------------------- steps

TEST_F(HairSpaTest, ShampooNeedsExactly255MovesOverTheHair) {
  HairSpa* level = open();
  // One move short of the end: the foam is at 254, the tool is still held, the eyes are closed and
  // no burst of particles has started.
  drag(kShampoo, kStepMoves - 1);
  EXPECT_EQ(opacity("Hair_blue.png"), 254);
  EXPECT_EQ(level->currentStep(), 1);
  EXPECT_EQ(level->draggedTool(), 1);
  EXPECT_TRUE(place("spa_close_1.png").visible);
  EXPECT_EQ(emitters("Hair_Plist.plist"), 0);

  // Move 255 ends the step by itself, with the finger still down. The tool is dropped, the eyes
  // open and one emitter appears at that moment, not at the release.
  h.move(kOverHair.x, kOverHair.y);
  EXPECT_EQ(opacity("Hair_blue.png"), 255);
  EXPECT_EQ(level->currentStep(), 2);
  EXPECT_EQ(level->draggedTool(), 0);
  EXPECT_FALSE(place("spa_close_1.png").visible);
  EXPECT_EQ(emitters("Hair_Plist.plist"), 1);

  h.move(kOverHair.x, kOverHair.y);  // the step is over: the finger holds nothing
  lift();
  EXPECT_EQ(opacity("Hair_blue.png"), 255);
}

// The moves jump among four far-apart points, x 150 or 600 and y 300 or 900, yet each adds exactly
// one. Progress scaled by distance or speed would end the step before move 255.
TEST_F(HairSpaTest, TheFingersSpeedAndDistancePlayNoPart) {
  HairSpa* level = open();
  h.down(kShampoo.x, kShampoo.y);
  for (int i = 0; i < kStepMoves - 1; ++i) h.move(i % 2 ? 150.0f : 600.0f, i % 3 ? 300.0f : 900.0f);
  EXPECT_EQ(level->currentStep(), 1);
  h.move(384, 700);
  EXPECT_EQ(level->currentStep(), 2);
}

// The foam's opacity is itself the progress, so it must neither reset nor decay between drags: 100
// moves, then 1, then 154 make the 255 that end the step.
TEST_F(HairSpaTest, AHalfDoneFoamSurvivesLiftingTheFingerAndTheHandComesBack) {
  HairSpa* level = open();
  drag(kShampoo, 100);
  EXPECT_NEAR(place("hand.png").x, kOverHair.x + 8, 0.01);  // the last move
  EXPECT_EQ(place("hand.png").z, 500);
  lift();
  EXPECT_EQ(level->draggedTool(), 0);
  EXPECT_FALSE(place("spa_close_1.png").visible);
  h.wait(0.5);
  EXPECT_NEAR(place("hand.png").x, 565, 0.01);  // under shower 1
  EXPECT_NEAR(place("hand.png").y, -600, 0.01);
  EXPECT_EQ(opacity("Hair_blue.png"), 100);

  h.wait(2.0);
  EXPECT_EQ(opacity("Hair_blue.png"), 100);
  h.down(kShampoo.x, kShampoo.y);
  EXPECT_NEAR(place("hand.png").y, -600, 0.01);  // the hand waits for the first move
  h.move(300, 650);
  EXPECT_NEAR(place("hand.png").x, 300, 0.01);
  EXPECT_NEAR(place("hand.png").y, 650, 0.01);
  EXPECT_EQ(opacity("Hair_blue.png"), 101);
  for (int i = 0; i < 154; ++i) h.move(300, 650);
  EXPECT_EQ(level->currentStep(), 2);
}

// Three wrong choices are tried: a visible tool of a later step, a later tool that is not on the
// page, and that same tool once it is. Each must leave the finger empty and the hair layers as
// they were.
TEST_F(HairSpaTest, OnlyTheCurrentStepsToolReacts) {
  HairSpa* level = open();
  drag(kShower, 20);  // shower 1 is on the visible page, but step 1 wants the shampoo
  EXPECT_EQ(level->draggedTool(), 0);
  EXPECT_EQ(opacity("Hair_blue.png"), 0);
  EXPECT_TRUE(place("spasection_shower.png").visible);
  EXPECT_GT(place("spasection_shower_back.png").x, 10000);
  EXPECT_FALSE(water().visible);
  lift();

  playUntil(2);
  drag(kShampoo, 20);  // shampoo 2 is not current (and not on the page): nothing
  EXPECT_EQ(level->draggedTool(), 0);
  lift();
  page(kNextArrow);
  drag(kShampoo, 20);  // shampoo 2 on the page now, but step 2 wants shower 1
  EXPECT_EQ(level->draggedTool(), 0);
  EXPECT_EQ(opacity("Hair_red.png"), 0);
  // Still full, so the refused drag did not rinse the foam of step 1 either.
  EXPECT_EQ(opacity("Hair_blue.png"), 255);
  lift();
}

TEST_F(HairSpaTest, ThePulseMovesToTheNextToolEvenOnAnotherPage) {
  HairSpa* level = open();
  playUntil(3);  // shampoo 1 and shower 1 done, on page 0
  EXPECT_EQ(level->deskPage(), 0);
  // The pulse stops at whatever scale it has reached, not at 1.0, so the test remembers that value
  // and checks that it no longer changes.
  const float showerScale = place("spasection_shower.png").scaleX;
  h.wait(1.0);
  EXPECT_NEAR(place("shampoo2.png").scaleX, 1.1, 0.02);                   // pulsing off the page
  EXPECT_NEAR(place("spasection_shower.png").scaleX, showerScale, 1e-5);  // stopped where it was
  EXPECT_EQ(h.nodesShowing("shampoo1.png").at(0)->runningActionCount(), 0);

  page(kNextArrow);
  EXPECT_NEAR(place("shampoo2.png").x, 200, 0.01);
  // The slide moves the same node that pulses. A page turn that cleared all of the node's actions
  // would end the pulse, so it must still be running after the slide.
  EXPECT_GT(node("shampoo2.png")->runningActionCount(), 0);
  const float a = place("shampoo2.png").scaleX;
  h.wait(0.3);
  EXPECT_NE(place("shampoo2.png").scaleX, a);
}

// A rinse runs the shampoo's count backwards: the first move takes 255 to 254, 253 more leave 1,
// and the last reaches 0 and ends the step. The desk picture is hidden meanwhile and a separate
// shower head follows the finger.
TEST_F(HairSpaTest, TheShowerRinsesTheFoamWithWaterRunningAndAParkedHeadAfterwards) {
  HairSpa* level = open();
  playUntil(2);
  h.down(kShower.x, kShower.y);
  EXPECT_EQ(place("spasection_shower_back.png").z, 300);
  EXPECT_GT(place("spasection_shower_back.png").x, 10000);  // it jumps under the finger at the first move
  h.move(400, 700);
  EXPECT_FALSE(place("spasection_shower.png").visible);
  // The head is held 40 left of and 45 above the finger.
  EXPECT_NEAR(place("spasection_shower_back.png").x, 400 - 40, 0.01);
  EXPECT_NEAR(place("spasection_shower_back.png").y, 700 + 45, 0.01);
  EXPECT_TRUE(water().visible);
  EXPECT_TRUE(place("spa_close_1.png").visible);
  EXPECT_TRUE(place("spa_eyes_back.png").visible);  // only shower 2 hides the eye surround
  EXPECT_EQ(opacity("Hair_blue.png"), 254);
  EXPECT_EQ(h.audio().playCount("Shower.mp3"), 1);
  for (int i = 0; i < 253; ++i) h.move(400, 700);
  EXPECT_EQ(opacity("Hair_blue.png"), 1);
  h.move(400, 700);
  EXPECT_EQ(opacity("Hair_blue.png"), 0);
  EXPECT_EQ(level->currentStep(), 3);
  EXPECT_TRUE(place("spasection_shower.png").visible);
  EXPECT_GT(place("spasection_shower_back.png").x, 10000);
  // One burst for each finished step: the shampoo's and now the rinse's.
  EXPECT_EQ(emitters("Hair_Plist.plist"), 2);
  EXPECT_EQ(h.audio().playCount("Shower.mp3"), 1);  // one loop for the whole drag
  lift();
}

// Three moves take the second foam from 255 to 252. The release must bring the eye surround back
// although the step is only half done.
TEST_F(HairSpaTest, ShowerTwoHidesTheEyeSurroundWhileRinsing) {
  open();
  playUntil(4);
  drag(kShower, 3);
  EXPECT_FALSE(place("spa_eyes_back.png").visible);
  lift();
  EXPECT_TRUE(place("spa_eyes_back.png").visible);
  EXPECT_EQ(opacity("Hair_red.png"), 252);
}

TEST_F(HairSpaTest, ARinseOutsideTheHairsBoxRinsesNothingButStillRunsTheWater) {
  open();
  playUntil(2);
  // The box is in node units, so its right edge is divided by sx to get a touch point. The drag
  // then swings between 4 and 12 units beyond that edge.
  const engine::Rect hair = node("hair001_wet.png")->boundingBox();
  const Vec2 beside{hair.maxX() / h.sx() + 4, 500};
  drag(kShower, 30, beside);
  EXPECT_EQ(opacity("Hair_blue.png"), 255);
  EXPECT_EQ(h.audio().playCount("Shower.mp3"), 1);
  EXPECT_FALSE(place("spasection_shower.png").visible);
  EXPECT_TRUE(water().visible);
  lift(beside);
  EXPECT_FALSE(water().visible);
}

// Each move takes one from the wet layer and gives one to the dry layer, so the two opacities add
// up to 255 throughout: 155 and 100 after 100 moves, 1 and 254 after 254.
TEST_F(HairSpaTest, TheDryerLowersWetHairAndRaisesDryHairInLockstep) {
  HairSpa* level = open();
  playUntil(7);
  EXPECT_EQ(opacity("hair_conditioner.png"), 0);
  // playUntil(7) stops before playing step 7, so the desk is still on page 2 and the dryer has to
  // be fetched.
  page(kNextArrow);
  h.down(kDryer.x, kDryer.y);
  EXPECT_EQ(place("dryer_desk.png").z, 500);
  for (int i = 0; i < 100; ++i) h.move(384, 650);
  EXPECT_EQ(opacity("hair001_wet.png"), 155);
  EXPECT_EQ(opacity("hair001.png"), 100);
  EXPECT_NEAR(place("dryer_desk.png").x, 384 - 20, 0.01);
  EXPECT_NEAR(place("dryer_desk.png").y, 650 + 50, 0.01);
  EXPECT_NEAR(place("dryer_desk.png").rotation, 40, 1e-4);
  EXPECT_TRUE(place("spa_close_1.png").visible);
  lift();
  // The release puts the dryer back upright in its place, while the two hair layers keep their
  // opacities for the next drag to go on from.
  EXPECT_NEAR(place("dryer_desk.png").x, 230, 0.01);
  EXPECT_NEAR(place("dryer_desk.png").rotation, 0, 1e-4);

  h.down(kDryer.x, kDryer.y);
  for (int i = 0; i < 154; ++i) h.move(384, 650);
  EXPECT_EQ(opacity("hair001_wet.png"), 1);
  EXPECT_EQ(opacity("hair001.png"), 254);
  h.move(384, 650);
  EXPECT_EQ(opacity("hair001_wet.png"), 0);
  EXPECT_EQ(opacity("hair001.png"), 255);
  EXPECT_EQ(level->currentStep(), 8);
  EXPECT_NEAR(place("dryer_desk.png").x, 230, 0.01);
  lift();
}

// The towel counts no moves. At x 384 the boxes do not yet meet with the finger at y 400 but do at
// 430, and that one move finishes the level.
TEST_F(HairSpaTest, TheTowelEndsTheLevelAtItsFirstContactWithTheHeadTowel) {
  HairSpa* level = open();
  playUntil(8);
  h.down(kTowel.x, kTowel.y);
  h.move(700, 250);  // the towel's box still below and beside the head towel's
  EXPECT_EQ(level->currentStep(), 8);
  EXPECT_NEAR(place("spasection_towel.png").x, 700, 0.01);
  EXPECT_FALSE(place("spa_close_1.png").visible);  // the eyes stay open
  h.move(384, 400);
  EXPECT_EQ(level->currentStep(), 8);
  h.move(384, 430);
  EXPECT_EQ(level->currentStep(), 0);
  EXPECT_TRUE(place("spasection_head towel.png").visible);
  EXPECT_FALSE(place("hair001_wet.png").visible);
  EXPECT_FALSE(place("hair001.png").visible);
  EXPECT_FALSE(place("hair_conditioner.png").visible);
  EXPECT_NEAR(place("spasection_towel.png").x, 570, 0.01);
  EXPECT_NEAR(place("spasection_towel.png").y, 100, 0.01);
  // Steps 1 to 7 leave one emitter each.
  EXPECT_EQ(emitters("Hair_Plist.plist"), 7);  // none for the towel
  lift();

  // Together with the next wait this brackets the delay: the completion sound comes between 0.9
  // and 1.1 s after the last step. The frame then needs up to another second to drop to y 410,
  // where kNextLevelButton expects its button.
  h.wait(0.9);
  EXPECT_EQ(h.audio().playCount("level_complete.mp3"), 0);
  h.wait(0.2);
  EXPECT_EQ(h.audio().playCount("level_complete.mp3"), 1);
  h.wait(1.0);
  EXPECT_NEAR(place("LC_lvl_btn.png").y, 410, 0.5);
}

TEST_F(HairSpaTest, EveryTouchEndWritesItsPointToTheLog) {
  open();
  // Started after open(), so lines logged while the screen is built are not counted.
  testing_support::LogCapture log;
  h.tap(400, 300);
  ASSERT_EQ(log.lines.size(), 1u);
  char expected[64];
  // The log holds the point in node units, hence the factors sx and sy. Formatting with the same
  // pattern gives the same number of decimals to compare.
  std::snprintf(expected, sizeof expected, "x==>%f,y==>%f", 400 * h.sx(), 300 * h.sy());
  EXPECT_EQ(log.lines[0], expected);
}

// ---------------------------------------------------------------- sounds

TEST_F(HairSpaTest, ALoopingToolSoundPlaysOncePerDragAndStopsAtTheRelease) {
  open();
  drag(kShampoo, 10);
  lift();
  drag(kShampoo, 10);
  // Twenty moves in two drags give two plays, so the sound starts with a drag and not with each
  // move.
  EXPECT_EQ(h.audio().playCount("Mask.mp3"), 2);
  lift();
  EXPECT_EQ(h.audio().playCount("Mask.mp3"), 2);
}

TEST_F(HairSpaTest, WithSoundOffNoToolSoundStarts) {
  // Set before open(), so the screen is built with sound already off.
  MUSIC = 0;
  open();
  drag(kShampoo, 10);
  lift();
  // Takes over from the ten moves above: the shampoo needs only 245 more, and the last ten of its
  // 255 find no tool in the finger. The rinse follows, so both looping sounds had their chance to
  // start.
  playUntil(3);
  EXPECT_EQ(h.audio().playCount("Mask.mp3"), 0);
  EXPECT_EQ(h.audio().playCount("Shower.mp3"), 0);
}

TEST_F(HairSpaTest, LeavingMidDragStopsTheLoopingSound) {
  // Put in place before the screen opens, so the sounds it starts reach the recording device,
  // which keeps a handle for each.
  RecordedAudio recorded;
  RecordingBackend* device = recorded.device;
  open();
  drag(kShampoo, 10);  // the finger is still down
  ASSERT_EQ(device->started.size(), 1u);
  const int handle = device->started.begin()->first;
  EXPECT_NE(device->started.begin()->second.find("Mask.mp3"), std::string::npos);
  EXPECT_TRUE(device->stopped.empty());

  // Leaves without a release, so neither the lift nor the end of a step can be what stops the
  // loop. The handle stopped must be the one that was started.
  h.back();
  h.wait(0.6);
  EXPECT_EQ(h.sceneName(), "Level_Screen");
  EXPECT_EQ(device->stopped, std::vector<int>{handle});
}

TEST_F(HairSpaTest, ReleasingAndEndingAStepStopTheLoopByItsHandle) {
  RecordedAudio recorded;
  RecordingBackend* device = recorded.device;
  open();
  drag(kShampoo, 5);
  lift();
  ASSERT_EQ(device->stopped.size(), 1u);
  // The 5 earlier moves and these 250 make 255, so the step ends while the finger is down and
  // stops the second drag's loop.
  drag(kShampoo, kStepMoves - 5);  // ends the step with the finger down
  ASSERT_EQ(device->stopped.size(), 2u);
  EXPECT_NE(device->stopped[0], device->stopped[1]);
  lift();
  // The later release must not stop the loop a second time.
  EXPECT_EQ(device->stopped.size(), 2u);
}

// ---------------------------------------------------------------- completion

TEST_F(HairSpaTest, CompletionUnlocksLevelTwoForTheChosenGirlOnly) {
  SELECTED_CHAR = 3;
  open();
  playUntil(0);
  // The unlock belongs to the completion, which comes about a second after the towel, not to the
  // towel's contact.
  h.wait(1.1);
  EXPECT_EQ(CHAR_3_UNLOCK_LVL_2, 1);
  EXPECT_EQ(CHAR_1_UNLOCK_LVL_2, 0);
  EXPECT_EQ(CHAR_2_UNLOCK_LVL_2, 0);
  EXPECT_EQ(CHAR_3_UNLOCK_LVL_3, 0);
  // at() throws when the key was never saved, which also fails the test. For the other girl the
  // next check accepts a missing key as well as a saved 0.
  EXPECT_EQ(savedKeys().at("CHAR_3_UNLOCK_LVL_2_KEY"), 1);
  EXPECT_EQ(savedKeys().count("CHAR_1_UNLOCK_LVL_2_KEY") ? savedKeys().at("CHAR_1_UNLOCK_LVL_2_KEY") : 0, 0);
}

// The finished level is at step 0, so no tool matches the current step and the drags pick nothing
// up, although towel and dryer still lie on the visible page 3.
TEST_F(HairSpaTest, AfterTheTowelOnlyTheNextLevelButtonReactsAndLeadsToTheFaceSpa) {
  HairSpa* level = open();
  playUntil(0);
  h.wait(2.2);  // final_screen and the frame's drop
  drag(kTowel, 5);
  EXPECT_EQ(level->draggedTool(), 0);
  EXPECT_NEAR(place("spasection_towel.png").x, 570, 0.01);
  lift();
  drag(kDryer, 5);
  EXPECT_EQ(level->draggedTool(), 0);
  lift();
  page(kPrevArrow);  // the desk still pages
  EXPECT_EQ(level->deskPage(), 2);
  h.tap(74, 812);  // the settings button is off
  h.wait(0.6);
  EXPECT_TRUE(level->panelClosed());

  // Counted before the tap, because the earlier arrow and settings taps may already have added to
  // either number.
  const int ads = h.host().callCount("showInterstitial");
  const int taps = h.audio().playCount("Tap_Sound.mp3");
  h.tap(kNextLevelButton.x, kNextLevelButton.y);
  EXPECT_EQ(h.host().callCount("showInterstitial"), ads + 1);
  EXPECT_EQ(h.audio().playCount("Tap_Sound.mp3"), taps + 1);
  h.wait(0.6);
  EXPECT_EQ(h.sceneName(), "SpaScene");
}

// Visibility and listening are separate: the test moves the button to its final place by hand
// while the towel step is still open, and the tap must neither change the scene nor advance the
// step.
TEST_F(HairSpaTest, TheNextLevelButtonSleepsUntilTheLastStep) {
  HairSpa* level = open();
  playUntil(8);
  // Even with the frame in view, the button only listens once the towel is on.
  node("LC_lvl_btn.png")->setPosition(kNextLevelButton.x * h.sx(), kNextLevelButton.y * h.sy());
  h.tap(kNextLevelButton.x, kNextLevelButton.y);
  h.wait(0.6);
  EXPECT_EQ(h.sceneName(), "HairSpa");
  EXPECT_EQ(level->currentStep(), 8);
}

}  // namespace
