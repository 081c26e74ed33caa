#pragma once
// Pictures loaded from PNG files, shared through a cache keyed by file name.
// A texture knows its size as soon as it is found (from the PNG header); its
// pixels are decoded on first use and handed to the graphics card by the
// renderer.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace engine {

struct Texture {
  std::string name;  // file name, or a made-up name for render targets
  std::string path;  // where the PNG lives; empty for pictures made in memory
  int width = 0, height = 0;
  // Premultiplied RGBA, top row first; empty until decoded or once on the card.
  std::vector<uint8_t> pixels;
  bool decoded = false;
  unsigned glName = 0;  // the renderer's texture object, 0 while not uploaded
  bool antialias = true;

  Size size() const { return {float(width), float(height)}; }
  size_t bytes() const { return size_t(width) * size_t(height) * 4; }
  // Decodes the PNG if that has not happened yet; false when it cannot be read.
  bool ensureDecoded();
  ~Texture();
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
  // Forgets every texture that no node uses any more.
  void removeUnused();
  void clear() { textures_.clear(); }
  // Bytes of decoded pictures held by live textures.
  size_t memoryBytes() const;
  size_t count() const { return textures_.size(); }
  std::string resolve(const std::string& name) const;
  // Called by the renderer to free card memory when a texture goes.
  static void (*releaseGpu)(unsigned glName);

 private:
  std::string root_ = ".";
  std::map<std::string, std::shared_ptr<Texture>> textures_;
  std::map<std::string, bool> reportedMissing_;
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
