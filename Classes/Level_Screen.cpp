/*
 * Shows the level map and carries a tap to the chosen level. init() lays out the pictures and sets
 * them moving, asking levelOpen() for SELECTED_CHAR which of levels 2 and up look open. A tap asks
 * again, then runs through openLevel() and the matching Level_Method_n to startLevel(), which
 * looks the level up in Levels.h. Levels count from 1 while levels_ counts from 0, hence level - 1
 * as the index.
 */
#include "Level_Screen.h"

#include "AdCall_Jni.h"
#include "GameState.h"
#include "HelloWorld.h"
#include "Levels.h"
#include "Select_Charactor.h"
#include "engine/Action.h"

using namespace engine;

namespace {

constexpr const char* kBackground = "levelscreen_bg.png";
constexpr Placed kBubbles{"Bubble_BG_Part.plist", {384, 512}, 0};
constexpr Placed kHome{"home.png", {700, 70}, 5};

// The five levels' buttons: picture, place, which way the rocking leans
// first. Each leads to its level (Levels.h).
struct LevelButton {
  Placed picture;
  float firstLean;  // degrees
};
// clang-format off
const LevelButton kLevelButtons[kLevels] = {
    {{"Level_1.png", {154, 180}, 2}, +1},
    {{"Level_2.png", {598, 383}, 2}, -1},
    {{"Level_3.png", {211, 567}, 2}, +1},
    {{"Level_4.png", {609, 778}, 2}, -1},
    {{"Level_5.png", {163, 866}, 2}, +1},
};
// clang-format on
constexpr double kRockSeconds = 2.0;
constexpr float kPulse = 0.9f;
constexpr double kPulseSeconds = 0.5;
constexpr uint8_t kLockedOpacity = 200;
constexpr uint8_t kOpenOpacity = 255;

constexpr Placed kBurst{"puzzleExplosion.plist", {0, 0}, 5};
constexpr float kPressBounce = 1.1f;
constexpr double kToLevel = 1.0;
constexpr double kToTitle = 1.0;
constexpr double kToSelection = 0.5;

}  // namespace

std::unique_ptr<Level_Screen> Level_Screen::create() { return make<Level_Screen>(); }

std::unique_ptr<Scene> Level_Screen::createScene() { return sceneOf<Level_Screen>("Level_Screen"); }

bool Level_Screen::init() {
  AdCall_Jni::showFullScreenAd();
  listenToBackKey();
  readVisibleSize();

  addBackground(kBackground);
  addEmitter(kBubbles.picture, kBubbles.at, kBubbles.z, sx_, sy_);
  home_ = addPicture(kHome);
  for (int i = 0; i < kLevels; ++i) levels_[i] = addPicture(kLevelButtons[i].picture);

  // Shrinks to 0.9 of the resting scale and back, one second a round. The targets carry sx_ and
  // sy_ so that the picture returns to its size on this screen rather than to 1.
  auto pulse = [this](Sprite* level) {
    level->runAction(act::forever(
        act::seq(act::scaleTo(kPulseSeconds, kPulse * sx_, kPulse * sy_), act::scaleTo(kPulseSeconds, sx_, sy_))));
  };
  for (int i = 0; i < kLevels; ++i) {
    const float lean = kLevelButtons[i].firstLean;
    // Level 1 turns to +1 degree and then to -1 while level 2 does the opposite, so neighbours
    // sway against each other; each half takes 2 s.
    levels_[i]->runAction(
        act::forever(act::seq(act::rotateTo(kRockSeconds, lean), act::rotateTo(kRockSeconds, -lean))));
  }
  pulse(levels_[0]);
  // Level 1 is left out of both loops and stays bright. The others all start dimmed, and the
  // opened ones are then raised again.
  for (int level = 2; level <= kLevels; ++level) levels_[level - 1]->setOpacity(kLockedOpacity);
  for (int level = 2; level <= kLevels; ++level) {
    if (!levelOpen(SELECTED_CHAR, level)) continue;
    levels_[level - 1]->setOpacity(kOpenOpacity);
    pulse(levels_[level - 1]);
  }

  listenToTouches();
  return true;
}

void Level_Screen::touchBegan(Vec2 point) {
  if (hit(home_, point)) {
    playSound("Click_2.mp3");
    Home_Method();
  }
  for (int level = 1; level <= kLevels; ++level)
    if (hit(levels_[level - 1], point) && levelOpen(SELECTED_CHAR, level)) openLevel(level);
}

void Level_Screen::openLevel(int level) {
  switch (level) {
    case 1: return Level_Method_1();
    case 2: return Level_Method_2();
    case 3: return Level_Method_3();
    case 4: return Level_Method_4();
    case 5: return Level_Method_5();
  }
}

void Level_Screen::Home_Method() {
  pressBounce(home_, kPressBounce);
  show(HelloWorld::createScene(), kToTitle);
}

void Level_Screen::Level_Method_1() { startLevel(1); }
void Level_Screen::Level_Method_2() { startLevel(2); }
void Level_Screen::Level_Method_3() { startLevel(3); }
void Level_Screen::Level_Method_4() { startLevel(4); }
void Level_Screen::Level_Method_5() { startLevel(5); }

void Level_Screen::startLevel(int level) {
  Sprite* picture = levels_[level - 1];
  pressBounce(picture, kPressBounce);
  playSound("Click_1.mp3");
  const Vec2 p = picture->position();
  // The scale is divided out because addEmitter is handed sx_ and sy_ as well: with sx_ at 2, a
  // picture at x 308 passes 154.
  addEmitter(kBurst.picture, {p.x / sx_, p.y / sy_}, kBurst.z, sx_, sy_);
  showWhenReady(levelScreenName(level), levelScene(level), kToLevel);
}

void Level_Screen::backKey() { show(Select_Charactor::createScene(), kToSelection); }
