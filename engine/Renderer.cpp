#include "engine/Renderer.h"

#include <GLES2/gl2.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <mutex>
#include <thread>
#include <vector>
#include <cstdio>
#include <cstdlib>

#include "engine/Log.h"
#include "engine/Shader.h"
#include "engine/Texture.h"
#include "engine/View.h"

namespace engine {

namespace {

// Quads per draw call at most: their vertices must be reachable by 16-bit indices.
constexpr size_t kMaxQuads = 8192;
// Quads one sprite is drawn with at most (the bands of a tall picture).
constexpr size_t kMaxPieces = 256;
// What a software rasteriser spends on each quad beyond its pixels (setting
// it up, the blocks along its edges), in pixels sampled smoothly.
constexpr double kPieceCost = 1500;

Renderer* g_current = nullptr;
int g_renderers = 0;

// Set when textures have left the card since the last frame ended.
bool g_texturesReleased = false;
// The thread that draws, and textures that went on another thread (a decoding
// worker may let go of a picture last), deleted when the next frame begins.
std::thread::id g_drawingThread;
std::mutex g_lateMutex;
std::vector<GLuint> g_late;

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

// Sets the sampling of the bound texture `t`, unless it is set so already.
void setFilter(Texture& t, GLint filter) {
  if (t.glFilter == filter) return;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  t.glFilter = filter;
}

uint8_t scaled(unsigned channel, unsigned factor) { return uint8_t((channel * factor + 127) / 255); }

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

// Whether a transparent source leaves the destination as it is under these
// factors: then a quad at opacity 0, or the clear part of a picture, can be
// left out without changing a pixel. Every program of the game gives a clear
// texel, and any texel at opacity 0, as a clear colour.
bool clearLeavesDestination(BlendFunc b) { return b.dst == GL_ONE_MINUS_SRC_ALPHA || b.dst == GL_ONE; }

// Drawn with blending off: the source replaces the destination.
constexpr BlendFunc kReplace{GL_ONE, GL_ZERO};

// Whether an opaque source replaces the destination whole under these factors.
bool opaqueReplaces(BlendFunc b) {
  return (b.src == GL_ONE || b.src == GL_SRC_ALPHA) && b.dst == GL_ONE_MINUS_SRC_ALPHA;
}

// A box of the world (design units).
struct Box {
  float x0, y0, x1, y1;
  bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool holds(const Box& o) const {
    constexpr float kClose = 1e-3f;
    return x0 <= o.x0 + kClose && y0 <= o.y0 + kClose && o.x1 <= x1 + kClose && o.y1 <= y1 + kClose;
  }
};

// A fingerprint of everything that decides how a picture is drawn.
struct Mark {
  uint64_t value = 0xcbf29ce484222325ull;
  template <class T>
  Mark& operator<<(const T& field) {
    const auto* b = reinterpret_cast<const uint8_t*>(&field);
    for (size_t i = 0; i < sizeof field; ++i) value = (value ^ b[i]) * 0x100000001b3ull;
    return *this;
  }
  // Pictures and program states by what they hold now, not only by name.
  Mark& picture(const Texture* texture) {
    return *this << static_cast<const void*>(texture) << (texture ? texture->contentSerial : 0);
  }
  Mark& program(const ProgramState* state) {
    return *this << static_cast<const void*>(state) << (state ? state->fingerprint() : 0);
  }
  Mark& drawing(BlendFunc b, ColorMask c) { return *this << b.src << b.dst << c.r << c.g << c.b << c.a; }
};

uint64_t markOf(const Sprite& sprite, const Transform& t, Size size) {
  const SpriteFrame& f = sprite.frame();
  const Color3 c = sprite.color();
  Mark m;
  m.picture(sprite.texture());
  m << f.rect.minX() << f.rect.minY() << f.rect.size.width << f.rect.size.height << f.rotated;
  m << t.a << t.b << t.c << t.d << t.tx << t.ty << size.width << size.height;
  m << sprite.displayedOpacity() << c.r << c.g << c.b << sprite.flipX() << sprite.flipY();
  m.drawing(sprite.blendFunc(), sprite.colorMask()).program(sprite.programState());
  return m.value;
}

uint64_t markOf(const Texture* texture, const QuadVertex v[4], BlendFunc blend, ColorMask mask,
                const ProgramState* state) {
  Mark m;
  m.picture(texture).drawing(blend, mask).program(state);
  for (int i = 0; i < 4; ++i) m << v[i].x << v[i].y << v[i].u << v[i].v << v[i].r << v[i].g << v[i].b << v[i].a;
  return m.value;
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
    bool exact;   // every quad lays its texels on the pixels one for one
  };
  // A box of the window that a picture drawn later (the `sequence`-th)
  // covers with opaque texels: what is drawn before it there cannot show.
  struct Occluder {
    Box box;    // what it hides of the pictures beneath
    Box split;  // the part of its own picture drawn without blending
    int sequence;
  };
  struct SavedTarget {
    unsigned framebuffer;
    GLint viewport[4];
    float projection[16];
    Vec2 origin;
    Size extent;
  };

