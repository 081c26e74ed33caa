#pragma once
// A render texture: an offscreen picture that nodes are drawn into, and at
// the same time a sprite showing that picture upright wherever it is placed
// (the paint level's canvas, the dress-up photo). Its size is given in
// design units; each unit is `scale` pixels. Nodes drawn into it keep their
// place in the world: the target shows the part of the world from its
// origin (by default world (0, 0)) at its bottom-left corner.
// Without a graphics context (tests that draw nothing) it is an empty
// picture of the right size on which every drawing call does nothing.
//
// Its pixels live on the graphics card only. Idle time, a resized, hidden or
// backgrounded window leave them alone; when the graphics context itself is
// lost and the target has to be made anew, its owner's refill redraws what
// it held (the paint canvas replays its cover and every stamp).
#include <functional>
#include <memory>
#include <string>

#include "engine/Image.h"
#include "engine/Sprite.h"

namespace engine {

class RenderTarget : public Sprite {
 public:
  RenderTarget(int width, int height, float scale = 1);
  ~RenderTarget() override;
  static std::unique_ptr<RenderTarget> create(int width, int height, float scale = 1);

  const char* kind() const override { return "render-texture"; }
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  // False when there was no graphics context to make it on.
  bool valid();
  // The world point at the picture's bottom-left corner (a target that
  // holds only part of the screen).
  void setOrigin(Vec2 worldBottomLeft) { origin_ = worldBottomLeft; }
  Vec2 origin() const { return origin_; }
  // Called (between begin and end) whenever the picture is made again on a
  // new graphics context, after it has been cleared to transparent.
  void setRefill(std::function<void(RenderTarget&)> refill) { refill_ = std::move(refill); }

  // Fills the whole picture (colour as given, premultiplied like everything drawn).
  void clear(float r, float g, float b, float a);
  // Drawing goes to the picture between begin and end; targets nest.
  void begin();
  // Draws a node with its children at its place in the world.
  void drawNode(Node& node);
  // Finishes what was drawn and returns to the previous framebuffer and viewport.
  void end();
  void flush();

  // The picture, top row first, colours premultiplied.
  Image readImage();
  // With alpha the colours are stored straight; without, as opaque RGB.
  bool savePng(const std::string& path, bool withAlpha);

  std::shared_ptr<Texture> sharedTexture() const { return texture_; }
  void draw(Renderer& renderer, const Transform& toWorld) override;

 private:
  bool make();

  int width_, height_, pixelWidth_, pixelHeight_;
  Vec2 origin_;
  std::shared_ptr<Texture> texture_;
  std::function<void(RenderTarget&)> refill_;
  bool madeBefore_ = false;
  unsigned framebuffer_ = 0;
  uint64_t context_ = 0;
  bool active_ = false;
};

}  // namespace engine
