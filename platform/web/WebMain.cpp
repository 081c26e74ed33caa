// Bloom in a web page: the browser backend. It fills the same roles as the
// desktop's (platform/Backend.h) with what a browser has:
// - prepare: the writable directory in memory, the saved game from local storage;
// - dataDirectory: "/data" in the page's memory file system;
// - logFile: none (lines go to the browser's console);
// - defaultWindowSize: the largest part of the page between 9:16 and 3:4, at
//   the device's pixel ratio;
// - registerHost: no advertisements; the photo as a download or on the share sheet;
// - run: the page's animation frames with real time, touch, mouse, the
//   Escape key and the back navigation, and the page's visibility.
// The game and the engine are the desktop's, unchanged. The scripted driver
// and the test harness stay on the desktop: the page plays in real time.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <sys/stat.h>

#include "GameApp.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/HostBridge.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "engine/Store.h"
#include "engine/Texture.h"
#include "platform/Chatter.h"
#include "platform/HostDialogs.h"
#include "platform/Presentation.h"
#include "platform/web/WebAudio.h"

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr const char* kAssetDir = "/assets";
constexpr const char* kDataDir = "/data";
constexpr const char* kStoreFile = "/data/bloom-store.txt";
constexpr const char* kPhotoFile = "/data/Image_Save.png";
// The bars beside the frame: the soft lavender of the game's backgrounds
// (the page's own background is the same colour).
constexpr float kBar[3] = {0xE4 / 255.0f, 0xD8 / 255.0f, 0xF5 / 255.0f};
// The frame's shape lies between these (width : height).
constexpr double kNarrowest = 9.0 / 16.0, kWidest = 3.0 / 4.0;
// Very dense, very large screens draw at most this many pixels high.
constexpr int kMostPixelsHigh = 2560;