  bool ready = false;
  GLuint vbo = 0, ibo = 0;
  Texture white, smooth;
  uint64_t warmedContext = 0;
  uint64_t drawnContext = 0;  // the context a whole frame was last drawn in
  // The standard program, and its twin for untinted opaque quads that
  // skips the colour (a good part of a software rasteriser's work).
  std::shared_ptr<ShaderProgram> standard, plain;
  std::vector<QuadVertex> vertices;
  std::vector<Batch> batches;
  std::vector<QuadVertex> pieces;                // the quads of the sprite being drawn
  std::vector<QuadVertex> uncovered;             // those quads less what later pictures hide
  std::vector<QuadVertex> blended, opaqueParts;  // and split by their own opaque boxes
  std::vector<Box> work;
  // Hidden-surface removal for the window: a first walk over the screen
  // gathers the opaque boxes of its pictures in drawing order, the drawing
  // walk leaves out what a later one hides. `order` checks both walks meet
  // the same pictures; if they ever do not, nothing more is left out.
  bool occlusion = true, gathering = false, orderBroken = false;
  bool nearestWhereExact = true;
  int sequence = 0;
  std::vector<const Sprite*> order;
  std::vector<Occluder> occluders;
  std::vector<SavedTarget> targets;
  // The backdrop (see setBackdrop): the frame as its first `items` pictures
  // left it, copied in a frame marked `frame`. Where opaque pictures above
  // those hid them then (`missing`), they were not drawn.
  struct Backdrop {
    Texture picture;
    uint64_t context = 0, frame = 0;
    bool valid = false;
    size_t items = 0;
    std::vector<Box> missing;
  } backdrop;
  bool backdropOn = true, planned = false;
  // Fingerprints of the window's pictures in drawing order (taken by the
  // walk that gathers occluders), the last frame's, and for each the number
  // of sprites before it (one more at the end: all of them).
  std::vector<uint64_t> marks, lastMarks;
  std::vector<int> marksSequence;
  std::vector<size_t> sequenceItem;  // the picture each sprite is
  uint64_t lastFrameMark = 0;
  size_t lastSame = 0;  // how many were drawn as in the frame before the last
  // What each of the window's pictures cost when last drawn: pixels, and
  // pixels weighted by their sampling (texel for pixel costs about half),
  // with what each of its pieces costs besides.
  std::vector<float> itemPixels, itemCost;
  // The picture of the window being drawn; those below skipBelow come from
  // the backdrop, which is copied again when picture takeAt is reached.
  size_t item = 0, current = SIZE_MAX, skipBelow = 0, takeAt = SIZE_MAX, lastBackdropItems = 0;
  // Until the backdrop is copied, the pictures below it are left out only
  // where those above them that stood still since the last frame hide them.
  std::vector<Occluder> steadyOccluders;
  const std::vector<Occluder>& hiding() const { return takeAt != SIZE_MAX ? steadyOccluders : occluders; }
  unsigned framebuffer = 0;
  float projection[16] = {};
  uint64_t projectionSerial = 1;
  Size visible;  // of the frame begun last
  // The design units the current target shows (from its bottom-left corner
  // `origin`), and its pixels per unit squared.
  Vec2 origin{0, 0};
  Size extent;
  double pixelsPerSquareUnit = 1;
  float pixelsPerUnitX = 1, pixelsPerUnitY = 1;
  int drawCalls = 0, lastFrameDrawCalls = 0;
  // Pixels covered by queued quads this frame and the last, and the frame's own pixels.
  double filled = 0, lastFrameFilled = 0, framePixels = 1;
  // The frame's place in the window, and the colour around it.
  GLint present[4] = {0, 0, 0, 0}, place[4] = {0, 0, 0, 0};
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

  void setProjection(Vec2 from, float w, float h, bool topRowFirst) {
    ortho(projection, from.x, from.y, w, h, topRowFirst);
    origin = from;
    extent = {w, h};
    ++projectionSerial;
  }

  void setPixelScale(int pixelWidth, int pixelHeight) {
    if (extent.width > 0 && extent.height > 0) {
      pixelsPerUnitX = float(pixelWidth) / extent.width, pixelsPerUnitY = float(pixelHeight) / extent.height;
      pixelsPerSquareUnit = double(pixelsPerUnitX) * double(pixelsPerUnitY);
    }
  }

  // Whether an upright quad lays the texels of `texture` on the pixels one
  // for one, either way round: each pixel's centre then falls on a texel's
  // centre, where smooth sampling reads that texel alone (wherever the quad's
  // own edges are). Sampling the nearest texel gives the same picture and
  // costs a software rasteriser a good deal less. The mapping is affine, so
  // it holds inside the quad when it holds at its corners; a sliver of a cut
  // picture is judged as well as the whole.
  bool texelPerPixel(const QuadVertex* c, const Texture& texture) const {
    if (c[0].y != c[1].y || c[2].y != c[3].y || c[0].x != c[2].x || c[1].x != c[3].x) return false;
    if (c[0].u != c[2].u || c[1].u != c[3].u || c[0].v != c[1].v || c[2].v != c[3].v) return false;
    const float tw = float(texture.storedWidth()), th = float(texture.storedHeight());
    // A thousandth of a texel moves a smooth sample by less than a colour step.
    constexpr float kClose = 1e-3f;
    // Texel minus pixel (or plus, mirrored) is one whole number at every corner.
    auto lines = [&](float p0, float p1, float t0, float t1) {
      for (float way : {1.0f, -1.0f}) {
        const float offset = std::round(t0 - way * p0);
        if (std::fabs(t0 - way * p0 - offset) < kClose && std::fabs(t1 - way * p1 - offset) < kClose) return true;
      }
      return false;
    };
    return lines((c[0].x - origin.x) * pixelsPerUnitX, (c[1].x - origin.x) * pixelsPerUnitX, c[0].u * tw,
                 c[1].u * tw) &&
           lines((c[0].y - origin.y) * pixelsPerUnitY, (c[2].y - origin.y) * pixelsPerUnitY, c[0].v * th,
                 c[2].v * th);
  }

