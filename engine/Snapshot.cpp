/*
 * Draws a node into an offscreen target, reads the pixels back, and saves such pictures as PNG
 * files. writePhoto leaves the work to writePhotoFile, which checks the picture, encodes it in
 * memory and hands the finished bytes to replaceFile, so an encoding failure never touches the
 * file.
 */
#include "engine/Snapshot.h"

#include <stb_image_write.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/Director.h"
#include "engine/FileReplace.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/RenderTarget.h"
#include "engine/Services.h"

namespace engine {

namespace {

// The encoder may deliver its output in several pieces, so each one is appended to the vector
// passed as context.
void appendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

// The picture as PNG bytes, red, green and blue only.
std::vector<uint8_t> encodeRgb(const Image& image) {
  std::vector<uint8_t> rgb(size_t(image.width) * size_t(image.height) * 3);
  // Four bytes are read for every three written, dropping alpha. The bounds stop at the shorter
  // buffer, and pixels without source data stay black.
  for (size_t i = 0, j = 0; i + 3 < image.rgba.size() && j + 2 < rgb.size(); i += 4, j += 3)
    std::memcpy(&rgb[j], &image.rgba[i], 3);
  std::vector<uint8_t> png;
  if (!stbi_write_png_to_func(appendBytes, &png, image.width, image.height, 3, rgb.data(), image.width * 3))
    png.clear();
  return png;
}

}  // namespace

// Must run while a Director is current, since its view gives the size and scale.
Image photograph(Node& root) {
  const View& view = Director::current()->view();
  const Size visible = view.visibleSize();
  // Whole design units, each as many pixels as the window gives it.
  RenderTarget target(int(visible.width), int(visible.height), view.scale());
  if (!target.valid()) return {};
  target.begin();
  target.drawNode(root);
  target.end();
  target.flush();
  return target.readImage();
}

namespace {

bool writePhotoFile(const Image& image, const std::string& path) {
  if (image.width <= 0 || image.height <= 0 || image.rgba.empty()) {
    logLine("photo \"%s\" not saved: there is no picture to save", path.c_str());
    return false;
  }
  const std::vector<uint8_t> png = encodeRgb(image);
  if (png.empty()) {
    logLine("photo \"%s\" not saved: the picture cannot be encoded", path.c_str());
    return false;
  }
  if (const std::string error = replaceFile(path, png.data(), png.size()); !error.empty()) {
    logLine("photo \"%s\" not saved: %s", path.c_str(), error.c_str());
    return false;
  }
  return true;
}

}  // namespace

bool writePhoto(const Image& image, const std::string& path) {
  const bool saved = writePhotoFile(image, path);
  // The hook hears of failures as well as successes, and only after the file work is over.
  if (services().photoWritten) services().photoWritten(path, saved);
  return saved;
}

void removePhotoLeftovers(const std::string& path) { removeLeftovers(path, Leftovers::OfGoneWriters); }

}  // namespace engine
