// Level 3, makeup: the bar of category desks and its phases, the side desk's
// paged strip, putting items on with their hand-over and fresh hue, the
// eyelashes during a blink, the five categories that finish the level and
// the way on to the painting level; and that the slider recolours the lips
// alone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/GameState.h"
#include "Classes/MakeUpScene.h"
#include "Classes/SpriteWithHue.h"
#include "ScreenTest.h"
#include "TestSupport.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/RenderTarget.h"
#include "engine/Store.h"
#include "platform/Harness.h"

namespace {

using engine::Vec2;
using platform::Placement;
using M = MakeUpScene;

// Design places of the bar, the side desk and the slider.
constexpr Vec2 kNextPhase{714, 75}, kPrevPhase{55, 75};
// The strip runs down the right edge, so the down arrow has the smaller y; y grows upwards in
// these design places.
constexpr Vec2 kUpArrow{709, 830}, kDownArrow{709, 210};
// The three thumbnail places of a page from top to bottom. Item n lies in slot (n - 1) % 3, so
// item 11 is touched in the middle one.
constexpr Vec2 kSlots[3] = {{710, 700}, {710, 520}, {710, 340}};
constexpr Vec2 kSliderAt{100, 512};
constexpr Vec2 kNextLevel{600, 850};

struct Desk {
  // Counted from 1, while deskPhase() counts from 0, which is why the helpers below compare it
  // with deskPhase() + 1.
  int phase;  // 1..5
  // Where the desk stands once its slide has ended; both the touches and the position checks use
  // it.
  Vec2 in;
  const char* picture;
};
// By category code 1..9.
// clang-format off
const Desk kDesks[10] = {
    {},
    {1, {220, 80}, "hair_dsk.png"},        {1, {500, 70}, "eye_desk.png"},
    {2, {350, 70}, "eye_shadow.png"},      {3, {210, 120}, "eyelesh_desk.png"},
    {3, {515, 60}, "eyebrow_desk.png"},    {4, {240, 110}, "makeup_desk.png"},
    {4, {545, 80}, "lips_desk.png"},       {5, {250, 110}, "ering_desk.png"},
    {5, {545, 80}, "necklace_desk.png"},
};
// clang-format on

class MakeupTest : public testing_support::ScreenTest<M> {
 public:
  // A tall phone (576 x 1024) unless a test asks for another width.
  explicit MakeupTest(int width = 576) : ScreenTest(ofWidth(width)) {}

  // The count runs on for the whole test, so a check on one action takes the count beforehand and
  // compares the difference.
  int sounds(const char* file) { return h.audio().playCount(file); }

  // Steps the bar to phase 1..5, letting every slide end.
  void toPhase(int phase) {
    // Four steps cover the longest way, from phase 1 to phase 5. If the bar already stands at the
    // phase wanted, no arrow has to be touched, and an open strip stays open.
    testing_support::repeatUntil([&] { return screen()->deskPhase() + 1 == phase; }, 4, [&] {
      // Picks the arrow afresh for each step: from phase 2 (deskPhase() 1) with 4 wanted, 2 < 4
      // touches the next arrow; with 1 wanted, the previous one.
      tap(screen()->deskPhase() + 1 < phase ? kNextPhase : kPrevPhase);
      // The screen ignores touches while the desks slide, so the next tap would be lost without
      // this wait.
      h.wait(1.05);
    }, "phase " + std::to_string(phase) + " of the bar");
  }
  void touchDesk(int code) {
    // The desk has to be in its place before it is touched: desks of other phases stand off the
    // screen.
    toPhase(kDesks[code].phase);
    h.tap(kDesks[code].in.x, kDesks[code].in.y);
  }
  // Waits, if need be, until the girl's eyes are open.
  void eyesOpen() {
    // Returns at once if the eyes are open; a blink is expected to be over within a second.
    waitUntil([&] { return !screen()->eyesClosed(); }, 1, "the girl's eyes to open");
  }
  // Item n of a category: its desk, the strip paged down to it, the thumbnail.
  void apply(int code, int n) {
    // Touching a desk whose strip is open would start that strip over at page 0, so an open strip
    // is used as it stands, on whatever page it shows.
    if (screen()->thumbCategory() != code) touchDesk(code);
    // Pages count from 0 and hold three items: n = 11 gives page 10 / 3 = 3 and slot 10 % 3 = 1.
    const int page = (n - 1) / 3;
    // Pages in either direction, since the strip may have been left further down by an earlier
    // item. From page 0 to the last page, 4, takes four touches.
    testing_support::repeatUntil([&] { return screen()->stripPage() == page; }, 5,
                                 [&] { tap(screen()->stripPage() < page ? kDownArrow : kUpArrow); },
                                 "page " + std::to_string(page) + " of the strip");
    // A lash thumbnail ignores touches during a blink. The check comes after the paging, right
    // before the touch, so that a blink begun meanwhile is waited out too.
    if (code == M::kEyelashes) eyesOpen();
    const Vec2 slot = kSlots[(n - 1) % 3];
    h.tap(slot.x, slot.y);
  }
  // The numbers of the thumbnails on screen, of every category.
  std::vector<std::pair<int, int>> thumbsOnScreen() {
    // Filled by category and then by number, so a test can compare the result with a plain ordered
    // list. An item of another category left on the screen would show up as an extra pair.
    std::vector<std::pair<int, int>> shown;
    for (int c = 1; c <= M::kCategories; ++c)
      for (int n = 1; n <= 15; ++n)
        if (onScreen(screen()->sideDesk().thumb(c, n))) shown.push_back({c, n});
    return shown;
  }

