#include "engine/Image.h"

#include <GLES2/gl2.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>

#include "engine/Log.h"

namespace engine {

Image readFramebuffer(int width, int height, bool bottomRowFirst) {
  Image image{width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 4)};
  if (width <= 0 || height <= 0) return image;
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  if (!bottomRowFirst) {
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    return image;
  }
  std::vector<uint8_t> raw(image.rgba.size());
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  const size_t row = size_t(width) * 4;
  for (int y = 0; y < height; ++y)
    std::memcpy(&image.rgba[size_t(y) * row], &raw[size_t(height - 1 - y) * row], row);
  return image;
}

Image unpremultiplied(const Image& image) {
  Image out = image;
  for (size_t i = 0; i + 3 < out.rgba.size(); i += 4) {
    const unsigned a = out.rgba[i + 3];
    if (a == 255) continue;
    for (int c = 0; c < 3; ++c)
      out.rgba[i + c] = a ? uint8_t(std::min(255u, (out.rgba[i + c] * 255u + a / 2) / a)) : 0;
  }
  return out;
}

bool savePng(const Image& image, const std::string& path, bool withAlpha) {
  bool ok = false;
  if (withAlpha) {
    ok = stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) != 0;
  } else {
    std::vector<uint8_t> rgb(size_t(image.width) * size_t(image.height) * 3);
    for (size_t i = 0, j = 0; i < image.rgba.size(); i += 4, j += 3) std::memcpy(&rgb[j], &image.rgba[i], 3);
    ok = stbi_write_png(path.c_str(), image.width, image.height, 3, rgb.data(), image.width * 3) != 0;
  }
  if (!ok) logLine("picture \"%s\" cannot be written", path.c_str());
  return ok;
}

}  // namespace engine
