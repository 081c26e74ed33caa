// The desktop around the game: the command line, the frame's place in a
// resized window and how touches come back through it, the window's keys,
// screensaver and icon, where log lines go, and the desktop host (pages and
// sharing behind the parental gate, the photo copied into the pictures
// folder, the recording host of scripted runs).
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Classes/GameApp.h"
#include "Classes/GameState.h"
#include "engine/Director.h"
#include "engine/HostBridge.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/Services.h"
#include "engine/Store.h"
#include "platform/Backend.h"
#include "platform/Harness.h"
#include "platform/HostDialogs.h"
#include "platform/ParentalGate.h"
#include "platform/Presentation.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/DesktopLog.h"
#include "platform/desktop/Options.h"
#include "platform/desktop/Window.h"
#include "TestSupport.h"

namespace {

namespace fs = std::filesystem;
using testing_support::LogCapture;
using testing_support::TempDir;

// ---------------------------------------------------------------- command line

TEST(DesktopOptions, GoodWordsSetTheirOptions) {
  // Both ways of giving a value are used: as the next word, and after an equals sign as in
  // --seed=42.
  const auto parsed = platform::parseOptions(
      {"--size", "768x1024", "--seed=42", "--monkey", "3", "--data", "d", "--assets", "a", "--verbose", "--headless"});
  ASSERT_EQ(parsed.error, "");
  const platform::Options& o = parsed.options;
  EXPECT_EQ(o.width, 768);
  EXPECT_EQ(o.height, 1024);
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.monkey, 3);
  EXPECT_EQ(o.data, "d");
  EXPECT_EQ(o.assets, "a");
  EXPECT_TRUE(o.verbose && o.headless && o.driven());
}

TEST(DesktopOptions, BadWordsAreRefusedByName) {
  // Gives the --script case a path that exists but is a directory.
  TempDir dir;
  // The sizes miss each limit by one: 239 wide, 319 high and 8193 wide are refused, while 240x320
  // and 8192x8192 pass below. A number followed by other characters, such as 12x, must be refused
  // whole and not read as 12.
  const struct {
    std::vector<std::string> words;
    std::string named;  // what the message must name
  } cases[] = {
      {{"--sise", "768x1024"}, "\"--sise\""},
      {{"--size"}, "--size needs a value"},
      {{"--size", "768"}, "\"768\""},
      {{"--size", "239x320"}, "too small"},
      {{"--size", "240x319"}, "too small"},
      {{"--size", "8193x1024"}, "too large"},
      {{"--size", "-768x1024"}, "\"-768x1024\""},
      {{"--seed", "abc"}, "--seed: \"abc\""},
      {{"--seed", "12x"}, "\"12x\""},
      {{"--seed", "99999999999"}, "\"99999999999\""},
      {{"--monkey", "0"}, "--monkey: \"0\""},
      {{"--monkey", "-5"}, "\"-5\""},
      {{"--script", dir.path()}, "is a directory"},
      {{"--headless=yes"}, "takes no value"},
      {{"--data", ""}, "--data"},
  };
  for (const auto& c : cases) {
    const auto parsed = platform::parseOptions(c.words);
    // Looks for a fragment, so the rest of the wording may change. An accepted command line fails
    // here as well, because its empty error contains none of the fragments.
    EXPECT_NE(parsed.error.find(c.named), std::string::npos) << c.words[0] << ": " << parsed.error;
  }
  // The smallest and largest sizes are still good.
  EXPECT_EQ(platform::parseOptions({"--size", "240x320"}).error, "");
  EXPECT_EQ(platform::parseOptions({"--size", "8192x8192"}).error, "");
}

TEST(DesktopOptions, HelpNamesEveryOptionWithItsMeaning) {
  const std::string help = platform::helpText();
  for (const char* option : {"--help", "--version", "--size WxH", "--headless", "--data DIR", "--assets DIR",
                             "--seed N", "--script FILE", "--shots DIR", "--monkey N", "--demo", "--verbose"})
    EXPECT_NE(help.find(option), std::string::npos) << option;
  EXPECT_TRUE(platform::parseOptions({"--help"}).options.help);
  // Finding the text at position 0, with the search held to that position, means that the version
  // text starts with it.
  EXPECT_EQ(platform::versionText().rfind("bloom ", 0), 0u);
}

