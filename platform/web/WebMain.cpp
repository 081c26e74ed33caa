// Bloom in a web page: the browser backend. It fills the list of
// platform/Backend.h with what a browser has, and the shared runtime
// (platform/Runtime.h) does the rest, as on the desktop:
// - prepare: the writable directory in memory, the saved game from local storage;
// - dataDirectory: "/data" in the page's memory file system;
// - the log: the browser's console, no file;
// - defaultFrameSize: the largest part of the page between 9:16 and 3:4, at
//   the device's pixel ratio;
// - openSurface: WebGL 1 on the page's canvas; openAudioDevice: Web Audio;
// - registerHost: no advertisements; the photo as a download or on the share
//   sheet (behind the parental gate), with the game's flash and message;
// - run: the page's animation frames with real time, touch, mouse, the
//   Escape key and the back navigation, and the page's visibility.
// The scripted driver and the test harness stay on the desktop: the page
// plays in real time.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <sys/stat.h>

#include "Classes/DesignSpace.h"
#include "Classes/GameApp.h"
#include "engine/Director.h"
#include "engine/HostBridge.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Services.h"
#include "engine/Shader.h"
#include "platform/Backend.h"
#include "platform/Chatter.h"
#include "platform/HostDialogs.h"
#include "platform/Language.h"
#include "platform/Runtime.h"
#include "platform/web/Packages.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebStore.h"

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr const char* kDataDir = "/data";
const std::string kStoreFile = platform::storePath(kDataDir);
constexpr const char* kPhotoFile = "/data/Image_Save.png";
// The frame's shape lies between these (width : height).
constexpr double kNarrowest = 9.0 / 16.0, kWidest = 3.0 / 4.0;
// Very dense, very large screens draw at most this many pixels high.
constexpr int kMostPixelsHigh = 2560;

// clang-format off
EM_JS(double, jsPixelRatio, (), { return window.devicePixelRatio || 1; });
EM_JS(int, jsViewportWidth, (), { return Math.max(1, document.documentElement.clientWidth || window.innerWidth); });
EM_JS(int, jsViewportHeight, (), { return Math.max(1, document.documentElement.clientHeight || window.innerHeight); });
EM_JS(void, jsDownloadPhoto, (const char* path), { Module.bloomWeb.photo.download(UTF8ToString(path)); });
EM_JS(int, jsSharePhoto, (const char* path), { return Module.bloomWeb.photo.share(UTF8ToString(path)) ? 1 : 0; });
EM_JS(void, jsWatchBack, (), { Module.bloomWeb.page.watchBack(); });
EM_JS(void, jsSceneChanged, (const char* name), { Module.bloomWeb.page.sceneChanged(UTF8ToString(name)); });
EM_JS(void, jsReady, (), { Module.bloomWeb.page.ready(); });
EM_JS(void, jsPlaced, (int x, int y, int w, int h, int cw, int ch), { Module.bloomWeb.page.placed(x, y, w, h, cw, ch); });
EM_JS(void, jsNoWebGL, (), { Module.bloomWeb.page.noWebGL(); });
EM_JS(void, jsContextLost, (int lost), { Module.bloomWeb.page.contextLost(lost); });
// The grown-up's language the page chose (lang.js).
EM_JS(void, jsLanguage, (char* out, int size), {
  stringToUTF8((window.bloomLang && window.bloomLang.code) || 'en', out, size);
});
EM_JS(void, jsLog, (int chatter, const char* line), {
  if (chatter) console.debug(UTF8ToString(line)); else console.warn(UTF8ToString(line));
});
// clang-format on

// ---- the page -------------------------------------------------------------
struct Page {
  platform::Runtime* runtime = nullptr;
  platform::web::StorageMirror mirror{kStoreFile};
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
  int canvasWidth = 0, canvasHeight = 0;  // the canvas's pixels (the whole page)
  long touchId = -1;                      // the first finger; -1: the mouse, or none
  bool hidden = false;
  double lastTime = 0;
  std::string shownScene;
};

Page* page = nullptr;

platform::Runtime& game() { return *page->runtime; }

