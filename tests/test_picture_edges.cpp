// Every picture the generator draws keeps its whole outline and shadow inside
// its canvas: nothing visible touches the outermost pixels, or the screens
// would show a shape cut off by a straight edge. Only pictures meant to fill
// their canvas are exempt.
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "catalogue/Paint.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = BLOOM_ASSET_DIR;

enum Edge : unsigned { kTop = 1, kBottom = 2, kLeft = 4, kRight = 8, kAll = 15 };

// Pictures that reach some edges of their canvas on purpose.
// clang-format off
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
// clang-format on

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

namespace {

// The longest run of neighbouring lines across a picture whose outline, seen
// from one side, stands at exactly the same depth: a shape cut or faded
// along a straight line shows a long one, a drawn round edge a short one.
struct Flat {
  int run = 0;
  int width = 0;     // of the visible part, along the side
  const char* side;  // where the longest run is
  int depth = 0;     // its distance from that side of the canvas, in pixels
};

Flat flattest_side(const unsigned char* px, int w, int h) {
  auto opaque = [&](int x, int y) { return px[(size_t(y) * size_t(w) + size_t(x)) * 4 + 3] >= 128; };
  Flat worst{0, 0, "", 0};
  static const char* const kSides[] = {"bottom", "top", "left", "right"};
  // side 0 bottom, 1 top (per column); 2 left, 3 right (per row)
  for (int side = 0; side < 4; ++side) {
    const bool columns = side < 2;
    const int lines = columns ? w : h, depth = columns ? h : w;
    int run = 0, last = -1, first_seen = -1, last_seen = -1;
    for (int i = 0; i < lines; ++i) {
      int at = -1;
      for (int d = 0; d < depth && at < 0; ++d) {
        const int along = (side == 0 || side == 3) ? depth - 1 - d : d;
        if (columns ? opaque(i, along) : opaque(along, i)) at = d;
      }
      if (at < 0) {
        run = 0, last = -1;
        continue;
      }
      if (first_seen < 0) first_seen = i;
      last_seen = i;
      run = at == last ? run + 1 : 1;
      last = at;
      if (run > worst.run) worst = {run, worst.width, kSides[side], at};
    }
    worst.width = std::max(worst.width, last_seen - first_seen + 1);
  }
  return worst;
}

std::string numbered(const char* pattern, int n) {
  char name[96];
  std::snprintf(name, sizeof name, pattern, n);
  return name;
}

}  // namespace

// A face paint ends where its shape ends (a rounded muzzle, a jaw line, an
// ear's tip), never along a straight line where it was clipped or faded out.
// The full-length twins are the same drawing made small, where a few pixels
// of any gentle curve stand level, so the close-ups are the ones measured.
TEST(PictureEdges, FacePaintsEndInDrawnEdges) {
  const catalogue::Family& f = catalogue::paint::kMask;
  for (int n = 1; n <= f.count; ++n) {
    const std::string name = numbered(f.pattern, n);
    int w = 0, h = 0, channels = 0;
    unsigned char* px = stbi_load((kAssets / name).c_str(), &w, &h, &channels, 4);
    ASSERT_TRUE(px) << name << " cannot be read";
    const Flat flat = flattest_side(px, w, h);
    stbi_image_free(px);
    EXPECT_LT(flat.run, std::max(12, flat.width / 6))
        << name << " ends along a straight line " << flat.run << " pixels long, " << flat.depth << " pixels from its "
        << flat.side;
  }
}

namespace {

// The longest row of visible pixels that runs along each side of a
// picture, in the band of pixels nearest that side.
struct Cut {
  int run = 0;
  int depth = 0;  // the line's distance from the side, in pixels
};

constexpr const char* kSideNames[] = {"top", "bottom", "left", "right"};

std::array<Cut, 4> longest_runs_along_sides(const unsigned char* px, int w, int h, int band) {
  auto seen = [&](int x, int y) { return px[(size_t(y) * size_t(w) + size_t(x)) * 4 + 3] >= kVisibleAlpha; };
  std::array<Cut, 4> worst{};
  for (int side = 0; side < 4; ++side) {
    const bool rows = side < 2;
    const int length = rows ? w : h, across = rows ? h : w;
    for (int d = 0; d < std::min(band, across); ++d) {
      const int line = (side == 1 || side == 3) ? across - 1 - d : d;
      int run = 0;
      for (int i = 0; i < length; ++i) {
        run = (rows ? seen(i, line) : seen(line, i)) ? run + 1 : 0;
        if (run > worst[side].run) worst[side] = {run, d};
      }
    }
  }
  return worst;
}

}  // namespace

// Every face paint, close up and full length, is drawn whole inside its
// canvas: no straight run of paint lies along any side, where the canvas
// would have cut it.
TEST(PictureEdges, FacePaintsLieWholeInsideTheirCanvas) {
  constexpr int kBand = 8;     // pixels nearest each side
  constexpr int kLongest = 24; // a drawn round edge crosses the band sooner
  for (const catalogue::Family* f : {&catalogue::paint::kMask, &catalogue::paint::kBodyMask})
    for (int n = 1; n <= f->count; ++n) {
      const std::string name = numbered(f->pattern, n);
      int w = 0, h = 0, channels = 0;
      unsigned char* px = stbi_load((kAssets / name).c_str(), &w, &h, &channels, 4);
      ASSERT_TRUE(px) << name << " cannot be read";
      const std::array<Cut, 4> cuts = longest_runs_along_sides(px, w, h, kBand);
      stbi_image_free(px);
      for (int side = 0; side < 4; ++side)
        EXPECT_LE(cuts[side].run, kLongest)
            << name << " runs " << cuts[side].run << " visible pixels along its " << kSideNames[side] << ", "
            << cuts[side].depth << " pixels from it: the canvas cuts the paint";
    }
}