  // An opaque box as it is worth splitting its own picture by (into the part
  // drawn without blending and the rest): shrunk to the edges of the pixel
  // grid's blocks of kOccluderGrid within it, and nothing unless it is still
  // kSmallestOccluder pixels each way. A software rasteriser shades by blocks
  // of 4 x 4 pixels: a block a piece covers only in part costs as much as a
  // whole one, and every piece costs its own setup, so small or ragged pieces
  // cost more than blending them would. (What the box hides beneath is cut
  // by the exact box: those pixels are not drawn at all.)
  Box onBlockGrid(const Box& b) const {
    constexpr float kOccluderGrid = 8, kSmallestOccluder = 48;
    const float gx = kOccluderGrid / pixelsPerUnitX, gy = kOccluderGrid / pixelsPerUnitY;
    auto up = [](float v, float o, float g) { return o + std::ceil((v - o) / g - 1e-4f) * g; };
    auto down = [](float v, float o, float g) { return o + std::floor((v - o) / g + 1e-4f) * g; };
    const Box grid{up(b.x0, origin.x, gx), up(b.y0, origin.y, gy), down(b.x1, origin.x, gx), down(b.y1, origin.y, gy)};
    if ((grid.x1 - grid.x0) * pixelsPerUnitX < kSmallestOccluder ||
        (grid.y1 - grid.y0) * pixelsPerUnitY < kSmallestOccluder)
      return {0, 0, 0, 0};
    return grid;
  }

  bool outsideView(const QuadVertex v[4]) const {
    float x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
    for (int i = 1; i < 4; ++i) {
      x0 = std::min(x0, v[i].x), x1 = std::max(x1, v[i].x);
      y0 = std::min(y0, v[i].y), y1 = std::max(y1, v[i].y);
    }
    return x1 <= origin.x || y1 <= origin.y || x0 >= origin.x + extent.width || y0 >= origin.y + extent.height;
  }
};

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
  // Textures that outlive every renderer outlive their context too.
  if (--g_renderers == 0) TextureCache::releaseGpu = nullptr;
}

Renderer* Renderer::current() { return g_current; }