// ---------------------------------------------------------------- the frame in the window

TEST(DesktopPresentation, TheFrameKeepsItsShapeCentredWithBarsOnTheSidesLeft) {
  // The smaller of the two scales wins and the rest is split between two bars. For 1400 x 900 the
  // height decides: 900 / 1024 of 768 is 675 wide, leaving 725, and half of that is rounded down
  // to 362. For 420 x 1000 the width decides: 560 high, with 220 above and below.
  const struct {
    int windowWidth, windowHeight;
    platform::Letterbox box;
  } cases[] = {
      {768, 1024, {0, 0, 768, 1024}},     // as launched
      {1400, 900, {362, 0, 675, 900}},    // wider: bars left and right
      {420, 1000, {0, 220, 420, 560}},    // narrower: bars above and below
      {1920, 1080, {555, 0, 810, 1080}},  // fullscreen on a wide display
      {1536, 2048, {0, 0, 1536, 2048}},   // twice the size, as drawn
  };
  for (const auto& c : cases) {
    const platform::Letterbox b = platform::fitFrame(768, 1024, c.windowWidth, c.windowHeight);
    EXPECT_EQ(b.x, c.box.x) << c.windowWidth << "x" << c.windowHeight;
    EXPECT_EQ(b.y, c.box.y) << c.windowWidth << "x" << c.windowHeight;
    EXPECT_EQ(b.width, c.box.width) << c.windowWidth << "x" << c.windowHeight;
    EXPECT_EQ(b.height, c.box.height) << c.windowWidth << "x" << c.windowHeight;
  }
}

TEST(DesktopPresentation, TouchesComeBackThroughTheSameTransform) {
  // The box is 675 x 900 with its left edge at 362, so the picture ends at 1037 and bars fill both
  // sides.
  const platform::Letterbox wide = platform::fitFrame(768, 1024, 1400, 900);
  // The frame's corners and centre, seen in the window, land where they were drawn.
  for (engine::Vec2 framePoint : {engine::Vec2{0, 0}, engine::Vec2{384, 512}, engine::Vec2{600, 664}}) {
    // One scale serves both axes, 900 / 1024 or about 0.879: the frame point 600, 664 is seen in
    // the window at about 889.3, 583.6.
    const float s = float(wide.height) / 1024;
    const engine::Vec2 window{float(wide.x) + framePoint.x * s, float(wide.y) + framePoint.y * s};
    const platform::FramePoint p = platform::toFrame(wide, 768, 1024, window);
    // The corner 0, 0 is among the points, so the frame's edge itself counts as inside.
    EXPECT_TRUE(p.inside);
    EXPECT_NEAR(p.at.x, framePoint.x, 0.01);
    EXPECT_NEAR(p.at.y, framePoint.y, 0.01);
  }
  // A point on a bar is outside, and held to the frame's edge.
  const platform::FramePoint bar = platform::toFrame(wide, 768, 1024, {10, 450});
  EXPECT_FALSE(bar.inside);
  EXPECT_FLOAT_EQ(bar.at.x, 0);
  // 1399 lies beyond the picture's right end at 1037, so x is held to the frame's full width.
  const platform::FramePoint right = platform::toFrame(wide, 768, 1024, {1399, 450});
  EXPECT_FALSE(right.inside);
  EXPECT_FLOAT_EQ(right.at.x, 768);
}

