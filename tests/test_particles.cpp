// Particle effects: reading effect files (good and broken ones), how many
// particles an emitter gives over time, when it stops, where particles are
// born as the emitter moves, and that a seed replays the same sparkles.
#include <stb_image.h>
#include <stb_image_write.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/ParticleEmitter.h"
#include "platform/Harness.h"
#include "TestSupport.h"

namespace fs = std::filesystem;
using engine::ParticleDescription;
using engine::ParticleEmitter;

namespace {

using namespace testing_support;

// A w x h picture of one colour, as PNG bytes.
std::string pngBytes(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  // The row stride handed to the writer is w * 4, so the pixels must stay tightly packed: four
  // bytes each, with no padding at the end of a row.
  std::vector<uint8_t> pixels;
  for (int i = 0; i < w * h; ++i) pixels.insert(pixels.end(), {r, g, b, a});
  std::string out;
  stbi_write_png_to_func(
      [](void* ctx, void* data, int size) {
        // The writer hands its output to this callback. Appending keeps the result whole however
        // many pieces arrive, and the explicit size matters because PNG data contains zero bytes.
        static_cast<std::string*>(ctx)->append(static_cast<char*>(data), size_t(size));
      },
      &out, w, h, 4, pixels.data(), w * 4);
  return out;
}

// Bit-by-bit CRC-32 in the reflected form that gzip expects in its trailer: start from all ones,
// feed the low bit first, invert at the end. Slow but free of tables, which is enough for the tiny
// pictures used here.
uint32_t crc32(const std::string& data) {
  uint32_t crc = 0xffffffffu;
  for (unsigned char c : data) {
    crc ^= c;
    // The subtraction turns the low bit into a mask: 1 becomes 0xffffffff and 0 stays 0, so the
    // polynomial is mixed in only when a set bit is shifted out.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// Appends the lowest bytes of v, least significant first: 0x1234 with two bytes gives 0x34, then
// 0x12. Higher bits are dropped.
void putLe(std::string& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
}

// gzip without compression: one stored deflate block.
std::string gzipStored(const std::string& data) {
  // The length of 10 must be given, because the header contains zero bytes and a plain C string
  // would end at the first of them.
  std::string out("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\xff", 10);
  // Marks the block as both the last one and a stored one, so the raw bytes can follow after the
  // two length fields.
  out.push_back('\x01');
  // A stored block has a 16-bit length, so the input must stay below 65536 bytes.
  putLe(out, uint32_t(data.size()), 2);
  // The length again with its bits inverted, which a decoder compares with the first: 16 bytes
  // give 0x0010 and then 0xffef.
  putLe(out, uint32_t(~data.size() & 0xffff), 2);
  out += data;
  // The trailer describes the unpacked data: its checksum first, then its size. A reader that
  // verifies them rejects the stream if either is wrong or the two are swapped.
  putLe(out, crc32(data), 4);
  putLe(out, uint32_t(data.size()), 4);
  return out;
}

// Packs three bytes into 24 bits and writes them as four digits of six bits each. A short last
// group is padded: the single byte "M" becomes "TQ==". Empty input gives an empty string.
std::string base64(const std::string& data) {
  static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < data.size(); i += 3) {
    const size_t left = data.size() - i;
    // Going through uint8_t first keeps bytes above 0x7f from being sign-extended and spilling
    // ones over the other bits.
    uint32_t n = uint32_t(uint8_t(data[i])) << 16;
    if (left > 1) n |= uint32_t(uint8_t(data[i + 1])) << 8;
    if (left > 2) n |= uint32_t(uint8_t(data[i + 2]));
    out += digits[(n >> 18) & 63];
    out += digits[(n >> 12) & 63];
    out += left > 1 ? digits[(n >> 6) & 63] : '=';
    out += left > 2 ? digits[n & 63] : '=';
  }
  return out;
}

using Settings = std::map<std::string, std::string>;

// A still, long-lived effect: particles stay where they are born.
Settings stillEffect() {
  // The base that the tests alter one setting at a time. At 20 births a second and a life of 10 s,
  // nothing dies in a test of a few seconds, so counts are simply rate times time until the cap of
  // 100. A duration of -1 means endless, and a finish size of -1 leaves particles at their start
  // size.
  return {{"maxParticles", "<integer>100</integer>"},
          {"duration", "<real>-1</real>"},
          {"particleLifespan", "<real>10</real>"},
          {"emissionRate", "<real>20</real>"},
          {"emitterType", "<integer>0</integer>"},
          {"angle", "<real>90</real>"},
          {"speed", "<real>0</real>"},
          {"startParticleSize", "<real>8</real>"},
          {"finishParticleSize", "<real>-1</real>"},
          {"startColorRed", "<real>1</real>"},
          {"startColorGreen", "<real>1</real>"},
          {"startColorBlue", "<real>1</real>"},
          {"startColorAlpha", "<real>1</real>"},
          {"finishColorRed", "<real>1</real>"},
          {"finishColorGreen", "<real>1</real>"},
          {"finishColorBlue", "<real>1</real>"},
          {"finishColorAlpha", "<real>1</real>"},
          {"blendFuncSource", "<integer>770</integer>"},
          {"blendFuncDestination", "<integer>771</integer>"},
          {"textureFileName", "<string>dot.png</string>"}};
}

// Takes the base by value, so the caller's settings stay as they were. A key that the base lacks
// is added, one that it has is replaced.
Settings with(Settings s, const Settings& changes) {
  for (auto& [key, value] : changes) {
    // An empty value means "leave this key out of the file", which is how the tests build effects
    // with a missing setting.
    if (value.empty())
      s.erase(key);
    else
      s[key] = value;
  }
  return s;
}

// Values are pasted in as they are, so they must already carry their own XML tags. Because
// Settings is a sorted map, the keys come out in alphabetical order, whatever order a test lists
// them in.
std::string plist(const Settings& s) {
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n<dict>\n";
  for (auto& [key, value] : s) out += "\t<key>" + key + "</key>\n\t" + value + "\n";
  return out + "</dict>\n</plist>\n";
}

// A directory holding the effect's picture "dot.png" (4 x 4 white).
struct EffectDir {
  TempDir dir;
  // The picture is written before any effect, so the default textureFileName finds a file next to
  // the description. Tests recognise it by its width of 4.
  EffectDir() { dir.write("dot.png", pngBytes(4, 4, 255, 255, 255, 255)); }
  // Writing under a name already in use replaces that file, which the re-reading test depends on.
  std::string effect(const std::string& name, const Settings& s) const {
    dir.write(name, plist(s));
    return dir.file(name);
  }
};

// Expects data that is already compressed, or deliberately damaged, and only adds the text
// encoding and the tag.
std::string imageData(const std::string& packed) { return "<string>" + base64(packed) + "</string>"; }

}  // namespace

// --- reading effect files

struct GoodFile {
  // One row of the table: changes are laid over stillEffect(), and check then looks at the
  // description that was read.
  const char* name;
  Settings changes;
  std::function<void(const ParticleDescription&)> check;
  std::string before = "";  // bytes ahead of the description's text
};

TEST(ParticleFile, GoodFilesGiveEmittersWithTheirSettings) {
  // Its 2 x 3 size differs from the 4 x 4 dot.png, so a test can tell which of the two pictures
  // was loaded.
  const std::string halfRedPng = pngBytes(2, 3, 255, 0, 0, 128);
  // Shared by the rows whose picture name carries a folder. The name must be cut down to its last
  // part, with either kind of slash, and the width of 2 proves that the embedded picture was
  // taken.
  const auto embeddedStar = [](const ParticleDescription& d) {
    ASSERT_TRUE(d.texture);
    EXPECT_EQ(d.texture->width, 2);
    EXPECT_EQ(d.textureFileName, "star.png");
  };
  const GoodFile files[] = {
      {"gravity effect, rate from count and life",
       {{"emissionRate", ""},
        {"maxParticles", "<integer>50</integer>"},
        {"particleLifespan", "<real>2</real>"},
        {"duration", "<real>0.5</real>"},
        {"gravityy", "<real>-40</real>"},
        {"speed", "<real>30</real>"}},
       [](const ParticleDescription& d) {
         EXPECT_EQ(d.maxParticles, 50);
         // With no emissionRate in the file, the rate is the particle count over the lifespan: 50
         // / 2 = 25.
         EXPECT_FLOAT_EQ(d.emissionRate, 25);
         EXPECT_FLOAT_EQ(d.duration, 0.5f);
         EXPECT_FLOAT_EQ(d.gravity.y, -40);
         EXPECT_FLOAT_EQ(d.speed, 30);
         EXPECT_EQ(d.mode, ParticleDescription::Mode::Gravity);
         // The factors used for drawing are not simply those of the file: the source factor 770
         // comes out as 1, while 0x0303 is the file's own 771.
         EXPECT_EQ(d.drawBlend(), (engine::BlendFunc{1, 0x0303}));
         ASSERT_TRUE(d.texture);
         EXPECT_EQ(d.texture->width, 4);
       }},
      {"additive radius effect",
       {{"emitterType", "<integer>1</integer>"},
        {"maxRadius", "<real>80</real>"},
        {"minRadius", "<real>5</real>"},
        {"rotatePerSecond", "<real>45</real>"},
        {"blendFuncDestination", "<integer>1</integer>"}},
       [](const ParticleDescription& d) {
         EXPECT_EQ(d.mode, ParticleDescription::Mode::Radius);
         EXPECT_FLOAT_EQ(d.maxRadius, 80);
         EXPECT_FLOAT_EQ(d.minRadius, 5);
         EXPECT_FLOAT_EQ(d.rotatePerSecond, 45);
         EXPECT_EQ(d.drawBlend(), (engine::BlendFunc{1, 1}));
       }},
      {"numbers written as strings and booleans",
       {{"speed", "<string> 12.5 </string>"}, {"rotationIsDir", "<true/>"}, {"yCoordFlipped", "<integer>-1</integer>"}},
       [](const ParticleDescription& d) {
         // The spaces around the number in the file must not make it a bad number.
         EXPECT_FLOAT_EQ(d.speed, 12.5f);
         EXPECT_TRUE(d.rotationIsDirection);
         EXPECT_FLOAT_EQ(d.yCoordFlipped, -1);
       }},
      {"picture embedded, named file missing",
       {{"textureFileName", "<string>gone.png</string>"}, {"textureImageData", imageData(gzipStored(halfRedPng))}},
       [](const ParticleDescription& d) {
         ASSERT_TRUE(d.texture);
         EXPECT_EQ(d.texture->width, 2);
         EXPECT_EQ(d.texture->height, 3);
         ASSERT_EQ(d.texture->pixels.size(), 2u * 3u * 4u);
         // Premultiplied like every picture of the game.
         EXPECT_EQ(d.texture->pixels[0], 128);
         // Full red at alpha 128 is stored as 255 * 128 / 255 = 128, while alpha itself is
         // unchanged.
         EXPECT_EQ(d.texture->pixels[3], 128);
       }},
      // Made with other tools, named where the picture was drawn: the embedded one is used.
      {"picture embedded, named with a folder",
       {{"textureFileName", "<string>images/effects/star.png</string>"},
        {"textureImageData", imageData(gzipStored(halfRedPng))}},
       embeddedStar},
      {"picture embedded, named with a Windows folder",
       {{"textureFileName", "<string>C:\\art\\..\\star.png</string>"},
        {"textureImageData", imageData(gzipStored(halfRedPng))}},
       embeddedStar},
      {"picture embedded, no name",
       {{"textureFileName", "<string></string>"}, {"textureImageData", imageData(gzipStored(halfRedPng))}},
       [](const ParticleDescription& d) {
         ASSERT_TRUE(d.texture);
         EXPECT_EQ(d.texture->height, 3);
       }},
      {"saved with a byte-order mark",
       {{"speed", "<real>30</real>"}},
       [](const ParticleDescription& d) { EXPECT_FLOAT_EQ(d.speed, 30); },
       "\xEF\xBB\xBF"},
  };
  for (const GoodFile& f : files) {
    SCOPED_TRACE(f.name);
    // Each row gets a harness of its own. It is declared first and so destroyed last, after the
    // emitter made under it.
    platform::Harness h;
    EffectDir dir;
    // Capturing starts before the emitter is created, so a complaint made while loading is caught.
    LogCapture log;
    dir.dir.write("fx.plist", f.before + plist(with(stillEffect(), f.changes)));
    auto emitter = ParticleEmitter::create(dir.dir.file("fx.plist"));
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    EXPECT_FALSE(emitter->isEmpty());
    EXPECT_TRUE(emitter->isActive());
    f.check(emitter->description());
  }
}

struct BrokenFile {
  const char* name;
  std::string content;  // empty: the file does not exist
  // A piece of text that the log line must contain, not the whole line.
  const char* problem;
};

TEST(ParticleFile, BrokenFilesGiveEmptyEmittersAndOneLogLine) {
  const Settings still = stillEffect();
  // With the named file gone, the loader has to turn to the embedded data, so the rows about
  // corrupt data reach the step they are meant to test.
  const auto noPicture = with(still, {{"textureFileName", "<string>gone.png</string>"}});
  // Most rows damage one thing in an otherwise good effect, so the expected message can be tied to
  // that one defect. Strings with zero bytes inside are built with explicit lengths.
  const BrokenFile files[] = {
      {"missing file", "", "missing file"},
      {"not XML", "this is { not a property list", "not XML"},
      {"no dictionary", "<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>", "no dictionary"},
      {"bad number", plist(with(still, {{"speed", "<real>fast</real>"}})), "bad number for speed"},
      {"number too big", plist(with(still, {{"angle", "<real>1e999</real>"}})), "bad number for angle"},
      {"no particle count", plist(with(still, {{"maxParticles", ""}})), "no maxParticles"},
      {"unknown emitter type", plist(with(still, {{"emitterType", "<integer>3</integer>"}})), "bad emitterType"},
      {"unknown blend factor", plist(with(still, {{"blendFuncSource", "<integer>12345</integer>"}})),
       "bad blend factors"},
      {"missing picture, nothing embedded", plist(noPicture), "missing picture \"gone.png\""},
      {"no picture at all", plist(with(still, {{"textureFileName", ""}})), "no picture"},
      {"corrupt base64", plist(with(noPicture, {{"textureImageData", "<string>H4sI*%%%</string>"}})), "base64"},
      {"corrupt gzip",
       plist(with(noPicture,
                  {{"textureImageData", imageData(std::string("\x1f\x8b\x08\x00", 4) + std::string(20, '\x07'))}})),
       "corrupt compressed data"},
      {"corrupt picture", plist(with(noPicture, {{"textureImageData", imageData(gzipStored("not a png at all"))}})),
       "not a PNG"},
      {"embedded TIFF picture",
       plist(with(noPicture, {{"textureImageData", imageData(gzipStored(std::string("MM\0*\0\0\0\x08 a TIFF", 16)))}})),
       "a TIFF picture, which the game does not read"},
  };
  for (const BrokenFile& f : files) {
    SCOPED_TRACE(f.name);
    platform::Harness h;
    EffectDir dir;
    // For the row with empty content nothing is written, so the path leads nowhere.
    if (!f.content.empty()) dir.dir.write("broken.plist", f.content);
    LogCapture log;
    auto emitter = ParticleEmitter::create(dir.dir.file("broken.plist"));
    ASSERT_TRUE(emitter);
    EXPECT_TRUE(emitter->isEmpty());
    EXPECT_FALSE(emitter->isActive());
    // Exactly one line, and an ASSERT, because the next checks index lines[0] and must not run on
    // an empty list.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("broken.plist"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[0].find(f.problem), std::string::npos) << log.lines[0];
    // The empty emitter is still a node the screen can place; it shows nothing.
    emitter->setPosition(10, 10);
    // A working still effect would have 20 * 0.5 = 10 particles by now.
    h.wait(0.5);
    EXPECT_EQ(emitter->particleCount(), 0);
  }
}

// Screens read their effects again each time they are built: what the file
// says now is what the emitter gets, and its picture is looked up afresh.
TEST(ParticleFile, AnEffectReadAgainFollowsItsFileAndItsPicture) {
  platform::Harness h;
  EffectDir dir;
  const std::string path = dir.effect("fx.plist", with(stillEffect(), {{"maxParticles", "<integer>50</integer>"}}));
  EXPECT_EQ(ParticleEmitter::create(path)->description().maxParticles, 50);
  // Reading an unchanged file a second time must give the same answer, whether or not the loader
  // remembers the first.
  EXPECT_EQ(ParticleEmitter::create(path)->description().maxParticles, 50);
  // The same length of text, another count.
  dir.effect("fx.plist", with(stillEffect(), {{"maxParticles", "<integer>60</integer>"}}));
  // "50" and "60" are equally long, so the file size alone cannot reveal the change.
  EXPECT_EQ(ParticleEmitter::create(path)->description().maxParticles, 60);
  // A file last changed long ago, known by its size and time, then written again.
  fs::last_write_time(path, fs::last_write_time(path) - std::chrono::hours(1));
  EXPECT_EQ(ParticleEmitter::create(path)->description().maxParticles, 60);
  EXPECT_EQ(ParticleEmitter::create(path)->description().maxParticles, 60);
  dir.effect("fx.plist", with(stillEffect(), {{"maxParticles", "<integer>70</integer>"}}));
  // The size is again the same, but the file's time has jumped forward by about an hour.
  EXPECT_EQ(ParticleEmitter::create(path)->description().maxParticles, 70);
  // The picture went from the texture cache and was redrawn meanwhile.
  engine::TextureCache::shared().removeUnused();
  // The emitters above were temporaries and are gone, so none of them still holds the old picture.
  // The new one is 8 x 2 instead of 4 x 4, which makes a stale copy show up in the width.
  dir.dir.write("dot.png", pngBytes(8, 2, 255, 255, 255, 255));
  auto emitter = ParticleEmitter::create(path);
  ASSERT_TRUE(emitter->description().texture);
  EXPECT_EQ(emitter->description().texture->width, 8);
  EXPECT_EQ(emitter->description().maxParticles, 70);
}

TEST(ParticleFile, EveryShippedEffectLoadsWithoutComplaint) {
  platform::Harness h;
  std::error_code ec;
  // Given an error code, a directory that cannot be opened yields an empty range instead of an
  // exception, and the loop then checks nothing. Subfolders are not entered.
  for (const auto& entry : fs::directory_iterator(BLOOM_ASSET_DIR, ec)) {
    if (entry.path().extension() != ".plist") continue;
    SCOPED_TRACE(entry.path().filename().string());
    LogCapture log;
    // Only the bare file name is passed, so the loader must find the effect through its own
    // lookup, not through the path of this loop.
    auto emitter = ParticleEmitter::create(entry.path().filename().string());
    EXPECT_FALSE(emitter->isEmpty());
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  }
}

// --- emission over time

struct RateCase {
  float rate;
  int maxParticles;
  double seconds;
  int count;
};

TEST(ParticleEmission, CountFollowsTheRateUntilThePoolIsFull) {
  // Only whole particles count: 3 a second for 0.25 s makes 0.75, so none is born yet. At 1000 a
  // second the pool limit of 100 decides. No particle dies within these times.
  const RateCase cases[] = {{20, 100, 0.5, 10}, {20, 100, 1.0, 20},    {7, 100, 1.0, 7},
                            {60, 100, 1.0, 60}, {1000, 100, 1.0, 100}, {3, 100, 0.25, 0}};
  for (const RateCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rate << "/s for " << c.seconds << " s");
    platform::Harness h;
    EffectDir dir;
    auto file = dir.effect(
        "fx.plist",
        with(stillEffect(), {{"emissionRate", "<real>" + std::to_string(c.rate) + "</real>"},
                             {"maxParticles", "<integer>" + std::to_string(c.maxParticles) + "</integer>"}}));
    auto scene = engine::Scene::create();
    // The scene owns the emitter. The plain pointer stays usable after the scene is moved into the
    // harness, because the node itself does not move.
    ParticleEmitter* emitter = scene->addChild(ParticleEmitter::create(file));
    h.run(std::move(scene));
    h.wait(c.seconds);
    EXPECT_EQ(emitter->particleCount(), c.count);
  }
}

