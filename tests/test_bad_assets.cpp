// The game on a private copy of its assets with one file damaged at a time,
// the way a disk or a careless copy damages files: for each, the game does
// not crash, says what is wrong in one log line that names the file, and
// play goes on from the title through the level map into a level.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Classes/GameApp.h"
#include "engine/Audio.h"
#include "engine/Image.h"
#include "Classes/GameState.h"
#include "TestSupport.h"
#include "platform/Harness.h"

namespace {

namespace fs = std::filesystem;
using testing_support::LogCapture;
using testing_support::TempDir;

using Bytes = std::string;

uint32_t crc(const Bytes& b, size_t from, size_t n) {
  uint32_t c = 0xffffffffu;
  for (size_t i = from; i < from + n; ++i) {
    c ^= uint8_t(b[i]);
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
  }
  return c ^ 0xffffffffu;
}

void putBigEndian(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + size_t(i)] = char(v >> (24 - 8 * i));
}

// The ways a file is damaged. Each takes the good bytes and gives the bad.
Bytes nothing(const Bytes&) { return {}; }
Bytes firstHalf(const Bytes& b) { return b.substr(0, b.size() / 2); }
Bytes wrongMagic(const Bytes& b) { return "GIF89a\x01\x00" + b.substr(8); }
Bytes hugeHeader(const Bytes& b) {  // a PNG header claiming 100000 x 100000, checksum and all
  Bytes out = b;
  putBigEndian(out, 16, 100000);
  putBigEndian(out, 20, 100000);
  putBigEndian(out, 29, crc(out, 12, 17));
  return out;
}
// The picture's own chunks up to its data (the header, and a palette picture's
// palette), then a data chunk with nothing in it, then the end.
Bytes emptyFirstData(const Bytes& b) {
  const size_t data = b.find("IDAT") - 4;
  Bytes out = b.substr(0, data) + Bytes("\0\0\0\0IDAT", 8) + "????" + Bytes("\0\0\0\0IEND", 8) + "????";
  putBigEndian(out, data + 8, crc(out, data + 4, 4));
  putBigEndian(out, data + 20, crc(out, data + 16, 4));
  return out;
}
Bytes brokenXml(const Bytes& b) {
  Bytes out = b;
  out.replace(out.find("<dict>"), 6, "<dict");
  return out;
}
Bytes renamePicture(const Bytes& b, const std::string& to) {
  const std::string open = "<key>textureFileName</key>";
  size_t at = b.find("<string>", b.find(open)) + 8;
  return b.substr(0, at) + to + b.substr(b.find("</string>", at));
}
Bytes flipped(const Bytes& b) {
  Bytes out = b;
  for (size_t i = 300; i < out.size(); i += 7) out[i] = char(out[i] ^ 0x5a);
  return out;
}

struct Case {
  const char* name;
  const char* file;
  std::function<Bytes(const Bytes&)> damage;  // empty: the file is removed
  const char* said;                           // what the one log line says
  const char* endsOn = "HairSpa";             // where the walk through the game ends
  bool early = false;                         // the title's pictures named before the window opens, as the game starts
};

const std::vector<Case>& cases() {
  // clang-format off
  static const std::vector<Case> all = {
      {"picture missing", "mainscreen_bg.png", nullptr, "missing picture"},
      // A picture is spoken of once a run, so each case damages another one.
      {"picture of zero bytes", "mainscreen_title.png", nothing, "cannot be decoded: the file is empty"},
      {"picture truncated", "Select_Character_BG.png", firstHalf, "truncated"},
      {"picture with the wrong magic", "home.png", wrongMagic, "not a PNG file"},
      {"picture with a huge declared size", "levelscreen_bg.png", hugeHeader, "more than 4096 on a side"},
      {"picture whose data begins with an empty chunk", "more.png", emptyFirstData, "begins with an empty chunk"},
      // The level button's picture: without it level 1 cannot be opened, and
      // above all it must not become a screen-wide button that opens it.
      // The same when the game names the title's pictures before its window opens.
      {"title picture missing, named early", "mainscreen_charector_1.png", nullptr, "missing picture", "HairSpa",
       true},
      {"title picture truncated, named early", "star.png", firstHalf, "truncated", "HairSpa", true},
      {"level button with a huge declared size", "Level_1.png", hugeHeader, "more than 4096", "Level_Screen"},
      {"effect missing", "puzzleExplosion.plist", nullptr, "missing file"},
      {"effect of zero bytes", "puzzleExplosion.plist", nothing, "the file is empty"},
      {"effect that is not XML", "puzzleExplosion.plist", brokenXml, "not XML"},
      {"effect truncated", "puzzleExplosion.plist", firstHalf, "not XML"},
      {"effect whose picture is missing and not embedded", "puzzleExplosion.plist",
       [](const Bytes& b) { return renamePicture(b, "no_such_star.png"); }, "none embedded"},
      {"effect whose picture lies outside the game", "puzzleExplosion.plist",
       [](const Bytes& b) { return renamePicture(b, "../../../../etc/passwd"); }, "refused"},
      {"effect whose picture is damaged", "particle_star.png", firstHalf, "truncated"},
      {"music missing", "BG.mp3", nullptr, "is missing"},
      {"music corrupt", "BG.mp3", flipped, "cannot be decoded"},
      {"music of zero bytes", "BG.mp3", nothing, "the file is empty"},
      {"sound corrupt", "Click_1.mp3", flipped, "cannot be decoded"},
      {"sound of zero bytes", "Click_1.mp3", nothing, "the file is empty"},
      {"sound truncated", "Click_1.mp3", firstHalf, "truncated"},
  };
  // clang-format on
  return all;
}

