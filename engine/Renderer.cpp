#include "engine/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/Shader.h"
#include "engine/Texture.h"
#include "engine/View.h"

namespace engine {

namespace {

// Quads per draw call at most: their vertices must be reachable by 16-bit indices.
constexpr size_t kMaxQuads = 8192;

Renderer* g_current = nullptr;
int g_renderers = 0;

void releaseTexture(unsigned name) {
  GLuint n = name;
  glDeleteTextures(1, &n);
}

uint8_t scaled(unsigned channel, unsigned factor) { return uint8_t((channel * factor + 127) / 255); }

// Column-major orthographic projection of (0..w, 0..h) onto the viewport; with
// topRowFirst the top edge lands on the framebuffer's row 0.
void ortho(float out[16], float w, float h, bool topRowFirst) {
  std::fill(out, out + 16, 0.0f);
  out[0] = 2.0f / w;
  out[5] = topRowFirst ? -2.0f / h : 2.0f / h;
  out[10] = -1.0f;
  out[12] = -1.0f;
  out[13] = topRowFirst ? 1.0f : -1.0f;
  out[15] = 1.0f;
}

// Decodes several pictures at once; stb_image keeps its error text per thread.
void decodeTogether(std::vector<Texture*>& textures) {
  if (textures.size() < 2) {
    for (Texture* t : textures) t->ensureDecoded();
    return;
  }
  const size_t workers = std::min<size_t>(textures.size(), std::max(1u, std::thread::hardware_concurrency()));
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < textures.size(); i = next++) textures[i]->ensureDecoded();
  };
  std::vector<std::thread> pool;
  for (size_t i = 1; i < workers; ++i) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
}

}  // namespace

struct Renderer::Impl {
  struct Batch {
    Texture* texture;
    ProgramState* state;
    BlendFunc blend;
    ColorMask mask;
    size_t first, count;
    bool tinted;  // some vertex colour is not opaque white
  };
  struct SavedTarget {
    unsigned framebuffer;
    GLint viewport[4];
    float projection[16];
  };

  bool ready = false;
  GLuint vbo = 0, ibo = 0;
  Texture white;
  // The standard program, and its twin for untinted opaque quads that
  // skips the colour (a good part of a software rasteriser's work).
  std::shared_ptr<ShaderProgram> standard, plain;
  std::vector<QuadVertex> vertices;
  std::vector<Batch> batches;
  std::vector<SavedTarget> targets;
  unsigned framebuffer = 0;
  float projection[16] = {};
  uint64_t projectionSerial = 1;
  Size visible{768, 1024};
  int drawCalls = 0, lastFrameDrawCalls = 0;
  // The frame's place in the window, and the colour around it.
  GLint present[4] = {0, 0, 0, 0};
  float border[3] = {0, 0, 0};

  // What GL is known to hold; ~0 means unknown.
  GLuint boundProgram = ~0u, boundTexture = ~0u;
  BlendFunc blend{~0u, ~0u};
  int mask = -1;

  void setup() {
    if (ready) return;
    ready = true;
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    std::vector<uint16_t> indices(kMaxQuads * 6);
    for (size_t q = 0; q < kMaxQuads; ++q) {
      const uint16_t b = uint16_t(q * 4);
      uint16_t* i = &indices[q * 6];
      i[0] = b, i[1] = uint16_t(b + 1), i[2] = uint16_t(b + 2);
      i[3] = uint16_t(b + 2), i[4] = uint16_t(b + 1), i[5] = uint16_t(b + 3);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint16_t)), indices.data(),
                 GL_STATIC_DRAW);
    white.name = "white";
    white.width = white.height = 1;
    white.pixels = {255, 255, 255, 255};
    white.decoded = true;
    white.antialias = false;
    standard = standardSpriteProgram();
    plain = ShaderProgram::create(
        "attribute vec4 a_position;\n"
        "attribute vec2 a_texCoord;\n"
        "uniform mat4 u_projection;\n"
        "varying vec2 v_texCoord;\n"
        "void main() {\n"
        "  gl_Position = u_projection * a_position;\n"
        "  v_texCoord = a_texCoord;\n"
        "}\n",
        "varying vec2 v_texCoord;\n"
        "uniform sampler2D u_texture;\n"
        "void main() {\n"
        "  gl_FragColor = texture2D(u_texture, v_texCoord);\n"
        "}\n");
    vertices.reserve(1024);
  }

  void invalidate() {
    boundProgram = boundTexture = ~0u;
    blend = {~0u, ~0u};
    mask = -1;
  }

  void setProjection(float w, float h, bool topRowFirst) {
    ortho(projection, w, h, topRowFirst);
    ++projectionSerial;
  }
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {
  newGraphicsContext();
  g_current = this;
  ++g_renderers;
  TextureCache::releaseGpu = releaseTexture;
  impl_->setProjection(768, 1024, false);
}

