// Level 4, face painting: the girl redrawn from the makeup level's choices,
// the desks and their popup of masks, the brush and its strokes, completion
// and the way on to the dress-up; and, read back pixel by pixel, the reveal
// of the mask through the canvas.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/GameApp.h"
#include "Classes/GameState.h"
#include "Classes/Paint_Scene.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Menu.h"
#include "engine/RenderTarget.h"
#include "engine/Renderer.h"
#include "engine/Shader.h"
#include "engine/Store.h"
#include "platform/Harness.h"
#include "ScreenTest.h"
#include "TestSupport.h"

namespace {

namespace fs = std::filesystem;
using engine::Vec2;
using platform::Placement;
using testing_support::LogCapture;
using testing_support::RecordedAudio;

// Where things are (design units).
constexpr Vec2 kDesks[4] = {{700, 750}, {700, 600}, {700, 450}, {700, 300}};
// A grid of three columns (x 192, 384, 576) and three rows (y 712, 512, 312), read left to right
// from the top. The close button fills the top left place, so the first mask sits in the middle
// column.
constexpr Vec2 kSlots[6] = {{384, 712}, {576, 712}, {192, 512}, {384, 512}, {576, 512}, {192, 312}};
constexpr Vec2 kCloseButton{192, 712};
constexpr Vec2 kBrush{400, 100};
constexpr Vec2 kNext{600, 850};
constexpr Vec2 kSettings{74, 812};
// Far outside the 768 by 1024 design area. Popup parts and the held brush that are put away are
// checked by this position, not by their visibility.
constexpr Vec2 kParked{50000, 50000};
// The finger over the cheek, inside every mask's box; and outside the box.
constexpr Vec2 kOnFace{383, 500};
constexpr Vec2 kOffFace{120, 300};
// The tip paints up and to the left of the finger: with the finger at (383, 500) it is at (343,
// 580), with the finger at (120, 300) at (80, 380). Add this to a finger position to get the tip,
// subtract it to go from tip to finger.
constexpr Vec2 kTipFromFinger{-40, 80};

// In the launched game, as the painting level is reached.
class PaintTest : public testing_support::ScreenTest<Paint_Scene> {
 protected:
  // Launches the game but leaves the painting level closed. Each test calls open() itself, after
  // setting the BRIDGE values, SELECTED_CHAR or MUSIC that the level is to start with.
  void SetUp() override {
    ScreenTest::SetUp();
    h.launch(std::make_unique<GameApp>());
  }
  Paint_Scene* paint() { return screen(); }
  // Opens desk d (1..4) and takes the mask in slot s (1..6).
  void choose(int desk, int slot) {
    // The first tap must open the popup, for the second one lands on a thumbnail in it. The mask's
    // number is 6 * (desk - 1) + slot, so choose(3, 4) takes mask 16.
    tap(kDesks[desk - 1]);
    tap(kSlots[slot - 1]);
  }
  // Presses without letting go, so that the moveTo() calls after it belong to the same touch;
  // lift() ends it.
  void pickUpBrush() { h.down(kBrush.x, kBrush.y); }
  void moveTo(Vec2 p) { h.move(p.x, p.y); }
  void lift(Vec2 p = kOnFace) { h.up(p.x, p.y); }
};

// ---------------------------------------------------------------- the girl

TEST_F(PaintTest, TheGirlWearsWhatTheMakeupLevelHandedOver) {
  SELECTED_CHAR = 2;
  // The makeup values all differ from one another, so a layer that took its number from the wrong
  // one would show a different picture name.
  BRIDGE_LIPS = 7, BRIDGE_EYES = 3, BRIDGE_HAIR = 12, BRIDGE_EYEBROW = 4, BRIDGE_EYELASH = 9;
  BRIDGE_EYESHADOW = 6, BRIDGE_BLUZER = 2, BRIDGE_EARINGS = 5, BRIDGE_NECKLACE = 11;
  Paint_Scene* p = open();
  struct Case {
    Paint_Scene::Layer layer;
    const char* picture;
    int z;
    bool shown;
  } cases[] = {
      {Paint_Scene::kGirl, "spa_char_2.png", 0, true},
      {Paint_Scene::kBlush, "makeup_blush_2.png", 0, true},
      {Paint_Scene::kEyeWhites, "eye_white.png", 5, true},
      {Paint_Scene::kEyes, "makeup_eyes_3.png", 8, true},
      {Paint_Scene::kClosedLids, "spa_close_2.png", 4, false},
      {Paint_Scene::kLips, "makeup_lips_7.png", 8, true},
      {Paint_Scene::kClosedLashes, "makeup_close_eyelash_9.png", 5, false},
      {Paint_Scene::kLashes, "makeup_eyelash_9.png", 5, true},
      {Paint_Scene::kEyebrows, "makeup_eyebrow_4.png", 8, true},
      {Paint_Scene::kEyeShadow, "makeup_eye_shadow_6.png", 4, true},
      {Paint_Scene::kNecklace, "makeup_necklace_11.png", 9, true},
      {Paint_Scene::kHair, "makeup_hair_12.png", 9, true},
      {Paint_Scene::kEarrings, "makeup_erring_5.png", 9, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    engine::Sprite* s = p->layer(c.layer);
    EXPECT_EQ(s->pictureName(), c.picture);
    EXPECT_EQ(s->zOrder(), c.z);
    EXPECT_EQ(s->isVisible(), c.shown);
    // Every feature that must stay in front of the paint lies above the canvas.
    if (c.z > 0) {
      EXPECT_GT(s->zOrder(), p->canvas()->zOrder());
    }
  }
  EXPECT_EQ(p->canvas()->zOrder(), 3);
  EXPECT_EQ(place("Paint_mask_1.png").z, 100);
  EXPECT_FALSE(place("Paint_mask_1.png").visible);
  // place() answers in design units and sx() turns a design width into layer units. The tip is
  // therefore parked at 100000 layer units, whatever the scale of the screen.
  EXPECT_NEAR(place("dott_sprite.png").x * h.sx(), 100000, 1);
}

// The handed over numbers go into the picture names as they are, sign included: -3 asks for
// makeup_hair_-3.png. The capture starts before open() because the layers are built, and the
// missing pictures logged, while the level opens.
TEST_F(PaintTest, AHandOverWithoutAPictureLeavesAnEmptyLayerAndOneLogLine) {
  BRIDGE_LIPS = 99;
  BRIDGE_HAIR = -3;
  LogCapture log;
  Paint_Scene* p = open();
  ASSERT_NE(p, nullptr);
  for (const char* missing : {"makeup_lips_99.png", "makeup_hair_-3.png"}) {
    const auto lines = std::count_if(log.lines.begin(), log.lines.end(),
                                     [&](const std::string& l) { return l.find(missing) != std::string::npos; });
    EXPECT_EQ(lines, 1) << missing;
  }
  EXPECT_EQ(p->layer(Paint_Scene::kLips)->contentSize().width, 0);
  // The level plays on.
  choose(1, 1);
  pickUpBrush();
  moveTo(kOnFace);
  EXPECT_EQ(BRIDGE_TATOO, 1);
}

// Counted from open(), the eyes are shut at 0.6 s, open at 0.9 s, still open at 3.7 s and shut
// again at 3.9 s. The brows' height is read before the first blink, as the mark that the dip and
// the return are measured from.
TEST_F(PaintTest, TheEyesBlinkAndTheBrowsDipAPointWhileTheyAreShut) {
  Paint_Scene* p = open();
  engine::Sprite* brows = p->layer(Paint_Scene::kEyebrows);
  const float y = brows->position().y;
  h.wait(0.6);
  EXPECT_FALSE(p->layer(Paint_Scene::kEyes)->isVisible());
  EXPECT_FALSE(p->layer(Paint_Scene::kEyeWhites)->isVisible());
  EXPECT_TRUE(p->layer(Paint_Scene::kClosedLids)->isVisible());
  EXPECT_TRUE(p->layer(Paint_Scene::kClosedLashes)->isVisible());
  EXPECT_TRUE(p->layer(Paint_Scene::kEyeShadow)->isVisible());
  EXPECT_FLOAT_EQ(brows->position().y, y - 1);
  h.wait(0.3);
  EXPECT_TRUE(p->layer(Paint_Scene::kEyes)->isVisible());
  EXPECT_FALSE(p->layer(Paint_Scene::kClosedLids)->isVisible());
  EXPECT_FLOAT_EQ(brows->position().y, y);
  h.wait(2.8);
  EXPECT_TRUE(p->layer(Paint_Scene::kEyes)->isVisible());
  h.wait(0.2);
  EXPECT_FALSE(p->layer(Paint_Scene::kEyes)->isVisible());
}

// ---------------------------------------------------------------- the popup

TEST_F(PaintTest, EachDeskOpensItsSixMasksAtOnceAndTheCloseButtonPutsThemAway) {
  Paint_Scene* p = open();
  h.wait(0.6);
  for (int desk = 1; desk <= 4; ++desk) {
    SCOPED_TRACE(desk);
    // The sound counts run on through the four rounds, so each round compares with the count taken
    // just before its own tap.
    const int sounds = h.audio().playCount("Tiara_Sound.mp3");
    tap(kDesks[desk - 1]);
    EXPECT_EQ(h.audio().playCount("Tiara_Sound.mp3"), sounds + 1);
    EXPECT_EQ(p->screenState(), Paint_Scene::kPopupOpen);
    EXPECT_FALSE(p->popupClosed());
    EXPECT_EQ(p->deskNumber(), desk);
    EXPECT_NEAR(place("Paint_Popup.png").x, 384, 0.5);
    EXPECT_NEAR(place("Disable_BTN.png").y, 712, 0.5);
    for (int n = 1; n <= 24; ++n) {
      const Placement t = place("Paint_thumb_" + std::to_string(n) + ".png");
      // Places thumbnail n relative to the open desk. With desk 2 open, thumbnails 7 to 12 get
      // slots 1 to 6, while 6 gives 0 and 13 gives 7, both out of range and so expected to be
      // parked.
      const int slot = n - 6 * (desk - 1);
      const Vec2 want = slot >= 1 && slot <= 6 ? kSlots[slot - 1] : kParked;
      EXPECT_NEAR(t.x, want.x, 0.5) << n;
      EXPECT_NEAR(t.y, want.y, 0.5) << n;
      EXPECT_EQ(t.z, 50);
    }
    const int closes = h.audio().playCount("Velly_Sound.mp3");
    tap(kCloseButton);
    EXPECT_EQ(h.audio().playCount("Velly_Sound.mp3"), closes + 1);
    EXPECT_EQ(p->screenState(), Paint_Scene::kPainting);
    EXPECT_NEAR(place("Paint_Popup.png").x, kParked.x, 0.5);
    EXPECT_NEAR(place("Paint_thumb_" + std::to_string(6 * desk) + ".png").x, kParked.x, 0.5);
    EXPECT_FALSE(p->maskChosen());
  }
}

// A stroke is painted first because it brings in the next button; only then can a tap on it show
// that the open popup holds it back. The tap sound count tells this at once, since an accepted tap
// plays the sound immediately while the change of screen takes time.
TEST_F(PaintTest, WhileThePopupIsOpenOnlyItsThumbnailsAndCloseButtonAnswer) {
  Paint_Scene* p = open();
  choose(1, 2);
  pickUpBrush();
  moveTo(kOnFace);
  lift();
  ASSERT_EQ(place("next.png").y, kNext.y);
  tap(kDesks[1]);
  const int unlocks = h.audio().playCount("Tap_Sound.mp3");
  for (Vec2 elsewhere : {kDesks[2], kBrush, kNext}) tap(elsewhere);
  EXPECT_EQ(p->deskNumber(), 2);
  EXPECT_FALSE(p->brushHeld());
  EXPECT_EQ(h.sceneName(), "Paint_Scene");
  EXPECT_EQ(h.audio().playCount("Tap_Sound.mp3"), unlocks);
  // The settings panel is dead: its button does not unfold it.
  tap(kSettings);
  h.wait(0.6);
  EXPECT_TRUE(p->panelClosed());
  // The pointer is looked up once and kept through the rest of the test, so the three checks
  // follow the same button as the popup closes and the panel unfolds.
  auto* home = dynamic_cast<engine::MenuButton*>(h.nodesShowing("home.png").at(0));
  EXPECT_FALSE(home->isEnabled());

  // Closed again, the settings button comes back; the panel's other buttons
  // wake only when it unfolds.
  tap(kCloseButton);
  EXPECT_FALSE(home->isEnabled());
  tap(kSettings);
  h.wait(0.6);
  EXPECT_FALSE(p->panelClosed());
  EXPECT_TRUE(home->isEnabled());
}

TEST_F(PaintTest, ChoosingAMaskPreparesItCoveredAndOnlyClosingLeavesEverythingAsItWas) {
  Paint_Scene* p = open();
  // The 9 is a marker that no tap in this test would produce, so finding it again proves that
  // opening and closing the popup wrote nothing. Choosing a mask sets the value to 0, and it takes
  // the mask's number with the first stroke that lands on it.
  BRIDGE_TATOO = 9;
  tap(kDesks[0]);
  tap(kCloseButton);
  EXPECT_EQ(BRIDGE_TATOO, 9);
  EXPECT_FALSE(p->maskChosen());

  choose(3, 4);  // mask 16
  EXPECT_TRUE(p->maskChosen());
  EXPECT_EQ(p->maskNumber(), 16);
  EXPECT_EQ(BRIDGE_TATOO, 0);
  EXPECT_TRUE(p->popupClosed());
  EXPECT_EQ(h.nodesShowing("Paint_mask_16.png").size(), 1u);
  // With its centre here, a mask of 330 by 380 units reaches from 218 to 548 across and from 397
  // to 777 up. The positions of the strokes in the tests below are picked against this box.
  EXPECT_NEAR(place("Paint_mask_16.png").x, 383, 0.5);
  EXPECT_NEAR(place("Paint_mask_16.png").y, 587, 0.5);

  pickUpBrush();
  moveTo(kOnFace);
  lift();
  EXPECT_EQ(BRIDGE_TATOO, 16);
  EXPECT_GT(p->stampCount(), 0u);
  tap(kDesks[0]);
  tap(kCloseButton);
  EXPECT_EQ(BRIDGE_TATOO, 16);
  EXPECT_GT(p->stampCount(), 0u);
  choose(4, 6);  // mask 24 wipes out the strokes of 16
  EXPECT_EQ(BRIDGE_TATOO, 0);
  EXPECT_EQ(p->stampCount(), 0u);
  EXPECT_EQ(h.nodesShowing("Paint_mask_24.png").size(), 1u);
}

// ---------------------------------------------------------------- the brush

TEST_F(PaintTest, TheBrushComesUpOnlyOnceAMaskIsChosen) {
  // Without a mask the press must do nothing at all: no brush in the hand, no stamp on the move,
  // no sound. Among the nodes showing paint_brush.png, number 0 is the one in the tray and number
  // 1 the one that follows the finger.
  Paint_Scene* p = open();
  pickUpBrush();
  EXPECT_FALSE(p->brushHeld());
  moveTo(kOnFace);
  EXPECT_EQ(p->stampCount(), 0u);
  EXPECT_TRUE(place("paint_brush.png").visible);
  lift();
  EXPECT_EQ(h.audio().playCount("button.mp3"), 0);

  choose(2, 1);
  pickUpBrush();
  EXPECT_TRUE(p->brushHeld());
  EXPECT_EQ(h.audio().playCount("button.mp3"), 1);
  EXPECT_EQ(place("paint_brush.png", 1).z, 500);
}

TEST_F(PaintTest, StrokesOutsideTheMaskMoveOnlyTheBrush) {
  Paint_Scene* p = open();
  choose(1, 1);
  pickUpBrush();
  moveTo(kOffFace);
  EXPECT_FALSE(place("paint_brush.png", 0).visible);  // the tray's brush is in the hand
  EXPECT_NEAR(place("paint_brush.png", 1).x, kOffFace.x, 0.5);
  EXPECT_NEAR(place("paint_brush.png", 1).y, kOffFace.y, 0.5);
  EXPECT_EQ(p->stampCount(), 0u);
  EXPECT_FALSE(place("Paint_mask_1.png").visible);
  EXPECT_GT(place("next.png").x, 768);
  EXPECT_EQ(h.audio().playCount("Mask.mp3"), 0);
  EXPECT_EQ(CHAR_1_UNLOCK_LVL_5, 0);
}

// Every result is checked straight after the move, with no wait and before the finger lifts: the
// mask, the next button in its place, the flag of the chosen girl and the saved key all come with
// the stroke itself.
TEST_F(PaintTest, TheFirstStrokeOnTheMaskCompletesTheLevelForTheChosenGirl) {
  SELECTED_CHAR = 3;
  open();
  choose(2, 5);  // mask 11
  pickUpBrush();
  moveTo(kOnFace);
  EXPECT_TRUE(place("Paint_mask_11.png").visible);
  EXPECT_EQ(place("Paint_mask_11.png").z, 2);
  EXPECT_EQ(BRIDGE_TATOO, 11);
  const Vec2 tip = kOnFace + kTipFromFinger;
  EXPECT_NEAR(place("dott_sprite.png").x, tip.x, 0.5);
  EXPECT_NEAR(place("dott_sprite.png").y, tip.y, 0.5);
  EXPECT_EQ(place("next.png").x, kNext.x);
  EXPECT_EQ(place("next.png").y, kNext.y);
  EXPECT_EQ(place("next.png").z, 30);
  EXPECT_EQ(CHAR_3_UNLOCK_LVL_5, 1);
  EXPECT_EQ(CHAR_1_UNLOCK_LVL_5, 0);
  EXPECT_EQ(savedKeys()["CHAR_3_UNLOCK_LVL_5_KEY"], 1);
  EXPECT_EQ(savedKeys()["CHAR_2_UNLOCK_LVL_5_KEY"], 0);
  // The moves after it find the level open and saved: the save file is not written again.
  const std::string save = platform::storePath(h.dataDir());
  const auto written = fs::last_write_time(save);
  // The inode and the time of writing cover two ways of saving. A save that puts a new file in
  // place of the old one shows in the inode, even if both fall within one tick of the file clock;
  // a rewrite in place shows in the time.
  struct stat before {};
  ASSERT_EQ(stat(save.c_str(), &before), 0);
  // The finger goes from x 386 to 413 and the tip from 346 to 373, so all ten moves stay on the
  // mask and each one could have saved again.
  for (int i = 1; i <= 10; ++i) moveTo(kOnFace + Vec2{3.0f * float(i), 0});
  struct stat after {};
  ASSERT_EQ(stat(save.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino) << "the save file was replaced";
  EXPECT_EQ(fs::last_write_time(save), written);
  EXPECT_EQ(CHAR_3_UNLOCK_LVL_5, 1);
  EXPECT_EQ(savedKeys()["CHAR_3_UNLOCK_LVL_5_KEY"], 1);
  EXPECT_EQ(place("next.png").y, kNext.y);
}

TEST_F(PaintTest, TheBrushSoundLoopsOnceAndStopsByItsIdWhenTheFingerLifts) {
  RecordedAudio recorded;
  open();
  choose(1, 3);
  pickUpBrush();
  for (int i = 0; i < 5; ++i) moveTo(kOnFace + Vec2{float(i) * 10, 0});
  EXPECT_EQ(recorded.audio().playCount("Mask.mp3"), 1);
  // The device lists what it started by handle and path. The brush's handle is picked out by the
  // file name, so the check on the stopped list proves that lifting stopped this sound and no
  // other.
  int id = 0;
  for (auto& [handle, path] : recorded.device->started)
    if (path.find("Mask.mp3") != std::string::npos) id = handle;
  ASSERT_NE(id, 0);
  EXPECT_TRUE(recorded.device->stopped.empty());
  lift();
  EXPECT_EQ(recorded.device->stopped, std::vector<int>{id});
  EXPECT_TRUE(place("paint_brush.png", 0).visible);
  EXPECT_NEAR(place("paint_brush.png", 1).x, kParked.x, 0.5);
  EXPECT_FALSE(paint()->brushHeld());

  // A new stroke starts it again; leaving the screen mid-stroke silences it.
  pickUpBrush();
  moveTo(kOnFace);
  EXPECT_EQ(recorded.audio().playCount("Mask.mp3"), 2);
  h.back();
  h.wait(0.6);
  EXPECT_EQ(h.sceneName(), "Level_Screen");
  EXPECT_EQ(recorded.device->stopped.size(), 2u);
}

TEST_F(PaintTest, WithSoundOffTheBrushIsSilent) {
  MUSIC = 0;
  Paint_Scene* p = open();
  choose(1, 3);
  pickUpBrush();
  moveTo(kOnFace);
  EXPECT_EQ(h.audio().playCount("Mask.mp3"), 0);
  EXPECT_FALSE(p->brushSoundPlaying());
}

// The tip is 72 units wide, so stamps are at most 18 units apart. The 240 unit move needs ceil(240
// / 18) = 14 of them, which with the first stamp makes 15. The scale cancels out of the division.
// The finger's path keeps the tip between x 220 and 460, inside the mask all the way.
TEST_F(PaintTest, AFastStrokeIsFilledInAtAQuarterOfTheTipsWidth) {
  Paint_Scene* p = open();
  choose(1, 1);
  pickUpBrush();
  moveTo({260, 480});
  ASSERT_EQ(p->stampCount(), 1u);
  moveTo({500, 480});  // one move event across the face
  const float tipWidth = 72 * h.sx();
  const float way = 240 * h.sx();
  EXPECT_EQ(p->stampCount(), 1u + size_t(std::ceil(way / (tipWidth / 4))));
  // A stroke that left the mask starts afresh where it comes back.
  moveTo(kOffFace);
  const size_t before = p->stampCount();
  // One stamp and no more: the way from the last point outside is not filled in, or a line would
  // appear from the edge of the mask to the finger.
  moveTo({300, 480});
  EXPECT_EQ(p->stampCount(), before + 1);
}

TEST_F(PaintTest, TheNextButtonLeadsToTheDressUpThroughAnAdvertisement) {
  open();
  EXPECT_GT(place("next.png").x, 768);
  choose(4, 2);
  pickUpBrush();
  moveTo(kOnFace);
  lift();
  const int taps = h.audio().playCount("Tap_Sound.mp3");
  tap(kNext);
  EXPECT_EQ(h.host().callCount("showInterstitial"), 1);
  EXPECT_EQ(h.audio().playCount("Tap_Sound.mp3"), taps + 1);
  h.wait(0.1);
  EXPECT_LT(place("next.png").scaleX, 1);
  h.wait(0.5);
  EXPECT_EQ(h.sceneName(), "DressUpScene");
  EXPECT_EQ(BRIDGE_TATOO, 20);
}

// ---------------------------------------------------------------- pixels

// A copy of the game's assets where mask 1 is solid magenta and mask 2
// solid cyan over their whole box, so that a reveal reads plainly.
class PaintAssets {
 public:
  // The links come first, for the whole folder, and the two plain pictures then take the place of
  // theirs. The game finds all its other assets unchanged.
  PaintAssets() {
    for (const auto& f : fs::directory_iterator(BLOOM_ASSET_DIR))
      fs::create_symlink(f.path(), fs::path(dir.path()) / f.path().filename());
    solid("Paint_mask_1.png", {255, 0, 255});
    solid("Paint_mask_2.png", {0, 255, 255});
  }
  std::string path() const { return dir.path(); }

 private:
  struct Rgb {
    uint8_t r, g, b;
  };
  void solid(const std::string& name, Rgb c) {
    const fs::path p = fs::path(dir.path()) / name;
    // Removes the link itself and leaves the picture it points to. If the link stayed, a plain
    // write to this name would go through it into the game's own asset folder.
    fs::remove(p);
    engine::Image image{330, 380, {}};
    for (int i = 0; i < 330 * 380; ++i) image.rgba.insert(image.rgba.end(), {c.r, c.g, c.b, 255});
    engine::savePng(image, p.string(), true);
  }
  testing_support::TempDir dir;
};

// The frame is three quarters of the 768 unit design width and exactly the design height, so x
// shrinks by 0.75 while a unit of y is one pixel.
constexpr int kW = 576, kH = 1024;

class PaintPixels : public ::testing::Test {
 protected:
  static platform::HarnessOptions options(const std::string& assets) {
    platform::HarnessOptions o = testing_support::withGraphics();
    o.assetDir = assets;
    return o;
  }
  void SetUp() override {
    ASSERT_NE(h.renderer(), nullptr) << "no GL context for pixel tests";
    resetGameState();
    h.launch(std::make_unique<GameApp>());
    h.director().replaceScene(Paint_Scene::createScene(), 0);
    h.frame();
    // The director owns the scene; this pointer is borrowed and holds as long as the painting
    // level is the screen shown.
    paint = dynamic_cast<Paint_Scene*>(h.screen());
    // The eyes stay open, so that pictures taken apart in time compare.
    paint->unscheduleAll();
    h.wait(0.6);
  }
  engine::Image screen() {
    h.director().drawFrame(*h.renderer());
    return engine::readFramebuffer(kW, kH);
  }
  // A design point's pixel (top row first).
  static const uint8_t* at(const engine::Image& image, Vec2 p) {
    // Design y counts from the bottom and image rows from the top, hence the flip: (383, 540) is
    // column 287, row 483. Points must stay within 0 to 767 and 0 to 1023 to fall inside the
    // image.
    return image.pixel(int(p.x * kW / 768), int(kH - 1 - p.y));
  }
  static int difference(const uint8_t* a, const uint8_t* b) {
    int d = 0;
    for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(int(a[c]) - int(b[c])));
    return d;
  }
  // The largest colour difference over a design rectangle.
  static int largestDifference(const engine::Image& a, const engine::Image& b, Vec2 from, Vec2 to) {
    // Samples every second unit, which is every 1.5 columns and every second row, and keeps the
    // worst point, so a single changed spot is not averaged away.
    int d = 0;
    for (float y = from.y; y <= to.y; y += 2)
      for (float x = from.x; x <= to.x; x += 2) d = std::max(d, difference(at(a, {x, y}), at(b, {x, y})));
    return d;
  }
  static bool magenta(const uint8_t* p) { return p[0] > 250 && p[1] < 5 && p[2] > 250; }
  void choose(int desk, int slot) {
    h.tap(kDesks[desk - 1].x, kDesks[desk - 1].y);
    h.tap(kSlots[slot - 1].x, kSlots[slot - 1].y);
  }
  // A stroke whose tip runs from a to b in `moves` move events.
  void paintTip(Vec2 a, Vec2 b, int moves) {
    // Turns tip positions into finger positions: a tip at (300, 540) needs the finger at (340,
    // 460). The move before the loop sets the first stamp at a, so with moves = 1 the whole way to
    // b is a single jump. A mask must have been chosen, or the brush stays in its tray.
    const Vec2 from = a - kTipFromFinger, to = b - kTipFromFinger;
    h.down(kBrush.x, kBrush.y);
    h.move(from.x, from.y);
    for (int i = 1; i <= moves; ++i) {
      const float t = float(i) / float(moves);
      h.move(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
    }
    h.up(to.x, to.y);
  }

  // Must stand before the harness: members are built in the order they are declared, and the
  // harness is given this folder's path. They go in the reverse order, so the folder outlives the
  // game that reads from it.
  PaintAssets assets;
  platform::Harness h{options(assets.path())};
  Paint_Scene* paint = nullptr;
};

TEST_F(PaintPixels, BeforeAnyStrokeTheCanvasLooksExactlyLikeTheGirlBeneath) {
  choose(1, 1);
  const engine::Image withCanvas = screen();
  paint->canvas()->setVisible(false);
  const engine::Image without = screen();
  EXPECT_LE(largestDifference(withCanvas, without, {0, 0}, {767, 1023}), 2);
}

// The stroke runs along y 540. The compared areas end 70 units below it and start 100 above it, or
// lie left of the mask, and they leave out the next button, which arrives at (600, 850) with the
// first stroke.
TEST_F(PaintPixels, AStrokeRevealsTheMaskUnderItAndNowhereElse) {
  choose(1, 1);
  const engine::Image before = screen();
  paintTip({300, 540}, {470, 540}, 30);
  const engine::Image after = screen();
  for (float x = 300; x <= 470; x += 5) EXPECT_TRUE(magenta(at(after, {x, 540}))) << "on the stroke at x " << x;
  // Far from the stroke, inside the mask's box and out of it, nothing changed.
  EXPECT_LE(largestDifference(before, after, {230, 420}, {540, 470}), 2);
  EXPECT_LE(largestDifference(before, after, {230, 640}, {540, 770}), 2);
  EXPECT_LE(largestDifference(before, after, {0, 200}, {200, 1000}), 2);
}

TEST_F(PaintPixels, AFastStrokeLeavesNoGaps) {
  choose(1, 1);
  // One event carries the tip over 250 units, so everything between the two ends has to come from
  // the filling in.
  paintTip({250, 540}, {500, 540}, 1);
  const engine::Image after = screen();
  for (float x = 250; x <= 500; x += 2) EXPECT_TRUE(magenta(at(after, {x, 540}))) << "gap at x " << x;
}

TEST_F(PaintPixels, ChoosingAnotherMaskCoversEverythingAgain) {
  choose(1, 1);
  const engine::Image covered = screen();
  paintTip({260, 520}, {500, 520}, 10);
  paintTip({260, 700}, {500, 700}, 10);
  choose(1, 2);
  const engine::Image again = screen();
  // The comparison is held to the mask's own box, because the next button that came with the
  // strokes has changed the screen outside it.
  EXPECT_LE(largestDifference(covered, again, {218, 397}, {548, 777}), 2);
  paintTip({300, 540}, {470, 540}, 10);
  const engine::Image painted = screen();
  const uint8_t* p = at(painted, {383, 540});
  EXPECT_LT(p[0], 5);  // the new mask, cyan
  EXPECT_GT(p[1], 250);
}

TEST_F(PaintPixels, TheFeaturesAboveTheCanvasAreNeverPaintedOver) {
  choose(1, 1);
  const engine::Image before = screen();
  // Right across both eyes, again and again.
  for (int i = 0; i < 3; ++i) paintTip({230, 612}, {540, 612}, 40);
  const engine::Image after = screen();
  for (Vec2 eye : {Vec2{293, 612}, Vec2{474, 612}}) EXPECT_LE(difference(at(before, eye), at(after, eye)), 2) << eye.x;
  // Shows that the strokes did reach this height; without it, eyes left unchanged could also mean
  // that nothing was painted.
  EXPECT_TRUE(magenta(at(after, {383, 612})));  // between the eyes the paint shows
}

// The paint costs the pixels of the mask it shows and no more: nothing under
// it is drawn twice. The canvas covers only the mask's box, and one stamp
// changes only the canvas's pixels under the tip.
TEST_F(PaintPixels, ThePaintDrawsOnlyTheMaskAndAStampChangesOnlyWhatItTouched) {
  // The renderer's figure describes the last frame drawn, so a frame is drawn before each reading,
  // here and again after the painting.
  screen();
  const double plain = h.renderer()->lastFrameScreensFilled();
  choose(1, 1);
  engine::Node* mask = h.nodesShowing("Paint_mask_1.png").at(0);
  const engine::Rect maskBox = mask->boundingBox();
  EXPECT_LE(paint->canvas()->contentSize().width, maskBox.size.width + 1);
  EXPECT_LE(paint->canvas()->contentSize().height, maskBox.size.height + 1);

  // One stamp on the forehead, then one on the chin: the second changes only its own spot.
  auto stampAt = [&](Vec2 tip) {
    h.down(kBrush.x, kBrush.y);
    h.move(tip.x - kTipFromFinger.x, tip.y - kTipFromFinger.y);
    h.up(tip.x - kTipFromFinger.x, tip.y - kTipFromFinger.y);
  };
  stampAt({383, 700});
  const engine::Image cover = paint->canvas()->readImage();
  stampAt({383, 480});
  ASSERT_EQ(paint->stampCount(), 2u);
  const engine::Image stamped = paint->canvas()->readImage();
  ASSERT_EQ(stamped.rgba.size(), cover.rgba.size());
  // The box starts inside out and grows around each pixel that differs. If none does, x1 stays at
  // -1, which the assertion after the loop catches before the sizes are worked out.
  int x0 = stamped.width, y0 = stamped.height, x1 = -1, y1 = -1;
  for (int y = 0; y < stamped.height; ++y)
    for (int x = 0; x < stamped.width; ++x)
      if (std::memcmp(stamped.pixel(x, y), cover.pixel(x, y), 4) != 0)
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  ASSERT_GE(x1, 0) << "the stamp changed nothing";
  const engine::Rect tip = h.nodesShowing("dott_sprite.png").at(0)->boundingBox();
  EXPECT_LE(x1 - x0 + 1, tip.size.width + 2);
  EXPECT_LE(y1 - y0 + 1, tip.size.height + 2);

  paintTip({260, 560}, {500, 560}, 20);
  paintTip({300, 650}, {470, 450}, 20);
  screen();
  const double painted = h.renderer()->lastFrameScreensFilled();
  // Painting brought the mask and the next button; nothing else costs more.
  const engine::Rect next = h.nodesShowing("next.png").at(0)->boundingBox();
  // The two areas in pixels, divided below by the pixels of the frame, give screens filled: a mask
  // of 247.5 by 380 pixels is about 0.16 of a screen.
  const double added = double(maskBox.size.width) * maskBox.size.height + double(next.size.width) * next.size.height;
  EXPECT_GT(painted, plain);
  EXPECT_LE(painted - plain, added / (double(kW) * kH) + 0.002);
}

TEST_F(PaintPixels, TheCanvasKeepsItsStrokesThroughIdleResizeBackgroundAndALostContext) {
  choose(1, 1);
  paintTip({260, 560}, {500, 560}, 20);
  const engine::Image painted = paint->canvas()->readImage();
  // Reads the canvas itself, not the screen, so anything else that moves in the level plays no
  // part. The size is asserted first because the loop indexes both images alike; a failed
  // assertion leaves this lambda only, and the later stages still run.
  auto unchanged = [&](const char* when) {
    const engine::Image now = paint->canvas()->readImage();
    ASSERT_EQ(now.rgba.size(), painted.rgba.size()) << when;
    int d = 0;
    for (size_t i = 0; i < now.rgba.size(); ++i) d = std::max(d, std::abs(int(now.rgba[i]) - int(painted.rgba[i])));
    EXPECT_LE(d, 1) << when;
  };
  for (int i = 0; i < 30; ++i) {
    h.wait(1);
    screen();
  }
  unchanged("after half a minute of idle frames");

  h.director().view().setFrameSize(800, 1024);
  screen();
  h.director().view().setFrameSize(kW, kH);
  screen();
  unchanged("after a resize");

  h.background();
  h.wait(2);
  h.foreground();
  screen();
  unchanged("after the background");

  engine::newGraphicsContext();  // the card forgot everything: the canvas is made anew
  screen();
  unchanged("on a new graphics context");
}

}  // namespace