  // Every card of every category's five pages lies wholly on the screen.
  void expectEveryCardOnScreen() {
    M* m = open();
    int cards = 0;
    for (int code = 1; code <= M::kCategories; ++code) {
      touchDesk(code);
      // The loop's step turns the page after its three cards are checked. The touch after the
      // fifth page falls on the strip's end and changes nothing; the next desk opens on page 0
      // again.
      for (int page = 0; page < 5; ++page, h.tap(kDownArrow.x, kDownArrow.y))
        for (int n = 3 * page + 1; n <= 3 * page + 3; ++n) {
          // The numbers follow the page: page 2 checks items 7, 8 and 9.
          engine::Sprite* card = m->sideDesk().thumb(code, n);
          // A failed ASSERT leaves this helper at once, so the null card is not used below.
          ASSERT_TRUE(card && onScreen(card));
          const Placement p = place(card);
          // The card is centred on p.x, so half its scaled width reaches to either side. With the
          // centre at 710 the right edge stays within 768 only if this half is at most 58.
          const float half = card->contentSize().width * p.scaleX / 2;
          SCOPED_TRACE(m->sideDesk().thumbPicture(code, n));
          EXPECT_NEAR(p.x, 710, 0.5);
          EXPECT_GE(p.x - half, 0);
          EXPECT_LE(p.x + half, 768);
          ++cards;
        }
    }
    // Nine categories with fifteen cards make 135; a loop that skipped cards would pass the checks
    // above but not this one.
    EXPECT_EQ(cards, M::kCategories * 15);
  }

