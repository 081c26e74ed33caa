#pragma once
// What the renderer knows of the pictures that hide others: boxes of the
// window (design units) that a picture drawn later covers with opaque
// texels, so that what is drawn before it there cannot show and is left out.
#include <GLES2/gl2.h>

#include "engine/Sprite.h"

namespace engine {

// A box of the world (design units).
struct Box {
  float x0, y0, x1, y1;
  bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool holds(const Box& o) const {
    constexpr float kClose = 1e-3f;
    return x0 <= o.x0 + kClose && y0 <= o.y0 + kClose && o.x1 <= x1 + kClose && o.y1 <= y1 + kClose;
  }
};

// A box of the window that a picture drawn later (the `sequence`-th)
// covers with opaque texels: what is drawn before it there cannot show.
struct Occluder {
  Box box;    // what it hides of the pictures beneath
  Box split;  // the part of its own picture drawn without blending
  int sequence;
};

// Drawn with blending off: the source replaces the destination.
constexpr BlendFunc kReplace{GL_ONE, GL_ZERO};

// Whether a transparent source leaves the destination as it is under these
// factors: then a quad at opacity 0, or the clear part of a picture, can be
// left out without changing a pixel. Every program of the game gives a clear
// texel, and any texel at opacity 0, as a clear colour.
inline bool clearLeavesDestination(BlendFunc b) { return b.dst == GL_ONE_MINUS_SRC_ALPHA || b.dst == GL_ONE; }

// Whether an opaque source replaces the destination whole under these factors.
inline bool opaqueReplaces(BlendFunc b) {
  return (b.src == GL_ONE || b.src == GL_SRC_ALPHA) && b.dst == GL_ONE_MINUS_SRC_ALPHA;
}

}  // namespace engine
