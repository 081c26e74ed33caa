// The title screen, the turntable of girls and the level map, played with
// the finger on the virtual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Classes/GameApp.h"
#include "Classes/GameState.h"
#include "Classes/HairSpa.h"
#include "Classes/HelloWorld.h"
#include "Classes/Level_Screen.h"
#include "Classes/Select_Charactor.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "platform/Harness.h"
#include "ScreenTest.h"

namespace {

using platform::Placement;

// The launched game, from screen to screen.
class Navigation : public testing_support::ScreenTest<Select_Charactor> {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    h.launch(std::make_unique<GameApp>());
  }
  // Shows a screen at once, as if the player had just arrived.
  void enter(std::unique_ptr<engine::Scene> scene) {
    h.director().replaceScene(std::move(scene), 0);
    h.frame();
  }
  Select_Charactor* selection() { return screen(); }
  // On the turntable with every girl in her place.
  void enterSelection() {
    enter(Select_Charactor::createScene());
    h.wait(2.5);
  }
  void turn() {
    h.tap(700, 60);
    h.wait(1.1);
  }

};

// ---------------------------------------------------------------- title

TEST_F(Navigation, TitleGirlSlidesInBobsByOneUnitAndBlinks) {
  h.wait(0.6);  // the first blink starts at 0.5 s
  EXPECT_EQ(h.nodesShowing("mainscreen_charector_11.png").size(), 1u);
  h.wait(0.2);
  EXPECT_EQ(h.nodesShowing("mainscreen_charector_11.png").size(), 0u);
  EXPECT_EQ(h.nodesShowing("mainscreen_charector_1.png").size(), 1u);

  h.wait(1.0);  // the slide in has ended (0.5 s + 0.8 s), the bob begun (at 1.6 s)
  engine::Node* girl = h.nodesShowing("mainscreen_charector_1.png").at(0);
  EXPECT_NEAR(h.placement(girl).x, 260, 0.01);
  float low = 1e9, high = -1e9;
  for (int i = 0; i < 120; ++i) {
    h.frame();
    low = std::min(low, girl->position().y), high = std::max(high, girl->position().y);
  }
  EXPECT_NEAR(high - low, 2, 0.05);                                     // one layer unit either way, not scaled
  EXPECT_EQ(h.nodesShowing("mainscreen_charector_11.png").size(), 1u);  // the second blink, 3.7 s to 3.9 s
}

TEST_F(Navigation, PlayCountsWhereverItsEntranceHasTakenIt) {
  h.wait(1.5);  // play is half-way in
  const Placement play = place("mainscreen_play_btn.png");
  ASSERT_GT(play.x, 600);
  h.tap(play.x, play.y);
  EXPECT_EQ(h.audio().playCount("Click_1.mp3"), 1);
  h.wait(0.6);
  EXPECT_EQ(h.sceneName(), "Select_Charactor");
}

TEST_F(Navigation, TitleSoundSwitchClicksOnlyWhenTurningSoundOff) {
  h.wait(3.5);
  h.tap(384, 70);
  EXPECT_EQ(MUSIC, 0);
  EXPECT_EQ(h.audio().musicState(), engine::Audio::MusicState::Paused);
  EXPECT_EQ(h.nodesShowing("music_off.png").size(), 1u);
  EXPECT_EQ(h.audio().playCount("Click_1.mp3"), 1);

  h.wait(0.5);
  h.tap(384, 70);
  EXPECT_EQ(MUSIC, 1);
  EXPECT_EQ(h.audio().musicState(), engine::Audio::MusicState::Playing);
  EXPECT_EQ(h.nodesShowing("music_on.png").size(), 1u);
  EXPECT_EQ(h.audio().playCount("Click_1.mp3"), 1);
}

TEST_F(Navigation, TitleWithSoundOffKeepsTheMusicPausedAndShowsItOff) {
  MUSIC = 0;
  h.audio().pauseBackgroundMusic();
  enter(HelloWorld::createScene());
  EXPECT_EQ(h.audio().musicState(), engine::Audio::MusicState::Paused);
  EXPECT_EQ(h.nodesShowing("music_off.png").size(), 1u);
}