 private:
  // Static because it is called while the base class is being constructed, before this object's
  // own members exist.
  static platform::HarnessOptions ofWidth(int width) {
    platform::HarnessOptions o;
    o.width = width;
    return o;
  }
};

// The same level on a tablet (768 x 1024).
class MakeupTabletTest : public MakeupTest {
 public:
  // Only the width differs; the helpers and the design places are the same as on the phone.
  MakeupTabletTest() : MakeupTest(768) {}
};

// ---------------------------------------------------------------- the bar

TEST_F(MakeupTest, TheGirlStartsInHerOwnLookWithTheFirstPhaseOfTheBar) {
  // Stale non-zero values make the check after open() mean something: they have to be cleared by
  // opening the level, not merely happen to be zero.
  hatFlagColor = TiaraFlagColor = DrawmaskGlagColor = bracelateColorFlag = 3;  // from an earlier visit
  M* m = open(2);
  EXPECT_EQ(hatFlagColor + TiaraFlagColor + DrawmaskGlagColor + bracelateColorFlag, 0);
  // What a layer shows before any item is chosen. The girl's number, 2 here, appears in the body
  // and closed-eyes pictures; the hidden layers already have a picture but are not visible.
  struct Start {
    M::Layer layer;
    const char* picture;
    bool visible;
  };
  // clang-format off
  const Start starts[] = {
      {M::kGirlLayer, "spa_char_2.png", true},         {M::kClosedEyesLayer, "spa_close_2.png", false},
      {M::kEyesLayer, "makeup_eyes_1.png", true},      {M::kEyeShadowLayer, "makeup_eye_shadow_1.png", false},
      {M::kLashesLayer, "makeup_eyelash_5.png", true}, {M::kHairLayer, "makeup_hair_1.png", true},
      {M::kLipsLayer, "spa_lips.png", true},           {M::kNecklaceLayer, "makeup_necklace_1.png", false},
  };
  // clang-format on
  for (const Start& s : starts) {
    EXPECT_EQ(m->layer(s.layer)->pictureName(), s.picture);
    EXPECT_EQ(m->layer(s.layer)->isVisible(), s.visible) << s.picture;
  }
  EXPECT_EQ(m->deskPhase(), 0);
  // The faded arrow is at 50 only on a fresh screen; after the bar has moved and come back to the
  // first phase it is at 100, as the next test checks.
  EXPECT_EQ(place("prev_btn.png").opacity, 50);
  // Comparing the two truth values checks both sides: the desks of phase 1 are on the screen and
  // the others are off it.
  for (int code = 1; code <= M::kCategories; ++code)
    EXPECT_EQ(onScreen(m->categoryDesk(code)), kDesks[code].phase == 1) << kDesks[code].picture;
  EXPECT_FALSE(onScreen(m->hueSlider()));
  EXPECT_TRUE(thumbsOnScreen().empty());
}

TEST_F(MakeupTest, PhasesStepOneAtATimeAndStopAtBothEnds) {
  M* m = open();
  h.tap(kPrevPhase.x, kPrevPhase.y);  // already at the first phase: only the sound and the pulse
  EXPECT_EQ(m->deskPhase(), 0);
  EXPECT_EQ(sounds("Tap_Sound.mp3"), 1);
  // Long enough for the button to have swollen, short enough that the pulse has not yet ended.
  h.wait(0.05);
  EXPECT_GT(place("prev_btn.png").scaleX, 1.05);
  EXPECT_NEAR(place(m->categoryDesk(M::kHair)).x, 220, 0.5);

  for (int phase = 2; phase <= 5; ++phase) {
    toPhase(phase);
    for (int code = 1; code <= M::kCategories; ++code) {
      const Placement p = place(m->categoryDesk(code));
      if (kDesks[code].phase == phase) {
        EXPECT_NEAR(p.x, kDesks[code].in.x, 0.5) << phase << " " << kDesks[code].picture;
        EXPECT_NEAR(p.y, kDesks[code].in.y, 0.5) << phase << " " << kDesks[code].picture;
      } else {
        // A desk whose phase is past waits left of the screen, one still to come waits at x 1200
        // or beyond. Comparing truth values also rules out a desk parked on the wrong side.
        EXPECT_EQ(p.x < 0, kDesks[code].phase < phase) << phase << " " << kDesks[code].picture;
        EXPECT_EQ(p.x >= 1200, kDesks[code].phase > phase) << phase << " " << kDesks[code].picture;
      }
    }
  }
  EXPECT_EQ(place("prev_btn.png").opacity, 255);
  EXPECT_EQ(place("next_btn.png").opacity, 100);

  touchDesk(M::kEarrings);
  // Taken after the desk was touched, so that its own sounds are not counted against the arrow.
  const int taps = sounds("Tap_Sound.mp3"), slides = sounds("Slide.mp3");
  h.tap(kNextPhase.x, kNextPhase.y);  // at the last phase: the sound and the pulse, nothing else
  EXPECT_EQ(m->deskPhase(), 4);
  EXPECT_EQ(sounds("Tap_Sound.mp3"), taps + 1);
  EXPECT_EQ(sounds("Slide.mp3"), slides);
  // The strip closes when the bar slides. At the last phase nothing slides, so the open strip has
  // to stay.
  EXPECT_EQ(m->thumbCategory(), M::kEarrings);
  EXPECT_TRUE(onScreen(m->sideDesk().panel()));
  EXPECT_NEAR(place(m->categoryDesk(M::kEarrings)).x, 250, 0.5);
  // With no wait in between, this touch would be lost if the press at the end had paused the
  // screen as a real slide does.
  h.tap(kDesks[M::kNecklace].in.x, kDesks[M::kNecklace].in.y);  // no pause: the desk answers at once
  EXPECT_EQ(m->thumbCategory(), M::kNecklace);

  toPhase(1);
  EXPECT_EQ(place("prev_btn.png").opacity, 100);
  EXPECT_EQ(place("next_btn.png").opacity, 255);
}

TEST_F(MakeupTest, ASlideClosesTheStripAndPausesTheScreenButNotTheSettingsPanel) {
  M* m = open();
  touchDesk(M::kEyes);
  const int slides = sounds("Slide.mp3");
  h.tap(kNextPhase.x, kNextPhase.y);
  EXPECT_EQ(sounds("Slide.mp3"), slides + 1);
  EXPECT_EQ(m->thumbCategory(), 0);
  EXPECT_TRUE(thumbsOnScreen().empty());
  EXPECT_FALSE(onScreen(m->sideDesk().panel()));
  EXPECT_FALSE(onScreen(m->hueSlider()));

  // Well inside the slide, which takes about a second, so the desk can be caught on its way.
  h.wait(0.2);
  const Placement mid = place(m->categoryDesk(M::kEyeShadow));
  EXPECT_GT(mid.x, 500);  // still on its way in
  // Aimed at where the desk is now, not at its final place; otherwise the touch could miss it and
  // the check would pass for the wrong reason.
  h.tap(mid.x, 70);       // the screen does not listen during the slide
  h.tap(kNextPhase.x, kNextPhase.y);
  h.back();
  // Gives the back key a frame to take effect, so that staying in this scene is a real result.
  h.frame();
  EXPECT_EQ(h.sceneName(), "MakeUpScene");
  EXPECT_EQ(m->thumbCategory(), 0);
  // Still the second phase: the arrow touched during the slide was dropped, not kept for later.
  EXPECT_EQ(m->deskPhase(), 1);
  h.tap(74, 812);  // the settings button has its own input
  EXPECT_FALSE(m->panelClosed());

  // Together with the 0.2 seconds above this makes a full second, by which the desk has arrived
  // and the screen listens again.
  h.wait(0.8);
  EXPECT_NEAR(place(m->categoryDesk(M::kEyeShadow)).x, 350, 0.5);
  h.tap(350, 70);
  EXPECT_EQ(m->thumbCategory(), M::kEyeShadow);
  EXPECT_TRUE(m->panelClosed());  // that touch also folded the panel
}

// ---------------------------------------------------------------- the strip

TEST_F(MakeupTest, TheStripPagesByThreeAndItsEndsDoNothing) {
  M* m = open();
  touchDesk(M::kHair);
  // One slide sound for the strip coming in. The bar has not moved, as hair belongs to the first
  // phase.
  EXPECT_EQ(sounds("Slide.mp3"), 1);
  EXPECT_EQ(sounds("Click_3.mp3"), 1);
  EXPECT_EQ(place(m->sideDesk().upArrow()).opacity, 100);
  EXPECT_NEAR(place(m->sideDesk().panel()).x, 695, 0.5);

  h.tap(kUpArrow.x, kUpArrow.y);  // on the first page
  EXPECT_EQ(m->stripPage(), 0);
  EXPECT_EQ(sounds("Click_3.mp3"), 1);

  struct Page {
    int page;
    int up, down;  // the arrows' opacities
  };
  // Five presses for four page turns: the last row repeats page 4, because the press at the end
  // leaves both the page and the arrows as they were.
  const Page downs[] = {{1, 255, 255}, {2, 255, 255}, {3, 255, 255}, {4, 255, 100}, {4, 255, 100}};
  for (const Page& p : downs) {
    h.tap(kDownArrow.x, kDownArrow.y);
    EXPECT_EQ(m->stripPage(), p.page);
    EXPECT_EQ(place(m->sideDesk().upArrow()).opacity, p.up) << p.page;
    EXPECT_EQ(place(m->sideDesk().downArrow()).opacity, p.down) << p.page;
  }
  // One click for opening the desk and four for the page turns.
  EXPECT_EQ(sounds("Click_3.mp3"), 5);  // the press past the end made no sound
  const std::vector<std::pair<int, int>> last = {{M::kHair, 13}, {M::kHair, 14}, {M::kHair, 15}};
  EXPECT_EQ(thumbsOnScreen(), last);
  // Items 13, 14 and 15 fill the slots from the top down.
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(place(m->sideDesk().thumb(M::kHair, 13 + k)).y, kSlots[k].y, 0.5);
    EXPECT_NEAR(place(m->sideDesk().thumb(M::kHair, 13 + k)).x, kSlots[k].x, 0.5);
  }

