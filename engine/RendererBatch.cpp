// Quads become draw calls: consecutive quads of the standard program that
// share texture, blend factors, colour mask and sampling go to the card as
// one call; a quad with a program state of its own goes at once.
#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/Renderer.h"
#include "engine/RendererImpl.h"
#include "engine/Shader.h"
#include "engine/Texture.h"

namespace engine {

// Runs once, on the first call to queue(), so a graphics context must be current by then; later
// calls return at the ready flag.
void Renderer::Impl::setup() {
  if (ready) return;
  ready = true;
  glGenBuffers(1, &vbo);
  glGenBuffers(1, &ibo);
  std::vector<uint16_t> indices(kMaxQuads * 6);
  for (size_t q = 0; q < kMaxQuads; ++q) {
    // Quad q owns vertices 4q to 4q+3, and its two triangles share the bottom-right to top-left
    // diagonal: q = 2 gives 8, 9, 10 and 10, 9, 11. The indices are 16 bits wide, so kMaxQuads * 4
    // may not exceed 65536.
    const uint16_t b = uint16_t(q * 4);
    uint16_t* i = &indices[q * 6];
    i[0] = b, i[1] = uint16_t(b + 1), i[2] = uint16_t(b + 2);
    i[3] = uint16_t(b + 2), i[4] = uint16_t(b + 1), i[5] = uint16_t(b + 3);
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint16_t)), indices.data(), GL_STATIC_DRAW);
  white.name = "white";
  white.width = white.height = 1;
  white.pixels = {255, 255, 255, 255};
  white.decoded = true;
  white.antialias = false;
  standard = standardSpriteProgram();
  plain = plainPictureProgram();
  vertices.reserve(1024);
}

// A window quad must reach this call in the same order in the gathering walk and the drawing walk:
// the first appends its mark, the second takes the next item number in reachItem(), and the two
// are matched by position alone.
void Renderer::drawQuad(Texture* texture, const QuadVertex v[4], BlendFunc blend, ColorMask mask, ProgramState* state) {
  Impl& m = *impl_;
  if (m.looking) {
    const uint64_t mark = markOf(texture, v, blend, mask, state);
    m.look << mark;
    const float xs[4] = {v[0].x, v[1].x, v[2].x, v[3].x}, ys[4] = {v[0].y, v[1].y, v[2].y, v[3].y};
    m.see(mark, xs, ys, 4);
    return;
  }
  // Quads drawn into a pushed target get no mark and no item number, so they are neither compared
  // between frames nor left out for the backdrop.
  if (m.targets.empty()) {
    if (m.gathering) {
      m.marks.push_back(markOf(texture, v, blend, mask, state));
      m.marksSequence.push_back(m.sequence);
      return;
    }
    if (!reachItem()) return;
  }
  // Comes after reachItem(), so a picture that fails to decode still uses up its item number and
  // those after it keep theirs.
  if (texture && !texture->ensureDecoded()) return;
  // True when the corners carry exactly the full texture coordinates and the diagonals share a
  // midpoint to within rounding, which makes the shape a parallelogram that two edges describe.
  const bool whole = v[0].u == 0 && v[0].v == 1 && v[1].u == 1 && v[1].v == 1 && v[2].u == 0 && v[2].v == 0 &&
                     v[3].u == 1 && v[3].v == 0 && std::fabs(v[1].x + v[2].x - v[0].x - v[3].x) < 0.01f &&
                     std::fabs(v[1].y + v[2].y - v[0].y - v[3].y) < 0.01f;
  if (texture && texture->trimmed() && whole && clearLeavesDestination(blend)) {
    // The whole picture on a parallelogram (a particle): only the part over
    // the kept box is drawn, the clear canvas around it would change nothing.
    const float s0 = float(texture->keptX) / float(texture->width);
    const float s1 = float(texture->keptX + texture->keptWidth) / float(texture->width);
    // t runs up from the quad's bottom edge while keptY counts rows down from the top, hence the
    // subtraction. With height 100, keptY 10 and keptHeight 60, t0 is 0.3 and t1 is 0.9.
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
      // With width 100, keptX 20 and keptWidth 50, fx is 2 and ox is 0.4: u = 0.2 becomes 0, u =
      // 0.7 becomes 1, and u = 0 becomes -0.4, which clamping turns into the edge texel.
      mapped[i].u = v[i].u * fx - ox;
      mapped[i].v = v[i].v * fy - oy;
    }
    queue(texture, mapped, 1, blend, mask, state);
    return;
  }
  queue(texture, v, 1, blend, mask, state);
}

