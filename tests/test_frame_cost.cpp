// What a frame costs: pictures that cannot show are not drawn, a picture is
// drawn by the box of what it shows while its node keeps the whole canvas,
// the pictures of a screen go with it, and touch moves reach the listeners
// that claimed the touch without a walk over the screen.
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Image.h"
#include "engine/RenderTarget.h"
#include "engine/Renderer.h"
#include "engine/Shader.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "platform/Harness.h"
#include "TestSupport.h"

using namespace engine;
using testing_support::TempDir;

namespace {

// A 64 x 80 canvas, clear but for a red block (straight alpha) whose
// top-left texel is (40, 10), with a soft half-clear rim, and one faint
// texel at (5, 70); or a canvas with nothing on it at all.
std::string writeCanvas(const TempDir& dir, const std::string& name, bool empty = false) {
  constexpr int w = 64, h = 80;
  std::vector<uint8_t> rgba(size_t(w) * h * 4, 0);
  auto put = [&](int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    uint8_t* p = &rgba[(size_t(y) * w + size_t(x)) * 4];
    p[0] = r, p[1] = g, p[2] = b, p[3] = a;
  };
  if (!empty) {
    for (int y = 9; y < 17; ++y)
      for (int x = 39; x < 47; ++x) {
        const bool rim = y == 9 || y == 16 || x == 39 || x == 46;
        put(x, y, 230, 40, 30, rim ? 128 : 255);
      }
    put(5, 70, 20, 200, 60, 90);
  }
  stbi_write_png(dir.file(name).c_str(), w, h, 4, rgba.data(), w * 4);
  return name;
}

// The same canvas as a texture of its whole size, made in memory.
std::shared_ptr<Texture> wholeCanvas(const std::string& path) {
  Image image;
  std::string problem;
  if (!decodePngFile(path, image, problem)) return nullptr;
  auto t = std::make_shared<Texture>();
  t->name = "whole canvas";
  t->width = image.width, t->height = image.height;
  t->pixels = image.rgba;
  for (size_t i = 0; i < t->pixels.size(); i += 4)
    for (int c = 0; c < 3; ++c) t->pixels[i + c] = uint8_t((t->pixels[i + c] * t->pixels[i + 3] + 127) / 255);
  t->decoded = true;
  return t;
}

class FrameCostPixels : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(h.renderer(), nullptr) << "no GL context for pixel tests";
    oldRoot_ = TextureCache::shared().root();
    TextureCache::shared().setRoot(dir.path());
  }
  void TearDown() override {
    h.run(Scene::create());
    h.frame();
    TextureCache::shared().removeUnused();
    TextureCache::shared().setRoot(oldRoot_);
  }
  // Draws a scene of one sprite over grey; the frame, top row first.
  Image draw(std::unique_ptr<Sprite> sprite) {
    auto scene = Scene::create();
    scene->addChild(std::move(sprite));
    h.run(std::move(scene));
    h.frame();
    h.director().drawFrame(*h.renderer());
    return readFramebuffer(576, 1024);
  }

  TempDir dir;
  platform::Harness h{testing_support::withGraphics()};
  std::string oldRoot_;
};

