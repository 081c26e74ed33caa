// Level 5, the dress-up: the girl as the earlier levels left her, the paged
// category column, the wardrobe with its side desk and hue slider, the
// blink, the done button, the backdrop cycle and the wedding photograph.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "Classes/DressUpScene.h"
#include "Classes/GameState.h"
#include "Classes/SpriteWithHue.h"
#include "ScreenTest.h"
#include "TestSupport.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Services.h"
#include "platform/Harness.h"

namespace {

namespace fs = std::filesystem;
using engine::Vec2;
using platform::Placement;
using L = DressUpScene;

// Design places of the controls.
constexpr Vec2 kColumnUp{60, 850}, kColumnDown{60, 190};
constexpr Vec2 kPlace[4] = {{65, 750}, {65, 600}, {65, 450}, {65, 300}};  // a column page, top to bottom
constexpr Vec2 kDeskUp{709.465f, 820}, kDeskDown{709.465f, 223};
constexpr Vec2 kSlot[3] = {{710, 700}, {710, 520}, {710, 340}};
constexpr Vec2 kDone{700, 60}, kCamera{700, 60}, kShare{590, 60}, kBackdrop{700, 180};
constexpr Vec2 kSliderShown{640, 512};

// A category's button: its column page and place.
struct Button {
  int page, place;
};
constexpr Button kHairStyles{1, 0}, kDresses{1, 1}, kNecklaces{1, 2}, kEarrings{1, 3};
constexpr Button kHairBands{2, 0}, kBottoms{2, 1}, kFlowers{2, 2}, kShoes{2, 3};

class DressUpTest : public testing_support::ScreenTest<DressUpScene> {
 public:
  DressUpScene* du() { return screen(); }
  // Shows the button's column page (if need be) and taps it.
  void openCategory(Button b) {
    const bool second = place(du()->categoryButton(L::kHairBandButton)).x > 0 &&
                        place(du()->categoryButton(L::kHairBandButton)).x < 768;
    if (b.page == 2 && !second) tap(kColumnDown);
    if (b.page == 1 && second) tap(kColumnUp);
    tap(kPlace[b.place]);
  }
  // Item n of the open strip: pages down to it and taps its slot.
  void pickItem(int n) {
    for (int p = du()->stripPage(); p < (n - 1) / 3; ++p) tap(kDeskDown);
    tap(kSlot[(n - 1) % 3]);
  }
  float hueOf(L::Layer l) { return du()->hueLayer(l)->getHue(); }
  // Page p of category c shows its cards 3p + 1 .. 3p + 3 in the strip's
  // three slots, top to bottom, and no other card of the category.
  void expectPageInSlots(int c, int p) {
    // clang-format off
    static constexpr Vec2 kDesignSlots[3] = {{710, 700}, {710, 520}, {710, 340}};
    // clang-format on
    for (int n = 1; n <= 15; ++n) {
      SCOPED_TRACE("page " + std::to_string(p) + ", card " + std::to_string(n));
      const Placement at = place(du()->desk().thumb(c, n));
      if ((n - 1) / 3 != p) {
        EXPECT_TRUE(parked(du()->desk().thumb(c, n)));
        continue;
      }
      EXPECT_NEAR(at.x, kDesignSlots[(n - 1) % 3].x, 0.5);
      EXPECT_NEAR(at.y, kDesignSlots[(n - 1) % 3].y, 0.5);
    }
  }
  bool parked(engine::Node* node) {
    const Placement p = place(node);
    return p.x > 10000 || p.y > 10000;
  }
};

// ---------------------------------------------------------------- the hand-over

struct HandOver {
  const char* name;
  int girl, hair, eyes, shadow, lashes, brows, blush, lips, earrings, necklace, tatoo;
  float eyesHue, shadowHue, blushHue, lipsHue;
};

// What the girl wears for what the earlier levels handed over: picture,
// visibility and hue of each layer that shows a hand-over.
TEST_F(DressUpTest, TheGirlWearsWhatTheMakeupAndPaintingLevelsHandedOver) {
  // clang-format off
  const HandOver cases[] = {
      {"first values of a fresh start", 1, 1, 1, 0, 5, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0},
      {"a full look, recoloured", 3, 7, 3, 4, 9, 12, 2, 11, 6, 15, 17, 1.5f, 2.0f, 0.8f, 3.3f},
      {"jewellery without paint", 2, 15, 15, 15, 15, 15, 15, 15, 1, 1, 0, 6.5f, 0.2f, 0.2f, 0.2f},
  };
  // clang-format on
  for (const HandOver& c : cases) {
    SCOPED_TRACE(c.name);
    resetGameState();
    BRIDGE_HAIR = c.hair, BRIDGE_EYES = c.eyes, BRIDGE_EYESHADOW = c.shadow, BRIDGE_EYELASH = c.lashes;
    BRIDGE_EYEBROW = c.brows, BRIDGE_BLUZER = c.blush, BRIDGE_LIPS = c.lips, BRIDGE_EARINGS = c.earrings;
    BRIDGE_NECKLACE = c.necklace, BRIDGE_TATOO = c.tatoo;
    hatFlagColor = c.eyesHue, TiaraFlagColor = c.shadowHue, DrawmaskGlagColor = c.blushHue;
    bracelateColorFlag = c.lipsHue;
    DressUpScene* s = open(c.girl);

    struct Expect {
      L::Layer layer;
      std::string picture;
      bool visible;
    };
    auto n = [](const char* pattern, int k) {
      char b[64];
      std::snprintf(b, sizeof b, pattern, k);
      return std::string(b);
    };
    // clang-format off
    const Expect expects[] = {
        {L::kGirl, n("dressup_character_%d.png", c.girl), true},
        {L::kClosedEyes, n("dressup_close_%d.png", c.girl), false},
        {L::kHair, n("dressup_hair_%d.png", c.hair), true},
        {L::kEyes, n("dressup_eye_%d.png", c.eyes), true},
        {L::kEyeShadow, n("dressup_eye_shadow_%d.png", c.shadow), c.shadow != 0},
        {L::kLashes, n("dressup_eyelash_%d.png", c.lashes), true},
        {L::kClosedLashes, n("dressup_close_eyelash_%d.png", c.lashes), false},
        {L::kBrows, n("dressup_eyebrow_%d.png", c.brows), true},
        {L::kBlush, n("dressup_blush_%d.png", c.blush), true},
        {L::kLips, n("dressup_lips_%d.png", c.lips), true},
        {L::kEarrings, n("dressup_erring_%d.png", std::max(c.earrings, 1)), c.earrings != 0},
        {L::kNecklace, n("dressup_necklace_%d.png", std::max(c.necklace, 1)), c.necklace != 0},
        {L::kMask, n("dressup_mask_%d.png", std::max(c.tatoo, 1)), c.tatoo != 0},
        // The wardrobe starts with dress 1 and nothing else.
        {L::kDress, "dressup_dress_1.png", true},
        {L::kShoes, "dressup_shoes_1.png", false},
        {L::kBag, "dressup_bag_1.png", false},
        {L::kHairBand, "dressup_cap_1.png", false},
        {L::kBottom, "dressup_bottom_1.png", false},
    };
    // clang-format on
    for (const Expect& e : expects) {
      EXPECT_EQ(s->layer(e.layer)->pictureName(), e.picture);
      EXPECT_EQ(s->layer(e.layer)->isVisible(), e.visible) << e.picture;
    }
    EXPECT_FLOAT_EQ(hueOf(L::kEyes), c.eyesHue);
    EXPECT_FLOAT_EQ(hueOf(L::kEyeShadow), c.shadowHue);
    EXPECT_FLOAT_EQ(hueOf(L::kBlush), c.blushHue);
    EXPECT_FLOAT_EQ(hueOf(L::kLips), c.lipsHue);
    for (L::Layer l : {L::kHair, L::kDress, L::kBag, L::kShoes}) EXPECT_FLOAT_EQ(hueOf(l), 0);
  }
}

TEST_F(DressUpTest, TheWardrobeColoursStartOverOnEveryVisitButTheMakeupColoursStay) {
  HairFlagcolor = 1, DressFlagcolor = 2, nathdiColorFlag = 3, ShoeFlagColor = 4;
  hatFlagColor = 2.5f;
  DressUpScene* s = open();
  EXPECT_EQ(HairFlagcolor + DressFlagcolor + nathdiColorFlag + ShoeFlagColor, 0);
  EXPECT_FLOAT_EQ(hatFlagColor, 2.5f);
  EXPECT_EQ(s->hueTarget(), 0);
  EXPECT_EQ(s->thumbCategory(), 0);
  EXPECT_EQ(s->backgroundNumber(), 1);
  EXPECT_TRUE(parked(s->slider()));
}

// A number with no picture (a damaged install, a stale hand-over) leaves an
// empty layer with one log line; the layer still takes items and colours.
TEST_F(DressUpTest, AMissingPictureLeavesAnEmptyLayerThatStillTakesItemsAndColours) {
  testing_support::LogCapture log;
  BRIDGE_HAIR = 99;
  DressUpScene* s = open();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->layer(L::kHair)->pictureName(), "dressup_hair_99.png");
  EXPECT_EQ(s->layer(L::kHair)->contentSize().width, 0);
  EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                          [](const std::string& l) { return l.find("dressup_hair_99.png") != std::string::npos; }),
            1);
  openCategory(kHairStyles);
  pickItem(3);
  EXPECT_EQ(s->layer(L::kHair)->pictureName(), "dressup_hair_3.png");
  EXPECT_GT(s->layer(L::kHair)->contentSize().width, 0);
  s->slider()->setValue(2.0f);
  EXPECT_FLOAT_EQ(hueOf(L::kHair), 2.0f);
  EXPECT_NE(s->layer(L::kHair)->programState(), nullptr);  // still drawn through the hue shader
}