// clang-format off
EM_JS(double, jsPixelRatio, (), { return window.devicePixelRatio || 1; });
EM_JS(int, jsViewportWidth, (), { return Math.max(1, document.documentElement.clientWidth || window.innerWidth); });
EM_JS(int, jsViewportHeight, (), { return Math.max(1, document.documentElement.clientHeight || window.innerHeight); });
EM_JS(int, jsStoreUsable, (), { return Module.bloomWeb.store.usable() ? 1 : 0; });
EM_JS(char*, jsStoreLoad, (), {
  var text = Module.bloomWeb.store.load();
  var size = lengthBytesUTF8(text) + 1;
  var out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
EM_JS(int, jsStoreSet, (const char* key, int value), { return Module.bloomWeb.store.set(UTF8ToString(key), value); });
EM_JS(void, jsStoreRemove, (const char* key), { Module.bloomWeb.store.remove(UTF8ToString(key)); });
EM_JS(void, jsDownloadPhoto, (const char* path), { Module.bloomWeb.photo.download(UTF8ToString(path)); });
EM_JS(int, jsSharePhoto, (const char* path), { return Module.bloomWeb.photo.share(UTF8ToString(path)) ? 1 : 0; });
EM_JS(void, jsWatchBack, (), { Module.bloomWeb.page.watchBack(); });
EM_JS(void, jsSceneChanged, (const char* name), { Module.bloomWeb.page.sceneChanged(UTF8ToString(name)); });
EM_JS(void, jsReady, (), { Module.bloomWeb.page.ready(); });
EM_JS(void, jsPlaced, (int x, int y, int w, int h, int cw, int ch), { Module.bloomWeb.page.placed(x, y, w, h, cw, ch); });
EM_JS(void, jsNoWebGL, (), { Module.bloomWeb.page.noWebGL(); });
EM_JS(void, jsContextLost, (int lost), { Module.bloomWeb.page.contextLost(lost); });
EM_JS(void, jsLog, (int chatter, const char* line), {
  if (chatter) console.debug(UTF8ToString(line)); else console.warn(UTF8ToString(line));
});
// clang-format on

std::string takeString(char* text) {
  std::string out = text ? text : "";
  std::free(text);
  return out;
}

// ---- the saved game --------------------------------------------------------
// The engine keeps the saved game in a file of the writable directory, which
// here lives in the page's memory. What that file holds after each frame is
// mirrored into local storage, one entry per value; at start the file is
// written back from local storage before the store opens it.
class StorageMirror {
 public:
  void restore() {
    usable_ = jsStoreUsable() != 0;
    if (!usable_) {
      engine::logLine("web: this browser keeps no local storage here (private browsing?): playing without saving");
      return;
    }
    std::istringstream lines(takeString(jsStoreLoad()));
    std::string line;
    int bad = 0;
    while (std::getline(lines, line)) {
      const size_t eq = line.find('=');
      if (eq == std::string::npos) continue;
      const std::string key = line.substr(0, eq), text = line.substr(eq + 1);
      char* end = nullptr;
      const long value = std::strtol(text.c_str(), &end, 10);
      if (!engine::Store::validKey(key) || text.empty() || *end != '\0' || value < INT32_MIN || value > INT32_MAX) {
        ++bad;
        continue;
      }
      saved_[key] = int(value);
    }
    if (bad > 0) engine::logLine("web: %d damaged saved value(s) in local storage were skipped", bad);
    if (saved_.empty()) return;
    std::ofstream out(kStoreFile, std::ios::trunc);
    out << engine::Store::format(saved_);
    lastText_ = engine::Store::format(saved_);
  }

  // Copies what the store last flushed into local storage.
  void sync() {
    if (!usable_) return;
    std::ifstream in(kStoreFile);
    if (!in) return;
    std::ostringstream text;
    text << in.rdbuf();
    if (text.str() == lastText_) return;
    lastText_ = text.str();
    const engine::Store::Contents now = engine::Store::readFile(kStoreFile);
    bool failed = false;
    for (const auto& [key, value] : now.values) {
      auto old = saved_.find(key);
      if (old != saved_.end() && old->second == value) continue;
      if (!jsStoreSet(key.c_str(), value)) failed = true;
    }
    for (const auto& [key, value] : saved_)
      if (!now.values.count(key)) jsStoreRemove(key.c_str());
    saved_ = now.values;
    if (failed && !failureLogged_) engine::logLine("web: local storage refused a saved value (full?); it stays in memory");
    failureLogged_ = failed;
  }

 private:
  bool usable_ = false, failureLogged_ = false;
  std::map<std::string, int> saved_;
  std::string lastText_;
};

// ---- the page's runtime ----------------------------------------------------
struct Runtime {
  std::unique_ptr<engine::Director> director;
  std::unique_ptr<engine::Renderer> renderer;
  std::unique_ptr<engine::Audio> audio;
  std::unique_ptr<engine::Store> store;
  std::unique_ptr<engine::HostBridge> host;
  std::unique_ptr<GameApp> app;
  std::mt19937 random{std::random_device{}()};
  StorageMirror mirror;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;

  // The frame's shape is chosen at launch (the screens read the visible size
  // once, when they are built); its size in pixels follows the page.
  int shapeWidth = 0, shapeHeight = 0;
  int frameWidth = 0, frameHeight = 0;
  int canvasWidth = 0, canvasHeight = 0;  // the canvas's pixels (the whole page)
  platform::Letterbox box;

  bool fingerDown = false;
  long touchId = -1;  // the first finger; -1: the mouse, or none
  bool hidden = false, contextLost = false;
  double lastTime = 0;
  std::string shownScene;
};

Runtime* rt = nullptr;

// The largest rectangle of the viewport whose shape is between 9:16 and
// 3:4, in device pixels.
void defaultWindowSize(int& width, int& height) {
  const double cssW = jsViewportWidth(), cssH = jsViewportHeight();
  const double aspect = std::clamp(cssW / cssH, kNarrowest, kWidest);
  double w = cssW, h = cssW / aspect;
  if (h > cssH) h = cssH, w = cssH * aspect;
  double ratio = jsPixelRatio();
  if (h * ratio > kMostPixelsHigh) ratio = kMostPixelsHigh / h;
  width = std::max(1, int(std::lround(w * ratio)));
  height = std::max(1, int(std::lround(h * ratio)));
}

// The canvas covers the page at the device's pixel ratio; the frame sits
// in it as large as its shape allows, drawn at that size, with bars on the
// sides that are left.
void place() {
  double cssW = 0, cssH = 0;
  emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
  if (cssW <= 0 || cssH <= 0) cssW = jsViewportWidth(), cssH = jsViewportHeight();
  double ratio = jsPixelRatio();
  if (std::min(cssW, cssH) * ratio > kMostPixelsHigh) ratio = kMostPixelsHigh / std::min(cssW, cssH);
  rt->canvasWidth = std::max(1, int(std::lround(cssW * ratio)));
  rt->canvasHeight = std::max(1, int(std::lround(cssH * ratio)));
  emscripten_set_canvas_element_size(kCanvas, rt->canvasWidth, rt->canvasHeight);
  rt->box = platform::fitFrame(rt->shapeWidth, rt->shapeHeight, rt->canvasWidth, rt->canvasHeight);
  rt->frameWidth = rt->box.width, rt->frameHeight = rt->box.height;
  if (rt->director) rt->director->view().setFrameSize(float(rt->frameWidth), float(rt->frameHeight));
  jsPlaced(rt->box.x, rt->box.y, rt->box.width, rt->box.height, rt->canvasWidth, rt->canvasHeight);
  if (rt->renderer)
    rt->renderer->setPresentation(rt->box.x, rt->canvasHeight - rt->box.y - rt->box.height, rt->box.width,
                                  rt->box.height, kBar[0], kBar[1], kBar[2]);
}

// A point on the canvas (CSS pixels from its top-left) in the frame's pixels.
platform::FramePoint toGame(double x, double y) {
  double cssW = 0, cssH = 0;
  emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
  const double fx = cssW > 0 ? rt->canvasWidth / cssW : 1, fy = cssH > 0 ? rt->canvasHeight / cssH : 1;
  return platform::toFrame(rt->box, rt->frameWidth, rt->frameHeight, {float(x * fx), float(y * fy)});
}

void press(double x, double y) {
  const platform::FramePoint p = toGame(x, y);
  if (!p.inside) return;  // a touch on a bar is no touch
  rt->fingerDown = true;
  rt->director->touchBegan(p.at);
}

void slide(double x, double y) {
  if (rt->fingerDown) rt->director->touchMoved(toGame(x, y).at);
}

void lift(double x, double y) {
  if (!rt->fingerDown) return;
  rt->fingerDown = false;
  rt->director->touchEnded(toGame(x, y).at);
}

// ---- input -----------------------------------------------------------------
// Touch first: the first finger is the touch and the others are ignored.
EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void*) {
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    if (!t.isChanged) continue;
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
      if (rt->fingerDown) continue;
      rt->touchId = t.identifier;
      press(t.targetX, t.targetY);
      if (!rt->fingerDown) rt->touchId = -1;
    } else if (t.identifier == rt->touchId && rt->fingerDown) {
      if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
        slide(t.targetX, t.targetY);
      } else {
        lift(t.targetX, t.targetY);
        rt->touchId = -1;
      }
    }
  }
  return EM_TRUE;  // no scrolling, zooming or mouse events made up from the touch
}

