#include "platform/desktop/Window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <EGL/egl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <vector>

#include "engine/Log.h"
#include "platform/desktop/Options.h"

namespace platform {

namespace {

// EGL as SDL loaded it, when it did (for the offscreen driver, or X11 told
// to use it): looked up, never loaded here, so a GLX window never meets it.
struct Egl {
  decltype(&eglGetCurrentContext) currentContext = nullptr;
  decltype(&eglGetCurrentDisplay) currentDisplay = nullptr;
  decltype(&eglGetCurrentSurface) currentSurface = nullptr;
  decltype(&eglQuerySurface) querySurface = nullptr;
  decltype(&eglSurfaceAttrib) surfaceAttrib = nullptr;
  bool ready() const { return currentContext && currentDisplay && currentSurface && querySurface && surfaceAttrib; }
};

const Egl& egl() {
  static const Egl e = [] {
    Egl f;
    void* lib = dlopen("libEGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!lib) return f;
    f.currentContext = reinterpret_cast<decltype(f.currentContext)>(dlsym(lib, "eglGetCurrentContext"));
    f.currentDisplay = reinterpret_cast<decltype(f.currentDisplay)>(dlsym(lib, "eglGetCurrentDisplay"));
    f.currentSurface = reinterpret_cast<decltype(f.currentSurface)>(dlsym(lib, "eglGetCurrentSurface"));
    f.querySurface = reinterpret_cast<decltype(f.querySurface)>(dlsym(lib, "eglQuerySurface"));
    f.surfaceAttrib = reinterpret_cast<decltype(f.surfaceAttrib)>(dlsym(lib, "eglSurfaceAttrib"));
    return f;
  }();
  return e;
}

// The EGL display and window surface of the current context, if EGL's.
bool currentEglSurface(EGLDisplay& display, EGLSurface& surface) {
  const Egl& e = egl();
  if (!e.ready() || e.currentContext() == EGL_NO_CONTEXT) return false;
  display = e.currentDisplay(), surface = e.currentSurface(EGL_DRAW);
  return display != EGL_NO_DISPLAY && surface != EGL_NO_SURFACE;
}

// Room for the window manager's title bar and borders around the window.
constexpr int kFrameTop = 72, kFrameSides = 8;
// The window's icon at the sizes window managers and task bars ask for.
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
constexpr int kIconDesign = 64;  // the size the flower below is drawn for

struct Rgb {
  uint8_t r, g, b;
};
// The flower of the title: pink petals with a darker edge around a smiling
// golden heart (the palette's pink, gold and plum).
constexpr Rgb kPetal{0xF7, 0xA8, 0xC4}, kPetalEdge{0xC0, 0x5A, 0x86};
constexpr Rgb kHeart{0xF2, 0xC1, 0x4E}, kHeartEdge{0xA8, 0x7E, 0x2A}, kFace{0x5B, 0x2A, 0x4E};

bool within(float x, float y, float cx, float cy, float r) {
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// What colour the flower has at a point of the icon (y down, in units of
// the 64-pixel design), if any.
bool flowerAt(float x, float y, Rgb& out) {
  const float c = kIconDesign / 2.0f, petalRadius = 12, petalReach = 16, heartRadius = 11, edge = 2.2f;
  if (within(x, y, c, c, heartRadius)) {
    const bool eye = within(x, y, c - 4, c - 2.5f, 1.6f) || within(x, y, c + 4, c - 2.5f, 1.6f);
    const float d = std::hypot(x - c, y - (c + 0.5f));
    const bool smile = y > c + 2 && d > 4.3f && d < 6.0f;
    out = eye || smile ? kFace : within(x, y, c, c, heartRadius - edge) ? kHeart : kHeartEdge;
    return true;
  }
  bool edgeHit = false;
  for (int k = 0; k < 5; ++k) {
    const float a = float(M_PI) * (-0.5f + 0.4f * float(k));
    const float px = c + petalReach * std::cos(a), py = c + petalReach * std::sin(a);
    if (within(x, y, px, py, petalRadius - edge)) {
      out = kPetal;
      return true;
    }
    edgeHit = edgeHit || within(x, y, px, py, petalRadius);
  }
  if (edgeHit) out = kPetalEdge;
  return edgeHit;
}

// Gives the window all the icon's sizes (one surface each, in the order of
// kIconSizes, or null) where it runs on X11 (SDL hands over one); elsewhere
// the one SDL was given stays.
void giveAllSizes(SDL_Window* window, const std::vector<SDL_Surface*>& icons) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  std::vector<unsigned long> data;  // _NET_WM_ICON: width, height, then ARGB pixels, for each size
  for (SDL_Surface* icon : icons) {
    if (!icon) continue;
    const int size = icon->w;
    data.push_back(unsigned(size));
    data.push_back(unsigned(size));
    for (int y = 0; y < size; ++y) {
      const uint8_t* p = static_cast<const uint8_t*>(icon->pixels) + y * icon->pitch;
      for (int x = 0; x < size; ++x, p += 4)
        data.push_back(static_cast<unsigned long>(p[3]) << 24 | static_cast<unsigned long>(p[0]) << 16 |
                       static_cast<unsigned long>(p[1]) << 8 | p[2]);
    }
  }
  Display* display = info.info.x11.display;
  const Atom property = XInternAtom(display, "_NET_WM_ICON", False);
  XChangeProperty(display, info.info.x11.window, property, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(data.data()), int(data.size()));
  XFlush(display);
}

}  // namespace

std::vector<int> Window::iconSizes() { return {std::begin(kIconSizes), std::end(kIconSizes)}; }

// The flower drawn with 4 x 4 samples a pixel, so its edges are smooth.
SDL_Surface* Window::flowerIcon(int size) {
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
  if (!icon) return nullptr;
  auto* pixels = static_cast<uint8_t*>(icon->pixels);
  const float unit = float(kIconDesign) / float(size);  // design units a pixel
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      int r = 0, g = 0, b = 0, covered = 0;
      for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
          Rgb c{};
          if (!flowerAt((float(x) + (float(sx) + 0.5f) / 4) * unit, (float(y) + (float(sy) + 0.5f) / 4) * unit, c))
            continue;
          r += c.r, g += c.g, b += c.b, ++covered;
        }
      }
      uint8_t* p = pixels + y * icon->pitch + x * 4;
      p[0] = uint8_t(covered ? r / covered : 0);
      p[1] = uint8_t(covered ? g / covered : 0);
      p[2] = uint8_t(covered ? b / covered : 0);
      p[3] = uint8_t(covered * 255 / 16);
    }
  }
  return icon;
}

