// The recolourable pictures of the makeup, paint and dress-up levels: the
// hue-rotation matrix itself, and what a hue-shifted picture draws, read
// back from a render target texel by texel.
#include <stb_image_write.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/SpriteWithHue.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RenderTarget.h"
#include "engine/Shader.h"
#include "engine/Texture.h"
#include "platform/Harness.h"
#include "TestSupport.h"

namespace fs = std::filesystem;
using engine::Image;
using engine::RenderTarget;
using engine::Texture;

namespace {

using namespace testing_support;

constexpr float kPi = std::numbers::pi_v<float>;

struct Rgb {
  int r, g, b;
};

// Four opaque texels in a row: red, green, blue, mid grey.
const Rgb kTexels[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {128, 128, 128}};

// Builds the 4x1 test picture in memory, so most tests here need no file on disk. Each call
// returns a new texture. Smoothing is off because the picture is enlarged eight times and read
// near the middle of each block; blending with a neighbouring texel would shift those values
// beyond the tolerance of 1.
std::shared_ptr<Texture> swatches() {
  auto t = std::make_shared<Texture>();
  t->name = "swatches";
  t->width = 4, t->height = 1;
  t->decoded = true;
  t->antialias = false;
  // The casts are required: an int that is not a constant may not narrow to a byte inside braces.
  for (const Rgb& c : kTexels) t->pixels.insert(t->pixels.end(), {uint8_t(c.r), uint8_t(c.g), uint8_t(c.b), 255});
  return t;
}

// Captures the log while alive.
class LogLines {
 public:
  // The sink keeps a pointer to this object, so the destructor has to clear it before the vector
  // it fills is destroyed.
  LogLines() {
    engine::setLogSink([this](const std::string& line) { lines.push_back(line); });
  }
  ~LogLines() { engine::setLogSink(nullptr); }
  // Matches a whole line exactly; a line that merely contains the text does not count.
  bool has(const std::string& line) const {
    for (const auto& l : lines)
      if (l == line) return true;
    return false;
  }
  std::vector<std::string> lines;
};

// Compares hueMatrix with the closed form of a rotation about (1,1,1). At a third of a turn cos is
// -0.5 and sin is 0.866, so A = 0, B = 0 and C = 1: row 0 becomes (0,1,0). Read as what red turns
// into, that is green, as the pixel tests below expect. Angles beyond a full turn and below zero
// are covered too.
TEST(HueMatrix, IsARotationAboutTheGreyAxis) {
  // Rows (A, C, B), (B, A, C), (C, B, A).
  for (float h : {0.0f, 0.2f, 1.0f, 2 * kPi / 3, kPi, 4 * kPi / 3, 5.0f, 6.5f, -1.5f}) {
    SCOPED_TRACE(h);
    // The reference is worked out in double, so the 2e-6 allowance is left for the float results.
    const double c = std::cos(double(h)), s = std::sin(double(h));
    const double A = c + (1 - c) / 3, B = (1 - c) / 3 - s / std::sqrt(3.0), C = (1 - c) / 3 + s / std::sqrt(3.0);
    const double want[3][3] = {{A, C, B}, {B, A, C}, {C, B, A}};
    float m[3][3];
    hueMatrix(m, h);
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col) EXPECT_NEAR(m[row][col], want[row][col], 2e-6) << row << "," << col;
  }
}

TEST(HueMatrix, ProductTakesTheLeftFactorLastAndMayOverwriteAnInput) {
  float a[3][3] = {{1, 2, 0}, {0, 1, 0}, {0, 0, 1}};
  float b[3][3] = {{1, 0, 0}, {3, 1, 0}, {0, 0, 1}};
  // out = b . a
  matrixMult(a, b, a);
  // Row 1 is 3 * (1,2,0) + (0,1,0) = (3,7,0). With the factors the other way round, the 7 would
  // land in the top left corner, so the values show which order was used.
  const float want[3][3] = {{1, 2, 0}, {3, 7, 0}, {0, 0, 1}};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) EXPECT_FLOAT_EQ(a[row][col], want[row][col]);
}

// Draws real pixels through the harness's GL context. A failed assertion in SetUp keeps the test
// body from running without a renderer.
class HuePixels : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(h.renderer(), nullptr) << "no GL context for pixel tests"; }

  // The picture drawn 8 pixels per texel into a transparent target.
  Image drawn(SpriteWithHue& sprite) {
    // With the anchor at the corner and a scale of 8, the 4x1 picture covers the 32x8 target
    // exactly. The sprite keeps both settings afterwards; drawing it again sets the same values.
    sprite.setAnchor({0, 0});
    sprite.setScale(8);
    RenderTarget target(32, 8);
    target.drawNode(sprite);
    return target.readImage();
  }
  static void expectTexel(const Image& image, int texel, Rgb want, int alpha, int tolerance = 1) {
    // Reads near the middle of the texel's 8-pixel block: texel 2 covers x 16 to 23 and is read at
    // x = 20.
    const uint8_t* p = image.pixel(texel * 8 + 4, 4);
    EXPECT_NEAR(p[0], want.r, tolerance) << "texel " << texel;
    EXPECT_NEAR(p[1], want.g, tolerance) << "texel " << texel;
    EXPECT_NEAR(p[2], want.b, tolerance) << "texel " << texel;
    EXPECT_NEAR(p[3], alpha, tolerance) << "texel " << texel;
  }

  platform::Harness h{withGraphics()};
};