// The mouse is a single touch with its left button.
EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void*) {
  if (rt->touchId != -1) return EM_TRUE;
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      if (e->button == 0 && !rt->fingerDown) press(e->targetX, e->targetY);
      break;
    case EMSCRIPTEN_EVENT_MOUSEMOVE:
      slide(e->targetX, e->targetY);
      break;
    case EMSCRIPTEN_EVENT_MOUSEUP:
      if (e->button == 0) lift(e->targetX, e->targetY);
      break;
  }
  return EM_TRUE;
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void*) {
  if (std::string(e->key) != "Escape") return EM_FALSE;
  if (type == EMSCRIPTEN_EVENT_KEYUP && !e->repeat) rt->director->keyReleased(engine::kBackKey);
  return EM_TRUE;
}

EM_BOOL onResize(int, const EmscriptenUiEvent*, void*) {
  place();
  return EM_FALSE;
}

// The page hidden (another tab, the phone's home screen) is the background.
EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
  const bool hidden = e->hidden != 0;
  if (hidden == rt->hidden) return EM_FALSE;
  rt->hidden = hidden;
  if (hidden) {
    if (rt->fingerDown) lift(-1, -1);
    rt->app->applicationDidEnterBackground();
    rt->mirror.sync();
  } else {
    rt->app->applicationWillEnterForeground();
    rt->lastTime = emscripten_get_now();
  }
  return EM_FALSE;
}

