#pragma once
// The game's window and its OpenGL ES 2 context, on SDL. Headless runs use
// SDL's offscreen video driver: the same context, drawn for real, only
// never shown.
#include <memory>
#include <string>

#include "engine/Application.h"

struct SDL_Window;

namespace platform {

class Window {
 public:
  // Null (with one log line) when no window or context can be made.
  static std::unique_ptr<Window> open(const std::string& title, int width, int height, bool headless,
                                      const engine::ContextAttributes& attributes);
  ~Window();
  // The largest 9:16 window that fits the display (desktop default).
  static void defaultSize(int& width, int& height);
  void swap();
  void pixelSize(int& width, int& height) const;
  SDL_Window* sdl() const { return window_; }
  bool headless() const { return headless_; }

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool headless_ = false;
};

// Brings up SDL's video and audio for this process once (driver names as
// chosen for headless or desktop runs).
bool initVideo(bool headless);

}  // namespace platform
