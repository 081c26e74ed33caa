#pragma once
// Shader programs for the renderer: GLSL ES 1.0 text compiled and linked on
// first use, a named cache so every picture of one kind shares one program,
// and the per-picture uniform values a picture is drawn with.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Texture;

// Attribute slots every program of the game is linked with.
enum VertexAttribute : unsigned { kAttributePosition = 0, kAttributeTexCoord = 1, kAttributeColor = 2 };

// Called when a new graphics context takes over: programs link again on it.
void newGraphicsContext();
uint64_t graphicsContextSerial();
// The alpha bits of what is drawn to (the window), asked once a context:
// a question to the driver waits for everything it was given before.
int windowAlphaBits();
// Tells it for the current context, where the system made the window and
// knows (nothing is asked then).
void knowWindowAlphaBits(int bits);

// A vertex and a fragment stage linked into one program. The text is kept
// and compiled on the current context the first time the program is used,
// so a program can be made (and cached) before there is anything to draw
// on. Fragment text without a precision statement gets "mediump float".
class ShaderProgram {
 public:
  ShaderProgram(std::string vertexSource, std::string fragmentSource);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;
  static std::shared_ptr<ShaderProgram> create(std::string vertexSource, std::string fragmentSource);

  // Compiles and links if needed; false (logged once) when the text is wrong.
  bool ensureLinked();
  // Hands the text to the driver to compile and link without waiting for
  // it (nor asking how it went): ensureLinked then only takes the result.
  void startLinking();
  // Whether the driver has finished what startLinking began, asked without
  // waiting where the driver can tell (true where it cannot, or when
  // nothing is under way).
  bool linkingDone();
  // The same for every program there is: a page starts them all ahead of
  // the frames that need them (whether any started), and draws no frame
  // until they are done and their results taken, one a frame (whether one
  // was): a driver may link only when asked how it went.
  static bool startLinkingAll();
  static bool allLinkingDone();
  static bool finishLinkingOne();
  unsigned glName() const { return program_; }
  // -1 when the program has no such active uniform.
  int uniformLocation(const std::string& name);
  // Uploads nine floats to the uniform at `location` as one 3 x 3 matrix,
  // as they are (no transposition); the program must be in use, as it is in
  // a uniform callback.
  void uploadMat3(int location, const float values[9]);
  // Changes each time the program is linked anew (uniform locations change with it).
  uint64_t linkSerial() const { return linkSerial_; }
  const std::string& vertexSource() const { return vertex_; }
  const std::string& fragmentSource() const { return fragment_; }
  // Last projection uploaded to this program (the renderer's bookkeeping).
  uint64_t projectionSerial = 0;

 private:
  std::string vertex_, fragment_;
  unsigned program_ = 0;
  uint64_t context_ = 0, linkSerial_ = 0;
  bool failed_ = false;
  // What startLinking began, on the context it began on (0: nothing).
  unsigned pendingVs_ = 0, pendingFs_ = 0, pendingProgram_ = 0;
  uint64_t pendingContext_ = 0;
  int polls_ = 0;
  void dropPending();
  std::map<std::string, int> locations_;
};

// Programs by name, shared by every picture that asks for the same name.
class ProgramCache {
 public:
  static ProgramCache& shared();
  std::shared_ptr<ShaderProgram> get(const std::string& name) const;
  void add(const std::string& name, std::shared_ptr<ShaderProgram> program);
  void remove(const std::string& name) { programs_.erase(name); }

 private:
  std::map<std::string, std::shared_ptr<ShaderProgram>> programs_;
};

// The sprite vertex stage: positions are already in world (design) space and
// only the projection "u_projection" is applied; it hands on "v_texCoord" and
// the premultiplied vertex colour "v_color". Textures are sampled from unit 0
// through the sampler "u_texture".
const char* standardSpriteVertexShader();
const char* standardSpriteFragmentShader();
// The standard program, cached as "sprite_program".
std::shared_ptr<ShaderProgram> standardSpriteProgram();
// Pictures as they are, untinted (no vertex colour), cached as "plain_program".
std::shared_ptr<ShaderProgram> plainPictureProgram();

// What one picture is drawn with: a program and its uniform values by name.
// A value or a callback set again under the same name replaces the earlier
// one. A callback runs each time the picture is drawn, with the program and
// the uniform's location.
class ProgramState {
 public:
  using UniformCallback = std::function<void(ShaderProgram&, int location)>;

  explicit ProgramState(std::shared_ptr<ShaderProgram> program);
  static std::shared_ptr<ProgramState> create(std::shared_ptr<ShaderProgram> program);
  ShaderProgram* program() const { return program_.get(); }

  void setUniform(const std::string& name, float value);
  void setUniformVec2(const std::string& name, float x, float y);
  void setUniformVec3(const std::string& name, float x, float y, float z);
  void setUniformVec4(const std::string& name, float x, float y, float z, float w);
  // Nine floats, handed to GL as they are (no transposition).
  void setUniformMat3(const std::string& name, const float values[9]);
  void setUniformCallback(const std::string& name, UniformCallback callback);
  // A second picture for the program to read: the sampler `name` reads the
  // texture from texture unit `unit` (1 or more; unit 0 is the sprite's own).
  void setUniformTexture(const std::string& name, std::shared_ptr<Texture> texture, int unit);

  // The stored values of a uniform (empty when unset or bound to a callback).
  std::vector<float> uniformValues(const std::string& name) const;
  bool hasCallback(const std::string& name) const;

  // Whether drawing through this state keeps a fully opaque texel fully
  // opaque, whatever lies beneath (a change of colour, say). Its pictures
  // then hide what they cover where they are opaque, as plain ones do, and
  // are drawn there without blending. Off unless set.
  void setKeepsOpaque(bool on) { keepsOpaque_ = on; }
  bool keepsOpaque() const { return keepsOpaque_; }

  // Uploads every value and runs every callback; the program must be in use.
  void apply();
  // Changes whenever anything the state would upload may have changed: a
  // value or callback set, a picture it reads drawn into. (A callback's
  // owner sets it again when what it uploads changes.)
  uint64_t fingerprint() const;

 private:
  enum class Kind { Float, Vec2, Vec3, Vec4, Mat3, Callback, Texture };
  struct Uniform {
    std::string name;
    Kind kind = Kind::Float;
    float values[9] = {};
    UniformCallback callback;
    std::shared_ptr<Texture> texture;
    int unit = 0;
    int location = -1;
    uint64_t locationSerial = 0;
  };
  Uniform& slot(const std::string& name, Kind kind);
  uint64_t serial_;
  void setValues(const std::string& name, Kind kind, const float* values, int count);

  std::shared_ptr<ShaderProgram> program_;
  std::vector<Uniform> uniforms_;
  bool keepsOpaque_ = false;
};

}  // namespace engine
