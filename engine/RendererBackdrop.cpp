// The backdrop: when it is taken, when it is used, and the copy itself.
#include <GLES2/gl2.h>

#include <algorithm>
#include <vector>

#include "engine/Renderer.h"
#include "engine/RendererImpl.h"
#include "engine/Texture.h"

namespace engine {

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
    // (A frame drawn only in its damaged boxes has no whole picture to copy.)
    if (worth && !m.frameDamaged) {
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
    const GLenum format = windowAlphaBits() > 0 ? GL_RGBA : GL_RGB;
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
  if (m.frameDamaged) {
    // Drawn only in the damaged boxes it reaches, if any.
    m.itemBoxes = item < m.drawingItems.size() ? m.boxesMet(m.drawingItems[item]) : 0;
    if (!m.itemBoxes) {
      m.current = SIZE_MAX;
      return false;
    }
  }
  m.current = item;
  if (item < m.itemPixels.size()) m.itemPixels[item] = m.itemCost[item] = 0;
  return true;
}

}  // namespace engine
