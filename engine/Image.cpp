/*
 * Moves pictures between the framebuffer, PNG files and RGBA memory. Reading has two stages:
 * checkPng walks the chunks and refuses damaged or oversized data without decoding, and the bytes
 * that pass go to stb_image through decodeCheckedPng. decodePng runs both and copies the pixels
 * into an Image. A caller can also run checkPngFile early, keep the bytes, and call
 * decodeCheckedPng later, which saves the second read and the copy. When a stage fails, its reason
 * is left in the problem string.
 */
#include "engine/Image.h"

#include <GLES2/gl2.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/FileRead.h"
#include "engine/Log.h"

namespace engine {

Image readFramebuffer(int width, int height, bool bottomRowFirst) {
  Image image{width, height, std::vector<uint8_t>(size_t(width) * size_t(height) * 4)};
  if (width <= 0 || height <= 0) return image;
  // Rows come without padding, which the stride of width * 4 below relies on.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  if (!bottomRowFirst) {
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    return image;
  }
  std::vector<uint8_t> raw(image.rgba.size());
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  const size_t row = size_t(width) * 4;
  // Row 0 takes GL's last row: with a height of 3, rows 0, 1, 2 come from raw rows 2, 1, 0.
  for (int y = 0; y < height; ++y) std::memcpy(&image.rgba[size_t(y) * row], &raw[size_t(height - 1 - y) * row], row);
  return image;
}

Image unpremultiplied(const Image& image) {
  Image out = image;
  for (size_t i = 0; i + 3 < out.rgba.size(); i += 4) {
    const unsigned a = out.rgba[i + 3];
    if (a == 255) continue;
    // Adding a / 2 rounds to the nearest value: colour 64 at alpha 128 gives (16320 + 64) / 128 =
    // 128. The cap catches a colour greater than its alpha, and alpha 0 gives black instead of a
    // division by zero.
    for (int c = 0; c < 3; ++c) out.rgba[i + c] = a ? uint8_t(std::min(255u, (out.rgba[i + c] * 255u + a / 2) / a)) : 0;
  }
  return out;
}

bool savePng(const Image& image, const std::string& path, bool withAlpha) {
  bool ok = false;
  if (withAlpha) {
    ok = stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) != 0;
  } else {
    std::vector<uint8_t> rgb(size_t(image.width) * size_t(image.height) * 3);
    // Alpha is dropped, not divided out, so premultiplied colours are saved as they would look
    // over black.
    for (size_t i = 0, j = 0; i < image.rgba.size(); i += 4, j += 3) std::memcpy(&rgb[j], &image.rgba[i], 3);
    ok = stbi_write_png(path.c_str(), image.width, image.height, 3, rgb.data(), image.width * 3) != 0;
  }
  if (!ok) logLine("picture \"%s\" cannot be written", path.c_str());
  return ok;
}

}  // namespace engine

// ---- Reading picture files ------------------------------------------------