void Renderer::beginFrame(const View& view) {
  Impl& m = *impl_;
  m.setup();
  releaseLateTextures();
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
  m.framePixels = std::max(1.0, double(place[2]) * double(place[3]));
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

void Renderer::gatherOccluders(Node& root) {
  Impl& m = *impl_;
  m.order.clear();
  m.occluders.clear();
  m.marks.clear();
  m.marksSequence.clear();
  m.sequenceItem.clear();
  m.sequence = 0;
  m.orderBroken = false;
  if (!m.occlusion || !m.targets.empty()) return;
  m.gathering = true;
  root.visit(*this, Transform{});
  m.gathering = false;
  m.marksSequence.push_back(m.sequence);
  m.sequence = 0;
  planBackdrop();
}

void Renderer::setBackdrop(bool on) { impl_->backdropOn = on; }

size_t Renderer::lastFrameBackdropItems() const { return impl_->lastBackdropItems; }

// Decides, once the screen's pictures are known, what this frame draws from
// the backdrop, or whether it copies the backdrop anew.
void Renderer::planBackdrop() {
  Impl& m = *impl_;
  m.planned = true;
  Mark frameMark;
  for (GLint p : m.place) frameMark << p;
  frameMark << m.visible.width << m.visible.height << graphicsContextSerial();
  // The pictures drawn just as in the last frame, from the bottom up.
  size_t same = 0;
  if (frameMark.value == m.lastFrameMark)
    while (same < m.marks.size() && same < m.lastMarks.size() && m.marks[same] == m.lastMarks[same]) ++same;
  const size_t steady = std::min(same, m.lastSame);  // and in the frame before
  // This frame's marks are the last frame's from now on (the last frame's are
  // kept beside them while this frame is planned).
  m.lastMarks.swap(m.marks);
  const std::vector<uint64_t>&now = m.lastMarks, &before = m.marks;
  const bool sameFrame = frameMark.value == m.lastFrameMark;
  m.lastFrameMark = frameMark.value;
  m.lastSame = same;
  m.itemPixels.resize(now.size());
  m.itemCost.resize(now.size());
  Impl::Backdrop& b = m.backdrop;
  if (b.context != graphicsContextSerial()) {
    // Made on a context that is gone: its name means nothing any more.
    b.picture.glName = 0;
    b.picture.width = b.picture.height = 0;
    b.valid = false;
    b.context = graphicsContextSerial();
  }
  if (!m.backdropOn) return;
  auto firstAbove = [&](size_t item) {
    const int sequence = m.marksSequence[item];
    return size_t(std::find_if(m.occluders.begin(), m.occluders.end(),
                               [&](const Impl::Occluder& o) { return o.sequence >= sequence; }) -
                  m.occluders.begin());
  };
  bool usable = b.valid && b.frame == frameMark.value && b.items > 0 && b.items <= same;
  if (usable) {
    // What it lacks must still be hidden by what is drawn above it.
    const size_t above = firstAbove(b.items);
    usable = std::all_of(b.missing.begin(), b.missing.end(), [&](const Box& gap) {
      return std::any_of(m.occluders.begin() + long(above), m.occluders.end(),
                         [&](const Impl::Occluder& o) { return o.box.holds(gap); });
    });
  }
  if (!usable) b.valid = false;
  const size_t kept = usable ? b.items : 0;
  // Drawing the backdrop costs what an opaque picture laid texel for pixel
  // over the frame does (less what later pictures hide). It is copied anew
  // when what it would stand for costs more and fills about as many pixels, or
  // (kept already) when a good deal more has stood still above it; that
  // frame draws everything itself and copies the frame on the way.
  if (sameFrame && steady > kept) {
    double pixels = 0, cost = 0;
    for (size_t i = kept; i < steady; ++i) pixels += m.itemPixels[i], cost += m.itemCost[i];
    bool worth;
    if (kept > 0) {
      worth = cost >= 0.05 * m.framePixels;
    } else {
      backdropQuad(steady, m.uncovered);
      double shows = 0;
      for (size_t q = 0; q < m.uncovered.size(); q += 4)
        shows += double(m.uncovered[q + 1].x - m.uncovered[q].x) * (m.uncovered[q + 2].y - m.uncovered[q].y) *
                 m.pixelsPerSquareUnit;
      const double backdropCost = shows / 2 + double(m.uncovered.size() / 4) * kPieceCost;
      worth = pixels >= shows * 0.8 && cost >= backdropCost * 1.1;
    }
    if (worth) {
      m.takeAt = steady;
      // Pictures above it that move must not leave holes in it.
      const int from = m.marksSequence[steady];
      m.steadyOccluders.clear();
      for (const Impl::Occluder& o : m.occluders) {
        const size_t item = m.sequenceItem[size_t(o.sequence)];
        if (o.sequence < from || std::find(before.begin(), before.end(), now[item]) != before.end())
          m.steadyOccluders.push_back(o);
      }
      return;
    }
  }
  if (kept > 0) {
    m.skipBelow = kept;
    backdropQuad(kept, m.uncovered);
    queue(&b.picture, m.uncovered.data(), int(m.uncovered.size() / 4), kReplace, {}, nullptr);
  }
}

// The backdrop as quads over the frame, less what the occluders of the
// pictures from the `item`-th on hide.
void Renderer::backdropQuad(size_t item, std::vector<QuadVertex>& out) {
  Impl& m = *impl_;
  const float w = m.visible.width, h = m.visible.height;
  const QuadVertex whole[4] = {{0, 0, 0, 0, 255, 255, 255, 255},
                               {w, 0, 1, 0, 255, 255, 255, 255},
                               {0, h, 0, 1, 255, 255, 255, 255},
                               {w, h, 1, 1, 255, 255, 255, 255}};
  const int sequence = m.marksSequence[item];
  const Impl::Occluder* const end = m.occluders.data() + m.occluders.size();
  const Impl::Occluder* const from = std::find_if(static_cast<const Impl::Occluder*>(m.occluders.data()), end,
                                                  [&](const Impl::Occluder& o) { return o.sequence >= sequence; });
  // Cut on the block grid only: a picture laid texel for pixel costs little
  // a pixel, the pieces a ragged cut makes cost more.
  if (!cutQuads(whole, 1, from, end, out, nullptr, true)) out.assign(whole, whole + 4);
}

// Copies the frame as the pictures below takeAt have left it.
void Renderer::takeBackdrop(bool whole) {
  Impl& m = *impl_;
  Impl::Backdrop& b = m.backdrop;
  const size_t items = m.takeAt;
  m.takeAt = SIZE_MAX;
  b.valid = false;
  const GLsizei w = m.place[2], h = m.place[3];
  if (!whole || w <= 0 || h <= 0) return;
  flush();
  if (!b.picture.glName || b.picture.width != w || b.picture.height != h) {
    if (b.picture.glName) releaseTexture(b.picture.glName);
    const GLuint name = makeCardTexture(GL_NEAREST);
    // A copy holds no channel the window lacks.
    GLint alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    const GLenum format = alphaBits > 0 ? GL_RGBA : GL_RGB;
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), w, h, 0, format, GL_UNSIGNED_BYTE, nullptr);
    b.picture.name = "backdrop";
    b.picture.glName = name;
    b.picture.glFilter = GL_NEAREST;
    b.picture.antialias = false;
    b.picture.decoded = true;
    b.picture.width = w, b.picture.height = h;
  } else {
    glBindTexture(GL_TEXTURE_2D, b.picture.glName);
  }
  m.boundTexture = b.picture.glName;
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, m.place[0], m.place[1], w, h);
  b.picture.contentChanged();
  b.valid = true;
  b.items = items;
  b.frame = m.lastFrameMark;
  b.missing.clear();
  const int from = m.marksSequence[items];
  for (const Impl::Occluder& o : m.steadyOccluders)
    if (o.sequence >= from) b.missing.push_back(o.box);
}

