// The face spa's dirt as the generator leaves it: over each girl's skin, as
// the screen shows it (opacity 200 of 255), it reads as grey-brown smudges.
// A smudge darkens the skin wherever it lies and never lightens it: a pale
// edge reads as a ring on deep skin, not as dirt. (The face's own dark
// details under it, a beauty spot or an outline, are not skin.)
#include <stb_image.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = BLOOM_ASSET_DIR;

struct Rgba {
  int w = 0, h = 0;
  std::vector<unsigned char> px;
  const unsigned char* at(int x, int y) const { return &px[(size_t(y) * size_t(w) + size_t(x)) * 4]; }
};

Rgba load(const std::string& file) {
  Rgba out;
  int n = 0;
  unsigned char* px = stbi_load((kAssets / file).c_str(), &out.w, &out.h, &n, 4);
  if (!px) return out;
  out.px.assign(px, px + size_t(out.w) * size_t(out.h) * 4);
  stbi_image_free(px);
  return out;
}

double luminance(double r, double g, double b) { return 0.2126 * r + 0.7152 * g + 0.0722 * b; }

// A dirt layer and the design point the screen centres it on.
struct Dirt {
  const char* file;
  int x, y;
};
constexpr Dirt kDirt[] = {{"spasection_dirty-face.png", 375, 587}, {"Spa_dirty_face_2.png", 373, 588}};
constexpr double kShownOpacity = 200 / 255.0;

}  // namespace

TEST(SpaPictures, DirtDarkensEverySkinItLiesOn) {
  constexpr double kSeen = 0.1;       // a dirt pixel this opaque (as shown) counts
  constexpr double kLighter = 1.0;    // rounding: no more lighter than this, in levels of 255
  constexpr double kDarkening = 12;   // the least mean darkening where the dirt is dense
  constexpr double kNotSkin = 25;     // this much darker than the skin's tone is a detail, not skin
  for (int girl = 1; girl <= 3; ++girl) {
    const Rgba skin = load("spa_char_" + std::to_string(girl) + ".png");
    ASSERT_FALSE(skin.px.empty()) << "spa_char_" << girl << ".png is missing";
    for (const Dirt& d : kDirt) {
      const Rgba dirt = load(d.file);
      ASSERT_FALSE(dirt.px.empty()) << d.file << " is missing";
      // the girl's canvas is the design space, top row at design y 1024
      const int left = d.x - dirt.w / 2, top = 1024 - (d.y + dirt.h / 2);
      auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < skin.w && y < skin.h; };
      // the skin's own tone: the median of the opaque pixels under the layer
      std::vector<double> tones;
      for (int y = top; y < top + dirt.h; ++y)
        for (int x = left; x < left + dirt.w; ++x)
          if (inside(x, y) && skin.at(x, y)[3] == 255)
            tones.push_back(luminance(skin.at(x, y)[0], skin.at(x, y)[1], skin.at(x, y)[2]));
      ASSERT_FALSE(tones.empty());
      std::nth_element(tones.begin(), tones.begin() + tones.size() / 2, tones.end());
      const double tone = tones[tones.size() / 2];
      double lightest = -1e9, dense_sum = 0;
      int dense = 0;
      for (int y = 0; y < dirt.h; ++y)
        for (int x = 0; x < dirt.w; ++x) {
          const int sx = left + x, sy = top + y;
          if (!inside(sx, sy)) continue;
          const unsigned char* s = skin.at(sx, sy);
          const unsigned char* p = dirt.at(x, y);
          const double a = p[3] / 255.0 * kShownOpacity;
          const double before = luminance(s[0], s[1], s[2]);
          if (s[3] < 255 || a < kSeen || before < tone - kNotSkin) continue;
          const double after = luminance(s[0] * (1 - a) + p[0] * a, s[1] * (1 - a) + p[1] * a, s[2] * (1 - a) + p[2] * a);
          lightest = std::max(lightest, after - before);
          if (a >= 0.3) dense_sum += before - after, ++dense;
        }
      EXPECT_LE(lightest, kLighter) << d.file << " makes girl " << girl << "'s skin lighter by " << lightest
                                    << " levels somewhere: it reads as a pale ring, not as dirt";
      ASSERT_GT(dense, 0) << d.file << " shows nowhere on girl " << girl;
      EXPECT_GE(dense_sum / dense, kDarkening)
          << d.file << " darkens girl " << girl << "'s skin by only " << dense_sum / dense << " levels";
    }
  }
}