// The frame drawn into its place in a larger window, the bars around it in their colour.
TEST(DesktopPresentationPixels, TheFrameFillsItsPlaceAndTheBarsTheRest) {
  platform::Harness h(testing_support::withGraphics());
  ASSERT_NE(h.renderer(), nullptr) << "no GL context for pixel tests";
  h.director().view().setDesignResolution(768, 1024, engine::ResolutionPolicy::FixedHeight);
  // A scene covered by one opaque green picture.
  auto green = std::make_shared<engine::Texture>();
  green->name = "green";
  green->width = green->height = 4;
  // The pixels are filled in by hand just below, so the texture is marked as decoded without any
  // file behind it.
  green->decoded = true;
  for (int i = 0; i < 16; ++i) green->pixels.insert(green->pixels.end(), {0, 255, 0, 255});
  auto cover = std::make_unique<engine::Sprite>();
  cover->initWithTexture(green);
  const engine::Size visible = h.director().view().visibleSize();
  cover->setPosition(visible.width / 2, visible.height / 2);
  // The picture is 4 pixels on a side, so a scale of a quarter of the visible size stretches it
  // over the whole view.
  cover->setScale(visible.width / 4, visible.height / 4);
  auto scene = engine::Scene::create();
  scene->addChild(std::move(cover));
  h.run(std::move(scene));

  // The 576 x 1024 window shows the frame at half size in its middle.
  h.renderer()->setPresentation(144, 256, 288, 512, 1, 0, 0);
  h.director().drawFrame(*h.renderer());
  // The frame takes columns 144 to 431 and rows 256 to 767 of this image.
  const engine::Image shown = engine::readFramebuffer(576, 1024);
  // Most points lie two or three pixels to either side of an edge, so a frame shifted or scaled by
  // a few pixels is caught: 146 is inside and 142 outside on the left, 429 inside and 434 outside
  // on the right.
  const struct {
    int x, y;  // top row first
    bool inFrame;
  } points[] = {{288, 512, true},  {146, 258, true},  {429, 765, true},  {142, 512, false},
                {434, 512, false}, {288, 250, false}, {288, 772, false}, {5, 5, false}};
  for (const auto& p : points) {
    const uint8_t* c = shown.pixel(p.x, p.y);
    // The bars are pure red and the frame pure green, so the two channels swap their values
    // between the two kinds of point.
    EXPECT_EQ(int(c[0]), p.inFrame ? 0 : 255) << p.x << "," << p.y;
    EXPECT_EQ(int(c[1]), p.inFrame ? 255 : 0) << p.x << "," << p.y;
  }
}

// ---------------------------------------------------------------- log lines

TEST(DesktopLog, TheGamesChatterIsDiagnosticAndProblemsAreWarnings) {
  // Upper and lower case forms of the coordinates both occur, and both must be recognised.
  for (const char* line :
       {"tag=1001", "x==>12.000000,y==>40.000000", "X==>1.0,Y==2.0", "Next : 3", "Slide Method Value St =====  2.5"})
    EXPECT_TRUE(platform::isDiagnosticLine(line)) << line;
  // A problem taken for chatter would be missing from the log of a run that is not verbose.
  for (const char* line : {"missing picture \"a.png\"", "store: x: not saved: disk full; values kept in memory",
                           "audio: sound \"b.mp3\" is missing"})
    EXPECT_FALSE(platform::isDiagnosticLine(line)) << line;
}

TEST(DesktopLog, WarningsGoToTheLogFileTheScreensAndLibrariesChatterOnlyWhenVerbose) {
  // Each round has its own folder, so the second cannot find text left by the first.
  for (bool verbose : {false, true}) {
    TempDir dir;
    const std::string file = dir.file("state/bloom.log");
    platform::startLog(file, verbose);
    engine::logLine("tag=%d", 1001);
    engine::logLine("x==>%f,y==>%f", 12.0, 40.0);
    engine::logLine("missing picture \"%s\"", "nothing.png");
    // Expected in the file in both modes, like the missing picture.
    platform::note("host: %s (recorded)", "showInterstitial");
    {
      // The catching lasts as long as this object. The block ends before stopLog, so that the
      // caught line can still reach the log, marked there as coming from a library.
      platform::QuietLibraries quiet;
      std::fprintf(stderr, "ALSA lib pcm.c: Unknown PCM default\n");
    }
    // The log is ended before the file is read back.
    platform::stopLog();
    std::ifstream in(file);
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* part : {"missing picture \"nothing.png\"", "host: showInterstitial (recorded)"})
      EXPECT_NE(text.find(part), std::string::npos) << part;
    // The sound system's chatter only when verbose (the game says in one line what it found).
    for (const char* part : {"tag=1001", "x==>12.000000,y==>40.000000", "library: ALSA lib pcm.c: Unknown PCM default"})
      EXPECT_EQ(text.find(part) != std::string::npos, verbose) << part << (verbose ? " verbose" : " quiet");
  }
}

