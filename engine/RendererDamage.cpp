// Looks and damage: a frame is first looked at (every picture fingerprinted
// with the pixels it can touch); when it shows what the window shows it is
// not drawn, and when it differs from the kept copy of the last frame drawn
// only in a few small pictures, it is drawn as that copy with just the boxes
// those pictures cover drawn again, each with only the pictures that reach it.
#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Renderer.h"
#include "engine/RendererImpl.h"
#include "engine/Texture.h"
#include "engine/View.h"

namespace engine {

namespace {

double area(const DamageBox& b) { return double(b.width) * b.height; }

DamageBox joined(const DamageBox& a, const DamageBox& b) {
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
  return {x0, y0, x1 - x0, y1 - y0};
}

bool overlap(const DamageBox& a, const DamageBox& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// What a box costs beyond its pixels (every picture in it is a draw of its
// own, set up again), in pixels: two boxes closer than that are one.
constexpr double kBoxCost = 4096;

}  // namespace

void Renderer::Impl::see(uint64_t mark, const float* xs, const float* ys, int corners) {
  float x0 = xs[0], x1 = xs[0], y0 = ys[0], y1 = ys[0];
  for (int i = 1; i < corners; ++i) {
    x0 = std::min(x0, xs[i]), x1 = std::max(x1, xs[i]);
    y0 = std::min(y0, ys[i]), y1 = std::max(y1, ys[i]);
  }
  // A pixel more each way: smooth sampling and the rasteriser's rounding
  // never reach past that.
  auto at = [](float v, float scale, int limit, int more) {
    const float p = std::floor(v * scale) + float(more);
    return int(std::clamp(p, 0.0f, float(limit)));
  };
  lookItems.push_back({mark, at(x0, lookScaleX, lookWidth, -1), at(y0, lookScaleY, lookHeight, -1),
                       at(x1, lookScaleX, lookWidth, 2), at(y1, lookScaleY, lookHeight, 2)});
}

bool Renderer::Impl::damageBetween(const std::vector<Seen>& now, const std::vector<Seen>& before,
                                   std::vector<DamageBox>& boxes, bool overCopy) const {
  // Pictures drawn alike in both frames, in the same order among themselves,
  // give the same pixels wherever none of the others reach: those are
  // matched, the rest damage the pixels they cover, now or before.
  boxes.clear();
  // Each damaged box joins one it overlaps or lies close to (a pixel is drawn
  // in one box only, and every box costs its pictures a draw of their own);
  // past kMostBoxes, the one it joins for the fewest pixels more.
  auto add = [&](const Seen& s) {
    if (s.x1 <= s.x0 || s.y1 <= s.y0) return;
    // On the block grid a software rasteriser shades by.
    const int x0 = s.x0 / kBlock * kBlock, y0 = s.y0 / kBlock * kBlock;
    const int x1 = std::min(lookWidth, (s.x1 + kBlock - 1) / kBlock * kBlock);
    const int y1 = std::min(lookHeight, (s.y1 + kBlock - 1) / kBlock * kBlock);
    DamageBox box{x0, y0, x1 - x0, y1 - y0};
    for (;;) {
      size_t join = boxes.size(), cheapest = boxes.size();
      double least = 0;
      for (size_t k = 0; k < boxes.size() && join == boxes.size(); ++k) {
        const double more = area(joined(boxes[k], box)) - area(boxes[k]) - area(box);
        if (overlap(boxes[k], box) || more <= kBoxCost) join = k;
        if (cheapest == boxes.size() || more < least) cheapest = k, least = more;
      }
      if (join == boxes.size() && boxes.size() < kMostBoxes) {
        boxes.push_back(box);
        return;
      }
      if (join == boxes.size()) join = cheapest;
      box = joined(boxes[join], box);
      boxes.erase(boxes.begin() + std::ptrdiff_t(join));
    }
  };
  auto find = [](const std::vector<Seen>& in, size_t from, uint64_t mark) {
    for (size_t k = from; k < in.size(); ++k)
      if (in[k].mark == mark) return k;
    return in.size();
  };
  size_t i = 0, j = 0;
  while (i < now.size() && j < before.size()) {
    if (now[i].mark == before[j].mark) {
      ++i, ++j;
      continue;
    }
    // Whichever comes back sooner: pictures gone from before, or new ones now.
    const size_t k = find(before, j + 1, now[i].mark), l = find(now, i + 1, before[j].mark);
    if (k < before.size() && (l == now.size() || k - j <= l - i)) {
      while (j < k) add(before[j++]);
    } else if (l < now.size()) {
      while (i < l) add(now[i++]);
    } else {
      add(now[i++]);
      add(before[j++]);
    }
  }
  while (i < now.size()) add(now[i++]);
  while (j < before.size()) add(before[j++]);
  if (boxes.empty()) boxes.push_back({0, 0, kBlock, kBlock});  // nothing that shows: a block to draw
  // What drawing so costs, against what the last whole frame cost (in
  // pixels sampled smoothly, with what each quad costs besides): the kept
  // copy laid over the frame texel for pixel, the boxes copied back, and every
  // picture again where it meets a box, at what a pixel of it cost when last
  // drawn (less what opaque pictures above it hid then). What it fills, the
  // copies counted, stays within two frames' worth.
  const double frame = double(lookWidth) * lookHeight;
  double boxPixels = 0;
  for (const DamageBox& b : boxes) boxPixels += area(b);
  double cost = overCopy ? frame / 2 + boxPixels : 0, fills = overCopy ? frame + boxPixels : 0;
  for (size_t n = 0; n < now.size(); ++n) {
    const Seen& s = now[n];
    const double seen = double(s.x1 - s.x0) * (s.y1 - s.y0);
    if (seen <= 0) continue;
    const bool known = n < itemPixels.size() && itemPixels[n] > 0;
    const double shown = known ? std::min(1.0, itemPixels[n] / seen) : 1.0;
    const double perPixel = known ? itemCost[n] / itemPixels[n] : 1.0;
    for (const DamageBox& b : boxes) {
      const int w = std::min(s.x1, b.x + b.width) - std::max(s.x0, b.x);
      const int h = std::min(s.y1, b.y + b.height) - std::max(s.y0, b.y);
      if (w <= 0 || h <= 0) continue;
      fills += double(w) * h * shown;
      cost += double(w) * h * shown * perPixel + kPieceCost;
    }
  }
  const double whole = wholeCost > 0 ? wholeCost : frame;
  return boxPixels <= 0.5 * frame && fills <= 2 * frame && cost < 0.8 * whole;
}

uint32_t Renderer::Impl::boxesMet(const Seen& s) const {
  uint32_t met = 0;
  for (size_t k = 0; k < damage.size(); ++k) {
    const DamageBox& b = damage[k];
    if (s.x0 < b.x + b.width && b.x < s.x1 && s.y0 < b.y + b.height && b.y < s.y1) met |= 1u << k;
  }
  return met;
}

double Renderer::Impl::pixelsInBoxes(const QuadVertex* v) const {
  float x0 = v[0].x, x1 = x0, y0 = v[0].y, y1 = y0;
  for (int i = 1; i < 4; ++i) {
    x0 = std::min(x0, v[i].x), x1 = std::max(x1, v[i].x);
    y0 = std::min(y0, v[i].y), y1 = std::max(y1, v[i].y);
  }
  x0 *= pixelsPerUnitX, x1 *= pixelsPerUnitX, y0 *= pixelsPerUnitY, y1 *= pixelsPerUnitY;
  double pixels = 0;
  for (size_t k = 0; k < damage.size(); ++k)
    if (itemBoxes & (1u << k)) {
      const DamageBox& b = damage[k];
      const float w = std::min(x1, float(b.x + b.width)) - std::max(x0, float(b.x));
      const float h = std::min(y1, float(b.y + b.height)) - std::max(y0, float(b.y));
      if (w > 0 && h > 0) pixels += double(w) * h;
    }
  return pixels;
}

void Renderer::Impl::boxDrawsOf() {
  boxDraws.clear();
  boxIndices.clear();
  for (size_t n = 0; n < batches.size(); ++n) {
    const Batch& b = batches[n];
    if (!b.boxes) continue;
    for (size_t k = 0; k < damage.size(); ++k) {
      if (!(b.boxes & (1u << k))) continue;
      const DamageBox& box = damage[k];
      const size_t first = boxIndices.size();
      for (size_t q = b.first; q < b.first + b.count; ++q) {
        // The quad's pixels, a pixel more each way (as when looked at).
        const QuadVertex* v = &vertices[q * 4];
        float x0 = v[0].x, x1 = x0, y0 = v[0].y, y1 = y0;
        for (int i = 1; i < 4; ++i) {
          x0 = std::min(x0, v[i].x), x1 = std::max(x1, v[i].x);
          y0 = std::min(y0, v[i].y), y1 = std::max(y1, v[i].y);
        }
        if (std::floor(x1 * pixelsPerUnitX) + 2 <= float(box.x) ||
            std::floor(x0 * pixelsPerUnitX) - 1 >= float(box.x + box.width) ||
            std::floor(y1 * pixelsPerUnitY) + 2 <= float(box.y) ||
            std::floor(y0 * pixelsPerUnitY) - 1 >= float(box.y + box.height))
          continue;
        const uint16_t c = uint16_t(q * 4);
        boxIndices.insert(boxIndices.end(),
                          {c, uint16_t(c + 1), uint16_t(c + 2), uint16_t(c + 2), uint16_t(c + 1), uint16_t(c + 3)});
      }
      if (boxIndices.size() > first) boxDraws.push_back({n, k, first, boxIndices.size() - first});
    }
  }
  if (boxIndices.empty()) return;
  if (!boxIbo) glGenBuffers(1, &boxIbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, boxIbo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(boxIndices.size() * sizeof(uint16_t)), boxIndices.data(),
               GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
}

void Renderer::beginLook(const View& view) {
  Impl& m = *impl_;
  m.looking = true;
  m.look = Mark{};
  const Size frame = view.frameSize(), visible = view.visibleSize();
  m.look << frame.width << frame.height << visible.width << visible.height << graphicsContextSerial();
  for (GLint p : m.present) m.look << p;
  for (float c : m.border) m.look << c;
  m.lookHead = m.look.value;
  m.lookItems.clear();
  m.lookWidth = m.present[2] > 0 ? m.present[2] : int(frame.width);
  m.lookHeight = m.present[2] > 0 ? m.present[3] : int(frame.height);
  m.lookScaleX = visible.width > 0 ? float(m.lookWidth) / visible.width : 1;
  m.lookScaleY = visible.height > 0 ? float(m.lookHeight) / visible.height : 1;
}

bool Renderer::endLook() {
  Impl& m = *impl_;
  m.looking = false;
  m.lookedKey = m.look.value;
  // A frame that differs is drawn next, and the window then shows what was looked at.
  m.looked = m.lookedKey != m.shownKey || !m.skipStill;
  m.lookDamaged = m.lookKeeps = false;
  if (m.looked) {
    if (m.keptContext != graphicsContextSerial()) m.kept.glName = 0, m.keptValid = false;
    // Drawn over the kept copy when little differs from it; else drawn in
    // full, and kept when little differs from the frame drawn before (the
    // next frame will likely differ as little).
    std::vector<Impl::DamageBox> boxes;
    m.lookContinuesKept = m.lookOnWindow = false;
    if (m.damageOn && m.windowKeeps) {
      // The window holds the frame drawn last: the boxes are drawn on it.
      m.lookOnWindow = m.lookDamaged = m.windowValid && m.windowHead == m.lookHead &&
                                       m.damageBetween(m.lookItems, m.windowItems, m.lookDamage, false);
    } else if (m.damageOn) {
      const bool keptFits =
          m.kept.glName && m.keptHead == m.lookHead && m.kept.width == m.lookWidth && m.kept.height == m.lookHeight;
      m.lookDamaged = m.keptValid && keptFits && m.damageBetween(m.lookItems, m.keptItems, m.lookDamage);
      m.lookKeeps =
          !m.lookDamaged && m.drawingHead == m.lookHead && m.damageBetween(m.lookItems, m.drawingItems, boxes);
      // Kept in bands: the next band, if those kept already are cheap to bring up to this frame.
      if (m.lookKeeps) {
        if (m.keptValid) m.keptBands = 0;
        m.lookContinuesKept = keptFits && m.keptBands > 0 && m.keptBands < Impl::kBands &&
                              m.damageBetween(m.lookItems, m.keptItems, m.lookKeepDamage);
      }
    }
    m.drawingItems.swap(m.lookItems);
    m.drawingHead = m.lookHead;
  }
  return m.looked;
}

void Renderer::setDamage(bool on) { impl_->damageOn = on; }

bool Renderer::lastFrameDamaged() const { return impl_->lastDamaged; }

void Renderer::forgetShownFrame() {
  impl_->shownKey = 0;
  impl_->windowValid = false;
}

void Renderer::setWindowKeepsFrame(bool on) {
  if (!on) impl_->windowValid = false;
  impl_->windowKeeps = on;
}

void Renderer::setStillFramesSkipped(bool on) { impl_->skipStill = on; }

}  // namespace engine
