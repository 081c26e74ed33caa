#pragma once
// The game's window and its OpenGL ES 2 context, on SDL. Headless runs use
// SDL's offscreen video driver: the same context, drawn for real, only
// never shown. On the desktop the window has the title's flower as its
// icon (at every size a window manager asks for, given once the first
// frame is shown so that drawing it does not hold that frame up), can be
// made any size down to a minimum, and switches to fullscreen and back; the
// game's frame keeps the shape it had at launch and is shown scaled inside
// it (see Presentation.h).
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "platform/Surface.h"

struct SDL_Surface;
struct SDL_Window;

namespace platform {

class Window : public Surface {
 public:
  // Null (with one log line) when no window or context can be made.
  static std::unique_ptr<Window> open(const std::string& title, int width, int height, bool headless,
                                      const engine::ContextAttributes& attributes);
  ~Window() override;
  // The largest 3:4 window (the design's own shape) that fits the usable
  // desktop area with its frame: the desktop's default size.
  static void defaultSize(int& width, int& height);
  // The window's icon, the title's flower, at the sizes it is given in
  // (all of them on X11, the largest elsewhere); `size` x `size` RGBA.
  static std::vector<int> iconSizes();
  static SDL_Surface* flowerIcon(int size);
  void present() override;
  void pixelSize(int& width, int& height) const override;
  // True where the context is EGL's and its window surface swaps with
  // EGL_BUFFER_PRESERVED (asked for when the window opens); GLX, and EGL
  // that destroys the buffer on a swap, keep nothing.
  bool keepsLastFrame() const override;
  void toggleFullscreen();
  bool fullscreen() const;
  // Whether swapping waits for the display (vsync).
  bool synced() const { return synced_; }
  SDL_Window* sdl() const { return window_; }
  bool headless() const { return headless_; }

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool headless_ = false;
  bool synced_ = false;
  // The icon, drawn after the first frame (see present).
  bool iconDue_ = false;
  std::future<std::vector<SDL_Surface*>> icons_;
};

// Brings up SDL's video and audio for this process once (driver names as
// chosen for headless or desktop runs).
bool initVideo(bool headless);

}  // namespace platform
