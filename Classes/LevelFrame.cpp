/*
 * Gives the levels their common frame: the settings panel, the way to the next level, and the
 * greeting and praise sounds, with the differences held in one table row per level. init lets the
 * level build itself first, then adds the completion pieces and the panel, and only then listens
 * to touches. When a level is done, COMPLETE_METHOD either schedules final_screen or brings in the
 * next button, and both ways unlock the following level. A touch folds the open panel and is then
 * shared between the next button and the level.
 */
#include "LevelFrame.h"

#include <utility>

#include "AdCall_Jni.h"
#include "GameState.h"
#include "HelloWorld.h"
#include "Level_Screen.h"
#include "Levels.h"
#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ParticleEmitter.h"
#include "engine/Services.h"

using namespace engine;

// Column stacks the buttons downwards from the settings button, Row lines them up to its right.
enum class PanelShape { Column, Row };
// Frame drops a complete panel in from above, NextButton puts a single button in place, and None
// builds neither, so such a level has no button to go on with.
enum class Completion { Frame, NextButton, None };
// Selects the column of kPraiseLines that Vocal_Sound plays from; with None it plays nothing.
enum class Praise { None, Makeup, DressUp };

// The rows are found by position, level n in row n - 1, so their order matters.
struct LevelTraits {
  PanelShape panel;
  bool uniformButtonScale;  // (sx + sy) / 2 instead of (sx, sy)
  int menuZ;
  const char* tapSound;
  const char* settingsSound;
  const char* greeting;  // nullptr: none
  Praise praise;
  Completion completion;
  int completionZ;
  bool nextBounces;  // bounce and "Tap_Sound.mp3"; else the tap sound after the replace request
};

namespace {

// What differs from level to level, one row per level.
// clang-format off
const LevelTraits kLevelTraits[kLevels] = {
    {.panel = PanelShape::Column, .uniformButtonScale = true, .menuZ = 1000,
     .tapSound = "Tap_Sound.mp3", .settingsSound = "Tap_Sound.mp3", .greeting = nullptr, .praise = Praise::None,
     .completion = Completion::Frame, .completionZ = 100, .nextBounces = false},
    {.panel = PanelShape::Column, .uniformButtonScale = false, .menuZ = 1000,
     .tapSound = "Click_3.mp3", .settingsSound = "Click_3.mp3", .greeting = "spa_sound.mp3", .praise = Praise::None,
     .completion = Completion::Frame, .completionZ = 100, .nextBounces = true},
    {.panel = PanelShape::Column, .uniformButtonScale = false, .menuZ = 1000,
     .tapSound = "Tap_Sound.mp3", .settingsSound = "Button.mp3", .greeting = "makeup_sound.mp3", .praise = Praise::Makeup,
     .completion = Completion::NextButton, .completionZ = 100, .nextBounces = true},
    {.panel = PanelShape::Column, .uniformButtonScale = false, .menuZ = 30,
     .tapSound = "Click_3.mp3", .settingsSound = "Click_3.mp3", .greeting = nullptr, .praise = Praise::None,
     .completion = Completion::NextButton, .completionZ = 30, .nextBounces = true},
    {.panel = PanelShape::Row, .uniformButtonScale = false, .menuZ = 1000,
     .tapSound = "Click_2.mp3", .settingsSound = "Click_2.mp3", .greeting = nullptr, .praise = Praise::DressUp,
     .completion = Completion::None, .completionZ = 0, .nextBounces = false},
};
// clang-format on

// The panel's buttons as offsets from the screen centre, open; when the panel
// is closed they all sit on the settings button.
struct PanelLayout {
  Vec2 settings, home, sound, restart;
};
// The first offset is the settings button's fixed place. Opening the column moves home from (-310,
// 300) down to (-310, 180), and sound and restart 120 units further each.
const PanelLayout kColumnPanel{{-310, 300}, {-310, 180}, {-310, 60}, {-310, -60}};
const PanelLayout kRowPanel{{-310, -450}, {-200, -450}, {-90, -450}, {20, -450}};

enum PanelTag { kSettingsTag = 1001, kHomeTag = 1002, kSoundTag = 1003, kRestartTag = 1004 };
constexpr const char* kSettingsPicture = "setting.png";
constexpr const char* kHomePicture = "home.png";
constexpr const char* kSoundOnPicture = "music_on.png";
constexpr const char* kSoundOffPicture = "music_off.png";
constexpr const char* kRestartPicture = "Refresh.png";
constexpr double kPanelSlideSeconds = 0.5;

// The level-complete frame of levels 1 and 2: parked above the screen, dropped in.
struct CompletePiece {
  const char* file;
  Vec2 parked, shown;
};
// All three pieces fall the same 1524 units (2036 - 512 and 1934 - 410) with the same time and
// easing, which keeps the button in its place on the frame during the drop. Change the distances
// together.
const CompletePiece kCompleteBackdrop{"lc_back_part.plist", {384, 2036}, {384, 512}};
const CompletePiece kCompleteFrame{"LC_Frame.png", {384, 2036}, {384, 512}};
const CompletePiece kCompleteNext{"LC_lvl_btn.png", {384, 1934}, {384, 410}};
constexpr double kCompleteDropSeconds = 1.0;
constexpr double kFinishDelay = 1.0;
constexpr const char* kCompleteSound = "level_complete.mp3";

// The next button of levels 3 and 4.
constexpr const char* kNextPicture = "next.png";
constexpr Vec2 kNextShown{600, 850};
constexpr const char* kNextSound = "Tap_Sound.mp3";
constexpr float kNextBounce = 0.9f;

constexpr const char* kButtonSound = "Button.mp3";
constexpr double kGreetingDelay = 1.0;
constexpr double kLeaveFade = 0.5;

// Praise lines by the draw r in 1..21; any other r stays silent.
struct PraiseLine {
  // Seven of the 21 draws have a row, so most calls of Vocal_Sound bring no praise line.
  int r;
  const char* makeup;
  const char* dressUp;
};
// clang-format off
const PraiseLine kPraiseLines[] = {
    {1, "awesome.mp3", "awesome.mp3"},       {5, "fantastic.mp3", "excellent.mp3"},
    {7, "excellent.mp3", "fantastic.mp3"},   {9, "gorges.mp3", "gorges.mp3"},
    {11, "marvelous.mp3", "marvelous.mp3"},  {15, "osum.mp3", "wow.mp3"},
    {19, "wonderful.mp3", "wonderful.mp3"},
};
// clang-format on
constexpr int kPraiseDraws = 21;
constexpr const char* kPraiseLeadIn = "Velly_Sound.mp3";  // makeup level, before every draw

}  // namespace