  const Page ups[] = {{3, 255, 255}, {2, 255, 255}, {1, 255, 255}, {0, 100, 255}, {0, 100, 255}};
  for (const Page& p : ups) {
    h.tap(kUpArrow.x, kUpArrow.y);
    EXPECT_EQ(m->stripPage(), p.page);
    EXPECT_EQ(place(m->sideDesk().upArrow()).opacity, p.up) << p.page;
    EXPECT_EQ(place(m->sideDesk().downArrow()).opacity, p.down) << p.page;
  }
  // The five from before plus four turns back; the press above the first page is silent as well.
  EXPECT_EQ(sounds("Click_3.mp3"), 9);
}

// The strip stands at the right edge, its cards in the slots at x 710:
// every card of every category's five pages lies wholly on the screen, none
// cut by its edge, on a tall phone and on a tablet.
TEST_F(MakeupTest, EveryCardOfEveryStripPageLiesOnTheScreen) { expectEveryCardOnScreen(); }
TEST_F(MakeupTabletTest, EveryCardOfEveryStripPageLiesOnTheScreen) { expectEveryCardOnScreen(); }

TEST_F(MakeupTest, ADeskTouchedAgainStartsItsStripOverAndKeepsTheColour) {
  M* m = open();
  touchDesk(M::kEyes);
  h.wait(0.6);
  h.tap(kDownArrow.x, kDownArrow.y);
  h.tap(kDownArrow.x, kDownArrow.y);
  h.wait(0.6);
  // A colour from the slider, set as a drag sets it.
  m->hueSlider()->setValue(2.5f);
  // Setting the slider reaches the colour variable straight away. The checks further down rest on
  // this, so the test stops here if it fails.
  ASSERT_FLOAT_EQ(hatFlagColor, 2.5f);

  h.tap(kDesks[M::kEyes].in.x, kDesks[M::kEyes].in.y);
  EXPECT_EQ(m->stripPage(), 0);
  const std::vector<std::pair<int, int>> first = {{M::kEyes, 1}, {M::kEyes, 2}, {M::kEyes, 3}};
  EXPECT_EQ(thumbsOnScreen(), first);
  EXPECT_EQ(place(m->sideDesk().upArrow()).opacity, 100);
  EXPECT_EQ(place(m->sideDesk().downArrow()).opacity, 255);
  // Both touches of the desk play the slide sound, even though the strip was already open the
  // second time.
  EXPECT_EQ(sounds("Slide.mp3"), 2);
  // Two touches of the desk and two page turns.
  EXPECT_EQ(sounds("Click_3.mp3"), 4);
  EXPECT_EQ(sounds("Tap_Sound.mp3"), 2);
  EXPECT_EQ(testing_support::countEmitters(h.screen(), "cleanParticles_small.plist"), 4);
  EXPECT_NEAR(place(m->hueSlider()).x, kSliderAt.x, 0.5);
  EXPECT_NEAR(place(m->hueSlider()).y, kSliderAt.y, 0.5);
  // The colour lives in three places, the slider, the variable handed on and the sprite; starting
  // the strip over must leave all three at 2.5.
  EXPECT_FLOAT_EQ(m->hueSlider()->value(), 2.5f);
  EXPECT_FLOAT_EQ(hatFlagColor, 2.5f);
  EXPECT_FLOAT_EQ(dynamic_cast<SpriteWithHue*>(m->layer(M::kEyesLayer))->getHue(), 2.5f);

  touchDesk(M::kHair);  // no colour for hair: the slider goes
  EXPECT_FALSE(onScreen(m->hueSlider()));
  // Zero means that the slider recolours nothing.
  EXPECT_EQ(m->hueTarget(), 0);
  EXPECT_EQ(testing_support::countEmitters(h.screen(), "Hair_Plist.plist"), 1);
}