namespace {

// A face paint's alpha channel and where its canvas lies in design units.
struct PaintAlpha {
  int w = 0, h = 0;
  double left = 0, top = 0;  // design x of column 0, design y of row 0
  std::vector<unsigned char> a;
  // mean coverage (0..1) of the disc of radius r (design units) round (x, y)
  double cover(double x, double y, double r) const {
    double sum = 0;
    int n = 0;
    for (int py = int(top - y - r); py <= int(top - y + r); ++py)
      for (int px = int(x - left - r); px <= int(x - left + r); ++px) {
        const double dx = left + px + 0.5 - x, dy = top - py - 0.5 - y;
        if (dx * dx + dy * dy > r * r) continue;
        ++n;
        if (px >= 0 && py >= 0 && px < w && py < h) sum += a[size_t(py) * size_t(w) + size_t(px)] / 255.0;
      }
    return n ? sum / n : 0;
  }
};

PaintAlpha paint_alpha(const std::string& name, const catalogue::Family& f, double w, double h) {
  testing_support::AlphaPicture pic = testing_support::readAlpha((kAssets / name).string());
  PaintAlpha p;
  p.w = pic.w, p.h = pic.h, p.a = std::move(pic.a);
  if (p.w) p.left = f.centre.x - w / 2, p.top = f.centre.y + h / 2;
  return p;
}

}  // namespace

// The full-length twin of every face paint lies on the full-length face as
// the paint lies on the close-up one: nothing of it beyond the head, and at
// each place of the face (around the eyes, between them, the brows, the
// forehead, the cheeks and the nose) paint where the close-up has
// paint and bare skin where it has none.
TEST(PictureEdges, FullLengthFacePaintsLieOnTheFaceAsCloseUp) {
  struct Place {
    const char* what;
    double cx, cy, cr;  // close-up centre and radius
    double bx, by, br;  // full-length centre and radius
  };
  // clang-format off
  const Place places[] = {
      {"above the left eye", 293, 654, 6, 338, 868, 2.5}, {"above the right eye", 474, 654, 6, 398, 868, 2.5},
      {"below the left eye", 293, 570, 6, 338, 835, 2.5}, {"below the right eye", 474, 570, 6, 398, 835, 2.5},
      {"between the eyes", 383, 612, 8, 368, 849, 3},
      {"the left brow", 283, 690, 8, 336, 884, 3}, {"the right brow", 481, 690, 8, 400, 884, 3},
      {"the forehead", 383, 730, 10, 368, 895, 3},
      {"the left cheek", 294, 508, 10, 325, 813, 4}, {"the right cheek", 472, 508, 10, 411, 813, 4},
      {"the nose's bridge", 383, 560, 6, 368, 832, 2.5},
  };
  // clang-format on
  constexpr double kPainted = 0.6, kBare = 0.05;  // close-up coverage that counts as paint, as skin
  // the full-length head: the skull's ellipse over round cheeks down to the chin
  auto on_head = [](double x, double y) {
    const double dx = (x - 368) / 84, dy = (y - 866) / 101;
    return dx * dx + dy * dy <= 1 || (y < 866 && y >= 768 && std::abs(x - 368) <= 84);
  };
  for (int n = 1; n <= catalogue::paint::kBodyMask.count; ++n) {
    const std::string close_name = numbered(catalogue::paint::kMask.pattern, n);
    const std::string body_name = numbered(catalogue::paint::kBodyMask.pattern, n);
    const PaintAlpha close = paint_alpha(close_name, catalogue::paint::kMask, 330, 380);
    const PaintAlpha body = paint_alpha(body_name, catalogue::paint::kBodyMask, 600, 1000);
    ASSERT_FALSE(close.a.empty() || body.a.empty()) << close_name << " or " << body_name << " cannot be read";
    int off = 0;
    for (int py = 0; py < body.h; ++py)
      for (int px = 0; px < body.w; ++px)
        if (body.a[size_t(py) * size_t(body.w) + size_t(px)] >= 32 &&
            !on_head(body.left + px + 0.5, body.top - py - 0.5))
          ++off;
    EXPECT_EQ(off, 0) << body_name << " paints " << off << " pixels off the full-length head";
    for (const Place& p : places) {
      const double c = close.cover(p.cx, p.cy, p.cr), b = body.cover(p.bx, p.by, p.br);
      if (c >= kPainted) {
        EXPECT_GE(b, 0.35) << body_name << " leaves " << p.what << " bare where " << close_name << " paints it ("
                           << b << " against " << c << ")";
      }
      if (c <= kBare) {
        EXPECT_LE(b, 0.5) << body_name << " paints " << p.what << " where " << close_name << " leaves it bare (" << b
                          << ")";
      }
    }
  }
}