EM_BOOL onContextLost(int, const void*, void*) {
  rt->contextLost = true;
  if (rt->fingerDown) lift(-1, -1);
  rt->mirror.sync();
  engine::logLine("web: the page lost its WebGL context");
  jsContextLost(1);
  return EM_TRUE;  // asks the browser to give it back
}

// The context comes back empty: the pictures go to the card again from
// their files, a new renderer links the programs again, and the render
// targets are made again and refilled by their owners (the paint canvas
// replays its strokes).
EM_BOOL onContextRestored(int, const void*, void*) {
  engine::logLine("web: WebGL context given back: the pictures go to the card again");
  emscripten_webgl_make_context_current(rt->context);
  engine::TextureCache::shared().forgetCard();
  auto fresh = std::make_unique<engine::Renderer>();
  rt->renderer = std::move(fresh);
  place();
  rt->contextLost = false;
  rt->lastTime = emscripten_get_now();
  jsContextLost(0);
  return EM_TRUE;
}

// ---- the host --------------------------------------------------------------
void registerHost(engine::HostBridge& host) {
  auto note = [](const char* what) {
    return [what](bool) {
      const std::string line = std::string("web: ") + what + " (nothing to do in the browser)";
      jsLog(1, line.c_str());
    };
  };
  for (const char* ad : {"showInterstitial", "showChartboostInterstitial", "bannerEnabled",
                         "showChartBoostRewardVideo", "showAppLovinInterstitial"})
    host.registerMethod(ad, "()V", note("an advertisement"));
  // The title's back key: the page stays (browsers decide when a tab closes).
  host.registerMethod("BackButtonClicked", "()V", note("the title's back key"));
  host.registerMethod("OpenMoreGame", "()V", note("more games"));
  host.registerMethod("openRateGame", "()V", note("rate the game"));
  // The photo: the game's flash and message over the screen; sharing behind the parental gate.
  auto owned = std::make_unique<platform::HostDialogs>(uint32_t(rt->random()));
  platform::HostDialogs* dialogs = owned.get();
  rt->director->setOverlay(std::move(owned));
  engine::services().photoWritten = [dialogs](const std::string&, bool saved) {
    if (!saved) dialogs->tell(platform::HostDialogs::Message::NotSaved);
  };
  auto photoThere = [dialogs](const char* what) {
    dialogs->flash();
    struct stat s {};
    if (::stat(kPhotoFile, &s) == 0) return true;
    engine::logLine("web: no photo to %s", what);
    dialogs->tell(platform::HostDialogs::Message::NotSaved);
    return false;
  };
  host.registerMethod("SaveImageAndroidJNI", "(Z)V", [dialogs, photoThere](bool) {
    if (!photoThere("save")) return;
    jsDownloadPhoto(kPhotoFile);
    dialogs->tell(platform::HostDialogs::Message::Downloaded);
  });
  host.registerMethod("shareGame", "(Z)V", [dialogs, photoThere](bool) {
    if (!photoThere("share")) return;
    dialogs->askGrownUp([dialogs] {
      // The share sheet is its own answer; a download says so.
      if (!jsSharePhoto(kPhotoFile)) dialogs->tell(platform::HostDialogs::Message::Downloaded);
    });
  });
}

// ---- the loop --------------------------------------------------------------
void frame() {
  const double now = emscripten_get_now();
  const double dt = std::clamp((now - rt->lastTime) / 1000.0, 0.0, 0.1);
  rt->lastTime = now;
  if (rt->hidden || rt->contextLost) return;
  rt->director->tick(dt);
  rt->director->drawFrame(*rt->renderer);
  rt->mirror.sync();
  engine::Scene* scene = rt->director->runningScene();
  const std::string name = scene ? scene->screenName : std::string();
  if (name != rt->shownScene) {
    rt->shownScene = name;
    jsSceneChanged(name.c_str());
  }
}

