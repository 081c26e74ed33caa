/*
 * Simulates one emitter's particles on the CPU and draws them as textured quads. create reads the
 * description and arm hands a clock action to the director, which runs update once a frame. update
 * moves the live particles, drops the dead and has emit add those due, reckoned from elapsed_ and
 * emitted_ together. Particles are kept in emitter units; frameOf and stateOf place them in the
 * world when they are drawn or asked for.
 */
#include "engine/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Services.h"

namespace engine {

// Steps its emitter once a frame for as long as the emitter lives.
class EmitterClock : public Action {
 public:
  // Takes the whole of dt and never reports an end. update may take the emitter off its parent, so
  // target_ is not touched after it.
  bool advance(double& dt) override {
    static_cast<ParticleEmitter*>(target_)->update(dt);
    dt = 0;
    return false;
  }
  // Stopped from outside (stopAllActions): resetSystem winds the clock up again.
  void stop() override { static_cast<ParticleEmitter*>(target_)->armed_ = false; }
  double duration() const override { return std::numeric_limits<double>::infinity(); }
};

namespace {

// Frame times are sums of 1/60; this absorbs their rounding.
constexpr double kTimeSlack = 1e-9;
constexpr float kRadians = float(std::numbers::pi / 180.0);

float spread() { return random01() * 2.0f - 1.0f; }

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

ColorF varied(const ColorF& base, const ColorF& variance) {
  ColorF c;
  c.r = clamp01(base.r + variance.r * spread());
  c.g = clamp01(base.g + variance.g * spread());
  c.b = clamp01(base.b + variance.b * spread());
  c.a = clamp01(base.a + variance.a * spread());
  return c;
}

float mix(float a, float b, float t) { return a + (b - a) * t; }

Transform linearPart(Transform t) {
  t.tx = t.ty = 0;
  return t;
}

uint8_t channel(float v) { return uint8_t(std::lround(clamp01(v) * 255.0f)); }

}  // namespace

// On failure empty_ stays true, which makes update, arm and resetSystem return at once. On success
// it has to be cleared before arm, which refuses an empty emitter.
std::unique_ptr<ParticleEmitter> ParticleEmitter::create(const std::string& fileName) {
  auto emitter = std::make_unique<ParticleEmitter>();
  emitter->fileName_ = fileName;
  std::string problem;
  auto description = ParticleDescription::read(fileName, problem);
  if (!description) {
    logLine("particle file \"%s\": %s", fileName.c_str(), problem.c_str());
    return emitter;
  }
  emitter->description_ = std::move(*description);
  emitter->empty_ = false;
  emitter->active_ = true;
  emitter->arm();
  return emitter;
}

// armed_ keeps a second clock from being added, which would run the effect at double speed.
// Without a director it stays false, so a later resetSystem tries again.
void ParticleEmitter::arm() {
  if (armed_ || empty_) return;
  if (Director* d = Director::current()) {
    d->actions().run(this, std::make_unique<EmitterClock>());
    armed_ = true;
  }
}

void ParticleEmitter::resetSystem() {
  if (empty_) return;
  particles_.clear();
  // Both counters go back together: with emitted_ left high, no particle would be due until
  // elapsed_ caught up.
  elapsed_ = 0;
  emitted_ = 0;
  active_ = true;
  arm();
}

void ParticleEmitter::stopSystem() { active_ = false; }

void ParticleEmitter::update(double dt) {
  if (empty_ || dt <= 0) return;
  const double now = elapsed_ + dt;
  // Live particles move before new ones are born: emit already ages its newcomers up to now, so
  // stepping them here too would count that time twice.
  for (Particle& p : particles_) step(p, dt);
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });

  if (active_) {
    const ParticleDescription& d = description_;
    const double rate = d.emissionRate;
    const double until = d.duration < 0 ? now : std::min(now, double(d.duration));
    // Particle k of the run is born at k / rate; those due by now are born
    // in order while there is room, each already aged by the time since its birth.
    if (rate > 0 && std::isfinite(rate)) {
      // At rate 10 with 2 emitted, going from 0.25 s to 0.35 s gives floor(3.5) - 2 = 1 birth;
      // that particle was due at 0.3 s and starts with age 0.05.
      const double due = std::min(std::floor((until + kTimeSlack) * rate) - double(emitted_), 1e12);
      const long born = due > 0 ? long(due) : 0;
      const long room = std::max(0L, long(d.maxParticles) - long(particles_.size()));
      for (long i = 0; i < std::min(born, room); ++i) emit(std::max(0.0, now - double(emitted_ + 1 + i) / rate));
      // Births that found no room count as well, so they are lost and do not come in a burst once
      // particles die.
      emitted_ += born;
    }
    if (d.duration >= 0 && now + kTimeSlack >= d.duration) active_ = false;
  }
  elapsed_ = now;
  // Kept last, because leaving the parent may end the emitter's life.
  if (!active_ && particles_.empty() && autoRemove_) removeFromParent();
}