// The canvas covers the page at the device's pixel ratio; the frame sits
// in it as large as its shape allows, drawn at that size, with bars on the
// sides that are left.
void canvasPixels(int& width, int& height) {
  double cssW = 0, cssH = 0;
  emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
  if (cssW <= 0 || cssH <= 0) cssW = jsViewportWidth(), cssH = jsViewportHeight();
  double ratio = jsPixelRatio();
  if (std::min(cssW, cssH) * ratio > kMostPixelsHigh) ratio = kMostPixelsHigh / std::min(cssW, cssH);
  width = std::max(1, int(std::lround(cssW * ratio)));
  height = std::max(1, int(std::lround(cssH * ratio)));
}

void place() {
  canvasPixels(page->canvasWidth, page->canvasHeight);
  // A canvas given a new size gets a new drawing buffer (a long wait for
  // the graphics process): the canvas keeps its size when it has it.
  int w = 0, h = 0;
  emscripten_get_canvas_element_size(kCanvas, &w, &h);
  if (w != page->canvasWidth || h != page->canvasHeight)
    emscripten_set_canvas_element_size(kCanvas, page->canvasWidth, page->canvasHeight);
  game().place(page->canvasWidth, page->canvasHeight);
  game().forgetShownFrame();  // a canvas given a size is cleared
  const platform::Letterbox& box = game().box();
  jsPlaced(box.x, box.y, box.width, box.height, page->canvasWidth, page->canvasHeight);
}

// A point on the canvas (CSS pixels from its top-left) in the canvas's pixels.
engine::Vec2 toPixel(double x, double y) {
  double cssW = 0, cssH = 0;
  emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
  const double fx = cssW > 0 ? page->canvasWidth / cssW : 1, fy = cssH > 0 ? page->canvasHeight / cssH : 1;
  return {float(x * fx), float(y * fy)};
}

// ---- input -----------------------------------------------------------------
// Touch first: the first finger is the touch and the others are ignored.
EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void*) {
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (!t.isChanged) continue;
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
      if (game().fingerDown()) continue;
      page->touchId = t.identifier;
      game().press(toPixel(t.targetX, t.targetY));
      if (!game().fingerDown()) page->touchId = -1;
    } else if (t.identifier == page->touchId && game().fingerDown()) {
      if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
        game().slide(toPixel(t.targetX, t.targetY));
      } else {
        game().lift(toPixel(t.targetX, t.targetY));
        page->touchId = -1;
      }
    }
  }
  return EM_TRUE;  // no scrolling, zooming or mouse events made up from the touch
}

// The mouse is a single touch with its left button.
EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void*) {
  if (page->touchId != -1) return EM_TRUE;
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      if (e->button == 0) game().press(toPixel(e->targetX, e->targetY));
      break;
    case EMSCRIPTEN_EVENT_MOUSEMOVE: game().slide(toPixel(e->targetX, e->targetY)); break;
    case EMSCRIPTEN_EVENT_MOUSEUP:
      if (e->button == 0) game().lift(toPixel(e->targetX, e->targetY));
      break;
  }
  return EM_TRUE;
}

// A key the host's dialogs answer (engine/Input.h), -1 for any other.
int dialogKey(const EmscriptenKeyboardEvent* e) {
  const std::string key = e->key;
  if (e->altKey || e->ctrlKey || e->metaKey) return -1;
  if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') return engine::kDigitKey + (key[0] - '0');
  if (key == "Enter" || key == " ") return engine::kEnterKey;
  if (key == "Tab") return e->shiftKey ? engine::kPreviousKey : engine::kNextKey;
  if (key == "ArrowRight" || key == "ArrowDown") return engine::kNextKey;
  if (key == "ArrowLeft" || key == "ArrowUp") return engine::kPreviousKey;
  return -1;
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void*) {
  if (std::string(e->key) == "Escape") {
    if (type == EMSCRIPTEN_EVENT_KEYUP && !e->repeat) game().backKey();
    return EM_TRUE;
  }
  // The other keys only while a dialog is up: the page keeps them otherwise.
  const engine::Overlay* dialog = game().director().overlay();
  const int key = dialogKey(e);
  if (key < 0 || !dialog || !dialog->holdsGame()) return EM_FALSE;
  if (type == EMSCRIPTEN_EVENT_KEYUP) game().key(key);
  return EM_TRUE;
}

EM_BOOL onResize(int, const EmscriptenUiEvent*, void*) {
  place();
  return EM_FALSE;
}