// A run stopped by a signal says so on the terminal, also while what the
// libraries write there is being caught (as while the game starts and its
// first launch saves).
TEST(DesktopLog, ASignalWhileTheLibrariesAreQuietenedStillSaysTheRunStopped) {
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  // The run happens in a child because the signal is meant to end the process, which must not be
  // the test runner.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::dup2(out[1], 2);
    ::close(out[0]);
    ::close(out[1]);
    // Standard error is already the pipe at this point, so what these calls take for the terminal
    // is what the parent reads.
    platform::backend::prepare(true);
    platform::QuietLibraries quiet;
    // Must not turn up in the parent's text, which is compared whole.
    std::fputs("library chatter\n", stderr);
    std::fflush(stderr);
    ::raise(SIGTERM);
    ::_exit(0);
  }
  ::close(out[1]);
  std::string said;
  char chunk[256];
  // The read gives 0 only when every write end is closed, which is why the parent has closed its
  // own; otherwise this loop would wait forever after the child has gone. The text may come in
  // pieces and is joined.
  for (ssize_t n; (n = ::read(out[0], chunk, sizeof chunk)) > 0;) said.append(chunk, size_t(n));
  ::close(out[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // The child must have exited by itself with 128 plus the signal's number, 143 for a SIGTERM of
  // 15. Being killed by the signal fails the first half, and carrying on to the _exit(0) fails the
  // second.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGTERM) << status;
  EXPECT_EQ(said, "bloom: stopped by a signal\n");
}

// ---------------------------------------------------------------- the window

// The real desktop loop over the game's window (drawn through the GL
// driver), fed the events a keyboard gives.
class DesktopWindowPixels : public ::testing::Test {
 protected:
  void SetUp() override {
    resetGameState();
    // Gives the more-games button a page to open. The stream is a temporary, so the file is closed
    // and complete before the game is launched.
    std::ofstream(h.dataDir() + "/settings.ini") << "more_games_url=https://example.org/more\n";
    ASSERT_TRUE(h.launch(std::make_unique<GameApp>()));
    dialogs = &platform::useDrawnHost(h);
    h.wait(2.5);  // the title's buttons have come in
  }
  // All other fields stay zero, so only the key symbol and the modifiers tell the loop which key
  // it was.
  static SDL_Event key(Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
  }
  // The keys pressed and let go one after the other, then the window
  // closed, through the desktop's own loop.
  void type(std::initializer_list<SDL_Keycode> keys, Uint16 mod = KMOD_NONE) {
    // Clears out what the window system has queued so far, so that the loop sees nothing but the
    // keys pushed below.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    for (SDL_Keycode k : keys) {
      SDL_Event down = key(SDL_KEYDOWN, k, mod), up = key(SDL_KEYUP, k, mod);
      // SDL copies the event into its queue, so these locals may go out of scope.
      SDL_PushEvent(&down);
      SDL_PushEvent(&up);
    }
    // Queued last, so the loop handles every key and then returns; one call of type is one whole
    // run of the loop. Closing the window this way is not counted as a quit call on the host,
    // which the tests below rely on.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The cast needs a harness made with graphics, whose surface is a real Window.
    platform::runDesktop(h.runtime(), *static_cast<platform::Window*>(h.surface()));
  }
  static SDL_Keycode topRow(int digit) { return SDL_Keycode(SDLK_0 + digit); }
  // SDL numbers the keypad keys from 1 to 9 and puts 0 after them, so 0 needs its own case: 7
  // gives SDLK_KP_1 + 6, which is SDLK_KP_7.
  static SDL_Keycode keypad(int digit) { return digit == 0 ? SDLK_KP_0 : SDL_Keycode(SDLK_KP_1 + digit - 1); }

  platform::Harness h{testing_support::withGraphics()};
  // Null until SetUp has launched the game and put the drawn dialogs in place.
  platform::HostDialogs* dialogs = nullptr;
};