// Levels count from 1 and the index is not checked, so level must lie between 1 and kLevels.
LevelFrame::LevelFrame(int level) : traits_(kLevelTraits[level - 1]), level_(level) {}

// A level whose buildLevel fails gets no frame, touches or greeting. The frame comes before the
// touch listener because touchBegan may fold the panel, which needs its buttons.
bool LevelFrame::init() {
  readVisibleSize();
  listenToBackKey();
  if (!buildLevel()) return false;
  // buildLevel may call buildFrame itself, to place the frame among its own pieces; the flag then
  // prevents a second one.
  if (!frameBuilt_) buildFrame();
  listenToTouches();
  if (traits_.greeting) after(kGreetingDelay, [this](float dt) { Screen_Sound(dt); });
  return true;
}

void LevelFrame::buildFrame() {
  if (frameBuilt_) return;
  frameBuilt_ = true;
  buildCompletion();
  buildPanel();
}

// The buttons are created at their open places and closePanel then folds them, so a level starts
// with the panel sliding shut and everything but settings disabled.
void LevelFrame::buildPanel() {
  const PanelLayout& open = traits_.panel == PanelShape::Row ? kRowPanel : kColumnPanel;
  const float uniform = (sx_ + sy_) / 2;
  // Wraps a member function as the button's callback, so the four buttons differ just in picture,
  // tag, offset and action.
  auto button = [&](const char* picture, int tag, Vec2 offset, void (LevelFrame::*action)(MenuButton*)) {
    auto b = MenuButton::create(picture, picture, [this, action](MenuButton* sender) { (this->*action)(sender); });
    b->setTag(tag);
    b->setPosition(at(offset));
    // With sx_ = 1.0 and sy_ = 1.2 the uniform scale is 1.1 both ways, which keeps round buttons
    // round; the other levels stretch them with the screen.
    if (traits_.uniformButtonScale)
      b->setScale(uniform);
    else
      b->setScale(sx_, sy_);
    return b;
  };
  auto menu = Menu::create();
  restartButton_ = menu->addButton(button(kRestartPicture, kRestartTag, open.restart, &LevelFrame::restartgame));
  soundButton_ = menu->addButton(button(kSoundOnPicture, kSoundTag, open.sound, &LevelFrame::IsSound));
  homeButton_ = menu->addButton(button(kHomePicture, kHomeTag, open.home, &LevelFrame::HomeMethod));
  // Settings is added last so that the folded buttons lie behind it.
  settingsButton_ =
      menu->addButton(button(kSettingsPicture, kSettingsTag, open.settings, &LevelFrame::settings_Action));
  addChild(std::move(menu), traits_.menuZ);

  panelClosed_ = false;
  closePanel();
  // Brings the picture and the audio into line with the stored switch; MUSIC itself stays as it
  // is.
  applySound(MUSIC == 1);
}