Renderer::~Renderer() {
  if (impl_->ready) {
    glDeleteBuffers(1, &impl_->vbo);
    glDeleteBuffers(1, &impl_->ibo);
  }
  if (impl_->white.glName) {
    releaseTexture(impl_->white.glName);
    impl_->white.glName = 0;
  }
  if (g_current == this) g_current = nullptr;
  // Textures that outlive every renderer outlive their context too.
  if (--g_renderers == 0) TextureCache::releaseGpu = nullptr;
}

Renderer* Renderer::current() { return g_current; }

void Renderer::beginFrame(const View& view) {
  Impl& m = *impl_;
  m.setup();
  m.targets.clear();
  m.vertices.clear();
  m.batches.clear();
  m.drawCalls = 0;
  m.framebuffer = 0;
  m.invalidate();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  const Size frame = view.frameSize();
  m.visible = view.visibleSize();
  GLint place[4] = {0, 0, GLint(frame.width), GLint(frame.height)};
  if (m.present[2] > 0) std::copy(m.present, m.present + 4, place);
  m.setProjection(m.visible.width, m.visible.height, false);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  m.mask = 0xf;
  if (m.present[2] > 0) {
    glClearColor(m.border[0], m.border[1], m.border[2], 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(place[0], place[1], place[2], place[3]);
  }
  glViewport(place[0], place[1], place[2], place[3]);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

void Renderer::setPresentation(int x, int y, int width, int height, float red, float green, float blue) {
  Impl& m = *impl_;
  m.present[0] = x, m.present[1] = y, m.present[2] = width, m.present[3] = height;
  m.border[0] = red, m.border[1] = green, m.border[2] = blue;
}

void Renderer::drawSprite(const Sprite& sprite, const Transform& toWorld) {
  const SpriteFrame& f = sprite.frame();
  const Size size = f.rotated ? Size{f.rect.size.height, f.rect.size.width} : f.rect.size;
  drawSprite(sprite, toWorld, size);
}

void Renderer::drawSprite(const Sprite& sprite, const Transform& t, Size size) {
  Texture* texture = sprite.texture();
  if (!texture || texture->width <= 0 || texture->height <= 0) return;
  const SpriteFrame& f = sprite.frame();
  const float tw = float(texture->width), th = float(texture->height);
  const float u0 = f.rect.minX() / tw, u1 = f.rect.maxX() / tw;
  const float v0 = f.rect.minY() / th, v1 = f.rect.maxY() / th;
  // Texture coordinates of the corners bottom-left, bottom-right, top-left, top-right.
  float uv[4][2];
  if (!f.rotated) {
    uv[0][0] = u0, uv[0][1] = v1;
    uv[1][0] = u1, uv[1][1] = v1;
    uv[2][0] = u0, uv[2][1] = v0;
    uv[3][0] = u1, uv[3][1] = v0;
  } else {
    // The atlas holds the picture turned a quarter clockwise.
    uv[0][0] = u0, uv[0][1] = v0;
    uv[1][0] = u0, uv[1][1] = v1;
    uv[2][0] = u1, uv[2][1] = v0;
    uv[3][0] = u1, uv[3][1] = v1;
  }
  if (sprite.flipX()) std::swap(uv[0], uv[1]), std::swap(uv[2], uv[3]);
  if (sprite.flipY()) std::swap(uv[0], uv[2]), std::swap(uv[1], uv[3]);

  const unsigned opacity = sprite.displayedOpacity();
  const Color3 c = sprite.color();
  const uint8_t r = scaled(c.r, opacity), g = scaled(c.g, opacity), b = scaled(c.b, opacity);
  const uint8_t a = uint8_t(opacity);
  const float w = size.width, h = size.height;
  const Vec2 corners[4] = {{0, 0}, {w, 0}, {0, h}, {w, h}};
  QuadVertex v[4];
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = t.apply(corners[i]);
    v[i] = {p.x, p.y, uv[i][0], uv[i][1], r, g, b, a};
  }
  drawQuad(texture, v, sprite.blendFunc(), sprite.colorMask(), sprite.programState());
}

void Renderer::drawQuad(Texture* texture, const QuadVertex v[4], BlendFunc blend, ColorMask mask,
                        ProgramState* state) {
  Impl& m = *impl_;
  m.setup();
  if (!texture) texture = &m.white;
  if (m.vertices.size() / 4 >= kMaxQuads) flush();

  const size_t quad = m.vertices.size() / 4;
  m.vertices.insert(m.vertices.end(), v, v + 4);
  bool tinted = false;
  for (int i = 0; i < 4; ++i) tinted |= (v[i].r & v[i].g & v[i].b & v[i].a) != 255;
  if (!m.batches.empty()) {
    Impl::Batch& last = m.batches.back();
    if (!state && last.texture == texture && !last.state && last.blend == blend && last.mask == mask) {
      ++last.count;
      last.tinted |= tinted;
      return;
    }
  }
  m.batches.push_back({texture, state, blend, mask, quad, 1, tinted});
  // A picture with its own uniforms goes out at once, while its values (and
  // whatever its callbacks read) are still those it is being drawn with.
  if (state) flush();
}

void Renderer::drawVeil(float alpha) {
  if (alpha <= 0) return;
  const uint8_t a = uint8_t(std::lround(std::min(alpha, 1.0f) * 255));
  const float w = impl_->visible.width, h = impl_->visible.height;
  const QuadVertex v[4] = {{0, 0, 0, 0, 0, 0, 0, a}, {w, 0, 1, 0, 0, 0, 0, a},
                           {0, h, 0, 1, 0, 0, 0, a}, {w, h, 1, 1, 0, 0, 0, a}};
  drawQuad(nullptr, v, BlendFunc{}, ColorMask{}, nullptr);
}

void Renderer::endFrame() {
  flush();
  impl_->lastFrameDrawCalls = impl_->drawCalls;
}

bool Renderer::upload(Texture& t) {
  if (t.glName) return true;
  if (!t.ensureDecoded() || t.glName) return t.glName != 0;
  if (t.pixels.size() < t.bytes() || t.width <= 0 || t.height <= 0) return false;
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  impl_->boundTexture = name;
  const GLint filter = t.antialias ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  // Pictures of any size: no mipmaps, clamped edges (all WebGL 1 allows).
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, t.pixels.data());
  t.glName = name;
  t.pixels.clear();
  t.pixels.shrink_to_fit();
  return true;
}

