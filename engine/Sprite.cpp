/*
 * Holds which part of which texture a node shows and keeps the node's content size in step with
 * it. The initialisers funnel into the three-argument initWithTexture, while setPicture and
 * setSpriteFrame write the frame directly. Names are looked up among the sprite frames first, then
 * as textures. Drawing is left to the renderer, which receives the sprite itself.
 */
#include "engine/Sprite.h"

#include "engine/Log.h"
#include "engine/Renderer.h"

namespace engine {

Sprite::Sprite() { setAnchor({0.5f, 0.5f}); }
Sprite::~Sprite() = default;

std::unique_ptr<Sprite> Sprite::create(const std::string& picture) {
  auto sprite = std::make_unique<Sprite>();
  sprite->initWithFile(picture);
  return sprite;
}

std::unique_ptr<Sprite> Sprite::createWithFrame(const SpriteFrame& frame) {
  auto sprite = std::make_unique<Sprite>();
  sprite->initWithSpriteFrame(&frame);
  return sprite;
}

bool Sprite::initWithFile(const std::string& picture) {
  // Set before the lookup, so the requested name survives a failed load and is not replaced by the
  // texture's own name.
  pictureName_ = picture;
  if (const SpriteFrame* f = SpriteFrameCache::shared().find(picture)) return initWithSpriteFrame(f);
  auto texture = TextureCache::shared().get(picture);
  if (!texture) return false;
  return initWithTexture(texture, Rect{{0, 0}, texture->size()}, false);
}

// Goes straight to the texture cache: the rectangle refers to the picture file, so sprite frames
// of that name are not considered.
bool Sprite::initWithFile(const std::string& picture, const Rect& rect) {
  pictureName_ = picture;
  auto texture = TextureCache::shared().get(picture);
  if (!texture) return false;
  return initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(std::shared_ptr<Texture> texture) {
  if (!texture) {
    logLine("Invalid texture for sprite");
    return false;
  }
  Rect whole{{0, 0}, texture->size()};
  return initWithTexture(std::move(texture), whole);
}

bool Sprite::initWithTexture(std::shared_ptr<Texture> texture, const Rect& rect) {
  return initWithTexture(std::move(texture), rect, false);
}

bool Sprite::initWithTexture(std::shared_ptr<Texture> texture, const Rect& rect, bool rotated) {
  if (!texture) {
    logLine("Invalid texture for sprite");
    return false;
  }
  // The name has to be read before the next line moves the texture away.
  if (pictureName_.empty()) pictureName_ = texture->name;
  frame_ = SpriteFrame{std::move(texture), rect, rotated};
  // A rotated frame lies on its side in the texture, so a 40 by 100 rectangle gives a content size
  // of 100 by 40.
  setContentSize(rotated ? Size{rect.size.height, rect.size.width} : rect.size);
  return true;
}

bool Sprite::initWithSpriteFrame(const SpriteFrame* frame) {
  if (!frame) return false;
  return initWithTexture(frame->texture, frame->rect, frame->rotated);
}

void Sprite::setPicture(const std::string& picture) {
  // The texture test lets a picture that failed to load be tried again under the same name.
  if (picture == pictureName_ && frame_.texture) return;
  if (const SpriteFrame* f = SpriteFrameCache::shared().find(picture)) {
    setSpriteFrame(*f, picture);
    return;
  }
  pictureName_ = picture;
  auto texture = TextureCache::shared().get(picture);
  if (!texture) {
    frame_ = {};
    setContentSize({});
    return;
  }
  frame_ = SpriteFrame{texture, Rect{{0, 0}, texture->size()}, false};
  setContentSize(texture->size());
}

void Sprite::setSpriteFrame(const SpriteFrame& frame, const std::string& name) {
  frame_ = frame;
  // An empty name leaves the previous one in place, and setPicture compares against that name.
  if (!name.empty()) pictureName_ = name;
  setContentSize(frame.rotated ? Size{frame.rect.size.height, frame.rect.size.width} : frame.rect.size);
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
  if (frame_.texture) renderer.drawSprite(*this, toWorld);
}

}  // namespace engine
