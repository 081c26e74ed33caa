// bloom_shrink ASSET_DIR MANIFEST_DIR|LIST
//
// Makes the freshly drawn pictures small for the desktop and the browser
// alike. Flat cartoon art needs few colours: each picture named in
// MANIFEST_DIR/art.txt (or in the list LIST, the same format: the build
// shrinks the pictures of each unit as soon as they are drawn) is reduced to a palette of at most 256 colours with
// libimagequant and written as an indexed PNG at zlib's best compression.
// The drawing as it came from the generator is kept in ASSET_DIR/.drawn/
// (never shipped) so that the tests can compare the two.
//
// A picture keeps its exact alpha edges and stays within a fixed step of its
// drawing (Closeness.h): the few pixels the palette lets down are mended.
// When 256 colours cannot keep that promise, even without dithering, or
// keep it only in more bytes, the picture stays as it was drawn.
#include <libimagequant.h>
#include <png.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/common/Parallel.h"
#include "Closeness.h"

namespace fs = std::filesystem;

namespace {

struct Rgba {
  int w = 0, h = 0;
  std::vector<uint8_t> px;  // straight alpha
};

Rgba readPng(const fs::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) throw std::runtime_error(file.string() + ": not a PNG");
  image.format = PNG_FORMAT_RGBA;
  Rgba out;
  out.w = int(image.width), out.h = int(image.height);
  out.px.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.px.data(), 0, nullptr))
    throw std::runtime_error(file.string() + ": " + image.message);
  return out;
}

// An indexed picture: a palette (entries with alpha below 255 first, as a
// PNG's transparency chunk wants them) and one index a pixel.
struct Indexed {
  std::vector<liq_color> palette;
  std::vector<uint8_t> index;
};

// Writes with libpng's full interface, for the best compression; indexed
// rows compress best unfiltered.
void writePng(const fs::path& file, int w, int h, const Indexed& pic) {
  FILE* f = std::fopen(file.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + file.string());
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  std::vector<png_bytep> rows(static_cast<size_t>(h));
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    throw std::runtime_error("cannot write " + file.string());
  }
  png_init_io(png, f);
  png_set_compression_level(png, 9);
  png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> colours;
  std::vector<png_byte> alphas;
  for (const liq_color& c : pic.palette) {
    colours.push_back({c.r, c.g, c.b});
    if (c.a < 255) alphas.push_back(c.a);
  }
  png_set_PLTE(png, info, colours.data(), int(colours.size()));
  if (!alphas.empty()) png_set_tRNS(png, info, alphas.data(), int(alphas.size()), nullptr);
  png_set_filter(png, 0, PNG_FILTER_NONE);
  for (int y = 0; y < h; ++y) rows[size_t(y)] = const_cast<png_bytep>(&pic.index[size_t(y) * size_t(w)]);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  if (std::fclose(f) != 0) throw std::runtime_error("cannot write " + file.string());
}

const uint8_t* bytes(const liq_color& c) { return &c.r; }

// Puts the palette's translucent entries first and renumbers the pixels.
void translucentFirst(Indexed& pic) {
  std::vector<int> order(pic.palette.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return (pic.palette[size_t(a)].a < 255) > (pic.palette[size_t(b)].a < 255); });
  std::vector<uint8_t> renumber(order.size());
  std::vector<liq_color> sorted;
  for (size_t i = 0; i < order.size(); ++i) {
    renumber[size_t(order[i])] = uint8_t(i);
    sorted.push_back(pic.palette[size_t(order[i])]);
  }
  pic.palette = std::move(sorted);
  for (uint8_t& i : pic.index) i = renumber[i];
}

// The palette colour nearest to `want` on the same side of both alpha
// edges, and its step; -1 when there is none.
int nearest(const std::vector<liq_color>& palette, const uint8_t* want, int& step) {
  int best = -1;
  step = 1 << 30;
  for (size_t c = 0; c < palette.size(); ++c) {
    const uint8_t* have = bytes(palette[c]);
    if (!shrink::sameEdge(want, have)) continue;
    const int s = shrink::pixelStep(want, have);
    if (s < step) best = int(c), step = s;
  }
  return best;
}

