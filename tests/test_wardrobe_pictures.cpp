// The dress-up's wardrobe pictures as the generator draws them, checked
// where a fault would show on the girl: a head too small for her makeup to
// read, a bouquet whose leaves turn garish under the hue slider, shoes that
// leave the bare sole showing, a glove that leaves the hand bare, a bouquet
// that floats beside the hands. All layers are 600 x 1000 canvases centred
// on the girl at (434, 512) of the design space; the cards are 116 wide.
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

// Where both hands hold the bouquet's stems, in front of the waist.
constexpr double kHandX[2] = {346, 390}, kHandY = 548;

// The colourfulness of a pixel: its brightest channel less its dullest, as
// a share of the brightest.
double chroma(double r, double g, double b) {
  const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
  return mx > 0 ? (mx - mn) / mx : 0;
}

// A pixel whose hue lies between yellow-green and cyan-green, not dark,
// opaque, with at least `least` colourfulness.
bool greenish(const unsigned char* c, double least) {
  const double r = c[0] / 255.0, g = c[1] / 255.0, b = c[2] / 255.0;
  const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
  if (c[3] < 128 || mx < 0.2 || mx - mn < least * mx || mx != g) return false;
  double hue = 60 * ((b - r) / (mx - mn)) + 120;
  return hue > 75 && hue < 165;
}
bool green(const unsigned char* c) { return greenish(c, 0.25); }

// The hue slider's turn of a colour about the grey axis by h radians.
void turned(double h, double& r, double& g, double& b) {
  const double cs = std::cos(h), sn = std::sin(h);
  const double A = cs + (1 - cs) / 3, B = (1 - cs) / 3 - sn / std::sqrt(3.0), C = (1 - cs) / 3 + sn / std::sqrt(3.0);
  const double r2 = A * r + B * g + C * b, g2 = C * r + A * g + B * b, b2 = B * r + C * g + A * b;
  r = std::clamp(r2, 0.0, 1.0), g = std::clamp(g2, 0.0, 1.0), b = std::clamp(b2, 0.0, 1.0);
}

// Girl 1's skin as the girl's picture shows it on her hand.
const unsigned char* skin_of_girl_1(const Picture& girl) { return girl.at(px(kHandX[0]), py(kHandY - 4)); }
bool skin(const unsigned char* c, const unsigned char* s) {
  return c[3] >= 128 && std::abs(c[0] - s[0]) < 18 && std::abs(c[1] - s[1]) < 18 && std::abs(c[2] - s[2]) < 18;
}

}  // namespace

// The whole head, ears included, is wide enough for the makeup to read on
// the photo: at least 200 design units at its widest.
TEST(WardrobePictures, TheFullLengthGirlHasABigHead) {
  for (int n = 1; n <= 3; ++n) {
    const std::string name = numbered("dressup_character_%d.png", n);
    const Picture p = load(name);
    ASSERT_TRUE(p.px) << name;
    int widest = 0;
    for (int y = py(965); y <= py(775); ++y) {
      int left = -1, right = -1;
      for (int x = 0; x < p.w; ++x)
        if (p.alpha(x, y) >= 128) {
          if (left < 0) left = x;
          right = x;
        }
      if (left >= 0) widest = std::max(widest, right - left + 1);
    }
    EXPECT_GE(widest, 200) << name;
  }
}