TEST_F(Navigation, MoreGamesRateAndTheBackKeyGoToTheHostAndTheTitleStays) {
  h.wait(3.5);
  h.tap(70, 70);
  h.tap(700, 70);
  h.back();
  h.wait(1.0);
  EXPECT_EQ(h.host().callCount("OpenMoreGame"), 1);
  EXPECT_EQ(h.host().callCount("openRateGame"), 1);
  EXPECT_EQ(h.host().callCount("BackButtonClicked"), 1);
  EXPECT_EQ(h.sceneName(), "HelloWorld");
}

// ---------------------------------------------------------------- selection

// Where each girl stands after a number of turns: girl 1, 2, 3 at design x.
struct TurnCase {
  int turns;
  int front;
  float x1, x2, x3;
};

TEST_F(Navigation, EachArrowTapTurnsTheTableOnePlaceAndThreeTurnsBringGirlOneBack) {
  const TurnCase cases[] = {{0, 1, 384, 130, 640}, {1, 2, 640, 384, 130}, {2, 3, 130, 640, 384}, {3, 1, 384, 130, 640}};
  enterSelection();
  int done = 0;
  for (const TurnCase& c : cases) {
    for (; done < c.turns; ++done) turn();
    EXPECT_EQ(selection()->frontGirl(), c.front) << c.turns << " turns";
    const float x[3] = {c.x1, c.x2, c.x3};
    for (int n = 1; n <= 3; ++n) {
      const Placement girl = h.placement(selection()->girl(n));
      EXPECT_NEAR(girl.x, x[n - 1], 0.5) << c.turns << " turns, girl " << n;
      EXPECT_NEAR(girl.scaleX, n == c.front ? 1.0 : 0.7, 0.01) << c.turns << " turns, girl " << n;
      EXPECT_EQ(girl.z == 3, n == c.front) << c.turns << " turns, girl " << n;
    }
  }
  EXPECT_EQ(selection()->turnCounter(), 0);
}

TEST_F(Navigation, DuringATurnTapsAndTheBackKeyAreIgnored) {
  enterSelection();
  h.tap(700, 60);
  h.wait(0.3);
  h.tap(700, 60);  // the arrow again
  h.tap(60, 860);  // home
  h.back();
  h.wait(1.0);
  EXPECT_EQ(h.sceneName(), "Select_Charactor");
  EXPECT_EQ(selection()->frontGirl(), 2);
  EXPECT_EQ(h.audio().playCount("Click_2.mp3"), 1);
  EXPECT_EQ(h.audio().playCount("button.mp3"), 0);
}

// Taps on the turntable: only the girl in front, inside the middle band, is chosen.
struct ChoiceCase {
  const char* what;
  float x, y;
  bool chosen;
};

TEST_F(Navigation, OnlyTheGirlInFrontInsideTheMiddleBandCanBeChosen) {
  // clang-format off
  const ChoiceCase cases[] = {
      {"girl 2 on the left place", 130, 380, false},
      {"girl 3 on the right place", 640, 380, false},
      {"left of the band, beside the front girl", 0.19f * 768, 480, false},
      {"girl 1 in front", 384, 480, true},
  };
  // clang-format on
  for (const ChoiceCase& c : cases) {
    enterSelection();
    SELECTED_CHAR = 0;
    h.tap(c.x, c.y);
    h.wait(0.6);
    EXPECT_EQ(h.sceneName(), c.chosen ? "Level_Screen" : "Select_Charactor") << c.what;
    EXPECT_EQ(SELECTED_CHAR, c.chosen ? 1 : 0) << c.what;
  }
}

TEST_F(Navigation, ChoosingGirlThreeOpensHerLevelMapWithHerLocks) {
  CHAR_3_UNLOCK_LVL_2 = 1;
  CHAR_1_UNLOCK_LVL_3 = 1;
  enterSelection();
  turn();
  turn();
  h.tap(384, 480);
  EXPECT_EQ(h.audio().playCount("Velly_Sound.mp3"), 1);
  h.wait(0.6);
  EXPECT_EQ(h.sceneName(), "Level_Screen");
  EXPECT_EQ(SELECTED_CHAR, 3);
  EXPECT_EQ(place("Level_2.png").opacity, 255);
  EXPECT_EQ(place("Level_3.png").opacity, 200);
}

// ---------------------------------------------------------------- level map

// Which levels each girl sees open, given what has been unlocked.
struct LockCase {
  const char* what;
  int girl;
  int* unlocked[3];
  bool open[5];
};