TEST(ParticleEmission, FiniteEmitterStopsAfterItsDurationAndItsParticlesDieOut) {
  for (bool autoRemove : {false, true}) {
    SCOPED_TRACE(autoRemove ? "removes itself" : "stays");
    platform::Harness h;
    EffectDir dir;
    // 20 a second for 0.5 s: exactly ten particles, each living 0.3 s.
    auto file = dir.effect(
        "fx.plist", with(stillEffect(), {{"duration", "<real>0.5</real>"}, {"particleLifespan", "<real>0.3</real>"}}));
    auto scene = engine::Scene::create();
    ParticleEmitter* emitter = scene->addChild(ParticleEmitter::create(file));
    emitter->setAutoRemoveOnFinish(autoRemove);
    // Taken before the move, since the unique owner called scene is given away on the next line.
    engine::Scene* shown = scene.get();
    h.run(std::move(scene));
    h.wait(0.4);
    EXPECT_TRUE(emitter->isActive());
    // Now at 0.55 s, just past the duration of 0.5 s. The last particles were born shortly before
    // the end and live 0.3 s, so some must still be visible.
    h.wait(0.15);
    EXPECT_FALSE(emitter->isActive());
    EXPECT_GT(emitter->particleCount(), 0);
    // At 0.85 s even a particle born at 0.5 s has outlived its 0.3 s.
    h.wait(0.3);
    if (autoRemove) {
      // From here on the emitter is gone from the scene and its pointer must not be used, hence
      // the continue.
      EXPECT_TRUE(shown->children().empty());
      continue;
    }
    EXPECT_EQ(emitter->particleCount(), 0);
    // A further second shows that a finished emitter does not start again by itself and, without
    // auto-removal, stays in the scene.
    h.wait(1.0);
    EXPECT_EQ(emitter->particleCount(), 0);
    EXPECT_EQ(shown->children().size(), 1u);
  }
}

