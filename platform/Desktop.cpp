/*
 * Runs the game in real time, with a window or without. In the window loop, SDL events first
 * update the flags and become touches and keys, then the director ticks by the time measured,
 * draws, and the loop sleeps until the next frame is due. Without focus or while minimised, it
 * blocks on events and draws only when the picture needs renewing. The headless loop just ticks
 * and sleeps.
 */
#include "platform/Desktop.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Director.h"
#include "engine/Renderer.h"
#include "platform/DesktopLog.h"
#include "platform/Harness.h"
#include "platform/Presentation.h"
#include "platform/Window.h"

namespace platform {

namespace {

// The bars beside the frame: the soft lavender of the game's backgrounds.
constexpr float kBar[3] = {0xE4 / 255.0f, 0xD8 / 255.0f, 0xF5 / 255.0f};
constexpr double kFrameReportSeconds = 10;

bool isBackKey(SDL_Keycode k) { return k == SDLK_ESCAPE || k == SDLK_BACKSPACE || k == SDLK_AC_BACK; }

bool isFullscreenKey(const SDL_KeyboardEvent& k) {
  // A held key sends repeated key-downs, which would flip fullscreen back and forth.
  if (k.repeat) return false;
  return k.keysym.sym == SDLK_F11 ||
         ((k.keysym.sym == SDLK_RETURN || k.keysym.sym == SDLK_KP_ENTER) && (k.keysym.mod & KMOD_ALT));
}

class Loop {
 public:
  Loop(Harness& h, const DesktopLoop& options)
      : h_(h), d_(h.director()), window_(*h.window()), options_(options) {
    // The frame size is read once, before place() needs it; a later window resize changes only
    // box_, the area the frame is shown in.
    const engine::Size frame = d_.view().frameSize();
    frameWidth_ = int(frame.width), frameHeight_ = int(frame.height);
    place();
    if (options_.reportFrameRate)
      note("desktop: frame %dx%d, %s", frameWidth_, frameHeight_,
           window_.synced() ? "swaps wait for the display" : "no vsync: sleeping to the frame interval");
  }