TEST_F(Navigation, LevelMapShowsTheChosenGirlsOpenLevelsPulsingAndTheOthersDimmed) {
  // clang-format off
  const LockCase cases[] = {
      {"first launch", 1, {}, {true, false, false, false, false}},
      {"girl 1 finished the face spa", 1, {&CHAR_1_UNLOCK_LVL_2, &CHAR_1_UNLOCK_LVL_3}, {true, true, true, false, false}},
      {"girl 2 after girl 1 finished the face spa", 2, {&CHAR_1_UNLOCK_LVL_2, &CHAR_1_UNLOCK_LVL_3},
       {true, false, false, false, false}},
      {"girl 3 with every level", 3,
       {&CHAR_3_UNLOCK_LVL_2, &CHAR_3_UNLOCK_LVL_5, &CHAR_3_UNLOCK_LVL_4}, {true, true, false, true, true}},
      {"no girl chosen", 0, {&CHAR_1_UNLOCK_LVL_2}, {true, false, false, false, false}},
  };
  // clang-format on
  for (const LockCase& c : cases) {
    resetGameState();
    SELECTED_CHAR = c.girl;
    for (int* flag : c.unlocked)
      if (flag) *flag = 1;
    enter(Level_Screen::createScene());
    h.wait(0.5);  // an open level has pulsed down to 0.9
    for (int n = 1; n <= 5; ++n) {
      const Placement level = place("Level_" + std::to_string(n) + ".png");
      EXPECT_EQ(level.opacity, c.open[n - 1] ? 255 : 200) << c.what << ", level " << n;
      EXPECT_NEAR(level.scaleX, c.open[n - 1] ? 0.9 : 1.0, 0.02) << c.what << ", level " << n;
    }
  }
}

TEST_F(Navigation, ALockedLevelIgnoresTapsAndAnOpenOneStartsItsLevel) {
  enter(Level_Screen::createScene());
  h.tap(598, 383);  // level 2, locked
  h.wait(1.1);
  EXPECT_EQ(h.sceneName(), "Level_Screen");
  EXPECT_EQ(h.audio().playCount("Click_1.mp3"), 0);

  h.tap(154, 180);  // level 1
  EXPECT_EQ(h.audio().playCount("Click_1.mp3"), 1);
  h.wait(1.1);
  EXPECT_EQ(h.sceneName(), "HairSpa");
}

TEST_F(Navigation, EveryVisitToTheLevelMapAsksForAnAdvertisement) {
  enter(Level_Screen::createScene());
  EXPECT_EQ(h.host().callCount("showInterstitial"), 1);
  h.back();
  h.wait(0.6);
  enter(Level_Screen::createScene());
  EXPECT_EQ(h.host().callCount("showInterstitial"), 2);
}

// ---------------------------------------------------------------- the chain of screens

// A move between screens: where it starts, what the player does, where it
// ends and how long the fade takes (the old screen counts until it ends).
struct Move {
  const char* what;
  SceneFactory from;
  float tapX, tapY;  // negative: the back key
  const char* to;
  double fade;
};

TEST_F(Navigation, HomeButtonsAndBackKeysLeadWhereTheyShould) {
  // clang-format off
  const Move moves[] = {
      {"title, play", &HelloWorld::createScene, 600, 360, "Select_Charactor", 0.5},
      {"selection, home", &Select_Charactor::createScene, 60, 860, "HelloWorld", 0.5},
      {"selection, back key", &Select_Charactor::createScene, -1, -1, "HelloWorld", 0.5},
      {"level map, home", &Level_Screen::createScene, 700, 70, "HelloWorld", 1.0},
      {"level map, back key", &Level_Screen::createScene, -1, -1, "Select_Charactor", 0.5},
      {"level map, level 1", &Level_Screen::createScene, 154, 180, "HairSpa", 1.0},
      {"a level, back key", &HairSpa::createScene, -1, -1, "Level_Screen", 0.5},
  };
  // clang-format on
  for (const Move& m : moves) {
    enter(m.from());
    const std::string from = h.sceneName();
    h.wait(3.5);  // everything has come in
    if (m.tapX < 0)
      h.back();
    else
      h.tap(m.tapX, m.tapY);
    h.wait(m.fade - 0.1);
    EXPECT_EQ(h.sceneName(), from) << m.what;
    h.wait(0.15);
    EXPECT_EQ(h.sceneName(), m.to) << m.what;
  }
}

}  // namespace
