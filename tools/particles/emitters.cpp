#include "emitters.h"

#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace parts {
namespace {

// One emitter a row; what a row leaves out keeps the value below. A burst
// (`burst`) sends about `particles` particles in `duration` seconds, at
// maxParticles / lifespan per second, which sets its maxParticles; any other
// emitter has `particles` as its maxParticles, and with duration -1 it runs
// until the screen removes it.
struct Row {
  const char* file;
  const char* source;  // the game source that loads it, "-" for demo files
  const char* texture;
  int emitterType = 0;  // 0 gravity, 1 radius
  int particles = 50;
  bool burst = false;
  double duration = -1;
  double life = 1, lifeVar = 0;
  double endsWithin = 1.5;
  double angle = 90, angleVar = 180;
  double speed = 0, speedVar = 0;
  double gravityY = 0, radialAccel = 0, tangentialAccelVar = 0;
  double maxRadius = 0, maxRadiusVar = 0, minRadius = 0, rotatePerSecond = 0, rotatePerSecondVar = 0;
  double posVarX = 0, posVarY = 0;
  double startSize = 32, startSizeVar = 0, finishSize = 32, finishSizeVar = 0;
  double rotStartVar = 0, rotEnd = 0, rotEndVar = 0;
  Rgba start, startVar{0, 0, 0, 0}, finish;
  bool additive = false;  // added to what lies beneath instead of drawn over it
};

// clang-format off
const Row kRows[] = {
    // Title, selection, level map, wardrobe: bubbles drifting up, endless.
    {.file = "Bubble_BG_Part.plist", .source = "Classes/HelloWorld.cpp", .texture = "particle_bubble.png",
     .particles = 45, .life = 7, .lifeVar = 2, .angleVar = 10, .speed = 55, .speedVar = 25,
     .gravityY = 8, .tangentialAccelVar = 12, .posVarX = 420, .posVarY = 360,
     .startSize = 34, .startSizeVar = 22, .finishSize = 50, .finishSizeVar = 20,
     .start = {0.85, 0.92, 1.0, 0.65}, .startVar = {0.15, 0.08, 0.0, 0.15}, .finish = {1, 0.95, 1, 0}},
    // Level map: a colourful pop on the tapped level button.
    {.file = "puzzleExplosion.plist", .source = "Classes/Level_Screen.cpp", .texture = "particle_star.png",
     .particles = 50, .burst = true, .duration = 0.2, .life = 0.7, .lifeVar = 0.25, .speed = 320, .speedVar = 100,
     .gravityY = -400, .radialAccel = -150, .posVarX = 10, .posVarY = 10,
     .startSize = 34, .startSizeVar = 12, .finishSize = 8, .finishSizeVar = 4,
     .rotStartVar = 180, .rotEnd = 360, .rotEndVar = 180,
     .start = {0.95, 0.75, 0.65, 1}, .startVar = {0.05, 0.25, 0.35, 0}, .finish = {1, 0.85, 0.9, 0}, .additive = true},
    // Level complete: stars swirling slowly in towards the frame, endless.
    {.file = "lc_back_part.plist", .source = "Classes/LevelFrame.cpp", .texture = "particle_spark.png",
     .emitterType = 1, .particles = 110, .life = 3, .lifeVar = 1,
     .maxRadius = 430, .maxRadiusVar = 80, .minRadius = 40, .rotatePerSecond = 18, .rotatePerSecondVar = 8,
     .startSize = 30, .startSizeVar = 14, .finishSize = 10, .finishSizeVar = 6,
     .rotStartVar = 90, .rotEnd = 90, .rotEndVar = 90,
     .start = {1, 0.85, 0.55, 0.9}, .startVar = {0, 0.15, 0.35, 0.1}, .finish = {1, 0.7, 0.85, 0}, .additive = true},
    // Face spa: the big star burst when a treatment is done.
    {.file = "Clean Stars.plist", .source = "Classes/LevelFrame.cpp", .texture = "particle_star.png",
     .particles = 45, .burst = true, .duration = 0.35, .life = 0.85, .lifeVar = 0.3, .speed = 240, .speedVar = 90,
     .gravityY = -180, .posVarX = 30, .posVarY = 30,
     .startSize = 44, .startSizeVar = 16, .finishSize = 12, .finishSizeVar = 6,
     .rotStartVar = 90, .rotEnd = 180, .rotEndVar = 120,
     .start = {1, 0.92, 0.55, 1}, .startVar = {0, 0.08, 0.4, 0}, .finish = {1, 0.7, 0.85, 0}, .additive = true},
    // Shower water: drops spraying down from the head, endless while rinsing.
    {.file = "water_Shower.plist", .source = "Classes/HairSpa.cpp", .texture = "particle_drop.png",
     .particles = 140, .life = 0.55, .lifeVar = 0.12, .angle = 265, .angleVar = 9, .speed = 320, .speedVar = 70,
     .gravityY = -900, .posVarX = 10, .posVarY = 4,
     .startSize = 16, .startSizeVar = 5, .finishSize = 10, .finishSizeVar = 4,
     .start = {0.75, 0.9, 1, 0.9}, .startVar = {0.1, 0.05, 0, 0.1}, .finish = {0.85, 0.95, 1, 0.25}},
    // Dryer: puffs of air blown from the nozzle, endless while drying.
    {.file = "drayer_part.plist", .source = "Classes/HairSpa.cpp", .texture = "particle_puff.png",
     .particles = 50, .life = 0.55, .lifeVar = 0.15, .angle = 150, .angleVar = 12, .speed = 260, .speedVar = 60,
     .posVarX = 6, .posVarY = 6,
     .startSize = 18, .startSizeVar = 6, .finishSize = 64, .finishSizeVar = 16,
     .rotStartVar = 180, .rotEndVar = 180,
     .start = {0.95, 0.97, 1, 0.55}, .startVar = {0.05, 0.03, 0, 0.1}, .finish = {1, 1, 1, 0}},
    // Hair spa steps, makeup hair, dress-up face: sparkles over the hair.
    {.file = "Hair_Plist.plist", .source = "Classes/HairSpa.cpp", .texture = "particle_spark.png",
     .particles = 60, .burst = true, .duration = 0.5, .life = 0.75, .lifeVar = 0.25, .speed = 30, .speedVar = 20,
     .gravityY = 40, .posVarX = 200, .posVarY = 300,
     .startSize = 34, .startSizeVar = 14, .finishSize = 4, .finishSizeVar = 2,
     .rotStartVar = 180, .rotEnd = 90, .rotEndVar = 90,
     .start = {1, 0.95, 0.85, 1}, .startVar = {0, 0.15, 0.3, 0}, .finish = {1, 0.75, 0.9, 0}, .additive = true},
    // Face spa steamer: soft steam rising, endless.
    {.file = "Smoke.plist", .source = "Classes/SpaScene.cpp", .texture = "particle_puff.png",
     .particles = 40, .life = 2.2, .lifeVar = 0.6, .angleVar = 14, .speed = 60, .speedVar = 20,
     .gravityY = 10, .tangentialAccelVar = 15, .posVarX = 18, .posVarY = 6,
     .startSize = 40, .startSizeVar = 12, .finishSize = 120, .finishSizeVar = 30,
     .rotStartVar = 60, .rotEndVar = 90,
     .start = {1, 1, 1, 0.45}, .startVar = {0, 0, 0, 0.1}, .finish = {1, 1, 1, 0}},
    // A small twinkle: a powdered spot, an earring put on.
    {.file = "star_earring.plist", .source = "Classes/SpaScene.cpp", .texture = "particle_star.png",
     .particles = 18, .burst = true, .duration = 0.3, .life = 0.6, .lifeVar = 0.2, .speed = 80, .speedVar = 35,
     .gravityY = -60, .posVarX = 8, .posVarY = 8,
     .startSize = 22, .startSizeVar = 8, .finishSize = 4, .finishSizeVar = 2,
     .rotStartVar = 180, .rotEndVar = 180,
     .start = {1, 0.82, 0.36, 1}, .startVar = {0, 0.1, 0.3, 0}, .finish = {0.95, 0.55, 0.8, 0}},
    // Makeup: a small shimmer on the face part just made up, gold and pink
    // drawn over the skin (added to it, they would wash out to white on a
    // pale face).
    {.file = "cleanParticles_small.plist", .source = "Classes/MakeUpScene.cpp", .texture = "particle_spark.png",
     .particles = 22, .burst = true, .duration = 0.35, .life = 0.6, .lifeVar = 0.2, .speed = 55, .speedVar = 25,
     .posVarX = 28, .posVarY = 16,
     .startSize = 22, .startSizeVar = 8, .finishSize = 4, .finishSizeVar = 2,
     .start = {1, 0.86, 0.45, 1}, .startVar = {0, 0.1, 0.3, 0}, .finish = {0.93, 0.45, 0.65, 0}},
    // Makeup: a trail of stars flying from the thumbnail to the face. The
    // screen moves it for 0.5 s and removes it at 1.0 s, so the last star
    // has faded by then.
    {.file = "Star_Flow.plist", .source = "Classes/MakeUpScene.cpp", .texture = "particle_star.png",
     .particles = 40, .duration = 0.5, .life = 0.38, .lifeVar = 0.1, .endsWithin = 1.0, .speed = 25, .speedVar = 15,
     .posVarX = 10, .posVarY = 10,
     .startSize = 26, .startSizeVar = 8, .finishSize = 6, .finishSizeVar = 3,
     .rotStartVar = 180, .rotEndVar = 180,
     .start = {1, 0.85, 0.4, 1}, .startVar = {0, 0.1, 0.3, 0}, .finish = {0.93, 0.5, 0.75, 0}},
    // Dress-up: sparkles all over the new gown.
    {.file = "dress_change_part.plist", .source = "Classes/DressUpScene.cpp", .texture = "particle_spark.png",
     .particles = 90, .burst = true, .duration = 0.5, .life = 0.75, .lifeVar = 0.25, .speed = 40, .speedVar = 25,
     .gravityY = 30, .posVarX = 170, .posVarY = 240,
     .startSize = 36, .startSizeVar = 14, .finishSize = 6, .finishSizeVar = 4,
     .rotStartVar = 180, .rotEndVar = 180,
     .start = {1, 0.9, 0.95, 1}, .startVar = {0, 0.2, 0.2, 0}, .finish = {0.9, 0.75, 1, 0}, .additive = true},
    // Dress-up: stars around a new head piece.
    {.file = "Hair_partical.plist", .source = "Classes/DressUpScene.cpp", .texture = "particle_star.png",
     .particles = 30, .burst = true, .duration = 0.45, .life = 0.8, .lifeVar = 0.25, .speed = 70, .speedVar = 30,
     .gravityY = -50, .posVarX = 90, .posVarY = 50,
     .startSize = 28, .startSizeVar = 10, .finishSize = 6, .finishSizeVar = 3,
     .rotStartVar = 180, .rotEndVar = 180,
     .start = {1, 0.8, 0.9, 1}, .startVar = {0, 0.2, 0.2, 0}, .finish = {1, 0.95, 0.6, 0}, .additive = true},
    // Dress-up: blue stars along a new necklace, drawn over the skin (added
    // to it, blue would wash out to white).
    {.file = "star_blue.plist", .source = "Classes/DressUpScene.cpp", .texture = "particle_star.png",
     .particles = 24, .burst = true, .duration = 0.4, .life = 0.7, .lifeVar = 0.2, .speed = 60, .speedVar = 25,
     .posVarX = 55, .posVarY = 14,
     .startSize = 26, .startSizeVar = 8, .finishSize = 5, .finishSizeVar = 3,
     .rotStartVar = 180, .rotEndVar = 180,
     .start = {0.42, 0.66, 1, 1}, .startVar = {0.1, 0.1, 0, 0}, .finish = {0.72, 0.6, 0.98, 0}},
    // Dress-up: a star pop on flowers, gloves and shoes, gold turning pink,
    // drawn over the picture so that it shows on the pale floor.
    {.file = "Clean_Stars_1.plist", .source = "Classes/DressUpScene.cpp", .texture = "particle_star.png",
     .particles = 30, .burst = true, .duration = 0.35, .life = 0.75, .lifeVar = 0.25, .speed = 150, .speedVar = 60,
     .gravityY = -120, .posVarX = 20, .posVarY = 20,
     .startSize = 30, .startSizeVar = 10, .finishSize = 8, .finishSizeVar = 4,
     .rotStartVar = 180, .rotEnd = 180, .rotEndVar = 180,
     .start = {1, 0.8, 0.32, 1}, .startVar = {0, 0.1, 0.3, 0}, .finish = {0.93, 0.45, 0.65, 0}},
    // Engine demo screen: gentle endless sparkles.
    {.file = "stub_sparkle.plist", .source = "-", .texture = "particle_spark.png",
     .particles = 40, .life = 1.6, .lifeVar = 0.5, .speed = 15, .speedVar = 10,
     .gravityY = 12, .posVarX = 140, .posVarY = 140,
     .startSize = 26, .startSizeVar = 10, .finishSize = 2, .finishSizeVar = 2,
     .rotStartVar = 180, .rotEndVar = 180,
     .start = {1, 0.92, 0.8, 0.9}, .startVar = {0, 0.08, 0.2, 0.1}, .finish = {1, 0.75, 0.9, 0}, .additive = true},
    // Loader check: the texture travels inside the plist (the named file
    // does not exist on disk, so the embedded image must be used).
    {.file = "stub_embedded.plist", .source = "-", .texture = "stub_embedded_texture.png",
     .particles = 30, .life = 2, .lifeVar = 0.5, .speed = 20, .speedVar = 10,
     .posVarX = 100, .posVarY = 100,
     .startSize = 30, .startSizeVar = 8, .finishSize = 8, .finishSizeVar = 4,
     .rotStartVar = 180, .rotEnd = 180, .rotEndVar = 180,
     .start = {0.97, 0.66, 0.77, 1}, .startVar = {0, 0.1, 0.1, 0}, .finish = {0.79, 0.71, 0.95, 0}},
};
// clang-format on

Emitter emitterOf(const Row& r) {
  Emitter e;
  e.file = r.file;
  e.source = r.source;
  e.texture = r.texture;
  e.emitterType = r.emitterType;
  e.duration = r.duration;
  e.lifespan = r.life;
  e.lifespanVar = r.lifeVar;
  e.maxParticles = r.burst ? static_cast<int>(std::ceil(r.particles * r.life / r.duration)) : r.particles;
  e.endsWithin = r.endsWithin;
  e.angle = r.angle;
  e.angleVar = r.angleVar;
  e.speed = r.speed;
  e.speedVar = r.speedVar;
  e.gravityY = r.gravityY;
  e.radialAccel = r.radialAccel;
  e.tangentialAccelVar = r.tangentialAccelVar;
  e.maxRadius = r.maxRadius;
  e.maxRadiusVar = r.maxRadiusVar;
  e.minRadius = r.minRadius;
  e.rotatePerSecond = r.rotatePerSecond;
  e.rotatePerSecondVar = r.rotatePerSecondVar;
  e.posVarX = r.posVarX;
  e.posVarY = r.posVarY;
  e.startSize = r.startSize;
  e.startSizeVar = r.startSizeVar;
  e.finishSize = r.finishSize;
  e.finishSizeVar = r.finishSizeVar;
  e.rotStartVar = r.rotStartVar;
  e.rotEnd = r.rotEnd;
  e.rotEndVar = r.rotEndVar;
  e.start = r.start;
  e.startVar = r.startVar;
  e.finish = r.finish;
  if (r.additive) {
    e.blendSrc = kGlSrcAlpha;
    e.blendDst = kGlOne;
  }
  return e;
}

}  // namespace