bool Renderer::reachItem() {
  Impl& m = *impl_;
  const size_t item = m.item++;
  if (item == m.takeAt) takeBackdrop(true);
  if (item < m.skipBelow) {
    m.current = SIZE_MAX;
    return false;
  }
  m.current = item;
  if (item < m.itemPixels.size()) m.itemPixels[item] = m.itemCost[item] = 0;
  return true;
}

void Renderer::setOcclusion(bool on) { impl_->occlusion = on; }

void Renderer::setNearestWhereExact(bool on) { impl_->nearestWhereExact = on; }

// The opaque boxes of an upright picture shown whole at full opacity under
// blend factors where it replaces what is beneath (through a program only
// when that keeps opaque texels opaque).
void Renderer::gatherOccluder(const Sprite& sprite, const Transform& t, Size size, int sequence) {
  Texture* texture = sprite.texture();
  const SpriteFrame& f = sprite.frame();
  const Rect& r = f.rect;
  // Decoded now if it is not yet, as the drawing walk would in this frame.
  if (!texture || f.rotated || !texture->ensureDecoded() || texture->opaque.empty()) return;
  if (t.b != 0 || t.c != 0 || sprite.displayedOpacity() != 255 ||
      (sprite.programState() && !sprite.programState()->keepsOpaque()) ||
      !opaqueReplaces(sprite.blendFunc()) || !(sprite.colorMask() == ColorMask{}))
    return;
  if (r.minX() != 0 || r.minY() != 0 || r.size.width != float(texture->width) ||
      r.size.height != float(texture->height) || r.size.width <= 0 || r.size.height <= 0)
    return;
  const float ux = size.width / r.size.width, uy = size.height / r.size.height;
  for (const Texture::Band& b : texture->opaque) {
    // Canvas pixels (y down) to sprite units (y up), flips included, then the world.
    float sx0 = float(b.x0) * ux, sx1 = float(b.x1) * ux;
    float sy0 = (r.size.height - float(b.y1)) * uy, sy1 = (r.size.height - float(b.y0)) * uy;
    if (sprite.flipX()) sx0 = size.width - sx0, sx1 = size.width - sx1;
    if (sprite.flipY()) sy0 = size.height - sy0, sy1 = size.height - sy1;
    const Vec2 a = t.apply(Vec2{sx0, sy0}), c = t.apply(Vec2{sx1, sy1});
    const Box box{std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x), std::max(a.y, c.y)};
    if (box.x1 > box.x0 && box.y1 > box.y0) impl_->occluders.push_back({box, impl_->onBlockGrid(box), sequence});
  }
}

// Cuts upright quads by the boxes of occluders [from, to) (boxes that do not
// overlap one another): the parts outside every box go to `outside`, the
// parts inside one to `inside` when it is given. Each part keeps the mapping
// of the quad it comes from. False when no box touches the quads.
bool Renderer::cutQuads(const QuadVertex* quads, int count, const void* fromOccluder, const void* toOccluder,
                        std::vector<QuadVertex>& outside, std::vector<QuadVertex>* inside, bool coarse) {
  Impl& m = *impl_;
  const auto* from = static_cast<const Impl::Occluder*>(fromOccluder);
  const auto* to = static_cast<const Impl::Occluder*>(toOccluder);
  bool cut = false;
  outside.clear();
  if (inside) inside->clear();
  for (int q = 0; q < count; ++q) {
    const QuadVertex* v = quads + 4 * q;
    const Box whole{std::min(v[0].x, v[1].x), std::min(v[0].y, v[2].y), std::max(v[0].x, v[1].x),
                    std::max(v[0].y, v[2].y)};
    const float dx = v[1].x - v[0].x, dy = v[2].y - v[0].y;
    auto at = [&](float x, float y) {
      const float s = dx != 0 ? (x - v[0].x) / dx : 0, r = dy != 0 ? (y - v[0].y) / dy : 0;
      return QuadVertex{x,
                        y,
                        v[0].u + s * (v[1].u - v[0].u) + r * (v[2].u - v[0].u),
                        v[0].v + s * (v[1].v - v[0].v) + r * (v[2].v - v[0].v),
                        v[0].r,
                        v[0].g,
                        v[0].b,
                        v[0].a};
    };
    auto emit = [&](std::vector<QuadVertex>& out, const Box& b) {
      if (b.x0 == whole.x0 && b.x1 == whole.x1 && b.y0 == whole.y0 && b.y1 == whole.y1) {
        out.insert(out.end(), v, v + 4);
        return;
      }
      out.push_back(at(b.x0, b.y0));
      out.push_back(at(b.x1, b.y0));
      out.push_back(at(b.x0, b.y1));
      out.push_back(at(b.x1, b.y1));
    };
    m.work.assign(1, whole);
    for (const auto* o = from; o != to; ++o) {
      const Box& h = inside || coarse ? o->split : o->box;
      if (!h.overlaps(whole)) continue;
      for (size_t i = 0, n = m.work.size(); i < n; ++i) {
        const Box w = m.work[i];
        if (!h.overlaps(w)) continue;
        cut = true;
        if (inside)
          emit(*inside, {std::max(w.x0, h.x0), std::max(w.y0, h.y0), std::min(w.x1, h.x1), std::min(w.y1, h.y1)});
        // What is left of w around h: below, above, then left and right of it.
        m.work[i] = Box{0, 0, 0, 0};
        if (w.y0 < h.y0) m.work.push_back({w.x0, w.y0, w.x1, h.y0});
        if (h.y1 < w.y1) m.work.push_back({w.x0, h.y1, w.x1, w.y1});
        const float y0 = std::max(w.y0, h.y0), y1 = std::min(w.y1, h.y1);
        if (w.x0 < h.x0) m.work.push_back({w.x0, y0, h.x0, y1});
        if (h.x1 < w.x1) m.work.push_back({h.x1, y0, w.x1, y1});
      }
      std::erase_if(m.work, [](const Box& b) { return !(b.x1 > b.x0 && b.y1 > b.y0); });
      if (m.work.empty()) break;
    }
    for (const Box& b : m.work) emit(outside, b);
  }
  return cut;
}

