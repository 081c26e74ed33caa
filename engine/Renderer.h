#pragma once
// Draws the scene graph with OpenGL ES 2 (nothing beyond what WebGL 1 has).
// Every picture becomes a textured quad in world space (design units, y up);
// quads are queued in scene order, and consecutive quads of the standard
// program that share texture, blend factors and colour mask go to the card
// as one draw call. A quad with a program state of its own (its own uniforms)
// is sent at once, with the values it was drawn with. Colours are
// premultiplied by alpha throughout. Textures are uploaded before a new
// screen is first shown (or the first time they are drawn); their CPU copy
// is then freed.
//
// Nothing that cannot show is drawn: a sprite at opacity 0, one wholly
// outside the view, and the clear part of a trimmed picture cost no pixels
// (under blend factors where a clear source leaves the destination alone).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Sprite.h"

namespace engine {

class View;
class ProgramState;
struct Texture;

// One corner of a quad: world position, texture coordinate (0..1, v = 0 at
// the picture's top row) and a premultiplied colour.
struct QuadVertex {
  float x, y, u, v;
  uint8_t r, g, b, a;
};

// A new texture object on unit 0, bound, sampled with `filter` (a GL filter
// constant) and clamped at its edges; its pixels are for the caller to give.
unsigned makeCardTexture(int filter);

class Renderer {
 public:
  // Needs the graphics context current; the newest renderer is current().
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  static Renderer* current();

  // Starts a frame on the window: clears to black and maps the visible
  // design area (origin 0,0, y up) onto the frame's pixels.
  void beginFrame(const View& view);
  // Where frames land in the window: a rectangle of window pixels (x, y of
  // its bottom-left corner), the window around it cleared to the border
  // colour. A width of 0 (the default) draws the frame from the window's
  // bottom-left corner at its own size.
  void setPresentation(int x, int y, int width, int height, float red, float green, float blue);
  // Walks the screen once without drawing, to learn which parts of the
  // window its opaque pictures hide; the drawing walk that follows (in the
  // same frame, over the same nodes) leaves those parts of the pictures
  // beneath them out. Only parts that cannot show are left out.
  void gatherOccluders(Node& root);
  // On by default; off draws every picture whole (for comparisons).
  void setOcclusion(bool on);
  // A smooth picture whose texels land on the pixels one for one is sampled
  // at its nearest texel, which gives the same pixels for less work. On by
  // default; off samples such pictures smoothly too (for comparisons).
  void setNearestWhereExact(bool on);
  // The backdrop: the screen's bottom pictures that are drawn just as they
  // were in the last frame are kept as one copy of the frame, which the next
  // frames draw texel for pixel in their place (one opaque picture instead
  // of a background, a girl and all that lies on her). What later pictures
  // hid when it was taken must still be hidden for it to be used. On by
  // default; off draws every picture each frame (for comparisons) and leaves
  // what is kept alone.
  void setBackdrop(bool on);
  // How many of the last frame's pictures were drawn from the backdrop.
  size_t lastFrameBackdropItems() const;
  // A frame looked at instead of drawn: between beginLook and endLook every
  // picture and quad given is only fingerprinted (nothing is drawn, decoded
  // or sent to the card). endLook answers whether that frame would differ
  // from the one the window shows; when it does, the frame drawn next is
  // taken to show what was looked at. A frame drawn without a look just
  // before it, a new context, a new place in the window or a new view all
  // count as a change.
  void beginLook(const View& view);
  bool endLook();
  // On by default; off, every look finds a change (every frame is drawn,
  // for comparisons).
  void setStillFramesSkipped(bool on);
  // Damage: a frame that differs from the last one kept only in a few small
  // pictures (a blink, a bubble, a sparkle) is drawn as the kept copy of the
  // whole frame with just the boxes those pictures cover, now and in the
  // copy, drawn again (every picture over them, in order). On by default;
  // off draws every changed frame in full (for comparisons).
  void setDamage(bool on);
  // Whether the last frame was drawn so.
  bool lastFrameDamaged() const;
  // Whether the window is known to hold the frame last drawn into it when
  // the next one begins (the backend asks its graphics system, a frame at a
  // time; off unless it says so). Then a frame that differs in a few small
  // pictures has just their boxes drawn again on the window itself, with no
  // kept copy laid over it and none copied back.
  void setWindowKeepsFrame(bool on);
  // Forgets what the window shows (it was uncovered, or drawn by someone
  // else): the next look finds a change.
  void forgetShownFrame();
  void drawSprite(const Sprite& sprite, const Transform& toWorld);
  // A sprite drawn as a quad of the given size (design units) rather than its frame's.
  void drawSprite(const Sprite& sprite, const Transform& toWorld, Size quadSize);
  // Corners in the order bottom-left, bottom-right, top-left, top-right. A
  // null texture draws the colour alone; a null state the standard program.
  void drawQuad(Texture* texture, const QuadVertex v[4], BlendFunc blend, ColorMask mask, ProgramState* state);
  // Black over the whole visible area, alpha 0..1 (the fade between screens).
  void drawVeil(float alpha);
  void endFrame();
  // Sends every queued quad to the card now.
  void flush();

  // Draw calls issued since the frame began, and in the last whole frame.
  int drawCalls() const;
  int lastFrameDrawCalls() const;
  // Pixels the last whole frame's quads covered, in frames' worth of pixels.
  double lastFrameScreensFilled() const;

  // Sends drawing into a framebuffer of pixelWidth x pixelHeight showing
  // `units` design units from the world point `origin` (its bottom-left
  // corner); rows are stored top row first, like textures. Targets nest;
  // pop restores the framebuffer, viewport and projection.
  void pushTarget(unsigned framebuffer, int pixelWidth, int pixelHeight, Size units, Vec2 origin = {});
  void popTarget();
  // The framebuffer drawing currently goes to (0 for the window).
  unsigned currentTarget() const;
  // Forgets what it knows of GL state (after someone else used the context).
  void invalidateState();

  // Makes sure the texture is on the card; false when it has nothing to show.
  bool upload(Texture& texture);
  // Puts the pictures of a screen's sprites on the card. With finish false
  // only those already decoded go, and the answer is whether that was all.
  bool prepare(Node& root, bool finish);
  // Draws a pixel with the next of the programs and blends a screen uses
  // most, one a call, until each has drawn once on this graphics context
  // (the director calls it every frame before the frame begins, and
  // prepare() does first).
  void warmUp();

 private:
  void gatherOccluder(const Sprite& sprite, const Transform& toWorld, Size size, int sequence);
  // Whether the next picture of the window is drawn now (not in the backdrop).
  bool reachItem();
  void planBackdrop();
  void backdropQuad(size_t item, std::vector<QuadVertex>& out);
  void takeBackdrop(bool whole);
  // Cuts by the occluders' exact boxes, or (inside given, or coarse) by their boxes on the block grid.
  bool cutQuads(const QuadVertex* quads, int count, const void* fromOccluder, const void* toOccluder,
                std::vector<QuadVertex>& outside, std::vector<QuadVertex>* inside, bool coarse = false);
  // Queues `count` quads (4 corners each) drawn alike.
  void queue(Texture* texture, const QuadVertex* v, int count, BlendFunc blend, ColorMask mask, ProgramState* state);
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
