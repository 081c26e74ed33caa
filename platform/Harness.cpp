/*
 * Drives a Runtime in fixed steps and reports what it shows. Touches come in design units, pass
 * through toWindow to the runtime and are followed by one frame, so the game steps once with each
 * new finger state before the next arrives. Waits, taps and drags are built from those same steps,
 * so afterFrame runs for every frame they take. Going the other way, placement turns a node's
 * position and scale back into design terms, and dump writes the tree with it.
 */
#include "platform/Harness.h"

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

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr double kFrame = 1.0 / 60;

// Control characters become spaces, which keeps the JSON valid but loses them. The cast matters
// where char is signed: the bytes of UTF-8 text would otherwise be negative and count as control
// characters.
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

Harness::Harness(HarnessOptions options) : shotsDir_(options.shotsDir), runtime_(std::make_unique<Runtime>(options)) {}

Harness::Harness(std::unique_ptr<Runtime> runtime, std::string shotsDir)
    : shotsDir_(std::move(shotsDir)), runtime_(std::move(runtime)) {}

Harness::~Harness() = default;

bool Harness::launch(std::unique_ptr<engine::Application> app) { return runtime_->launch(std::move(app)); }

void Harness::run(std::unique_ptr<engine::Scene> scene) { runtime_->run(std::move(scene)); }

void Harness::frame() {
  runtime_->advance(kFrame);
  // Runs after the step, so the callback sees the state that step produced.
  if (afterFrame) afterFrame();
}

void Harness::wait(double seconds) {
  // Rounds to the nearest frame, so a quotient just under a whole number loses none: 0.1 s is 6
  // frames. Less than half a frame, such as 0.008 s, advances nothing.
  long frames = std::lround(seconds / kFrame);
  for (long i = 0; i < frames; ++i) frame();
}

engine::Vec2 Harness::toWindow(float x, float y) const {
  const engine::View& view = runtime_->director().view();
  const engine::Size v = view.visibleSize(), design = runtime_->designSize();
  // Each axis is scaled by itself: with a design width of 768 and a visible width of 1536, x = 384
  // becomes 768 before the view maps it to the window.
  return view.glToWindow({x * v.width / design.width, y * v.height / design.height});
}

// The runtime's one finger, as the desktop's and the browser's touches take
// it: a finger held when the game goes to the background is lifted there.
void Harness::down(float x, float y) {
  runtime_->press(toWindow(x, y));
  frame();
}

void Harness::move(float x, float y) {
  runtime_->slide(toWindow(x, y));
  frame();
}

void Harness::up(float x, float y) {
  runtime_->lift(toWindow(x, y));
  frame();
}

void Harness::tap(float x, float y) {
  down(x, y);
  up(x, y);
}

// Takes moves + 2 frames. With 4 moves t is 0.25, 0.5, 0.75 and 1, so the last move already
// reaches the end point before the lift. With 0 moves the loop and its division are skipped.
void Harness::drag(float x1, float y1, float x2, float y2, int moves) {
  down(x1, y1);
  for (int i = 1; i <= moves; ++i) {
    float t = float(i) / float(moves);
    move(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
  }
  up(x2, y2);
}

void Harness::back() {
  runtime_->backKey();
  frame();
}

// Unlike the back key, neither this nor foreground advances a frame; the caller steps the clock.
void Harness::background() { runtime_->background(); }

void Harness::foreground() { runtime_->foreground(); }

bool Harness::shot(const std::string& name) {
  // Must come before the read below, which takes whatever the framebuffer holds.
  if (!runtime_->draw()) {
    engine::logLine("shot \"%s\": no drawing surface in this run", name.c_str());
    return false;
  }
  const engine::Size frame = runtime_->director().view().frameSize();
  engine::Image image = engine::readFramebuffer(int(frame.width), int(frame.height));
  std::string path = name;
  if (!fs::path(name).is_absolute()) path = (fs::path(shotsDir_) / name).string();
  // The ending is appended, not swapped: "a.jpg" is written as "a.jpg.png".
  if (fs::path(path).extension() != ".png") path += ".png";
  return engine::savePng(image, path, false);
}

// Null without a running scene, and the scene itself while it has no children, so callers check
// only for null.
engine::Node* Harness::screen() const {
  engine::Scene* s = scene();
  if (!s || s->children().empty()) return s;
  return s->children().front();
}

float Harness::sx() const { return runtime_->director().view().visibleSize().width / runtime_->designSize().width; }
float Harness::sy() const { return runtime_->director().view().visibleSize().height / runtime_->designSize().height; }

Placement Harness::placement(engine::Node* node) const {
  Placement p;
  engine::Node* layer = screen();
  engine::Vec2 at = node->position();
  // A position is relative to the parent. A direct child of the layer is already in its space;
  // deeper nodes go through world space first.
  if (node->parent() && layer && node->parent() != layer) at = layer->toNodeSpace(node->parent()->toWorldSpace(at));
  p.x = at.x / sx();
  p.y = at.y / sy();
  // Only the node's own scale, rotation and opacity are reported; those of its ancestors are not
  // multiplied in.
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
  // Only numbers and true or false go through the fixed buffer; names of any length are streamed
  // by jsonString.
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
    // Children nest in the JSON, but their x and y are still measured in the screen's layer, not
    // from their parent.
    dumpNode(out, child, h);
  }
  out << "]}";
}

}  // namespace

std::string Harness::dump() {
  std::ostringstream out;
  engine::Size v = runtime_->director().view().visibleSize();
  out << "{\"scene\": ";
  jsonString(out, sceneName());
  out << ", \"visible\": [" << v.width << ", " << v.height << "], \"sx\": " << sx() << ", \"sy\": " << sy()
      << ", \"textures\": " << engine::TextureCache::shared().count()
      << ", \"textureBytes\": " << engine::TextureCache::shared().memoryBytes() << ",\n \"nodes\": [";
  bool first = true;
  // The layer itself is not listed, only what it holds; without a scene "nodes" is an empty array
  // and the JSON stays well formed.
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
