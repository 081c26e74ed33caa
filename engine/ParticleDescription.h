#pragma once
// What a particle effect file says: the settings of one emitter as a
// particle editor saves them in a property list (a flat dictionary of keys
// such as maxParticles, particleLifespan, speed, startColorRed), plus the
// particle picture, taken from the file it names or from the picture
// embedded in the description. Values are kept as the editor wrote them,
// except the blend factors, which are turned into the factors that suit our
// premultiplied pictures (see drawBlend).
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/Geometry.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace engine {

struct ColorF {
  float r = 0, g = 0, b = 0, a = 0;
};

struct ParticleDescription {
  enum class Mode { Gravity = 0, Radius = 1 };
  // Free: particles stay where they were born when the emitter moves (the
  // editors' default). Grouped (and relative, treated alike): they move,
  // turn and scale with the emitter.
  enum class Positioning { Free = 0, Relative = 1, Grouped = 2 };

  int maxParticles = 0;
  float duration = -1;     // seconds of emission; -1 emits for ever
  float emissionRate = 0;  // particles per second (maxParticles / lifespan when the file has none)
  float life = 0, lifeVariance = 0;
  Mode mode = Mode::Gravity;
  Positioning positioning = Positioning::Free;
  float angle = 0, angleVariance = 0;  // degrees, counter-clockwise from +x
  Vec2 sourceVariance;

  // Gravity mode.
  float speed = 0, speedVariance = 0;
  Vec2 gravity;
  float radialAcceleration = 0, radialAccelerationVariance = 0;
  float tangentialAcceleration = 0, tangentialAccelerationVariance = 0;
  bool rotationIsDirection = false;

  // Radius mode: the radius runs from maxRadius at birth to minRadius at death.
  float maxRadius = 0, maxRadiusVariance = 0;
  float minRadius = 0, minRadiusVariance = 0;
  float rotatePerSecond = 0, rotatePerSecondVariance = 0;  // degrees

  float startSize = 0, startSizeVariance = 0;
  float finishSize = -1, finishSizeVariance = 0;       // -1: keeps the start size
  float rotationStart = 0, rotationStartVariance = 0;  // degrees, clockwise
  float rotationEnd = 0, rotationEndVariance = 0;
  ColorF startColor, startColorVariance, finishColor, finishColorVariance;

  // As written in the file (GL enum values).
  unsigned blendSource = 0x0302, blendDestination = 0x0303;
  // -1: the file's y axis points down, so the effect is mirrored top to bottom.
  float yCoordFlipped = 1;

  std::string textureFileName;
  std::shared_ptr<Texture> texture;

  // The blend factors to draw with, given premultiplied pictures and colours:
  // GL_SRC_ALPHA as source becomes GL_ONE (alpha is already in the colour),
  // so SRC_ALPHA/ONE_MINUS_SRC_ALPHA draws as ONE/ONE_MINUS_SRC_ALPHA and the
  // additive SRC_ALPHA/ONE as ONE/ONE; every other pair is used as written.
  BlendFunc drawBlend() const;

  // Reads a description file (a path, or a name under the picture root).
  // On failure returns nothing and says what is wrong in `problem`.
  static std::optional<ParticleDescription> read(const std::string& fileName, std::string& problem);
  // The same for the text of a description that lives at `path` (which is
  // where a picture it names is looked for, and what an embedded one is called).
  static std::optional<ParticleDescription> parse(std::string text, const std::filesystem::path& path,
                                                  std::string& problem);
};

}  // namespace engine
