// The frame every level shares: the settings panel, the sound switch, the
// level-complete step with its unlocking and next button, restart, and the
// praise voices.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/GameApp.h"
#include "Classes/GameState.h"
#include "Classes/LevelFrame.h"
#include "Classes/Levels.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Store.h"
#include "platform/Harness.h"
#include "ScreenTest.h"

namespace {

using platform::Placement;

// A level whose play only records the touches that reach it and whose tasks
// are done when the test says so.
class ProbeLevel : public LevelFrame {
 public:
  explicit ProbeLevel(int level) : LevelFrame(level) {}
  std::vector<engine::Vec2> touches;
  bool done = false;

 protected:
  void levelTouchBegan(engine::Vec2 point) override { touches.push_back(point); }
  bool levelDone() const override { return done; }
};

class LevelFrameTest : public testing_support::ScreenTest<LevelFrame> {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    h.launch(std::make_unique<GameApp>());
  }
  LevelFrame* enterLevel(int level) {
    h.director().replaceScene(levelScene(level)(), 0);
    h.frame();
    return dynamic_cast<LevelFrame*>(h.screen());
  }
  ProbeLevel* enterProbe(int level) {
    auto probe = std::make_unique<ProbeLevel>(level);
    probe->init();
    auto scene = engine::Scene::create();
    scene->screenName = "ProbeLevel";
    ProbeLevel* raw = scene->addChild(std::move(probe));
    h.director().replaceScene(std::move(scene), 0);
    h.frame();
    return raw;
  }
  // A level of the given number whose tasks are all done.
  ProbeLevel* finishedLevel(int level) {
    ProbeLevel* probe = enterProbe(level);
    probe->done = true;
    return probe;
  }
  engine::MenuButton* button(const std::string& picture) {
    return dynamic_cast<engine::MenuButton*>(h.nodesShowing(picture).at(0));
  }
};

// The open panel of each level, in absolute design units.
struct PanelCase {
  int level;
  engine::Vec2 settings, home, sound, restart;
};

TEST_F(LevelFrameTest, PanelStartsFoldedAndTheSettingsButtonUnfoldsAndFoldsIt) {
  // clang-format off
  const PanelCase cases[] = {
      {1, {74, 812}, {74, 692}, {74, 572}, {74, 452}},
      {4, {74, 812}, {74, 692}, {74, 572}, {74, 452}},
      {5, {74, 62}, {184, 62}, {294, 62}, {404, 62}},
  };
  // clang-format on
  for (const PanelCase& c : cases) {
    LevelFrame* level = enterLevel(c.level);
    h.wait(0.6);
    const std::pair<const char*, engine::Vec2> panel[] = {
        {"home.png", c.home}, {"music_on.png", c.sound}, {"Refresh.png", c.restart}};
    for (auto [picture, open] : panel) {
      EXPECT_NEAR(place(picture).x, c.settings.x, 0.5) << c.level << " " << picture;
      EXPECT_NEAR(place(picture).y, c.settings.y, 0.5) << c.level << " " << picture;
      EXPECT_FALSE(button(picture)->isEnabled());
    }

    h.tap(c.settings.x, c.settings.y);
    h.wait(0.6);
    EXPECT_FALSE(level->panelClosed());
    for (auto [picture, open] : panel) {
      EXPECT_NEAR(place(picture).x, open.x, 0.5) << c.level << " " << picture;
      EXPECT_NEAR(place(picture).y, open.y, 0.5) << c.level << " " << picture;
      EXPECT_TRUE(button(picture)->isEnabled());
    }

    h.tap(c.settings.x, c.settings.y);
    h.wait(0.6);
    EXPECT_TRUE(level->panelClosed());
    EXPECT_NEAR(place("home.png").y, c.settings.y, 0.5) << c.level;
  }
}

TEST_F(LevelFrameTest, HairSpaPanelButtonsUseOneUniformScale) {
  enterLevel(1);
  const float uniform = (h.sx() + h.sy()) / 2;
  EXPECT_NEAR(place("setting.png").scaleX * h.sx(), uniform, 1e-4);
  EXPECT_NEAR(place("setting.png").scaleY * h.sy(), uniform, 1e-4);
}