TEST_F(FrameCostPixels, ACanvasIsDrawnByWhatItShowsExactlyWhereTheWholeCanvasWouldBe) {
  const std::string name = writeCanvas(dir, "canvas.png");
  struct Case {
    const char* name;
    float scale, rotation;
    bool flipX, flipY;
    Rect frame;  // empty: the whole canvas
  } cases[] = {
      {"as drawn", 1, 0, false, false, {}},        {"scaled up", 3.5f, 0, false, false, {}},
      {"scaled down", 0.75f, 0, false, false, {}}, {"flipped both ways", 2, 0, true, true, {}},
      {"turned", 2.5f, 30, false, false, {}},      {"a part of the canvas", 2, 0, false, false, {{30, 5}, {30, 70}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto place = [&](std::unique_ptr<Sprite> s) {
      s->setPosition(280, 500);
      s->setScale(c.scale);
      s->setRotation(c.rotation);
      s->setFlipX(c.flipX);
      s->setFlipY(c.flipY);
      return s;
    };
    auto trimmed = std::make_unique<Sprite>();
    if (c.frame.size.width > 0)
      ASSERT_TRUE(trimmed->initWithFile(name, c.frame));
    else
      ASSERT_TRUE(trimmed->initWithFile(name));
    // The node keeps the canvas: size, anchor, bounding box and so every hit test.
    const Size size = c.frame.size.width > 0 ? c.frame.size : Size{64, 80};
    EXPECT_EQ(trimmed->contentSize(), size);
    EXPECT_EQ(trimmed->anchor(), (Vec2{0.5f, 0.5f}));
    Sprite* node = trimmed.get();
    const Image shown = draw(place(std::move(trimmed)));
    const double filled = h.renderer()->lastFrameScreensFilled();
    const Rect box = node->boundingBox();
    EXPECT_TRUE(box.contains(node->toWorldSpace({1, 1})));
    EXPECT_TRUE(box.contains(node->toWorldSpace({size.width - 1, size.height - 1})));
    Texture* t = node->texture();
    ASSERT_NE(t, nullptr);
    // Kept: the block to the faint texel, one clear texel around.
    EXPECT_EQ((std::vector<int>{t->keptX, t->keptY, t->keptWidth, t->keptHeight}), (std::vector<int>{4, 8, 44, 64}));

    auto whole = std::make_unique<Sprite>();
    auto canvas = wholeCanvas(dir.file(name));
    if (c.frame.size.width > 0)
      whole->initWithTexture(canvas, c.frame);
    else
      whole->initWithTexture(canvas);
    const Image reference = draw(place(std::move(whole)));
    // Upright, the bands of rows cover little more than the block and the
    // faint texel; turned, the kept box.
    const double canvasFill = h.renderer()->lastFrameScreensFilled();
    EXPECT_LT(filled, canvasFill * (c.rotation == 0 ? 0.25 : 0.6)) << "the clear canvas was filled";
    int differ = 0, worst = 0, red = 0;
    for (size_t i = 0; i < shown.rgba.size(); ++i) {
      const int d = std::abs(int(shown.rgba[i]) - int(reference.rgba[i]));
      differ += d > 0, worst = std::max(worst, d);
      if (i % 4 == 0) red += shown.rgba[i] > 100;
    }
    // Rounding of texture coordinates may move a colour by one step, no more.
    EXPECT_LE(worst, 1);
    EXPECT_LT(differ, 20);
    EXPECT_GT(red, 0) << "the drawing itself is on screen";
  }
}

TEST_F(FrameCostPixels, WhatCannotShowCostsNoDraw) {
  const std::string name = writeCanvas(dir, "canvas.png");
  const std::string clear = writeCanvas(dir, "clear.png", true);
  struct Case {
    const char* name;
    const char* picture;
    Vec2 at;
    int opacity;
    BlendFunc blend;
    int draws;
  } cases[] = {
      {"shown", "canvas.png", {280, 500}, 255, {}, 1},
      {"opacity 0", "canvas.png", {280, 500}, 0, {}, 0},
      {"opacity 0, added", "canvas.png", {280, 500}, 0, {1, 1}, 0},
      {"opacity 0 still clears under zero, source alpha", "canvas.png", {280, 500}, 0, {0, 0x0302}, 1},
      {"left of the view", "canvas.png", {-40, 500}, 255, {}, 0},
      {"above the view", "canvas.png", {280, 1100}, 255, {}, 0},
      {"its drawing just inside the view", "canvas.png", {10, 500}, 255, {}, 1},
      {"a canvas with nothing on it", clear.c_str(), {280, 500}, 255, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = Sprite::create(c.picture);
    EXPECT_EQ(s->contentSize(), (Size{64, 80}));
    s->setPosition(c.at);
    s->setOpacity(uint8_t(c.opacity));
    s->setBlendFunc(c.blend);
    draw(std::move(s));
    EXPECT_EQ(h.renderer()->lastFrameDrawCalls(), c.draws);
  }
}

// A whole picture on a quad of its own (a particle, turned and stretched):
// only the part over what the picture shows is filled, and it looks the same.
TEST_F(FrameCostPixels, AParticleOfATrimmedPictureFillsOnlyWhatItShows) {
  const std::string name = writeCanvas(dir, "canvas.png");
  struct Quad : Node {
    Texture* texture = nullptr;
    BlendFunc blend;
    void draw(Renderer& r, const Transform&) override {
      // Bottom-left, bottom-right, top-left, top-right of a turned parallelogram.
      const QuadVertex v[4] = {{200, 400, 0, 1, 255, 255, 255, 255},
                               {330, 430, 1, 1, 255, 255, 255, 255},
                               {170, 560, 0, 0, 255, 255, 255, 255},
                               {300, 590, 1, 0, 255, 255, 255, 255}};
      r.drawQuad(texture, v, blend, {}, nullptr);
    }
  };
  auto trimmed = TextureCache::shared().get(name);
  ASSERT_TRUE(trimmed && trimmed->ensureDecoded() && trimmed->trimmed());
  auto whole = wholeCanvas(dir.file(name));
  for (BlendFunc blend : {BlendFunc{}, BlendFunc{1, 1}}) {
    SCOPED_TRACE(blend.dst);
    auto frame = [&](Texture* t) {
      auto scene = Scene::create();
      auto quad = std::make_unique<Quad>();
      quad->texture = t, quad->blend = blend;
      scene->addChild(std::move(quad));
      h.run(std::move(scene));
      h.frame();
      h.director().drawFrame(*h.renderer());
      return std::make_pair(readFramebuffer(576, 1024), h.renderer()->lastFrameScreensFilled());
    };
    const auto [shown, filled] = frame(trimmed.get());
    const auto [reference, wholeFilled] = frame(whole.get());
    int worst = 0;
    for (size_t i = 0; i < shown.rgba.size(); ++i)
      worst = std::max(worst, std::abs(int(shown.rgba[i]) - int(reference.rgba[i])));
    EXPECT_LE(worst, 1);
    // The kept box is 44 x 64 of the 64 x 80 canvas.
    EXPECT_NEAR(filled / wholeFilled, 44.0 * 64 / (64 * 80), 0.01);
  }
}

// What an opaque picture hides is left out of the pictures beneath it, and
// the frame is the same as with every picture drawn whole; a picture that
// may let anything through hides nothing.
TEST_F(FrameCostPixels, WhatAnOpaquePictureHidesIsNotDrawnAndTheFrameStaysTheSame) {
  // An opaque ground of many colours, and a cover whose middle is opaque
  // inside a soft rim and a clear ring.
  std::vector<uint8_t> ground, cover;
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 96; ++x) ground.insert(ground.end(), {uint8_t(x * 2), uint8_t(y * 2), uint8_t(x + y), 255});
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const int edge = std::min(std::min(x, 63 - x), std::min(y, 63 - y));
      cover.insert(cover.end(), {40, 90, 220, uint8_t(edge < 4 ? 0 : edge < 6 ? 120 : 255)});
    }
  stbi_write_png(dir.file("ground.png").c_str(), 96, 96, 4, ground.data(), 96 * 4);
  stbi_write_png(dir.file("cover.png").c_str(), 64, 64, 4, cover.data(), 64 * 4);
  // A program that turns the colours round and keeps alpha, said to or not.
  auto swap = ShaderProgram::create(standardSpriteVertexShader(),
                                    "#ifdef GL_ES\nprecision mediump float;\n#endif\n"
                                    "varying vec2 v_texCoord;\nuniform sampler2D u_texture;\n"
                                    "void main() { gl_FragColor = texture2D(u_texture, v_texCoord).brga; }\n");
  enum Program { kNone, kKeepsOpaque, kMaybeNot };
  struct Case {
    const char* name;
    float scale, rotation;
    bool flip;
    int opacity, z;
    BlendFunc blend;
    Program program;
    bool hides;
  } cases[] = {
      {"opaque and upright", 2.5f, 0, false, 255, 1, {}, kNone, true},
      {"scaled and flipped", 1.5f, 0, true, 255, 1, {}, kNone, true},
      {"under source alpha", 2, 0, false, 255, 1, {0x0302, 0x0303}, kNone, true},
      {"beneath the ground, which hides it", 2.5f, 0, false, 255, -1, {}, kNone, true},
      {"through a program that keeps opaque texels opaque", 2.5f, 0, false, 255, 1, {}, kKeepsOpaque, true},
      {"through a program that may not", 2.5f, 0, false, 255, 1, {}, kMaybeNot, false},
      {"faded", 2.5f, 0, false, 250, 1, {}, kNone, false},
      {"added", 2.5f, 0, false, 255, 1, {1, 1}, kNone, false},
      {"turned", 2.5f, 30, false, 255, 1, {}, kNone, false},
  };
  auto frame = [&](const Case& c, bool occlusion) {
    auto scene = Scene::create();
    auto g = Sprite::create("ground.png");
    g->setPosition(280, 500);
    g->setScale(3);
    auto top = Sprite::create("cover.png");
    top->setPosition(300, 520);
    top->setScale(c.scale);
    top->setRotation(c.rotation);
    top->setFlipX(c.flip);
    top->setFlipY(c.flip);
    top->setOpacity(uint8_t(c.opacity));
    top->setBlendFunc(c.blend);
    if (c.program != kNone) {
      auto state = ProgramState::create(swap);
      state->setKeepsOpaque(c.program == kKeepsOpaque);
      top->setProgramState(std::move(state));
    }
    scene->addChild(std::move(g), 0);
    scene->addChild(std::move(top), c.z);
    h.run(std::move(scene));
    h.renderer()->setOcclusion(occlusion);
    h.frame();
    h.director().drawFrame(*h.renderer());
    h.director().drawFrame(*h.renderer());
    return std::make_pair(readFramebuffer(576, 1024), h.renderer()->lastFrameScreensFilled());
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto [shown, filled] = frame(c, true);
    const auto [whole, wholeFilled] = frame(c, false);
    h.renderer()->setOcclusion(true);
    int worst = 0, differ = 0;
    for (size_t i = 0; i < shown.rgba.size(); ++i) {
      const int d = std::abs(int(shown.rgba[i]) - int(whole.rgba[i]));
      differ += d > 0, worst = std::max(worst, d);
    }
    EXPECT_LE(worst, 1);
    EXPECT_LT(differ, 40);
    if (c.hides)
      EXPECT_LT(filled, wholeFilled - 0.005) << "nothing was left out";
    else
      EXPECT_DOUBLE_EQ(filled, wholeFilled);
  }
}

// Two screens' pictures through a fade: what only the old one showed goes
// once it is destroyed; what both show stays.
TEST(FrameCost, PicturesOnlyTheOldScreenShowedGoWithIt) {
  TempDir dir;
  for (const char* name : {"old.png", "both.png", "new.png"}) writeCanvas(dir, name);
  TextureCache& cache = TextureCache::shared();
  const std::string oldRoot = cache.root();
  platform::Harness h;
  cache.setRoot(dir.path());
  const size_t before = cache.count();
  auto first = Scene::create();
  first->addChild(Sprite::create("old.png"));
  first->addChild(Sprite::create("both.png"));
  h.run(std::move(first));
  h.frame();
  EXPECT_EQ(cache.count(), before + 2);
  auto second = Scene::create();
  second->addChild(Sprite::create("both.png"));
  second->addChild(Sprite::create("new.png"));
  h.director().replaceScene(std::move(second), 0.5);
  h.wait(0.2);
  EXPECT_EQ(cache.count(), before + 3) << "the old screen is still shown";
  h.wait(0.5);
  EXPECT_FALSE(h.director().inTransition());
  EXPECT_EQ(cache.count(), before + 2);
  auto both = cache.get("both.png"), fresh = cache.get("new.png");
  EXPECT_GT(both.use_count(), 2);
  EXPECT_GT(fresh.use_count(), 2);
  cache.setRoot(oldRoot);
}

TEST(FrameCost, AClaimingListenerDestroyedMidTouchHearsNoMoreAndTheOthersGoOn) {
  Director d;
  d.view().setFrameSize(768, 1024);
  d.view().setDesignResolution(768, 1024, ResolutionPolicy::FixedHeight);
  auto scene = Scene::create();
  Node* doomed = scene->addChild(Node::create(), 2);
  Node* stays = scene->addChild(Node::create(), 1);
  d.runWithScene(std::move(scene));
  std::string log;
  auto listener = [&log](const std::string& name) {
    TouchListener l;
    l.began = [&log, name](const Touch&) { return log += name + ".began ", true; };
    l.moved = [&log, name](const Touch&) { log += name + ".moved "; };
    l.ended = [&log, name](const Touch&) { log += name + ".ended "; };
    return l;
  };
  d.input().addTouchListener(doomed, listener("doomed"));
  d.input().addTouchListener(stays, listener("stays"));
  const Vec2 at = d.view().glToWindow({10, 10});
  d.touchBegan(at);
  d.touchMoved(at);
  doomed->removeFromParent();
  d.touchMoved(at);
  d.touchEnded(at);
  EXPECT_EQ(log, "doomed.began stays.began doomed.moved stays.moved stays.moved stays.ended ");
}

}  // namespace

