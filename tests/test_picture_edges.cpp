// Every picture the generator draws keeps its whole outline and shadow inside
// its canvas: nothing visible touches the outermost pixels, or the screens
// would show a shape cut off by a straight edge. Only pictures meant to fill
// their canvas are exempt.
#include <stb_image.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = BLOOM_ASSET_DIR;

enum Edge : unsigned { kTop = 1, kBottom = 2, kLeft = 4, kRight = 8, kAll = 15 };

// Pictures that reach some edges of their canvas on purpose.
const std::map<std::string, unsigned> kMeantToReach = {
    // backgrounds, stretched over the whole screen
    {"mainscreen_bg.png", kAll}, {"Select_Character_BG.png", kAll}, {"levelscreen_bg.png", kAll},
    {"spasection_bg.png", kAll}, {"stub_background.png", kAll}, {"dressup_bg_1.png", kAll},
    {"dressup_bg_2.png", kAll}, {"dressup_bg_3.png", kAll}, {"makeup_bg.png", kAll},
    // the desk strip runs off both sides and the bottom of the screen
    {"spasection_toolpanel.png", kAll},
    // the close-up girl's shoulders go on below the desk, which hides the cut
    {"spa_char_1.png", kBottom}, {"spa_char_2.png", kBottom}, {"spa_char_3.png", kBottom},
    // the title girl stands on the screen's bottom edge, seen from the knees up
    {"mainscreen_charector_1.png", kBottom}, {"mainscreen_charector_11.png", kBottom},
};

// A pixel this opaque (of 255) can be seen on any background.
constexpr int kVisibleAlpha = 12;

// How many of the outermost pixels are visible, on the edges not allowed.
int visible_border_pixels(const fs::path& png, unsigned allowed, int& w, int& h) {
    int channels = 0;
    unsigned char* px = stbi_load(png.c_str(), &w, &h, &channels, 4);
    if (!px) return -1;
    auto seen = [&](int x, int y) { return px[(size_t(y) * size_t(w) + size_t(x)) * 4 + 3] >= kVisibleAlpha; };
    int count = 0;
    for (int x = 0; x < w; ++x) {
        if (!(allowed & kTop)) count += seen(x, 0);
        if (!(allowed & kBottom)) count += seen(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        if (!(allowed & kLeft)) count += seen(0, y);
        if (!(allowed & kRight)) count += seen(w - 1, y);
    }
    stbi_image_free(px);
    return count;
}

}  // namespace

TEST(PictureEdges, NoPictureIsCutByItsCanvas) {
    std::ifstream list(kAssets / ".manifest" / "art.txt");
    ASSERT_TRUE(list) << "no picture list: build the 'assets' target first";
    int checked = 0;
    for (std::string line; std::getline(list, line);) {
        const std::string name = line.substr(0, line.find('\t'));
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".png") != 0) continue;
        const auto meant = kMeantToReach.find(name);
        // the app icons are tiles that fill their square
        const bool tile = name.rfind("app_icon_", 0) == 0;
        const unsigned allowed = meant != kMeantToReach.end() ? meant->second : tile ? kAll : 0u;
        if (allowed == kAll) continue;
        int w = 0, h = 0;
        const int n = visible_border_pixels(kAssets / name, allowed, w, h);
        ASSERT_GE(n, 0) << name << " cannot be read";
        EXPECT_EQ(n, 0) << name << " (" << w << "x" << h << ") has " << n << " visible pixels on its border";
        ++checked;
    }
    EXPECT_GT(checked, 0);
}