std::vector<Emitter> emitterDefs() {
  std::vector<Emitter> v;
  for (const Row& r : kRows) v.push_back(emitterOf(r));
  return v;
}

namespace {

std::vector<unsigned char> gzip(const std::vector<unsigned char>& in) {
  z_stream zs{};
  // windowBits 15 + 16: a gzip wrapper (zlib writes mtime 0, so it is stable).
  if (deflateInit2(&zs, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("deflateInit2 failed");
  std::vector<unsigned char> out(deflateBound(&zs, in.size()) + 32);
  zs.next_in = const_cast<Bytef*>(in.data());
  zs.avail_in = static_cast<uInt>(in.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  int r = deflate(&zs, Z_FINISH);
  size_t n = zs.total_out;
  deflateEnd(&zs);
  if (r != Z_STREAM_END) throw std::runtime_error("deflate failed");
  out.resize(n);
  return out;
}

std::string base64(const std::vector<unsigned char>& in) {
  static const char* tbl = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((in.size() + 2) / 3 * 4);
  for (size_t i = 0; i < in.size(); i += 3) {
    unsigned v = in[i] << 16;
    if (i + 1 < in.size()) v |= in[i + 1] << 8;
    if (i + 2 < in.size()) v |= in[i + 2];
    out += tbl[(v >> 18) & 63];
    out += tbl[(v >> 12) & 63];
    out += (i + 1 < in.size()) ? tbl[(v >> 6) & 63] : '=';
    out += (i + 2 < in.size()) ? tbl[v & 63] : '=';
  }
  return out;
}

std::string real(double v) {
  if (std::fabs(v) < 1e-9) v = 0;  // never "-0"
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return buf;
}

std::string xmlEscape(const std::string& s) {
  std::string o;
  for (char c : s) {
    switch (c) {
      case '&': o += "&amp;"; break;
      case '<': o += "&lt;"; break;
      case '>': o += "&gt;"; break;
      default: o += c;
    }
  }
  return o;
}

}  // namespace

std::string plistText(const Emitter& e) {
  // Value elements, keyed by name; std::map writes them sorted, as the
  // editors do.
  std::map<std::string, std::string> kv;
  auto R = [&](const char* k, double v) { kv[k] = "<real>" + real(v) + "</real>"; };
  auto I = [&](const char* k, int v) { kv[k] = "<integer>" + std::to_string(v) + "</integer>"; };
  auto S = [&](const char* k, const std::string& v) { kv[k] = "<string>" + xmlEscape(v) + "</string>"; };

  std::string config = e.file.substr(0, e.file.rfind('.'));
  S("configName", config);
  I("maxParticles", e.maxParticles);
  R("duration", e.duration);
  I("emitterType", e.emitterType);
  R("particleLifespan", e.lifespan);
  R("particleLifespanVariance", e.lifespanVar);
  R("angle", e.angle);
  R("angleVariance", e.angleVar);
  R("speed", e.speed);
  R("speedVariance", e.speedVar);
  R("gravityx", e.gravityX);
  R("gravityy", e.gravityY);
  R("radialAcceleration", e.radialAccel);
  R("radialAccelVariance", e.radialAccelVar);
  R("tangentialAcceleration", e.tangentialAccel);
  R("tangentialAccelVariance", e.tangentialAccelVar);
  R("sourcePositionx", 0);
  R("sourcePositiony", 0);
  R("sourcePositionVariancex", e.posVarX);
  R("sourcePositionVariancey", e.posVarY);
  R("startParticleSize", e.startSize);
  R("startParticleSizeVariance", e.startSizeVar);
  R("finishParticleSize", e.finishSize);
  R("finishParticleSizeVariance", e.finishSizeVar);
  R("rotationStart", e.rotStart);
  R("rotationStartVariance", e.rotStartVar);
  R("rotationEnd", e.rotEnd);
  R("rotationEndVariance", e.rotEndVar);
  I("rotationIsDir", e.rotationIsDir ? 1 : 0);
  // clang-format off
  const struct { const char* name; const Rgba& c; } colours[] = {
      {"startColor", e.start}, {"startColorVariance", e.startVar},
      {"finishColor", e.finish}, {"finishColorVariance", e.finishVar},
  };
  // clang-format on
  for (const auto& c : colours) {
    std::string n = c.name;
    R((n + "Red").c_str(), c.c.r);
    R((n + "Green").c_str(), c.c.g);
    R((n + "Blue").c_str(), c.c.b);
    R((n + "Alpha").c_str(), c.c.a);
  }
  I("blendFuncSource", e.blendSrc);
  I("blendFuncDestination", e.blendDst);
  R("maxRadius", e.maxRadius);
  R("maxRadiusVariance", e.maxRadiusVar);
  R("minRadius", e.minRadius);
  R("minRadiusVariance", e.minRadiusVar);
  R("rotatePerSecond", e.rotatePerSecond);
  R("rotatePerSecondVariance", e.rotatePerSecondVar);
  S("textureFileName", e.texture);
  if (!e.embeddedPng.empty()) S("textureImageData", base64(gzip(e.embeddedPng)));
  I("yCoordFlipped", 1);

  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      "<plist version=\"1.0\">\n<dict>\n";
  for (const auto& [k, v] : kv) out += "\t<key>" + k + "</key>\n\t" + v + "\n";
  out += "</dict>\n</plist>\n";
  return out;
}

}  // namespace parts