TEST_F(LevelFrameTest, ATouchOnTheScreenFoldsTheOpenPanelAndStillReachesTheLevel) {
  ProbeLevel* level = enterProbe(2);
  h.tap(74, 812);  // settings: taken by the panel, not by the level
  EXPECT_TRUE(level->touches.empty());
  EXPECT_FALSE(level->panelClosed());
  EXPECT_EQ(h.audio().playCount("Click_3.mp3"), 1);

  h.wait(0.6);
  h.tap(500, 300);
  EXPECT_TRUE(level->panelClosed());
  ASSERT_EQ(level->touches.size(), 1u);
  EXPECT_NEAR(level->touches[0].x / h.sx(), 500, 0.5);
  EXPECT_EQ(h.audio().playCount("Click_3.mp3"), 1);  // folding by touch is silent
  h.wait(0.6);
  EXPECT_NEAR(place("home.png").y, 812, 0.5);
}

TEST_F(LevelFrameTest, SoundButtonSwitchesMusicAndEffectsAndClicksOnlyWhenTurningOff) {
  enterLevel(1);
  h.tap(74, 812);
  h.wait(0.6);
  h.tap(74, 572);  // sound off
  EXPECT_EQ(MUSIC, 0);
  EXPECT_EQ(h.audio().playCount("Tap_Sound.mp3"), 2);  // settings, then the switch
  EXPECT_EQ(h.audio().musicState(), engine::Audio::MusicState::Paused);
  EXPECT_FLOAT_EQ(h.audio().effectsVolume(), 0);
  EXPECT_EQ(button("music_off.png")->normalPicture(), "music_off.png");

  h.tap(74, 572);  // and on again
  EXPECT_EQ(MUSIC, 1);
  EXPECT_EQ(h.audio().playCount("Tap_Sound.mp3"), 2);
  EXPECT_EQ(h.audio().musicState(), engine::Audio::MusicState::Playing);
  EXPECT_FLOAT_EQ(h.audio().effectsVolume(), 1);
  EXPECT_EQ(button("music_on.png")->normalPicture(), "music_on.png");
}

TEST_F(LevelFrameTest, ALevelBuiltWithSoundOffStaysSilent) {
  MUSIC = 0;
  h.audio().pauseBackgroundMusic();
  enterLevel(2);
  h.wait(1.1);  // past the greeting's moment
  EXPECT_EQ(h.nodesShowing("music_off.png").size(), 1u);
  EXPECT_EQ(h.audio().musicState(), engine::Audio::MusicState::Paused);
  EXPECT_FLOAT_EQ(h.audio().effectsVolume(), 0);
  EXPECT_EQ(h.audio().playCount("spa_sound.mp3"), 0);
}

TEST_F(LevelFrameTest, SoundSwitchedOffInALevelAndOnAtTheTitleBringsBackTheEffectsToo) {
  enterLevel(1);
  h.tap(74, 812);
  h.wait(0.6);
  h.tap(74, 572);  // sound off
  h.tap(74, 692);  // home
  h.wait(3.0);     // the fade, then the title's buttons come in
  ASSERT_EQ(h.sceneName(), "HelloWorld");
  h.tap(384, 70);  // the title's sound button
  EXPECT_EQ(MUSIC, 1);
  EXPECT_EQ(h.audio().musicState(), engine::Audio::MusicState::Playing);
  EXPECT_FLOAT_EQ(h.audio().effectsVolume(), 1);
  h.tap(384, 70);  // and off again from the title
  EXPECT_EQ(MUSIC, 0);
  EXPECT_FLOAT_EQ(h.audio().effectsVolume(), 0);
}

// The greeting each level plays a second after it is built.
TEST_F(LevelFrameTest, GreetingsComeOneSecondAfterBuilding) {
  const std::pair<int, const char*> greetings[] = {{2, "spa_sound.mp3"}, {3, "makeup_sound.mp3"}};
  for (auto [level, sound] : greetings) {
    enterLevel(level);
    h.wait(0.9);
    EXPECT_EQ(h.audio().playCount(sound), 0) << level;
    h.wait(0.2);
    EXPECT_EQ(h.audio().playCount(sound), 1) << level;
  }
}