void LevelFrame::buildCompletion() {
  const int z = traits_.completionZ;
  if (traits_.completion == Completion::Frame) {
    completeBackdrop_ = addEmitter(kCompleteBackdrop.file, kCompleteBackdrop.parked, z, sy_, sy_);
    completeFrame_ = addPicture({kCompleteFrame.file, kCompleteFrame.parked, z});
    nextButton_ = addPicture({kCompleteNext.file, kCompleteNext.parked, z});
  } else if (traits_.completion == Completion::NextButton) {
    // Waits at kParked until COMPLETE_METHOD moves it into view.
    nextButton_ = addPicture({kNextPicture, kParked, z});
  }
}

// Home, sound and restart slide out of the settings button and come alive.
void LevelFrame::openPanel() {
  const PanelLayout& open = traits_.panel == PanelShape::Row ? kRowPanel : kColumnPanel;
  const std::pair<MenuButton*, Vec2> moves[] = {
      {homeButton_, open.home}, {soundButton_, open.sound}, {restartButton_, open.restart}};
  for (auto [button, offset] : moves) {
    // A quick second tap can arrive while the last slide still runs; without the stop, two moves
    // would pull the button to different places.
    button->stopAllActions();
    button->runAction(act::moveTo(kPanelSlideSeconds, at(offset)));
    button->setEnabled(true);
  }
  panelClosed_ = false;
}

// Home, sound and restart go dead and slide back behind the settings button.
void LevelFrame::closePanel() {
  for (MenuButton* button : {homeButton_, soundButton_, restartButton_}) {
    // Disabled before the slide starts, so a button on its way in no longer reacts. openPanel
    // likewise enables at the start of its slide, not at the end.
    button->setEnabled(false);
    button->stopAllActions();
    button->runAction(act::moveTo(kPanelSlideSeconds, settingsButton_->position()));
  }
  panelClosed_ = true;
}

// Leaves MUSIC alone: the caller changes and saves it.
void LevelFrame::applySound(bool on) {
  soundButton_->setNormalPicture(on ? kSoundOnPicture : kSoundOffPicture);
  switchSound(on);
}

void LevelFrame::settings_Action(MenuButton* sender) {
  logLine("tag=%d", sender->tag());
  if (sender->tag() != kSettingsTag) return;
  playSound(traits_.settingsSound);
  if (panelClosed_)
    openPanel();
  else
    closePanel();
}

void LevelFrame::IsSound(MenuButton* sender) {
  TapSound2();
  // The new state is worked out once, before MUSIC changes, so the picture, the audio and the
  // saved flag agree.
  const bool turnOn = MUSIC == 0;
  applySound(turnOn);
  MUSIC = turnOn ? 1 : 0;
  saveSoundSwitch();
}

void LevelFrame::HomeMethod(MenuButton* sender) {
  TapSound2();
  show(HelloWorld::createScene(), kLeaveFade);
}

void LevelFrame::restartgame(MenuButton* sender) {
  TapSound2();
  Director::current()->startAnimation();
  // levelScene returns a factory and the second pair of parentheses calls it, so the level starts
  // again in a new scene.
  show(levelScene(level_)(), kLeaveFade);
}