void Renderer::flush() {
  Impl& m = *impl_;
  if (m.batches.empty()) return;

  // Pictures seen for the first time are decoded side by side, then uploaded.
  std::vector<Texture*> fresh;
  for (const Impl::Batch& b : m.batches) {
    Texture* t = b.texture;
    if (!t->glName && !t->decoded && std::find(fresh.begin(), fresh.end(), t) == fresh.end()) fresh.push_back(t);
  }
  if (!fresh.empty()) decodeTogether(fresh);

  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m.vertices.size() * sizeof(QuadVertex)), m.vertices.data(),
               GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
  const GLsizei stride = sizeof(QuadVertex);
  glEnableVertexAttribArray(kAttributePosition);
  glEnableVertexAttribArray(kAttributeTexCoord);
  glEnableVertexAttribArray(kAttributeColor);
  glVertexAttribPointer(kAttributePosition, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(QuadVertex, x)));
  glVertexAttribPointer(kAttributeTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(QuadVertex, u)));
  glVertexAttribPointer(kAttributeColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(QuadVertex, r)));
  glActiveTexture(GL_TEXTURE0);

  for (const Impl::Batch& b : m.batches) {
    if (!upload(*b.texture)) continue;
    ShaderProgram* program = b.state && b.state->program() ? b.state->program()
                             : b.tinted                    ? m.standard.get()
                                                           : m.plain.get();
    if (!program->ensureLinked()) continue;
    if (m.boundProgram != program->glName()) {
      glUseProgram(program->glName());
      m.boundProgram = program->glName();
    }
    if (program->projectionSerial != m.projectionSerial) {
      glUniformMatrix4fv(program->uniformLocation("u_projection"), 1, GL_FALSE, m.projection);
      program->projectionSerial = m.projectionSerial;
    }
    if (b.state) b.state->apply();
    if (m.boundTexture != b.texture->glName) {
      glBindTexture(GL_TEXTURE_2D, b.texture->glName);
      m.boundTexture = b.texture->glName;
    }
    if (!(m.blend == b.blend)) {
      glBlendFunc(b.blend.src, b.blend.dst);
      m.blend = b.blend;
    }
    const int mask = (b.mask.r ? 1 : 0) | (b.mask.g ? 2 : 0) | (b.mask.b ? 4 : 0) | (b.mask.a ? 8 : 0);
    if (m.mask != mask) {
      glColorMask(b.mask.r, b.mask.g, b.mask.b, b.mask.a);
      m.mask = mask;
    }
    glDrawElements(GL_TRIANGLES, GLsizei(b.count * 6), GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(b.first * 6 * sizeof(uint16_t)));
    ++m.drawCalls;
  }
  m.vertices.clear();
  m.batches.clear();
}

int Renderer::drawCalls() const { return impl_->drawCalls; }
int Renderer::lastFrameDrawCalls() const { return impl_->lastFrameDrawCalls; }

void Renderer::pushTarget(unsigned framebuffer, int pixelWidth, int pixelHeight, Size units) {
  Impl& m = *impl_;
  m.setup();
  flush();
  Impl::SavedTarget saved{};
  saved.framebuffer = m.framebuffer;
  glGetIntegerv(GL_VIEWPORT, saved.viewport);
  std::copy(m.projection, m.projection + 16, saved.projection);
  m.targets.push_back(saved);
  m.framebuffer = framebuffer;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, pixelWidth, pixelHeight);
  m.setProjection(units.width, units.height, true);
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
  ++m.projectionSerial;
}

unsigned Renderer::currentTarget() const { return impl_->framebuffer; }

void Renderer::invalidateState() { impl_->invalidate(); }

}  // namespace engine