TEST_F(LevelFrameTest, LevelCompleteFrameDropsInDisablesThePanelAndOpensTheNextLevelForTheChosenGirlOnly) {
  SELECTED_CHAR = 1;
  LevelFrame* level = finishedLevel(2);
  h.tap(74, 812);  // the panel is open when the level ends
  level->COMPLETE_METHOD();
  h.wait(0.9);
  EXPECT_EQ(h.audio().playCount("level_complete.mp3"), 0);
  h.wait(0.2);
  EXPECT_EQ(h.audio().playCount("level_complete.mp3"), 1);
  EXPECT_EQ(CHAR_1_UNLOCK_LVL_3, 1);
  EXPECT_EQ(CHAR_2_UNLOCK_LVL_3, 0);
  EXPECT_EQ(CHAR_3_UNLOCK_LVL_3, 0);
  EXPECT_EQ(savedKeys().at("CHAR_1_UNLOCK_LVL_3_KEY"), 1);
  EXPECT_EQ(savedKeys().at("CHAR_2_UNLOCK_LVL_3_KEY"), 0);

  h.wait(1.0);
  EXPECT_NEAR(place("LC_Frame.png").y, 512, 0.5);
  EXPECT_NEAR(place("LC_lvl_btn.png").y, 410, 0.5);
  h.tap(384, 700);  // the touch still folds the open panel
  EXPECT_TRUE(level->panelClosed());
  h.wait(0.6);
  h.tap(74, 812);  // but the settings button no longer reacts
  EXPECT_TRUE(level->panelClosed());

  h.back();
  h.wait(0.6);
  EXPECT_EQ(h.sceneName(), "Level_Screen");
  EXPECT_EQ(place("Level_3.png").opacity, 255);
}

// Completing level n with girl g opens level n + 1 for her and nobody else.
struct UnlockCase {
  int level, girl;
  int* opened;
};

TEST_F(LevelFrameTest, CompletionOpensTheLevelAfterTheCurrentOneForTheChosenGirl) {
  const UnlockCase cases[] = {{1, 1, &CHAR_1_UNLOCK_LVL_2},
                              {2, 2, &CHAR_2_UNLOCK_LVL_3},
                              {3, 3, &CHAR_3_UNLOCK_LVL_4},
                              {4, 2, &CHAR_2_UNLOCK_LVL_5}};
  for (const UnlockCase& c : cases) {
    resetGameState();
    SELECTED_CHAR = c.girl;
    finishedLevel(c.level)->COMPLETE_METHOD();
    h.wait(1.1);
    int opened = 0;
    for (int g = 1; g <= 3; ++g)
      for (int n = 2; n <= 5; ++n) opened += *unlockFlag(g, n);
    EXPECT_EQ(*c.opened, 1) << "level " << c.level;
    EXPECT_EQ(opened, 1) << "level " << c.level;
    EXPECT_EQ(savedKeys().at(unlockKey(c.girl, c.level + 1)), 1) << "level " << c.level;
  }
}

TEST_F(LevelFrameTest, NoGirlChosenOpensNothingAndTheDressUpCompletesNothing) {
  SELECTED_CHAR = 0;
  enterLevel(3)->COMPLETE_METHOD();
  SELECTED_CHAR = 1;
  enterLevel(5)->COMPLETE_METHOD();
  h.wait(1.1);
  for (int g = 1; g <= 3; ++g)
    for (int n = 2; n <= 5; ++n) EXPECT_EQ(*unlockFlag(g, n), 0) << g << " " << n;
}

TEST_F(LevelFrameTest, TheNextButtonWaitsForTheLastTaskAndShowsAtOnce) {
  ProbeLevel* level = enterProbe(3);
  level->COMPLETE_METHOD();
  EXPECT_GT(place("next.png").x, 10000);
  EXPECT_EQ(CHAR_1_UNLOCK_LVL_4, 0);

  level->done = true;
  level->COMPLETE_METHOD();
  EXPECT_NEAR(place("next.png").x, 600, 0.5);
  EXPECT_NEAR(place("next.png").y, 850, 0.5);
  EXPECT_EQ(CHAR_1_UNLOCK_LVL_4, 1);
}

// The next button of each level, once it is complete.
struct NextCase {
  int level;
  const char* picture;
  engine::Vec2 at;
  const char* leadsTo;
  const char* sound;
};

