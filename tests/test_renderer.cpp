// The GL renderer read back pixel by pixel: blending, the alpha-only stamp
// the paint level erases its canvas with, opacity and tint, the way pictures
// are turned and flipped, batching, render targets and the PNGs they save.
#include <GLES2/gl2.h>
#include <stb_image.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Image.h"
#include "engine/RenderTarget.h"
#include "engine/Renderer.h"
#include "engine/Shader.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "platform/Harness.h"
#include "TestSupport.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

using namespace testing_support;

// Plain ints rather than bytes, so products such as 255 * 255 + 127 = 65152 in pictureOf do not
// wrap. As input to pictureOf the colour is straight; as a wanted value it is whatever the image
// or file holds, premultiplied when read from a target.
struct Rgba {
  int r, g, b, a;
};

// A picture made in memory from straight-alpha texels, stored premultiplied
// as the texture cache stores decoded files.
std::shared_ptr<Texture> pictureOf(int w, int h, const std::vector<Rgba>& texels, bool smooth = false) {
  auto t = std::make_shared<Texture>();
  t->name = "test picture";
  t->width = w, t->height = h;
  // The pixels are filled in right here, so the texture is marked as decoded without a file behind
  // it.
  t->decoded = true;
  t->antialias = smooth;
  for (const Rgba& c : texels) {
    // Adding 127 before dividing by 255 rounds to the nearest value: full red at alpha 128 gives
    // (32640 + 127) / 255 = 128. Alpha itself is stored unchanged, and texels run row by row from
    // the top left.
    t->pixels.push_back(uint8_t((c.r * c.a + 127) / 255));
    t->pixels.push_back(uint8_t((c.g * c.a + 127) / 255));
    t->pixels.push_back(uint8_t((c.b * c.a + 127) / 255));
    t->pixels.push_back(uint8_t(c.a));
  }
  return t;
}

std::shared_ptr<Texture> solid(Rgba c, int size = 4) {
  return pictureOf(size, size, std::vector<Rgba>(size_t(size * size), c));
}

// The picture is centred on x, y, with y counted upwards. A 4-texel picture at 8, 8 with scale 4
// therefore spans 0 to 16 and fills a 16 x 16 target.
std::unique_ptr<Sprite> spriteOf(std::shared_ptr<Texture> t, float x, float y, float scale = 1) {
  auto s = std::make_unique<Sprite>();
  s->initWithTexture(std::move(t));
  s->setPosition(x, y);
  s->setScale(scale);
  return s;
}

// Here y counts rows down from the top, unlike sprite positions. The tolerance of one step absorbs
// the rounding of 8-bit blending, where half of 255 may come out as 127 or 128.
void expectPixel(const Image& image, int x, int y, Rgba want, int tolerance = 1) {
  const uint8_t* p = image.pixel(x, y);
  EXPECT_NEAR(p[0], want.r, tolerance) << "red at " << x << "," << y;
  EXPECT_NEAR(p[1], want.g, tolerance) << "green at " << x << "," << y;
  EXPECT_NEAR(p[2], want.b, tolerance) << "blue at " << x << "," << y;
  EXPECT_NEAR(p[3], want.a, tolerance) << "alpha at " << x << "," << y;
}

// GoogleTest builds a new fixture for each test, so every test starts with its own harness and
// renderer.
class RendererPixels : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, which is why the bodies use
  // h.renderer() without checking it for null.
  void SetUp() override { ASSERT_NE(h.renderer(), nullptr) << "no GL context for pixel tests"; }

  // The window as drawn for the current scene, top row first.
  Image screen() {
    // Drawing has to come first, since the read takes whatever the framebuffer holds at that
    // moment. World and window units match in size here, so a sprite at y 900 is centred 1024 -
    // 900 = 124 rows from the top.
    h.director().drawFrame(*h.renderer());
    return readFramebuffer(576, 1024);
  }

  platform::Harness h{withGraphics()};
};