  int run() {
    const double freq = double(SDL_GetPerformanceFrequency());
    const double interval = d_.view().frameInterval();
    Uint64 last = SDL_GetPerformanceCounter();
    double due = 0;  // when the next frame may be drawn, in seconds of the counter
    double reportFrom = double(last) / freq;
    int drawn = 0;
    while (running_ && !h_.quitRequested()) {
      SDL_Event e;
      // A pending redraw skips the wait, so a window resized or uncovered in the background is
      // painted before the loop blocks again.
      if (background() && !redraw_) {
        if (SDL_WaitEvent(&e)) handle(e);
        last = SDL_GetPerformanceCounter();  // no game time passes in the background
      }
      while (SDL_PollEvent(&e)) handle(e);
      // The events just handled may have ended the run or sent it to the background, so both are
      // checked again before game time moves.
      if (!running_ || h_.quitRequested()) break;
      if (background()) {
        if (redraw_) draw();
        continue;
      }
      const Uint64 now = SDL_GetPerformanceCounter();
      // A long stall counts as a tenth of a second at most, so the game doesn't leap ahead after
      // it.
      d_.tick(std::min(0.1, double(now - last) / freq));
      last = now;
      draw();
      ++drawn;
      // Pace to the frame interval whether or not the swap waited for the display.
      const double after = double(SDL_GetPerformanceCounter()) / freq;
      // The due time advances by whole intervals, so a sleep cut to whole milliseconds (9.7
      // becomes 9) doesn't add up to drift. At 16 ms a frame, being 10 ms late keeps the schedule
      // and the next frames catch up; 20 ms late restarts it from now.
      due += interval;
      if (due < after - interval) due = after;  // fell behind: start afresh
      if (due > after) SDL_Delay(Uint32((due - after) * 1000));
      if (options_.reportFrameRate && after - reportFrom >= kFrameReportSeconds) {
        note("desktop: %d frames drawn in %.2f s (%.1f a second)", drawn, after - reportFrom, drawn / (after - reportFrom));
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
    box_ = fitFrame(frameWidth_, frameHeight_, w, hh);
    // Turns the box's y from top-based to bottom-based: in a window 600 high, a box at 50 and 400
    // high starts 150 from the bottom.
    h_.renderer()->setPresentation(box_.x, hh - box_.y - box_.height, box_.width, box_.height, kBar[0], kBar[1],
                                   kBar[2]);
    redraw_ = true;
  }

  void draw() {
    d_.drawFrame(*h_.renderer());
    window_.swap();
    redraw_ = false;
  }

  // A mouse point (window points, y down) in the frame's pixels.
  FramePoint toGame(int x, int y) const {
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_.sdl(), &ww, &wh);
    window_.pixelSize(pw, ph);
    // Window points and pixels differ on dense displays: with 800 points over 1600 pixels, x 100
    // becomes 200. The max keeps a zero size from dividing.
    const engine::Vec2 pixel{float(x) * float(pw) / float(std::max(1, ww)), float(y) * float(ph) / float(std::max(1, wh))};
    return toFrame(box_, frameWidth_, frameHeight_, pixel);
  }

  void goBackground() {
    // Minimising can bring both a hidden and a focus-lost event; paused_ lets only the first reach
    // the harness.
    if (!paused_) h_.background();
    paused_ = true;
  }

  void comeBack() {
    // Both flags must be clear: a window restored but still without focus stays paused.
    if (background() || !paused_) return;
    paused_ = false;
    h_.foreground();
  }

  void handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        running_ = false;
        break;
      case SDL_MOUSEBUTTONDOWN:
        // The click that brings the window back only brings it back.
        if (e.button.button == SDL_BUTTON_LEFT && !fingerDown_ && !paused_) {
          const FramePoint p = toGame(e.button.x, e.button.y);
          if (!p.inside) break;  // a touch on a bar is no touch
          fingerDown_ = true;
          d_.touchBegan(p.at);
        }
        break;
      case SDL_MOUSEMOTION:
        // Only the press is tested against the bars, so a drag may run outside the frame and go
        // on.
        if (fingerDown_) d_.touchMoved(toGame(e.motion.x, e.motion.y).at);
        break;
      case SDL_MOUSEBUTTONUP:
        // Not held back by paused_, so a touch begun before focus was lost still gets its end.
        if (e.button.button == SDL_BUTTON_LEFT && fingerDown_) {
          fingerDown_ = false;
          d_.touchEnded(toGame(e.button.x, e.button.y).at);
        }
        break;
      case SDL_KEYDOWN:
        if (isFullscreenKey(e.key)) window_.toggleFullscreen();
        break;
      case SDL_KEYUP:
        if (isBackKey(e.key.keysym.sym) && !(e.key.keysym.mod & KMOD_ALT) && !paused_)
          d_.keyReleased(engine::kBackKey);
        break;
      case SDL_WINDOWEVENT:
        windowEvent(e.window);
        break;
    }
  }

  void windowEvent(const SDL_WindowEvent& w) {
    switch (w.event) {
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        place();
        break;
      case SDL_WINDOWEVENT_EXPOSED:
        redraw_ = true;
        break;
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

  Harness& h_;
  engine::Director& d_;
  Window& window_;
  DesktopLoop options_;
  int frameWidth_ = 0, frameHeight_ = 0;
  Letterbox box_;
  bool running_ = true, fingerDown_ = false;
  // minimised_ and focused_ follow the window's events, while paused_ records what the harness was
  // last told.
  bool minimised_ = false, focused_ = true, paused_ = false, redraw_ = true;
};

}  // namespace

int runDesktop(Harness& h, const DesktopLoop& options) {
  // Loop binds a reference to the window and draws through the renderer, so both must exist before
  // it is built.
  if (!h.window() || !h.renderer()) return 1;
  return Loop(h, options).run();
}

int runHeadless(Harness& h) {
  engine::Director& d = h.director();
  while (!h.quitRequested()) {
    // Each tick gets the same step however long the sleep really took. SDL events aren't read
    // here, so within the loop only quitRequested() ends it.
    d.tick(d.view().frameInterval());
    SDL_Delay(Uint32(d.view().frameInterval() * 1000));
  }
  return 0;
}

}  // namespace platform