// Mends the pixels the palette let down: a pixel that lost an alpha edge
// (fully transparent or fully opaque) or strayed beyond the step allowed
// moves to the nearest colour that keeps the promise. Pixels no colour
// serves bring their own: the worst of them joins the palette, and so on
// while there is room. Returns false when 256 colours cannot keep it.
bool mend(const Rgba& drawn, Indexed& pic) {
  const size_t n = size_t(drawn.w) * size_t(drawn.h);
  std::vector<size_t> astray;
  for (size_t i = 0; i < n; ++i) {
    const uint8_t* want = &drawn.px[i * 4];
    const uint8_t* have = bytes(pic.palette[pic.index[i]]);
    if (shrink::sameEdge(want, have) && shrink::pixelStep(want, have) <= shrink::kMostStep) continue;
    int step = 0;
    const int best = nearest(pic.palette, want, step);
    if (best >= 0 && step <= shrink::kMostStep)
      pic.index[i] = uint8_t(best);
    else
      astray.push_back(i);
  }
  while (!astray.empty()) {
    if (pic.palette.size() >= 256) return false;
    size_t worst = astray.front();
    int worstStep = -1;
    for (size_t i : astray) {
      int step = 0;
      if (nearest(pic.palette, &drawn.px[i * 4], step) < 0) step = 1 << 30;
      if (step > worstStep) worst = i, worstStep = step;
    }
    const uint8_t* w = &drawn.px[worst * 4];
    pic.palette.push_back({w[0], w[1], w[2], w[3]});
    std::vector<size_t> still;
    for (size_t i : astray) {
      int step = 0;
      const int best = nearest(pic.palette, &drawn.px[i * 4], step);
      if (best >= 0 && step <= shrink::kMostStep)
        pic.index[i] = uint8_t(best);
      else
        still.push_back(i);
    }
    astray = std::move(still);
  }
  return true;
}

// The picture in at most 256 colours, dithered when `dither` is above 0;
// false when libimagequant cannot reach the quality asked for.
bool quantise(const Rgba& drawn, float dither, Indexed& out) {
  liq_attr* attr = liq_attr_create();
  liq_set_quality(attr, 80, 98);
  liq_set_speed(attr, 3);
  liq_set_max_colors(attr, 232);  // room for the colours that mend() may add
  liq_image* image = liq_image_create_rgba(attr, drawn.px.data(), drawn.w, drawn.h, 0);
  liq_result* result = nullptr;
  bool ok = image && liq_image_quantize(image, attr, &result) == LIQ_OK;
  if (ok) {
    liq_set_dithering_level(result, dither);
    out.index.resize(size_t(drawn.w) * size_t(drawn.h));
    ok = liq_write_remapped_image(result, image, out.index.data(), out.index.size()) == LIQ_OK;
    const liq_palette* pal = liq_get_palette(result);
    out.palette.assign(pal->entries, pal->entries + pal->count);
    liq_result_destroy(result);
  }
  if (image) liq_image_destroy(image);
  liq_attr_destroy(attr);
  return ok;
}

// Shrinks one picture in place; true when it became indexed. Of the
// pictures that keep the promise (dithered or undithered) the smallest file
// wins, if it is smaller than the drawing itself: dithering makes a smooth
// gradient truer, but its noise can cost more bytes than it saves.
bool shrinkOne(const fs::path& dir, const std::string& name) {
  const fs::path file = dir / name, kept = dir / ".drawn" / name, tmp = dir / (name + ".shrinking");
  fs::rename(file, kept);
  const Rgba drawn = readPng(kept);
  uintmax_t best = fs::file_size(kept);
  bool indexed = false;
  for (float dither : {1.0f, 0.0f}) {
    Indexed pic;
    if (!quantise(drawn, dither, pic) || !mend(drawn, pic)) continue;
    translucentFirst(pic);
    writePng(tmp, drawn.w, drawn.h, pic);
    if (fs::file_size(tmp) >= best) continue;
    best = fs::file_size(tmp);
    fs::rename(tmp, file);
    indexed = true;
  }
  fs::remove(tmp);
  if (!indexed) fs::copy_file(kept, file, fs::copy_options::overwrite_existing);
  return indexed;
}

std::vector<std::string> pictureNames(const fs::path& list) {
  std::ifstream in(list);
  if (!in) throw std::runtime_error("cannot read " + list.string());
  std::vector<std::string> names;
  for (std::string line; std::getline(in, line);) {
    const std::string name = line.substr(0, line.find('\t'));
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0) names.push_back(name);
  }
  return names;
}

uintmax_t folderBytes(const fs::path& dir, const std::vector<std::string>& names) {
  uintmax_t total = 0;
  for (const auto& n : names) total += fs::file_size(dir / n);
  return total;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bloom_shrink ASSET_DIR MANIFEST_DIR|LIST\n");
    return 2;
  }
  const fs::path dir = argv[1], manifest = argv[2];
  try {
    const std::vector<std::string> names = pictureNames(fs::is_directory(manifest) ? manifest / "art.txt" : manifest);
    fs::create_directories(dir / ".drawn");
    std::atomic<int> indexed{0};
    std::vector<std::function<void()>> jobs;
    for (const auto& name : names)
      jobs.emplace_back([&, name] {
        if (shrinkOne(dir, name)) ++indexed;
      });
    const std::vector<std::string> errors = toolkit::runParallel(jobs);
    for (const auto& e : errors) std::fprintf(stderr, "bloom_shrink: %s\n", e.c_str());
    if (!errors.empty()) return 1;
    std::printf("bloom_shrink: %zu pictures (%d in a palette) from %.1f MB to %.1f MB\n", names.size(), indexed.load(),
                double(folderBytes(dir / ".drawn", names)) / 1e6, double(folderBytes(dir, names)) / 1e6);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bloom_shrink: %s\n", e.what());
    return 1;
  }
  return 0;
}
