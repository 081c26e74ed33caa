#pragma once
// A picture on screen: a textured quad showing a picture file or a named
// sprite frame. Its content size is the picture's size, its anchor the
// centre. A picture that cannot be found leaves an empty sprite of size zero.
#include <memory>
#include <string>

#include "engine/Node.h"
#include "engine/Texture.h"

namespace engine {

class ProgramState;

// Blend factors, by the values GL gives them.
enum BlendFactor : unsigned {
  kBlendZero = 0,
  kBlendOne = 1,
  kBlendSourceAlpha = 0x0302,
  kBlendOneMinusSourceAlpha = 0x0303,
};

// How a picture's colours combine with what lies beneath; the default suits
// premultiplied pictures.
struct BlendFunc {
  unsigned src = kBlendOne;
  unsigned dst = kBlendOneMinusSourceAlpha;
  bool operator==(const BlendFunc&) const = default;
};

// Adds nothing and takes away what lies beneath by the picture's alpha (an eraser).
inline constexpr BlendFunc kBlendErase{kBlendZero, kBlendOneMinusSourceAlpha};

struct ColorMask {
  bool r = true, g = true, b = true, a = true;
  bool operator==(const ColorMask&) const = default;
};

class Sprite : public Node {
 public:
  Sprite();
  ~Sprite() override;

  // A sprite showing a picture file (or a sprite frame of that name).
  static std::unique_ptr<Sprite> create(const std::string& picture);
  static std::unique_ptr<Sprite> createWithFrame(const SpriteFrame& frame);

  const char* kind() const override { return "sprite"; }

  // Initialisers: false when there is nothing to show.
  bool initWithFile(const std::string& picture);
  bool initWithFile(const std::string& picture, const Rect& rect);
  virtual bool initWithTexture(std::shared_ptr<Texture> texture);
  virtual bool initWithTexture(std::shared_ptr<Texture> texture, const Rect& rect);
  virtual bool initWithTexture(std::shared_ptr<Texture> texture, const Rect& rect, bool rotated);
  virtual bool initWithSpriteFrame(const SpriteFrame* frame);

  // Shows another picture file or sprite frame, keeping position and scale.
  void setPicture(const std::string& picture);
  void setSpriteFrame(const SpriteFrame& frame, const std::string& name = {});
  const std::string& pictureName() const { return pictureName_; }
  const SpriteFrame& frame() const { return frame_; }
  Texture* texture() const { return frame_.texture.get(); }

  void setBlendFunc(BlendFunc b) { blend_ = b; }
  BlendFunc blendFunc() const { return blend_; }
  void setColorMask(ColorMask m) { colorMask_ = m; }
  ColorMask colorMask() const { return colorMask_; }
  void setFlipX(bool f) { flipX_ = f; }
  void setFlipY(bool f) { flipY_ = f; }
  bool flipX() const { return flipX_; }
  bool flipY() const { return flipY_; }

  // Shader program state; null means the renderer's standard sprite program.
  void setProgramState(std::shared_ptr<ProgramState> state) { programState_ = std::move(state); }
  ProgramState* programState() const { return programState_.get(); }

  void draw(Renderer& renderer, const Transform& toWorld) override;

 private:
  std::string pictureName_;
  SpriteFrame frame_;
  BlendFunc blend_;
  ColorMask colorMask_;
  bool flipX_ = false, flipY_ = false;
  std::shared_ptr<ProgramState> programState_;
};

}  // namespace engine