// ---------------------------------------------------------------- items

TEST_F(MakeupTest, EveryCategoryPutsItsItemOnAndHandsItOn) {
  // One item for each category. The two pointers name the variables that carry the item's number
  // and its hue to the later levels.
  struct Case {
    int code;
    int n;
    M::Layer layer;
    const char* picture;
    int* handOver;
    float* colour;  // null: no slider
    int stars;      // "Star_Flow.plist" emitters
  };
  // clang-format off
  const Case cases[] = {
      {M::kHair, 4, M::kHairLayer, "makeup_hair_4.png", &BRIDGE_HAIR, nullptr, 0},
      {M::kEyes, 9, M::kEyesLayer, "makeup_eyes_9.png", &BRIDGE_EYES, &hatFlagColor, 2},
      {M::kEyeShadow, 2, M::kEyeShadowLayer, "makeup_eye_shadow_2.png", &BRIDGE_EYESHADOW, &TiaraFlagColor, 2},
      {M::kEyelashes, 11, M::kLashesLayer, "makeup_eyelash_11.png", &BRIDGE_EYELASH, nullptr, 2},
      {M::kEyebrows, 7, M::kEyebrowsLayer, "makeup_eyebrow_7.png", &BRIDGE_EYEBROW, nullptr, 2},
      {M::kBlush, 15, M::kBlushLayer, "makeup_blush_15.png", &BRIDGE_BLUZER, &DrawmaskGlagColor, 2},
      {M::kLips, 5, M::kLipsLayer, "makeup_lips_5.png", &BRIDGE_LIPS, &bracelateColorFlag, 1},
      {M::kEarrings, 3, M::kEarringsLayer, "makeup_erring_3.png", &BRIDGE_EARINGS, nullptr, 2},
      {M::kNecklace, 13, M::kNecklaceLayer, "makeup_necklace_13.png", &BRIDGE_NECKLACE, nullptr, 1},
  };
  // clang-format on
  M* m = open();
  // The rows follow the phases, so the bar moves forward through the whole run on a single screen.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    touchDesk(c.code);
    h.wait(1.1);  // the last item's stars are gone
    // Moves the hue away from 0.2 first, so that the 0.2 found below must come from putting the
    // item on. The desk is touched before this because the slider serves the category that is
    // open.
    if (c.colour) m->hueSlider()->setValue(4.0f);
    const int praise = sounds("Velly_Sound.mp3");
    // The desk is already open, so this pages down and touches the thumbnail without starting the
    // strip over.
    apply(c.code, c.n);
    EXPECT_EQ(m->layer(c.layer)->pictureName(), c.picture);
    EXPECT_TRUE(m->layer(c.layer)->isVisible());
    EXPECT_EQ(*c.handOver, c.n);
    EXPECT_EQ(sounds("Velly_Sound.mp3"), praise + 1);
    EXPECT_EQ(testing_support::countEmitters(h.screen(), "Star_Flow.plist"), c.stars);
    // The stars set off from the touched thumbnail (two frames into their flight).
    for (engine::Node* child : h.screen()->children()) {
      // Other emitters may be running too, so the effect is told by its file name. Comparing x
      // with the first slot is enough, as the three slots share x 710.
      auto* e = dynamic_cast<engine::ParticleEmitter*>(child);
      if (e && e->fileName() == "Star_Flow.plist") {
        EXPECT_NEAR(place(e).x, kSlots[0].x, 40);
      }
    }
    if (c.colour) {
      EXPECT_FLOAT_EQ(*c.colour, 0.2f);
      EXPECT_FLOAT_EQ(m->hueSlider()->value(), 0.2f);
      EXPECT_FLOAT_EQ(dynamic_cast<SpriteWithHue*>(m->layer(c.layer))->getHue(), 0.2f);
      EXPECT_NEAR(place(m->hueSlider()).x, kSliderAt.x, 0.5);
    } else {
      EXPECT_FALSE(onScreen(m->hueSlider()));
    }
    h.wait(0.35);  // the desk shakes and comes back upright
    EXPECT_NEAR(place(m->categoryDesk(c.code)).rotation, 0, 1e-3);
  }
  // One lash number dresses two layers: the lashes on the open eyes and those shown when the eyes
  // close.
  EXPECT_EQ(m->layer(M::kClosedLashesLayer)->pictureName(), "makeup_close_eyelash_11.png");
  h.wait(1.1);
  EXPECT_EQ(testing_support::countEmitters(h.screen(), "Star_Flow.plist"), 0);
}

