/*
 * Draws sprites through one cached hue-rotating shader program and keeps each sprite's colour
 * matrix in step with its hue and opacity. The texture inits end in the three-argument one, which
 * on success resets the hue, attaches a fresh program state and works out the first matrix and
 * alpha. Later changes come through setHue or updateDisplayedColor, which rebuild the matrix from
 * scratch, and a callback uploads what mat_ holds when it runs. The free functions compose that
 * matrix from turns about single axes.
 */
#include "SpriteWithHue.h"

#include <cmath>
#include <cstring>

#include "engine/Log.h"

using engine::Rect;
using engine::SpriteFrame;
using engine::Texture;

// The three axis helpers take a sine and a cosine, not an angle, so negating rs alone gives the
// inverse turn. They set all nine cells, so mat may start uninitialised.
void xRotateMat(float mat[3][3], float rs, float rc) {
  mat[0][0] = 1, mat[0][1] = 0, mat[0][2] = 0;
  mat[1][0] = 0, mat[1][1] = rc, mat[1][2] = rs;
  mat[2][0] = 0, mat[2][1] = -rs, mat[2][2] = rc;
}

void yRotateMat(float mat[3][3], float rs, float rc) {
  mat[0][0] = rc, mat[0][1] = 0, mat[0][2] = -rs;
  mat[1][0] = 0, mat[1][1] = 1, mat[1][2] = 0;
  mat[2][0] = rs, mat[2][1] = 0, mat[2][2] = rc;
}

void zRotateMat(float mat[3][3], float rs, float rc) {
  mat[0][0] = rc, mat[0][1] = rs, mat[0][2] = 0;
  mat[1][0] = -rs, mat[1][1] = rc, mat[1][2] = 0;
  mat[2][0] = 0, mat[2][1] = 0, mat[2][2] = 1;
}

void matrixMult(float a[3][3], float b[3][3], float out[3][3]) {
  // Writing straight into out would spoil cells that later sums still read: hueMatrix passes mat
  // as both b and out.
  float tmp[3][3];
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) tmp[y][x] = b[y][0] * a[0][x] + b[y][1] * a[1][x] + b[y][2] * a[2][x];
  std::memcpy(out, tmp, sizeof tmp);
}

void hueMatrix(float mat[3][3], float angle) {
  // Turn the grey diagonal onto the z axis, rotate about z, turn back.
  const float xs = 1.0f / 1.41421354f, xc = xs;
  // After the x turn the row vector (1, 1, 1) has become (1, 0, 1.414); this sine of -0.577 and
  // the cosine of 0.816 then take it to (0, 0, 1.732), which lies on the z axis.
  const float ys = -1.0f / 1.73205078f;
  const float yc = float(1.4142135623730951 / double(1.73205078f));
  float tmp[3][3];
  xRotateMat(mat, xs, xc);
  yRotateMat(tmp, ys, yc);
  // Each product puts the new turn on the right, so for row vectors the turns apply in the order
  // written. With an angle of 2 pi / 3 the first row, where red goes, ends near (0, 1, 0), which
  // is green.
  matrixMult(tmp, mat, mat);
  const float sn = float(std::sin(double(angle))), cs = float(std::cos(double(angle)));
  zRotateMat(tmp, sn, cs);
  matrixMult(tmp, mat, mat);
  yRotateMat(tmp, -ys, yc);
  matrixMult(tmp, mat, mat);
  xRotateMat(tmp, -xs, xc);
  matrixMult(tmp, mat, mat);
}

void premultiplyAlpha(float mat[3][3], float alpha) {
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) mat[y][x] *= alpha;
}

// Only alpha is multiplied by u_alpha here, because u_hue already carries the opacity for the
// colour; scaling rgb again would darken a half-faded picture twice.
const char* colorRotationShaderBody() {
  return "#ifdef GL_ES\n"
         "precision mediump float;\n"
         "#endif\n"
         "varying vec2 v_texCoord;\n"
         "uniform sampler2D u_texture;\n"
         "uniform mat3 u_hue;\n"
         "uniform float u_alpha;\n"
         "void main() {\n"
         "  vec4 pixColor = texture2D(u_texture, v_texCoord);\n"
         "  vec3 rgbColor = u_hue * pixColor.rgb;\n"
         "  gl_FragColor = vec4(rgbColor, pixColor.a * u_alpha);\n"
         "}\n";
}

namespace {

template <class Init>
std::unique_ptr<SpriteWithHue> made(Init init) {
  // If init fails, the unique_ptr destroys the half-built sprite and the caller gets null.
  auto sprite = std::make_unique<SpriteWithHue>();
  if (!init(*sprite)) return nullptr;
  return sprite;
}

}  // namespace

std::unique_ptr<SpriteWithHue> SpriteWithHue::create(const std::string& filename) {
  return made([&](SpriteWithHue& s) { return s.initWithFile(filename); });
}

