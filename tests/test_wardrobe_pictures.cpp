// The dress-up's wardrobe pictures as the generator draws them, checked
// where a fault would show on the girl: a bouquet that turns its leaves blue
// under the hue slider, shoes that leave the bare sole showing, a bouquet
// that floats beside the hand. All layers are 600 x 1000 canvases centred on
// the girl at (434, 512) of the design space.
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = BLOOM_ASSET_DIR;

struct Picture {
  int w = 0, h = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> px{nullptr, stbi_image_free};
  const unsigned char* at(int x, int y) const { return px.get() + (size_t(y) * size_t(w) + size_t(x)) * 4; }
  int alpha(int x, int y) const { return at(x, y)[3]; }
};

Picture load(const std::string& name) {
  Picture p;
  int channels = 0;
  p.px.reset(stbi_load((kAssets / name).c_str(), &p.w, &p.h, &channels, 4));
  return p;
}

std::string numbered(const char* pattern, int n) {
  char b[64];
  std::snprintf(b, sizeof b, pattern, n);
  return b;
}

// Design point of the full-length layers to the canvas pixel (origin top-left).
int px(double x) { return int(std::lround(x - (434 - 300))); }
int py(double y) { return int(std::lround((512 + 500) - y)); }

// A clearly green pixel: hue between yellow-green and cyan-green, saturated,
// not dark, opaque.
bool green(const unsigned char* c) {
  const double r = c[0] / 255.0, g = c[1] / 255.0, b = c[2] / 255.0;
  const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
  if (c[3] < 128 || mx < 0.2 || mx - mn < 0.25 * mx || mx != g) return false;
  double hue = 60 * ((b - r) / (mx - mn)) + 120;
  return hue > 75 && hue < 165;
}

}  // namespace

// The hue slider turns a whole bouquet: anything green in it would come out
// blue or purple, so leaves and stems are drawn in colours a hue turn keeps.
TEST(WardrobePictures, ABouquetHoldsNoGreenThatTheSliderWouldTurn) {
  for (int n = 1; n <= 15; ++n) {
    const std::string name = numbered("dressup_bag_%d.png", n);
    const Picture p = load(name);
    ASSERT_TRUE(p.px) << name;
    int greens = 0, seen = 0;
    for (int y = 0; y < p.h; ++y)
      for (int x = 0; x < p.w; ++x) {
        seen += p.alpha(x, y) >= 128;
        greens += green(p.at(x, y));
      }
    ASSERT_GT(seen, 0) << name;
    // where a yellow heart meets blue petals, a few edge pixels blend to green
    EXPECT_LT(greens, seen / 200) << name << " has " << greens << " green pixels of " << seen;
  }
}

// Under every pair of shoes the girl's soles are hidden: along each foot,
// the lowest edge of the girl's outline lies under the shoe.
TEST(WardrobePictures, EveryShoeCoversTheSoleOfTheFoot) {
  const Picture girl = load("dressup_character_1.png");
  ASSERT_TRUE(girl.px);
  for (int n = 1; n <= 15; ++n) {
    const std::string name = numbered("dressup_shoes_%d.png", n);
    const Picture shoe = load(name);
    ASSERT_TRUE(shoe.px) << name;
    int columns = 0, bare = 0;
    for (int x = px(320); x <= px(470); ++x) {
      int lowest = -1;  // the girl's lowest visible pixel in this column, within the feet
      for (int y = py(72); y <= py(30); ++y)
        if (girl.alpha(x, y) >= 128) lowest = y;
      if (lowest < 0) continue;
      ++columns;
      bare += shoe.alpha(x, lowest) < 128;  // a glass slipper lets the foot show through, but covers it
    }
    EXPECT_GT(columns, 60) << "the feet are missing from the girl's picture";
    EXPECT_EQ(bare, 0) << name << " leaves the sole bare in " << bare << " of " << columns << " columns";
  }
}

// A bouquet is held: its stems pass through the girl's right hand, which
// shows in front of them, with the wrap above and below the fist.
TEST(WardrobePictures, ABouquetIsHeldInTheRightHand) {
  const double handX = 404, handY = 532;
  for (int n = 1; n <= 15; ++n) {
    const std::string name = numbered("dressup_bag_%d.png", n);
    const Picture p = load(name);
    ASSERT_TRUE(p.px) << name;
    EXPECT_LT(p.alpha(px(handX), py(handY)), 16) << name << ": the hand is hidden behind the bouquet";
    EXPECT_GE(p.alpha(px(handX), py(handY - 24)), 128) << name << ": nothing is held below the hand";
    EXPECT_GE(p.alpha(px(handX - 12), py(handY + 26)), 128) << name << ": nothing is held above the hand";
  }
}