TEST_F(DesktopWindowPixels, TheGateTakesItsDigitsFromTheKeyboardAndTheKeypad) {
  using Dialog = platform::HostDialogs::Dialog;
  const struct {
    const char* how;
    std::function<SDL_Keycode(int digit)> keyOf;
    bool right;
    // A running total, since all the cases share one harness: the wrong digit must leave it at 2.
    // That case adds one to each digit and wraps, so that 9 becomes 0.
    int opened;
  } cases[] = {
      {"the top row", topRow, true, 1},
      {"the keypad", keypad, true, 2},
      {"a wrong digit", [](int digit) { return topRow((digit + 1) % 10); }, false, 2},
  };
  for (const auto& c : cases) {
    h.tap(70, 70);  // more games
    ASSERT_EQ(dialogs->dialog(), Dialog::Gate) << c.how;
    // Read only after the gate is open, because each opening may ask for another number, and
    // copied so that it outlasts the gate.
    const auto digits = dialogs->gate().digits();
    // Two of the three digits first: the gate must stay open and keep them from one run of the
    // loop to the next.
    type({c.keyOf(digits[0]), c.keyOf(digits[1])});
    EXPECT_EQ(dialogs->gate().typed(), 2) << c.how;
    type({c.keyOf(digits[2])});
    // The third digit closes the gate whether it was right or wrong; only the count of opened
    // pages tells the two apart.
    EXPECT_EQ(dialogs->dialog(), Dialog::None) << c.how;
    EXPECT_EQ(h.host().callCount("opened"), c.opened) << c.how;
  }
  h.tap(70, 70);
  type({SDLK_ESCAPE});
  EXPECT_EQ(dialogs->dialog(), Dialog::None) << "Escape closes the gate unanswered";
  EXPECT_EQ(h.host().callCount("opened"), 2);
}

TEST_F(DesktopWindowPixels, ReturnGivesTheHighlightedAnswerToLeaving) {
  using Dialog = platform::HostDialogs::Dialog;
  type({SDLK_ESCAPE});
  ASSERT_EQ(dialogs->dialog(), Dialog::Leave);
  // The ring starts on Yes, so a bare Return would leave the game.
  EXPECT_EQ(dialogs->highlighted(), platform::HostDialogs::kYes);
  type({SDLK_TAB, SDLK_RETURN});  // the ring on No
  EXPECT_EQ(dialogs->dialog(), Dialog::None);
  EXPECT_EQ(h.host().callCount("quit"), 0);
  // Right moves the ring to No, while Left finds it on Yes already and leaves it there without
  // wrapping round. The ring is back on Yes at each opening, though the last one ended on No.
  for (SDL_Keycode move : {SDLK_RIGHT, SDLK_LEFT}) {
    type({SDLK_ESCAPE, move});
    EXPECT_EQ(dialogs->highlighted(), move == SDLK_RIGHT ? platform::HostDialogs::kNo : platform::HostDialogs::kYes);
    type({SDLK_ESCAPE});
    EXPECT_EQ(dialogs->dialog(), Dialog::None) << "Escape answers No";
  }
  type({SDLK_RETURN});  // no dialog: the title takes no Return
  EXPECT_EQ(dialogs->dialog(), Dialog::None);
  EXPECT_EQ(h.sceneName(), "HelloWorld");
  // Both keys go through a single run of the loop: Escape opens the question and the keypad's
  // Enter must answer it just as Return does.
  type({SDLK_ESCAPE, SDLK_KP_ENTER});
  EXPECT_EQ(h.host().callCount("quit"), 1);
  EXPECT_TRUE(h.quitRequested());
}

// SDL keeps the screen from blanking by default once its video is running, so this holds only if
// it is allowed again.
TEST_F(DesktopWindowPixels, TheScreenMayBlankWhileTheGameRuns) { EXPECT_TRUE(SDL_IsScreenSaverEnabled()); }