// Batches keep plain pointers to the texture and state, so both must outlive the next flush().
void Renderer::queue(Texture* texture, const QuadVertex* v, int count, BlendFunc blend, ColorMask mask,
                     ProgramState* state) {
  Impl& m = *impl_;
  if (!m.ready) m.setup();
  if (!texture) texture = &m.white;
  // The index buffer covers kMaxQuads quads, so a full queue is sent first; count alone must not
  // exceed that number.
  if (m.vertices.size() / 4 + size_t(count) > kMaxQuads) flush();
  bool tinted = false, exact = texture->antialias && m.nearestWhereExact;
  double pixels = 0;
  for (int q = 0; q < count; ++q) {
    // Pixels this quad covers (a parallelogram: every quad here is one).
    const QuadVertex* c = v + 4 * q;
    const float ax = c[1].x - c[0].x, ay = c[1].y - c[0].y, bx = c[2].x - c[0].x, by = c[2].y - c[0].y;
    // The cross product of two edges is the area: edges (100, 0) and (0, 50) give 5000 square
    // units, or 20000 pixels at 4 pixels per unit.
    pixels += std::fabs(double(ax) * by - double(ay) * bx) * m.pixelsPerSquareUnit;
    // The AND of the four channels is 255 only when each is 255, so one corner that is not opaque
    // white marks the whole batch as tinted.
    for (int i = 0; i < 4; ++i) tinted |= (c[i].r & c[i].g & c[i].b & c[i].a) != 255;
    exact = exact && m.texelPerPixel(c, *texture);
  }
  // Drawn in damaged boxes, a quad fills only what lies in them.
  const uint32_t boxes = m.targets.empty() ? m.itemBoxes : 0;
  if (boxes) {
    for (int q = 0; q < count; ++q) m.filled += m.pixelsInBoxes(v + 4 * q);
  } else {
    m.filled += pixels;
  }
  const double cost = (exact || !texture->antialias ? pixels / 2 : pixels) + count * kPieceCost;
  if (m.targets.empty()) m.frameCost += cost;
  // These sums are what planBackdrop() weighs in the next frame; an item index of SIZE_MAX fails
  // the test and records nothing.
  if (m.targets.empty() && m.current < m.itemPixels.size()) {
    m.itemPixels[m.current] += float(pixels);
    m.itemCost[m.current] += float(cost);
  }
  const size_t quad = m.vertices.size() / 4;
  m.vertices.insert(m.vertices.end(), v, v + 4 * count);
  if (!m.batches.empty()) {
    Impl::Batch& last = m.batches.back();
    // Batches with and without damaged boxes stay apart because flush() reads boxes == 0 as "draw
    // everything whole". The new vertices directly follow the last batch's, so raising its count
    // is enough to include them.
    if (!state && last.texture == texture && !last.state && last.blend == blend && last.mask == mask &&
        last.exact == exact && (last.boxes == 0) == (boxes == 0)) {
      last.count += size_t(count);
      last.tinted |= tinted;
      last.boxes |= boxes;
      return;
    }
  }
  m.batches.push_back({texture, state, blend, mask, quad, size_t(count), tinted, exact, boxes});
  // A picture with its own uniforms goes out at once, while its values (and
  // whatever its callbacks read) are still those it is being drawn with.
  if (state) flush();
}

