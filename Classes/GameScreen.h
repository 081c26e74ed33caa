#pragma once
// The base of every screen of the game, and the types its layout tables are
// written in. A GameScreen reads the visible size once, places design points
// and pictures in the 768 x 1024 design space, listens to the finger and the
// back key, plays sounds only while sound is on, and swaps itself for the
// next screen. LevelFrame (LevelFrame.h) builds the frame of the five levels
// on it.
#include <functional>
#include <memory>
#include <string>

#include "DesignSpace.h"
#include "engine/Geometry.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/ParticleEmitter.h"
#include "engine/Sprite.h"

// A picture of a layout table: file, design position, z-order.
struct Placed {
  const char* picture;
  engine::Vec2 at;
  int z;
};

enum class Ease { Linear, BackInOut };

// A timed move to a design point.
struct Glide {
  engine::Vec2 to;
  double seconds;
  Ease ease;
};

// Far outside the design area: where unused nodes wait (hit tests ignore
// visibility, so a parked node must lie where no finger can reach).
constexpr engine::Vec2 kParked{5000000, 5000000};

using SceneFactory = std::unique_ptr<engine::Scene> (*)();

class GameScreen : public engine::Layer {
 public:
  // Builds the screen; false when it cannot be shown.
  virtual bool init() = 0;

 protected:
  // A new screen of class T, or nothing when it cannot be built.
  template <class T>
  static std::unique_ptr<T> make() {
    auto screen = std::make_unique<T>();
    if (!screen->init()) return nullptr;
    return screen;
  }
  // A new scene holding a new screen of class T, named for the driver.
  template <class T>
  static std::unique_ptr<engine::Scene> sceneOf(const char* name) {
    auto scene = engine::Scene::create();
    scene->screenName = name;
    if (auto screen = T::create()) scene->addChild(std::move(screen));
    return scene;
  }
  // Replaces the running screen through a fade.
  static void show(std::unique_ptr<engine::Scene> scene, double fadeSeconds);
  // The same for a screen that is built only once its files are in (the
  // browser streams them), unless the player has left this screen by then.
  static void showWhenReady(const char* screen, SceneFactory factory, double fadeSeconds);

  // Reads the visible size W x H and the factors sx = W / 768, sy = H / 1024.
  void readVisibleSize();
  engine::Vec2 at(engine::Vec2 design) const { return {design.x * sx_, design.y * sy_}; }
  // A picture at its design place, scaled factor x (sx, sy).
  engine::Sprite* addPicture(const Placed& p, float factor = 1);
  // A full-screen picture at the centre, scaled (sx, sy), at z-order 0.
  engine::Sprite* addBackground(const char* picture);
  engine::ParticleEmitter* addEmitter(const char* plist, engine::Vec2 design, int z, float scaleX, float scaleY);
  void glide(engine::Node* node, const Glide& g);
  // A tool taken up again while it still slides back to its desk stops
  // where it is and follows the finger from there.
  static void takeUp(engine::Node* tool) { tool->stopAllActions(); }
  // Press bounce: to factor x (sx, sy) over 0.2 s and back.
  void pressBounce(engine::Node* node, float factor);
  // Whether the point (layer space) lies inside the node's bounding box.
  static bool hit(const engine::Node* node, engine::Vec2 point);
  // A one-shot effect, only while sound is on.
  static void playSound(const char* file);
  // What the sound switch does on every screen: the music resumed and the
  // effects at full volume, or the music paused and the effects silent.
  static void switchSound(bool on);
  // A one-shot timer on this screen.
  void after(double seconds, std::function<void(float)> callback);

  void listenToTouches();
  void listenToBackKey();
  void pauseInput();
  void resumeInput();

  // The screen's own handling; points are in the layer's space.
  virtual void touchBegan(engine::Vec2 point) {}
  virtual void touchMoved(engine::Vec2 point) {}
  // Writes "x==>%f,y==>%f".
  virtual void touchEnded(engine::Vec2 point);
  virtual void backKey() {}

  engine::Size visible_;
  float sx_ = 1, sy_ = 1;
  engine::Vec2 touchPoint_;
};
