#include "engine/Renderer.h"

#include <GLES2/gl2.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/RendererImpl.h"
#include "engine/Shader.h"
#include "engine/Texture.h"
#include "engine/View.h"

// The renderer's frames, targets and pictures on the card. How quads become
// draw calls is in RendererBatch.cpp, the cuts by opaque pictures in
// RendererOcclusion.cpp, the backdrop in RendererBackdrop.cpp.
namespace engine {

namespace {

Renderer* g_current = nullptr;
int g_renderers = 0;

// Set when textures have left the card since the last frame ended.
bool g_texturesReleased = false;
// The thread that draws, and textures that went on another thread (a decoding
// worker may let go of a picture last), deleted when the next frame begins.
std::thread::id g_drawingThread;
std::mutex g_lateMutex;
std::vector<GLuint> g_late;

void releaseLateTextures() {
  std::vector<GLuint> late;
  {
    std::lock_guard<std::mutex> lock(g_lateMutex);
    late.swap(g_late);
  }
  if (late.empty()) return;
  glDeleteTextures(GLsizei(late.size()), late.data());
  g_texturesReleased = true;
}

// Column-major orthographic projection of (x0..x0 + w, y0..y0 + h) onto the
// viewport; with topRowFirst the top edge lands on the framebuffer's row 0.
void ortho(float out[16], float x0, float y0, float w, float h, bool topRowFirst) {
  std::fill(out, out + 16, 0.0f);
  out[0] = 2.0f / w;
  out[5] = topRowFirst ? -2.0f / h : 2.0f / h;
  out[10] = -1.0f;
  out[12] = -1.0f - 2.0f * x0 / w;
  out[13] = topRowFirst ? 1.0f + 2.0f * y0 / h : -1.0f - 2.0f * y0 / h;
  out[15] = 1.0f;
}

}  // namespace

void releaseTexture(unsigned name) {
  if (std::this_thread::get_id() != g_drawingThread) {
    std::lock_guard<std::mutex> lock(g_lateMutex);
    g_late.push_back(GLuint(name));
    return;
  }
  const GLuint n = name;
  glDeleteTextures(1, &n);
  g_texturesReleased = true;
}

// Each box cleared under its scissor; until the pictures are reached, what
// is queued goes in every box.
void Renderer::Impl::clearDamagedBoxes() {
  glEnable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  for (const DamageBox& b : damage) {
    glScissor(place[0] + b.x, place[1] + b.y, b.width, b.height);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  itemBoxes = damage.size() >= 32 ? ~0u : (1u << damage.size()) - 1;
}

void Renderer::Impl::setProjection(Vec2 from, float w, float h, bool topRowFirst) {
  ortho(projection, from.x, from.y, w, h, topRowFirst);
  origin = from;
  extent = {w, h};
  ++projectionSerial;
}

unsigned makeCardTexture(int filter) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return name;
}

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {
  newGraphicsContext();
  g_drawingThread = std::this_thread::get_id();
  g_current = this;
  ++g_renderers;
  TextureCache::releaseGpu = releaseTexture;
}

Renderer::~Renderer() {
  releaseLateTextures();
  if (impl_->ready) {
    glDeleteBuffers(1, &impl_->vbo);
    glDeleteBuffers(1, &impl_->ibo);
    if (impl_->boxIbo) glDeleteBuffers(1, &impl_->boxIbo);
  }
  for (Texture* t : {&impl_->white, &impl_->smooth})
    if (t->glName) {
      releaseTexture(t->glName);
      t->glName = 0;
    }
  if (g_current == this) g_current = nullptr;
  if (Texture& b = impl_->backdrop.picture; b.glName && impl_->backdrop.context == graphicsContextSerial())
    releaseTexture(b.glName);
  impl_->backdrop.picture.glName = 0;
  if (Texture& k = impl_->kept; k.glName && impl_->keptContext == graphicsContextSerial()) releaseTexture(k.glName);
  impl_->kept.glName = 0;
  // Textures that outlive every renderer outlive their context too.
  if (--g_renderers == 0) TextureCache::releaseGpu = nullptr;
}

Renderer* Renderer::current() { return g_current; }

void Renderer::beginFrame(const View& view) {
  Impl& m = *impl_;
  m.setup();
  releaseLateTextures();
  m.drawingKey = m.looked ? m.lookedKey : 0;
  m.frameDamaged = m.looked && m.lookDamaged;
  m.frameKeeps = m.looked && m.lookKeeps && !m.frameDamaged;
  m.frameContinuesKept = m.frameKeeps && m.lookContinuesKept;
  m.frameOnWindow = m.frameDamaged && m.lookOnWindow && m.windowKeeps;
  if (m.frameDamaged && m.lookOnWindow && !m.windowKeeps) m.frameDamaged = false;
  m.keepDamage.swap(m.lookKeepDamage);
  m.damage.swap(m.lookDamage);
  m.itemBoxes = 0;
  m.looked = false;
  m.targets.clear();
  m.vertices.clear();
  m.batches.clear();
  m.order.clear();
  m.occluders.clear();
  m.sequence = 0;
  m.item = 0, m.current = m.takeAt = SIZE_MAX, m.skipBelow = 0;
  m.planned = false;
  m.drawCalls = 0;
  m.framebuffer = 0;
  m.invalidate();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  const Size frame = view.frameSize();
  m.visible = view.visibleSize();
  GLint place[4] = {0, 0, GLint(frame.width), GLint(frame.height)};
  if (m.present[2] > 0) std::copy(m.present, m.present + 4, place);
  std::copy(place, place + 4, m.place);
  m.setProjection({0, 0}, m.visible.width, m.visible.height, false);
  m.setPixelScale(place[2], place[3]);
  m.filled = 0;
  m.frameCost = 0;
  m.framePixels = std::max(1.0, double(place[2]) * double(place[3]));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  m.mask = 0xf;
  if (m.frameOnWindow) {
    // The window holds the frame drawn last, its border too: the damaged
    // boxes are cleared for the pictures over them to be drawn again.
    glViewport(place[0], place[1], place[2], place[3]);
    m.clearDamagedBoxes();
    return;
  }
  if (m.present[2] > 0) {
    glClearColor(m.border[0], m.border[1], m.border[2], 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(place[0], place[1], place[2], place[3]);
  }
  glViewport(place[0], place[1], place[2], place[3]);
  if (m.frameDamaged) {
    // The kept copy of the frame, texel for pixel, and the damaged boxes
    // cleared for the pictures over them to be drawn again.
    glDisable(GL_SCISSOR_TEST);
    const float w = m.visible.width, h = m.visible.height;
    const QuadVertex whole[4] = {{0, 0, 0, 0, 255, 255, 255, 255},
                                 {w, 0, 1, 0, 255, 255, 255, 255},
                                 {0, h, 0, 1, 255, 255, 255, 255},
                                 {w, h, 1, 1, 255, 255, 255, 255}};
    queue(&m.kept, whole, 1, kReplace, {}, nullptr);
    flush();
    m.clearDamagedBoxes();
    return;
  }
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

void Renderer::setPresentation(int x, int y, int width, int height, float red, float green, float blue) {
  Impl& m = *impl_;
  m.present[0] = x, m.present[1] = y, m.present[2] = width, m.present[3] = height;
  m.border[0] = red, m.border[1] = green, m.border[2] = blue;
}

void Renderer::setOcclusion(bool on) { impl_->occlusion = on; }

void Renderer::setNearestWhereExact(bool on) { impl_->nearestWhereExact = on; }

void Renderer::endFrame() {
  Impl& m = *impl_;
  // The screen's pictures all went into the backdrop: the window gets it now.
  // (Walks that did not meet the same pictures leave nothing to trust.)
  if (m.takeAt != SIZE_MAX) takeBackdrop(m.item == m.takeAt && !m.orderBroken);
  if (m.orderBroken || (m.planned && m.item < m.lastMarks.size())) m.backdrop.valid = false;
  if (!m.planned) m.lastMarks.clear();
  m.lastBackdropItems = m.skipBelow;
  flush();
  glDisable(GL_SCISSOR_TEST);
  m.lastDamaged = m.frameDamaged;
  if (!m.frameDamaged) m.wholeCost = m.frameCost;
  if (m.frameDamaged && m.item != m.drawingItems.size()) {
    // The walk met other pictures than the look: what was drawn over the
    // copy cannot be trusted, and the next frame is drawn whole.
    m.frameDamaged = false;
    m.keptValid = false;
    m.drawingKey = 0;
  }
  // The window holds this frame now, if it is known to keep it and the
  // frame's pictures are known.
  m.windowValid = m.windowKeeps && m.drawingKey != 0;
  if (m.windowValid) m.windowItems = m.drawingItems, m.windowHead = m.drawingHead;
  if ((m.frameDamaged && !m.frameOnWindow) || m.frameKeeps) {
    // The frame drawn is kept: the boxes drawn again, or all of it.
    Texture& k = m.kept;
    const GLsizei w = m.place[2], h = m.place[3];
    if (!k.glName || k.width != w || k.height != h) {
      if (k.glName) releaseTexture(k.glName);
      k.glName = makeCardTexture(GL_NEAREST);
      const GLenum format = windowAlphaBits() > 0 ? GL_RGBA : GL_RGB;
      glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), w, h, 0, format, GL_UNSIGNED_BYTE, nullptr);
      k.name = "kept frame";
      k.glFilter = GL_NEAREST;
      k.antialias = false;
      k.decoded = true;
      k.width = w, k.height = h;
      m.keptContext = graphicsContextSerial();
    } else {
      glBindTexture(GL_TEXTURE_2D, k.glName);
    }
    m.boundTexture = k.glName;
    // (Copies count among the pixels a frame fills.)
    auto copy = [&](const Impl::DamageBox& b) {
      if (b.width <= 0 || b.height <= 0) return;
      glCopyTexSubImage2D(GL_TEXTURE_2D, 0, b.x, b.y, m.place[0] + b.x, m.place[1] + b.y, b.width, b.height);
      m.filled += double(b.width) * b.height;
    };
    if (m.frameDamaged) {
      for (const Impl::DamageBox& b : m.damage) copy(b);
    } else {
      // A whole frame is kept a band of rows a frame, so that no frame pays
      // for a copy of all of it: the bands kept before are brought up to
      // this frame where it differs from theirs.
      const int band = m.frameContinuesKept ? m.keptBands : 0;
      auto row = [&](int b) { return int(h) * b / Impl::kBands; };
      if (band > 0)
        for (const Impl::DamageBox& b : m.keepDamage) {
          const int top = std::min(b.y + b.height, row(band));
          copy({b.x, b.y, b.width, top - b.y});
        }
      copy({0, row(band), int(w), row(band + 1) - row(band)});
      m.keptBands = band + 1;
    }
    k.contentChanged();
    m.keptItems = m.drawingItems;
    m.keptHead = m.drawingHead;
    m.keptValid = m.keptBands >= Impl::kBands;
  }
  m.frameDamaged = m.frameKeeps = m.frameOnWindow = false;
  m.drawnContext = graphicsContextSerial();
  m.shownKey = m.drawingKey;
#if defined(__GLIBC__)
  // Memory freed with the pictures that went (theirs, and the driver's) goes
  // back to the system once the frame is drawn.
  if (TextureCache::shared().takeMemoryToGiveBack() || g_texturesReleased) malloc_trim(0);
#endif
  g_texturesReleased = false;
  impl_->lastFrameDrawCalls = impl_->drawCalls;
  impl_->lastFrameFilled = impl_->filled / impl_->framePixels;
}

double Renderer::lastFrameScreensFilled() const { return impl_->lastFrameFilled; }

namespace {

void collectTextures(Node& node, std::vector<Texture*>& out) {
  if (auto* s = dynamic_cast<Sprite*>(&node))
    if (Texture* t = s->texture(); t && !t->glName && std::find(out.begin(), out.end(), t) == out.end())
      out.push_back(t);
  for (Node* child : node.children()) collectTextures(*child, out);
}

}  // namespace

// A software driver compiles the code of each program and blend the first
// time it draws with them: a pixel drawn with each of those a screen uses
// most, while the next screen's pictures are still decoding on the workers,
// takes that off its first frame. The first frame a context draws is not
// kept waiting for it (it compiles just what it draws): the warm-up comes
// with the frames after it, one program a frame, so that no frame holds the
// page's main thread long. The pixel is in the corner of whatever is bound,
// and the next frame clears it.
void Renderer::warmUp() {
  Impl& m = *impl_;
  if (m.looking || m.warmedContext == graphicsContextSerial() || m.drawnContext != graphicsContextSerial()) return;
  if (m.warmingContext != graphicsContextSerial()) m.warmingContext = graphicsContextSerial(), m.warmStep = 0;
  constexpr int kSteps = 8;
  const int step = m.warmStep++;
  if (m.warmStep >= kSteps) m.warmedContext = graphicsContextSerial();
  m.setup();
  if (m.smooth.width == 0) {
    m.smooth.name = "warm-up";
    m.smooth.width = m.smooth.height = 1;
    m.smooth.pixels = {255, 255, 255, 255};
    m.smooth.decoded = true;
  }
  float px = 0, py = 0;
  auto quad = [&](uint8_t c, BlendFunc blend) {
    const QuadVertex v[4] = {
        {0, 0, 0, 1, c, c, c, c}, {px, 0, 1, 1, c, c, c, c}, {0, py, 0, 0, c, c, c, c}, {px, py, 1, 0, c, c, c, c}};
    queue(&m.smooth, v, 1, blend, ColorMask{}, nullptr);
  };
  // Each drawn smooth, and texel for pixel (sampled nearest): an untinted
  // picture, its opaque boxes, a tinted or faded one, added particles.
  const float pixel = step < kSteps / 2 ? 0.5f : 1.0f;
  px = pixel / m.pixelsPerUnitX, py = pixel / m.pixelsPerUnitY;
  switch (step % 4) {
    case 0: quad(255, BlendFunc{}); break;
    case 1: quad(255, kReplace); break;
    case 2: quad(254, BlendFunc{}); break;
    default: quad(254, {GL_ONE, GL_ONE}); break;
  }
  flush();
}

bool Renderer::prepare(Node& root, bool finish) {
  if (impl_->looking) return false;
  warmUp();
  std::vector<Texture*> waiting;
  collectTextures(root, waiting);
  // Short of finishing, a frame spends a few milliseconds at most on this.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(4);
  while (!waiting.empty()) {
    // Pictures go to the card in the order their decoding ends.
    const size_t before = waiting.size();
    std::erase_if(waiting, [&](Texture* t) {
      if (!t->decodeFinished() || (!finish && std::chrono::steady_clock::now() > until)) return false;
      upload(*t);
      return true;
    });
    if (!finish) {
      // Without decoding threads the frames before the screen shows decode
      // its pictures here, a few milliseconds' worth (at least one) a frame,
      // so that its first frame does not decode them all at once (one long
      // wait of the page's main thread).
      if (waiting.size() == before && Texture::decodesWhenDrawn()) {
        do {
          upload(*waiting.front());
          waiting.erase(waiting.begin());
        } while (!waiting.empty() && std::chrono::steady_clock::now() < until);
      }
      break;
    }
    if (waiting.size() == before) {
      // Nothing came ready: decode here one that no worker has taken (there
      // may be no workers: a single core, a browser page without threads).
      // With every one taken, look again in a moment, so that the pictures
      // that finish meanwhile go to the card while the big ones still decode.
      const auto idle =
          std::find_if(waiting.begin(), waiting.end(), [](Texture* t) { return !t->decodingElsewhere(); });
      if (idle == waiting.end()) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        continue;
      }
      upload(**idle);
      waiting.erase(idle);
    }
  }
  return waiting.empty();
}