void Renderer::drawSprite(const Sprite& sprite, const Transform& t, Size size) {
  Impl& m = *impl_;
  // Pictures drawn into the window are counted in both walks over the screen.
  int sequence = -1;
  if (m.targets.empty() && m.occlusion) {
    sequence = m.sequence++;
    if (m.gathering) {
      m.order.push_back(&sprite);
      m.sequenceItem.push_back(m.marks.size());
      m.marks.push_back(markOf(sprite, t, size));
      m.marksSequence.push_back(sequence);
      gatherOccluder(sprite, t, size, sequence);
      return;
    }
    if (size_t(sequence) >= m.order.size() || m.order[size_t(sequence)] != &sprite) m.orderBroken = true;
  }
  if (m.targets.empty() && !reachItem()) return;
  Texture* texture = sprite.texture();
  if (!texture || texture->width <= 0 || texture->height <= 0) return;
  const unsigned opacity = sprite.displayedOpacity();
  const BlendFunc blend = sprite.blendFunc();
  const bool clearIsNothing = clearLeavesDestination(blend);
  if (opacity == 0 && clearIsNothing) return;
  if (!texture->ensureDecoded() || (texture->blank && clearIsNothing)) return;
  const SpriteFrame& f = sprite.frame();
  const Rect& r = f.rect;
  // The stored texels: the kept box of a trimmed picture, else the whole.
  const float ox = float(texture->keptX), oy = float(texture->keptY);
  const float sw = float(texture->storedWidth()), sh = float(texture->storedHeight());
  const float w = size.width, h = size.height;
  const Color3 c = sprite.color();
  const uint8_t cr = scaled(c.r, opacity), cg = scaled(c.g, opacity), cb = scaled(c.b, opacity);
  const uint8_t ca = uint8_t(opacity);

  // Queues the part of the frame between canvas pixels x0..x1, y0..y1 (the
  // whole frame when they are its edges) as one quad.
  std::vector<QuadVertex>& quads = impl_->pieces;
  quads.resize(4 * kMaxPieces);
  int pieces = 0;
  const float ux = r.size.width > 0 ? w / r.size.width : 0, uy = r.size.height > 0 ? h / r.size.height : 0;
  // Sprite units grow rightwards with canvas x and upwards against canvas y
  // (the other way round when flipped); a frame's own edges map exactly.
  auto unitX = [&](float px) {
    if (px == r.minX()) return sprite.flipX() ? w : 0.0f;
    if (px == r.maxX()) return sprite.flipX() ? 0.0f : w;
    return sprite.flipX() ? (r.maxX() - px) * ux : (px - r.minX()) * ux;
  };
  auto unitY = [&](float py) {
    if (py == r.minY()) return sprite.flipY() ? 0.0f : h;
    if (py == r.maxY()) return sprite.flipY() ? h : 0.0f;
    return sprite.flipY() ? (py - r.minY()) * uy : (r.maxY() - py) * uy;
  };
  auto piece = [&](float px0, float px1, float py0, float py1) {
    float cx0 = unitX(px0), cx1 = unitX(px1), cy0 = unitY(py1), cy1 = unitY(py0);
    if (f.rotated) cx0 = 0, cx1 = w, cy0 = 0, cy1 = h;
    if (cx0 > cx1) std::swap(cx0, cx1);
    if (cy0 > cy1) std::swap(cy0, cy1);
    const float u0 = (px0 - ox) / sw, u1 = (px1 - ox) / sw;
    const float v0 = (py0 - oy) / sh, v1 = (py1 - oy) / sh;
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
    const Vec2 corners[4] = {{cx0, cy0}, {cx1, cy0}, {cx0, cy1}, {cx1, cy1}};
    QuadVertex* v = &quads[4 * pieces];
    for (int i = 0; i < 4; ++i) {
      const Vec2 p = t.apply(corners[i]);
      v[i] = {p.x, p.y, uv[i][0], uv[i][1], cr, cg, cb, ca};
    }
    if (clearIsNothing && impl_->outsideView(v)) return;
    ++pieces;
  };

  const float fx0 = r.minX(), fx1 = r.maxX(), fy0 = r.minY(), fy1 = r.maxY();
  const bool cut =
      (texture->trimmed() || !texture->bands.empty()) && !f.rotated && clearIsNothing && fx1 > fx0 && fy1 > fy0;
  if (!cut) {
    piece(fx0, fx1, fy0, fy1);
  } else if (!texture->bands.empty() && t.b == 0 && t.c == 0 && texture->bands.size() <= kMaxPieces) {
    // Upright: a stack of bands, each as wide as what it shows (their shared
    // edges land on the same rows, so no pixel is drawn twice or missed).
    for (const Texture::Band& band : texture->bands) {
      const float x0 = std::max(fx0, float(band.x0)), x1 = std::min(fx1, float(band.x1));
      const float y0 = std::max(fy0, float(band.y0)), y1 = std::min(fy1, float(band.y1));
      if (x0 < x1 && y0 < y1) piece(x0, x1, y0, y1);
    }
  } else {
    // Only the kept box has anything to show: the quad shrinks to it.
    const float x0 = std::max(fx0, ox), x1 = std::min(fx1, ox + sw);
    const float y0 = std::max(fy0, oy), y1 = std::min(fy1, oy + sh);
    if (x0 < x1 && y0 < y1) piece(x0, x1, y0, y1);
  }
  if (pieces == 0) return;
  const QuadVertex* drawn = quads.data();
  int count = pieces;
  if (sequence >= 0 && !m.orderBroken && t.b == 0 && t.c == 0 && !f.rotated) {
    const std::vector<Impl::Occluder>& hiding = m.hiding();
    const Impl::Occluder* const end = hiding.data() + hiding.size();
    const Impl::Occluder* const own = std::find_if(
        static_cast<const Impl::Occluder*>(hiding.data()), end, [&](const Impl::Occluder& o) { return o.sequence >= sequence; });
    const Impl::Occluder* const later =
        std::find_if(own, end, [&](const Impl::Occluder& o) { return o.sequence > sequence; });
    // What later pictures hide is left out.
    if (later != end && cutQuads(drawn, count, later, end, m.uncovered, nullptr)) {
      drawn = m.uncovered.data();
      count = int(m.uncovered.size() / 4);
    }
    // The picture's own opaque boxes replace what is beneath them: drawn
    // without blending, which costs a software rasteriser less.
    if (own != later && count > 0 && cutQuads(drawn, count, own, later, m.blended, &m.opaqueParts)) {
      if (!m.opaqueParts.empty())
        queue(texture, m.opaqueParts.data(), int(m.opaqueParts.size() / 4), kReplace, {}, sprite.programState());
      drawn = m.blended.data();
      count = int(m.blended.size() / 4);
    }
    if (size_t(count) > kMaxQuads / 2) drawn = quads.data(), count = pieces;
  }
  if (count > 0) queue(texture, drawn, count, blend, sprite.colorMask(), sprite.programState());
}