void Renderer::drawVeil(float alpha) {
  if (alpha <= 0) return;
  // Premultiplied black has zero colour at any alpha, so only this byte varies: 0.5 gives 128, and
  // values above 1 count as 1.
  const uint8_t a = uint8_t(std::lround(std::min(alpha, 1.0f) * 255));
  const float w = impl_->visible.width, h = impl_->visible.height;
  const QuadVertex v[4] = {
      {0, 0, 0, 0, 0, 0, 0, a}, {w, 0, 1, 0, 0, 0, 0, a}, {0, h, 0, 1, 0, 0, 0, a}, {w, h, 1, 1, 0, 0, 0, a}};
  drawQuad(nullptr, v, BlendFunc{}, ColorMask{}, nullptr);
}

// Draws batches in the order they were queued, which overlapping pictures rely on. takeBackdrop()
// calls it before copying so that the frame holds all that was queued.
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
  // Each attribute pointer remembers the array buffer bound at this moment, so the vertex buffer
  // has to be bound first.
  glVertexAttribPointer(kAttributePosition, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(QuadVertex, x)));
  glVertexAttribPointer(kAttributeTexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(QuadVertex, u)));
  glVertexAttribPointer(kAttributeColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(QuadVertex, r)));
  glActiveTexture(GL_TEXTURE0);
  m.boxDrawsOf();

  for (size_t n = 0; n < m.batches.size(); ++n) {
    const Impl::Batch& b = m.batches[n];
    if (!upload(*b.texture)) continue;
    // Without a program of its own, a batch needs the standard one only if tinted; untinted quads
    // take the plain one.
    ShaderProgram* program = b.state && b.state->program() ? b.state->program()
                             : b.tinted                    ? m.standard.get()
                                                           : m.plain.get();
    if (!program->ensureLinked()) continue;
    if (m.boundProgram != program->glName()) {
      glUseProgram(program->glName());
      m.boundProgram = program->glName();
    }
    // A uniform belongs to its program, so each program remembers which projection it last
    // received; it must be in use before the value is set.
    if (program->projectionSerial != m.projectionSerial) {
      glUniformMatrix4fv(program->uniformLocation("u_projection"), 1, GL_FALSE, m.projection);
      program->projectionSerial = m.projectionSerial;
    }
    if (b.state) b.state->apply();
    if (m.boundTexture != b.texture->glName) {
      glBindTexture(GL_TEXTURE_2D, b.texture->glName);
      m.boundTexture = b.texture->glName;
    }
    // The filter is stored in the bound texture, and one texture may serve exact and smooth
    // batches in turn, so it is chosen per batch after binding.
    if (b.texture->antialias) setFilter(*b.texture, b.exact ? GL_NEAREST : GL_LINEAR);
    // Replacing is done with blending off. It is switched on again only when leaving that state or
    // when src is ~0u, which matches no real factor.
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
    if (!b.boxes) {
      // The offset is in bytes: a batch starting at quad 3 begins at index 18, byte 36.
      glDrawElements(GL_TRIANGLES, GLsizei(b.count * 6), GL_UNSIGNED_SHORT,
                     reinterpret_cast<const void*>(b.first * 6 * sizeof(uint16_t)));
      ++m.drawCalls;
      continue;
    }
    // A frame drawn over its kept copy: in each damaged box the batch's
    // pictures reach, a draw of the quads that reach it (the boxes lie
    // apart, so their order is free).
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.boxIbo);
    for (const Impl::BoxDraw& d : m.boxDraws) {
      if (d.batch != n) continue;
      const DamageBox& box = m.damage[d.box];
      // Box positions are relative to the frame's corner, while the scissor wants window pixels,
      // so the frame's place is added.
      glScissor(m.place[0] + box.x, m.place[1] + box.y, box.width, box.height);
      glDrawElements(GL_TRIANGLES, GLsizei(d.count), GL_UNSIGNED_SHORT,
                     reinterpret_cast<const void*>(d.first * sizeof(uint16_t)));
      ++m.drawCalls;
    }
    // The next batch may be drawn whole, and its offsets are only right in the shared index
    // buffer.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
  }
  m.vertices.clear();
  m.batches.clear();
}

}  // namespace engine
