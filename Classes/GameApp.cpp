#include "GameApp.h"

#include "DesignSpace.h"
#include "DressUpScene.h"
#include "GameState.h"
#include "HelloWorld.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/Snapshot.h"
#include "engine/Store.h"

namespace {

constexpr double kFrameInterval = 1.0 / 60;
constexpr const char* kBackgroundMusic = "BG.mp3";

// The first launch saves every unlock flag as it starts out, and the marker
// that says so, in one flush: the file is replaced whole, so the marker
// never reaches the disk without the flags (a kill between separate flushes
// would leave flags missing for good, since later launches skip this).
// A flag already saved (the marker alone lost, say) keeps its value: a
// level once open never locks again.
void writeFirstRunKeys(engine::Store& store) {
  for (int girl = 1; girl <= kGirls; ++girl)
    for (int level = 1; level <= kLevels; ++level)
      if (!store.values().count(unlockKey(girl, level))) store.setInt(unlockKey(girl, level), *unlockFlag(girl, level));
  if (!store.values().count(MUSIC_OFF_KEY)) store.setInt(MUSIC_OFF_KEY, MUSIC == 0 ? 1 : 0);
  ONE_TIME_LOAD = 1;
  store.setInt(ONE_TIME_LOAD_KEY, 1);
  store.flush();
}

void loadUnlockFlags(const engine::Store& store) {
  for (int girl = 1; girl <= kGirls; ++girl)
    for (int level = 1; level <= kLevels; ++level) *unlockFlag(girl, level) = store.getInt(unlockKey(girl, level));
}

}  // namespace

bool GameApp::applicationDidFinishLaunching() {
  engine::Director* director = engine::Director::current();
  if (!director) {
    engine::logLine("My Game: no director to run the game on");
    return false;
  }
  engine::View& view = director->view();
  view.setStatisticsShown(false);
  view.setFrameInterval(kFrameInterval);
  view.setDesignResolution(kDesignWidth, kDesignHeight, engine::ResolutionPolicy::FixedHeight);

  engine::Store& store = engine::store();
  ONE_TIME_LOAD = store.getInt(ONE_TIME_LOAD_KEY);
  if (ONE_TIME_LOAD == 0) writeFirstRunKeys(store);
  loadUnlockFlags(store);
  loadSoundSwitch();

  // Photos a killed game was still writing when it ended.
  engine::removePhotoLeftovers(DressUpScene::photoPath());

  // Sound switched off in an earlier game: the music starts paused, so that
  // switching the sound on resumes it.
  engine::audio().playBackgroundMusic(kBackgroundMusic, true);
  if (MUSIC == 0) engine::audio().pauseBackgroundMusic();
  director->runWithScene(HelloWorld::createScene());
  return true;
}

void GameApp::applicationDidEnterBackground() {
  if (engine::Director* director = engine::Director::current()) director->stopAnimation();
  if (MUSIC != 1) return;
  engine::audio().pauseBackgroundMusic();
  engine::audio().pauseAllEffects();
}

void GameApp::applicationWillEnterForeground() {
  if (engine::Director* director = engine::Director::current()) director->startAnimation();
  if (MUSIC != 1) return;
  engine::audio().resumeBackgroundMusic();
  engine::audio().resumeAllEffects();
}

std::vector<std::string> GameApp::firstPictures() { return HelloWorld::pictures(); }

engine::ContextAttributes GameApp::contextAttributes() {
  return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}