TEST(ParticleEmission, FiniteEmitterGivesRateTimesDurationParticles) {
  platform::Harness h;
  EffectDir dir;
  auto emitter =
      ParticleEmitter::create(dir.effect("fx.plist", with(stillEffect(), {{"duration", "<real>0.5</real>"}})));
  h.wait(2.0);
  // The emitter was never added to a scene and still runs. The wait is far longer than the
  // duration, and the lifespan of 10 s keeps every particle alive to be counted: 20 * 0.5 = 10.
  EXPECT_EQ(emitter->particleCount(), 10);
}

TEST(ParticleEmission, EndlessEmitterKeepsGoing) {
  platform::Harness h;
  EffectDir dir;
  // Born 20 a second, living 0.51 s: eleven alive at any frame.
  auto emitter =
      ParticleEmitter::create(dir.effect("fx.plist", with(stillEffect(), {{"particleLifespan", "<real>0.51</real>"}})));
  // Births are 0.05 s apart, so a life of 0.51 s spans those aged 0 to 0.50 s, which makes eleven.
  // The extra 0.01 s keeps a death from falling on the same moment as a birth. Repeating the check
  // shows that the count neither drifts nor runs dry.
  for (int second = 1; second <= 5; ++second) {
    h.wait(1.0);
    EXPECT_TRUE(emitter->isActive());
    EXPECT_EQ(emitter->particleCount(), 11);
  }
}

