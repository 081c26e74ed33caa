// Particle effects of the game, written as Particle Designer property lists.
#pragma once

#include <string>
#include <vector>

namespace parts {

struct Rgba {
  double r = 1, g = 1, b = 1, a = 1;
};

// GL blend factors as stored in the property list.
constexpr int kGlOne = 1;
constexpr int kGlSrcAlpha = 770;
constexpr int kGlOneMinusSrcAlpha = 771;

struct Emitter {
  std::string file;     // "Clean Stars.plist"
  std::string source;   // game source that loads it, "-" for demo files
  std::string texture;  // texture file name next to the plist

  int maxParticles = 50;
  double duration = -1;  // seconds, -1 = endless
  int emitterType = 0;   // 0 gravity, 1 radius
  double lifespan = 1, lifespanVar = 0;
  double angle = 90, angleVar = 0;
  double speed = 0, speedVar = 0;
  double gravityX = 0, gravityY = 0;
  double radialAccel = 0, radialAccelVar = 0;
  double tangentialAccel = 0, tangentialAccelVar = 0;
  double posVarX = 0, posVarY = 0;
  double startSize = 32, startSizeVar = 0, finishSize = 32, finishSizeVar = 0;
  double rotStart = 0, rotStartVar = 0, rotEnd = 0, rotEndVar = 0;
  bool rotationIsDir = false;
  Rgba start, startVar{0, 0, 0, 0}, finish, finishVar{0, 0, 0, 0};
  int blendSrc = kGlSrcAlpha, blendDst = kGlOneMinusSrcAlpha;
  // Radius mode.
  double maxRadius = 0, maxRadiusVar = 0, minRadius = 0, minRadiusVar = 0;
  double rotatePerSecond = 0, rotatePerSecondVar = 0;

  // A burst (finite duration) must have faded out this many seconds after it
  // starts: the screens leave their bursts in place or remove them early.
  double endsWithin = 1.5;

  // When set, the texture is embedded as base64 of the gzip'd PNG.
  std::vector<unsigned char> embeddedPng;
};

std::vector<Emitter> emitterDefs();

// The longest a burst can still show particles: emission plus the longest life.
inline double lastParticleSeconds(const Emitter& e) { return e.duration + e.lifespan + e.lifespanVar; }

// The property-list text of one emitter.
std::string plistText(const Emitter& e);

}  // namespace parts