// The red texel is stored premultiplied as 128, 0, 0, 128. By default the blue beneath keeps 127
// of its 255 and alpha adds up to 128 + 127 = 255. Additive keeps all the blue, and alpha stops at
// 255. The straight-alpha factors weigh the premultiplied red by its alpha once more, 128 * 128 /
// 255 = 64, and leave alpha at 64 + 127 = 191.
TEST_F(RendererPixels, BlendFactorsDecideHowAPictureCombinesWithWhatIsBeneath) {
  // Half-transparent red over opaque blue.
  struct Case {
    const char* name;
    BlendFunc blend;
    Rgba want;
  } cases[] = {
      {"premultiplied default", BlendFunc{}, {128, 0, 127, 255}},
      {"additive", BlendFunc{1, 1}, {128, 0, 255, 255}},
      {"straight alpha", BlendFunc{0x0302, 0x0303}, {64, 0, 127, 191}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A target per case, so that one blend does not land on top of the last.
    RenderTarget target(16, 16);
    target.clear(0, 0, 1, 1);
    auto red = spriteOf(solid({255, 0, 0, 128}), 8, 8, 4);
    red->setBlendFunc(c.blend);
    target.drawNode(*red);
    expectPixel(target.readImage(), 8, 8, c.want);
  }
}

TEST_F(RendererPixels, AlphaOnlyStampErasesTheCanvasAlphaAndKeepsItsColour) {
  RenderTarget canvas(32, 16);
  // Read back in bytes this is 204, 102, 51, 255, the colour all three checks below expect to find
  // untouched.
  canvas.clear(0.8f, 0.4f, 0.2f, 1);
  // Left half of the stamp opaque, right half a quarter covered.
  std::vector<Rgba> texels;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) texels.push_back(x < 2 ? Rgba{255, 255, 255, 255} : Rgba{255, 255, 255, 64});
  // Scale 4 makes the stamp 16 pixels wide, so the opaque half covers columns 0 to 8, the light
  // half 8 to 16, and the rest of the 32-pixel canvas stays bare.
  auto stamp = spriteOf(pictureOf(4, 4, texels), 8, 8, 4);
  // A source factor of 0 adds nothing of the stamp; what is beneath is multiplied by one minus the
  // stamp's alpha. Alpha 255 leaves 0, and alpha 64 leaves 255 - 64 = 191.
  stamp->setBlendFunc({0, 0x0303});
  // Writing alpha alone is what saves the colour. Without the mask the same factors would scale
  // red, green and blue too, and the opaque half would turn black.
  stamp->setColorMask({false, false, false, true});
  canvas.drawNode(*stamp);
  const Image image = canvas.readImage();
  expectPixel(image, 4, 8, {204, 102, 51, 0});
  expectPixel(image, 12, 8, {204, 102, 51, 191});
  expectPixel(image, 24, 8, {204, 102, 51, 255});
}

// Opacity scales colour as well as alpha because the result is premultiplied: at 128, red 200
// becomes 200 * 128 / 255 = 100. Tint scales each colour channel by itself and leaves alpha alone,
// so blue 50 under a tint of 128 becomes 25 while alpha stays 255.
TEST_F(RendererPixels, OpacityAndTintMultiplyThePicture) {
  struct Case {
    uint8_t opacity;
    Color3 tint;
    Rgba want;
  } cases[] = {
      {255, {255, 255, 255}, {200, 100, 50, 255}},
      {128, {255, 255, 255}, {100, 50, 25, 128}},
      {0, {255, 255, 255}, {0, 0, 0, 0}},
      {255, {255, 0, 128}, {200, 0, 25, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.opacity));
    // Nothing clears this target: the case with opacity 0 expects 0, 0, 0, 0, so a new target has
    // to start out transparent.
    RenderTarget target(16, 16);
    auto s = spriteOf(solid({200, 100, 50, 255}), 8, 8, 4);
    s->setOpacity(c.opacity);
    s->setColor(c.tint);
    target.drawNode(*s);
    expectPixel(target.readImage(), 8, 8, c.want);
  }
}

TEST_F(RendererPixels, CascadedOpacityFadesChildren) {
  RenderTarget target(16, 16);
  auto parent = Node::create();
  // The child keeps its own full opacity; the 128 it shows comes from the parent, which has no
  // picture itself. The flag is what passes the parent's opacity down.
  parent->setCascadeOpacity(true);
  parent->setOpacity(128);
  parent->addChild(spriteOf(solid({255, 255, 255, 255}), 8, 8, 4));
  target.drawNode(*parent);
  expectPixel(target.readImage(), 8, 8, {128, 128, 128, 128});
}

