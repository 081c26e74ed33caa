// Launching the game: the saved game on first and later launches, the design
// space on screens of different shapes, the host bridge, and going to the
// background and back.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/AdCall_Jni.h"
#include "Classes/GameApp.h"
#include "Classes/GameState.h"
#include "engine/Audio.h"
#include "engine/Image.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Store.h"
#include "engine/Texture.h"
#include "platform/Harness.h"
#include "TestSupport.h"

namespace {

namespace fs = std::filesystem;

// A data directory that outlives one run of the game, so that a second
// launch finds what the first one saved.
class KeptDataDir {
 public:
  KeptDataDir() {
    std::string pattern = (fs::temp_directory_path() / "bloom-startup-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~KeptDataDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

platform::HarnessOptions in(const std::string& dataDir) {
  platform::HarnessOptions o;
  o.dataDir = dataDir;
  return o;
}

std::map<std::string, int> savedKeys(const std::string& dataDir) {
  return engine::Store::readFile(platform::storePath(dataDir)).values;
}

// Every unlock key as the first launch writes it: level 1 open, the rest locked.
std::map<std::string, int> firstRunKeys() {
  std::map<std::string, int> keys{{"ONE_TIME_LOAD_KEY", 1}, {"MUSIC_OFF_KEY", 0}};
  for (int g = 1; g <= 3; ++g)
    for (int n = 1; n <= 5; ++n) keys[unlockKey(g, n)] = n == 1 ? 1 : 0;
  return keys;
}

class Startup : public ::testing::Test {
 protected:
  void SetUp() override { resetGameState(); }
};

TEST_F(Startup, FirstLaunchSavesTheMarkerAndEveryUnlockKeyThenShowsTheTitle) {
  platform::Harness h;
  ASSERT_TRUE(h.launch(std::make_unique<GameApp>()));

  EXPECT_EQ(savedKeys(h.dataDir()), firstRunKeys());
  EXPECT_EQ(ONE_TIME_LOAD, 1);
  EXPECT_EQ(h.sceneName(), "HelloWorld");
  EXPECT_EQ(h.audio().musicState(), engine::Audio::MusicState::Playing);
  EXPECT_EQ(h.audio().playCount("BG.mp3"), 1);
  EXPECT_NEAR(h.director().view().frameInterval(), 1.0 / 60, 1e-9);
  EXPECT_FALSE(h.director().view().statisticsShown());
}

TEST_F(Startup, SecondLaunchLoadsWhatTheFirstSaved) {
  KeptDataDir dir;
  {
    platform::Harness first(in(dir.path()));
    first.launch(std::make_unique<GameApp>());
    unlockLevel(3, 2);  // girl 3 finished the hair spa and the face spa
    unlockLevel(3, 3);
  }
  resetGameState();
  platform::Harness second(in(dir.path()));
  second.launch(std::make_unique<GameApp>());

  EXPECT_EQ(CHAR_3_UNLOCK_LVL_2, 1);
  EXPECT_EQ(CHAR_3_UNLOCK_LVL_3, 1);
  EXPECT_EQ(CHAR_3_UNLOCK_LVL_4, 0);
  EXPECT_EQ(CHAR_1_UNLOCK_LVL_3, 0);
  EXPECT_EQ(CHAR_2_UNLOCK_LVL_3, 0);
  EXPECT_EQ(savedKeys(dir.path()).at("CHAR_3_UNLOCK_LVL_3_KEY"), 1);
}

TEST_F(Startup, AStoreWithTheMarkerButMissingUnlockKeysReadsThemAsLockedAndIsNotRewritten) {
  KeptDataDir dir;
  const std::map<std::string, int> partial{
      {"ONE_TIME_LOAD_KEY", 1}, {"CHAR_1_UNLOCK_LVL_1_KEY", 1}, {"CHAR_1_UNLOCK_LVL_2_KEY", 1}};
  std::ofstream(platform::storePath(dir.path())) << engine::Store::format(partial);

  platform::Harness h(in(dir.path()));
  h.launch(std::make_unique<GameApp>());

  EXPECT_EQ(CHAR_1_UNLOCK_LVL_2, 1);
  EXPECT_EQ(CHAR_2_UNLOCK_LVL_1, 0);  // absent key: 0, even for a level 1 flag
  EXPECT_EQ(CHAR_3_UNLOCK_LVL_2, 0);
  EXPECT_EQ(savedKeys(dir.path()), partial);
}

// Without the marker (lost, or damaged and refused) the start counts as a
// first launch, but a level already saved as open stays open: only the keys
// that are not there get their first values.
TEST_F(Startup, AFirstLaunchNeverWritesItsDefaultsOverSavedValues) {
  KeptDataDir dir;
  std::ofstream(platform::storePath(dir.path()))
      << engine::Store::format({{"CHAR_1_UNLOCK_LVL_5_KEY", 1}, {"CHAR_2_UNLOCK_LVL_1_KEY", 0}});

  platform::Harness h(in(dir.path()));
  h.launch(std::make_unique<GameApp>());

  EXPECT_EQ(CHAR_1_UNLOCK_LVL_5, 1);
  EXPECT_EQ(CHAR_2_UNLOCK_LVL_1, 0);
  std::map<std::string, int> expected = firstRunKeys();
  expected["CHAR_1_UNLOCK_LVL_5_KEY"] = 1;
  expected["CHAR_2_UNLOCK_LVL_1_KEY"] = 0;
  EXPECT_EQ(savedKeys(dir.path()), expected);
}

// Odd things at the saved game's names: the game reaches its title at once
// all the same, one line says what it found, and it saves only where it
// holds the lock.
TEST_F(Startup, APipeOrADirectoryAtTheSavedGamesNamesNeitherHoldsUpNorSplitsTheGame) {
  struct Odd {
    const char* what;
    std::function<void(const std::string& store)> plant;
    const char* said;
    bool saves;
  };
  const Odd cases[] = {
      {"a pipe at the saved game's name", [](const std::string& store) { ::mkfifo(store.c_str(), 0644); }, "is a pipe",
       true},
      {"a directory at the lock's name", [](const std::string& store) { fs::create_directory(store + ".lock"); },
       "plays without saving", false},
  };
  for (const Odd& c : cases) {
    SCOPED_TRACE(c.what);
    resetGameState();
    KeptDataDir dir;
    const std::string store = platform::storePath(dir.path());
    c.plant(store);
    testing_support::LogCapture log;
    {
      testing_support::PipeWatch watch(store);
      platform::Harness h(in(dir.path()));
      ASSERT_TRUE(h.launch(std::make_unique<GameApp>()));
      EXPECT_EQ(h.sceneName(), "HelloWorld");
    }
    const auto said = std::count_if(log.lines.begin(), log.lines.end(), [&](const std::string& l) {
      return l.find(store) != std::string::npos && l.find(c.said) != std::string::npos;
    });
    EXPECT_EQ(said, 1);
    EXPECT_EQ(fs::is_regular_file(store), c.saves);
    if (c.saves) {
      EXPECT_EQ(savedKeys(dir.path()), firstRunKeys());
    }
  }
}

// The title's first frame, and what each of its pictures became, with or
// without its pictures named before the window opened.
struct FirstFrame {
  size_t namedBeforeLaunch = 0;
  std::vector<std::string> shown;    // the pictures its sprites show
  std::vector<std::string> decoded;  // per picture: blank, kept box, bands, opaque boxes
  engine::Image frame;
};

FirstFrame firstTitleFrame(bool early) {
  FirstFrame out;
  platform::HarnessOptions o;
  o.graphics = true;
  if (early) o.firstPictures = GameApp::firstPictures();
  platform::Harness h(o);
  out.namedBeforeLaunch = engine::TextureCache::shared().count();
  if (!h.renderer() || !h.launch(std::make_unique<GameApp>())) return out;
  h.director().drawFrame(*h.renderer());
  out.frame = engine::readFramebuffer(576, 1024);
  std::vector<engine::Node*> todo{h.scene()};
  while (!todo.empty()) {
    engine::Node* n = todo.back();
    todo.pop_back();
    for (engine::Node* c : n->children()) todo.push_back(c);
    auto* s = dynamic_cast<engine::Sprite*>(n);
    engine::Texture* t = s ? s->texture() : nullptr;
    if (!t || t->path.empty() || std::count(out.shown.begin(), out.shown.end(), t->name)) continue;
    out.shown.push_back(t->name);
    std::string d = t->name + (t->blank ? " blank" : "") + " kept " + std::to_string(t->keptX) + "," +
                    std::to_string(t->keptY) + " " + std::to_string(t->keptWidth) + "x" + std::to_string(t->keptHeight);
    for (const auto& b : t->bands)
      d += " band " + std::to_string(b.x0) + "," + std::to_string(b.y0) + "-" + std::to_string(b.x1) + "," +
           std::to_string(b.y1);
    for (const auto& b : t->opaque)
      d += " opaque " + std::to_string(b.x0) + "," + std::to_string(b.y0) + "-" + std::to_string(b.x1) + "," +
           std::to_string(b.y1);
    out.decoded.push_back(d);
  }
  std::sort(out.decoded.begin(), out.decoded.end());
  return out;
}

// Draws through the GL driver (see tests/CMakeLists.txt for the name).
class StartupPixels : public ::testing::Test {
 protected:
  void SetUp() override { resetGameState(); }
};

TEST_F(StartupPixels, TheTitlesPicturesNamedBeforeTheWindowOpensAreTheOnesItShowsAndDecodeTheSame) {
  const std::vector<std::string> named = GameApp::firstPictures();
  const FirstFrame early = firstTitleFrame(true);
  resetGameState();
  const FirstFrame late = firstTitleFrame(false);

  EXPECT_EQ(early.namedBeforeLaunch, named.size());
  EXPECT_EQ(late.namedBeforeLaunch, 0u);
  ASSERT_FALSE(early.shown.empty());
  for (const std::string& picture : early.shown)
    EXPECT_NE(std::find(named.begin(), named.end(), picture), named.end()) << picture << " is not named early";
  EXPECT_EQ(early.decoded, late.decoded);
  ASSERT_EQ(early.frame.rgba.size(), late.frame.rgba.size());
  EXPECT_TRUE(early.frame.rgba == late.frame.rgba) << "the first title frame differs";
}

// The visible width follows the screen's shape; the height is always 1024.
struct ScreenShape {
  int width, height;
  float visibleWidth;
};

class StartupDesignSpace : public ::testing::TestWithParam<ScreenShape> {
 protected:
  void SetUp() override { resetGameState(); }
};

TEST_P(StartupDesignSpace, BackgroundsFillTheScreenAndDesignCentreIsTheScreenCentre) {
  const ScreenShape shape = GetParam();
  platform::HarnessOptions o;
  o.width = shape.width, o.height = shape.height;
  platform::Harness h(o);
  h.launch(std::make_unique<GameApp>());
  h.wait(3.5);  // the title's buttons have come in

  const engine::Size visible = h.director().view().visibleSize();
  EXPECT_FLOAT_EQ(visible.width, shape.visibleWidth);
  EXPECT_FLOAT_EQ(visible.height, 1024);

  engine::Node* background = h.nodesShowing("mainscreen_bg.png").at(0);
  const engine::Rect box = background->boundingBox();
  EXPECT_NEAR(box.minX(), 0, 0.5);
  EXPECT_NEAR(box.maxX(), visible.width, 0.5);
  EXPECT_NEAR(box.minY(), 0, 0.5);
  EXPECT_NEAR(box.maxY(), 1024, 0.5);

  // The sound button stands at design x = 384.
  engine::Node* sound = h.nodesShowing("music_on.png").at(0);
  EXPECT_NEAR(sound->position().x, visible.width / 2, 0.5);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Shapes, StartupDesignSpace,
                         ::testing::Values(ScreenShape{576, 1024, 576}, ScreenShape{1080, 1920, 576},
                                           ScreenShape{768, 1024, 768}, ScreenShape{1536, 2048, 768}));
// clang-format on

// With sound off the music stays paused through the background and back;
// with sound on it pauses and resumes.
struct AwayCase {
  const char* name;
  bool switchSoundOff;
  engine::Audio::MusicState whileAway, afterReturn;
};

class StartupBackground : public ::testing::TestWithParam<AwayCase> {
 protected:
  void SetUp() override { resetGameState(); }
};

TEST_P(StartupBackground, TheFrameLoopStopsAndTheMusicFollowsTheSoundSwitch) {
  const AwayCase c = GetParam();
  platform::Harness h;
  h.launch(std::make_unique<GameApp>());
  h.wait(3.5);
  if (c.switchSoundOff) h.tap(384, 70);

  h.background();
  EXPECT_FALSE(h.director().isAnimating());
  EXPECT_EQ(h.audio().musicState(), c.whileAway);
  h.foreground();
  EXPECT_TRUE(h.director().isAnimating());
  EXPECT_EQ(h.audio().musicState(), c.afterReturn);
}

using MS = engine::Audio::MusicState;
// clang-format off
INSTANTIATE_TEST_SUITE_P(Sound, StartupBackground,
                         ::testing::Values(AwayCase{"SoundOn", false, MS::Paused, MS::Playing},
                                           AwayCase{"SoundOff", true, MS::Paused, MS::Paused}),
                         [](const auto& param) { return std::string(param.param.name); });
// clang-format on

TEST_F(Startup, EveryGameVariableReadsItsFirstValueAndResetRestoresIt) {
  // clang-format off
  const std::map<std::string, double> first{
      {"MUSIC", 1},          {"SELECTED_CHAR", 1},      {"ONE_TIME_LOAD", 0},     {"BRIDGE_LIPS", 1},
      {"BRIDGE_EYES", 1},    {"BRIDGE_HAIR", 1},        {"BRIDGE_EYEBROW", 1},    {"BRIDGE_EYELASH", 5},
      {"BRIDGE_EYESHADOW", 0}, {"BRIDGE_BLUZER", 0},    {"BRIDGE_EARINGS", 0},    {"BRIDGE_NECKLACE", 0},
      {"BRIDGE_TATOO", 0},   {"hatFlagColor", 0},       {"TiaraFlagColor", 0},    {"DrawmaskGlagColor", 0},
      {"bracelateColorFlag", 0}, {"HairFlagcolor", 0},  {"DressFlagcolor", 0},    {"nathdiColorFlag", 0},
      {"ShoeFlagColor", 0}};
  // clang-format on
  MUSIC = 0, BRIDGE_EYELASH = 9, DressFlagcolor = 2.5f, CHAR_2_UNLOCK_LVL_1 = 0, CHAR_3_UNLOCK_LVL_5 = 1;
  EXPECT_EQ(readGameVariable("DressFlagcolor"), 2.5);
  resetGameState();

  for (const auto& [name, value] : first) EXPECT_EQ(readGameVariable(name), value) << name;
  for (int g = 1; g <= 3; ++g)
    for (int n = 1; n <= 5; ++n) {
      const std::string name = "CHAR_" + std::to_string(g) + "_UNLOCK_LVL_" + std::to_string(n);
      EXPECT_EQ(readGameVariable(name), n == 1 ? 1 : 0) << name;
    }
  EXPECT_FALSE(readGameVariable("NO_SUCH_VARIABLE").has_value());
}

// Each operation reaches the host method of its name, and only with its signature.
struct HostCall {
  void (*operation)();
  const char* method;
  const char* signature;
  bool flag;
};

TEST_F(Startup, HostOperationsCallTheirMethodWhenTheHostHasItAndOtherwiseDoNothing) {
  // clang-format off
  const HostCall calls[] = {
      {&AdCall_Jni::showFullScreenAd, "showInterstitial", "()V", false},
      {&AdCall_Jni::BackButtonClicked, "BackButtonClicked", "()V", false},
      {&AdCall_Jni::MoreGame, "OpenMoreGame", "()V", false},
      {&AdCall_Jni::RateGame, "openRateGame", "()V", false},
      {[] { AdCall_Jni::SaveImageToJNI(true); }, "SaveImageAndroidJNI", "(Z)V", true},
      {[] { AdCall_Jni::ShareImageToJNI(true); }, "shareGame", "(Z)V", true},
      {&AdCall_Jni::showChartboostSmallInterstitial, "showChartboostInterstitial", "()V", false},
      {&AdCall_Jni::showSmallBanner, "bannerEnabled", "()V", false},
      {&AdCall_Jni::showChartBoostRewardVideo, "showChartBoostRewardVideo", "()V", false},
      {&AdCall_Jni::showAppLovinInterstitial, "showAppLovinInterstitial", "()V", false},
  };
  // clang-format on
  platform::Harness h;
  for (const HostCall& c : calls) {
    c.operation();  // no such method yet: nothing happens
    int calledWith = -1;
    h.host().registerMethod(c.method, c.signature == std::string("()V") ? "(Z)V" : "()V",
                            [&](bool) { calledWith = 99; });  // the wrong signature is never used
    h.host().registerMethod(c.method, c.signature, [&](bool flag) { calledWith = flag; });
    c.operation();
    EXPECT_EQ(calledWith, int(c.flag)) << c.method;
    EXPECT_EQ(h.host().callCount(c.method), 2) << c.method;
  }
}

// ---------------------------------------------------------------- the sound switch

TEST_F(Startup, TheSoundSwitchIsRememberedAndASaveWithoutItPlaysWithSound) {
  const struct {
    const char* saved;  // the saved game's lines besides the first-run marker
    int music;
    engine::Audio::MusicState state;
    const char* button;
  } cases[] = {
      {"", 1, engine::Audio::MusicState::Playing, "music_on.png"},  // a game saved before the switch was kept
      {"MUSIC_OFF_KEY=0\n", 1, engine::Audio::MusicState::Playing, "music_on.png"},
      {"MUSIC_OFF_KEY=1\n", 0, engine::Audio::MusicState::Paused, "music_off.png"},
  };
  for (const auto& c : cases) {
    resetGameState();
    KeptDataDir dir;
    std::ofstream(platform::storePath(dir.path())) << "ONE_TIME_LOAD_KEY=1\nCHAR_1_UNLOCK_LVL_2_KEY=1\n" << c.saved;
    platform::Harness h(in(dir.path()));
    ASSERT_TRUE(h.launch(std::make_unique<GameApp>()));
    h.wait(2.5);
    EXPECT_EQ(MUSIC, c.music) << c.saved;
    EXPECT_EQ(h.audio().musicState(), c.state) << c.saved;
    EXPECT_EQ(h.nodesShowing(c.button).size(), 1u) << c.saved;
    EXPECT_EQ(CHAR_1_UNLOCK_LVL_2, 1) << "the rest of the saved game still counts";
  }
}

TEST_F(Startup, SoundSwitchedOffStaysOffInTheNextGameAndOnAgainComesBackOn) {
  KeptDataDir dir;
  for (int launch = 0; launch < 3; ++launch) {
    resetGameState();
    platform::Harness h(in(dir.path()));
    ASSERT_TRUE(h.launch(std::make_unique<GameApp>()));
    h.wait(2.5);
    const bool off = launch == 1;  // switched off in the first game, on again in the second
    EXPECT_EQ(MUSIC, off ? 0 : 1) << "launch " << launch;
    EXPECT_EQ(h.audio().musicState(), off ? engine::Audio::MusicState::Paused : engine::Audio::MusicState::Playing);
    if (launch == 2) break;
    h.tap(384, 70);  // the title's sound button
    h.wait(0.5);
    EXPECT_EQ(savedKeys(dir.path()).at("MUSIC_OFF_KEY"), off ? 0 : 1) << "saved at once";
    if (off) {
      EXPECT_EQ(h.audio().musicState(), engine::Audio::MusicState::Playing) << "the paused music resumes";
    }
  }
}

}  // namespace