std::unique_ptr<SpriteWithHue> SpriteWithHue::create(const std::string& filename, const Rect& rect) {
  return made([&](SpriteWithHue& s) { return s.initWithFile(filename, rect); });
}

std::unique_ptr<SpriteWithHue> SpriteWithHue::createWithTexture(std::shared_ptr<Texture> texture) {
  return made([&](SpriteWithHue& s) { return s.initWithTexture(texture); });
}

std::unique_ptr<SpriteWithHue> SpriteWithHue::createWithTexture(std::shared_ptr<Texture> texture, const Rect& rect,
                                                                bool rotated) {
  return made([&](SpriteWithHue& s) { return s.initWithTexture(texture, rect, rotated); });
}

std::unique_ptr<SpriteWithHue> SpriteWithHue::createWithSpriteFrame(const SpriteFrame* frame) {
  if (!frame) return nullptr;
  return made([&](SpriteWithHue& s) { return s.initWithSpriteFrame(frame); });
}

std::unique_ptr<SpriteWithHue> SpriteWithHue::createWithSpriteFrameName(const std::string& name) {
  const SpriteFrame* frame = engine::SpriteFrameCache::shared().find(name);
  if (!frame) {
    engine::logLine("Invalid spriteFrameName: %s", name.c_str());
    return nullptr;
  }
  return createWithSpriteFrame(frame);
}

SpriteWithHue::~SpriteWithHue() = default;

void SpriteWithHue::updateDisplayedColor() {
  // The base goes first so that both updates read the opacity as it leaves it.
  Sprite::updateDisplayedColor();
  updateColorMatrix();
  updateAlpha();
}

bool SpriteWithHue::initWithTexture(std::shared_ptr<Texture> texture) {
  if (!texture) {
    engine::logLine("Invalid texture for sprite");
    return false;
  }
  // The size must be read before the next line moves the texture away.
  const Rect whole{{0, 0}, texture->size()};
  return initWithTexture(std::move(texture), whole);
}

bool SpriteWithHue::initWithTexture(std::shared_ptr<Texture> texture, const Rect& rect) {
  return initWithTexture(std::move(texture), rect, false);
}

bool SpriteWithHue::initWithTexture(std::shared_ptr<Texture> texture, const Rect& rect, bool rotated) {
  const bool ok = Sprite::initWithTexture(std::move(texture), rect, rotated);
  if (ok) {
    // The hue is reset before initShader computes the first matrix from it, so a hue set before a
    // successful init is lost.
    setupDefaultSettings();
    initShader();
  }
  return ok;
}

bool SpriteWithHue::initWithSpriteFrame(const SpriteFrame* frame) {
  if (!frame) return false;
  const bool ok = initWithTexture(frame->texture, frame->rect);
  if (ok) setSpriteFrame(*frame);
  return ok;
}

void SpriteWithHue::setupDefaultSettings() { hue_ = 0; }

void SpriteWithHue::initShader() {
  engine::ProgramCache& cache = engine::ProgramCache::shared();
  std::shared_ptr<engine::ShaderProgram> program = cache.get("hue_program");
  if (!program) {
    program = engine::ShaderProgram::create(engine::standardSpriteVertexShader(), shaderBody());
    cache.add("hue_program", program);
  }
  // The program is shared, but each sprite needs its own state, since u_hue and u_alpha differ
  // from sprite to sprite.
  auto state = engine::ProgramState::create(program);
  // A turned colour keeps a texel's alpha (times the opacity, 1 when whole):
  // an opaque dress hides the girl beneath it.
  state->setKeepsOpaque(true);
  setProgramState(std::move(state));
  // This must follow setProgramState, as the updates write their uniforms only when a state is
  // attached.
  updateDisplayedColor();
}

const char* SpriteWithHue::shaderBody() { return colorRotationShaderBody(); }

void SpriteWithHue::setHue(float hue) {
  hue_ = hue;
  updateColorMatrix();
}

float SpriteWithHue::getAlpha() const { return float(displayedOpacity()) / 255.0f; }

void SpriteWithHue::updateColorMatrix() {
  hueMatrix(mat_, hue_);
  // Opacity 128 gives an alpha of about 0.502, so at hue 0 the diagonal becomes about 0.502.
  // Because hueMatrix has just refilled mat_, repeated calls do not compound the scaling.
  premultiplyAlpha(mat_, getAlpha());
  // The callback captures this, so the state must not invoke it after the sprite is gone.
  if (engine::ProgramState* state = programState())
    state->setUniformCallback(
        "u_hue", [this](engine::ShaderProgram& program, int uniform) { hueUniformCallback(program, uniform); });
}

void SpriteWithHue::updateAlpha() {
  if (engine::ProgramState* state = programState()) state->setUniform("u_alpha", getAlpha());
}

void SpriteWithHue::hueUniformCallback(engine::ShaderProgram& program, int uniform) {
  program.uploadMat3(uniform, &mat_[0][0]);
}
