// The pictures the game ships are made small after drawing (bloom_shrink):
// every one keeps its size and its exact alpha edges, and every pixel stays
// within a fixed step of the drawing, whatever the screen shows it over.
// Also the shrinker's promise on pictures that are hard for a palette.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/Image.h"
#include "tools/shrink/Closeness.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = BLOOM_ASSET_DIR;
const fs::path kShrink = fs::path(BLOOM_BINARY_DIR) / "tools" / "shrink" / "bloom_shrink";

std::vector<std::string> pictureNames(const fs::path& manifest) {
  std::vector<std::string> names;
  std::ifstream in(manifest);
  for (std::string line; std::getline(in, line);) {
    const std::string name = line.substr(0, line.find('\t'));
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0) names.push_back(name);
  }
  return names;
}

// What is wrong with the shrunk picture against its drawing, or "".
std::string compare(const fs::path& drawnFile, const fs::path& shrunkFile) {
  engine::Image drawn, shrunk;
  std::string problem;
  if (!engine::decodePngFile(drawnFile.string(), drawn, problem)) return "drawing: " + problem;
  if (!engine::decodePngFile(shrunkFile.string(), shrunk, problem)) return "shrunk: " + problem;
  if (drawn.width != shrunk.width || drawn.height != shrunk.height)
    return "size " + std::to_string(shrunk.width) + "x" + std::to_string(shrunk.height) + " instead of " +
           std::to_string(drawn.width) + "x" + std::to_string(drawn.height);
  for (int y = 0; y < drawn.height; ++y)
    for (int x = 0; x < drawn.width; ++x) {
      const uint8_t *a = drawn.pixel(x, y), *b = shrunk.pixel(x, y);
      auto at = [x, y] { return " at (" + std::to_string(x) + ", " + std::to_string(y) + ")"; };
      if (!shrink::sameEdge(a, b))
        return "alpha " + std::to_string(b[3]) + " instead of " + std::to_string(a[3]) + at();
      if (shrink::pixelStep(a, b) > shrink::kMostStep)
        return "a step of " + std::to_string(shrink::pixelStep(a, b)) + at();
    }
  return "";
}

}  // namespace

TEST(ShrunkPictures, EveryPictureKeepsItsEdgesAndStaysCloseToItsDrawing) {
  const std::vector<std::string> names = pictureNames(kAssets / ".manifest" / "art.txt");
  ASSERT_FALSE(names.empty()) << "no pictures listed: build the 'assets' target first";
  uintmax_t drawnBytes = 0, shrunkBytes = 0;
  for (const std::string& name : names) {
    const fs::path drawn = kAssets / ".drawn" / name, shrunk = kAssets / name;
    ASSERT_TRUE(fs::exists(drawn)) << name << " has no drawing kept in .drawn/";
    EXPECT_EQ(compare(drawn, shrunk), "") << name;
    drawnBytes += fs::file_size(drawn);
    shrunkBytes += fs::file_size(shrunk);
  }
  // Flat cartoon art needs few colours: the shrinker must have worked at all.
  EXPECT_LT(shrunkBytes, drawnBytes) << "the pictures are no smaller than drawn";
}

// Pictures made to be hard for a palette: the shrinker keeps its promise on
// each (in a palette or, failing that, in full colour).
TEST(ShrunkPictures, HardPicturesKeepThePromise) {
  struct Case {
    const char* name;
    int w, h;
    std::function<void(int x, int y, uint8_t* px)> paint;
  };
  const Case cases[] = {
      // every alpha from 0 to 255 over a rainbow: far more colours than a palette has
      {"alpha_ramp.png", 256, 64,
       [](int x, int y, uint8_t* px) {
         px[0] = uint8_t(x), px[1] = uint8_t(255 - x), px[2] = uint8_t(y * 4), px[3] = uint8_t(x);
       }},
      // a single faint pixel in a transparent picture: its coverage must not vanish
      {"faint_dot.png", 40, 40,
       [](int x, int y, uint8_t* px) { px[0] = 200, px[1] = 40, px[2] = 90, px[3] = (x == 20 && y == 20) ? 1 : 0; }},
      // noise in every channel, opaque and translucent side by side
      {"noise.png", 128, 128,
       [](int x, int y, uint8_t* px) {
         unsigned v = unsigned(x * 7919 + y * 104729) * 2654435761u;
         px[0] = uint8_t(v >> 24), px[1] = uint8_t(v >> 16), px[2] = uint8_t(v >> 8);
         px[3] = x < 64 ? 255 : uint8_t(v);
       }},
      // nothing at all (the invisible markers)
      {"empty.png", 30, 30, [](int, int, uint8_t* px) { px[0] = px[1] = px[2] = px[3] = 0; }},
  };
  const fs::path dir = fs::temp_directory_path() / ("bloom_shrink_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / ".manifest");
  {
    std::ofstream list(dir / ".manifest" / "art.txt");
    for (const Case& c : cases) {
      engine::Image image;
      image.width = c.w, image.height = c.h;
      image.rgba.resize(size_t(c.w) * size_t(c.h) * 4);
      for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) c.paint(x, y, &image.rgba[(size_t(y) * size_t(c.w) + size_t(x)) * 4]);
      ASSERT_TRUE(engine::savePng(image, (dir / c.name).string(), true));
      list << c.name << "\t-\n";
    }
  }
  const std::string command =
      kShrink.string() + " " + dir.string() + " " + (dir / ".manifest").string() + " >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  for (const Case& c : cases) EXPECT_EQ(compare(dir / ".drawn" / c.name, dir / c.name), "") << c.name;
  fs::remove_all(dir);
}
