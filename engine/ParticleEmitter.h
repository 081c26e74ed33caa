#pragma once
// A particle effect on screen (sparkles, bubbles, shower water, steam): a
// node that emits textured particles as a particle-editor description file
// says. It is placed, scaled, turned and re-ordered like any node. Particles
// are born at the emitter's place in the world and, as the editors do by
// default, stay free of it afterwards: moving, scaling or turning the emitter
// changes where and how new particles are born, not the ones in flight.
// A file that cannot be read gives an empty emitter (and one log line).
// The emitter steps itself with an action that runs as long as it lives.
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/ParticleDescription.h"

namespace engine {

class ParticleEmitter : public Node {
 public:
  // Never null: a missing or broken file gives an empty emitter.
  static std::unique_ptr<ParticleEmitter> create(const std::string& fileName);
  const char* kind() const override { return "emitter"; }

  // Starts emitting afresh: the clock goes back to zero and live particles vanish.
  void resetSystem();
  // Stops emitting; the particles in flight live out their lives.
  void stopSystem();
  // Whether it is still emitting.
  bool isActive() const { return active_; }
  int particleCount() const { return int(particles_.size()); }
  // Whether the file gave nothing to show.
  bool isEmpty() const { return empty_; }
  // Once emission has ended and the last particle died, the emitter removes itself.
  void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
  bool autoRemoveOnFinish() const { return autoRemove_; }
  const std::string& fileName() const { return fileName_; }
  const ParticleDescription& description() const { return description_; }

  // Runs the system dt seconds on (called every frame by the emitter's own action).
  void update(double dt);

  // One live particle as it would be drawn: centre in world space, size in
  // world units along the emitter's x axis, colour straight (not premultiplied).
  struct ParticleState {
    Vec2 position;
    float size = 0, rotation = 0;
    ColorF color;
    float age = 0, life = 0;
  };
  ParticleState particle(int index) const;

  void draw(Renderer& renderer, const Transform& toWorld) override;

 private:
  struct Particle {
    Vec2 origin;      // emitter's place in the world at birth
    Transform frame;  // emitter's world turn and scale at birth (no translation)
    Vec2 pos, dir;    // emitter units, relative to origin
    float radial = 0, tangential = 0;
    float angle = 0, spin = 0, radius = 0, endRadius = 0;
    float age = 0, life = 0;
    float size0 = 0, size1 = 0, rotation0 = 0, rotation1 = 0;
    ColorF color0, color1;
  };
  void arm();
  void emit(double age);
  void step(Particle& p, double dt) const;
  Transform frameOf(const Particle& p, const Transform& now, Vec2& origin) const;
  ParticleState stateOf(const Particle& p, const Transform& now) const;

  std::string fileName_;
  ParticleDescription description_;
  std::vector<Particle> particles_;
  bool empty_ = true, active_ = false, autoRemove_ = false, armed_ = false;
  double elapsed_ = 0;
  long emitted_ = 0;
  friend class EmitterClock;
};

}  // namespace engine
