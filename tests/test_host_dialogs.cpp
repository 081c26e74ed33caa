// What a parent meets around the game, played on the virtual clock: the
// parental gate before a page or a share, "Leave Bloom?", and the photo's
// flash and message. The dialogs are the desktop host's, drawn by the game;
// what they would open is only counted ("opened"), and photos are kept in
// the data directory's Pictures folder.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <set>
#include <fstream>
#include <memory>
#include <string>

#include "Classes/DressUpScene.h"
#include "Classes/GameApp.h"
#include "Classes/GameState.h"
#include "Classes/HelloWorld.h"
#include "TestSupport.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Renderer.h"
#include "engine/Services.h"
#include "platform/Harness.h"
#include "platform/HostDialogs.h"
#include "platform/Script.h"
#include "platform/desktop/DesktopHost.h"

namespace {

namespace fs = std::filesystem;
using Dialog = platform::HostDialogs::Dialog;
using Message = platform::HostDialogs::Message;

constexpr engine::Vec2 kMoreGames{70, 70}, kRate{700, 70}, kPlay{600, 360};
// "Leave Bloom?": Yes and No (design units, any width).
constexpr engine::Vec2 kYes{256, 455}, kNo{512, 455};
// The dress-up's finish buttons.
constexpr engine::Vec2 kDone{700, 60}, kCamera{700, 60}, kShare{590, 60};

class ParentsTest : public ::testing::Test {
 public:
  explicit ParentsTest(platform::HarnessOptions options = {}) : h(std::move(options)) {}

  void SetUp() override {
    resetGameState();
    std::ofstream(h.dataDir() + "/settings.ini")
        << "more_games_url=https://example.org/more\nrate_url=https://example.org/rate\n";
    ASSERT_TRUE(h.launch(std::make_unique<GameApp>()));
    dialogs = &platform::useDrawnHost(h);
    h.wait(2.5);  // the title's buttons have come in
  }
  void tap(engine::Vec2 p) { h.tap(p.x, p.y); }
  // A tap on a point of the dialog (in the units of the visible area).
  void tapDialog(engine::Vec2 at) {
    const engine::Size v = h.director().view().visibleSize();
    h.tap(at.x * 768 / v.width, at.y * 1024 / v.height);
  }
  // A finger on the gate's keys: the number it asks for, or one wrong digit in it.
  void answer(bool right) {
    ASSERT_EQ(dialogs->dialog(), Dialog::Gate);
    auto digits = dialogs->gate().digits();
    if (!right) digits[1] = (digits[1] + 1) % 10;
    for (int digit : digits) tapDialog(dialogs->keyCentre(digit));
  }
  int opened() { return h.host().callCount("opened"); }
  std::string shown() const { return platform::HostDialogs::text(dialogs->message()); }

