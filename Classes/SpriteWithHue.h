#pragma once
// A picture whose colours can be turned round the colour wheel: the dresses,
// hair, lips and eye shadow that the player recolours with a slider. Every
// such picture is drawn through the one shared "hue_program", whose
// fragment stage multiplies each texel's colour by a 3 x 3 rotation about
// the grey axis; the matrix (already scaled by the picture's opacity) is
// recomputed here whenever the hue or the opacity changes and is uploaded
// as "u_hue" each time the picture is drawn, with "u_alpha" beside it.
// The picture's tint colour plays no part.
#include <memory>
#include <string>

#include "engine/Shader.h"
#include "engine/Sprite.h"

class SpriteWithHue : public engine::Sprite {
 public:
  // Each returns nothing when there is no picture to show.
  static std::unique_ptr<SpriteWithHue> create(const std::string& filename);
  static std::unique_ptr<SpriteWithHue> create(const std::string& filename, const engine::Rect& rect);
  static std::unique_ptr<SpriteWithHue> createWithTexture(std::shared_ptr<engine::Texture> texture);
  static std::unique_ptr<SpriteWithHue> createWithTexture(std::shared_ptr<engine::Texture> texture,
                                                          const engine::Rect& rect, bool rotated = false);
  static std::unique_ptr<SpriteWithHue> createWithSpriteFrame(const engine::SpriteFrame* frame);
  static std::unique_ptr<SpriteWithHue> createWithSpriteFrameName(const std::string& name);

  ~SpriteWithHue() override;
  const char* kind() const override { return "hue-sprite"; }

  void updateDisplayedColor() override;
  bool initWithTexture(std::shared_ptr<engine::Texture> texture) override;
  bool initWithTexture(std::shared_ptr<engine::Texture> texture, const engine::Rect& rect) override;
  bool initWithTexture(std::shared_ptr<engine::Texture> texture, const engine::Rect& rect, bool rotated) override;
  bool initWithSpriteFrame(const engine::SpriteFrame* frame) override;

  // Radians; 2 pi is a full turn, red turns towards green.
  void setHue(float hue);
  float getHue() const { return hue_; }
  // The displayed opacity as 0..1.
  float getAlpha() const;
  // Row-major, already multiplied by getAlpha().
  const float (&colorMatrix() const)[3][3] { return mat_; }

 protected:
  virtual void setupDefaultSettings();
  virtual void initShader();
  virtual const char* shaderBody();
  void updateColorMatrix();
  void updateAlpha();
  void hueUniformCallback(engine::ShaderProgram& program, int uniform);

 private:
  float hue_ = 0;
  float mat_[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
};

// 3 x 3 matrices, row-major, [row][column].
void xRotateMat(float mat[3][3], float rs, float rc);
void yRotateMat(float mat[3][3], float rs, float rc);
void zRotateMat(float mat[3][3], float rs, float rc);
// out := b * a; out may be a or b.
void matrixMult(float a[3][3], float b[3][3], float out[3][3]);
// The rotation by `angle` radians about the grey diagonal (1, 1, 1).
void hueMatrix(float mat[3][3], float angle);
void premultiplyAlpha(float mat[3][3], float alpha);
// The fragment stage of "hue_program".
const char* colorRotationShaderBody();
