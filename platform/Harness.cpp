#include "platform/Harness.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Services.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "platform/SdlAudio.h"
#include "platform/Window.h"

namespace platform {

namespace fs = std::filesystem;

std::string storePath(const std::string& dataDir) { return dataDir + "/bloom-store.txt"; }

namespace {

constexpr double kFrame = 1.0 / 60;

std::string makeTempDir() {
  std::string pattern = (fs::temp_directory_path() / "bloom-XXXXXX").string();
  char* made = mkdtemp(pattern.data());
  return made ? std::string(made) : std::string(fs::temp_directory_path());
}

void jsonString(std::ostringstream& out, const std::string& s) {
  out << '"';
  for (char c : s) {
    if (c == '"' || c == '\\')
      out << '\\' << c;
    else if (uint8_t(c) < 0x20)
      out << ' ';
    else
      out << c;
  }
  out << '"';
}

}  // namespace

Harness::Harness(HarnessOptions options) : options_(std::move(options)), random_(options_.seed) {
  dataDir_ = options_.dataDir;
  if (dataDir_.empty()) {
    dataDir_ = makeTempDir();
    ownsDataDir_ = true;
  }
  std::error_code ec;
  fs::create_directories(dataDir_, ec);

  director_ = std::make_unique<engine::Director>();
  director_->view().setFrameSize(float(options_.width), float(options_.height));
  engine::TextureCache::shared().setRoot(options_.assetDir);

  if (options_.graphics) {
    window_ = Window::open("Bloom", options_.width, options_.height, options_.headless, options_.attributes);
    if (window_) {
      int w = 0, h = 0;
      window_->pixelSize(w, h);
      director_->view().setFrameSize(float(w), float(h));
    }
    if (window_) renderer_ = std::make_unique<engine::Renderer>();
  }
  std::unique_ptr<engine::AudioBackend> device;
  if (options_.sound) {
    if (options_.headless) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    device = SdlAudio::open();
  }
  audio_ = std::make_unique<engine::Audio>(std::move(device));
  audio_->setAssetRoot(options_.assetDir);
  store_ = std::make_unique<engine::Store>();
  store_->open(storePath(dataDir_));
  host_ = std::make_unique<engine::HostBridge>();

  engine::Services& s = engine::services();
  s.audio = audio_.get();
  s.store = store_.get();
  s.host = host_.get();
  s.writablePath = dataDir_;
  s.random = &random_;
  s.quit = [this] { quitRequested_ = true; };
}

Harness::~Harness() {
  app_.reset();
  director_.reset();
  engine::TextureCache::shared().clear();
  engine::SpriteFrameCache::shared().clear();
  renderer_.reset();
  window_.reset();
  engine::services() = {};
  audio_.reset();
  if (ownsDataDir_) {
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
  }
}

bool Harness::launch(std::unique_ptr<engine::Application> app) {
  app_ = std::move(app);
  return app_->applicationDidFinishLaunching();
}

void Harness::run(std::unique_ptr<engine::Scene> scene) { director_->runWithScene(std::move(scene)); }

void Harness::frame() {
  director_->tick(kFrame);
  if (afterFrame) afterFrame();
}

void Harness::wait(double seconds) {
  long frames = std::lround(seconds / kFrame);
  for (long i = 0; i < frames; ++i) frame();
}

engine::Vec2 Harness::toWindow(float x, float y) const {
  engine::Size v = director_->view().visibleSize();
  return director_->view().glToWindow({x * v.width / 768.0f, y * v.height / 1024.0f});
}

void Harness::down(float x, float y) {
  director_->touchBegan(toWindow(x, y));
  frame();
}

void Harness::move(float x, float y) {
  director_->touchMoved(toWindow(x, y));
  frame();
}

void Harness::up(float x, float y) {
  director_->touchEnded(toWindow(x, y));
  frame();
}

void Harness::tap(float x, float y) {
  down(x, y);
  up(x, y);
}

void Harness::drag(float x1, float y1, float x2, float y2, int moves) {
  down(x1, y1);
  for (int i = 1; i <= moves; ++i) {
    float t = float(i) / float(moves);
    move(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
  }
  up(x2, y2);
}

void Harness::back() {
  director_->keyReleased(engine::kBackKey);
  frame();
}

void Harness::background() {
  if (app_) app_->applicationDidEnterBackground();
}

void Harness::foreground() {
  if (app_) app_->applicationWillEnterForeground();
}

bool Harness::shot(const std::string& name) {
  if (!renderer_) {
    engine::logLine("shot \"%s\": no drawing surface in this run", name.c_str());
    return false;
  }
  director_->drawFrame(*renderer_);
  engine::Image image = engine::readFramebuffer(options_.width, options_.height);
  std::string path = name;
  if (!fs::path(name).is_absolute()) path = (fs::path(options_.shotsDir) / name).string();
  if (fs::path(path).extension() != ".png") path += ".png";
  return engine::savePng(image, path, false);
}

std::string Harness::sceneName() const {
  engine::Scene* s = scene();
  return s ? s->screenName : std::string();
}

engine::Node* Harness::screen() const {
  engine::Scene* s = scene();
  if (!s || s->children().empty()) return s;
  return s->children().front();
}

float Harness::sx() const { return director_->view().visibleSize().width / 768.0f; }
float Harness::sy() const { return director_->view().visibleSize().height / 1024.0f; }

namespace {

void collect(engine::Node* node, const std::string& picture, std::vector<engine::Node*>& out) {
  for (engine::Node* child : node->children()) {
    if (auto* s = dynamic_cast<engine::Sprite*>(child); s && s->pictureName() == picture) out.push_back(s);
    collect(child, picture, out);
  }
}

}  // namespace

std::vector<engine::Node*> Harness::nodesShowing(const std::string& picture) const {
  std::vector<engine::Node*> found;
  if (engine::Node* root = scene()) collect(root, picture, found);
  // Creation order: nodes arrive in the order they were made.
  std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->creation() < b->creation(); });
  return found;
}

