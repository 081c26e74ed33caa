#include "tests/fuzz/FuzzTargets.h"

#include <cstdlib>

#include "engine/Audio.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/ParticleDescription.h"
#include "engine/Store.h"
#include "engine/Texture.h"
#include "platform/Script.h"

namespace fuzz {

namespace {

// Log lines are the expected answer to bad input; they are not printed.
void quiet() {
  static const bool once = [] {
    engine::setLogToStderr(false);
    return true;
  }();
  (void)once;
}

std::string text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

}  // namespace

void particles(const uint8_t* data, size_t size) {
  quiet();
  // Named pictures are looked for where there are none: only the
  // description and its embedded picture are read.
  engine::TextureCache::shared().setRoot("/nonexistent-bloom-fuzz");
  std::string problem;
  auto d = engine::ParticleDescription::parse(text(data, size), "/nonexistent-bloom-fuzz/effect.plist", problem);
  if (d) {
    if (!d->texture || d->maxParticles < 0) std::abort();
    const size_t pixels = d->texture->pixels.size();
    if (pixels != size_t(d->texture->width) * size_t(d->texture->height) * 4) std::abort();
  } else if (problem.empty()) {
    std::abort();  // a refusal always says why
  }
  engine::TextureCache::shared().clear();
}

void picture(const uint8_t* data, size_t size) {
  quiet();
  int w = 0, h = 0;
  std::string problem;
  const engine::PngCheck check = engine::checkPng(data, size, w, h, problem);
  engine::Image image;
  const bool decoded = engine::decodePng(data, size, image, problem);
  if (decoded) {
    // What decodes is what the header promised, within the limit.
    if (check != engine::PngCheck::Good || image.width != w || image.height != h) std::abort();
    if (w > engine::kMaxPictureSide || h > engine::kMaxPictureSide) std::abort();
    if (image.rgba.size() != size_t(w) * size_t(h) * 4) std::abort();
  } else if (problem.empty()) {
    std::abort();
  }
}

void fixChunkChecksums(uint8_t* data, size_t size) {
  auto bigEndian = [](const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
  };
  for (size_t at = 8; at + 12 <= size;) {
    const uint32_t length = bigEndian(data + at);
    if (length > size - at - 12) return;
    const uint32_t sum = engine::pngChecksum(data + at + 4, size_t(length) + 4);
    uint8_t* out = data + at + 8 + length;
    for (int i = 0; i < 4; ++i) out[i] = uint8_t(sum >> (24 - 8 * i));
    at += size_t(length) + 12;
  }
}

void store(const uint8_t* data, size_t size) {
  quiet();
  engine::Store::Contents contents = engine::Store::parse(text(data, size));
  // Whatever is kept can be written out and reads back the same, cleanly.
  for (const auto& [key, value] : contents.values)
    if (!engine::Store::validKey(key)) std::abort();
  engine::Store::Contents again = engine::Store::parse(engine::Store::format(contents.values));
  if (again.values != contents.values || !again.problem.empty()) std::abort();
}

void script(const uint8_t* data, size_t size) {
  quiet();
  platform::ParseResult result = platform::parseScript(text(data, size));
  // A refusal names its line.
  if (!result.error.empty() && result.error.rfind("line ", 0) != 0) std::abort();
}

void sound(const uint8_t* data, size_t size) { (void)engine::checkMp3(data, size); }

const std::vector<Target>& targets() {
  static const std::vector<Target> all = {
#define FUZZ_TARGET(name) {#name, name},
#include "tests/fuzz/Targets.def"
#undef FUZZ_TARGET
  };
  return all;
}

}  // namespace fuzz