  platform::Harness h;
  platform::HostDialogs* dialogs = nullptr;
};

// ---------------------------------------------------------------- the gate

TEST_F(ParentsTest, TheRightNumberOpensThePageOnceAndAnythingElseNothing) {
  const struct {
    const char* how;
    std::function<void(ParentsTest&)> act;
    int opened;
  } cases[] = {
      {"the right number", [](ParentsTest& t) { t.answer(true); }, 1},
      {"a wrong number", [](ParentsTest& t) { t.answer(false); }, 0},
      {"the back key", [](ParentsTest& t) { t.h.back(); }, 0},
      {"the close button", [](ParentsTest& t) { t.tapDialog(t.dialogs->closeCentre()); }, 0},
  };
  int total = 0;
  for (const auto& c : cases) {
    tap(kMoreGames);
    ASSERT_EQ(dialogs->dialog(), Dialog::Gate) << c.how;
    c.act(*this);
    EXPECT_EQ(dialogs->dialog(), Dialog::None) << c.how << " closes the gate";
    total += c.opened;
    EXPECT_EQ(opened(), total) << c.how;
    for (int digit : dialogs->gate().digits()) (void)digit, tap(kPlay);  // taps after it open nothing more
    EXPECT_EQ(opened(), total) << c.how;
    h.director().replaceScene(HelloWorld::createScene(), 0);
    h.wait(2.5);
  }
}

TEST_F(ParentsTest, ThreeWrongNumbersInARowShutTheGateForAMinute) {
  // A right number or closing the gate in between does not count as wrong.
  for (bool right : {false, false, true, false, false}) {
    tap(kRate);
    answer(right);
  }
  tap(kRate);
  h.back();
  tap(kRate);
  ASSERT_EQ(dialogs->dialog(), Dialog::Gate) << "only two wrong in a row so far";
  answer(false);
  EXPECT_EQ(shown(), "Ask again in a minute");
  h.wait(2.5);
  for (double later : {1.0, 55.0}) {
    h.wait(later);
    tap(kRate);
    EXPECT_EQ(dialogs->dialog(), Dialog::None) << "still shut";
    EXPECT_EQ(shown(), "Ask again in a minute");
  }
  h.wait(2.5);
  tap(kRate);
  ASSERT_EQ(dialogs->dialog(), Dialog::Gate) << "open again after a minute";
  answer(true);
  EXPECT_EQ(opened(), 2);
}

// The game under a dialog stands still, music too, and takes no touch; it goes on when the dialog closes.
TEST_F(ParentsTest, TheGameUnderADialogIsHeld) {
  for (bool gate : {true, false}) {
    for (int music : {1, 0}) {
      if (MUSIC != music) tap({384, 70});  // the title's sound button
      h.wait(0.5);
      const auto playing = h.audio().musicState();
      if (gate)
        tap(kMoreGames);
      else
        h.back();
      ASSERT_EQ(dialogs->dialog(), gate ? Dialog::Gate : Dialog::Leave);
      const double time = h.director().time();
      const int clicks = h.audio().playCount("Click_1.mp3");
      h.wait(1.0);
      tap(kPlay);
      EXPECT_EQ(h.director().time(), time) << "no game time passes";
      EXPECT_EQ(h.audio().playCount("Click_1.mp3"), clicks) << "the title took no touch";
      EXPECT_NE(h.audio().musicState(), engine::Audio::MusicState::Playing);
      h.background();
      h.foreground();
      h.frame();
      EXPECT_NE(h.audio().musicState(), engine::Audio::MusicState::Playing) << "not even after the background";
      h.back();
      h.wait(0.1);
      EXPECT_EQ(dialogs->dialog(), Dialog::None);
      EXPECT_GT(h.director().time(), time);
      EXPECT_EQ(h.audio().musicState(), playing) << "music " << music;
      EXPECT_EQ(h.sceneName(), "HelloWorld");
    }
  }
}

TEST_F(ParentsTest, LeaveBloomAsksAndOnlyYesLeaves) {
  const struct {
    const char* how;
    std::function<void(ParentsTest&)> act;
    Dialog after;
    int quits;
  } cases[] = {
      {"No", [](ParentsTest& t) { t.tap(kNo); }, Dialog::None, 0},
      {"the back key", [](ParentsTest& t) { t.h.back(); }, Dialog::None, 0},
      {"a tap beside the buttons",
       [](ParentsTest& t) {
         t.tap({384, 900});
       },
       Dialog::Leave, 0},
      {"Yes", [](ParentsTest& t) { t.tap(kYes); }, Dialog::None, 1},
  };
  for (const auto& c : cases) {
    if (dialogs->dialog() == Dialog::None) h.back();
    ASSERT_EQ(dialogs->dialog(), Dialog::Leave) << c.how;
    c.act(*this);
    EXPECT_EQ(dialogs->dialog(), c.after) << c.how;
    EXPECT_EQ(h.host().callCount("quit"), c.quits) << c.how;
    EXPECT_EQ(h.quitRequested(), c.quits == 1) << c.how;
  }
}

// Twenty thousand random taps, drags and back keys on the title: the gate
// comes up again and again, and never lets anything out.
TEST_F(ParentsTest, AMonkeyOnTheTitleOpensNoPageAndSharesNothing) {
  int gates = 0;
  for (int round = 0; round < 1000; ++round) {
    platform::runMonkey(h, 20, unsigned(round + 1));
    if (dialogs->dialog() == Dialog::Gate) ++gates;
    if (h.sceneName() != "HelloWorld" || h.director().inTransition()) {
      h.director().replaceScene(HelloWorld::createScene(), 0);
      h.wait(2.5);
    }
  }
  EXPECT_EQ(opened(), 0);
  EXPECT_EQ(h.host().callCount("shareGame"), 0);
  EXPECT_GT(h.host().callCount("OpenMoreGame") + h.host().callCount("openRateGame"), 20) << "the gate was met";
  EXPECT_GT(gates, 0);
}

// ---------------------------------------------------------------- the photo

// On the dress-up's finish, drawn: the camera's flash and the message.
class PhotoMessagePixels : public ParentsTest {
 public:
  PhotoMessagePixels() : ParentsTest(testing_support::withGraphics()) {}
  void SetUp() override {
    ParentsTest::SetUp();
    h.director().replaceScene(DressUpScene::createScene(), 0);
    h.wait(1.5);
    tap(kDone);
    h.wait(1.0);
  }
  // The mean brightness of the frame, 0..255.
  double brightness() {
    h.director().drawFrame(*h.renderer());
    const engine::Image image = engine::readFramebuffer(576, 1024);
    double sum = 0;
    for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) sum += image.rgba[i] + image.rgba[i + 1] + image.rgba[i + 2];
    return sum / (3.0 * image.width * image.height);
  }
  size_t picturesKept() {
    std::error_code ec;
    const fs::path folder = fs::path(h.dataDir()) / "Pictures";
    if (!fs::is_directory(folder, ec)) return 0;
    return size_t(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
  }
};

TEST_F(PhotoMessagePixels, TheCameraFlashesAndSaysWhereThePhotoWent) {
  const double before = brightness();
  tap(kCamera);
  EXPECT_GT(brightness(), before + 40) << "the flash";
  EXPECT_EQ(shown(), "Saved to Pictures");
  EXPECT_EQ(picturesKept(), 1u);
  h.wait(0.5);
  EXPECT_NEAR(brightness(), before, 12) << "the flash is short; the message stays";
  EXPECT_EQ(shown(), "Saved to Pictures");
  h.wait(2.0);
  EXPECT_EQ(shown(), "");
}

TEST_F(PhotoMessagePixels, APhotoThatCannotBeSavedSaysSoAndNothingClaimsSuccess) {
  const struct {
    const char* how;
    std::function<void(PhotoMessagePixels&)> spoil;
    int hostCalls;  // the game asks the host to keep only a photo it wrote
  } cases[] = {
      {"the pictures folder cannot be made",
       [](PhotoMessagePixels& t) { std::ofstream(t.h.dataDir() + "/Pictures") << "a file in the way"; }, 1},
      {"the photo cannot be written",
       [](PhotoMessagePixels& t) { engine::services().writablePath = t.h.dataDir() + "/no such folder"; }, 0},
  };
  for (const auto& c : cases) {
    const std::string writable = engine::services().writablePath;
    const int calls = h.host().callCount("SaveImageAndroidJNI");
    testing_support::LogCapture log;
    c.spoil(*this);
    tap(kCamera);
    EXPECT_EQ(shown(), "The photo could not be saved") << c.how;
    EXPECT_EQ(h.host().callCount("SaveImageAndroidJNI") - calls, c.hostCalls) << c.how;
    EXPECT_GE(log.lines.size(), 1u) << c.how;
    h.wait(2.5);
    engine::services().writablePath = writable;
    std::error_code ec;
    fs::remove(h.dataDir() + "/Pictures", ec);
  }
}

TEST_F(PhotoMessagePixels, SharingAsksAGrownUpThenOpensThePhotoItselfWithoutACopy) {
  tap(kShare);
  ASSERT_EQ(dialogs->dialog(), Dialog::Gate);
  EXPECT_EQ(opened(), 0);
  answer(true);
  EXPECT_EQ(opened(), 1);
  EXPECT_EQ(shown(), "Opened in your picture viewer");
  EXPECT_EQ(picturesKept(), 0u) << "no second copy";
  tap(kShare);
  answer(false);
  EXPECT_EQ(opened(), 1);
}

// The gate is drawn over the dimmed game: the panel in the middle, the game darker around it.
TEST_F(PhotoMessagePixels, TheGateIsDrawnOverTheDimmedGame) {
  h.director().drawFrame(*h.renderer());
  const engine::Image bare = engine::readFramebuffer(576, 1024);
  tap(kShare);
  ASSERT_EQ(dialogs->dialog(), Dialog::Gate);
  h.director().drawFrame(*h.renderer());
  const engine::Image gate = engine::readFramebuffer(576, 1024);
  auto at = [](const engine::Image& image, int x, int y) {  // rows from the top
    const uint8_t* p = &image.rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  const auto corner = at(gate, 10, 10), bareCorner = at(bare, 10, 10);
  for (int k = 0; k < 3; ++k) EXPECT_LT(corner[size_t(k)], bareCorner[size_t(k)] - 20) << "dimmed";
  const auto panel = at(gate, 288 - 180, 512);  // the cream card left of the number pad
  EXPECT_GT(panel[0], 235);
  EXPECT_GT(panel[1], 215);
  EXPECT_GT(panel[2], 200);
}

}  // namespace