TEST_F(RendererPixels, PicturesShowUprightTurnedAndFlippedAsAsked) {
  // A 2x2 picture: red top-left, green top-right, blue bottom-left, white bottom-right.
  const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};
  // Four different corners are needed, since a picture with any symmetry could hide a wrong turn
  // or flip.
  auto upright = pictureOf(2, 2, {red, green, blue, white});
  // The same picture as an atlas stores it turned a quarter clockwise.
  auto turned = pictureOf(2, 2, {blue, red, white, green});
  struct Case {
    const char* name;
    bool rotated, flipX, flipY;
    Rgba topLeft, topRight, bottomLeft, bottomRight;
  } cases[] = {
      {"as drawn", false, false, false, red, green, blue, white},
      {"flipped across", false, true, false, green, red, white, blue},
      {"flipped upside down", false, false, true, blue, white, red, green},
      {"from a turned atlas frame", true, false, false, red, green, blue, white},
      {"turned and flipped across", true, true, false, green, red, white, blue},
  };
  auto scene = Scene::create();
  // Ownership of the scene moves into the harness on the next line, so a plain pointer is kept to
  // change its children between cases.
  Scene* shown = scene.get();
  h.run(std::move(scene));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shown->removeAllChildren();
    auto s = std::make_unique<Sprite>();
    // With the rotated flag set, the turned texels must come out upright. Flips apply to the
    // upright picture, so the turned and flipped case expects the same corners as the plain
    // flipped one.
    s->initWithTexture(c.rotated ? turned : upright, Rect{{0, 0}, {2, 2}}, c.rotated);
    s->setFlipX(c.flipX);
    s->setFlipY(c.flipY);
    s->setPosition(100, 900);
    // At scale 20 the picture spans columns 80 to 120 and rows 104 to 144. The samples at 90 and
    // 110, 114 and 134 sit in the middle of each texel, away from the seams.
    s->setScale(20);
    shown->addChild(std::move(s));
    // Window pixels: the picture's centre is 124 rows from the top.
    const Image image = screen();
    expectPixel(image, 90, 114, c.topLeft);
    expectPixel(image, 110, 114, c.topRight);
    expectPixel(image, 90, 134, c.bottomLeft);
    expectPixel(image, 110, 134, c.bottomRight);
  }
}

TEST_F(RendererPixels, VeilDarkensTheWholeVisibleArea) {
  auto scene = Scene::create();
  // Four texels at scale 300 make 1200 units, more than the 576 x 1024 window either way, so white
  // lies under both corners checked below.
  scene->addChild(spriteOf(solid({255, 255, 255, 255}), 288, 512, 300));
  h.run(std::move(scene));
  engine::Renderer& r = *h.renderer();
  // The frame is put together by hand so that the veil comes after the scene and before endFrame.
  // Half a veil over white gives about 127, and alpha stays full.
  r.beginFrame(h.director().view());
  h.scene()->visit(r, Transform{});
  r.drawVeil(0.5f);
  r.endFrame();
  const Image image = readFramebuffer(576, 1024);
  expectPixel(image, 0, 0, {127, 127, 127, 255});
  expectPixel(image, 575, 1023, {127, 127, 127, 255});
}

