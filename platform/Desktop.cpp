#include "platform/Desktop.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Director.h"
#include "engine/Renderer.h"
#include "platform/Harness.h"
#include "platform/Window.h"

namespace platform {

namespace {

// Window points to drawable pixels (they differ on high-density screens).
engine::Vec2 toPixels(SDL_Window* w, int x, int y) {
  int ww = 1, wh = 1, pw = 1, ph = 1;
  SDL_GetWindowSize(w, &ww, &wh);
  SDL_GL_GetDrawableSize(w, &pw, &ph);
  return {float(x) * float(pw) / float(std::max(1, ww)), float(y) * float(ph) / float(std::max(1, wh))};
}

bool isBackKey(SDL_Keycode k) { return k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK; }

}  // namespace

int runDesktop(Harness& h) {
  Window* window = h.window();
  engine::Director& d = h.director();
  if (!window || !h.renderer()) return 1;
  SDL_Window* sdl = window->sdl();
  bool running = true, inBackground = false, fingerDown = false;
  Uint64 last = SDL_GetPerformanceCounter();
  const double freq = double(SDL_GetPerformanceFrequency());
  while (running && !h.quitRequested()) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          running = false;
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.button == SDL_BUTTON_LEFT && !fingerDown) {
            fingerDown = true;
            d.touchBegan(toPixels(sdl, e.button.x, e.button.y));
          }
          break;
        case SDL_MOUSEMOTION:
          if (fingerDown) d.touchMoved(toPixels(sdl, e.motion.x, e.motion.y));
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.button == SDL_BUTTON_LEFT && fingerDown) {
            fingerDown = false;
            d.touchEnded(toPixels(sdl, e.button.x, e.button.y));
          }
          break;
        case SDL_KEYUP:
          if (isBackKey(e.key.keysym.sym)) d.keyReleased(engine::kBackKey);
          break;
        case SDL_WINDOWEVENT:
          switch (e.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED: {
              int w = 0, hh = 0;
              window->pixelSize(w, hh);
              d.view().setFrameSize(float(w), float(hh));
              break;
            }
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED:
              if (!inBackground) {
                inBackground = true;
                h.background();
              }
              break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED:
              if (inBackground) {
                inBackground = false;
                h.foreground();
              }
              break;
          }
          break;
      }
    }
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = std::min(0.1, double(now - last) / freq);
    last = now;
    d.tick(dt);
    d.drawFrame(*h.renderer());
    window->swap();
    // Without vsync, keep to the frame interval.
    double spent = double(SDL_GetPerformanceCounter() - now) / freq;
    double rest = d.view().frameInterval() - spent;
    if (rest > 0.002) SDL_Delay(Uint32(rest * 1000));
  }
  return 0;
}

int runHeadless(Harness& h) {
  engine::Director& d = h.director();
  while (!h.quitRequested()) {
    d.tick(d.view().frameInterval());
    SDL_Delay(Uint32(d.view().frameInterval() * 1000));
  }
  return 0;
}

}  // namespace platform