// ---------------------------------------------------------------- the column

TEST_F(DressUpTest, TheColumnPagesBetweenItsTwoPagesAndClosesTheWardrobe) {
  DressUpScene* s = open();
  for (int w = 0; w < 4; ++w) EXPECT_NEAR(place(s->categoryButton(L::CategoryButton(w))).x, 65, 0.5);
  for (int w = 4; w < 8; ++w) EXPECT_NEAR(place(s->categoryButton(L::CategoryButton(w))).x, -68, 0.5);
  EXPECT_EQ(place("dressup_up.png").opacity, 100);  // the column's up arrow comes first

  openCategory(kDresses);
  ASSERT_EQ(s->thumbCategory(), 2);
  tap(kColumnDown);
  EXPECT_EQ(place("dressup_up.png").opacity, 255);
  EXPECT_EQ(place("dressup_down.png").opacity, 100);
  EXPECT_NEAR(place(s->categoryButton(L::kHairBandButton)).y, 750, 0.5);
  EXPECT_NEAR(place(s->categoryButton(L::kBottomButton)).y, 600, 0.5);
  EXPECT_NEAR(place(s->categoryButton(L::kFlowerButton)).y, 450, 0.5);
  EXPECT_NEAR(place(s->categoryButton(L::kShoeButton)).y, 300, 0.5);
  for (int w = 4; w < 8; ++w) EXPECT_NEAR(place(s->categoryButton(L::CategoryButton(w))).x, 65, 0.5);
  for (int w = 0; w < 4; ++w) EXPECT_TRUE(parked(s->categoryButton(L::CategoryButton(w))));
  // The side desk, the strip and the slider are gone; the slider keeps its layer.
  EXPECT_EQ(s->thumbCategory(), 0);
  EXPECT_GT(place(s->desk().panel()).x, 768);
  for (int n = 1; n <= 15; ++n) EXPECT_TRUE(parked(s->desk().thumb(2, n)));
  EXPECT_TRUE(parked(s->slider()));
  EXPECT_EQ(s->hueTarget(), 2);

  // A button of the second page opens its strip at page 1.
  tap(kPlace[kShoes.place]);
  EXPECT_EQ(s->thumbCategory(), 8);
  EXPECT_NEAR(place("dressup_shoes_thumb_1.png").y, 700, 0.5);

  tap(kColumnUp);  // and back again
  EXPECT_EQ(place("dressup_up.png").opacity, 100);
  EXPECT_EQ(place("dressup_down.png").opacity, 255);
  for (int w = 0; w < 4; ++w) EXPECT_NEAR(place(s->categoryButton(L::CategoryButton(w))).x, 65, 0.5);
  for (int w = 4; w < 8; ++w) EXPECT_TRUE(parked(s->categoryButton(L::CategoryButton(w))));
  tap(kColumnUp);  // the dimmed arrow still answers
  EXPECT_NEAR(place(s->categoryButton(L::kHairStyleButton)).x, 65, 0.5);
}

