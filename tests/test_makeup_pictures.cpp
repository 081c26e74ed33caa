// The makeup level's item pictures as the generator leaves them: every item
// the strip can offer exists with something to see, "none" is truly empty,
// and the families the hue slider recolours are coloured enough to answer it
// (turning the hue of a grey or pale picture changes nothing a child sees).
#include <stb_image.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "catalogue/MakeUp.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = BLOOM_ASSET_DIR;

struct Family {
  const char* item;
  const char* thumb;
  bool none;        // number 0 exists, fully transparent
  bool recoloured;  // the hue slider turns it
};

// clang-format off
const Family kFamilies[] = {
    {"makeup_hair_%d.png", "makeup_hair_thumb_%d.png", false, false},
    {"makeup_eyes_%d.png", "makeup_eye_thumb_%d.png", false, true},
    {"makeup_eye_shadow_%d.png", "makeup_eyeshadow_thumb_%d.png", true, true},
    {"makeup_eyelash_%d.png", "makeup_eyelash_thumb_%d.png", false, false},
    {"makeup_close_eyelash_%d.png", "makeup_eyelash_thumb_%d.png", false, false},
    {"makeup_eyebrow_%d.png", "makeup_eyebrow_thumb_%d.png", false, false},
    {"makeup_blush_%d.png", "makeup_blush_thumb_%d.png", true, true},
    {"makeup_lips_%d.png", "makeup_lips_thumb_%d.png", false, true},
    {"makeup_erring_%d.png", "makeup_erring_thumb_%d.png", true, false},
    {"makeup_necklace_%d.png", "makeup_necklace_thumb_%d.png", true, false},
};
// clang-format on

std::string name(const char* pattern, int n) {
  char buf[96];
  std::snprintf(buf, sizeof buf, pattern, n);
  return buf;
}

struct Coverage {
  bool loaded = false;
  int visible = 0;   // pixels with alpha above a trace
  int coloured = 0;  // of those, clearly saturated ones
};

Coverage measure(const std::string& file) {
  Coverage c;
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load((kAssets / file).c_str(), &w, &h, &n, 4);
  if (!px) return c;
  c.loaded = true;
  for (int i = 0; i < w * h; ++i) {
    const unsigned char* p = px + i * 4;
    if (p[3] < 40) continue;
    ++c.visible;
    const int hi = std::max({p[0], p[1], p[2]}), lo = std::min({p[0], p[1], p[2]});
    if (hi > 0 && hi - lo >= 0.35 * hi) ++c.coloured;
  }
  stbi_image_free(px);
  return c;
}

}  // namespace

TEST(MakeupPictures, EveryItemAndThumbnailShowsSomethingAndNoneIsEmpty) {
  for (const Family& f : kFamilies) {
    for (int n = 1; n <= 15; ++n) {
      const Coverage item = measure(name(f.item, n)), thumb = measure(name(f.thumb, n));
      ASSERT_TRUE(item.loaded) << name(f.item, n) << " is missing";
      ASSERT_TRUE(thumb.loaded) << name(f.thumb, n) << " is missing";
      EXPECT_GT(item.visible, 200) << name(f.item, n) << " shows almost nothing";
      EXPECT_GT(thumb.visible, 10000) << name(f.thumb, n) << " shows almost nothing";
    }
    if (f.none) {
      const Coverage none = measure(name(f.item, 0));
      ASSERT_TRUE(none.loaded) << name(f.item, 0) << " is missing";
      EXPECT_EQ(none.visible, 0) << name(f.item, 0) << " should be empty";
    }
  }
}

TEST(MakeupPictures, RecolourableItemsAreMostlySaturated) {
  for (const Family& f : kFamilies) {
    if (!f.recoloured) continue;
    for (int n = 1; n <= 15; ++n) {
      const Coverage c = measure(name(f.item, n));
      ASSERT_TRUE(c.loaded) << name(f.item, n);
      EXPECT_GE(c.coloured * 2, c.visible) << name(f.item, n) << ": only " << c.coloured << " of " << c.visible
                                           << " visible pixels are coloured enough for the hue slider";
    }
  }
}

namespace {

using Alpha = testing_support::AlphaPicture;

Alpha alpha_of(const std::string& file) { return testing_support::readAlpha((kAssets / file).string()); }

}  // namespace

// Hair frames the head: between the head's edge and a lock, a crown or a
// ponytail further out on the same line there is no see-through gap where
// the background would show beside the head, from the eyes up to the top of
// the skull; between the locks and a ponytail or a bun no gap either, up to
// the top of the temples (above them a crown's flowers may stand apart).
// Every hair of every family is measured: the spa's hair in each of its
// states, the makeup styles and the dress-up's twins on the full-length head.
TEST(MakeupPictures, HairLeavesNoGapBesideTheHead) {
  struct Heads {
    const char* girl;  // the head the hairs frame
    std::vector<std::string> hairs;
    double top;  // the canvas's top edge, and the lines below, in design units
    double eye_line, temples_top, skull_top;
  };
  std::vector<std::string> close = {"hair001_wet.png", "hair001.png", "Hair_blue.png", "Hair_red.png",
                                    "hair_conditioner.png"};
  const catalogue::Family& styles = catalogue::makeup::kHair.item;
  for (int n = 1; n <= styles.count; ++n) close.push_back(name(styles.pattern, n));
  std::vector<std::string> body;
  for (int n = 1; n <= styles.count; ++n) body.push_back(name("dressup_hair_%d.png", n));
  const Heads families[] = {
      {"spa_char_1.png", close, 1024, 612, 800, 880},
      {"dressup_character_1.png", body, 1012, 849, 915, 965},
  };
  constexpr int kSeam = 2;  // an edge against an edge may leave this much half-covered
  for (const Heads& f : families) {
    const Alpha girl = alpha_of(f.girl);
    ASSERT_FALSE(girl.a.empty()) << f.girl << " is missing";
    // picture rows of the design lines
    const int eye_row = int(f.top - f.eye_line), temples_row = int(f.top - f.temples_top);
    const int skull_row = int(f.top - f.skull_top);
    for (const std::string& file : f.hairs) {
      const Alpha h = alpha_of(file);
      ASSERT_EQ(h.w, girl.w) << file;
      ASSERT_EQ(h.h, girl.h) << file;
      int worst = 0, worst_row = 0;
      for (int y = skull_row; y <= eye_row; ++y) {
        int left = -1, right = -1;  // the head's own edges on this line
        for (int x = 0; x < girl.w; ++x)
          if (girl.at(x, y) >= 128) {
            if (left < 0) left = x;
            right = x;
          }
        if (left < 0) continue;
        for (int side : {-1, 1}) {
          int gap = 0, run = 0;
          for (int x = side < 0 ? left - 1 : right + 1; x >= 0 && x < girl.w; x += side) {
            if (h.at(x, y) >= 128) {  // hair further out: what lay between was a gap
              gap = std::max(gap, run);
              if (y < temples_row) break;
              run = 0;
              continue;
            }
            run = girl.at(x, y) < 64 && h.at(x, y) < 64 ? run + 1 : run;
          }
          if (gap > worst) worst = gap, worst_row = int(f.top) - y;
        }
      }
      EXPECT_LE(worst, kSeam) << file << " leaves a gap of " << worst << " pixels beside the head at design height "
                              << worst_row;
    }
  }
}