void Renderer::drawQuad(Texture* texture, const QuadVertex v[4], BlendFunc blend, ColorMask mask, ProgramState* state) {
  Impl& m = *impl_;
  if (m.targets.empty()) {
    if (m.gathering) {
      m.marks.push_back(markOf(texture, v, blend, mask, state));
      m.marksSequence.push_back(m.sequence);
      return;
    }
    if (!reachItem()) return;
  }
  if (texture && !texture->ensureDecoded()) return;
  const bool whole = v[0].u == 0 && v[0].v == 1 && v[1].u == 1 && v[1].v == 1 && v[2].u == 0 && v[2].v == 0 &&
                     v[3].u == 1 && v[3].v == 0 && std::fabs(v[1].x + v[2].x - v[0].x - v[3].x) < 0.01f &&
                     std::fabs(v[1].y + v[2].y - v[0].y - v[3].y) < 0.01f;
  if (texture && texture->trimmed() && whole && clearLeavesDestination(blend)) {
    // The whole picture on a parallelogram (a particle): only the part over
    // the kept box is drawn, the clear canvas around it would change nothing.
    const float s0 = float(texture->keptX) / float(texture->width);
    const float s1 = float(texture->keptX + texture->keptWidth) / float(texture->width);
    const float t0 = 1 - float(texture->keptY + texture->keptHeight) / float(texture->height);
    const float t1 = 1 - float(texture->keptY) / float(texture->height);
    auto at = [&](float s, float t, float u, float tv) {
      QuadVertex q = v[0];
      q.x = v[0].x + s * (v[1].x - v[0].x) + t * (v[2].x - v[0].x);
      q.y = v[0].y + s * (v[1].y - v[0].y) + t * (v[2].y - v[0].y);
      q.u = u, q.v = tv;
      return q;
    };
    const QuadVertex kept[4] = {at(s0, t0, 0, 1), at(s1, t0, 1, 1), at(s0, t1, 0, 0), at(s1, t1, 1, 0)};
    queue(texture, kept, 1, blend, mask, state);
    return;
  }
  if (texture && texture->trimmed()) {
    // Coordinates of the whole canvas onto the kept box; outside it the
    // box's clear edge texel stands for the clear canvas around it.
    const float fx = float(texture->width) / float(texture->keptWidth);
    const float fy = float(texture->height) / float(texture->keptHeight);
    const float ox = float(texture->keptX) / float(texture->keptWidth);
    const float oy = float(texture->keptY) / float(texture->keptHeight);
    QuadVertex mapped[4];
    for (int i = 0; i < 4; ++i) {
      mapped[i] = v[i];
      mapped[i].u = v[i].u * fx - ox;
      mapped[i].v = v[i].v * fy - oy;
    }
    queue(texture, mapped, 1, blend, mask, state);
    return;
  }
  queue(texture, v, 1, blend, mask, state);
}

