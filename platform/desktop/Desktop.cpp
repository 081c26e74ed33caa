#include "platform/desktop/Desktop.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Director.h"
#include "engine/Input.h"
#include "platform/Runtime.h"
#include "platform/desktop/DesktopLog.h"
#include "platform/desktop/Window.h"

namespace platform {

namespace {

constexpr double kFrameReportSeconds = 10;

bool isBackKey(SDL_Keycode k) { return k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK; }

// The keys the host's dialogs answer (Input.h), -1 for any other: the
// digits of the top row and of the keypad, Return, the keypad's Enter and
// space for the highlighted answer, Tab and the arrows to move it.
int dialogKey(const SDL_Keysym& k) {
  if (k.mod & (KMOD_ALT | KMOD_CTRL | KMOD_GUI)) return -1;
  if (k.sym >= SDLK_0 && k.sym <= SDLK_9) return engine::kDigitKey + int(k.sym - SDLK_0);
  if (k.sym == SDLK_KP_0) return engine::kDigitKey;
  if (k.sym >= SDLK_KP_1 && k.sym <= SDLK_KP_9) return engine::kDigitKey + 1 + int(k.sym - SDLK_KP_1);
  switch (k.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE: return engine::kEnterKey;
    case SDLK_TAB: return k.mod & KMOD_SHIFT ? engine::kPreviousKey : engine::kNextKey;
    case SDLK_RIGHT:
    case SDLK_DOWN: return engine::kNextKey;
    case SDLK_LEFT:
    case SDLK_UP: return engine::kPreviousKey;
  }
  return -1;
}

bool isFullscreenKey(const SDL_KeyboardEvent& k) {
  if (k.repeat) return false;
  return k.keysym.sym == SDLK_F11 ||
         ((k.keysym.sym == SDLK_RETURN || k.keysym.sym == SDLK_KP_ENTER) && (k.keysym.mod & KMOD_ALT));
}

class Loop {
 public:
  Loop(Runtime& runtime, Window& window, const DesktopLoop& options)
      : rt_(runtime), window_(window), options_(options) {
    place();
    const engine::Size frame = rt_.director().view().frameSize();
    if (options_.reportFrameRate)
      note("desktop: frame %dx%d, %s", int(frame.width), int(frame.height),
           window_.synced() ? "swaps wait for the display" : "no vsync: sleeping to the frame interval");
  }

  int run() {
    const double freq = double(SDL_GetPerformanceFrequency());
    const double interval = rt_.director().view().frameInterval();
    Uint64 last = SDL_GetPerformanceCounter();
    double due = 0;  // when the next frame may be drawn, in seconds of the counter
    double reportFrom = double(last) / freq;
    int drawn = 0;
    while (running_ && !rt_.quitRequested()) {
      SDL_Event e;
      if (background() && !redraw_) {
        if (SDL_WaitEvent(&e)) handle(e);
        last = SDL_GetPerformanceCounter();  // no game time passes in the background
      }
      while (SDL_PollEvent(&e)) handle(e);
      if (!running_ || rt_.quitRequested()) break;
      if (background()) {
        if (redraw_) draw();
        continue;
      }
      const Uint64 now = SDL_GetPerformanceCounter();
      if (redraw_) rt_.forgetShownFrame();
      if (rt_.step(std::min(0.1, double(now - last) / freq))) ++drawn;
      last = now;
      redraw_ = false;
      // Pace to the frame interval whether or not the swap waited for the display.
      const double after = double(SDL_GetPerformanceCounter()) / freq;
      due += interval;
      if (due < after - interval) due = after;  // fell behind: start afresh
      if (due > after) SDL_Delay(Uint32((due - after) * 1000));
      if (options_.reportFrameRate && after - reportFrom >= kFrameReportSeconds) {
        note("desktop: %d frames drawn in %.2f s (%.1f a second)", drawn, after - reportFrom,
             drawn / (after - reportFrom));
        drawn = 0;
        reportFrom = after;
      }
    }
    return 0;
  }

 private:
  bool background() const { return minimised_ || !focused_; }

  // The frame's place for the window's present size.
  void place() {
    int w = 0, hh = 0;
    window_.pixelSize(w, hh);
    rt_.place(w, hh);
    redraw_ = true;
  }

  // The frozen picture shown again (the window uncovered or resized in the background).
  void draw() {
    if (rt_.draw()) window_.present();
    redraw_ = false;
  }

  // A mouse point (window points, y down) in the window's pixels.
  engine::Vec2 pixel(int x, int y) const {
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_.sdl(), &ww, &wh);
    window_.pixelSize(pw, ph);
    return {float(x) * float(pw) / float(std::max(1, ww)), float(y) * float(ph) / float(std::max(1, wh))};
  }

  void goBackground() {
    if (!paused_) rt_.background();
    paused_ = true;
  }

  void comeBack() {
    if (background() || !paused_) return;
    paused_ = false;
    rt_.foreground();
  }

  void handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT: running_ = false; break;
      case SDL_MOUSEBUTTONDOWN:
        // The click that brings the window back only brings it back.
        if (e.button.button == SDL_BUTTON_LEFT && !paused_) rt_.press(pixel(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION: rt_.slide(pixel(e.motion.x, e.motion.y)); break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) rt_.lift(pixel(e.button.x, e.button.y));
        break;
      case SDL_KEYDOWN:
        if (isFullscreenKey(e.key)) window_.toggleFullscreen();
        break;
      case SDL_KEYUP:
        if (paused_) break;
        if (isBackKey(e.key.keysym.sym) && !(e.key.keysym.mod & KMOD_ALT))
          rt_.backKey();
        else if (const int key = dialogKey(e.key.keysym); key >= 0)
          rt_.key(key);
        break;
      case SDL_WINDOWEVENT: windowEvent(e.window); break;
    }
  }

  void windowEvent(const SDL_WindowEvent& w) {
    switch (w.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED: place(); break;
      case SDL_WINDOWEVENT_EXPOSED: redraw_ = true; break;
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN:
        minimised_ = true;
        goBackground();
        break;
      case SDL_WINDOWEVENT_FOCUS_LOST:
        focused_ = false;
        goBackground();
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_MAXIMIZED:
        minimised_ = false;
        comeBack();
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        focused_ = true;
        comeBack();
        break;
    }
  }

  Runtime& rt_;
  Window& window_;
  DesktopLoop options_;
  bool running_ = true;
  bool minimised_ = false, focused_ = true, paused_ = false, redraw_ = true;
};

}  // namespace

int runDesktop(Runtime& runtime, Window& window, const DesktopLoop& options) {
  if (!runtime.renderer()) return 1;
  return Loop(runtime, window, options).run();
}

}  // namespace platform