bool Renderer::upload(Texture& t) {
  if (t.glName) return true;
  if (!t.ensureDecoded() || t.glName) return t.glName != 0;
  if (t.storedPixelBytes() < t.bytes() || t.storedWidth() <= 0 || t.storedHeight() <= 0) return false;
  // Pictures of any size: no mipmaps, clamped edges (all WebGL 1 allows).
  const GLint filter = t.antialias ? GL_LINEAR : GL_NEAREST;
  const GLuint name = makeCardTexture(filter);
  impl_->boundTexture = name;
  t.glFilter = filter;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, t.storedWidth(), t.storedHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               t.storedPixels());
  t.glName = name;
  t.contentChanged();
  t.dropPixels();
  return true;
}

int Renderer::drawCalls() const { return impl_->drawCalls; }
int Renderer::lastFrameDrawCalls() const { return impl_->lastFrameDrawCalls; }

void Renderer::pushTarget(unsigned framebuffer, int pixelWidth, int pixelHeight, Size units, Vec2 origin) {
  Impl& m = *impl_;
  m.setup();
  flush();
  Impl::SavedTarget saved{};
  saved.framebuffer = m.framebuffer;
  glGetIntegerv(GL_VIEWPORT, saved.viewport);
  std::copy(m.projection, m.projection + 16, saved.projection);
  saved.origin = m.origin;
  saved.extent = m.extent;
  if (m.targets.empty() && m.frameDamaged) glDisable(GL_SCISSOR_TEST);
  m.targets.push_back(saved);
  m.framebuffer = framebuffer;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, pixelWidth, pixelHeight);
  m.setProjection(origin, units.width, units.height, true);
  m.setPixelScale(pixelWidth, pixelHeight);
  glEnable(GL_BLEND);
}

void Renderer::popTarget() {
  Impl& m = *impl_;
  flush();
  if (m.targets.empty()) return;
  const Impl::SavedTarget saved = m.targets.back();
  m.targets.pop_back();
  m.framebuffer = saved.framebuffer;
  glBindFramebuffer(GL_FRAMEBUFFER, saved.framebuffer);
  glViewport(saved.viewport[0], saved.viewport[1], saved.viewport[2], saved.viewport[3]);
  std::copy(saved.projection, saved.projection + 16, m.projection);
  m.origin = saved.origin;
  m.extent = saved.extent;
  m.setPixelScale(saved.viewport[2], saved.viewport[3]);
  ++m.projectionSerial;
  if (m.targets.empty() && m.frameDamaged) glEnable(GL_SCISSOR_TEST);
}

unsigned Renderer::currentTarget() const { return impl_->framebuffer; }

void Renderer::invalidateState() { impl_->invalidate(); }

}  // namespace engine