// ---------------------------------------------------------------- the side desk

TEST_F(DressUpTest, ACategoryButtonBringsTheSideDeskWithItsFirstPageAndTheArrowsPageOnToTheFifth) {
  DressUpScene* s = open();
  openCategory(kNecklaces);
  EXPECT_NEAR(place(s->desk().panel()).x, 700, 0.5);
  EXPECT_NEAR(place(s->desk().upArrow()).y, 820, 0.5);
  EXPECT_NEAR(place(s->desk().downArrow()).y, 223, 0.5);
  EXPECT_EQ(place(s->desk().upArrow()).opacity, 100);
  expectPageInSlots(3, 0);
  EXPECT_EQ(h.audio().playCount("Slide.mp3"), 1);
  EXPECT_EQ(h.audio().playCount("Click_3.mp3"), 1);
  h.wait(0.1);
  EXPECT_NEAR(place(s->categoryButton(L::kNecklaceButton)).scaleX, 1.1, 0.06);  // the button bounces
  h.wait(0.4);
  EXPECT_NEAR(place(s->categoryButton(L::kNecklaceButton)).scaleX, 1, 1e-3);

  for (int k = 1; k <= 5; ++k) {  // the fifth press is past the end
    tap(kDeskDown);
    expectPageInSlots(3, std::min(k, 4));
  }
  EXPECT_EQ(s->stripPage(), 4);
  EXPECT_EQ(place(s->desk().downArrow()).opacity, 100);
  EXPECT_EQ(h.audio().playCount("Click_3.mp3"), 5);
  EXPECT_TRUE(parked(s->desk().thumb(3, 1)));

  // The strip forgets its pictures, not its category.
  s->Remove_Thumb();
  EXPECT_TRUE(parked(s->desk().thumb(3, 13)));
  s->Show_Thumb_2();
  EXPECT_NEAR(place(s->desk().thumb(3, 4)).y, 700, 0.5);
}