TEST(ParticleEmission, StopLetsParticlesLiveOutAndResetStartsAfresh) {
  platform::Harness h;
  EffectDir dir;
  auto emitter =
      ParticleEmitter::create(dir.effect("fx.plist", with(stillEffect(), {{"particleLifespan", "<real>0.3</real>"}})));
  h.wait(1.0);
  emitter->stopSystem();
  EXPECT_FALSE(emitter->isActive());
  // About 0.3 * 20 = 6 particles are alive when emission stops.
  const int inFlight = emitter->particleCount();
  EXPECT_GT(inFlight, 0);
  h.wait(0.1);
  EXPECT_GT(emitter->particleCount(), 0);
  // After 0.1 s the oldest have died with no new ones to replace them, but the youngest have time
  // left.
  EXPECT_LT(emitter->particleCount(), inFlight);
  h.wait(0.3);
  EXPECT_EQ(emitter->particleCount(), 0);

  emitter->resetSystem();
  EXPECT_TRUE(emitter->isActive());
  // Shorter than the life of 0.3 s, so nothing has died yet and the count is exactly 0.25 * 20 =
  // 5. Anything left over from the first run would change it.
  h.wait(0.25);
  EXPECT_EQ(emitter->particleCount(), 5);
}

TEST(ParticleEmission, ResetWindsTheEmitterUpAgainAfterItsActionsWereStopped) {
  platform::Harness h;
  EffectDir dir;
  auto emitter = ParticleEmitter::create(dir.effect("fx.plist", stillEffect()));
  emitter->stopAllActions();
  // No particle appears although stopSystem() was not called: the emitter is driven by an action
  // of its own, which stopAllActions() removes and resetSystem() must start again.
  h.wait(0.5);
  EXPECT_EQ(emitter->particleCount(), 0);
  emitter->resetSystem();
  h.wait(0.5);
  EXPECT_EQ(emitter->particleCount(), 10);
}

