/*
 * Keeps a framebuffer and the texture it draws into, and shows that texture as a sprite. Neither
 * exists on the card until make creates them; clearing, drawing and reading call make first, and
 * it builds both anew when the graphics context has changed. begin and end push and pop the
 * renderer's target, with active_ marking the time between; clear and drawNode do this themselves
 * when called outside such a pair.
 */
#include "engine/RenderTarget.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Shader.h"

namespace engine {

namespace {
int g_targets = 0;
}

RenderTarget::RenderTarget(int width, int height, float scale)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixelWidth_(std::max(1, int(std::lround(width_ * scale)))),
      pixelHeight_(std::max(1, int(std::lround(height_ * scale)))) {
  texture_ = std::make_shared<Texture>();
  texture_->name = "render-target-" + std::to_string(++g_targets);
  texture_->width = pixelWidth_;
  texture_->height = pixelHeight_;
  texture_->decoded = true;
  initWithTexture(texture_, Rect{{0, 0}, texture_->size()}, false);
  // The frame is in pixels but the node in design units: at scale 2 a target 100 wide has a frame
  // 200 wide.
  setContentSize({float(width_), float(height_)});
}

RenderTarget::~RenderTarget() {
  if (context_ == graphicsContextSerial()) {
    // popTarget flushes, so it runs while the framebuffer still exists. The texture is not deleted
    // here, since sharedTexture may have given it to others.
    if (active_ && Renderer::current()) Renderer::current()->popTarget();
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  } else {
    // Made on a context that is gone: its names mean nothing any more.
    texture_->glName = 0;
  }
}

std::unique_ptr<RenderTarget> RenderTarget::create(int width, int height, float scale) {
  return std::make_unique<RenderTarget>(width, height, scale);
}

bool RenderTarget::valid() { return make(); }

bool RenderTarget::make() {
  if (framebuffer_ && context_ == graphicsContextSerial()) return true;
  Renderer* renderer = Renderer::current();
  if (!renderer) return false;
  context_ = graphicsContextSerial();
  GLuint texture = makeCardTexture(GL_LINEAR), framebuffer = 0;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixelWidth_, pixelHeight_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
  // make can run in the middle of a frame, so the renderer's target is bound again, and its record
  // of GL state, stale since makeCardTexture bound another texture, is dropped.
  glBindFramebuffer(GL_FRAMEBUFFER, renderer->currentTarget());
  renderer->invalidateState();
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    logLine("render target %dx%d cannot be made (status 0x%x)", pixelWidth_, pixelHeight_, status);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    return false;
  }
  framebuffer_ = framebuffer;
  texture_->glName = texture;
  texture_->glFilter = GL_LINEAR;
  // framebuffer_ must be set by now: clear calls make again, which then returns at once. The new
  // storage has undefined content until this.
  clear(0, 0, 0, 0);
  const bool remade = madeBefore_;
  madeBefore_ = true;
  if (remade && refill_) {
    const bool outside = !active_;
    if (outside) begin();
    refill_(*this);
    if (outside) end();
  }
  return true;
}

void RenderTarget::clear(float r, float g, float b, float a) {
  if (!make()) return;
  Renderer& renderer = *Renderer::current();
  const bool outside = !active_;
  if (outside) renderer.pushTarget(framebuffer_, pixelWidth_, pixelHeight_, {float(width_), float(height_)}, origin_);
  // Quads already queued must be drawn first, or they would land on top of the cleared picture.
  renderer.flush();
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  renderer.invalidateState();
  glClearColor(r, g, b, a);
  glClear(GL_COLOR_BUFFER_BIT);
  texture_->contentChanged();
  if (outside) renderer.popTarget();
}

// A repeated begin is ignored, so the first end closes the target however many begins came before.
void RenderTarget::begin() {
  if (active_ || !make()) return;
  Renderer::current()->pushTarget(framebuffer_, pixelWidth_, pixelHeight_, {float(width_), float(height_)}, origin_);
  active_ = true;
}

void RenderTarget::drawNode(Node& node) {
  Renderer* renderer = Renderer::current();
  if (!renderer || !make()) return;
  const bool outside = !active_;
  if (outside) begin();
  node.visit(*renderer, node.parent() ? node.parent()->nodeToWorld() : Transform{});
  if (outside) end();
}

void RenderTarget::end() {
  if (!active_) return;
  active_ = false;
  texture_->contentChanged();
  if (Renderer* renderer = Renderer::current()) renderer->popTarget();
}

void RenderTarget::flush() {
  if (Renderer* renderer = Renderer::current()) renderer->flush();
}

Image RenderTarget::readImage() {
  // With nothing to read, the picture is all zero, that is transparent, in the right size.
  if (!make()) return Image{pixelWidth_, pixelHeight_, std::vector<uint8_t>(size_t(pixelWidth_) * pixelHeight_ * 4)};
  Renderer& renderer = *Renderer::current();
  renderer.flush();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  Image image = readFramebuffer(pixelWidth_, pixelHeight_, false);
  glBindFramebuffer(GL_FRAMEBUFFER, renderer.currentTarget());
  return image;
}

bool RenderTarget::savePng(const std::string& path, bool withAlpha) {
  Image image = readImage();
  // Without alpha the premultiplied colours stay, which looks like the picture laid over black.
  return engine::savePng(withAlpha ? unpremultiplied(image) : image, path, withAlpha);
}

void RenderTarget::draw(Renderer& renderer, const Transform& toWorld) {
  // A picture never draws into itself.
  if (active_ || !make()) return;
  // The size is passed because the frame's own is in pixels.
  renderer.drawSprite(*this, toWorld, contentSize());
}

}  // namespace engine
