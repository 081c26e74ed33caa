#pragma once
// Pictures loaded from PNG files, shared through a cache keyed by file name.
// A texture knows its size as soon as it is found (from the PNG header); its
// pixels are decoded by worker threads from that moment on (so a screen's
// pictures decode side by side while it is built) and handed to the graphics
// card by the renderer.
//
// Many pictures are whole-screen canvases with a small drawing on them, so a
// decoded picture keeps only the box around its non-transparent pixels, plus
// one clear texel on each side where the canvas has room (so that smooth
// sampling at the box's edge fades out exactly as on the canvas). Sizes,
// frames and texture coordinates given by everyone else stay those of the
// whole canvas; the renderer maps them onto the kept box.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Image.h"

namespace engine {

struct Texture {
  std::string name;           // file name, or a made-up name for render targets
  std::string path;           // where the PNG lives; empty for pictures made in memory
  int width = 0, height = 0;  // the whole canvas
  // The PNG's bytes as they were read and checked when the picture was first
  // named, so that decoding does not read the file again; dropped once decoded.
  std::vector<uint8_t> file;
  // Premultiplied RGBA, top row first, covering the kept box (or the whole
  // canvas when keptWidth is 0); none until decoded, none once on the card.
  // A picture made in memory has them in `pixels`. A decoded file keeps them
  // in the decoder's own buffer, premultiplied and trimmed where they lie:
  // a background's three megabytes are never copied on their way to the card.
  std::vector<uint8_t> pixels;
  DecodedPixels decodedPixels;
  const uint8_t* storedPixels() const { return decodedPixels.rgba ? decodedPixels.rgba.get() : pixels.data(); }
  size_t storedPixelBytes() const {
    return decodedPixels.rgba ? size_t(decodedPixels.width) * size_t(decodedPixels.height) * 4 : pixels.size();
  }
  bool hasPixels() const { return storedPixelBytes() > 0; }
  // Once on the card: the pixels go. A decoded file's buffer is freed by a
  // decoding thread, since handing megabytes back to the system takes a
  // millisecond or two that the drawing thread has better uses for.
  void dropPixels();
  // The kept box, in canvas pixels from the top-left (set by decoding a file).
  int keptX = 0, keptY = 0, keptWidth = 0, keptHeight = 0;
  // Pieces of the kept box in bands of rows, each band cut to the runs of
  // columns that can show anything (smooth sampling's reach included): a
  // figure or a frame is drawn as a stack of narrower quads rather than one
  // box. Empty when one box does.
  struct Band {
    int y0, y1, x0, x1;  // canvas pixels, ends excluded
  };
  std::vector<Band> bands;
  // Boxes of texels that are wholly opaque and stay so under smooth sampling
  // (one texel in from every edge that is not): what the picture draws
  // there hides whatever lies beneath. One box at most in each band of rows.
  std::vector<Band> opaque;
  bool blank = false;  // decoded, and not one pixel shows
  bool decoded = false;
  unsigned glName = 0;  // the renderer's texture object, 0 while not uploaded
  int glFilter = 0;     // the sampling it is set to (0: not known)
  bool antialias = true;
  // Changes whenever what the picture shows may have changed (uploaded, drawn
  // into). Numbers are never reused, so a texture made where an old one was
  // is never taken for it.
  uint64_t contentSerial = nextContentSerial();
  void contentChanged() { contentSerial = nextContentSerial(); }
  static uint64_t nextContentSerial();

  Size size() const { return {float(width), float(height)}; }
  bool trimmed() const { return keptWidth > 0; }
  int storedWidth() const { return trimmed() ? keptWidth : width; }
  int storedHeight() const { return trimmed() ? keptHeight : height; }
  // Bytes of the stored pixels (on the card once uploaded).
  size_t bytes() const { return size_t(storedWidth()) * size_t(storedHeight()) * 4; }
  // Decodes the PNG if that has not happened yet (or waits for the worker
  // decoding it); false when it cannot be read. Call from the game's thread.
  bool ensureDecoded();
  // Whether ensureDecoded() would return at once.
  bool decodeFinished() const { return decoded || path.empty() || state_.load() == kDone; }
  // Whether a thread is decoding it at this moment.
  bool decodingElsewhere() const { return state_.load() == kBusy; }
  // Starts decoding on a worker thread (TextureCache::get does this).
  static void decodeSoon(const std::shared_ptr<Texture>& texture);
  // Whether there are no decoding threads here (a browser page without
  // them): pictures then decode on the game's thread.
  static bool decodesWhenDrawn();
  ~Texture();

  // Worker side: decodes if nobody has started yet.
  void decodeIfIdle();

  // The card lost its copy (the graphics context was lost): a picture from
  // a file decodes and uploads again when it is next drawn.
  void forgetCard();

 private:
  static constexpr int kIdle = 0, kBusy = 1, kDone = 2;
  void decodeFile();
  void findBands(const std::vector<uint8_t>& shown, int w, int x0, int x1, int y0, int y1);
  void findOpaque(const std::vector<uint8_t>& solid, int w, int h);
  std::atomic<int> state_{kIdle};
  std::string problem_;  // why the file could not be decoded, logged by the game's thread
  bool failed_ = false;
};

// A rectangle of a texture that a sprite shows (the whole picture, or a
// piece of an atlas). The rectangle is in pixels, origin top-left.
struct SpriteFrame {
  std::shared_ptr<Texture> texture;
  Rect rect;
  bool rotated = false;
};

class TextureCache {
 public:
  static TextureCache& shared();
  // Directory that picture names are looked up in.
  void setRoot(std::string dir) { root_ = std::move(dir); }
  const std::string& root() const { return root_; }
  // The texture of a picture file; nullptr (logged once per name) when missing.
  std::shared_ptr<Texture> get(const std::string& name);
  // Forgets every texture that no node uses any more. The freed memory goes
  // back to the system after the next frame is drawn (walking the heap for it
  // is no work for a screen being built or a brush stroke).
  void removeUnused();
  // Whether pictures went since the last call: memory to hand back.
  bool takeMemoryToGiveBack() { return std::exchange(memoryToGiveBack_, false); }
  void clear() { textures_.clear(); }
  // After a lost graphics context: every picture goes to the card again.
  void forgetCard() {
    for (auto& entry : textures_) entry.second->forgetCard();
  }
  // Bytes of decoded pictures held by live textures (in memory or on the card).
  size_t memoryBytes() const;
  size_t count() const { return textures_.size(); }
  std::string resolve(const std::string& name) const;
  // Called by the renderer to free card memory when a texture goes.
  static void (*releaseGpu)(unsigned glName);

 private:
  std::string root_ = ".";
  std::map<std::string, std::shared_ptr<Texture>> textures_;
  std::map<std::string, bool> reportedMissing_;
  bool memoryToGiveBack_ = false;
};

// Named frames, looked up before picture files when a sprite changes picture.
class SpriteFrameCache {
 public:
  static SpriteFrameCache& shared();
  void add(const std::string& name, SpriteFrame frame) { frames_[name] = std::move(frame); }
  const SpriteFrame* find(const std::string& name) const;
  void remove(const std::string& name) { frames_.erase(name); }
  void clear() { frames_.clear(); }

 private:
  std::map<std::string, SpriteFrame> frames_;
};

}  // namespace engine