// Every card of every strip page lies wholly on the screen, on a tall phone
// and on a tablet alike: the strip stands at the right edge, where a card
// too far out would be cut.
TEST(DressUpStrip, EveryCardOfEveryPageLiesOnTheScreenAtBothShapes) {
  const Button buttons[] = {kHairStyles, kDresses, kNecklaces, kEarrings, kHairBands, kBottoms, kFlowers, kShoes};
  for (int width : {768, 576}) {
    SCOPED_TRACE(width);
    resetGameState();
    platform::HarnessOptions options;
    options.width = width;
    platform::Harness h(options);
    auto* s = testing_support::openScreen<DressUpScene>(h);
    int cards = 0;
    for (Button b : buttons) {
      h.tap(b.page == 1 ? kColumnUp.x : kColumnDown.x, b.page == 1 ? kColumnUp.y : kColumnDown.y);
      h.tap(kPlace[b.place].x, kPlace[b.place].y);
      for (int page = 0; page < 5; ++page, h.tap(kDeskDown.x, kDeskDown.y))
        for (int n = 3 * page + 1; n <= 3 * page + 3; ++n) {
          engine::Sprite* card = s->desk().thumb(s->thumbCategory(), n);
          ASSERT_NE(card, nullptr);
          const Placement p = h.placement(card);
          const float half = card->contentSize().width * p.scaleX / 2;
          SCOPED_TRACE(s->desk().thumbPicture(s->thumbCategory(), n));
          EXPECT_NEAR(p.x, 710, 0.5);
          EXPECT_GE(p.x - half, 0);
          EXPECT_LE(p.x + half, 768);
          ++cards;
        }
    }
    EXPECT_EQ(cards, 8 * 15);
  }
}

// ---------------------------------------------------------------- picks

struct Pick {
  Button button;
  int code;
  L::Layer layer;
  const char* picture;  // item 5
  const char* sound;
  const char* effect;
  int emitters;
};