// The hue slider turns a whole bouquet. Its leaves and stems read as leaves
// in the picture's own colours (a soft green) and are so little coloured
// that no turn of the slider makes them garish; nothing in it is a strong
// green that a turn would make a strong blue.
TEST(WardrobePictures, ABouquetsLeavesAreSoftGreenAndStayMutedAtEveryHue) {
  for (int n = 1; n <= 15; ++n) {
    const std::string name = numbered("dressup_bag_%d.png", n);
    const Picture p = load(name);
    ASSERT_TRUE(p.px) << name;
    int greens = 0, leaves = 0, garish = 0, seen = 0;
    for (int y = 0; y < p.h; ++y)
      for (int x = 0; x < p.w; ++x) {
        const unsigned char* c = p.at(x, y);
        seen += c[3] >= 128;
        greens += green(c);
        if (!greenish(c, 0.08)) continue;
        ++leaves;
        for (double h : {0.2, 1.0, 2.0, 3.0, 4.0, 5.0, 6.5}) {
          double r = c[0] / 255.0, g = c[1] / 255.0, b = c[2] / 255.0;
          turned(h, r, g, b);
          garish += chroma(r, g, b) > 0.45;
        }
      }
    ASSERT_GT(seen, 0) << name;
    // where a yellow heart meets blue petals, a few edge pixels blend to green
    EXPECT_LT(greens, seen / 150) << name << " has " << greens << " strong green pixels of " << seen;
    EXPECT_GT(leaves, seen / 50) << name << " shows almost no leaves: " << leaves << " of " << seen;
    EXPECT_LT(garish, leaves / 50) << name << ": leaves turn garish under the slider";
  }
}

// Under every pair of shoes the girl's soles are hidden: along each foot,
// the lowest edge of the girl's outline lies under the shoe.
TEST(WardrobePictures, EveryShoeCoversTheSoleOfTheFoot) {
  for (int g = 1; g <= 3; ++g) {
    const Picture girl = load(numbered("dressup_character_%d.png", g));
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
      EXPECT_GT(columns, 60) << "the feet are missing from girl " << g << "'s picture";
      EXPECT_EQ(bare, 0) << name << " leaves girl " << g << "'s sole bare in " << bare << " of " << columns
                         << " columns";
    }
  }
}

// A bouquet is held in both hands: its stems pass between them, the hands
// show in front, the wrap hangs below them and the flowers stand above.
TEST(WardrobePictures, ABouquetIsHeldInBothHands) {
  const double between = (kHandX[0] + kHandX[1]) / 2;
  for (int n = 1; n <= 15; ++n) {
    const std::string name = numbered("dressup_bag_%d.png", n);
    const Picture p = load(name);
    ASSERT_TRUE(p.px) << name;
    for (double x : kHandX) EXPECT_LT(p.alpha(px(x), py(kHandY)), 16) << name << ": a hand is hidden at x " << x;
    EXPECT_GE(p.alpha(px(between), py(kHandY - 34)), 128) << name << ": nothing is held below the hands";
    EXPECT_GE(p.alpha(px(between), py(kHandY + 44)), 128) << name << ": no flowers above the hands";
  }
}

// A glove covers both hands on the girl and on its card, where the raised
// hand wears it with no bare skin above the cuff; a bracelet leaves them
// bare, on the girl and on the card.
TEST(WardrobePictures, GlovesCoverTheHandsOnTheGirlAndOnTheirCards) {
  const Picture girl = load("dressup_character_1.png");
  ASSERT_TRUE(girl.px);
  const unsigned char* s = skin_of_girl_1(girl);
  const bool gloves[15] = {true,  true,  true, false, false, true,  false, false,
                           false, false, true, false, true,  false, true};
  auto skin_in = [&](const Picture& card, int rows) {
    int n = 0;
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < card.w; ++x) n += skin(card.at(x, y), s);
    return n;
  };
  for (int n = 1; n <= 15; ++n) {
    const std::string worn = numbered("dressup_bottom_%d.png", n), thumb = numbered("dressup_bottom_thumb_%d.png", n);
    const Picture p = load(worn), card = load(thumb);
    ASSERT_TRUE(p.px && card.px) << worn;
    for (double x : kHandX)
      EXPECT_EQ(p.alpha(px(x), py(kHandY)) >= 128, gloves[n - 1]) << worn << ": the hand at x " << x;
    // the hand stands in the upper part of the card, the cuff below it
    const int bare = skin_in(card, card.h * 2 / 5);
    if (gloves[n - 1])
      EXPECT_LT(bare, 20) << thumb << " shows a bare hand";
    else
      EXPECT_GT(bare, 400) << thumb << " shows no hand";
  }
}