// --- where particles are born

TEST(ParticlePlace, NewParticlesAreBornWhereTheEmitterIsAndOldOnesStay) {
  platform::Harness h;
  EffectDir dir;
  auto scene = engine::Scene::create();
  engine::Node* holder = scene->addChild(engine::Node::create());
  // The parent's offset tells scene coordinates from local ones: a particle born with the emitter
  // at (100, 100) belongs at (150, 120).
  holder->setPosition(50, 20);
  ParticleEmitter* emitter = holder->addChild(ParticleEmitter::create(dir.effect("fx.plist", stillEffect())));
  emitter->setPosition(100, 100);
  h.run(std::move(scene));
  h.wait(0.5);
  const int before = emitter->particleCount();
  ASSERT_EQ(before, 10);
  emitter->setPosition(400, 300);
  h.wait(0.5);
  ASSERT_EQ(emitter->particleCount(), 20);
  for (int i = 0; i < 20; ++i) {
    // Nothing has died, so particles are still in order of birth: the first ten keep the old
    // place, and the next ten are born at (400 + 50, 300 + 20).
    const engine::Vec2 expected = i < before ? engine::Vec2{150, 120} : engine::Vec2{450, 320};
    EXPECT_FLOAT_EQ(emitter->particle(i).position.x, expected.x) << i;
    EXPECT_FLOAT_EQ(emitter->particle(i).position.y, expected.y) << i;
  }
}

