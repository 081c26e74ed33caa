// What a picture file becomes once decoded: premultiplied colours over the
// box around its visible pixels (one clear texel of margin where the canvas
// has room), the bands of rows that cover every visible pixel, and opaque
// boxes that hold nothing but opaque texels. Pictures of odd and even sizes
// mix runs of opaque, clear and half-clear pixels, so that every way through
// the decoding is taken (eight pixels at a time and one by one).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "engine/Image.h"
#include "engine/Texture.h"

namespace {

using testing_support::TempDir;

struct Rgba {
  uint8_t r, g, b, a;
};

struct Pattern {
  const char* name;
  std::function<Rgba(int x, int y, int w, int h)> at;
};

// clang-format off
const std::vector<Pattern> kPatterns = {
    {"opaque everywhere", [](int x, int y, int, int) { return Rgba{uint8_t(x * 7), uint8_t(y * 5), 200, 255}; }},
    // Colour left in clear pixels must not show through.
    {"clear everywhere, colour left in", [](int, int, int, int) { return Rgba{90, 80, 70, 0}; }},
    {"every alpha", [](int x, int y, int, int) {
       return Rgba{uint8_t(x * 13), 250, uint8_t(y * 3), uint8_t((x * 37 + y * 11) % 256)}; }},
    // Runs of eight that start anywhere: opaque, clear with colour, half clear.
    {"runs", [](int x, int y, int, int) {
       switch (((x + y) / 8) % 3) {
         case 0: return Rgba{200, uint8_t(x), uint8_t(y), 255};
         case 1: return Rgba{255, 255, 255, 0};
         default: return Rgba{uint8_t(y), 40, 255, uint8_t(1 + x % 254)};
       }
     }},
    {"one pixel in the middle", [](int x, int y, int w, int h) {
       return x == w / 2 && y == h / 2 ? Rgba{10, 20, 30, 255} : Rgba{90, 80, 70, 0}; }},
    // A figure on a wide clear canvas, with an opaque middle.
    {"a figure", [](int x, int y, int w, int h) {
       const int dx = std::abs(2 * x - w), dy = std::abs(2 * y - h);
       if (dx > w / 2 || dy > h / 2) return Rgba{1, 2, 3, 0};
       return Rgba{uint8_t(x), uint8_t(y), 9, uint8_t(dx > w / 3 ? 100 : 255)};
     }},
    // Two opaque posts far apart, the second short (within one band of
    // rows): a wide canvas is cut in bands around them.
    {"two posts", [](int x, int y, int w, int) {
       const bool post = x < 16 || (x >= w - 32 && x < w - 16 && y >= 8 && y < 24);
       return post ? Rgba{70, 60, 50, 255} : Rgba{0, 0, 0, 0}; }},
};
// clang-format on

const std::vector<std::pair<int, int>> kSizes = {{1, 1}, {7, 3}, {8, 8}, {9, 40}, {17, 33}, {64, 70}, {100, 65}};

uint8_t premultiplied(uint8_t c, uint8_t a) { return uint8_t((c * a + 127) / 255); }

TEST(PictureDecode, PixelsBoxBandsAndOpaqueBoxesMatchWhatThePictureShows) {
  TempDir dir;
  engine::TextureCache& cache = engine::TextureCache::shared();
  for (const Pattern& pattern : kPatterns) {
    for (auto [w, h] : kSizes) {
      SCOPED_TRACE(std::string(pattern.name) + " " + std::to_string(w) + "x" + std::to_string(h));
      engine::Image image{w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4)};
      int minX = w, maxX = -1, minY = h, maxY = -1;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const Rgba c = pattern.at(x, y, w, h);
          uint8_t* p = &image.rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
          p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
          if (c.a) minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = y;
        }
      const std::string file = dir.file(std::string("p") + std::to_string(w) + "x" + std::to_string(h) + ".png");
      ASSERT_TRUE(engine::savePng(image, file, true));
      auto t = cache.get(file);
      ASSERT_TRUE(t);
      ASSERT_TRUE(t->ensureDecoded());

      const bool blank = maxX < 0;
      EXPECT_EQ(t->blank, blank);
      if (blank) minX = maxX = minY = maxY = 0;
      const int x0 = std::max(0, minX - 1), x1 = std::min(w - 1, maxX + 1);
      const int y0 = std::max(0, minY - 1), y1 = std::min(h - 1, maxY + 1);
      const bool whole = x0 == 0 && y0 == 0 && x1 == w - 1 && y1 == h - 1;
      EXPECT_EQ(t->trimmed(), !whole);
      const int kx = t->trimmed() ? t->keptX : 0, ky = t->trimmed() ? t->keptY : 0;
      EXPECT_EQ(kx, x0);
      EXPECT_EQ(ky, y0);
      ASSERT_EQ(t->storedWidth(), x1 - x0 + 1);
      ASSERT_EQ(t->storedHeight(), y1 - y0 + 1);
      ASSERT_EQ(t->storedPixelBytes(), t->bytes());

      // Canvas texel (x, y) as stored.
      auto stored = [&](int x, int y) {
        return &t->storedPixels()[(size_t(y - ky) * size_t(t->storedWidth()) + size_t(x - kx)) * 4];
      };
      int wrong = 0;
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
          const uint8_t* want = image.pixel(x, y);
          const uint8_t* got = stored(x, y);
          for (int c = 0; c < 3; ++c) wrong += got[c] != premultiplied(want[c], want[3]);
          wrong += got[3] != want[3];
        }
      EXPECT_EQ(wrong, 0);

      // Every visible pixel lies in a band (when the picture is cut in bands).
      int uncovered = 0;
      if (!t->bands.empty())
        for (int y = 0; y < h; ++y)
          for (int x = 0; x < w; ++x)
            if (image.pixel(x, y)[3] && std::none_of(t->bands.begin(), t->bands.end(), [&](const auto& b) {
                  return x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1;
                }))
              ++uncovered;
      EXPECT_EQ(uncovered, 0);
      // An opaque box holds only opaque texels.
      int seeThrough = 0;
      for (const auto& b : t->opaque)
        for (int y = b.y0; y < b.y1; ++y)
          for (int x = b.x0; x < b.x1; ++x) seeThrough += image.pixel(x, y)[3] != 255;
      EXPECT_EQ(seeThrough, 0);
      if (std::string(pattern.name) == "two posts" && w >= 100) {
        EXPECT_FALSE(t->bands.empty());
      }
      // A wholly opaque picture wide and tall enough has an opaque box.
      if (std::string(pattern.name) == "opaque everywhere" && w >= 16 && h >= 8) {
        EXPECT_FALSE(t->opaque.empty());
      }
      cache.clear();
    }
  }
}

}  // namespace