// A smooth picture whose texels land on the pixels one for one is sampled
// nearest, and the frame is the one smooth sampling draws; any other
// placement keeps smooth sampling.
TEST_F(FrameCostPixels, APictureLaidTexelForPixelIsSampledNearestAndLooksTheSame) {
  // Neighbouring texels differ strongly, so a sample between them would show.
  std::vector<uint8_t> checks;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 50; ++x) {
      const bool on = (x + y) % 2 == 0;
      checks.insert(checks.end(), {uint8_t(on ? 250 : 10), uint8_t(x * 5), uint8_t(y * 6), uint8_t(x < 3 ? 100 : 255)});
    }
  stbi_write_png(dir.file("checks.png").c_str(), 50, 40, 4, checks.data(), 50 * 4);
  struct Case {
    const char* name;
    float x, y, scale;
    bool flip;
    float rotation;
    bool nearest;
  } cases[] = {
      {"on whole pixels", 300, 500, 1, false, 0, true},
      {"flipped on whole pixels", 301, 421, 1, true, 0, true},
      {"half a pixel off", 300.5f, 500, 1, false, 0, false},
      {"a tenth of a pixel off", 300, 500.1f, 1, false, 0, false},
      {"scaled", 300, 500, 2, false, 0, false},
      {"turned a quarter", 300, 500, 1, false, 90, false},
  };
  auto frame = [&](const Case& c, bool nearest, int& filter) {
    auto s = Sprite::create("checks.png");
    s->setPosition(c.x, c.y);
    s->setScale(c.scale);
    s->setFlipX(c.flip);
    s->setFlipY(c.flip);
    s->setRotation(c.rotation);
    Texture* t = s->texture();
    h.renderer()->setNearestWhereExact(nearest);
    Image shown = draw(std::move(s));
    filter = t ? t->glFilter : 0;
    return shown;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int filter = 0, smoothFilter = 0;
    const Image shown = frame(c, true, filter);
    const Image smooth = frame(c, false, smoothFilter);
    h.renderer()->setNearestWhereExact(true);
    EXPECT_EQ(filter, c.nearest ? 0x2600 /* GL_NEAREST */ : 0x2601 /* GL_LINEAR */);
    EXPECT_EQ(smoothFilter, 0x2601);
    ASSERT_EQ(shown.rgba.size(), smooth.rgba.size());
    int worst = 0;
    for (size_t i = 0; i < shown.rgba.size(); ++i) worst = std::max(worst, std::abs(int(shown.rgba[i]) - int(smooth.rgba[i])));
    EXPECT_LE(worst, 1);
  }
}