TEST(ParticlePlace, ScalingTheEmitterScalesNewParticlesAndTheirSpread) {
  platform::Harness h;
  EffectDir dir;
  auto emitter = ParticleEmitter::create(
      dir.effect("fx.plist", with(stillEffect(), {{"sourcePositionVariancex", "<real>10</real>"}})));
  emitter->setPosition(300, 300);
  // Different factors on the two axes show which one applies: the size follows x, 8 * 3 = 24 and
  // not 16, and the sideways variance grows from 10 to 30.
  emitter->setScale(3, 2);
  h.wait(2.0);
  ASSERT_EQ(emitter->particleCount(), 40);
  float widest = 0;
  for (int i = 0; i < emitter->particleCount(); ++i) {
    const auto p = emitter->particle(i);
    EXPECT_FLOAT_EQ(p.size, 24);
    EXPECT_FLOAT_EQ(p.position.y, 300);
    // The small allowance is for float rounding at the edge of the spread.
    EXPECT_LE(std::abs(p.position.x - 300), 30.0f + 1e-3f);
    widest = std::max(widest, std::abs(p.position.x - 300));
  }
  // Without this, a spread left unscaled at 10 would also pass the upper limit above.
  EXPECT_GT(widest, 10.0f);
}

TEST(ParticlePlace, RadiusEffectCirclesTheEmitter) {
  platform::Harness h;
  EffectDir dir;
  auto emitter =
      ParticleEmitter::create(dir.effect("fx.plist", with(stillEffect(), {{"emitterType", "<integer>1</integer>"},
                                                                          {"maxRadius", "<real>50</real>"},
                                                                          {"minRadius", "<real>50</real>"},
                                                                          {"angleVariance", "<real>180</real>"},
                                                                          {"rotatePerSecond", "<real>90</real>"}})));
  // Equal largest and smallest radii keep the distance at 50 for a particle's whole life, while
  // the angle variance scatters the births around the circle and the rotation moves them along it.
  emitter->setPosition(200, 200);
  h.wait(1.0);
  ASSERT_EQ(emitter->particleCount(), 20);
  for (int i = 0; i < emitter->particleCount(); ++i) {
    const auto p = emitter->particle(i);
    EXPECT_NEAR(std::hypot(p.position.x - 200, p.position.y - 200), 50.0f, 1e-3f) << i;
  }
}