Placement Harness::placement(engine::Node* node) const {
  Placement p;
  engine::Node* layer = screen();
  engine::Vec2 at = node->position();
  if (node->parent() && layer && node->parent() != layer)
    at = layer->toNodeSpace(node->parent()->toWorldSpace(at));
  p.x = at.x / sx();
  p.y = at.y / sy();
  p.scaleX = node->scaleX() / sx();
  p.scaleY = node->scaleY() / sy();
  p.rotation = node->rotation();
  p.opacity = node->opacity();
  p.visible = node->isVisible();
  p.z = node->zOrder();
  return p;
}

namespace {

void dumpNode(std::ostringstream& out, engine::Node* node, const Harness& h) {
  Placement p = h.placement(node);
  out << "{\"kind\": ";
  jsonString(out, node->kind());
  if (auto* s = dynamic_cast<engine::Sprite*>(node)) {
    out << ", \"picture\": ";
    jsonString(out, s->pictureName());
  }
  char buffer[256];
  std::snprintf(buffer, sizeof buffer,
                ", \"x\": %.3f, \"y\": %.3f, \"scaleX\": %.4f, \"scaleY\": %.4f, \"rotation\": %.3f, "
                "\"opacity\": %d, \"visible\": %s, \"z\": %d, \"tag\": %d",
                p.x, p.y, p.scaleX, p.scaleY, p.rotation, int(p.opacity), p.visible ? "true" : "false", p.z,
                node->tag());
  out << buffer << ", \"children\": [";
  bool first = true;
  for (engine::Node* child : node->children()) {
    if (!first) out << ", ";
    first = false;
    dumpNode(out, child, h);
  }
  out << "]}";
}

}  // namespace

std::string Harness::dump() {
  std::ostringstream out;
  engine::Size v = director_->view().visibleSize();
  out << "{\"scene\": ";
  jsonString(out, sceneName());
  out << ", \"visible\": [" << v.width << ", " << v.height << "], \"sx\": " << sx() << ", \"sy\": " << sy()
      << ", \"textures\": " << engine::TextureCache::shared().count()
      << ", \"textureBytes\": " << engine::TextureCache::shared().memoryBytes() << ",\n \"nodes\": [";
  bool first = true;
  if (engine::Node* layer = screen()) {
    for (engine::Node* child : layer->children()) {
      if (!first) out << ",\n  ";
      first = false;
      dumpNode(out, child, *this);
    }
  }
  out << "]}\n";
  return out.str();
}

}  // namespace platform