// A screen whose bottom pictures stand still is drawn from a copy of them
// (its backdrop) while what lies above changes; whatever changes beneath,
// the frame is the one drawing every picture gives.
TEST_F(FrameCostPixels, AScreenThatStandsStillIsDrawnFromItsBackdropAndLooksTheSame) {
  std::vector<uint8_t> ground, figure, other;
  for (int y = 0; y < 96; ++y)
    for (int x = 0; x < 96; ++x) ground.insert(ground.end(), {uint8_t(x * 2), uint8_t(y * 2), uint8_t(x + y), 255});
  // An opaque middle inside a soft rim, on a clear canvas.
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const int edge = std::min(std::min(x, 63 - x), std::min(y, 63 - y));
      const uint8_t a = uint8_t(edge < 4 ? 0 : edge < 7 ? 140 : 255);
      figure.insert(figure.end(), {uint8_t(200 - x), 90, uint8_t(y * 3), a});
      other.insert(other.end(), {30, uint8_t(160 + x), 60, a});
    }
  stbi_write_png(dir.file("ground.png").c_str(), 96, 96, 4, ground.data(), 96 * 4);
  stbi_write_png(dir.file("figure.png").c_str(), 64, 64, 4, figure.data(), 64 * 4);
  stbi_write_png(dir.file("other.png").c_str(), 64, 64, 4, other.data(), 64 * 4);
  auto gain = ShaderProgram::create(standardSpriteVertexShader(),
                                    "#ifdef GL_ES\nprecision mediump float;\n#endif\n"
                                    "varying vec2 v_texCoord;\nvarying vec4 v_color;\n"
                                    "uniform sampler2D u_texture;\nuniform float u_gain;\n"
                                    "void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color * u_gain; }\n");
  // From the bottom: the ground over the whole frame, a figure, a figure
  // drawn through its own program, a small canvas; then a spark that moves
  // every frame and an opaque cover that stands still.
  struct Screen {
    Sprite *ground, *figure, *tinted, *cover, *spark;
    RenderTarget* canvas;
    std::shared_ptr<ProgramState> state;
  };
  struct Case {
    const char* name;
    std::function<void(Screen&)> change;
  } cases[] = {
      {"nothing", [](Screen&) {}},
      {"the figure moves", [](Screen& s) { s.figure->setPosition(s.figure->position() + Vec2{3, -2}); }},
      {"the figure fades", [](Screen& s) { s.figure->setOpacity(200); }},
      {"the figure is tinted", [](Screen& s) { s.figure->setColor({255, 120, 40}); }},
      {"the figure turns its back", [](Screen& s) { s.figure->setFlipX(true); }},
      {"the figure goes", [](Screen& s) { s.figure->setVisible(false); }},
      {"the figure shows another picture", [](Screen& s) { s.figure->setPicture("other.png"); }},
      {"the figure comes above the spark", [](Screen& s) { s.figure->setZOrder(5); }},
      {"its program's value changes", [](Screen& s) { s.state->setUniform("u_gain", 0.5f); }},
      {"the canvas is drawn into", [](Screen& s) { s.canvas->clear(0.2f, 0.7f, 0.1f, 1); }},
      {"the cover moves away", [](Screen& s) { s.cover->setPosition(s.cover->position() + Vec2{-120, 0}); }},
      {"a picture comes beneath all", [](Screen& s) {
         auto under = Sprite::create("other.png");
         under->setPosition(200, 300);
         s.ground->parent()->addChild(std::move(under), -5);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto scene = Scene::create();
    Screen s{};
    auto place = [&](const char* picture, Vec2 at, float scale, int z) {
      auto sprite = Sprite::create(picture);
      sprite->setPosition(at);
      sprite->setScale(scale);
      return scene->addChild(std::move(sprite), z);
    };
    s.ground = place("ground.png", {288, 512}, 12.5f, 0);
    s.figure = place("figure.png", {250, 560}, 3.3f, 1);
    s.tinted = place("figure.png", {330, 400}, 3, 2);
    s.state = ProgramState::create(gain);
    s.state->setUniform("u_gain", 0.9f);
    s.tinted->setProgramState(s.state);
    auto canvas = RenderTarget::create(200, 160, h.director().view().scale());
    canvas->setPosition(150, 250);
    s.canvas = scene->addChild(std::move(canvas), 3);
    s.canvas->clear(0.5f, 0.1f, 0.4f, 1);
    s.spark = place("other.png", {0, 0}, 0.7f, 4);
    s.cover = place("figure.png", {270, 600}, 2.5f, 6);
    h.run(std::move(scene));
    h.frame();
    float x = 100;
    auto draw = [&] {
      s.spark->setPosition(x += 7, 700);
      h.director().drawFrame(*h.renderer());
      return readFramebuffer(576, 1024);
    };
    for (int i = 0; i < 4; ++i) draw();
    EXPECT_GE(h.renderer()->lastFrameBackdropItems(), 4u) << "the still pictures were drawn each frame";
    c.change(s);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const Image shown = draw();
      h.renderer()->setBackdrop(false);
      x -= 7;
      const Image whole = draw();
      h.renderer()->setBackdrop(true);
      ASSERT_EQ(shown.rgba.size(), whole.rgba.size());
      size_t differ = 0;
      for (size_t p = 0; p < shown.rgba.size(); ++p) differ += shown.rgba[p] != whole.rgba[p];
      EXPECT_EQ(differ, 0u);
    }
  }
}