namespace engine {

namespace {

// Even a 4096 x 4096 picture of noise packs into less than this.
constexpr size_t kMaxPngBytes = size_t(1) << 28;

const uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
// Effects made on Apple machines often embed a TIFF picture instead.
const uint8_t kTiffLittle[4] = {'I', 'I', 42, 0}, kTiffBig[4] = {'M', 'M', 0, 42};

// Each byte is widened before its shift; a byte of 0x80 or more, promoted to int, would overflow
// when shifted by 24.
uint32_t bigEndian(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

bool validDepth(unsigned colourType, unsigned depth) {
  switch (colourType) {
    case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6: return depth == 8 || depth == 16;
    default: return false;
  }
}

}  // namespace

// Eight bytes a step, through eight tables (each byte's share of the
// checksum eight, seven, ... one bytes on).
uint32_t pngChecksum(const uint8_t* p, size_t n) {
  // Built on the first call; the language makes other threads wait until it is done. Table 0 moves
  // the checksum on by one byte, and each further table by one zero byte more.
  static const auto tables = [] {
    std::array<std::array<uint32_t, 256>, 8> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[0][i] = c;
    }
    for (uint32_t i = 0; i < 256; ++i)
      for (size_t k = 1; k < 8; ++k) t[k][i] = t[0][t[k - 1][i] & 0xff] ^ (t[k - 1][i] >> 8);
    return t;
  }();
  uint32_t c = 0xffffffffu;
  for (; n >= 8; n -= 8, p += 8) {
    // Put together byte by byte, so neither the machine's byte order nor the alignment of p
    // matters.
    const uint32_t lo = c ^ (uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
    // The first byte has seven more behind it in this step, so it goes through table 7; the last
    // has none and goes through table 0.
    c = tables[7][lo & 0xff] ^ tables[6][(lo >> 8) & 0xff] ^ tables[5][(lo >> 16) & 0xff] ^ tables[4][lo >> 24] ^
        tables[3][p[4]] ^ tables[2][p[5]] ^ tables[1][p[6]] ^ tables[0][p[7]];
  }
  // The last 0 to 7 bytes: for n = 21, two steps above take 16 and this loop takes 5.
  for (; n > 0; --n, ++p) c = tables[0][(c ^ *p) & 0xff] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

PngCheck checkPng(const uint8_t* data, size_t size, int& width, int& height, std::string& problem) {
  // A failure before the header is accepted leaves 0 x 0, a later one leaves the header's size, so
  // callers must go by the result and not by the size.
  width = height = 0;
  if (size == 0) return problem = "the file is empty", PngCheck::Damaged;
  if (size >= 4 && (std::memcmp(data, kTiffLittle, 4) == 0 || std::memcmp(data, kTiffBig, 4) == 0))
    return problem = "a TIFF picture, which the game does not read (only PNG)", PngCheck::Damaged;
  if (size < 8 || std::memcmp(data, kPngSignature, 8) != 0) return problem = "not a PNG file", PngCheck::Damaged;
  if (size > kMaxPngBytes) return problem = "larger than any picture the game has", PngCheck::Damaged;
  size_t at = 8;
  bool header = false, palette = false, pixels = false;
  unsigned colourType = 0;
  for (;;) {
    // An empty chunk still takes 12 bytes: 4 each for length, type and checksum. at never passes
    // size, so the subtraction cannot wrap.
    if (size - at < 12) return problem = "the file ends before its last chunk (truncated)", PngCheck::Damaged;
    const uint32_t length = bigEndian(data + at);
    const uint8_t* type = data + at + 4;
    // The length is compared with the room that is left, not added to at first, so a huge value
    // cannot wrap around and pass.
    if (length > 0x7fffffffu || length > size - at - 12)
      return problem = "the file ends inside a chunk (truncated)", PngCheck::Damaged;
    const uint8_t* body = type + 4;
    // The checksum covers the type and the body but not the length, hence the 4 extra bytes.
    if (pngChecksum(type, size_t(length) + 4) != bigEndian(body + length))
      return problem = "a chunk's checksum does not match (damaged)", PngCheck::Damaged;
    const std::string name(reinterpret_cast<const char*>(type), 4);
    if (!header) {
      if (name != "IHDR" || length != 13) return problem = "no header chunk first", PngCheck::Damaged;
      const uint32_t w = bigEndian(body), h = bigEndian(body + 4);
      const unsigned depth = body[8];
      colourType = body[9];
      if (w == 0 || h == 0) return problem = "the header gives no size", PngCheck::Damaged;
      if (w > uint32_t(kMaxPictureSide) || h > uint32_t(kMaxPictureSide))
        return problem = "the header claims " + std::to_string(w) + " x " + std::to_string(h) + " pixels, more than " +
                         std::to_string(kMaxPictureSide) + " on a side",
               PngCheck::Damaged;
      // Bytes 10 to 12 are the compression, filter and interlace methods; only interlacing has two
      // values.
      if (!validDepth(colourType, depth) || body[10] != 0 || body[11] != 0 || body[12] > 1)
        return problem = "the header's format is not one PNG allows", PngCheck::Damaged;
      width = int(w), height = int(h);
      header = true;
    } else if (name == "PLTE") {
      palette = true;
    } else if (name == "IDAT") {
      if (colourType == 3 && !palette) return problem = "a palette picture without its palette", PngCheck::Damaged;
      // The decoder copies from a buffer it has not made yet when the first
      // data chunk is empty: such a file never reaches it.
      if (!pixels && length == 0) return problem = "the picture data begins with an empty chunk", PngCheck::Damaged;
      pixels = true;
    } else if (name == "IEND") {
      if (!pixels) return problem = "no picture data", PngCheck::Damaged;
      // Whatever follows the end chunk is not looked at.
      return PngCheck::Good;
    }
    // The header chunk has 13 bytes of body, so it moves at from 8 to 33.
    at += size_t(length) + 12;
  }
}

PngCheck checkPngFile(const std::string& path, int& width, int& height, std::string& problem,
                      std::vector<uint8_t>* kept) {
  std::vector<uint8_t> bytes;
  width = height = 0;
  // One byte over the limit, so that checkPng reports an oversized file as too large and not as
  // truncated.
  if (!readFileHead(path, kMaxPngBytes + 1, bytes)) return problem = "missing", PngCheck::Missing;
  const PngCheck check = checkPng(bytes.data(), bytes.size(), width, height, problem);
  // Handed over only when the check passed; otherwise the caller's vector keeps what it had.
  if (kept && check == PngCheck::Good) *kept = std::move(bytes);
  return check;
}

// The pixels come from stb_image's allocator, so they must go back through it and not through
// delete[].
void DecodedPixels::Free::operator()(uint8_t* p) const { stbi_image_free(p); }

bool decodeCheckedPng(const uint8_t* data, size_t size, DecodedPixels& out, std::string& problem) {
  int w = 0, h = 0, channels = 0;
  // The 4 asks for RGBA whatever the file stores, so a grey picture also takes four bytes a pixel.
  // The cast to int relies on checkPng having limited size to 2^28 bytes.
  out.rgba.reset(stbi_load_from_memory(data, int(size), &w, &h, &channels, 4));
  if (!out.rgba) {
    // The decoder does not always leave a reason.
    const char* reason = stbi_failure_reason();
    return problem = std::string("the picture data is damaged (") + (reason ? reason : "no reason given") + ")", false;
  }
  out.width = w, out.height = h;
  return true;
}

bool decodePng(const uint8_t* data, size_t size, Image& out, std::string& problem) {
  int w = 0, h = 0;
  if (checkPng(data, size, w, h, problem) != PngCheck::Good) return false;
  DecodedPixels decoded;
  if (!decodeCheckedPng(data, size, decoded, problem)) return false;
  // Written only after both stages succeeded, so a failed call leaves out as it was.
  out.width = decoded.width, out.height = decoded.height;
  out.rgba.assign(decoded.rgba.get(), decoded.rgba.get() + size_t(out.width) * size_t(out.height) * 4);
  return true;
}

bool decodePngFile(const std::string& path, Image& out, std::string& problem) {
  std::vector<uint8_t> bytes;
  if (!readFileHead(path, kMaxPngBytes + 1, bytes)) return problem = "missing", false;
  return decodePng(bytes.data(), bytes.size(), out, problem);
}

}  // namespace engine
