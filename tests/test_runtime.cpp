// The runtime every backend shares: the finger a backend hands it in window
// pixels reaches the screen through the letterbox, and a graphics context
// that is lost stops the game until it is given back, looking as before.
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "Classes/GameApp.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "platform/Runtime.h"

using engine::Vec2;

namespace {

// What a screen's touch listener heard, in frame pixels (y down).
struct Heard {
  char what;  // 'b'egan, 'm'oved, 'e'nded
  Vec2 at;
};

// A bare scene whose layer listens to the finger and notes every event.
std::shared_ptr<std::vector<Heard>> listenOn(platform::Runtime& rt) {
  auto heard = std::make_shared<std::vector<Heard>>();
  auto scene = engine::Scene::create();
  auto layer = std::make_unique<engine::Layer>();
  engine::Layer* l = scene->addChild(std::move(layer));
  const engine::View& view = rt.director().view();
  auto note = [heard, &view](char what) {
    return [heard, &view, what](const engine::Touch& t) { heard->push_back({what, view.glToWindow(t.location)}); };
  };
  engine::TouchListener listener;
  listener.began = [note](const engine::Touch& t) {
    note('b')(t);
    return true;
  };
  listener.moved = note('m');
  listener.ended = note('e');
  rt.director().input().addTouchListener(l, std::move(listener));
  rt.run(std::move(scene));
  return heard;
}

platform::RuntimeOptions bare(int width, int height) {
  platform::RuntimeOptions o;
  o.width = width, o.height = height;
  o.sound = false;
  return o;
}

TEST(RuntimeFinger, OneFingerReachesTheScreenThroughTheLetterbox) {
  // A 576 x 1024 frame in a 1352 x 2048 window: shown twice as large from
  // x = 100, with bars of 100 pixels on both sides.
  platform::Runtime rt(bare(576, 1024));
  const auto listened = listenOn(rt);
  std::vector<Heard>& heard = *listened;
  rt.place(1352, 2048);
  ASSERT_EQ(rt.box().x, 100);
  ASSERT_EQ(rt.box().width, 1152);

  enum Op { Press, Slide, Lift, Leave };
  const struct {
    const char* story;
    Op op;
    Vec2 window;
    const char* heard;  // the event it makes, if any ("" for none)
    Vec2 frame;
  } steps[] = {
      {"a press on a bar is no touch", Press, {50, 1000}, "", {}},
      {"a slide without a finger is nothing", Slide, {500, 500}, "", {}},
      {"a press on the frame begins there", Press, {500, 600}, "b", {200, 300}},
      {"a second finger is ignored", Press, {700, 700}, "", {}},
      {"a slide onto the bar stays on the frame's edge", Slide, {10, 600}, "m", {0, 300}},
      {"the lift beyond the other bar ends on that edge", Lift, {1340, 2000}, "e", {576, 1000}},
      {"a lift without a finger is nothing", Lift, {500, 600}, "", {}},
      {"a new press", Press, {300, 400}, "b", {100, 200}},
      {"slides on", Slide, {340, 440}, "m", {120, 220}},
      {"leaving for the background ends it where it was", Leave, {}, "e", {120, 220}},
  };
  for (const auto& s : steps) {
    const size_t before = heard.size();
    switch (s.op) {
      case Press: rt.press(s.window); break;
      case Slide: rt.slide(s.window); break;
      case Lift: rt.lift(s.window); break;
      case Leave: rt.background(); break;
    }
    if (*s.heard == '\0') {
      EXPECT_EQ(heard.size(), before) << s.story;
      continue;
    }
    ASSERT_EQ(heard.size(), before + 1) << s.story;
    EXPECT_EQ(heard.back().what, *s.heard) << s.story;
    EXPECT_NEAR(heard.back().at.x, s.frame.x, 0.5) << s.story;
    EXPECT_NEAR(heard.back().at.y, s.frame.y, 0.5) << s.story;
  }
  EXPECT_FALSE(rt.fingerDown());
}

TEST(RuntimeFinger, TheBrowsersFrameIsDrawnAtTheSizeItIsShownInTheShapeOfLaunch) {
  platform::RuntimeOptions o = bare(576, 1024);
  o.frameFollowsWindow = true;
  platform::Runtime rt(o);
  rt.director().view().setDesignResolution(768, 1024, engine::ResolutionPolicy::FixedHeight);
  rt.place(2000, 2048);
  EXPECT_EQ(rt.director().view().frameSize().width, 1152);
  EXPECT_EQ(rt.director().view().frameSize().height, 2048);
  EXPECT_EQ(rt.director().view().visibleSize().width, 576) << "the shape stays the one of launch";
  EXPECT_EQ(rt.director().view().visibleSize().height, 1024);
}

// A phone's frame (1170 x 2080 pixels: 390 x 694 CSS pixels at 3 a pixel)
// shown later in windows whose whole pixels give it a shape a hair off its
// own: the design area stays the one of launch, edge to edge, so no sliver
// of the frame lies beyond the screens' backgrounds.
TEST(RuntimeFinger, TheBrowsersFrameKeepsItsDesignAreaInWindowsOfAnyShape) {
  const struct { int width, height; } windows[] = {{3540, 2460}, {2460, 3540}, {2304, 3072}, {1170, 2532}, {777, 1381}};
  platform::RuntimeOptions o = bare(1170, 2080);
  o.frameFollowsWindow = true;
  platform::Runtime rt(o);
  rt.director().view().setDesignResolution(768, 1024, engine::ResolutionPolicy::FixedHeight);
  const engine::View& view = rt.director().view();
  for (const auto& w : windows) {
    rt.place(w.width, w.height);
    const engine::Size frame = view.frameSize();
    EXPECT_EQ(view.visibleSize().width, 576) << w.width << "x" << w.height;
    EXPECT_EQ(view.visibleSize().height, 1024) << w.width << "x" << w.height;
    EXPECT_NEAR(view.windowToGL({frame.width, 0}).x, 576, 1e-3) << "the frame's right edge";
    EXPECT_NEAR(view.windowToGL({frame.width, 0}).y, 1024, 1e-3) << "and its top";
  }
}

TEST(RuntimePixels, ALostContextHoldsTheGameAndItsPicturesComeBackTheSame) {
  platform::RuntimeOptions o = bare(576, 1024);
  o.graphics = true;
  platform::Runtime rt(o);
  ASSERT_NE(rt.renderer(), nullptr) << "no GL context for pixel tests";
  ASSERT_TRUE(rt.launch(std::make_unique<GameApp>()));
  for (int i = 0; i < 150; ++i) rt.step(1.0 / 60);  // the title's buttons have come in
  ASSERT_TRUE(rt.draw());
  const engine::Image before = engine::readFramebuffer(576, 1024);

  rt.loseContext();
  const double held = rt.director().time();
  for (int i = 0; i < 30; ++i) rt.step(1.0 / 60);
  EXPECT_EQ(rt.director().time(), held) << "no game time passes without a context";
  EXPECT_FALSE(rt.draw());

  rt.restoreContext();
  ASSERT_NE(rt.renderer(), nullptr);
  ASSERT_TRUE(rt.draw());
  const engine::Image after = engine::readFramebuffer(576, 1024);
  ASSERT_EQ(after.rgba.size(), before.rgba.size());
  size_t differing = 0;
  for (size_t i = 0; i < before.rgba.size(); ++i) differing += before.rgba[i] != after.rgba[i];
  EXPECT_EQ(differing, 0u) << "the title drawn again differs";
  rt.step(1.0 / 60);
  EXPECT_GT(rt.director().time(), held) << "the game goes on once the context is back";
}

// With a window the sound device opens once the first frame is shown, so
// that opening it (and loading SDL2_mixer) does not hold that frame up:
// before it nothing of the sound system has started, and then the title's
// music and a click asked for meanwhile play (SDL's dummy driver here).
TEST(RuntimePixels, TheSoundDeviceOpensOnceTheFirstFrameIsShown) {
  platform::RuntimeOptions o = bare(576, 1024);
  o.graphics = true;
  o.sound = true;
  o.soundAfterFirstFrame = true;
  platform::Runtime rt(o);
  ASSERT_NE(rt.renderer(), nullptr) << "no GL context for pixel tests";
  ASSERT_TRUE(rt.launch(std::make_unique<GameApp>()));
  rt.audio().playEffect("Click_1.mp3");
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the sound device opened before the first frame";
  EXPECT_TRUE(rt.audio().awaitingDevice());
  EXPECT_EQ(rt.audio().musicState(), engine::Audio::MusicState::Playing) << "the title's music is asked for";
  EXPECT_EQ(rt.audio().playCount("BG.mp3"), 0);

  ASSERT_TRUE(rt.step(1.0 / 60));
  EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  EXPECT_FALSE(rt.audio().awaitingDevice());
  EXPECT_EQ(rt.audio().musicState(), engine::Audio::MusicState::Playing);
  EXPECT_EQ(rt.audio().playCount("BG.mp3"), 1);
  EXPECT_EQ(rt.audio().playCount("Click_1.mp3"), 1);
  for (int i = 0; i < 30; ++i) rt.step(1.0 / 60);
  EXPECT_EQ(rt.audio().playCount("BG.mp3"), 1) << "the music starts once";
}

}  // namespace
