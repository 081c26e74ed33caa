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

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = BLOOM_ASSET_DIR;

struct Family {
    const char* item;
    const char* thumb;
    bool none;         // number 0 exists, fully transparent
    bool recoloured;   // the hue slider turns it
};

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
            EXPECT_GE(c.coloured * 2, c.visible)
                << name(f.item, n) << ": only " << c.coloured << " of " << c.visible
                << " visible pixels are coloured enough for the hue slider";
        }
    }
}