TEST_F(DressUpTest, AThumbnailDressesTheGirlWithItsSoundAndSparkle) {
  // clang-format off
  const Pick picks[] = {
      {kHairStyles, 1, L::kHair, "dressup_hair_5.png", "Hair_Sound.mp3", "Hair_partical.plist", 1},
      {kDresses, 2, L::kDress, "dressup_dress_5.png", "Dress_Sound.mp3", "dress_change_part.plist", 1},
      {kNecklaces, 3, L::kNecklace, "dressup_necklace_5.png", "Necklace_Sound.mp3", "star_blue.plist", 1},
      {kEarrings, 4, L::kEarrings, "dressup_erring_5.png", "Earring_Sound.mp3", "star_earring.plist", 2},
      {kFlowers, 5, L::kBag, "dressup_bag_5.png", "Velly_Sound.mp3", "Hair_Plist.plist", 1},
      {kHairBands, 6, L::kHairBand, "dressup_cap_5.png", "Flower_Sound.mp3", "Clean_Stars_1.plist", 1},
      {kShoes, 8, L::kShoes, "dressup_shoes_5.png", "Shoes_Sound.mp3", "Clean_Stars_1.plist", 1},
      {kBottoms, 9, L::kBottom, "dressup_bottom_5.png", "Flower_Sound.mp3", "Clean_Stars_1.plist", 1},
  };
  // clang-format on
  for (const Pick& p : picks) {
    SCOPED_TRACE(p.picture);
    resetGameState();
    DressUpScene* s = open();
    const Placement before = place(s->layer(p.layer));
    const int sounds = h.audio().playCount(p.sound);
    openCategory(p.button);
    ASSERT_EQ(s->thumbCategory(), p.code);
    pickItem(5);
    EXPECT_EQ(s->layer(p.layer)->pictureName(), p.picture);
    EXPECT_TRUE(s->layer(p.layer)->isVisible());
    EXPECT_NEAR(place(s->layer(p.layer)).x, before.x, 1e-3);  // it keeps its place
    EXPECT_EQ(place(s->layer(p.layer)).z, before.z);
    EXPECT_EQ(h.audio().playCount(p.sound), sounds + 1);
    EXPECT_EQ(emitters(p.effect), p.emitters);
    pickItem(5);  // the same item again replays its sparkle
    EXPECT_EQ(h.audio().playCount(p.sound), sounds + 2);
    EXPECT_EQ(emitters(p.effect), 2 * p.emitters);
  }
}

TEST_F(DressUpTest, APickSaysAPraiseLineAboutOneTimeInThree) {
  DressUpScene* s = open();
  openCategory(kNecklaces);
  const char* lines[] = {"awesome.mp3",   "excellent.mp3", "fantastic.mp3", "gorges.mp3",
                         "marvelous.mp3", "wow.mp3",       "wonderful.mp3"};
  constexpr int kPicks = 420;
  for (int k = 0; k < kPicks; ++k) s->ParticalNeckless();
  int said = 0;
  for (const char* line : lines) said += h.audio().playCount(line);
  EXPECT_NEAR(said, kPicks / 3, kPicks / 10);
  EXPECT_EQ(h.audio().playCount("osum.mp3"), 0);  // the makeup level's line
}

// ---------------------------------------------------------------- the hue slider

struct Colourable {
  Button button;
  L::Layer layer;
  float* remembered;
  int target;
};

TEST_F(DressUpTest, TheSliderRecoloursHairDressBouquetAndShoesAndRemembersEachColour) {
  // clang-format off
  const Colourable kinds[] = {
      {kHairStyles, L::kHair, &HairFlagcolor, 1},
      {kDresses, L::kDress, &DressFlagcolor, 2},
      {kFlowers, L::kBag, &nathdiColorFlag, 3},
      {kShoes, L::kShoes, &ShoeFlagColor, 4},
  };
  // clang-format on
  for (const Colourable& k : kinds) {
    SCOPED_TRACE(k.target);
    resetGameState();
    DressUpScene* s = open();
    openCategory(k.button);
    // The slider comes with the layer's colour, 0 at first: nothing changes.
    EXPECT_EQ(s->hueTarget(), k.target);
    EXPECT_NEAR(place(s->slider()).x, kSliderShown.x, 0.5);
    EXPECT_NEAR(place(s->slider()).y, kSliderShown.y, 0.5);
    EXPECT_FLOAT_EQ(s->slider()->value(), 0);
    EXPECT_FLOAT_EQ(hueOf(k.layer), 0);

    pickItem(2);  // a new item starts at the slider's lowest hue
    EXPECT_FLOAT_EQ(s->slider()->value(), 0.2f);
    EXPECT_FLOAT_EQ(hueOf(k.layer), 0.2f);
    EXPECT_FLOAT_EQ(*k.remembered, 0.2f);

    s->slider()->setValue(3.0f);
    EXPECT_FLOAT_EQ(hueOf(k.layer), 3.0f);
    EXPECT_FLOAT_EQ(*k.remembered, 3.0f);
    for (const Colourable& other : kinds) {
      if (other.layer == k.layer) continue;
      EXPECT_FLOAT_EQ(hueOf(other.layer), 0) << other.target;
    }

    // A plain category puts the slider away; the colour stays, and comes back with the button.
    openCategory(kNecklaces);
    EXPECT_TRUE(parked(s->slider()));
    EXPECT_EQ(s->hueTarget(), k.target);
    pickItem(4);
    EXPECT_FLOAT_EQ(s->slider()->value(), 3.0f);
    EXPECT_FLOAT_EQ(hueOf(k.layer), 3.0f);
    openCategory(k.button);
    EXPECT_FLOAT_EQ(s->slider()->value(), 3.0f);
    EXPECT_FLOAT_EQ(hueOf(k.layer), 3.0f);
  }
}