// The page hidden (another tab, the phone's home screen) is the background.
EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
  const bool hidden = e->hidden != 0;
  if (hidden == page->hidden) return EM_FALSE;
  page->hidden = hidden;
  if (hidden) {
    game().background();
    page->mirror.sync();
  } else {
    game().foreground();
    page->lastTime = emscripten_get_now();
  }
  return EM_FALSE;
}

EM_BOOL onContextLost(int, const void*, void*) {
  game().loseContext();
  page->mirror.sync();
  engine::logLine("web: the page lost its WebGL context");
  jsContextLost(1);
  return EM_TRUE;  // asks the browser to give it back
}

EM_BOOL onContextRestored(int, const void*, void*) {
  engine::logLine("web: WebGL context given back: the pictures go to the card again");
  emscripten_webgl_make_context_current(page->context);
  emscripten_webgl_enable_extension(page->context, "KHR_parallel_shader_compile");
  game().restoreContext();
  engine::knowWindowAlphaBits(0);
  place();
  page->lastTime = emscripten_get_now();
  jsContextLost(0);
  return EM_TRUE;
}

// ---- the loop --------------------------------------------------------------
void frame() {
  const double now = emscripten_get_now();
  const double dt = std::clamp((now - page->lastTime) / 1000.0, 0.0, 0.1);
  page->lastTime = now;
  if (page->hidden || game().contextLost()) return;
  // The programs compile beside the page (the driver's compiler works
  // meanwhile): a frame that would wait for them is not drawn yet, nor the
  // frame that started one (a driver that cannot say when it is done gets
  // a frame's time), nor one that took a program's result (a driver may
  // link only then: one program's wait a task).
  if (engine::ShaderProgram::startLinkingAll() || !engine::ShaderProgram::allLinkingDone() ||
      engine::ShaderProgram::finishLinkingOne()) {
    // Meanwhile a few milliseconds' worth of the screen's pictures decode
    // and go to the card, which its first frame then need not do.
    if (engine::Scene* scene = game().director().runningScene()) game().renderer()->prepare(*scene, false);
    return;
  }
  // A frame that would show what the canvas shows is not drawn: the browser
  // keeps showing the last one.
  game().step(dt);
  page->mirror.sync();
  const std::string name = game().sceneName();
  if (name != page->shownScene) {
    page->shownScene = name;
    jsSceneChanged(name.c_str());
  }
}

// The page's canvas: the browser shows what was drawn after each animation frame.
class Canvas : public platform::Surface {
 public:
  void pixelSize(int& width, int& height) const override {
    emscripten_get_canvas_element_size(kCanvas, &width, &height);
  }
  void present() override {}
};

}  // namespace

