/*
 * Builds the title screen at once, with the girl, the title and the buttons outside the picture,
 * and then lets timers bring them in. The title starts to glide during init, the girl follows
 * after 0.5 s and the buttons after 1.0 s. Two callbacks that schedule each other keep the girl
 * blinking. A touch is tested against the four buttons, which open the girl selection, call the
 * host or flip MUSIC, the sound flag that the levels read too.
 */
#include "HelloWorld.h"

#include "AdCall_Jni.h"
#include "GameState.h"
#include "Select_Charactor.h"
#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Services.h"

using namespace engine;

namespace {

// Layout: where each piece is built and where its entrance takes it.
struct TitlePiece {
  // The starting place lies past the edge the piece comes in from: the girl waits at x = -508 on
  // the left, the play button at x = 1368 on the right.
  Placed built;
  Glide entrance;
};
constexpr const char* kBackground = "mainscreen_bg.png";
constexpr Placed kBubbles{"Bubble_BG_Part.plist", {384, 0}, 0};
constexpr TitlePiece kGirl{{"mainscreen_charector_1.png", {-508, 310}, 4}, {{260, 310}, 0.8, Ease::Linear}};
constexpr TitlePiece kTitle{{"mainscreen_title.png", {381, 1856}, 3}, {{381, 832}, 1.0, Ease::BackInOut}};
constexpr TitlePiece kPlay{{"mainscreen_play_btn.png", {1368, 360}, 5}, {{600, 360}, 1.0, Ease::BackInOut}};
constexpr TitlePiece kMore{{"more.png", {-100, 70}, 5}, {{70, 70}, 2.0, Ease::BackInOut}};
constexpr TitlePiece kRate{{"star.png", {870, 70}, 5}, {{700, 70}, 2.0, Ease::BackInOut}};
constexpr TitlePiece kSound{{"music_on.png", {384, -100}, 5}, {{384, 70}, 2.0, Ease::BackInOut}};

constexpr const char* kSoundOn = "music_on.png";
constexpr const char* kSoundOff = "music_off.png";
constexpr const char* kClick = "Click_1.mp3";
constexpr const char* kBubble = "particle_bubble.png";  // the bubbles' picture (their effect names it)

constexpr double kGirlEnters = 0.5;
constexpr double kButtonsEnter = 1.0;
// The girl's glide lasts 0.8 s, so a bob at 1.1 s begins 0.3 s after she has arrived. Keep it
// longer than the glide, because Char_Action takes her position at that moment as the resting
// place.
constexpr double kBobStarts = 1.1;  // after the girl starts in
constexpr double kBobSeconds = 1.0;
constexpr float kBobUnits = 1;  // layer units, not scaled
constexpr float kPlayPulse = 1.1f;
constexpr double kPlayPulseSeconds = 1.0;
constexpr float kPressBounce = 0.8f;
constexpr double kToSelection = 0.5;

}  // namespace

std::unique_ptr<HelloWorld> HelloWorld::create() { return make<HelloWorld>(); }

std::unique_ptr<Scene> HelloWorld::createScene() { return sceneOf<HelloWorld>("HelloWorld"); }

// Both sound pictures are listed because either can show, depending on MUSIC. A picture added to
// init belongs here as well.
std::vector<std::string> HelloWorld::pictures() {
  return {kBackground,
          kBubble,
          kGirl.built.picture,
          kTitle.built.picture,
          kPlay.built.picture,
          kMore.built.picture,
          kRate.built.picture,
          kSoundOn,
          kSoundOff};
}

bool HelloWorld::init() {
  listenToBackKey();
  readVisibleSize();

  addBackground(kBackground);
  addEmitter(kBubbles.picture, kBubbles.at, kBubbles.z, sx_, sy_);
  girl_ = addPicture(kGirl.built);
  blink_ = Blink(BlinkingGirl::Title, girl_);
  title_ = addPicture(kTitle.built);
  play_ = addPicture(kPlay.built);
  more_ = addPicture(kMore.built);
  rate_ = addPicture(kRate.built);
  sound_ = addPicture(kSound.built);

  glide(title_, kTitle.entrance);
  // The pulse changes only the scale, so it can run alongside the glide that load_btn later starts
  // on the same button.
  play_->runAction(act::forever(act::seq(act::scaleTo(kPlayPulseSeconds, kPlayPulse * sx_, kPlayPulse * sy_),
                                         act::scaleTo(kPlayPulseSeconds, sx_, sy_))));

  // The sound button is built with the "on" picture, so the stored switch has to be applied to it
  // here as well as to the music.
  if (MUSIC == 0) {
    audio().pauseBackgroundMusic();
    sound_->setPicture(kSoundOff);
  } else {
    audio().resumeBackgroundMusic();
    sound_->setPicture(kSoundOn);
  }

  listenToTouches();
  after(kGirlEnters, [this](float dt) { load_char(dt); });
  after(kButtonsEnter, [this](float dt) { load_btn(dt); });
  after(blink_.style().firstClose, [this](float dt) { Eye_Close(dt); });
  return true;
}

void HelloWorld::load_char(float dt) {
  glide(girl_, kGirl.entrance);
  after(kBobStarts, [this](float t) { Char_Action(t); });
}

// Both targets are fixed from one reading of her position. From y = 310 and unscaled, she first
// sinks to 309, then swings between 311 and 309, one second each way.
void HelloWorld::Char_Action(float dt) {
  const Vec2 p = girl_->position();
  girl_->runAction(act::forever(
      act::seq(act::moveTo(kBobSeconds, {p.x, p.y - kBobUnits}), act::moveTo(kBobSeconds, {p.x, p.y + kBobUnits}))));
}

void HelloWorld::load_btn(float dt) {
  glide(play_, kPlay.entrance);
  glide(more_, kMore.entrance);
  glide(rate_, kRate.entrance);
  glide(sound_, kSound.entrance);
}

// Eye_Close and Eye_Open each start the other's timer, so just one blink timer is pending at a
// time and the blinking has no end of its own.
void HelloWorld::Eye_Close(float dt) {
  blink_.shut();
  after(blink_.style().shut, [this](float t) { Eye_Open(t); });
}

void HelloWorld::Eye_Open(float dt) {
  blink_.open();
  after(blink_.style().open, [this](float t) { Eye_Close(t); });
}

// Each button is tested on its own, where its entrance has taken it so far.
void HelloWorld::touchBegan(Vec2 point) {
  if (hit(play_, point)) {
    playSound(kClick);
    pressBounce(play_, kPressBounce);
    // The scene's factory is handed over, not a finished scene.
    showWhenReady("Select_Charactor", &Select_Charactor::createScene, kToSelection);
  }
  if (hit(more_, point)) {
    playSound(kClick);
    pressBounce(more_, kPressBounce);
    AdCall_Jni::MoreGame();
  }
  if (hit(rate_, point)) {
    playSound(kClick);
    pressBounce(rate_, kPressBounce);
    AdCall_Jni::RateGame();
  }
  if (hit(sound_, point)) {
    playSound(kClick);
    pressBounce(sound_, kPressBounce);
    sound_method();
  }
}

// MUSIC is changed before saveSoundSwitch, which takes no argument and so depends on the flag
// already holding the new value.
void HelloWorld::sound_method() {
  const bool turnOn = MUSIC == 0;
  switchSound(turnOn);
  sound_->setPicture(turnOn ? kSoundOn : kSoundOff);
  MUSIC = turnOn ? 1 : 0;
  saveSoundSwitch();
}

void HelloWorld::backKey() { AdCall_Jni::BackButtonClicked(); }