TEST_F(DressUpTest, DraggingTheUprightSliderRecoloursTheDressWithinItsAllowedRange) {
  testing_support::LogCapture log;
  DressUpScene* s = open();
  openCategory(kDresses);
  // The slider stands upright along x = 640: its values run down the screen.
  const Vec2 thumb = s->slider()->toWorldSpace(s->slider()->thumbCentre());
  const Vec2 start{thumb.x / h.sx(), thumb.y / h.sy()};
  h.drag(start.x, start.y, start.x, 100, 30);
  EXPECT_GT(s->slider()->value(), 1.0f);
  EXPECT_LE(s->slider()->value(), 6.5f);
  EXPECT_FLOAT_EQ(hueOf(L::kDress), s->slider()->value());
  EXPECT_FLOAT_EQ(DressFlagcolor, s->slider()->value());
  EXPECT_FLOAT_EQ(hueOf(L::kHair), 0);
  const bool logged = std::any_of(log.lines.begin(), log.lines.end(), [](const std::string& l) {
    return l.rfind("Slide Method Value St =====  ", 0) == 0;
  });
  EXPECT_TRUE(logged);
}

// ---------------------------------------------------------------- the blink

TEST_F(DressUpTest, TheGirlBlinksAfterASecondThenEveryThreeSeconds) {
  BRIDGE_EYESHADOW = 3;
  DressUpScene* s = open(2);
  auto shut = [&] { return s->layer(L::kClosedEyes)->isVisible(); };
  h.wait(0.95);
  EXPECT_FALSE(shut());
  h.wait(0.1);
  EXPECT_TRUE(shut());
  EXPECT_TRUE(s->layer(L::kClosedLashes)->isVisible());
  EXPECT_FALSE(s->layer(L::kLashes)->isVisible());
  EXPECT_TRUE(s->layer(L::kEyes)->isVisible());  // covered, not hidden
  // The eye shadow lies over the shut lids, drawn after every other layer at z 2.
  EXPECT_EQ(s->layer(L::kEyeShadow)->zOrder(), 2);
  const auto& order = s->children();
  EXPECT_GT(std::find(order.begin(), order.end(), s->layer(L::kEyeShadow)) - order.begin(),
            std::find(order.begin(), order.end(), s->layer(L::kLips)) - order.begin());
  h.wait(0.2);
  EXPECT_FALSE(shut());
  EXPECT_EQ(s->layer(L::kEyeShadow)->zOrder(), 1);
  EXPECT_TRUE(s->layer(L::kLashes)->isVisible());
  h.wait(2.9);
  EXPECT_FALSE(shut());
  h.wait(0.15);
  EXPECT_TRUE(shut());
}

// ---------------------------------------------------------------- done and the backdrops

TEST_F(DressUpTest, DonePutsTheWardrobeAwayForGoodAndBringsThePhotoButtons) {
  DressUpScene* s = open();
  openCategory(kDresses);
  tap(kDone);
  EXPECT_EQ(h.host().callCount("showChartboostInterstitial"), 1);
  EXPECT_EQ(h.audio().playCount("Click_2.mp3"), 1);
  for (int w = 0; w < L::kButtonCount; ++w) EXPECT_TRUE(parked(s->categoryButton(L::CategoryButton(w))));
  EXPECT_TRUE(parked(s->slider()));
  EXPECT_TRUE(parked(h.nodesShowing("right.png").at(0)));
  EXPECT_TRUE(parked(h.nodesShowing("dressup_up.png").at(0)));
  EXPECT_TRUE(parked(h.nodesShowing("dressup_down.png").at(0)));
  EXPECT_GT(place(s->desk().panel()).x, 768);
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(parked(s->desk().thumb(2, n)));
  EXPECT_NEAR(place("camera.png").x, kCamera.x, 0.5);
  EXPECT_NEAR(place("camera.png").y, kCamera.y, 0.5);
  EXPECT_NEAR(place("share.png").x, kShare.x, 0.5);
  EXPECT_NEAR(place("BG_BTN.png").y, kBackdrop.y, 0.5);
  // The touch on done did not also take a photo.
  EXPECT_EQ(h.audio().playCount("Camera.mp3"), 0);

  // Nothing brings the wardrobe back; the settings panel and the back key still work.
  for (Vec2 p : {kPlace[0], kPlace[1], kColumnDown, kColumnUp}) tap(p);
  EXPECT_TRUE(parked(s->categoryButton(L::kHairStyleButton)));
  EXPECT_EQ(h.audio().playCount("Slide.mp3"), 2);  // in with the dresses, out with done
  tap({74, 62});                                   // settings
  h.wait(0.6);
  EXPECT_FALSE(s->panelClosed());
  h.back();
  h.wait(0.6);
  EXPECT_EQ(h.sceneName(), "Level_Screen");
}

