// A frame that would show just what the window shows is neither drawn nor
// shown, and one that differs in a few small pictures is drawn only where
// they are. Every screen of the game is walked through (with its arrivals,
// fades, bursts, dialogs and a touch on each), and every frame the game
// leaves undrawn, or draws only in part, is checked against a full redraw of
// that moment: the window must show exactly those pixels.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/GameApp.h"
#include "Classes/GameState.h"
#include "Classes/Levels.h"
#include "TestSupport.h"
#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/Renderer.h"
#include "engine/Shader.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/Harness.h"
#include "platform/Script.h"

namespace {

struct Stop {
  const char* name;
  // How the screen is reached (driver script commands), or the level to jump to.
  const char* commands;
  int level;
  int frames;  // frames held, every one drawn only if it changed
  // Whether the screen stands still for most of the hold (a dialog over the
  // held game): then most frames must be left undrawn once it has come in.
  bool still;
};

// The route of the game: each stop's commands run without drawing, then its
// frames are held. A stop begins with a touch where it can, so that the
// frames held show what the touch set going.
const Stop kRoute[] = {
    {"the title arriving", "", 0, 200, false},
    {"\"Leave Bloom?\" over the title", "back", 0, 90, true},
    {"the question answered no", "back", 0, 40, false},
    {"the girls coming in", "tap 600 360", 0, 240, false},
    {"the table turning", "tap 700 60", 0, 80, false},
    {"the level map", "tap 384 480", 0, 150, false},
    {"the hair spa", "", 1, 150, false},
    {"the hair spa's next page", "tap 714 235", 0, 60, false},
    {"the face spa", "", 2, 150, false},
    {"the face spa's next page", "tap 714 235", 0, 60, false},
    {"makeup", "", 3, 150, false},
    {"makeup's hair desk", "tap 220 80\ntap 709 210\ntap 710 520", 0, 90, false},
    {"painting", "", 4, 150, false},
    {"painting's animal desk", "tap 700 600\ntap 384 712", 0, 90, false},
    {"the dress-up", "", 5, 150, false},
    {"a dress on", "tap 65 600\ntap 710 520", 0, 120, false},
    {"the photo being taken", "tap 700 60\nwait 0.5\ntap 700 180\nwait 0.5\ntap 700 60", 0, 200, false},
    {"the parental gate over the photo", "wait 3\ntap 590 60", 0, 90, true},
};

bool sameImage(const engine::Image& a, const engine::Image& b) { return a.rgba == b.rgba; }

// The two ways a frame that changed in a few small places is drawn: over
// the kept copy of the last frame, and (where the window is known to hold
// the last frame drawn, as this one does: nothing is shown between draws)
// on the window itself.
struct Way {
  const char* name;
  bool onWindow;
};
const Way kWays[] = {{"over the kept copy", false}, {"on the window", true}};

// The game launched on the drawn host, its changed frames drawn the given way.
void launchDrawing(platform::Harness& h, const Way& way) {
  ASSERT_TRUE(h.launch(std::make_unique<GameApp>()));
  platform::useDrawnHost(h);
  h.renderer()->setWindowKeepsFrame(way.onWindow);
}

// Every level open to every girl, so that a stop can jump to any of them.
void unlockEveryLevel() {
  for (int girl = 1; girl <= 3; ++girl)
    for (int n = 1; n <= 5; ++n) *unlockFlag(girl, n) = 1;
}

}  // namespace