bool initVideo(bool headless) {
  static bool done = false, ok = false;
  if (done) return ok;
  done = true;
  if (headless) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  }
  // A children's game left alone lets the screen blank, as any program
  // does (SDL keeps it awake unless told); the touches, clicks and keys of
  // a child at play keep it awake as any input does.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  if (!ok) engine::logLine("video cannot start: %s", SDL_GetError());
  return ok;
}

void Window::defaultSize(int& width, int& height) {
  width = 768, height = 1024;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
  // A height that is a multiple of 4 keeps the width a whole 3/4 of it.
  int h = (usable.h - kFrameTop - kFrameSides) / 4 * 4;
  if (h * 3 / 4 > usable.w - 2 * kFrameSides) h = (usable.w - 2 * kFrameSides) / 3 * 4;
  h = std::max(h, kMinHeight);
  width = h * 3 / 4, height = h;
}

std::unique_ptr<Window> Window::open(const std::string& title, int width, int height, bool headless,
                                     const engine::ContextAttributes& a) {
  if (!initVideo(headless)) return nullptr;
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
  // Asked for where the surface's configuration allows it (refused,
  // harmlessly, elsewhere); keepsLastFrame reads what was granted.
  EGLDisplay display;
  EGLSurface surface;
  if (currentEglSurface(display, surface))
    egl().surfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
  if (headless) {
    SDL_GL_SetSwapInterval(0);
    return w;
  }
  w->synced_ = SDL_GL_SetSwapInterval(1) == 0;
  SDL_SetWindowMinimumSize(w->window_, kMinWidth, kMinHeight);
  w->iconDue_ = true;
  return w;
}

Window::~Window() {
  if (icons_.valid())
    for (SDL_Surface* icon : icons_.get()) SDL_FreeSurface(icon);
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
}

// The icon's pictures take tens of milliseconds to draw, so they are drawn
// on a thread of their own once the first frame is shown, and given to the
// window at the first frame after they are ready.
void Window::present() {
  SDL_GL_SwapWindow(window_);
  if (!iconDue_) return;
  if (!icons_.valid()) {
    icons_ = std::async(std::launch::async, [] {
      std::vector<SDL_Surface*> icons;
      for (int size : kIconSizes) icons.push_back(flowerIcon(size));
      return icons;
    });
    return;
  }
  if (icons_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  iconDue_ = false;
  const std::vector<SDL_Surface*> icons = icons_.get();
  if (SDL_Surface* largest = icons.back()) SDL_SetWindowIcon(window_, largest);
  giveAllSizes(window_, icons);
  for (SDL_Surface* icon : icons) SDL_FreeSurface(icon);
}

bool Window::keepsLastFrame() const {
  EGLDisplay display;
  EGLSurface surface;
  EGLint behaviour = 0;
  return currentEglSurface(display, surface) && egl().querySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) &&
         behaviour == EGL_BUFFER_PRESERVED;
}

void Window::pixelSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }

bool Window::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void Window::toggleFullscreen() {
  if (SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    engine::logLine("fullscreen cannot be switched: %s", SDL_GetError());
}

}  // namespace platform