void ParticleEmitter::emit(double age) {
  const ParticleDescription& d = description_;
  Particle p;
  const Transform world = nodeToWorld();
  p.origin = world.apply(Vec2{0, 0});
  p.frame = linearPart(world);
  p.life = std::max(0.0f, d.life + d.lifeVariance * spread());
  p.pos = {d.sourceVariance.x * spread(), d.sourceVariance.y * spread()};
  const float angle = (d.angle + d.angleVariance * spread()) * kRadians;
  if (d.mode == ParticleDescription::Mode::Gravity) {
    const float speed = d.speed + d.speedVariance * spread();
    p.dir = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.radial = d.radialAcceleration + d.radialAccelerationVariance * spread();
    p.tangential = d.tangentialAcceleration + d.tangentialAccelerationVariance * spread();
  } else {
    p.angle = angle;
    p.radius = d.maxRadius + d.maxRadiusVariance * spread();
    p.endRadius = d.minRadius + d.minRadiusVariance * spread();
    p.spin = (d.rotatePerSecond + d.rotatePerSecondVariance * spread()) * kRadians;
    p.pos = {std::cos(angle) * p.radius, std::sin(angle) * p.radius};
  }
  p.size0 = std::max(0.0f, d.startSize + d.startSizeVariance * spread());
  p.size1 = d.finishSize == -1 ? p.size0 : std::max(0.0f, d.finishSize + d.finishSizeVariance * spread());
  p.rotation0 = d.rotationStart + d.rotationStartVariance * spread();
  p.rotation1 = d.rotationEnd + d.rotationEndVariance * spread();
  p.color0 = varied(d.startColor, d.startColorVariance);
  p.color1 = varied(d.finishColor, d.finishColorVariance);
  // step and stateOf divide by life, so a particle without any is dropped before it reaches them.
  if (p.life <= 0) return;
  if (age > 0) step(p, age);
  // After a long frame a particle may have been born and died between two updates; it is then
  // never stored.
  if (p.age < p.life) particles_.push_back(p);
}

void ParticleEmitter::step(Particle& p, double dt) const {
  const ParticleDescription& d = description_;
  p.age += float(dt);
  const float t = float(dt);
  if (d.mode == ParticleDescription::Mode::Gravity) {
    const float length = std::hypot(p.pos.x, p.pos.y);
    // out points away from the origin and across is out turned a quarter counter-clockwise: at (3,
    // 4) they are (0.6, 0.8) and (-0.8, 0.6). Right at the origin both are zero and only gravity
    // acts.
    const Vec2 out = length > 0 ? p.pos * (1.0f / length) : Vec2{};
    const Vec2 across{-out.y, out.x};
    p.dir = p.dir + (out * p.radial + across * p.tangential + d.gravity) * t;
    p.pos = p.pos + p.dir * t;
    return;
  }
  // The place follows from age alone, so frame length does not matter: a radius going from 100 to
  // 0 over 2 s is 75 at 0.5 s.
  const float f = std::min(1.0f, p.age / p.life);
  const float radius = mix(p.radius, p.endRadius, f);
  const float angle = p.angle + p.spin * p.age;
  p.pos = {std::cos(angle) * radius, std::sin(angle) * radius};
}