TEST(DesktopWindow, TheIconIsTheFlowerAtEverySizeGiven) {
  const std::vector<int> sizes = platform::Window::iconSizes();
  ASSERT_GE(sizes.size(), 4u);
  EXPECT_EQ(sizes.front(), 16);
  EXPECT_GE(sizes.back(), 256);
  // The share of the icon the flower covers, at its design size.
  auto covered = [](SDL_Surface* icon) {
    // Counts the pixels that are at least half opaque, going by the fourth byte of each. Rows are
    // stepped by the pitch and not by four times the width, because a surface may pad its rows.
    int n = 0;
    for (int y = 0; y < icon->h; ++y)
      for (int x = 0; x < icon->w; ++x)
        n += static_cast<const uint8_t*>(icon->pixels)[y * icon->pitch + x * 4 + 3] > 127;
    return double(n) / (icon->w * icon->h);
  };
  SDL_Surface* design = platform::Window::flowerIcon(64);
  ASSERT_NE(design, nullptr);
  const double share = covered(design);
  // The caller owns the surface it is given, so each icon is freed after it has been measured.
  SDL_FreeSurface(design);
  // Without this floor, icons that are all blank would agree with each other at every size and
  // pass.
  EXPECT_GT(share, 0.4);
  for (int size : sizes) {
    SDL_Surface* icon = platform::Window::flowerIcon(size);
    ASSERT_NE(icon, nullptr) << size;
    EXPECT_EQ(icon->w, size);
    // The margin leaves room for edge pixels, which weigh more in a small icon: at 16 x 16 a
    // single pixel is 0.4 percent of the area. A flower cut off or drawn at a fixed size would
    // miss the share by more.
    EXPECT_NEAR(covered(icon), share, 0.08) << size << " pixels: the whole flower, scaled";
    SDL_FreeSurface(icon);
  }
}

// ---------------------------------------------------------------- the store

TEST(DesktopStore, ASaveThatFailsIsReportedOnceAndTheValuesStayInMemory) {
  TempDir dir;
  // Declared after dir and so destroyed before it.
  engine::Store store;
  // A folder in the saved game's place: the lock is taken, but no save can go there.
  fs::create_directory(dir.file("bloom-store.txt"));
  store.open(dir.file("bloom-store.txt"));
  // Opening succeeds in spite of the folder, so the failures below come from the saves and not
  // from a store opened read-only.
  ASSERT_TRUE(store.writable());
  LogCapture log;
  // Every flush must still report its failure to the caller; it is only the log line that comes
  // once for all sixteen.
  for (int i = 0; i < 16; ++i) {
    store.setInt("CHAR_1_UNLOCK_LVL_" + std::to_string(i) + "_KEY", 1);
    EXPECT_FALSE(store.flush());
  }
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(store.getInt("CHAR_1_UNLOCK_LVL_15_KEY"), 1);
}

// ---------------------------------------------------------------- the desktop host