TEST_F(MakeupTest, TheSameLipsAgainReplayAndANewOneLosesTheOldColour) {
  M* m = open();
  apply(M::kLips, 2);
  h.wait(0.5);
  // The slider's thumb dragged down from the top of its track.
  const Vec2 thumb = m->hueSlider()->toWorldSpace(m->hueSlider()->thumbCentre());
  // Downwards raises the hue: y falls by 150 and the value has to end above 0.5.
  h.drag(thumb.x, thumb.y, thumb.x, thumb.y - 150, 10);
  const float dragged = bracelateColorFlag;
  EXPECT_GT(dragged, 0.5f);
  EXPECT_FLOAT_EQ(dynamic_cast<SpriteWithHue*>(m->layer(M::kLipsLayer))->getHue(), dragged);

  // The number is the one already worn, yet it counts as a new choice: the hue goes back to 0.2
  // and the praise sounds a second time.
  apply(M::kLips, 2);
  EXPECT_FLOAT_EQ(bracelateColorFlag, 0.2f);
  EXPECT_EQ(sounds("Velly_Sound.mp3"), 2);
  EXPECT_EQ(BRIDGE_LIPS, 2);
  apply(M::kLips, 3);
  // Read from the sprite itself, since the variable alone would not show that the new picture lost
  // the dragged hue.
  EXPECT_FLOAT_EQ(dynamic_cast<SpriteWithHue*>(m->layer(M::kLipsLayer))->getHue(), 0.2f);
  EXPECT_EQ(BRIDGE_LIPS, 3);
}

TEST_F(MakeupTest, LashesWaitWhileTheEyesAreShut) {
  M* m = open();
  touchDesk(M::kEyelashes);
  // The girl blinks by herself, so the test waits for it; without closed eyes the refusal below
  // could not be seen.
  ASSERT_TRUE(waitUntil([&] { return m->eyesClosed(); }, 6, "a blink"));
  EXPECT_TRUE(m->layer(M::kClosedEyesLayer)->isVisible());
  EXPECT_FALSE(m->layer(M::kEyesLayer)->isVisible());
  EXPECT_EQ(m->layer(M::kEyeShadowLayer)->zOrder(), 2);  // over the closed lids
  const int praise = sounds("Velly_Sound.mp3");
  // The middle slot of the first page holds lashes 2. The values that must survive this touch are
  // those of lashes 5, which she starts with.
  h.tap(kSlots[1].x, kSlots[1].y);
  EXPECT_EQ(BRIDGE_EYELASH, 5);
  EXPECT_EQ(m->layer(M::kLashesLayer)->pictureName(), "makeup_eyelash_5.png");
  EXPECT_EQ(sounds("Velly_Sound.mp3"), praise);
  EXPECT_NEAR(place(m->sideDesk().thumb(M::kEyelashes, 2)).scaleX, 1, 1e-3);  // not even a squeeze

  eyesOpen();
  EXPECT_EQ(m->layer(M::kEyeShadowLayer)->zOrder(), 1);
  // The same touch as before now works, which shows that the blink alone was what held it back.
  h.tap(kSlots[1].x, kSlots[1].y);
  EXPECT_EQ(BRIDGE_EYELASH, 2);
  EXPECT_EQ(m->layer(M::kLashesLayer)->pictureName(), "makeup_eyelash_2.png");
  EXPECT_EQ(m->layer(M::kClosedLashesLayer)->pictureName(), "makeup_close_eyelash_2.png");
  // The closed lashes already carry the new picture but stay hidden until the next blink.
  EXPECT_FALSE(m->layer(M::kClosedLashesLayer)->isVisible());
}

// ---------------------------------------------------------------- finishing