void LevelFrame::backKey() { show(Level_Screen::createScene(), kLeaveFade); }

void LevelFrame::TapSound2() { playSound(traits_.tapSound); }

void LevelFrame::TapSound() { playSound(kButtonSound); }

// With a draw of 5, the makeup level plays its lead-in and "fantastic.mp3", the dress-up level
// "excellent.mp3". With a draw of 4, the makeup level plays the lead-in alone and the dress-up
// level stays silent.
void LevelFrame::Vocal_Sound() {
  if (traits_.praise == Praise::Makeup) playSound(kPraiseLeadIn);
  const int r = randomInt(1, kPraiseDraws);
  for (const PraiseLine& line : kPraiseLines) {
    if (line.r != r) continue;
    if (traits_.praise == Praise::Makeup) playSound(line.makeup);
    if (traits_.praise == Praise::DressUp) playSound(line.dressUp);
  }
}

void LevelFrame::Screen_Sound(float dt) {
  if (traits_.greeting) playSound(traits_.greeting);
}

// Unlocking is kept per girl: finishing level 1 opens level 2 for SELECTED_CHAR alone.
void LevelFrame::unlockNextLevel() { unlockLevel(SELECTED_CHAR, level_ + 1); }

// Reached through COMPLETE_METHOD's timer or from a level's own, as in the hair spa. The other
// completion kinds have no frame pieces to drop, hence the early return.
void LevelFrame::final_screen(float dt) {
  if (traits_.completion != Completion::Frame) return;
  playSound(kCompleteSound);
  // Settings is disabled along with the rest, so the panel cannot be opened while the frame is up.
  for (MenuButton* button : {settingsButton_, homeButton_, restartButton_, soundButton_}) button->setEnabled(false);
  const std::pair<Node*, Vec2> drops[] = {{completeBackdrop_, kCompleteBackdrop.shown},
                                          {completeFrame_, kCompleteFrame.shown},
                                          {nextButton_, kCompleteNext.shown}};
  for (auto [node, to] : drops) glide(node, {to, kCompleteDropSeconds, Ease::BackInOut});
  unlockNextLevel();
}

// May be called after any task, since nothing happens until levelDone() holds.
void LevelFrame::COMPLETE_METHOD() {
  if (!levelDone()) return;
  switch (traits_.completion) {
    case Completion::Frame:
      // The frame drops in once, however many tasks end after the last one.
      if (finishing_) return;
      finishing_ = true;
      after(kFinishDelay, [this](float dt) { final_screen(dt); });
      return;
    case Completion::NextButton:
      // Needs no guard against repeated calls: a second one sets the same position and unlocks the
      // same level again.
      nextButton_->setPosition(at(kNextShown));
      unlockNextLevel();
      return;
    case Completion::None: return;
  }
}

// Every touch first folds an open panel (without a sound), then goes to the
// level. Levels 3 and 4 test their next button before their own handling,
// levels 1 and 2 after it.
void LevelFrame::touchBegan(Vec2 point) {
  if (!panelClosed_) closePanel();
  const bool nextFirst = traits_.completion == Completion::NextButton;
  if (nextFirst) handleNextButton(point);
  // The level receives the touch even when the next button was hit, since handleNextButton reports
  // nothing back.
  levelTouchBegan(point);
  if (!nextFirst) handleNextButton(point);
}

// Does nothing when no level follows, when this level has no next button, or when the level does
// not yet allow it; the hair spa allows it once its step count is 0. The pointer is tested before
// hit uses it.
void LevelFrame::handleNextButton(Vec2 point) {
  const SceneFactory next = levelScene(level_ + 1);
  if (!next || !nextButton_ || !nextButtonArmed() || !hit(nextButton_, point)) return;
  // Of the levels that have a next button, only level 1 takes this branch: no bounce, and its tap
  // sound comes after the scene request.
  if (!traits_.nextBounces) {
    AdCall_Jni::showFullScreenAd();
    showWhenReady(levelScreenName(level_ + 1), next, kLeaveFade);
    TapSound2();
    return;
  }
  playSound(kNextSound);
  AdCall_Jni::showFullScreenAd();
  pressBounce(nextButton_, kNextBounce);
  showWhenReady(levelScreenName(level_ + 1), next, kLeaveFade);
}
