#pragma once
// A picture in memory: RGBA bytes, top row first. Read back from the screen
// or a render target, and saved as PNG with or without its alpha; and the
// one way the game reads picture files: PNG only, checked before decoding.
#include <cstdint>
#include <memory>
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

// No picture the game reads may be wider or taller than this.
constexpr int kMaxPictureSide = 4096;

enum class PngCheck { Good, Missing, Damaged };

// Whether bytes are a whole PNG: the signature, a sane header within the size
// limit, every chunk complete with a matching checksum, picture data and the
// end chunk. Gives the size, or in `problem` what is wrong. Nothing is
// decoded, so this is cheap enough to run when a picture is first named.
PngCheck checkPng(const uint8_t* data, size_t size, int& width, int& height, std::string& problem);
// The same for a file; Missing when it cannot be opened. With `bytes`, the
// file's bytes are kept there, so that decoding need not read it again.
PngCheck checkPngFile(const std::string& path, int& width, int& height, std::string& problem,
                      std::vector<uint8_t>* bytes = nullptr);
// The checksum a PNG chunk carries (CRC-32 over its type and body).
uint32_t pngChecksum(const uint8_t* data, size_t size);
// Checks and decodes a PNG into straight (not premultiplied) RGBA.
bool decodePng(const uint8_t* data, size_t size, Image& out, std::string& problem);
bool decodePngFile(const std::string& path, Image& out, std::string& problem);

// Straight RGBA pixels, top row first, in the decoder's own buffer (no copy).
struct DecodedPixels {
  struct Free {
    void operator()(uint8_t* p) const;
  };
  int width = 0, height = 0;
  std::unique_ptr<uint8_t[], Free> rgba;
};
// Decodes bytes that checkPng has already passed (they are not checked again).
bool decodeCheckedPng(const uint8_t* data, size_t size, DecodedPixels& out, std::string& problem);

}  // namespace engine