Bytes slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Draws through the GL driver (see tests/CMakeLists.txt for the name).
class BadAssetsPixels : public ::testing::TestWithParam<size_t> {
 protected:
  static void SetUpTestSuite() {
    assets_ = std::make_unique<TempDir>();
    for (const auto& entry : fs::directory_iterator(BLOOM_ASSET_DIR))
      if (entry.is_regular_file()) place(entry.path().filename().string());
  }
  static void TearDownTestSuite() { assets_.reset(); }
  void SetUp() override { resetGameState(); }

  // Puts the good file into the copy: a link where the disk allows it (the
  // copy is only ever changed by replacing a file, so the original is safe).
  static void place(const std::string& name) {
    const fs::path from = fs::path(BLOOM_ASSET_DIR) / name, to = fs::path(assets_->path()) / name;
    std::error_code ec;
    fs::remove(to, ec);
    fs::create_hard_link(from, to, ec);
    if (ec) fs::copy_file(from, to);
  }

  static std::unique_ptr<TempDir> assets_;
};
std::unique_ptr<TempDir> BadAssetsPixels::assets_;

TEST_P(BadAssetsPixels, TheGameSaysSoOnceAndGoesOn) {
  const Case& c = cases()[GetParam()];
  const fs::path file = fs::path(assets_->path()) / c.file;
  const Bytes good = slurp(file);
  ASSERT_FALSE(good.empty()) << c.file;
  fs::remove(file);
  if (c.damage) std::ofstream(file, std::ios::binary) << c.damage(good);

  std::vector<std::string> said;
  std::string scene;
  {
    LogCapture log;
    platform::HarnessOptions o;
    o.assetDir = assets_->path();
    o.graphics = true;
    o.width = 288, o.height = 512;  // every frame drawn, at a quarter of the pixels
    if (c.early) o.firstPictures = GameApp::firstPictures();
    platform::Harness h(o);
    ASSERT_TRUE(h.launch(std::make_unique<GameApp>()));
    // Every step draws, so that each picture is decoded and drawn.
    auto step = [&h](double seconds) {
      for (long i = 0; i < long(seconds * 60); ++i) {
        h.frame();
        if (h.renderer()) h.director().drawFrame(*h.renderer());
      }
    };
    step(3.5);
    h.tap(600, 360);  // play
    step(3.1);
    h.tap(384, 480);  // the girl in front
    step(1.0);
    EXPECT_EQ(h.sceneName(), "Level_Screen");
    h.tap(598, 383);  // level 2, locked
    step(1.2);
    EXPECT_EQ(h.sceneName(), "Level_Screen");
    h.tap(160, 186);  // level 1, a little off its centre
    step(1.5);
    scene = h.sceneName();
    for (const std::string& line : log.lines)
      if (line.find(c.file) != std::string::npos) said.push_back(line);
  }
  place(c.file);

  EXPECT_EQ(scene, c.endsOn);
  ASSERT_EQ(said.size(), 1u) << ::testing::PrintToString(said);
  EXPECT_NE(said[0].find(c.said), std::string::npos) << said[0];
}

INSTANTIATE_TEST_SUITE_P(EachDamage, BadAssetsPixels, ::testing::Range<size_t>(0, cases().size()),
                         [](const ::testing::TestParamInfo<size_t>& param) {
                           std::string name = cases()[param.param].name;
                           std::replace_if(
                               name.begin(), name.end(), [](char ch) { return !std::isalnum(ch); }, '_');
                           return name;
                         });

// What the sound check takes for damage: not a tag after the sound, but
// anything that breaks the run of frames before the sound ends.
TEST(BadAssets, SoundCheckTellsDamageFromATrailer) {
  Bytes frame("\xff\xfb\x90\x00", 4);  // MPEG-1 layer III, 128 kbit/s, 44.1 kHz: 417 bytes
  frame.resize(417, '\x11');
  Bytes sound;
  for (int i = 0; i < 12; ++i) sound += frame;
  auto check = [](const Bytes& b) {
    return engine::checkMp3(reinterpret_cast<const unsigned char*>(b.data()), b.size());
  };
  EXPECT_EQ(check(sound), "");
  EXPECT_EQ(check(sound + "APETAGEX and the rest of a tag"), "");
  EXPECT_EQ(check(Bytes("ID3\x03\x00\x00\x00\x00\x00\x05"
                        "abcde",
                        15) +
                  sound),
            "");
  Bytes damaged = sound;
  damaged[417 * 5] = 'x';
  EXPECT_NE(check(damaged).find("damaged data after 5 sound frame(s)"), std::string::npos) << check(damaged);
  EXPECT_NE(check(sound.substr(0, sound.size() - 100)).find("truncated"), std::string::npos);
  EXPECT_NE(check("").find("empty"), std::string::npos);
  EXPECT_NE(check("just some words that are not sound").find("no sound frames"), std::string::npos);
}

// The checks refuse damaged files, never the game's own.
TEST(BadAssets, EveryShippedPictureAndSoundPassesTheChecks) {
  int pictures = 0, sounds = 0;
  for (const auto& entry : fs::directory_iterator(BLOOM_ASSET_DIR)) {
    const std::string path = entry.path().string(), ext = entry.path().extension().string();
    if (ext == ".png") {
      int w = 0, h = 0;
      std::string problem;
      EXPECT_EQ(engine::checkPngFile(path, w, h, problem), engine::PngCheck::Good) << path << ": " << problem;
      ++pictures;
    } else if (ext == ".mp3") {
      EXPECT_EQ(engine::checkMp3File(path), "") << path;
      ++sounds;
    }
  }
  EXPECT_GT(pictures, 100);
  EXPECT_GT(sounds, 10);
}

}  // namespace