TEST_F(HuePixels, TurnsPrimariesRoundTheWheelAndLeavesGrey) {
  struct Case {
    const char* name;
    float hue;
    Rgb red, green, blue;
  } cases[] = {
      {"a new picture", -1, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}},
      {"hue 0", 0, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}},
      {"a third of a turn", 2 * kPi / 3, {0, 255, 0}, {0, 0, 255}, {255, 0, 0}},
      {"two thirds of a turn", 4 * kPi / 3, {0, 0, 255}, {255, 0, 0}, {0, 255, 0}},
      {"a full turn", 2 * kPi, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = SpriteWithHue::createWithTexture(swatches());
    ASSERT_NE(s, nullptr);
    // A negative hue marks the case where setHue is never called, which checks the starting state.
    if (c.hue >= 0) s->setHue(c.hue);
    const Image image = drawn(*s);
    expectTexel(image, 0, c.red, 255);
    expectTexel(image, 1, c.green, 255);
    expectTexel(image, 2, c.blue, 255);
    expectTexel(image, 3, {128, 128, 128}, 255);
  }
}

TEST_F(HuePixels, GreyStaysGreyAndAFullTurnChangesNothing) {
  for (float hue : {0.2f, 1.0f, 2.5f, 3.3f, 4.9f, 6.5f}) {
    SCOPED_TRACE(hue);
    auto once = SpriteWithHue::createWithTexture(swatches());
    auto again = SpriteWithHue::createWithTexture(swatches());
    once->setHue(hue);
    // 6.5 is already more than a full turn (about 6.283), so this also compares one turn with two.
    again->setHue(hue + 2 * kPi);
    const Image a = drawn(*once), b = drawn(*again);
    expectTexel(a, 3, {128, 128, 128}, 255);
    for (int texel = 0; texel < 4; ++texel) {
      const uint8_t* p = b.pixel(texel * 8 + 4, 4);
      expectTexel(a, texel, {p[0], p[1], p[2]}, p[3]);
    }
  }
}

// Colour is expected multiplied by opacity, just like alpha. At opacity 128, red reads (128,0,0)
// with alpha 128, and mid grey reads 128 * 128 / 255 = 64. Opacity 0 leaves the target fully
// transparent.
TEST_F(HuePixels, OpacityScalesColourAndAlphaAlike) {
  struct Case {
    uint8_t opacity;
    float hue;
    Rgb red;
    int alpha;
  } cases[] = {{128, 0, {128, 0, 0}, 128}, {128, 2 * kPi / 3, {0, 128, 0}, 128}, {0, 1.0f, {0, 0, 0}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.opacity));
    auto s = SpriteWithHue::createWithTexture(swatches());
    s->setHue(c.hue);
    s->setOpacity(c.opacity);
    EXPECT_FLOAT_EQ(s->getAlpha(), c.opacity / 255.0f);
    EXPECT_EQ(s->programState()->uniformValues("u_alpha"), std::vector<float>{c.opacity / 255.0f});
    const Image image = drawn(*s);
    expectTexel(image, 0, c.red, c.alpha);
    expectTexel(image, 3, {c.alpha * 128 / 255, c.alpha * 128 / 255, c.alpha * 128 / 255}, c.alpha);
  }
}

TEST_F(HuePixels, TintChangesNothing) {
  auto s = SpriteWithHue::createWithTexture(swatches());
  s->setHue(1.0f);
  const Image plain = drawn(*s);
  // A red tint that multiplied the colour would wipe out green and blue, so byte-for-byte equality
  // shows that it is ignored.
  s->setColor({255, 0, 0});
  const Image tinted = drawn(*s);
  EXPECT_EQ(plain.rgba, tinted.rgba);
}

TEST_F(HuePixels, EachDrawUsesTheHueItWasDrawnWith) {
  // One picture drawn twice in one pass, recoloured in between.
  auto s = SpriteWithHue::createWithTexture(swatches());
  s->setAnchor({0, 0});
  s->setScale(8);
  RenderTarget target(32, 16);
  target.begin();
  target.drawNode(*s);
  // The hue changes before the pass ends. If it were looked up only at the end, both copies would
  // come out green.
  s->setHue(2 * kPi / 3);
  s->setPosition(0, 8);
  target.drawNode(*s);
  target.end();
  const Image image = target.readImage();
  // The second draw lies in the top row of texels.
  const uint8_t* first = image.pixel(4, 12);
  // Positions count upwards but image rows count from the top: the copy at y = 8 fills rows 0 to
  // 7, the one at y = 0 rows 8 to 15.
  const uint8_t* second = image.pixel(4, 4);
  EXPECT_EQ((std::vector<int>{first[0], first[1], first[2]}), (std::vector<int>{255, 0, 0}));
  EXPECT_EQ((std::vector<int>{second[0], second[1], second[2]}), (std::vector<int>{0, 255, 0}));
}

