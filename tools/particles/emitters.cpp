#include "emitters.h"

#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace parts {
namespace {

// A burst emits at maxParticles / lifespan per second for `duration`
// seconds; this picks maxParticles so that about `count` particles come out.
void burst(Emitter& e, int count, double duration, double life, double lifeVar) {
  e.duration = duration;
  e.lifespan = life;
  e.lifespanVar = lifeVar;
  e.maxParticles = static_cast<int>(std::ceil(count * life / duration));
}

void additive(Emitter& e) {
  e.blendSrc = kGlSrcAlpha;
  e.blendDst = kGlOne;
}

Emitter make(const char* file, const char* source, const char* texture) {
  Emitter e;
  e.file = file;
  e.source = source;
  e.texture = texture;
  return e;
}

}  // namespace

std::vector<Emitter> emitterDefs() {
  std::vector<Emitter> v;

  {  // Title, selection, level map, wardrobe: bubbles drifting up, endless.
    Emitter e = make("Bubble_BG_Part.plist", "Classes/HelloWorld.cpp", "particle_bubble.png");
    e.maxParticles = 45;
    // clang-format off
    e.lifespan = 7; e.lifespanVar = 2;
    e.angle = 90; e.angleVar = 10;
    e.speed = 55; e.speedVar = 25;
    e.gravityY = 8;
    e.tangentialAccelVar = 12;
    e.posVarX = 420; e.posVarY = 360;
    e.startSize = 34; e.startSizeVar = 22; e.finishSize = 50; e.finishSizeVar = 20;
    e.start = {0.85, 0.92, 1.0, 0.65}; e.startVar = {0.15, 0.08, 0.0, 0.15};
    // clang-format on
    e.finish = {1, 0.95, 1, 0};
    v.push_back(e);
  }
  {  // Level map: a colourful pop on the tapped level button.
    Emitter e = make("puzzleExplosion.plist", "Classes/Level_Screen.cpp", "particle_star.png");
    burst(e, 50, 0.2, 0.7, 0.25);
    // clang-format off
    e.angle = 90; e.angleVar = 180;
    e.speed = 320; e.speedVar = 100;
    e.gravityY = -400;
    e.radialAccel = -150;
    e.posVarX = 10; e.posVarY = 10;
    e.startSize = 34; e.startSizeVar = 12; e.finishSize = 8; e.finishSizeVar = 4;
    e.rotStartVar = 180; e.rotEnd = 360; e.rotEndVar = 180;
    e.start = {0.95, 0.75, 0.65, 1}; e.startVar = {0.05, 0.25, 0.35, 0};
    // clang-format on
    e.finish = {1, 0.85, 0.9, 0};
    additive(e);
    v.push_back(e);
  }
  {  // Level complete: stars swirling slowly in towards the frame, endless.
    Emitter e = make("lc_back_part.plist", "Classes/LevelFrame.cpp", "particle_spark.png");
    e.emitterType = 1;
    e.maxParticles = 110;
    // clang-format off
    e.lifespan = 3; e.lifespanVar = 1;
    e.angle = 90; e.angleVar = 180;
    e.maxRadius = 430; e.maxRadiusVar = 80; e.minRadius = 40;
    e.rotatePerSecond = 18; e.rotatePerSecondVar = 8;
    e.startSize = 30; e.startSizeVar = 14; e.finishSize = 10; e.finishSizeVar = 6;
    e.rotStartVar = 90; e.rotEnd = 90; e.rotEndVar = 90;
    e.start = {1, 0.85, 0.55, 0.9}; e.startVar = {0, 0.15, 0.35, 0.1};
    // clang-format on
    e.finish = {1, 0.7, 0.85, 0};
    additive(e);
    v.push_back(e);
  }
  {  // Face spa: the big star burst when a treatment is done.
    Emitter e = make("Clean Stars.plist", "Classes/LevelFrame.cpp", "particle_star.png");
    burst(e, 45, 0.35, 0.85, 0.3);
    // clang-format off
    e.angle = 90; e.angleVar = 180;
    e.speed = 240; e.speedVar = 90;
    e.gravityY = -180;
    e.posVarX = 30; e.posVarY = 30;
    e.startSize = 44; e.startSizeVar = 16; e.finishSize = 12; e.finishSizeVar = 6;
    e.rotStartVar = 90; e.rotEnd = 180; e.rotEndVar = 120;
    e.start = {1, 0.92, 0.55, 1}; e.startVar = {0, 0.08, 0.4, 0};
    // clang-format on
    e.finish = {1, 0.7, 0.85, 0};
    additive(e);
    v.push_back(e);
  }
  {  // Shower water: drops spraying down from the head, endless while rinsing.
    Emitter e = make("water_Shower.plist", "Classes/HairSpa.cpp", "particle_drop.png");
    e.maxParticles = 140;
    // clang-format off
    e.lifespan = 0.55; e.lifespanVar = 0.12;
    e.angle = 265; e.angleVar = 9;
    e.speed = 320; e.speedVar = 70;
    e.gravityY = -900;
    e.posVarX = 10; e.posVarY = 4;
    e.startSize = 16; e.startSizeVar = 5; e.finishSize = 10; e.finishSizeVar = 4;
    e.start = {0.75, 0.9, 1, 0.9}; e.startVar = {0.1, 0.05, 0, 0.1};
    // clang-format on
    e.finish = {0.85, 0.95, 1, 0.25};
    v.push_back(e);
  }
  {  // Dryer: puffs of air blown from the nozzle, endless while drying.
    Emitter e = make("drayer_part.plist", "Classes/HairSpa.cpp", "particle_puff.png");
    e.maxParticles = 50;
    // clang-format off
    e.lifespan = 0.55; e.lifespanVar = 0.15;
    e.angle = 150; e.angleVar = 12;
    e.speed = 260; e.speedVar = 60;
    e.posVarX = 6; e.posVarY = 6;
    e.startSize = 18; e.startSizeVar = 6; e.finishSize = 64; e.finishSizeVar = 16;
    e.rotStartVar = 180; e.rotEndVar = 180;
    e.start = {0.95, 0.97, 1, 0.55}; e.startVar = {0.05, 0.03, 0, 0.1};
    // clang-format on
    e.finish = {1, 1, 1, 0};
    v.push_back(e);
  }
  {  // Hair spa steps, makeup hair, dress-up face: sparkles over the hair.
    Emitter e = make("Hair_Plist.plist", "Classes/HairSpa.cpp", "particle_spark.png");
    burst(e, 60, 0.5, 0.75, 0.25);
    // clang-format off
    e.angle = 90; e.angleVar = 180;
    e.speed = 30; e.speedVar = 20;
    e.gravityY = 40;
    e.posVarX = 200; e.posVarY = 300;
    e.startSize = 34; e.startSizeVar = 14; e.finishSize = 4; e.finishSizeVar = 2;
    e.rotStartVar = 180; e.rotEnd = 90; e.rotEndVar = 90;
    e.start = {1, 0.95, 0.85, 1}; e.startVar = {0, 0.15, 0.3, 0};
    // clang-format on
    e.finish = {1, 0.75, 0.9, 0};
    additive(e);
    v.push_back(e);
  }
  {  // Face spa steamer: soft steam rising, endless.
    Emitter e = make("Smoke.plist", "Classes/SpaScene.cpp", "particle_puff.png");
    e.maxParticles = 40;
    // clang-format off
    e.lifespan = 2.2; e.lifespanVar = 0.6;
    e.angle = 90; e.angleVar = 14;
    e.speed = 60; e.speedVar = 20;
    e.gravityY = 10;
    e.tangentialAccelVar = 15;
    e.posVarX = 18; e.posVarY = 6;
    e.startSize = 40; e.startSizeVar = 12; e.finishSize = 120; e.finishSizeVar = 30;
    e.rotStartVar = 60; e.rotEndVar = 90;
    e.start = {1, 1, 1, 0.45}; e.startVar = {0, 0, 0, 0.1};
    // clang-format on
    e.finish = {1, 1, 1, 0};
    v.push_back(e);
  }
  {  // A small twinkle: a powdered spot, an earring put on.
    Emitter e = make("star_earring.plist", "Classes/SpaScene.cpp", "particle_star.png");
    burst(e, 18, 0.3, 0.6, 0.2);
    // clang-format off
    e.angle = 90; e.angleVar = 180;
    e.speed = 80; e.speedVar = 35;
    e.gravityY = -60;
    e.posVarX = 8; e.posVarY = 8;
    e.startSize = 22; e.startSizeVar = 8; e.finishSize = 4; e.finishSizeVar = 2;
    e.rotStartVar = 180; e.rotEndVar = 180;
    e.start = {1, 0.82, 0.36, 1}; e.startVar = {0, 0.1, 0.3, 0};
    // clang-format on
    e.finish = {0.95, 0.55, 0.8, 0};
    v.push_back(e);
  }
  {  // Makeup: a small shimmer on the face part just made up.
    Emitter e = make("cleanParticles_small.plist", "Classes/MakeUpScene.cpp", "particle_spark.png");
    burst(e, 22, 0.35, 0.6, 0.2);
    // clang-format off
    e.angle = 90; e.angleVar = 180;
    e.speed = 55; e.speedVar = 25;
    e.posVarX = 28; e.posVarY = 16;
    e.startSize = 22; e.startSizeVar = 8; e.finishSize = 4; e.finishSizeVar = 2;
    // Gold and pink drawn over the skin (not added to it, which would
    // wash out to white on a pale face).
    e.start = {1, 0.86, 0.45, 1}; e.startVar = {0, 0.1, 0.3, 0};
    // clang-format on
    e.finish = {0.93, 0.45, 0.65, 0};
    v.push_back(e);
  }
  {  // Makeup: a trail of stars flying from the thumbnail to the face. The
    // screen moves it for 0.5 s and removes it at 1.0 s, so the last star
    // has faded by then.
    Emitter e = make("Star_Flow.plist", "Classes/MakeUpScene.cpp", "particle_star.png");
    e.duration = 0.5;
    e.maxParticles = 40;
    // clang-format off
    e.lifespan = 0.38; e.lifespanVar = 0.1;
    e.endsWithin = 1.0;
    e.angle = 90; e.angleVar = 180;
    e.speed = 25; e.speedVar = 15;
    e.posVarX = 10; e.posVarY = 10;
    e.startSize = 26; e.startSizeVar = 8; e.finishSize = 6; e.finishSizeVar = 3;
    e.rotStartVar = 180; e.rotEndVar = 180;
    e.start = {1, 0.85, 0.4, 1}; e.startVar = {0, 0.1, 0.3, 0};
    // clang-format on
    e.finish = {0.93, 0.5, 0.75, 0};
    v.push_back(e);
  }
  {  // Dress-up: sparkles all over the new gown.
    Emitter e = make("dress_change_part.plist", "Classes/DressUpScene.cpp", "particle_spark.png");
    burst(e, 90, 0.5, 0.75, 0.25);
    // clang-format off
    e.angle = 90; e.angleVar = 180;
    e.speed = 40; e.speedVar = 25;
    e.gravityY = 30;
    e.posVarX = 170; e.posVarY = 240;
    e.startSize = 36; e.startSizeVar = 14; e.finishSize = 6; e.finishSizeVar = 4;
    e.rotStartVar = 180; e.rotEndVar = 180;
    e.start = {1, 0.9, 0.95, 1}; e.startVar = {0, 0.2, 0.2, 0};
    // clang-format on
    e.finish = {0.9, 0.75, 1, 0};
    additive(e);
    v.push_back(e);
  }
  {  // Dress-up: stars around a new head piece.
    Emitter e = make("Hair_partical.plist", "Classes/DressUpScene.cpp", "particle_star.png");
    burst(e, 30, 0.45, 0.8, 0.25);
    // clang-format off
    e.angle = 90; e.angleVar = 180;
    e.speed = 70; e.speedVar = 30;
    e.gravityY = -50;
    e.posVarX = 90; e.posVarY = 50;
    e.startSize = 28; e.startSizeVar = 10; e.finishSize = 6; e.finishSizeVar = 3;
    e.rotStartVar = 180; e.rotEndVar = 180;
    e.start = {1, 0.8, 0.9, 1}; e.startVar = {0, 0.2, 0.2, 0};
    // clang-format on
    e.finish = {1, 0.95, 0.6, 0};
    additive(e);
    v.push_back(e);
  }
  {  // Dress-up: blue stars along a new necklace.
    Emitter e = make("star_blue.plist", "Classes/DressUpScene.cpp", "particle_star.png");
    burst(e, 24, 0.4, 0.7, 0.2);
    // clang-format off
    e.angle = 90; e.angleVar = 180;
    e.speed = 60; e.speedVar = 25;
    e.posVarX = 55; e.posVarY = 14;
    e.startSize = 26; e.startSizeVar = 8; e.finishSize = 5; e.finishSizeVar = 3;
    e.rotStartVar = 180; e.rotEndVar = 180;
    // Drawn over the skin: added to it, blue would wash out to white.
    e.start = {0.42, 0.66, 1, 1}; e.startVar = {0.1, 0.1, 0, 0};
    // clang-format on
    e.finish = {0.72, 0.6, 0.98, 0};
    v.push_back(e);
  }
  {  // Dress-up: a star pop on flowers, gloves and shoes.
    Emitter e = make("Clean_Stars_1.plist", "Classes/DressUpScene.cpp", "particle_star.png");
    burst(e, 30, 0.35, 0.75, 0.25);
    // clang-format off
    e.angle = 90; e.angleVar = 180;
    e.speed = 150; e.speedVar = 60;
    e.gravityY = -120;
    e.posVarX = 20; e.posVarY = 20;
    e.startSize = 30; e.startSizeVar = 10; e.finishSize = 8; e.finishSizeVar = 4;
    e.rotStartVar = 180; e.rotEnd = 180; e.rotEndVar = 180;
    // Gold turning pink, drawn over the picture so it shows on the pale floor.
    e.start = {1, 0.8, 0.32, 1}; e.startVar = {0, 0.1, 0.3, 0};
    // clang-format on
    e.finish = {0.93, 0.45, 0.65, 0};
    v.push_back(e);
  }
  {  // Engine demo screen: gentle endless sparkles.
    Emitter e = make("stub_sparkle.plist", "-", "particle_spark.png");
    e.maxParticles = 40;
    // clang-format off
    e.lifespan = 1.6; e.lifespanVar = 0.5;
    e.angle = 90; e.angleVar = 180;
    e.speed = 15; e.speedVar = 10;
    e.gravityY = 12;
    e.posVarX = 140; e.posVarY = 140;
    e.startSize = 26; e.startSizeVar = 10; e.finishSize = 2; e.finishSizeVar = 2;
    e.rotStartVar = 180; e.rotEndVar = 180;
    e.start = {1, 0.92, 0.8, 0.9}; e.startVar = {0, 0.08, 0.2, 0.1};
    // clang-format on
    e.finish = {1, 0.75, 0.9, 0};
    additive(e);
    v.push_back(e);
  }
  {  // Loader check: the texture travels inside the plist (the named file
    // does not exist on disk, so the embedded image must be used).
    Emitter e = make("stub_embedded.plist", "-", "stub_embedded_texture.png");
    e.maxParticles = 30;
    // clang-format off
    e.lifespan = 2; e.lifespanVar = 0.5;
    e.angle = 90; e.angleVar = 180;
    e.speed = 20; e.speedVar = 10;
    e.posVarX = 100; e.posVarY = 100;
    e.startSize = 30; e.startSizeVar = 8; e.finishSize = 8; e.finishSizeVar = 4;
    e.rotStartVar = 180; e.rotEnd = 180; e.rotEndVar = 180;
    e.start = {0.97, 0.66, 0.77, 1}; e.startVar = {0, 0.1, 0.1, 0};
    // clang-format on
    e.finish = {0.79, 0.71, 0.95, 0};
    v.push_back(e);
  }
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