// ---- the backend -----------------------------------------------------------
namespace platform::backend {

bool prepare(bool headless) {
  ::mkdir(kDataDir, 0755);
  page->mirror.restore();
  return true;
}

std::string dataDirectory() { return kDataDir; }

// Lines go to the browser's console: the screens' diagnostic lines and news
// at its debug level, the rest as warnings.
void startLog(const std::string& file, bool verbose) {
  engine::setLogToStderr(false);
  engine::setLogSink([](const std::string& line) {
    jsLog(platform::isScreenChatter(line) || platform::isNews(line) ? 1 : 0, line.c_str());
  });
}
void stopLog() {}
void hushLibraries(bool on) {}
std::string logFile() { return {}; }

// The largest rectangle of the viewport whose shape is between 9:16 and
// 3:4, in device pixels.
void defaultFrameSize(int& width, int& height) {
  const double cssW = jsViewportWidth(), cssH = jsViewportHeight();
  const double aspect = std::clamp(cssW / cssH, kNarrowest, kWidest);
  double w = cssW, h = cssW / aspect;
  if (h > cssH) h = cssH, w = cssH * aspect;
  double ratio = jsPixelRatio();
  if (h * ratio > kMostPixelsHigh) ratio = kMostPixelsHigh / h;
  width = std::max(1, int(std::lround(w * ratio)));
  height = std::max(1, int(std::lround(h * ratio)));
}

// WebGL 1 on the canvas, made at the size the page then places the frame
// in (the whole page), so that it is made once.
std::unique_ptr<Surface> openSurface(int width, int height, bool headless, const engine::ContextAttributes&) {
  int w = width, h = height;
  canvasPixels(w, h);
  emscripten_set_canvas_element_size(kCanvas, w, h);
  EmscriptenWebGLContextAttributes a;
  emscripten_webgl_init_context_attributes(&a);
  a.alpha = EM_FALSE;  // the page shows no picture through the game
  a.depth = EM_TRUE;
  a.stencil = EM_TRUE;
  a.antialias = EM_FALSE;
  a.premultipliedAlpha = EM_TRUE;
  a.majorVersion = 1;
  a.minorVersion = 0;
  // The game draws with WebGL 1 alone: turning on every extension the
  // browser has holds the main thread a long while. Only the one that lets
  // the programs compile without the page waiting for them.
  a.enableExtensionsByDefault = EM_FALSE;
  page->context = emscripten_webgl_create_context(kCanvas, &a);
  if (page->context <= 0) {
    engine::logLine("web: this browser gives the page no WebGL");
    return nullptr;
  }
  emscripten_webgl_make_context_current(page->context);
  emscripten_webgl_enable_extension(page->context, "KHR_parallel_shader_compile");
  return std::make_unique<Canvas>();
}

std::unique_ptr<engine::AudioBackend> openAudioDevice(bool headless, const std::string& assetDir) {
  return web::openWebAudio(assetDir);
}

// The host's dialogs and messages have a package of their own, which comes
// right after the title's: one asked for before it is in waits for it,
// behind the page's waiting veil, rather than show half drawn (and is
// dropped if the player turns back from the veil).
namespace {
void withDialogs(std::function<void()> show) {
  const auto& whenReady = engine::services().whenScreenReady;
  if (whenReady)
    whenReady("HostDialogs", std::move(show));
  else
    show();
}
}  // namespace

// A page always has a person in front of it.
void registerHost(engine::HostBridge& host, Runtime& runtime, HostUse use) {
  auto note = [](const char* what) {
    return [what](bool) {
      const std::string line = std::string("web: ") + what + " (nothing to do in the browser)";
      jsLog(1, line.c_str());
    };
  };
  for (const char* ad : {"showInterstitial", "showChartboostInterstitial", "bannerEnabled", "showChartBoostRewardVideo",
                         "showAppLovinInterstitial"})
    host.registerMethod(ad, "()V", note("an advertisement"));
  // The title's back key: the page stays (browsers decide when a tab closes).
  host.registerMethod("BackButtonClicked", "()V", note("the title's back key"));
  host.registerMethod("OpenMoreGame", "()V", note("more games"));
  host.registerMethod("openRateGame", "()V", note("rate the game"));
  // The photo: the game's flash and message over the screen; sharing behind the parental gate.
  auto owned = std::make_unique<HostDialogs>(uint32_t(engine::randomInt(0, 1 << 30)));
  HostDialogs* dialogs = owned.get();
  runtime.director().setOverlay(std::move(owned));
  auto tell = [dialogs](HostDialogs::Message message) { withDialogs([dialogs, message] { dialogs->tell(message); }); };
  engine::services().photoWritten = [tell](const std::string&, bool saved) {
    if (!saved) tell(HostDialogs::Message::NotSaved);
  };
  auto photoThere = [tell](const char* what) {
    struct stat s {};
    if (::stat(kPhotoFile, &s) == 0) return true;
    engine::logLine("web: no photo to %s", what);
    tell(HostDialogs::Message::NotSaved);
    return false;
  };
  host.registerMethod("SaveImageAndroidJNI", "(Z)V", [dialogs, photoThere, tell](bool) {
    if (!photoThere("save")) return;
    jsDownloadPhoto(kPhotoFile);
    dialogs->flash();
    tell(HostDialogs::Message::Downloaded);
  });
  host.registerMethod("shareGame", "(Z)V", [dialogs, photoThere](bool) {
    if (!photoThere("share")) return;
    dialogs->flash();
    withDialogs([dialogs] {
      dialogs->askGrownUp([dialogs] {
        // The share sheet is its own answer; a download says so.
        if (!jsSharePhoto(kPhotoFile)) dialogs->tell(HostDialogs::Message::Downloaded);
      });
    });
  });
}

// The page's events go to the runtime, and its animation frames step it.
int run(Runtime& runtime, bool verbose) {
  emscripten_set_touchstart_callback(kCanvas, nullptr, EM_FALSE, onTouch);
  emscripten_set_touchmove_callback(kCanvas, nullptr, EM_FALSE, onTouch);
  emscripten_set_touchend_callback(kCanvas, nullptr, EM_FALSE, onTouch);
  emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_FALSE, onTouch);
  emscripten_set_mousedown_callback(kCanvas, nullptr, EM_FALSE, onMouse);
  emscripten_set_mousemove_callback(kCanvas, nullptr, EM_FALSE, onMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onMouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onKey);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, onResize);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, onVisibility);
  emscripten_set_webglcontextlost_callback(kCanvas, nullptr, EM_FALSE, onContextLost);
  emscripten_set_webglcontextrestored_callback(kCanvas, nullptr, EM_FALSE, onContextRestored);
  jsWatchBack();
  page->lastTime = emscripten_get_now();
  jsReady();
  emscripten_set_main_loop(frame, 0, 0);
  return 0;
}

}  // namespace platform::backend