void Renderer::queue(Texture* texture, const QuadVertex* v, int count, BlendFunc blend, ColorMask mask,
                     ProgramState* state) {
  Impl& m = *impl_;
  m.setup();
  if (!texture) texture = &m.white;
  if (m.vertices.size() / 4 + size_t(count) > kMaxQuads) flush();
  bool tinted = false, exact = texture->antialias && m.nearestWhereExact;
  double pixels = 0;
  for (int q = 0; q < count; ++q) {
    // Pixels this quad covers (a parallelogram: every quad here is one).
    const QuadVertex* c = v + 4 * q;
    const float ax = c[1].x - c[0].x, ay = c[1].y - c[0].y, bx = c[2].x - c[0].x, by = c[2].y - c[0].y;
    pixels += std::fabs(double(ax) * by - double(ay) * bx) * m.pixelsPerSquareUnit;
    for (int i = 0; i < 4; ++i) tinted |= (c[i].r & c[i].g & c[i].b & c[i].a) != 255;
    exact = exact && m.texelPerPixel(c, *texture);
  }
  m.filled += pixels;
  if (m.targets.empty() && m.current < m.itemPixels.size()) {
    m.itemPixels[m.current] += float(pixels);
    m.itemCost[m.current] += float((exact || !texture->antialias ? pixels / 2 : pixels) + count * kPieceCost);
  }
  const size_t quad = m.vertices.size() / 4;
  m.vertices.insert(m.vertices.end(), v, v + 4 * count);
  if (!m.batches.empty()) {
    Impl::Batch& last = m.batches.back();
    if (!state && last.texture == texture && !last.state && last.blend == blend && last.mask == mask &&
        last.exact == exact) {
      last.count += size_t(count);
      last.tinted |= tinted;
      return;
    }
  }
  m.batches.push_back({texture, state, blend, mask, quad, size_t(count), tinted, exact});
  // A picture with its own uniforms goes out at once, while its values (and
  // whatever its callbacks read) are still those it is being drawn with.
  if (state) flush();
}

void Renderer::drawVeil(float alpha) {
  if (alpha <= 0) return;
  const uint8_t a = uint8_t(std::lround(std::min(alpha, 1.0f) * 255));
  const float w = impl_->visible.width, h = impl_->visible.height;
  const QuadVertex v[4] = {
      {0, 0, 0, 0, 0, 0, 0, a}, {w, 0, 1, 0, 0, 0, 0, a}, {0, h, 0, 1, 0, 0, 0, a}, {w, h, 1, 1, 0, 0, 0, a}};
  drawQuad(nullptr, v, BlendFunc{}, ColorMask{}, nullptr);
}

void Renderer::endFrame() {
  Impl& m = *impl_;
  // The screen's pictures all went into the backdrop: the window gets it now.
  // (Walks that did not meet the same pictures leave nothing to trust.)
  if (m.takeAt != SIZE_MAX) takeBackdrop(m.item == m.takeAt && !m.orderBroken);
  if (m.orderBroken || (m.planned && m.item < m.lastMarks.size())) m.backdrop.valid = false;
  if (!m.planned) m.lastMarks.clear();
  m.lastBackdropItems = m.skipBelow;
  flush();
  m.drawnContext = graphicsContextSerial();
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
// with the screen after it. The pixel is in the corner of whatever is bound,
// and the next frame clears it.
void Renderer::warmUp() {
  Impl& m = *impl_;
  if (m.warmedContext == graphicsContextSerial() || m.drawnContext != graphicsContextSerial()) return;
  m.warmedContext = graphicsContextSerial();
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
  // Each drawn smooth, and texel for pixel (sampled nearest).
  for (float pixel : {0.5f, 1.0f}) {
    px = pixel / m.pixelsPerUnitX, py = pixel / m.pixelsPerUnitY;
    quad(255, BlendFunc{});       // an untinted picture
    quad(255, kReplace);          // its opaque boxes
    quad(254, BlendFunc{});       // a tinted or faded one
    quad(254, {GL_ONE, GL_ONE});  // added particles
    flush();
  }
}

bool Renderer::prepare(Node& root, bool finish) {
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
    if (!finish) break;
    if (waiting.size() == before) {
      // Nothing came ready: decode here one that no worker has taken (there
      // may be no workers: a single core, a browser page without threads).
      // With every one taken, look again in a moment, so that the pictures
      // that finish meanwhile go to the card while the big ones still decode.
      const auto idle = std::find_if(waiting.begin(), waiting.end(), [](Texture* t) { return !t->decodingElsewhere(); });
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

void Renderer::flush() {
  Impl& m = *impl_;
  if (m.batches.empty()) return;

  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m.vertices.size() * sizeof(QuadVertex)), m.vertices.data(), GL_STREAM_DRAW);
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
    if (b.texture->antialias) setFilter(*b.texture, b.exact ? GL_NEAREST : GL_LINEAR);
    if (!(m.blend == b.blend)) {
      if (b.blend == kReplace)
        glDisable(GL_BLEND);
      else if (m.blend == kReplace || m.blend.src == ~0u)
        glEnable(GL_BLEND);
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
}

unsigned Renderer::currentTarget() const { return impl_->framebuffer; }

void Renderer::invalidateState() { impl_->invalidate(); }

}  // namespace engine
