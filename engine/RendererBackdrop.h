#pragma once
// The backdrop: the bottom pictures of the window that are drawn just as they
// were in the last frames, kept as one copy of the frame, which the next
// frames draw texel for pixel in their place. Every picture of the window
// gets a fingerprint of everything that decides how it is drawn, and the
// frames compare them to know what stood still.
#include <cstdint>
#include <vector>

#include "engine/Renderer.h"
#include "engine/RendererOcclusion.h"
#include "engine/Shader.h"
#include "engine/Texture.h"

namespace engine {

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

// Taken of every picture of the window in every frame, so kept inline in the walk.
[[gnu::always_inline]] inline uint64_t markOf(const Sprite& sprite, const Transform& t, Size size) {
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

[[gnu::always_inline]] inline uint64_t markOf(const Texture* texture, const QuadVertex v[4], BlendFunc blend,
                                              ColorMask mask, const ProgramState* state) {
  Mark m;
  m.picture(texture).drawing(blend, mask).program(state);
  for (int i = 0; i < 4; ++i) m << v[i].x << v[i].y << v[i].u << v[i].v << v[i].r << v[i].g << v[i].b << v[i].a;
  return m.value;
}

// The frame as its first `items` pictures left it, copied in a frame marked
// `frame`. Where opaque pictures above those hid them then (`missing`), they
// were not drawn.
struct Backdrop {
  Texture picture;
  uint64_t context = 0, frame = 0;
  bool valid = false;
  size_t items = 0;
  std::vector<Box> missing;
};

}  // namespace engine
