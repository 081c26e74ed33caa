// Soft white particle textures, drawn with Cairo. They are white so that the
// emitter's start and finish colours tint them.
#pragma once

#include <string>
#include <vector>

namespace parts {

struct TextureDef {
  std::string file;  // e.g. "particle_star.png"
  void (*draw)(void* cairoContext, int size);
  int size;  // square, in pixels
};

std::vector<TextureDef> textureDefs();

// Renders a texture to PNG bytes.
std::vector<unsigned char> renderPng(const TextureDef& t);

}  // namespace parts