TEST(HueSpriteState, GetHueReturnsWhatWasSet) {
  auto s = SpriteWithHue::createWithTexture(swatches());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->getHue(), 0.0f);
  // The comparison is exact, so hues beyond a full turn must not be wrapped, nor negative ones
  // clamped.
  for (float hue : {0.2f, 1.2345678f, 6.5f, -0.3f, 100.0f}) {
    s->setHue(hue);
    EXPECT_EQ(s->getHue(), hue);
  }
}

TEST(HueSpriteState, EveryPictureSharesTheCachedProgramWithItsOwnUniforms) {
  auto a = SpriteWithHue::createWithTexture(swatches());
  auto b = SpriteWithHue::createWithTexture(swatches(), engine::Rect{{0, 0}, {2, 1}});
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_STREQ(a->kind(), "hue-sprite");
  EXPECT_EQ(a->programState()->program(), engine::ProgramCache::shared().get("hue_program").get());
  EXPECT_EQ(b->programState()->program(), a->programState()->program());
  // The program is shared but the state is not; otherwise fading one picture would fade the
  // others.
  EXPECT_NE(a->programState(), b->programState());
  EXPECT_TRUE(a->programState()->hasCallback("u_hue"));
  // 51 / 255 = 0.2. At hue 0 the rotation is the identity, so the first entry of the colour matrix
  // is just that alpha.
  b->setOpacity(51);
  EXPECT_EQ(a->programState()->uniformValues("u_alpha"), std::vector<float>{1.0f});
  EXPECT_EQ(b->programState()->uniformValues("u_alpha"), std::vector<float>{0.2f});
  EXPECT_FLOAT_EQ(b->colorMatrix()[0][0], 0.2f);
}

TEST(HueSpriteState, FactoriesFromFilesAndFrames) {
  std::string dir = (fs::temp_directory_path() / "bloom_hue_XXXXXX").string();
  // mkdtemp replaces the X's in place, so from here on dir holds the real folder name.
  ASSERT_NE(::mkdtemp(dir.data()), nullptr);
  const unsigned char texels[] = {255, 0, 0, 255, 0, 255, 0, 255};
  ASSERT_TRUE(stbi_write_png((dir + "/dress.png").c_str(), 2, 1, 4, texels, 8));
  auto& cache = engine::TextureCache::shared();
  // The texture cache is shared by the whole process, so its root is put back at the end for later
  // tests.
  const std::string oldRoot = cache.root();
  cache.setRoot(dir);
  LogLines log;

  auto dress = SpriteWithHue::create("dress.png");
  ASSERT_NE(dress, nullptr);
  EXPECT_EQ(dress->contentSize(), (engine::Size{2, 1}));
  EXPECT_NE(SpriteWithHue::create("dress.png", engine::Rect{{1, 0}, {1, 1}}), nullptr);
  EXPECT_EQ(SpriteWithHue::create("no_such_dress.png"), nullptr);

  EXPECT_EQ(SpriteWithHue::createWithTexture(nullptr), nullptr);
  EXPECT_TRUE(log.has("Invalid texture for sprite"));

  EXPECT_EQ(SpriteWithHue::createWithSpriteFrame(nullptr), nullptr);
  EXPECT_EQ(SpriteWithHue::createWithSpriteFrameName("hat_9.png"), nullptr);
  EXPECT_TRUE(log.has("Invalid spriteFrameName: hat_9.png"));

  // The region is 1 wide and 2 high but marked as rotated, so the sprite's size must come out
  // swapped, as 2x1.
  engine::SpriteFrame frame{cache.get("dress.png"), engine::Rect{{0, 0}, {1, 2}}, true};
  engine::SpriteFrameCache::shared().add("dress_frame", frame);
  auto framed = SpriteWithHue::createWithSpriteFrameName("dress_frame");
  ASSERT_NE(framed, nullptr);
  EXPECT_TRUE(framed->frame().rotated);
  EXPECT_EQ(framed->contentSize(), (engine::Size{2, 1}));
  EXPECT_NE(framed->programState(), nullptr);

  // The frame cache entry, both sprites and the local frame are let go before removeUnused, so
  // that none of them keeps the temporary picture in use.
  engine::SpriteFrameCache::shared().remove("dress_frame");
  dress.reset();
  framed.reset();
  frame = {};
  cache.removeUnused();
  cache.setRoot(oldRoot);
  fs::remove_all(dir);
}

}  // namespace