TEST_F(LevelFrameTest, NextButtonAsksForAnAdvertisementAndOpensTheNextLevel) {
  // clang-format off
  const NextCase cases[] = {
      {1, "LC_lvl_btn.png", {384, 410}, "SpaScene", "Tap_Sound.mp3"},
      {2, "LC_lvl_btn.png", {384, 410}, "MakeUpScene", "Tap_Sound.mp3"},
      {3, "next.png", {600, 850}, "Paint_Scene", "Tap_Sound.mp3"},
      {4, "next.png", {600, 850}, "DressUpScene", "Tap_Sound.mp3"},
  };
  // clang-format on
  for (const NextCase& c : cases) {
    finishedLevel(c.level)->COMPLETE_METHOD();
    h.wait(2.2);
    const int ads = h.host().callCount("showInterstitial");
    const int sounds = h.audio().playCount(c.sound);
    h.tap(c.at.x, c.at.y);
    EXPECT_EQ(h.host().callCount("showInterstitial"), ads + 1) << c.level;
    EXPECT_EQ(h.audio().playCount(c.sound), sounds + 1) << c.level;
    h.wait(0.6);
    EXPECT_EQ(h.sceneName(), c.leadsTo) << c.level;
  }
}

TEST_F(LevelFrameTest, RestartBuildsTheLevelAnewAndKeepsWhatWasUnlocked) {
  finishedLevel(1)->COMPLETE_METHOD();
  h.wait(2.2);
  // The finished panel no longer opens, so restart through a fresh run of the level.
  enterLevel(1);
  h.tap(74, 812);
  h.wait(0.6);
  h.tap(74, 452);
  h.wait(0.6);
  EXPECT_EQ(h.sceneName(), "HairSpa");
  EXPECT_EQ(CHAR_1_UNLOCK_LVL_2, 1);
  EXPECT_GT(place("LC_Frame.png").y, 1024);
  EXPECT_TRUE(dynamic_cast<LevelFrame*>(h.screen())->panelClosed());
}

TEST_F(LevelFrameTest, HomeOfThePanelLeadsToTheTitle) {
  for (int level = 1; level <= 5; ++level) {
    enterLevel(level);
    const engine::Vec2 settings = level == 5 ? engine::Vec2{74, 62} : engine::Vec2{74, 812};
    const engine::Vec2 home = level == 5 ? engine::Vec2{184, 62} : engine::Vec2{74, 692};
    h.tap(settings.x, settings.y);
    h.wait(0.6);
    h.tap(home.x, home.y);
    h.wait(0.6);
    EXPECT_EQ(h.sceneName(), "HelloWorld") << "level " << level;
  }
}

TEST_F(LevelFrameTest, BackKeyOfEveryLevelLeadsToTheLevelMap) {
  for (int level = 1; level <= 5; ++level) {
    const LevelFrame* entered = enterLevel(level);
    ASSERT_NE(entered, nullptr) << "level " << level;
    EXPECT_EQ(entered->level(), level);
    h.back();
    h.wait(0.6);
    EXPECT_EQ(h.sceneName(), "Level_Screen") << "level " << level;
  }
}

// Praise: the makeup level's "Velly" on every call, now and then a voice
// line of the level's own set.
struct PraiseCase {
  int level;
  const char* lines[7];
  const char* neverHeard;  // the other level's line for the same draw
  int velly;               // per call
};

TEST_F(LevelFrameTest, PraiseVoicesComeNowAndThenFromTheLevelsOwnSet) {
  // clang-format off
  const PraiseCase cases[] = {
      {3, {"awesome.mp3", "fantastic.mp3", "excellent.mp3", "gorges.mp3", "marvelous.mp3", "osum.mp3", "wonderful.mp3"},
       "wow.mp3", 1},
      {5, {"awesome.mp3", "excellent.mp3", "fantastic.mp3", "gorges.mp3", "marvelous.mp3", "wow.mp3", "wonderful.mp3"},
       "osum.mp3", 0},
  };
  // clang-format on
  // Few enough calls that every voice finds a free sound channel.
  constexpr int kCalls = 21;
  for (const PraiseCase& c : cases) {
    LevelFrame* level = enterLevel(c.level);
    std::map<std::string, int> before;
    for (const char* line : c.lines) before[line] = h.audio().playCount(line);
    const int vellyBefore = h.audio().playCount("Velly_Sound.mp3");
    const int strangerBefore = h.audio().playCount(c.neverHeard);
    for (int i = 0; i < kCalls; ++i) level->Vocal_Sound();
    int lines = 0;
    for (const char* line : c.lines) lines += h.audio().playCount(line) - before[line];
    EXPECT_GT(lines, 0) << c.level;
    EXPECT_LT(lines, kCalls / 2) << c.level;
    EXPECT_EQ(h.audio().playCount(c.neverHeard), strangerBefore) << c.level;
    EXPECT_EQ(h.audio().playCount("Velly_Sound.mp3") - vellyBefore, c.velly * kCalls) << c.level;
  }
}

}  // namespace