// A draw call ends where the texture changes. Forty pictures of one texture fit in one call, while
// a, b, a, b needs forty: the pictures are not sorted by texture, even though they stand 12 units
// apart, are 8 wide and do not overlap.
TEST_F(RendererPixels, ConsecutivePicturesOfOneTextureShareADrawCall) {
  auto a = solid({255, 0, 0, 255}), b = solid({0, 255, 0, 255});
  struct Case {
    const char* name;
    bool alternate;
    int drawCalls;
  } cases[] = {{"one texture", false, 1}, {"alternating textures", true, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto scene = Scene::create();
    for (int i = 0; i < 40; ++i) scene->addChild(spriteOf(c.alternate && i % 2 ? b : a, 10.0f + i * 12, 500, 2));
    h.run(std::move(scene));
    // The image is not needed; the call draws the frame whose draw calls are counted next.
    screen();
    EXPECT_EQ(h.renderer()->lastFrameDrawCalls(), c.drawCalls);
  }
}

TEST_F(RendererPixels, ProgramStateUniformsReachTheProgram) {
  auto program = ShaderProgram::create(standardSpriteVertexShader(),
                                       "uniform vec4 u_paint;\n"
                                       "void main() { gl_FragColor = u_paint; }\n");
  // Values are kept in the state and reach the program when the sprite is drawn, so they can be
  // set before or after the state is given to the sprite.
  auto state = ProgramState::create(program);
  auto s = spriteOf(solid({255, 255, 255, 255}), 8, 8, 4);
  s->setProgramState(state);
  RenderTarget target(16, 16);
  state->setUniformVec4("u_paint", 0, 1, 0, 1);
  target.drawNode(*s);
  expectPixel(target.readImage(), 8, 8, {0, 255, 0, 255});
  // A callback under the same name replaces the value.
  int calls = 0;
  // The callback runs during drawNode, with the location already looked up. It was set after the
  // first draw, so a count of 1 means one call for the second draw.
  state->setUniformCallback("u_paint", [&](ShaderProgram&, int location) {
    ++calls;
    const float blue[4] = {0, 0, 1, 1};
    glUniform4fv(location, 1, blue);
  });
  target.drawNode(*s);
  expectPixel(target.readImage(), 8, 8, {0, 0, 255, 255});
  EXPECT_EQ(calls, 1);
}

// A program reads a second picture from its own texture unit, while the
// sprite's own picture stays on unit 0 for the pictures drawn after it.
TEST_F(RendererPixels, AProgramReadsASecondPictureFromItsOwnUnit) {
  auto program = ShaderProgram::create(standardSpriteVertexShader(),
                                       "varying vec2 v_texCoord;\n"
                                       "uniform sampler2D u_texture;\n"
                                       "uniform sampler2D u_other;\n"
                                       "void main() {\n"
                                       "  gl_FragColor = vec4(texture2D(u_texture, v_texCoord).r,\n"
                                       "                      texture2D(u_other, v_texCoord).g, 0.0, 1.0);\n"
                                       "}\n");
  // The two pictures share no colour, so the result tells the units apart: yellow needs red from
  // u_texture and green from u_other. Swapped units would give black, and red on both would give
  // plain red.
  auto other = solid({0, 255, 0, 255});
  RenderTarget target(16, 16);
  auto before = spriteOf(solid({255, 0, 0, 255}), 8, 8, 4);
  target.drawNode(*before);  // the red picture on the card before the other one is bound
  auto state = ProgramState::create(program);
  // The second picture belongs to no sprite that is drawn, so the test puts it on the card itself.
  ASSERT_TRUE(h.renderer()->upload(*other));
  state->setUniformTexture("u_other", other, 1);
  auto s = spriteOf(solid({255, 0, 0, 255}), 8, 8, 4);
  s->setProgramState(state);
  target.drawNode(*s);
  expectPixel(target.readImage(), 8, 8, {255, 255, 0, 255});
  // A small blue picture drawn without the program shows that unit 0 works as before. Its centre,
  // 3 units up, is row 16 - 1 - 3 = 12 from the top.
  auto after = spriteOf(solid({0, 0, 255, 255}), 3, 3, 2);
  target.drawNode(*after);
  expectPixel(target.readImage(), 3, 12, {0, 0, 255, 255});
}

// A target that holds part of the world: what is drawn lands where it is
// in the world less the target's origin; what lies outside is left out.
TEST_F(RendererPixels, ARenderTargetWithAnOriginHoldsThatPartOfTheWorld) {
  const Rgba white{255, 255, 255, 255}, clear{0, 0, 0, 0};
  RenderTarget target(20, 10);
  target.setOrigin({100, 200});
  // World 104..112 across, 202..206 up: target columns 4..12, rows 4..8 from the top.
  auto inside = spriteOf(solid(white), 108, 204, 2);
  // Set after the uniform scale of 2, this changes the height alone: 8 units wide, 4 high.
  inside->setScaleY(1);
  // Where this one is, a target without an origin would show it (columns 12..20).
  auto outside = spriteOf(solid(white), 16, 3, 2);
  target.begin();
  target.clear(0, 0, 0, 0);
  target.drawNode(*inside);
  target.drawNode(*outside);
  target.end();
  const Image image = target.readImage();
  // The samples sit close to the edges of the picture: column 11 is inside and 12 outside, row 7
  // inside and 8 outside. The last one, 16, 6, is where the second sprite would show if the origin
  // were ignored.
  const struct {
    int x, y;
    Rgba expected;
  } cases[] = {{5, 5, white}, {11, 7, white}, {3, 5, clear}, {12, 5, clear},
               {8, 3, clear}, {8, 8, clear},  {16, 6, clear}};
  for (const auto& c : cases) expectPixel(image, c.x, c.y, c.expected);
}

// OpenGL counts rows from the bottom and an image from the top, so a target can come out upside
// down in two places: when read back, and when shown as a sprite. Red over green reveals either.
TEST_F(RendererPixels, RenderTargetReadsBackUprightAndShowsUprightAsASprite) {
  const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255};
  // Red top row, green bottom row.
  auto picture = pictureOf(1, 2, {red, green});
  RenderTarget target(40, 40);
  target.begin();
  auto s = spriteOf(picture, 20, 20, 20);
  target.drawNode(*s);
  target.end();
  const Image image = target.readImage();
  ASSERT_EQ(image.width, 40);
  ASSERT_EQ(image.height, 40);
  expectPixel(image, 20, 5, red);
  expectPixel(image, 20, 35, green);

  // The target placed on screen like any picture.
  auto scene = Scene::create();
  auto shown = RenderTarget::create(40, 40);
  EXPECT_STREQ(shown->kind(), "render-texture");
  // drawNode takes a reference and leaves ownership with the test, so the same sprite can be drawn
  // into a second target.
  shown->drawNode(*s);
  shown->setPosition(300, 600);
  scene->addChild(std::move(shown));
  h.run(std::move(scene));
  const Image window = screen();
  // Centre 424 rows from the top; the target reaches 20 rows either way.
  expectPixel(window, 300, 410, red);
  expectPixel(window, 300, 438, green);
}