TEST(StillFramesPixels, AFrameIsLeftUndrawnOnlyWhenTheWindowShowsItAlready) {
  for (const Way& way : kWays) {
    SCOPED_TRACE(way.name);
    resetGameState();
    platform::Harness h{testing_support::withGraphics()};
    ASSERT_NO_FATAL_FAILURE(launchDrawing(h, way));
    engine::Director& d = h.director();
    engine::Renderer& r = *h.renderer();
    const auto none = [](const std::string&) { return std::optional<double>(); };
    const int w = 576, hgt = 1024;
    for (const Stop& stop : kRoute) {
      SCOPED_TRACE(stop.name);
      if (stop.level > 0) {
        unlockEveryLevel();
        d.replaceScene(levelScene(stop.level)(), 0);
      }
      const platform::ParseResult parsed = platform::parseScript(stop.commands);
      ASSERT_TRUE(parsed.error.empty()) << parsed.error;
      ASSERT_EQ(platform::runScript(h, parsed.commands, none).exitCode, 0);
      int undrawn = 0, damaged = 0, wrong = 0;
      for (int i = 0; i < stop.frames; ++i) {
        h.frame();
        const bool drawn = d.drawFrameIfChanged(r);
        if (drawn && !r.lastFrameDamaged()) continue;
        ++(drawn ? damaged : undrawn);
        const engine::Image shown = engine::readFramebuffer(w, hgt);
        d.drawFrame(r);
        const engine::Image whole = engine::readFramebuffer(w, hgt);
        if (!sameImage(shown, whole)) {
          ADD_FAILURE() << "frame " << i
                        << (drawn ? " was drawn only where it changed but differs elsewhere"
                                  : " was left undrawn but shows a change");
          ++wrong;
        }
        // The window shows this frame, drawn in full: the next one is looked at against it.
        r.forgetShownFrame();
        d.drawFrameIfChanged(r);
        if (wrong > 2) break;
      }
      if (stop.still) {
        EXPECT_GE(undrawn, stop.frames / 2) << "a still screen was drawn again and again";
      }
      std::printf("[ still    ] %-36s %3d of %3d frames undrawn, %3d drawn where they changed %s\n", stop.name, undrawn,
                  stop.frames, damaged, way.name);
    }
  }
}

// Drawing over the kept copy, or on the window, stops at once when what is
// there cannot be trusted:
// the frame after a new graphics context, a new place in the window or the
// start of a fade is drawn whole, and shows what a full redraw shows.
TEST(StillFramesPixels, ANewContextPlaceOrFadeDrawsTheFrameWhole) {
  for (const Way& way : kWays) {
    SCOPED_TRACE(way.name);
    resetGameState();
    platform::Harness h{testing_support::withGraphics()};
    ASSERT_NO_FATAL_FAILURE(launchDrawing(h, way));
    engine::Director& d = h.director();
    engine::Renderer& r = *h.renderer();
    unlockEveryLevel();
    struct Case {
      const char* name;
      std::function<void()> change, undo;
    };
    const Case cases[] = {
        {"a new graphics context", [] { engine::newGraphicsContext(); }, [] {}},
        {"a new place in the window", [&] { r.setPresentation(16, 32, 544, 960, 0.2f, 0.1f, 0.3f); },
         [&] { r.setPresentation(0, 0, 0, 0, 0, 0, 0); }},
        {"a fade to another screen", [&] { d.replaceScene(levelScene(5)(), 0.5); }, [] {}},
    };
    d.replaceScene(levelScene(5)(), 0);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      // The dress-up's bubbles drift: its frames are drawn where they changed.
      bool damaged = false;
      for (int i = 0; i < 120 && !damaged; ++i) h.frame(), damaged = d.drawFrameIfChanged(r) && r.lastFrameDamaged();
      ASSERT_TRUE(damaged) << "the dress-up was never drawn only where it changed";
      c.change();
      h.frame();
      ASSERT_TRUE(d.drawFrameIfChanged(r));
      EXPECT_FALSE(r.lastFrameDamaged());
      const engine::Image shown = engine::readFramebuffer(576, 1024);
      d.drawFrame(r);
      EXPECT_TRUE(sameImage(shown, engine::readFramebuffer(576, 1024)));
      c.undo();
      for (int i = 0; i < 60; ++i) h.frame(), d.drawFrameIfChanged(r);
    }
  }
}
