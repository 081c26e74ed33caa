#pragma once
// The game's application object: the platform calls it once the engine has
// launched, when the app goes to the background and when it comes back.
namespace engine {

// Bits of the drawing surface the game asks for.
struct ContextAttributes {
  int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

class Application {
 public:
  virtual ~Application() = default;
  // Start-up; false when the game cannot run.
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;
  virtual ContextAttributes contextAttributes() { return {}; }
};

}  // namespace engine