TEST_F(DressUpTest, TheBackdropButtonCyclesTheThreeBackdrops) {
  DressUpScene* s = open();
  tap(kDone);
  const int expected[] = {2, 3, 1, 2};
  for (int k = 0; k < 4; ++k) {
    tap(kBackdrop);
    EXPECT_EQ(s->backgroundNumber(), expected[k]);
    EXPECT_EQ(h.nodesShowing("dressup_bg_" + std::to_string(expected[k]) + ".png").size(), 1u);
  }
  EXPECT_EQ(h.audio().playCount("Velly_Sound.mp3"), 4);
  const Placement bg = place("dressup_bg_2.png");
  EXPECT_NEAR(bg.x, 384, 0.5);
  EXPECT_NEAR(bg.scaleX, 1, 1e-3);
}

TEST_F(DressUpTest, WithoutADrawingSurfaceThePhotoIsNotTakenAndTheHostIsNotTold) {
  testing_support::LogCapture log;
  open();
  tap(kDone);
  tap(kCamera);
  tap(kShare);
  EXPECT_EQ(h.host().callCount("SaveImageAndroidJNI"), 0);
  EXPECT_EQ(h.host().callCount("shareGame"), 0);
  const auto notSaved = std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& l) {
    return l.find("Image_Save.png") != std::string::npos && l.find("not saved") != std::string::npos;
  });
  EXPECT_EQ(notSaved, 2);
  EXPECT_FALSE(fs::exists(DressUpScene::photoPath()));
  EXPECT_EQ(h.audio().playCount("Camera.mp3"), 1);
}

// ---------------------------------------------------------------- the photograph

struct Picture {
  int width = 0, height = 0, channels = 0;
  std::vector<uint8_t> rgb;
  const uint8_t* at(int x, int y) const { return &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3]; }
};

Picture readPng(const std::string& path) {
  Picture p;
  stbi_info(path.c_str(), &p.width, &p.height, &p.channels);
  int w = 0, h = 0, n = 0;
  if (uint8_t* data = stbi_load(path.c_str(), &w, &h, &n, 3)) {
    p.rgb.assign(data, data + size_t(w) * size_t(h) * 3);
    stbi_image_free(data);
  }
  return p;
}

// How many pixels of a window rectangle (design units) differ by more than a
// little between the picture and the screen's own drawing.
int differing(const Picture& p, const engine::Image& screen, Vec2 from, Vec2 to, float sx, float sy) {
  int n = 0;
  const int x0 = std::max(0, int(from.x * sx)), x1 = std::min(p.width, int(to.x * sx));
  const int y0 = std::max(0, int(p.height - to.y * sy)), y1 = std::min(p.height, int(p.height - from.y * sy));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      for (int c = 0; c < 3; ++c)
        if (std::abs(int(p.at(x, y)[c]) - int(screen.pixel(x, y)[c])) > 3) {
          ++n;
          break;
        }
  return n;
}

class DressUpPixels : public ::testing::TestWithParam<int> {
 public:
  DressUpPixels() : h(options()) {}
  static platform::HarnessOptions options() {
    platform::HarnessOptions o = testing_support::withGraphics();
    o.width = GetParam();
    o.height = 1024;
    return o;
  }
  void SetUp() override {
    resetGameState();
    SELECTED_CHAR = 3;
    testing_support::openScreen<DressUpScene>(h);
  }
  DressUpScene* du() { return dynamic_cast<DressUpScene*>(h.screen()); }
  // A touch that begins at a design point, with no frame after it.
  void touch(Vec2 p) {
    const engine::Size v = h.director().view().visibleSize();
    const Vec2 window = h.director().view().glToWindow({p.x * v.width / 768, p.y * v.height / 1024});
    h.director().touchBegan(window);
    h.director().touchEnded(window);
  }
  // What the window shows right now.
  engine::Image screen() {
    h.director().drawFrame(*h.renderer());
    return engine::readFramebuffer(GetParam(), 1024);
  }
  std::vector<engine::Node*> controls() {
    DressUpScene* s = du();
    std::vector<engine::Node*> all;
    for (int w = 0; w < L::kButtonCount; ++w) all.push_back(s->categoryButton(L::CategoryButton(w)));
    for (const char* b : {"camera.png", "share.png", "BG_BTN.png", "setting.png", "home.png", "Refresh.png"})
      all.push_back(h.nodesShowing(b).at(0));
    all.push_back(h.nodesShowing("music_on.png").empty() ? h.nodesShowing("music_off.png").at(0)
                                                         : h.nodesShowing("music_on.png").at(0));
    all.push_back(s->slider());
    return all;
  }