class DesktopHostTest : public ::testing::Test {
 protected:
  // Builds a host whose outside effects end in this fixture: pages and photos to open go into a
  // list, quitting is counted, and the home folder is a temporary one.
  void SetUp() override {
    // Set before anything is saved, so that photos never land in the real user's folders.
    setenv("HOME", home.path().c_str(), 1);
    setenv("XDG_CONFIG_HOME", home.file("config").c_str(), 1);
    harness.director().view().setDesignResolution(768, 1024, engine::ResolutionPolicy::FixedHeight);
    platform::DesktopHostHooks hooks;
    hooks.dialogs = &dialogs;
    // Stands in for the desktop's opener. It notes the target and, when told to fail, reports that
    // at once on the same thread; the callback may be empty, so it is tested first.
    hooks.open = [this](const std::string& target, std::function<void()> failed) {
      opened.push_back(target);
      if (openFails && failed) failed();
    };
    // The real lookup is used, so that the tests cover how HOME and the user's folder settings are
    // read.
    hooks.picturesFolder = platform::picturesFolder;
    hooks.quit = [this] { ++quits; };
    platform::registerDesktopHost(host, data.path(), hooks);
  }
  void TearDown() override {
    // The services are shared by the whole process, so a hook left here could outlive the objects
    // of this test.
    engine::services().photoWritten = nullptr;
    if (savedHome) setenv("HOME", savedHome->c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
  }
  // Picks the signature by the first letter: SaveImageAndroidJNI and shareGame take a flag,
  // OpenMoreGame and openRateGame take nothing. The rule fits only these names: showInterstitial,
  // which the recording test calls without a flag, would get the wrong signature here.
  void call(const char* method) { host.call(method, method[0] == 'S' || method[0] == 's' ? "(Z)V" : "()V", true); }
  void takePhoto(const std::string& bytes) { data.write("Image_Save.png", bytes); }
  // A finger on the gate's keys: the number it asks for.
  void answerGate() {
    // A failed assertion here returns from this helper only, and the calling test goes on.
    ASSERT_EQ(dialogs.dialog(), platform::HostDialogs::Dialog::Gate);
    for (int digit : dialogs.gate().digits()) {
      // A touch that begins and ends on the same key is one press.
      dialogs.touchBegan(dialogs.keyCentre(digit));
      dialogs.touchEnded(dialogs.keyCentre(digit));
    }
  }

  // Read while the fixture is being built, before SetUp changes HOME. It stays empty if there was
  // none, and TearDown then restores nothing.
  std::optional<std::string> savedHome = getenv("HOME") ? std::optional<std::string>(getenv("HOME")) : std::nullopt;
  TempDir home, data;
  platform::Harness harness;  // the game's pictures and a director for the dialogs
  engine::HostBridge host;
  platform::HostDialogs dialogs{5};
  std::vector<std::string> opened;
  bool openFails = false;  // the desktop's opener says it could not
  int quits = 0;
};

TEST_F(DesktopHostTest, PagesOpenOnlyOnceTheGateIsAnswered) {
  // One line has spaces around the equals sign and the other has none; both must be understood.
  data.write("settings.ini", "more_games_url = https://example.org/more\nrate_url=https://example.org/rate\n");
  call("OpenMoreGame");
  EXPECT_EQ(dialogs.dialog(), platform::HostDialogs::Dialog::Gate);
  EXPECT_TRUE(opened.empty());
  answerGate();
  // The second page has to pass the gate again: one right answer opens one page.
  call("openRateGame");
  answerGate();
  EXPECT_EQ(dialogs.dialog(), platform::HostDialogs::Dialog::None);
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/more", "https://example.org/rate"}));
}

TEST_F(DesktopHostTest, APageThatIsNotAWebAddressIsNeverOffered) {
  data.write("settings.ini", "more_games_url=file:///etc/passwd\n");
  LogCapture log;
  call("OpenMoreGame");
  // The address is refused before the gate appears, so nobody answers it for nothing.
  EXPECT_EQ(dialogs.dialog(), platform::HostDialogs::Dialog::None);
  EXPECT_TRUE(opened.empty());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("not an http or https address"), std::string::npos);
}

TEST_F(DesktopHostTest, WhatTheDesktopCannotOpenIsSaidOnTheScreen) {
  data.write("settings.ini", "more_games_url=https://example.org/more\n");
  // Without a photo the share could fail for that reason, and the message would say nothing about
  // the opener.
  takePhoto("photo");
  openFails = true;
  const struct {
    const char* method;
    platform::HostDialogs::Message said;
  } cases[] = {
      {"OpenMoreGame", platform::HostDialogs::Message::PageNotOpened},
      {"shareGame", platform::HostDialogs::Message::NotSaved},
  };
  for (const auto& c : cases) {
    call(c.method);
    answerGate();
    dialogs.step(1.0 / 60);  // the opener's answer comes from another thread, shown at the next frame
    EXPECT_EQ(dialogs.message(), c.said) << c.method;
    dialogs.step(3);
  }
  EXPECT_STREQ(platform::HostDialogs::text(platform::HostDialogs::Message::PageNotOpened),
               "The page could not be opened");
}

TEST(DesktopGate, EveryOpeningAsksANewNumberWrittenInWords) {
  platform::ParentalGate gate(3);
  std::set<std::string> numbers;
  // A number may come up twice by chance, so the test asks for more than 40 different ones in 50
  // openings and not for 50.
  for (int i = 0; i < 50; ++i) {
    gate.open();
    const auto& d = gate.digits();
    const std::string words = gate.words();
    EXPECT_EQ(words, std::string(platform::ParentalGate::word(d[0])) + ", " + platform::ParentalGate::word(d[1]) +
                         ", " + platform::ParentalGate::word(d[2]));
    // Figures in the text would let a child copy them without reading.
    EXPECT_EQ(words.find_first_of("0123456789"), std::string::npos) << words;
    numbers.insert(words);
  }
  EXPECT_GT(numbers.size(), 40u);  // a new number each time, not one to learn by heart
}

