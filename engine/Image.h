#pragma once
// A picture in memory: RGBA bytes, top row first. Read back from the screen
// or a render target, and saved as PNG with or without its alpha.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  const uint8_t* pixel(int x, int y) const { return &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
};

// The bound framebuffer's pixels (0, 0)..(width, height). GL keeps the
// window's bottom row first, so by default the rows are turned upright;
// render targets already store their top row first (bottomRowFirst false).
Image readFramebuffer(int width, int height, bool bottomRowFirst = true);
// Colours divided by alpha again (for a PNG, which stores straight alpha).
Image unpremultiplied(const Image& image);
// Writes a PNG; without alpha the picture is stored as opaque RGB.
bool savePng(const Image& image, const std::string& path, bool withAlpha);

}  // namespace engine