  platform::Harness h;
};

// The photo is the screen without its buttons and slider: the girl and the
// backdrop at the window's size, upright, RGB without alpha.
TEST_P(DressUpPixels, ThePhotoShowsTheDressedGirlWithoutAnyButtonOrTheSlider) {
  const float sx = h.sx(), sy = h.sy();
  h.tap(kPlace[kDresses.place].x, kPlace[kDresses.place].y);
  h.tap(kSlot[1].x, kSlot[1].y);  // dress 2
  h.wait(2);
  h.tap(kDone.x, kDone.y);
  h.wait(0.5);

  touch(kCamera);
  ASSERT_EQ(h.host().callCount("SaveImageAndroidJNI"), 1);
  const Picture photo = readPng(DressUpScene::photoPath());
  EXPECT_EQ(photo.width, GetParam());
  EXPECT_EQ(photo.height, 1024);
  EXPECT_EQ(photo.channels, 3);
  for (const auto& entry : fs::directory_iterator(fs::path(DressUpScene::photoPath()).parent_path()))
    EXPECT_EQ(entry.path().filename().string().find("Image_Save.png."), std::string::npos) << "a temporary is left";
  for (engine::Node* n : controls()) EXPECT_TRUE(n->isVisible()) << "shown again after the photo";

  // Where the buttons stand, the photo shows what lies behind them.
  const engine::Image withButtons = screen();
  for (engine::Node* n : controls()) n->setVisible(false);
  const engine::Image withoutButtons = screen();
  EXPECT_EQ(differing(photo, withoutButtons, {0, 0}, {768, 1024}, sx, sy), 0);
  EXPECT_GT(differing(photo, withButtons, {550, 20}, {750, 220}, sx, sy), 100);  // camera, share, backdrop
  EXPECT_GT(differing(photo, withButtons, {30, 20}, {120, 110}, sx, sy), 100);   // the settings button

  // And the girl is in it: without her layers the picture is another.
  for (int l = 0; l < L::kLayerCount; ++l) du()->layer(L::Layer(l))->setVisible(false);
  const engine::Image noGirl = screen();
  EXPECT_GT(differing(photo, noGirl, {300, 150}, {440, 950}, sx, sy), 1000);
}

TEST_P(DressUpPixels, EveryPhotoRewritesTheFileAndTheSharedOneIsTheNewest) {
  h.tap(kDone.x, kDone.y);
  touch(kCamera);
  const Picture first = readPng(DressUpScene::photoPath());
  touch(kBackdrop);
  touch(kShare);
  EXPECT_EQ(h.host().callCount("shareGame"), 1);
  const Picture second = readPng(DressUpScene::photoPath());
  ASSERT_EQ(first.rgb.size(), second.rgb.size());
  EXPECT_NE(first.rgb, second.rgb);  // the second backdrop
}

// A photo that cannot be written is not handed to the host: one log line,
// no file, and the buttons come back all the same.
TEST_P(DressUpPixels, APhotoThatCannotBeWrittenIsReportedOnceAndNotHandedToTheHost) {
  testing_support::TempDir dir;
  dir.write("occupied", "a file where the photo's folder should be");
  engine::services().writablePath = dir.file("occupied");
  h.tap(kDone.x, kDone.y);
  testing_support::LogCapture log;
  touch(kCamera);
  touch(kShare);
  EXPECT_EQ(h.host().callCount("SaveImageAndroidJNI"), 0);
  EXPECT_EQ(h.host().callCount("shareGame"), 0);
  const auto notSaved = std::count_if(log.lines.begin(), log.lines.end(), [](const std::string& l) {
    return l.find("Image_Save.png") != std::string::npos;
  });
  EXPECT_EQ(notSaved, 2);  // one line for each photo
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
  for (engine::Node* n : controls()) EXPECT_TRUE(n->isVisible());
}

INSTANTIATE_TEST_SUITE_P(WindowWidths, DressUpPixels, ::testing::Values(576, 768));

}  // namespace