TEST(ParticlePlace, GravityPullsParticlesAlongIt) {
  platform::Harness h;
  EffectDir dir;
  auto emitter = ParticleEmitter::create(dir.effect(
      "fx.plist",
      with(stillEffect(),
           {{"gravityx", "<real>0</real>"}, {"gravityy", "<real>-100</real>"}, {"emissionRate", "<real>1</real>"}})));
  emitter->setPosition(200, 500);
  h.wait(1.0);
  // At one birth a second the first particle has only just appeared, so the next wait makes it
  // about one second old. Particle 0 remains the older one if another is born meanwhile.
  ASSERT_EQ(emitter->particleCount(), 1);
  h.wait(1.0);
  const auto p = emitter->particle(0);
  EXPECT_FLOAT_EQ(p.position.x, 200);
  // Half of g t squared, give or take the frame-by-frame stepping.
  EXPECT_NEAR(p.position.y, 500 - 50, 2.0f);
}

// --- reproducibility

TEST(ParticleSeed, SameSeedGivesTheSameParticles) {
  // Shared by all runs, so that the seed is the only thing that differs between them.
  EffectDir dir;
  auto file = dir.effect("fx.plist", with(stillEffect(), {{"speed", "<real>40</real>"},
                                                          {"speedVariance", "<real>30</real>"},
                                                          {"angleVariance", "<real>180</real>"},
                                                          {"startParticleSizeVariance", "<real>4</real>"},
                                                          {"startColorVarianceRed", "<real>0.5</real>"}}));
  // Each run builds its own harness and emitter, so no random state carries over from the run
  // before. The result is a flat list of four numbers per particle.
  auto run = [&](uint32_t seed) {
    platform::HarnessOptions options;
    options.seed = seed;
    platform::Harness h(options);
    auto emitter = ParticleEmitter::create(file);
    h.wait(1.0);
    std::vector<float> out;
    for (int i = 0; i < emitter->particleCount(); ++i) {
      const auto p = emitter->particle(i);
      out.insert(out.end(), {p.position.x, p.position.y, p.size, p.color.r});
    }
    return out;
  };
  const auto first = run(7);
  // Makes sure there is something to compare: two empty lists would be equal as well.
  EXPECT_EQ(first.size(), 20u * 4u);
  // The comparison is exact, with no tolerance: replaying a seed must give the very same floats.
  EXPECT_EQ(run(7), first);
  // Guards against a seed that is ignored, which would make the check above pass for the wrong
  // reason.
  EXPECT_NE(run(8), first);
}