// A free particle answers with the place and frame saved at its birth, the others with the
// emitter's present ones, so only those follow when it moves.
Transform ParticleEmitter::frameOf(const Particle& p, const Transform& now, Vec2& origin) const {
  if (description_.positioning == ParticleDescription::Positioning::Free) {
    origin = p.origin;
    return p.frame;
  }
  origin = now.apply(Vec2{0, 0});
  return linearPart(now);
}

ParticleEmitter::ParticleState ParticleEmitter::stateOf(const Particle& p, const Transform& now) const {
  const ParticleDescription& d = description_;
  const float f = std::min(1.0f, p.age / p.life);
  ParticleState v;
  Vec2 origin;
  const Transform frame = frameOf(p, now, origin);
  // Only the offset is mirrored; the origin stays put.
  v.position = origin + frame.apply(Vec2{p.pos.x, p.pos.y * d.yCoordFlipped});
  v.size = mix(p.size0, p.size1, f) * std::hypot(frame.a, frame.b);
  v.rotation = mix(p.rotation0, p.rotation1, f);
  // atan2 counts counter-clockwise while rotation counts clockwise, hence the minus: a particle
  // flying straight up gets -90.
  if (d.rotationIsDirection && d.mode == ParticleDescription::Mode::Gravity)
    v.rotation = -std::atan2(p.dir.y, p.dir.x) / kRadians;
  v.rotation *= d.yCoordFlipped;
  v.color = {mix(p.color0.r, p.color1.r, f), mix(p.color0.g, p.color1.g, f), mix(p.color0.b, p.color1.b, f),
             mix(p.color0.a, p.color1.a, f)};
  v.age = p.age;
  v.life = p.life;
  return v;
}

ParticleEmitter::ParticleState ParticleEmitter::particle(int index) const {
  return stateOf(particles_.at(size_t(index)), nodeToWorld());
}

void ParticleEmitter::draw(Renderer& renderer, const Transform& toWorld) {
  Texture* texture = description_.texture.get();
  if (!texture || particles_.empty()) return;
  const ParticleDescription& d = description_;
  const BlendFunc blend = d.drawBlend();
  const float opacity = displayedOpacity() / 255.0f;
  const Color3 tint = color();
  for (const Particle& p : particles_) {
    const ParticleState v = stateOf(p, toWorld);
    Vec2 origin;
    const Transform frame = frameOf(p, toWorld, origin);
    // v.size already holds the world scale; the corners pass through frame, which scales them, so
    // the unscaled size is needed here.
    const float size = mix(p.size0, p.size1, std::min(1.0f, p.age / p.life));
    const float half = size / 2;
    const float r = v.rotation * kRadians, c = std::cos(r), s = std::sin(r);
    const Vec2 centre{p.pos.x, p.pos.y * d.yCoordFlipped};
    // Corners turned clockwise about the centre, in emitter units, then into the world.
    auto corner = [&](float x, float y) { return origin + frame.apply(centre + Vec2{x * c + y * s, -x * s + y * c}); };
    // Opacity goes into alpha and alpha into the colours, so particles blended ONE/ONE fade as
    // well. Full red at alpha 0.5, untinted and at full opacity, gives R 128 and A 128.
    const float a = clamp01(v.color.a) * opacity;
    const uint8_t R = channel(v.color.r * a * tint.r / 255.0f), G = channel(v.color.g * a * tint.g / 255.0f),
                  B = channel(v.color.b * a * tint.b / 255.0f), A = channel(a);
    const Vec2 bl = corner(-half, -half), br = corner(half, -half), tl = corner(-half, half), tr = corner(half, half);
    // Bottom-left, bottom-right, top-left, top-right; v = 0 is the picture's top row.
    const QuadVertex quad[4] = {{bl.x, bl.y, 0, 1, R, G, B, A},
                                {br.x, br.y, 1, 1, R, G, B, A},
                                {tl.x, tl.y, 0, 0, R, G, B, A},
                                {tr.x, tr.y, 1, 0, R, G, B, A}};
    renderer.drawQuad(texture, quad, blend, ColorMask{}, nullptr);
  }
}

}  // namespace engine
