/*
 * Builds the engine's parts, lends them to the game through engine::services(), and moves them on
 * as the backend calls. A step ticks the director, draws if the picture changed, presents it, and
 * then opens a sound device that is still awaited. Touches go from window pixels to frame pixels
 * through the box that place computes; before the first place they pass unchanged. contextLost_
 * holds back step and draw until restoreContext has made a new renderer.
 */
#include "platform/Runtime.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>

#include "engine/Input.h"
#include "engine/Renderer.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "platform/Backend.h"

namespace platform {

namespace fs = std::filesystem;

std::string storePath(const std::string& dataDir) { return dataDir + "/bloom-store.txt"; }

namespace {

// The bars beside the frame: the soft lavender of the game's backgrounds
// (the web page's own background is the same colour).
constexpr float kBar[3] = {0xE4 / 255.0f, 0xD8 / 255.0f, 0xF5 / 255.0f};

std::string makeTempDir() {
  std::string pattern = (fs::temp_directory_path() / "bloom-XXXXXX").string();
  // mkdtemp writes the name it chose over the X's in pattern itself, so it needs the string's own
  // writable buffer.
  char* made = mkdtemp(pattern.data());
  return made ? std::string(made) : std::string(fs::temp_directory_path());
}

// Walks the tree below `node` depth first; `node` itself is not tested. The pointers collected are
// borrowed from the tree.
void collect(engine::Node* node, const std::string& picture, std::vector<engine::Node*>& out) {
  for (engine::Node* child : node->children()) {
    if (auto* s = dynamic_cast<engine::Sprite*>(child); s && s->pictureName() == picture) out.push_back(s);
    collect(child, picture, out);
  }
}

}  // namespace

Runtime::Runtime(const RuntimeOptions& o)
    : dataDir_(o.dataDir), designSize_(o.designSize), frameFollowsWindow_(o.frameFollowsWindow), random_(o.seed) {
  if (dataDir_.empty()) {
    dataDir_ = makeTempDir();
    ownsDataDir_ = true;
  }
  std::error_code ec;
  // With ec a failure here does not throw, and the start-up goes on.
  fs::create_directories(dataDir_, ec);

  shapeWidth_ = o.width, shapeHeight_ = o.height;
  director_ = std::make_unique<engine::Director>();
  // The game's design space from the start (the game sets it again as it launches).
  director_->view().setDesignResolution(designSize_.width, designSize_.height, engine::ResolutionPolicy::FixedHeight);
  // The root has to be set before the first pictures are asked for by name below.
  engine::TextureCache::shared().setRoot(o.assetDir);
  // Held by the cache until the first screen takes them (or the next screen's
  // clean-up drops what it did not take).
  for (const std::string& picture : o.firstPictures) engine::TextureCache::shared().get(picture);
  if (o.graphics) surface_ = backend::openSurface(o.width, o.height, o.headless, o.attributes);
  if (surface_) {
    // The surface may give another size than was asked for; its real size becomes the shape that
    // the view and the letterbox use from here on.
    surface_->pixelSize(shapeWidth_, shapeHeight_);
    renderer_ = std::make_unique<engine::Renderer>();
  }
  director_->view().setFrameSize(float(shapeWidth_), float(shapeHeight_));
  // A frame drawn at the size it is shown keeps the design area of its
  // launch (the screens were laid out for it), whatever whole number of
  // pixels it is given later: a rounded size never shows a sliver beside
  // the backgrounds.
  if (frameFollowsWindow_) director_->view().keepVisibleSize();

  headless_ = o.headless, quietSound_ = o.quietSound, assetDir_ = o.assetDir;
  // Waiting needs a renderer: step returns before openSound when there is none, so the device
  // would never open.
  const bool later = o.sound && o.soundAfterFirstFrame && renderer_;
  audio_ =
      std::make_unique<engine::Audio>(o.sound && !later ? backend::openAudioDevice(o.headless, o.assetDir) : nullptr);
  if (later) audio_->awaitDevice();
  audio_->setAssetRoot(o.assetDir);
  store_ = std::make_unique<engine::Store>();
  store_->open(storePath(dataDir_));
  host_ = std::make_unique<engine::HostBridge>();

  // The services hold plain pointers into this object, and quit captures `this`; the destructor
  // empties them for that reason.
  engine::Services& s = engine::services();
  s.audio = audio_.get();
  s.store = store_.get();
  s.host = host_.get();
  s.writablePath = dataDir_;
  s.random = &random_;
  // Only a flag is set, so the game can ask to end in the middle of a frame without anything being
  // destroyed under it.
  s.quit = [this] { quitRequested_ = true; };
}

// The order matters. The application and the scenes go first, while the services they were lent
// still stand. The caches are emptied before the renderer and the surface go, and the services are
// cleared before the audio player they point to is destroyed.
Runtime::~Runtime() {
  app_.reset();
  director_.reset();
  engine::TextureCache::shared().clear();
  engine::SpriteFrameCache::shared().clear();
  renderer_.reset();
  surface_.reset();
  engine::services() = {};
  audio_.reset();
  if (ownsDataDir_) {
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
  }
}

// The application is kept even when its start-up answers false, so background and foreground still
// reach it.
bool Runtime::launch(std::unique_ptr<engine::Application> app) {
  app_ = std::move(app);
  return app_->applicationDidFinishLaunching();
}

void Runtime::run(std::unique_ptr<engine::Scene> scene) { director_->runWithScene(std::move(scene)); }

// Without a renderer time still moves on, though the answer is false; with the context lost not
// even time does.
bool Runtime::step(double seconds) {
  if (contextLost_) return false;
  advance(seconds);
  if (!renderer_) return false;
  renderer_->setWindowKeepsFrame(surface_ && surface_->keepsLastFrame());
  // An unchanged frame leaves here, so it is neither presented nor counted, and the sound waits
  // for a frame really shown.
  if (!director_->drawFrameIfChanged(*renderer_)) return false;
  if (surface_) surface_->present();
  ++framesDrawn_;
  openSound();
  return true;
}

// Called after every frame shown, so it returns at once when no device is awaited. The hush is
// lifted again as soon as the device has been handed over.
void Runtime::openSound() {
  if (!audio_->awaitingDevice()) return;
  if (quietSound_) backend::hushLibraries(true);
  audio_->deviceReady(backend::openAudioDevice(headless_, assetDir_));
  if (quietSound_) backend::hushLibraries(false);
}

void Runtime::forgetShownFrame() {
  if (renderer_) renderer_->forgetShownFrame();
}

void Runtime::advance(double seconds) { director_->tick(seconds); }

// Unlike step, this draws even an unchanged frame, and it neither presents nor counts it.
bool Runtime::draw() {
  if (!renderer_ || contextLost_) return false;
  director_->drawFrame(*renderer_);
  return true;
}

// The fit starts from the shape at launch, not the view's present size, so repeated resizing does
// not add up rounding. The renderer is given the box's distance from the window's bottom: a box at
// y 100, 1024 high, in a window of 1225 gives 1225 - 100 - 1024 = 101.
void Runtime::place(int windowWidth, int windowHeight) {
  box_ = fitFrame(shapeWidth_, shapeHeight_, windowWidth, windowHeight);
  placed_ = true;
  if (frameFollowsWindow_) director_->view().setFrameSize(float(box_.width), float(box_.height));
  if (renderer_)
    renderer_->setPresentation(box_.x, windowHeight - box_.y - box_.height, box_.width, box_.height, kBar[0], kBar[1],
                               kBar[2]);
}

// The frame's size is read from the view each time, since place changes it when the frame follows
// the window.
FramePoint Runtime::toFrame(engine::Vec2 windowPixel) const {
  const engine::Size frame = director_->view().frameSize();
  if (!placed_) return {windowPixel, true};
  return platform::toFrame(box_, int(frame.width), int(frame.height), windowPixel);
}

// fingerDown_ is set only for a press inside the frame, so the slide and lift of a touch begun on
// a bar are ignored too.
void Runtime::press(engine::Vec2 windowPixel) {
  if (fingerDown_) return;
  const FramePoint p = toFrame(windowPixel);
  if (!p.inside) return;  // a touch on a bar is no touch
  fingerDown_ = true;
  fingerAt_ = p.at;
  director_->touchBegan(p.at);
}

void Runtime::slide(engine::Vec2 windowPixel) {
  if (!fingerDown_) return;
  fingerAt_ = toFrame(windowPixel).at;
  director_->touchMoved(fingerAt_);
}

void Runtime::lift(engine::Vec2 windowPixel) {
  if (!fingerDown_) return;
  // Cleared before the director hears of it, so a liftFinger called from within the touch's
  // handling does not end the touch twice.
  fingerDown_ = false;
  fingerAt_ = toFrame(windowPixel).at;
  director_->touchEnded(fingerAt_);
}

void Runtime::liftFinger() {
  if (!fingerDown_) return;
  fingerDown_ = false;
  director_->touchEnded(fingerAt_);
}

void Runtime::backKey() { director_->keyReleased(engine::kBackKey); }

void Runtime::key(int code) { director_->keyReleased(code); }

// The finger is lifted first, so the game gets the end of its touch before it hears that it is
// leaving.
void Runtime::background() {
  liftFinger();
  if (app_) app_->applicationDidEnterBackground();
}

void Runtime::foreground() {
  if (app_) app_->applicationWillEnterForeground();
}

void Runtime::loseContext() {
  contextLost_ = true;
  liftFinger();
}

// The textures forget the card before the new renderer is made. That renderer knows nothing of the
// letterbox, so place runs again, with the surface's size read afresh in case the window changed
// meanwhile.
void Runtime::restoreContext() {
  engine::TextureCache::shared().forgetCard();
  renderer_.reset();
  if (surface_) renderer_ = std::make_unique<engine::Renderer>();
  contextLost_ = false;
  if (placed_ && surface_) {
    int w = 0, h = 0;
    surface_->pixelSize(w, h);
    place(w, h);
  }
}

std::vector<engine::Node*> Runtime::nodesShowing(const std::string& picture) const {
  std::vector<engine::Node*> found;
  if (engine::Node* root = director_->runningScene()) collect(root, picture, found);
  // Creation order: nodes arrive in the order they were made.
  std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->creation() < b->creation(); });
  return found;
}

std::string Runtime::sceneName() const {
  engine::Scene* s = director_->runningScene();
  return s ? s->screenName : std::string();
}

}  // namespace platform