TEST_F(DesktopHostTest, SavedPhotosGoToThePicturesFolderUnderNewNamesAndShareOpensThePhotoItself) {
  fs::create_directories(home.file("config"));
  // The folder has to be found past a comment line, with $HOME replaced by the home folder. The
  // test does not create Bilder itself.
  std::ofstream(home.file("config/user-dirs.dirs")) << "# written by xdg-user-dirs-update\n"
                                                    << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  takePhoto("first");
  call("SaveImageAndroidJNI");
  EXPECT_EQ(dialogs.message(), platform::HostDialogs::Message::SavedToPictures);
  call("shareGame");  // behind the gate, and no second copy
  // Before the gate is answered, nothing may be opened.
  EXPECT_TRUE(opened.empty());
  answerGate();
  EXPECT_EQ(dialogs.message(), platform::HostDialogs::Message::PhotoOpened);
  takePhoto("second, a new photo");
  // Two photos written in quick succession could carry the same time; five seconds ahead makes the
  // second plainly newer.
  std::filesystem::last_write_time(data.file("Image_Save.png"),
                                   fs::file_time_type::clock::now() + std::chrono::seconds(5));
  call("SaveImageAndroidJNI");

  std::vector<std::string> contents;
  for (const auto& entry : fs::directory_iterator(home.file("Bilder"))) {
    std::ifstream in(entry.path());
    contents.emplace_back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Only the start of the name is fixed here, as the rest has to differ between copies.
    EXPECT_EQ(entry.path().filename().string().rfind("Bloom ", 0), 0u) << entry.path();
  }
  // A directory is listed in no particular order.
  std::sort(contents.begin(), contents.end());
  // Exactly two copies: sharing added none, and the second save did not overwrite the first.
  EXPECT_EQ(contents, (std::vector<std::string>{"first", "second, a new photo"}));
  // The share opens the photo in the data folder, not its copy among the pictures.
  EXPECT_EQ(opened, (std::vector<std::string>{data.file("Image_Save.png")}));
}

TEST_F(DesktopHostTest, WithoutAPhotoOrAHomeNothingIsSavedAndTheMessageSaysSo) {
  LogCapture log;
  call("SaveImageAndroidJNI");  // no photo taken yet
  EXPECT_EQ(dialogs.message(), platform::HostDialogs::Message::NotSaved);
  takePhoto("photo");
  unsetenv("HOME");
  const fs::path cwd = fs::current_path();
  // Makes the data folder the current one, so that a save to some relative path would leave a
  // second file where the last check counts them.
  fs::current_path(data.path());
  call("SaveImageAndroidJNI");  // no home: no pictures folder, and no guess
  // Put back before the checks, because the current folder belongs to the whole process and this
  // one is temporary.
  fs::current_path(cwd);
  EXPECT_EQ(dialogs.message(), platform::HostDialogs::Message::NotSaved);
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_NE(log.lines[0].find("no photograph"), std::string::npos);
  EXPECT_NE(log.lines[1].find("HOME is not set"), std::string::npos);
  EXPECT_TRUE(opened.empty());
  // The distance between the two iterators is the number of entries in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(data.path()), fs::directory_iterator()), 1);  // the photo alone
}

TEST(DesktopRecordingHost, ScriptedRunsCountEveryCallAndTouchNothing) {
  for (bool mayQuit : {false, true}) {
    engine::HostBridge host;
    int quits = 0;
    // The lambda refers to this round's local counter, so it is taken out of the shared services
    // again before the round ends.
    engine::services().quit = [&] { ++quits; };
    platform::registerRecordingHost(host, mayQuit);
    for (const char* method : {"BackButtonClicked", "OpenMoreGame", "openRateGame", "showInterstitial"})
      EXPECT_TRUE(host.call(method, "()V")) << method;
    for (const char* method : {"SaveImageAndroidJNI", "shareGame"}) EXPECT_TRUE(host.call(method, "(Z)V", true));
    EXPECT_EQ(host.callCount("BackButtonClicked"), 1);
    // The call is counted in both rounds, but the back button ends the run only where quitting is
    // allowed.
    EXPECT_EQ(quits, mayQuit ? 1 : 0);
    engine::services().quit = nullptr;
  }
}

}  // namespace