bool openContext() {
  EmscriptenWebGLContextAttributes a;
  emscripten_webgl_init_context_attributes(&a);
  a.alpha = EM_FALSE;  // the page shows no picture through the game
  a.depth = EM_TRUE;
  a.stencil = EM_TRUE;
  a.antialias = EM_FALSE;
  a.premultipliedAlpha = EM_TRUE;
  a.majorVersion = 1;
  a.minorVersion = 0;
  rt->context = emscripten_webgl_create_context(kCanvas, &a);
  if (rt->context <= 0) return false;
  emscripten_webgl_make_context_current(rt->context);
  return true;
}

}  // namespace

extern "C" {

// The browser's back navigation (the page's glue calls it).
EMSCRIPTEN_KEEPALIVE void bloom_back() {
  if (rt && rt->director) rt->director->keyReleased(engine::kBackKey);
}

// The running screen's name, for the page's test hook.
EMSCRIPTEN_KEEPALIVE const char* bloom_scene_name() { return rt ? rt->shownScene.c_str() : ""; }

// Seconds of game time since the start, for the page's test hook.
EMSCRIPTEN_KEEPALIVE double bloom_game_time() { return rt && rt->director ? rt->director->time() : 0; }

// The opacity (0..255) of the first node of the running screen that shows
// the picture, or -1 when none does; for the page's test hook.
EMSCRIPTEN_KEEPALIVE int bloom_picture_opacity(const char* picture) {
  engine::Scene* scene = rt && rt->director ? rt->director->runningScene() : nullptr;
  if (!scene || !picture) return -1;
  engine::Node* found = nullptr;
  std::function<void(engine::Node*)> visit = [&](engine::Node* node) {
    for (engine::Node* child : node->children()) {
      auto* sprite = dynamic_cast<engine::Sprite*>(child);
      if (sprite && sprite->pictureName() == picture && (!found || child->creation() < found->creation()))
        found = child;
      visit(child);
    }
  };
  visit(scene);
  return found ? int(found->opacity()) : -1;
}
}

int main() {
  // The screens' diagnostic lines are the console's debug level; the rest are warnings.
  engine::setLogToStderr(false);
  engine::setLogSink([](const std::string& line) {
    jsLog(platform::isScreenChatter(line) || platform::isNews(line) ? 1 : 0, line.c_str());
  });
  rt = new Runtime();  // lives as long as the page
  ::mkdir(kDataDir, 0755);
  rt->mirror.restore();

  defaultWindowSize(rt->shapeWidth, rt->shapeHeight);
  rt->frameWidth = rt->shapeWidth, rt->frameHeight = rt->shapeHeight;
  if (!openContext()) {
    engine::logLine("web: this browser gives the page no WebGL");
    jsNoWebGL();
    return 1;
  }

  auto game = std::make_unique<GameApp>();
  rt->director = std::make_unique<engine::Director>();
  rt->director->view().setFrameSize(float(rt->frameWidth), float(rt->frameHeight));
  engine::TextureCache::shared().setRoot(kAssetDir);
  rt->renderer = std::make_unique<engine::Renderer>();
  place();

  rt->audio = std::make_unique<engine::Audio>(platform::web::openWebAudio(kAssetDir));
  rt->audio->setAssetRoot(kAssetDir);
  rt->store = std::make_unique<engine::Store>();
  rt->store->open(kStoreFile);
  rt->host = std::make_unique<engine::HostBridge>();
  registerHost(*rt->host);

  engine::Services& s = engine::services();
  s.audio = rt->audio.get();
  s.store = rt->store.get();
  s.host = rt->host.get();
  s.writablePath = kDataDir;
  s.random = &rt->random;
  s.quit = [] {};  // a page is closed by its browser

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

  rt->app = std::move(game);
  if (!rt->app->applicationDidFinishLaunching()) {
    engine::logLine("web: the game could not start");
    return 1;
  }
  rt->lastTime = emscripten_get_now();
  jsReady();
  emscripten_set_main_loop(frame, 0, 0);
  return 0;
}
