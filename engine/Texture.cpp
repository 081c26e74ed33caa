#include "engine/Texture.h"

#include <stb_image.h>

#include "engine/Log.h"

namespace engine {

void (*TextureCache::releaseGpu)(unsigned) = nullptr;

Texture::~Texture() {
  if (glName && TextureCache::releaseGpu) TextureCache::releaseGpu(glName);
}

bool Texture::ensureDecoded() {
  if (decoded) return !pixels.empty() || glName != 0;
  decoded = true;
  if (path.empty()) return !pixels.empty();
  int w = 0, h = 0, channels = 0;
  unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!data) {
    logLine("picture \"%s\" cannot be decoded: %s", name.c_str(), stbi_failure_reason());
    return false;
  }
  width = w, height = h;
  pixels.assign(data, data + size_t(w) * size_t(h) * 4);
  stbi_image_free(data);
  for (size_t i = 0; i < pixels.size(); i += 4) {
    unsigned a = pixels[i + 3];
    if (a == 255) continue;
    for (int c = 0; c < 3; ++c) pixels[i + c] = uint8_t((pixels[i + c] * a + 127) / 255);
  }
  return true;
}

TextureCache& TextureCache::shared() {
  static TextureCache cache;
  return cache;
}

std::string TextureCache::resolve(const std::string& name) const {
  if (!name.empty() && name[0] == '/') return name;
  return root_ + "/" + name;
}

std::shared_ptr<Texture> TextureCache::get(const std::string& name) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  auto texture = std::make_shared<Texture>();
  texture->name = name;
  texture->path = resolve(name);
  int channels = 0;
  if (name.empty() || !stbi_info(texture->path.c_str(), &texture->width, &texture->height, &channels)) {
    if (!reportedMissing_[name]) {
      reportedMissing_[name] = true;
      logLine("missing picture \"%s\"", name.c_str());
    }
    return nullptr;
  }
  textures_[name] = texture;
  return texture;
}

void TextureCache::removeUnused() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.use_count() == 1)
      it = textures_.erase(it);
    else
      ++it;
  }
}

size_t TextureCache::memoryBytes() const {
  size_t total = 0;
  for (auto& [name, t] : textures_)
    if (t->decoded) total += t->bytes();
  return total;
}

SpriteFrameCache& SpriteFrameCache::shared() {
  static SpriteFrameCache cache;
  return cache;
}

const SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
  auto it = frames_.find(name);
  return it == frames_.end() ? nullptr : &it->second;
}

}  // namespace engine
