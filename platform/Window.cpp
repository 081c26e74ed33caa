/*
 * Starts SDL video once for the process and opens a window with an OpenGL ES 2 context, both owned
 * by the Window object. Window::open runs the steps in the order SDL needs: video, context
 * attributes, window, context, swap interval. A failure is logged and gives null.
 */
#include "platform/Window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Log.h"

namespace platform {

// The first call decides: later calls return its result, even a failure, and ignore their
// argument.
bool initVideo(bool headless) {
  static bool done = false, ok = false;
  if (done) return ok;
  done = true;
  if (headless) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  }
  ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  if (!ok) engine::logLine("video cannot start: %s", SDL_GetError());
  return ok;
}

void Window::defaultSize(int& width, int& height) {
  // These values stand when the display's bounds cannot be read.
  width = 576, height = 1024;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
  // Leave room for the title bar.
  int h = std::max(320, usable.h - 60);
  // With 1920 by 1080 usable, h is 1020 and w 573. If only 500 were usable across, the next line
  // would give 500 by 888.
  int w = h * 9 / 16;
  if (w > usable.w) w = usable.w, h = w * 16 / 9;
  width = w, height = h;
}

std::unique_ptr<Window> Window::open(const std::string& title, int width, int height, bool headless,
                                     const engine::ContextAttributes& a) {
  if (!initVideo(headless)) return nullptr;
  // SDL reads these attributes when the window and context are created, so they must be set first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencil);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags = SDL_WINDOW_OPENGL | (headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  // Owned from here on, so the early returns below destroy whatever has been made.
  auto w = std::unique_ptr<Window>(new Window);
  w->headless_ = headless;
  w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!w->window_) {
    engine::logLine("window cannot open: %s", SDL_GetError());
    return nullptr;
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    engine::logLine("OpenGL ES 2 context cannot be made: %s", SDL_GetError());
    return nullptr;
  }
  // Applies to the context just made current by its creation. Headless swaps do not wait for a
  // display.
  SDL_GL_SetSwapInterval(headless ? 0 : 1);
  return w;
}

Window::~Window() {
  // The context goes before the window it was made for.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

void Window::swap() { SDL_GL_SwapWindow(window_); }

void Window::pixelSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

}  // namespace platform