TEST_F(MakeupTest, TheFifthRequiredCategoryFinishesTheLevelInAnyOrder) {
  // Each girl takes the same five categories in a different order, and each of three different
  // categories comes last, so finishing cannot hang on one particular desk.
  struct Case {
    int girl;
    int order[5];
  };
  // clang-format off
  const Case cases[] = {
      {1, {M::kLips, M::kEyeShadow, M::kNecklace, M::kBlush, M::kEarrings}},
      {2, {M::kNecklace, M::kEarrings, M::kBlush, M::kLips, M::kEyeShadow}},
      {3, {M::kEarrings, M::kEyeShadow, M::kLips, M::kNecklace, M::kBlush}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.girl);
    // Without this the numbers and unlock flags left by the girl before would carry over and the
    // checks for zero would mix the cases.
    resetGameState();
    M* m = open(c.girl);
    // The four that do not count, then four of the five that do.
    for (int code : {M::kHair, M::kEyes, M::kEyelashes, M::kEyebrows}) apply(code, 6);
    // Four different items, numbers 1 to 4, one in each category: what counts is that a category
    // has been used, not which item was chosen.
    for (int k = 0; k < 4; ++k) apply(c.order[k], 1 + k);
    EXPECT_FALSE(onScreen(h.nodesShowing("next.png").at(0)));
    EXPECT_EQ(*unlockFlag(c.girl, 4), 0);

    apply(c.order[4], 8);
    EXPECT_NEAR(place("next.png").x, kNextLevel.x, 0.5);
    EXPECT_NEAR(place("next.png").y, kNextLevel.y, 0.5);
    // Only the girl who was played gets level 4; the other two must stay locked.
    for (int g = 1; g <= 3; ++g) EXPECT_EQ(*unlockFlag(g, 4), g == c.girl ? 1 : 0) << g;
    // The flag in memory is not enough: the unlock must also have been written to the saved keys.
    EXPECT_EQ(savedKeys().at(unlockKey(c.girl, 4)), 1);
    for (int code : c.order) EXPECT_TRUE(m->requiredDone(code)) << code;
  }
}

TEST_F(MakeupTest, TheNextButtonLeadsToThePaintingLevel) {
  open();
  for (int code : {M::kEyeShadow, M::kBlush, M::kLips, M::kEarrings, M::kNecklace}) apply(code, 1);
  const int taps = sounds("Tap_Sound.mp3");
  h.tap(kNextLevel.x, kNextLevel.y);
  EXPECT_EQ(sounds("Tap_Sound.mp3"), taps + 1);
  EXPECT_EQ(h.host().callCount("showInterstitial"), 1);
  // Checked straight after the touch, before any wait, while the button is still pressed small.
  EXPECT_LT(place("next.png").scaleX, 0.99);  // the press bounce
  h.wait(0.6);
  EXPECT_EQ(h.sceneName(), "Paint_Scene");
  // The item's number outlives the scene change, so the painting level can read it.
  EXPECT_EQ(BRIDGE_NECKLACE, 1);
}

// A missing item picture and a missing effect: one line each, an empty
// layer, and a level that still finishes.
class MakeupMissingTest : public ::testing::Test {
 public:
  // Builds a copy of the asset folder out of symbolic links and leaves two names out, so the real
  // folder is not touched. Static because it runs while the harness member is being initialised.
  static platform::HarnessOptions withHoles(const testing_support::TempDir& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(BLOOM_ASSET_DIR)) {
      const std::string name = entry.path().filename().string();
      if (name == "makeup_lips_4.png" || name == "Star_Flow.plist") continue;
      std::filesystem::create_symlink(entry.path(), dir.file(name));
    }
    platform::HarnessOptions o;
    o.assetDir = dir.path();
    return o;
  }
  void SetUp() override { resetGameState(); }

  // The order of these members matters. The folder must exist before the harness reads its path,
  // and the log must be listening before the harness starts; they are destroyed in reverse, so the
  // harness goes before its assets do.
  testing_support::TempDir assets;
  testing_support::LogCapture log;
  platform::Harness h{withHoles(assets)};
};

TEST_F(MakeupMissingTest, AMissingLipsPictureLeavesAnEmptyLayerAndTheLevelStillFinishes) {
  M* m = testing_support::openScreen<M>(h);
  auto tapAt = [&](Vec2 p) { h.tap(p.x, p.y); };
  auto toPhase = [&](int phase) {
    // Steps forward only, so the phases have to be asked for in rising order, as they are below.
    testing_support::repeatUntil([&] { return m->deskPhase() + 1 >= phase; }, 4, [&] {
      tapAt(kNextPhase);
      h.wait(1.05);
    }, "phase " + std::to_string(phase) + " of the bar");
  };
  toPhase(2);
  tapAt(kDesks[M::kEyeShadow].in);
  tapAt(kSlots[0]);
  toPhase(4);
  tapAt(kDesks[M::kBlush].in);
  tapAt(kSlots[0]);
  tapAt(kDesks[M::kLips].in);
  // Lips 4 is the first item of the second page: (4 - 1) / 3 = 1 and (4 - 1) % 3 = 0.
  tapAt(kDownArrow);
  // Taken on either side of a single touch, so that lines logged by the other items' missing stars
  // are not counted.
  const size_t before = log.lines.size();
  tapAt(kSlots[0]);  // lips 4, whose picture is missing, and its stars, which are too
  const size_t after = log.lines.size();
  EXPECT_EQ(BRIDGE_LIPS, 4);
  // A width of zero means the layer is empty and does not go on showing the lips from before.
  EXPECT_EQ(m->layer(M::kLipsLayer)->contentSize().width, 0);
  EXPECT_TRUE(m->requiredDone(M::kLips));
  toPhase(5);
  tapAt(kDesks[M::kEarrings].in);
  tapAt(kSlots[0]);
  tapAt(kDesks[M::kNecklace].in);
  tapAt(kSlots[0]);
  EXPECT_NEAR(h.placement(h.nodesShowing("next.png").at(0)).x, kNextLevel.x, 0.5);

  int lipsLines = 0, starLines = 0;
  for (size_t k = before; k < after; ++k) {
    const std::string& line = log.lines[k];
    // The comparison adds 1 for a line that names the file and 0 for one that does not.
    lipsLines += line.find("makeup_lips_4.png") != std::string::npos;
    starLines += line.find("Star_Flow.plist") != std::string::npos;
  }
  EXPECT_EQ(lipsLines, 1);
  EXPECT_EQ(starLines, 1);  // the lips start one emitter
}