TEST_F(RendererPixels, ScaledRenderTargetHasMorePixelsPerUnit) {
  // The third argument is pixels per unit. Sizes and positions stay in units, so 16 units hold 32
  // pixels and the content size does not change.
  RenderTarget target(16, 16, 2);
  EXPECT_EQ(target.pixelWidth(), 32);
  EXPECT_EQ(target.contentSize(), (Size{16, 16}));
  // Units 4..12 across and up, so pixels 8..24.
  auto s = spriteOf(solid({255, 255, 255, 255}), 8, 8, 2);
  target.drawNode(*s);
  const Image image = target.readImage();
  ASSERT_EQ(image.width, 32);
  expectPixel(image, 9, 16, {255, 255, 255, 255});
  expectPixel(image, 23, 16, {255, 255, 255, 255});
  expectPixel(image, 6, 16, {0, 0, 0, 0});
  expectPixel(image, 26, 16, {0, 0, 0, 0});
}

TEST_F(RendererPixels, RenderTargetsNestAndRestoreTheWindow) {
  auto scene = Scene::create();
  scene->addChild(spriteOf(solid({0, 0, 255, 255}), 288, 512, 300));
  h.run(std::move(scene));
  engine::Renderer& r = *h.renderer();
  r.beginFrame(h.director().view());
  // The blue scene is drawn for the window before the targets open. Pictures still waiting in the
  // batch at that point must land in the window and not in a target.
  h.scene()->visit(r, Transform{});
  RenderTarget outer(8, 8), inner(8, 8);
  outer.begin();
  inner.begin();
  auto red = spriteOf(solid({255, 0, 0, 255}), 4, 4, 2);
  inner.drawNode(*red);
  // Targets close in the reverse order of opening: the inner one hands drawing back to the outer,
  // and the outer to the window. The outer one stays empty, so red found there would mean the
  // inner drawing had leaked.
  inner.end();
  outer.end();
  r.endFrame();
  expectPixel(readFramebuffer(576, 1024), 288, 512, {0, 0, 255, 255});
  expectPixel(inner.readImage(), 4, 4, {255, 0, 0, 255});
  expectPixel(outer.readImage(), 4, 4, {0, 0, 0, 0});
}