// --- on screen

TEST(ParticlePixels, ParticlesShowWhereTheyAre) {
  TempDir shots;
  platform::HarnessOptions options;
  options.graphics = true;
  options.shotsDir = shots.file("");
  platform::Harness h(options);
  // Pixels can be checked only where the harness has a renderer. Elsewhere the test is reported as
  // skipped, not as failed.
  if (!h.renderer()) GTEST_SKIP() << "no drawing surface";
  EffectDir dir;
  // Magenta squares of 40 units, all on the emitter's place.
  auto file = dir.effect("fx.plist", with(stillEffect(), {{"startParticleSize", "<real>40</real>"},
                                                          {"startColorGreen", "<real>0</real>"},
                                                          {"finishColorGreen", "<real>0</real>"}}));
  auto scene = engine::Scene::create();
  ParticleEmitter* emitter = scene->addChild(ParticleEmitter::create(file));
  emitter->setPosition(200, 700);
  h.run(std::move(scene));
  h.wait(0.5);
  ASSERT_TRUE(h.shot("emitter"));
  int w = 0, ht = 0, n = 0;
  // Asking for 3 channels fixes the layout at three bytes per pixel, whatever the file holds, and
  // the arithmetic in at() relies on that.
  unsigned char* px = stbi_load(shots.file("emitter.png").c_str(), &w, &ht, &n, 3);
  ASSERT_TRUE(px);
  // Window pixels match design units here (576 x 1024 shows 576 x 1024 units), y down.
  auto at = [&](int x, int y) { return px + (size_t(y) * size_t(w) + size_t(x)) * 3; };
  // Design units count upwards and picture rows downwards, so y = 700 is row 1024 - 700 = 324.
  const unsigned char* centre = at(200, 1024 - 700);
  // Thresholds instead of exact values leave room for small differences in blending.
  EXPECT_GT(centre[0], 200);
  EXPECT_LT(centre[1], 40);
  EXPECT_GT(centre[2], 200);
  // The square reaches 40 / 2 = 20 units from its centre, so 30 units to the side must show only
  // the dark background.
  const unsigned char* beside = at(200 + 30, 1024 - 700);
  EXPECT_LT(beside[0] + beside[1] + beside[2], 30);
  stbi_image_free(px);
}
