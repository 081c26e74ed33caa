#pragma once
// What the renderer's parts share: the state of a renderer between and
// within frames. The batching of quads (RendererBatch.cpp), the cuts by
// opaque pictures (RendererOcclusion.cpp), the backdrop (RendererBackdrop.cpp)
// and the frames and targets (Renderer.cpp) each keep their part here.
#include <GLES2/gl2.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Renderer.h"
#include "engine/RendererBackdrop.h"
#include "engine/RendererOcclusion.h"
#include "engine/RendererTexels.h"
#include "engine/Shader.h"
#include "engine/Texture.h"

namespace engine {

// Quads per draw call at most: their vertices must be reachable by 16-bit indices.
constexpr size_t kMaxQuads = 8192;
// Quads one sprite is drawn with at most (the bands of a tall picture).
constexpr size_t kMaxPieces = 256;
// What a software rasteriser spends on each quad beyond its pixels (setting
// it up, the blocks along its edges), in pixels sampled smoothly.
constexpr double kPieceCost = 1500;
// The blocks a software rasteriser shades by, in pixels each way.
constexpr int kBlock = 8;

// A box of the frame's pixels drawn again over the kept copy of the frame
// (x, y of its bottom-left corner).
struct DamageBox {
  int x, y, width, height;
};

// Deletes a texture on the card (later, when called off the drawing thread).
void releaseTexture(unsigned name);

struct Renderer::Impl : PixelGrid {
  using Occluder = engine::Occluder;
  using Backdrop = engine::Backdrop;
  struct Batch {
    Texture* texture;
    ProgramState* state;
    BlendFunc blend;
    ColorMask mask;
    size_t first, count;
    bool tinted;     // some vertex colour is not opaque white
    bool exact;      // every quad lays its texels on the pixels one for one
    uint32_t boxes;  // the damaged boxes it is drawn in (0: drawn as it is)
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
  uint64_t warmingContext = 0;  // the context the warm-up is under way for
  int warmStep = 0;             // its next program
  uint64_t drawnContext = 0;    // the context a whole frame was last drawn in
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
  // The backdrop (see setBackdrop).
  Backdrop backdrop;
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
  int drawCalls = 0, lastFrameDrawCalls = 0;
  // Pixels covered by queued quads this frame and the last, and the frame's own pixels.
  double filled = 0, lastFrameFilled = 0, framePixels = 1;
  // The frame's place in the window, and the colour around it.
  GLint present[4] = {0, 0, 0, 0}, place[4] = {0, 0, 0, 0};
  float border[3] = {0, 0, 0};

  // The frame being looked at (see beginLook), the fingerprint of the last
  // look, that of the frame being drawn (0: drawn without a look), and that
  // of the frame the window shows.
  bool looking = false, looked = false, skipStill = true;
  Mark look;
  uint64_t lookedKey = 0, drawingKey = 0, shownKey = 0;

  // Damage: every picture the look meets, with its fingerprint and the
  // pixels of the frame it can touch (x0, y0 inclusive, x1, y1 exclusive,
  // from the frame's bottom-left corner). The kept copy holds the frame last
  // drawn; a frame that differs from it only in a few small pictures is drawn
  // as that copy with only the boxes those pictures cover (now and in the
  // copy) drawn again, each with just the pictures that reach it.
  struct Seen {
    uint64_t mark;
    int x0, y0, x1, y1;
  };
  std::vector<Seen> lookItems, drawingItems, keptItems;
  uint64_t lookHead = 0, drawingHead = 0, keptHead = 0;
  float lookScaleX = 1, lookScaleY = 1;
  int lookWidth = 0, lookHeight = 0;
  bool damageOn = true;
  // What the look found: the frame can be drawn damaged (over the kept copy),
  // or in full and then kept; and what the frame being drawn does.
  bool lookDamaged = false, lookKeeps = false, frameDamaged = false, frameKeeps = false, lastDamaged = false;
  // The damaged boxes, on the block grid and apart from each other (a pixel
  // lies in one at most); each queued quad carries the boxes its picture
  // reaches, and is drawn in each of them under the scissor (see flush).
  using DamageBox = engine::DamageBox;
  static constexpr size_t kMostBoxes = 16;
  std::vector<DamageBox> damage, lookDamage;
  uint32_t itemBoxes = 0;  // those the picture being drawn reaches
  // What the frame being drawn costs (pixels sampled smoothly, with what
  // each quad costs besides), and what the last frame drawn in full did (0:
  // none yet).
  double frameCost = 0, wholeCost = 0;
  Texture kept;
  uint64_t keptContext = 0;
  bool keptValid = false;
  // A whole frame goes into the kept copy in kBands bands of rows, one a
  // frame drawn whole; keptBands of them hold the frame of keptItems. The
  // frame being drawn continues them where keepDamage brings those kept
  // before up to it.
  static constexpr int kBands = 3;
  int keptBands = 0;
  bool lookContinuesKept = false, frameContinuesKept = false;
  std::vector<DamageBox> keepDamage, lookKeepDamage;
  // The window, when it holds the frame last drawn into it (see
  // setWindowKeepsFrame): the pictures of that frame, and whether a frame
  // is drawn over it (the look's finding, and the frame's).
  bool windowKeeps = false, windowValid = false, lookOnWindow = false, frameOnWindow = false;
  std::vector<Seen> windowItems;
  uint64_t windowHead = 0;
  void see(uint64_t mark, const float* xs, const float* ys, int corners);
  // The boxes the pictures that differ between `now` and `before` cover;
  // false when drawing them over the kept copy looks no cheaper than
  // drawing the frame whole.
  // `overCopy`: the boxes are drawn over the kept copy (laid over the
  // window and copied back), else on the window as it is.
  bool damageBetween(const std::vector<Seen>& now, const std::vector<Seen>& before, std::vector<DamageBox>& boxes,
                     bool overCopy = true) const;
  // The damaged boxes a picture seen so reaches.
  uint32_t boxesMet(const Seen& s) const;
  // Pixels of the damaged boxes a quad's bounds cover.
  double pixelsInBoxes(const QuadVertex* v) const;
  // The draws of the queued batches in damaged boxes: for each batch and
  // box, the indices of its quads that reach the box (in boxIbo).
  struct BoxDraw {
    size_t batch, box, first, count;
  };
  std::vector<BoxDraw> boxDraws;
  std::vector<uint16_t> boxIndices;
  GLuint boxIbo = 0;
  void boxDrawsOf();
  // The damaged boxes cleared for the pictures over them to be drawn again.
  void clearDamagedBoxes();

  // What GL is known to hold; ~0 means unknown.
  GLuint boundProgram = ~0u, boundTexture = ~0u;
  BlendFunc blend{~0u, ~0u};
  int mask = -1;

  // Makes the buffers and the standard programs, once.
  void setup();

  void invalidate() {
    boundProgram = boundTexture = ~0u;
    blend = {~0u, ~0u};
    mask = -1;
  }

  void setProjection(Vec2 from, float w, float h, bool topRowFirst);
};

}  // namespace engine