extern "C" {

// The browser's back navigation (the page's glue calls it).
EMSCRIPTEN_KEEPALIVE void bloom_back() {
  if (page && page->runtime) game().backKey();
}

// The running screen's name, for the page's test hook.
EMSCRIPTEN_KEEPALIVE const char* bloom_scene_name() { return page ? page->shownScene.c_str() : ""; }

// Frames drawn since the start, for the page's test hook.
EMSCRIPTEN_KEEPALIVE double bloom_frames_drawn() { return page && page->runtime ? double(game().framesDrawn()) : 0; }

// Seconds of game time since the start, for the page's test hook.
EMSCRIPTEN_KEEPALIVE double bloom_game_time() { return page && page->runtime ? game().director().time() : 0; }

// The pictures of the host's dialog or message on show, one a line; for
// the page's test hook.
EMSCRIPTEN_KEEPALIVE const char* bloom_dialog_pictures() {
  static std::string shown;
  shown.clear();
  auto* dialogs = page && page->runtime ? dynamic_cast<platform::HostDialogs*>(game().director().overlay()) : nullptr;
  if (dialogs)
    for (const auto& s : dialogs->onShow()) shown += s.picture + "\n";
  return shown.c_str();
}

// The opacity (0..255) of the first node of the running screen that shows
// the picture, or -1 when none does; for the page's test hook.
EMSCRIPTEN_KEEPALIVE int bloom_picture_opacity(const char* picture) {
  if (!page || !page->runtime || !picture) return -1;
  const std::vector<engine::Node*> found = game().nodesShowing(picture);
  return found.empty() ? -1 : int(found.front()->opacity());
}
}

int main() {
  page = new Page();  // lives as long as the page
  platform::backend::prepare(false);
  platform::backend::startLog({}, false);

  auto app = std::make_unique<GameApp>();
  platform::RuntimeOptions o;
  o.designSize = {kDesignWidth, kDesignHeight};
  o.graphics = true;
  o.headless = false;
  o.attributes = app->contextAttributes();
  o.dataDir = kDataDir;
  o.seed = std::random_device{}();
  o.frameFollowsWindow = true;
  platform::backend::defaultFrameSize(o.width, o.height);
  page->runtime = new platform::Runtime(o);  // lives as long as the page too
  if (!game().renderer()) {
    jsNoWebGL();
    return 1;
  }
  place();
  // The programs every screen draws with start compiling now, while the
  // title is built. The canvas has no alpha (openSurface): nobody need ask.
  engine::standardSpriteProgram();
  engine::plainPictureProgram();
  engine::ShaderProgram::startLinkingAll();
  engine::knowWindowAlphaBits(0);
  char language[32] = "en";
  jsLanguage(language, sizeof language);
  platform::setLanguage(language);
  platform::backend::registerHost(game().host(), game(), platform::backend::HostUse::Person);
  platform::web::streamScreens(engine::services());
  // The title is built in a task of its own, after the graphics context's:
  // the page's main thread is never held long at a stretch.
  static std::unique_ptr<GameApp> waiting;
  waiting = std::move(app);
  emscripten_async_call(
      [](void*) {
        if (!game().launch(std::move(waiting))) {
          engine::logLine("web: the game could not start");
          return;
        }
        platform::backend::run(game(), false);
      },
      nullptr, 0);
  return 0;
}