// ---------------------------------------------------------------- pixels

class MakeupPixels : public ::testing::Test {
 public:
  void SetUp() override {
    // A failed ASSERT in SetUp keeps the test body from running, so nothing is drawn without a
    // renderer.
    ASSERT_NE(h.renderer(), nullptr) << "no GL context for pixel tests";
    resetGameState();
  }
  static platform::HarnessOptions options() {
    platform::HarnessOptions o = testing_support::withGraphics();
    // The same size as the target in drawn(), so a pixel has the same place in each of the
    // pictures compared.
    o.width = 768;
    o.height = 1024;
    return o;
  }
  // Draws one node by itself over a fully transparent ground. Alpha above zero in the result
  // therefore marks the pixels which that node covers.
  engine::Image drawn(engine::Node& node) {
    engine::RenderTarget target(768, 1024);
    target.clear(0, 0, 0, 0);
    target.drawNode(node);
    return target.readImage();
  }

  platform::Harness h{options()};
};

TEST_F(MakeupPixels, TheSliderRecoloursTheLipsAndNothingElse) {
  M* m = testing_support::openScreen<M>(h);
  // From phase 1, three steps lead to phase 4, where the lips desk stands.
  for (int k = 0; k < 3; ++k) {
    h.tap(kNextPhase.x, kNextPhase.y);
    h.wait(1.05);
  }
  h.tap(kDesks[M::kLips].in.x, kDesks[M::kLips].in.y);
  ASSERT_EQ(m->hueTarget(), M::kHueLips);
  h.wait(1.5);  // the sparkles are over
  // Waits for a blink to begin and then to end. Starting right after it leaves the longest stretch
  // of open eyes, so that no blink falls between the two pictures and changes the face.
  ASSERT_TRUE(testing_support::waitUntil(h, [&] { return m->eyesClosed(); }, 6, "a blink"));
  // three seconds with the eyes open from here
  ASSERT_TRUE(testing_support::waitUntil(h, [&] { return !m->eyesClosed(); }, 1, "the eyes to open"));

  const engine::Image before = drawn(*m);
  const engine::Image sliderBefore = drawn(*m->hueSlider());
  const Vec2 thumb = m->hueSlider()->toWorldSpace(m->hueSlider()->thumbCentre());
  h.drag(thumb.x, thumb.y, thumb.x, thumb.y - 200, 10);
  ASSERT_GT(bracelateColorFlag, 1.0f);
  const engine::Image after = drawn(*m);
  // Serves as the mask: where it has alpha, a change belongs to the lips.
  const engine::Image lips = drawn(*m->layer(M::kLipsLayer));
  const engine::Image sliderAfter = drawn(*m->hueSlider());

  int changedOnLips = 0, changedElsewhere = 0;
  for (int y = 0; y < 1024; ++y)
    for (int x = 0; x < 768; ++x) {
      // Both slider pictures are needed, since the thumb uncovers the place it left and covers the
      // place it came to.
      if (sliderBefore.pixel(x, y)[3] > 0 || sliderAfter.pixel(x, y)[3] > 0) continue;  // the thumb moved
      const uint8_t *a = before.pixel(x, y), *b = after.pixel(x, y);
      // The differences of red, green and blue are added up, and a small one passes as unchanged:
      // 2 + 2 + 2 = 6 does not count, 3 + 2 + 2 = 7 does.
      const bool changed = std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 6;
      if (!changed) continue;
      if (lips.pixel(x, y)[3] > 0)
        ++changedOnLips;
      else
        ++changedElsewhere;
    }
  // Makes sure the drag really did something; with no change at all the zero below would prove
  // nothing.
  EXPECT_GT(changedOnLips, 500);
  EXPECT_EQ(changedElsewhere, 0);
}

}  // namespace
