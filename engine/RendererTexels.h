#pragma once
// Where the pixels of the target being drawn lie in the world: the design
// units it shows and how many pixels each takes. From that the renderer
// knows which pictures land their texels on the pixels one for one (sampled
// at their nearest texel, which gives the same pixels for less work), where
// the software rasteriser's pixel blocks lie, and what lies outside the view.
#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/Geometry.h"
#include "engine/Renderer.h"
#include "engine/RendererOcclusion.h"
#include "engine/Texture.h"

namespace engine {

struct PixelGrid {
  // The design units the current target shows (from its bottom-left corner
  // `origin`), and its pixels per unit squared.
  Vec2 origin{0, 0};
  Size extent;
  double pixelsPerSquareUnit = 1;
  float pixelsPerUnitX = 1, pixelsPerUnitY = 1;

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
           lines((c[0].y - origin.y) * pixelsPerUnitY, (c[2].y - origin.y) * pixelsPerUnitY, c[0].v * th, c[2].v * th);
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

// Sets the sampling of the bound texture `t`, unless it is set so already.
inline void setFilter(Texture& t, GLint filter) {
  if (t.glFilter == filter) return;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  t.glFilter = filter;
}

}  // namespace engine