TEST_F(RendererPixels, RenderTargetSavesPngWithOrWithoutAlpha) {
  std::string dir = (fs::temp_directory_path() / "bloom_png_XXXXXX").string();
  // mkdtemp writes the unique name over the six X's in place, so it needs the string's own buffer.
  ASSERT_NE(::mkdtemp(dir.data()), nullptr);
  RenderTarget target(8, 8);
  target.clear(0, 0, 0, 1);
  auto s = spriteOf(solid({255, 0, 0, 128}, 8), 4, 4);
  s->setBlendFunc({1, 0});  // replace: keep the half alpha in the target
  target.drawNode(*s);
  struct Case {
    bool withAlpha;
    int channels;
    Rgba want;
  } cases[] = {{false, 3, {128, 0, 0, 0}}, {true, 4, {255, 0, 0, 128}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.withAlpha);
    const std::string path = dir + (c.withAlpha ? "/alpha.png" : "/photo.png");
    ASSERT_TRUE(target.savePng(path, c.withAlpha));
    int w = 0, hgt = 0, n = 0;
    // Asking for 0 channels keeps the number the file has, so n shows whether alpha was saved.
    unsigned char* data = stbi_load(path.c_str(), &w, &hgt, &n, 0);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(w, 8);
    EXPECT_EQ(hgt, 8);
    EXPECT_EQ(n, c.channels);
    // The texel in column 3 of row 3, with n bytes to a texel.
    const unsigned char* p = data + (3 * 8 + 3) * n;
    EXPECT_NEAR(p[0], c.want.r, 1);
    EXPECT_NEAR(p[1], c.want.g, 1);
    EXPECT_NEAR(p[2], c.want.b, 1);
    if (n == 4) {
      EXPECT_NEAR(p[3], c.want.a, 1);
    }
    stbi_image_free(data);
  }
  fs::remove_all(dir);
}

TEST_F(RendererPixels, TexturesGoToTheCardOnceAndDropTheirPixels) {
  auto t = solid({10, 20, 30, 255});
  auto scene = Scene::create();
  scene->addChild(spriteOf(t, 100, 100));
  scene->addChild(spriteOf(t, 200, 100));
  h.run(std::move(scene));
  screen();
  // Drawing the first frame is what uploads the texture. After that the memory copy is gone, so
  // the second frame can succeed only from the card, under the same name.
  EXPECT_NE(t->glName, 0u);
  EXPECT_FALSE(t->hasPixels());
  const unsigned name = t->glName;
  const Image image = screen();
  EXPECT_EQ(t->glName, name);
  expectPixel(image, 200, 924, {10, 20, 30, 255});
}

// A plain TEST, because the fixture would bring a graphics context with it. Without a renderer the
// drawing calls do nothing: even the clear to opaque black leaves 20 * 10 * 4 = 800 zero bytes.
TEST(RendererWithoutContext, RenderTargetIsAnEmptyPictureOfItsSize) {
  // Screens with a canvas are built in tests that draw nothing.
  ASSERT_EQ(engine::Renderer::current(), nullptr);
  RenderTarget canvas(20, 10);
  EXPECT_FALSE(canvas.valid());
  EXPECT_EQ(canvas.contentSize(), (Size{20, 10}));
  auto s = spriteOf(solid({255, 255, 255, 255}), 5, 5);
  canvas.clear(0, 0, 0, 1);
  canvas.begin();
  canvas.drawNode(*s);
  canvas.end();
  const Image image = canvas.readImage();
  EXPECT_EQ(image.width, 20);
  EXPECT_EQ(image.height, 10);
  EXPECT_EQ(image.rgba, std::vector<uint8_t>(20 * 10 * 4, 0));
}

}  // namespace
