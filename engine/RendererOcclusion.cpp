// Hidden-surface removal for the window: a first walk over the screen
// gathers the opaque boxes of its pictures in drawing order, and the drawing
// walk leaves out of each picture what a later one hides, and draws the
// picture's own opaque boxes without blending.
#include <GLES2/gl2.h>

#include <algorithm>
#include <vector>

#include "engine/Renderer.h"
#include "engine/RendererImpl.h"
#include "engine/Texture.h"

namespace engine {

namespace {

uint8_t scaled(unsigned channel, unsigned factor) { return uint8_t((channel * factor + 127) / 255); }

}  // namespace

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
  if (m.frameDamaged) {
    // Drawn in its damaged boxes only if the screen holds the very pictures
    // looked at; else drawn whole, from a clear frame.
    bool same = m.marks.size() <= m.drawingItems.size();
    for (size_t i = 0; same && i < m.marks.size(); ++i) same = m.marks[i] == m.drawingItems[i].mark;
    if (!same) {
      m.frameDamaged = false;
      m.itemBoxes = 0;
      glDisable(GL_SCISSOR_TEST);
      if (m.present[2] > 0) glEnable(GL_SCISSOR_TEST), glScissor(m.place[0], m.place[1], m.place[2], m.place[3]);
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT);
      glDisable(GL_SCISSOR_TEST);
    }
  }
  planBackdrop();
}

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
      (sprite.programState() && !sprite.programState()->keepsOpaque()) || !opaqueReplaces(sprite.blendFunc()) ||
      !(sprite.colorMask() == ColorMask{}))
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
  if (m.looking) {
    const uint64_t mark = markOf(sprite, t, size);
    m.look << mark;
    const Vec2 p[4] = {t.apply(Vec2{0, 0}), t.apply(Vec2{size.width, 0}), t.apply(Vec2{0, size.height}),
                       t.apply(Vec2{size.width, size.height})};
    const float xs[4] = {p[0].x, p[1].x, p[2].x, p[3].x}, ys[4] = {p[0].y, p[1].y, p[2].y, p[3].y};
    m.see(mark, xs, ys, 4);
    return;
  }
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
    const Impl::Occluder* const own = std::find_if(static_cast<const Impl::Occluder*>(hiding.data()), end,
                                                   [&](const Impl::Occluder& o) { return o.sequence >= sequence; });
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

}  // namespace engine
