/*
 * Turns shader text into linked GL programs and uploads the uniform values that pictures draw
 * with. Work is split in two: one step hands the text to the driver without asking anything back,
 * and a later one takes the result, so the wait can be placed before the frames that need it. A
 * shared context serial ties it together: programs, half-done links and the alpha bits each
 * remember the serial they belong to and count as stale once it moves on. Uniform locations are
 * tied in the same way to a serial given out at every successful link. Uniform values live apart
 * from programs, so they outlast a lost context and are uploaded again after a relink.
 */
#include "engine/Shader.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/Log.h"
#include "engine/Texture.h"

namespace engine {

namespace {

// Starts at 1 because 0 in a program's context fields means that it belongs to no context yet.
uint64_t g_contextSerial = 1;
// Raised before it is handed out, so no linked program has serial 0 and a uniform whose stored
// serial is 0 looks its location up on first use.
uint64_t g_linkSerial = 0;

// GLSL ES wants a default float precision in the fragment stage; text that
// names none gets medium precision (desktop GLSL ignores the #ifdef block).
std::string withPrecision(const std::string& fragment) {
  // This is a bare text search: the word followed by a space, even inside a comment, counts as a
  // statement and leaves the text as it came.
  if (fragment.find("precision ") != std::string::npos) return fragment;
  static const char* header = "#ifdef GL_ES\nprecision mediump float;\n#endif\n";
  // A #version line must stay first.
  if (fragment.rfind("#version", 0) == 0) {
    // For "#version 100\nvoid main..." the newline is at index 12, so the first 13 characters stay
    // in front, then comes the header, then the rest.
    size_t eol = fragment.find('\n');
    if (eol == std::string::npos) return fragment + "\n" + header;
    return fragment.substr(0, eol + 1) + header + fragment.substr(eol + 1);
  }
  return header + fragment;
}

// Every program alive, so that their linking can start ahead of their first
// use. Never destroyed: programs cached in statics outlive any list of them.
std::vector<ShaderProgram*>& livePrograms() {
  static auto* all = new std::vector<ShaderProgram*>;
  return *all;
}

// The extension that lets a program's compiling be watched without waiting
// for it (its COMPLETION_STATUS query), once asked for on each context.
constexpr GLenum kCompletionStatus = 0x91B1;  // GL_COMPLETION_STATUS_KHR
bool watchableLinking() {
  static uint64_t askedOn = 0;
  static bool has = false;
  if (askedOn != g_contextSerial) {
    askedOn = g_contextSerial;
    const char* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // glGetString may return null, for instance with no context current; that counts as not having
    // the extension.
    has = all && std::strstr(all, "GL_KHR_parallel_shader_compile") != nullptr;
  }
  return has;
}

}  // namespace

// Raising the serial is all it takes to make every program stale. No GL names are deleted, since
// they went with the old context and the same numbers may soon name other objects on the new one.
void newGraphicsContext() { ++g_contextSerial; }
uint64_t graphicsContextSerial() { return g_contextSerial; }

namespace {
uint64_t g_alphaAskedOn = 0;
GLint g_alphaBits = 0;
}  // namespace

int windowAlphaBits() {
  if (g_alphaAskedOn != g_contextSerial) {
    g_alphaAskedOn = g_contextSerial;
    // Cleared first, so a query that fails leaves 0 rather than the previous context's answer.
    g_alphaBits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &g_alphaBits);
  }
  return g_alphaBits;
}

// Call it after newGraphicsContext: the value is filed under the serial of the moment, and a later
// raise makes windowAlphaBits ask the driver again.
void knowWindowAlphaBits(int bits) {
  g_alphaAskedOn = g_contextSerial;
  g_alphaBits = bits;
}

// Makes no GL call, so it works before any context exists. The list holds a plain pointer, which
// the destructor must take out again.
ShaderProgram::ShaderProgram(std::string vertexSource, std::string fragmentSource)
    : vertex_(std::move(vertexSource)), fragment_(withPrecision(fragmentSource)) {
  livePrograms().push_back(this);
}

ShaderProgram::~ShaderProgram() {
  auto& all = livePrograms();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
  dropPending();
  // Deleted only on the context that made it; on a later one the same number could be another
  // program.
  if (program_ && context_ == g_contextSerial) glDeleteProgram(program_);
}

std::shared_ptr<ShaderProgram> ShaderProgram::create(std::string vertexSource, std::string fragmentSource) {
  return std::make_shared<ShaderProgram>(std::move(vertexSource), std::move(fragmentSource));
}

void ShaderProgram::startLinking() {
  // A program whose link failed on this context also has context_ set, so it is not tried again
  // until the context changes.
  if (context_ == g_contextSerial || pendingContext_ == g_contextSerial) return;
  dropPending();
  // Recorded before anything is created: if GL refuses an object, the attempt still counts as
  // pending, and ensureLinked reports it instead of finding nothing begun.
  pendingContext_ = g_contextSerial;
  polls_ = 0;
  // Nothing is asked back here: the driver compiles and links meanwhile.
  auto stage = [](GLenum kind, const std::string& text) {
    GLuint shader = glCreateShader(kind);
    const char* source = text.c_str();
    if (shader) glShaderSource(shader, 1, &source, nullptr), glCompileShader(shader);
    return shader;
  };
  pendingVs_ = stage(GL_VERTEX_SHADER, vertex_);
  pendingFs_ = stage(GL_FRAGMENT_SHADER, fragment_);
  pendingProgram_ = glCreateProgram();
  if (!pendingVs_ || !pendingFs_ || !pendingProgram_) return;
  glAttachShader(pendingProgram_, pendingVs_);
  glAttachShader(pendingProgram_, pendingFs_);
  // Attribute slots take effect only at a link, so they have to be bound before glLinkProgram.
  glBindAttribLocation(pendingProgram_, kAttributePosition, "a_position");
  glBindAttribLocation(pendingProgram_, kAttributeTexCoord, "a_texCoord");
  glBindAttribLocation(pendingProgram_, kAttributeColor, "a_color");
  glLinkProgram(pendingProgram_);
}

bool ShaderProgram::linkingDone() {
  if (pendingContext_ != g_contextSerial || !pendingProgram_ || !watchableLinking()) return true;
  // A driver that never says (a broken extension) is not waited for long.
  if (++polls_ > 300) return true;
  // Starts as true so that a query that writes nothing cannot hold up the caller.
  GLint done = GL_TRUE;
  glGetProgramiv(pendingProgram_, kCompletionStatus, &done);
  return done != GL_FALSE;
}

void ShaderProgram::dropPending() {
  if (pendingContext_ == g_contextSerial) {
    if (pendingVs_) glDeleteShader(pendingVs_);
    if (pendingFs_) glDeleteShader(pendingFs_);
    if (pendingProgram_) glDeleteProgram(pendingProgram_);
  }
  pendingVs_ = pendingFs_ = pendingProgram_ = 0;
  pendingContext_ = 0;
}

bool ShaderProgram::startLinkingAll() {
  bool started = false;
  for (ShaderProgram* p : livePrograms()) {
    // The same test as in startLinking, repeated so that `started` tells of new work only: a
    // second call on the same context returns false and flushes nothing.
    if (p->context_ == g_contextSerial || p->pendingContext_ == g_contextSerial) continue;
    p->startLinking();
    started = true;
  }
  // Handed to the driver now, not at the end of the next frame.
  if (started) glFlush();
  return started;
}

bool ShaderProgram::finishLinkingOne() {
  for (ShaderProgram* p : livePrograms())
    if (p->pendingContext_ == g_contextSerial) {
      // ensureLinked clears the pending mark whether or not the link succeeds, so repeated calls
      // move through the list and end with false.
      p->ensureLinked();
      return true;
    }
  return false;
}

bool ShaderProgram::allLinkingDone() {
  // Stops at the first unfinished program, so those after it are not polled, nor their counts
  // raised, in that call.
  for (ShaderProgram* p : livePrograms())
    if (!p->linkingDone()) return false;
  return true;
}

bool ShaderProgram::ensureLinked() {
  // The outcome is remembered for each context, failure included, so a wrong text is compiled and
  // logged once per context.
  if (context_ == g_contextSerial) return program_ != 0;
  // A program of an earlier context is gone with that context.
  program_ = 0;
  locations_.clear();
  // A fresh program starts with its uniforms at zero, so the record of a projection uploaded to
  // the old one no longer holds.
  projectionSerial = 0;
  startLinking();
  // Must follow startLinking, which returns at once when context_ is already the current serial.
  context_ = g_contextSerial;
  // The names move into locals and the fields are cleared, so this call alone owns them and
  // dropPending cannot delete them a second time.
  const GLuint vs = pendingVs_, fs = pendingFs_, program = pendingProgram_;
  pendingVs_ = pendingFs_ = pendingProgram_ = 0;
  pendingContext_ = 0;
  // One question to the driver: a stage that does not compile fails the link
  // too, and only then are the stages asked why.
  GLint ok = 0;
  // This may wait for the driver to finish. If any of the three objects was not created, ok stays
  // 0 and the failure path runs.
  if (vs && fs && program) glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    bool stageFailed = false;
    for (GLuint shader : {vs, fs}) {
      GLint compiled = 0;
      if (shader) glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
      if (compiled) continue;
      char info[1024] = {};
      if (shader) glGetShaderInfoLog(shader, sizeof info, nullptr, info);
      logLine("%s shader does not compile: %s", shader == vs ? "vertex" : "fragment", info);
      stageFailed = true;
      break;
    }
    if (!stageFailed && program) {
      char info[1024] = {};
      glGetProgramInfoLog(program, sizeof info, nullptr, info);
      logLine("shader program does not link: %s", info);
    }
  }
  // A shader still attached is only marked for deletion and goes with its program; the linked
  // program does not need it. The logs above had to be read first.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
  if (!ok) {
    if (program) glDeleteProgram(program);
    failed_ = true;
    return false;
  }
  program_ = program;
  // A new number makes every ProgramState using this program look its uniform locations up again.
  linkSerial_ = ++g_linkSerial;
  // Every sampler of the game reads texture unit 0, where a link leaves
  // every uniform (nothing to set, nor to ask the driver).
  return true;
}

// Does not link by itself: before ensureLinked has succeeded the answer is -1 and is not stored.
// Once linked, a -1 from the driver is stored too, so an absent uniform is asked for once per
// link.
int ShaderProgram::uniformLocation(const std::string& name) {
  if (!program_) return -1;
  auto it = locations_.find(name);
  if (it != locations_.end()) return it->second;
  int location = glGetUniformLocation(program_, name.c_str());
  locations_[name] = location;
  return location;
}

// GL reads the nine floats by columns: values[0] to values[2] are the first column.
void ShaderProgram::uploadMat3(int location, const float values[9]) {
  glUniformMatrix3fv(location, 1, GL_FALSE, values);
}

ProgramCache& ProgramCache::shared() {
  static ProgramCache cache;
  return cache;
}

std::shared_ptr<ShaderProgram> ProgramCache::get(const std::string& name) const {
  auto it = programs_.find(name);
  return it == programs_.end() ? nullptr : it->second;
}

// Replaces an earlier program of that name; pictures already holding the old one keep it alive and
// go on using it.
void ProgramCache::add(const std::string& name, std::shared_ptr<ShaderProgram> program) {
  programs_[name] = std::move(program);
}

const char* standardSpriteVertexShader() {
  return "attribute vec4 a_position;\n"
         "attribute vec2 a_texCoord;\n"
         "attribute vec4 a_color;\n"
         "uniform mat4 u_projection;\n"
         "varying vec2 v_texCoord;\n"
         "varying vec4 v_color;\n"
         "void main() {\n"
         "  gl_Position = u_projection * a_position;\n"
         "  v_texCoord = a_texCoord;\n"
         "  v_color = a_color;\n"
         "}\n";
}

// The colour is premultiplied, so one product applies tint and opacity: an opaque red texel (1, 0,
// 0, 1) times (0.5, 0.5, 0.5, 0.5) gives (0.5, 0, 0, 0.5).
const char* standardSpriteFragmentShader() {
  return "#ifdef GL_ES\n"
         "precision mediump float;\n"
         "#endif\n"
         "varying vec2 v_texCoord;\n"
         "varying vec4 v_color;\n"
         "uniform sampler2D u_texture;\n"
         "void main() {\n"
         "  gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;\n"
         "}\n";
}

std::shared_ptr<ShaderProgram> standardSpriteProgram() {
  ProgramCache& cache = ProgramCache::shared();
  auto program = cache.get("sprite_program");
  if (!program) {
    program = ShaderProgram::create(standardSpriteVertexShader(), standardSpriteFragmentShader());
    cache.add("sprite_program", program);
  }
  return program;
}

// The fragment text names no precision and relies on the constructor to add it. The text has no
// a_color; GL accepts the binding made for it in startLinking and ignores it.
std::shared_ptr<ShaderProgram> plainPictureProgram() {
  ProgramCache& cache = ProgramCache::shared();
  auto program = cache.get("plain_program");
  if (!program) {
    program = ShaderProgram::create(
        "attribute vec4 a_position;\n"
        "attribute vec2 a_texCoord;\n"
        "uniform mat4 u_projection;\n"
        "varying vec2 v_texCoord;\n"
        "void main() {\n"
        "  gl_Position = u_projection * a_position;\n"
        "  v_texCoord = a_texCoord;\n"
        "}\n",
        "varying vec2 v_texCoord;\n"
        "uniform sampler2D u_texture;\n"
        "void main() {\n"
        "  gl_FragColor = texture2D(u_texture, v_texCoord);\n"
        "}\n");
    cache.add("plain_program", program);
  }
  return program;
}

namespace {
// One counter serves all states, so two states never share a serial, even when one is created
// where another was freed.
uint64_t nextStateSerial() {
  static std::atomic<uint64_t> serial{0};
  return ++serial;
}
}  // namespace

ProgramState::ProgramState(std::shared_ptr<ShaderProgram> program)
    : serial_(nextStateSerial()), program_(std::move(program)) {}

// With no textures this is the serial itself. Each texture's content serial is mixed in because
// drawing into a texture does not pass through slot and so leaves serial_ as it was.
uint64_t ProgramState::fingerprint() const {
  uint64_t f = serial_;
  for (const Uniform& u : uniforms_)
    if (u.texture) f = (f ^ u.texture->contentSerial) * 0x100000001b3ull + uint64_t(u.unit);
  return f;
}

std::shared_ptr<ProgramState> ProgramState::create(std::shared_ptr<ShaderProgram> program) {
  return std::make_shared<ProgramState>(std::move(program));
}

// Takes a new serial on every call, even if the value set is the same as before. The reference
// returned holds only until the next call, as push_back may move the uniforms.
ProgramState::Uniform& ProgramState::slot(const std::string& name, Kind kind) {
  serial_ = nextStateSerial();
  auto it = std::find_if(uniforms_.begin(), uniforms_.end(), [&](const Uniform& u) { return u.name == name; });
  if (it == uniforms_.end()) {
    uniforms_.push_back(Uniform{});
    it = uniforms_.end() - 1;
    it->name = name;
  } else if (kind != Kind::Callback) {
    it->callback = nullptr;
  }
  it->kind = kind;
  return *it;
}

void ProgramState::setValues(const std::string& name, Kind kind, const float* values, int count) {
  Uniform& u = slot(name, kind);
  // The values are copied, so callers may pass local arrays; count must not exceed the 9 floats a
  // uniform holds.
  std::memcpy(u.values, values, sizeof(float) * size_t(count));
}

void ProgramState::setUniform(const std::string& name, float value) { setValues(name, Kind::Float, &value, 1); }

void ProgramState::setUniformVec2(const std::string& name, float x, float y) {
  const float v[2] = {x, y};
  setValues(name, Kind::Vec2, v, 2);
}

void ProgramState::setUniformVec3(const std::string& name, float x, float y, float z) {
  const float v[3] = {x, y, z};
  setValues(name, Kind::Vec3, v, 3);
}

void ProgramState::setUniformVec4(const std::string& name, float x, float y, float z, float w) {
  const float v[4] = {x, y, z, w};
  setValues(name, Kind::Vec4, v, 4);
}

void ProgramState::setUniformMat3(const std::string& name, const float values[9]) {
  setValues(name, Kind::Mat3, values, 9);
}

void ProgramState::setUniformCallback(const std::string& name, UniformCallback callback) {
  slot(name, Kind::Callback).callback = std::move(callback);
}

void ProgramState::setUniformTexture(const std::string& name, std::shared_ptr<Texture> texture, int unit) {
  Uniform& u = slot(name, Kind::Texture);
  u.texture = std::move(texture);
  // Units below 1 are raised to 1, because unit 0 carries the sprite's own picture.
  u.unit = std::max(1, unit);
}

std::vector<float> ProgramState::uniformValues(const std::string& name) const {
  for (const Uniform& u : uniforms_) {
    if (u.name != name) continue;
    switch (u.kind) {
      case Kind::Float: return {u.values[0]};
      case Kind::Vec2: return {u.values, u.values + 2};
      case Kind::Vec3: return {u.values, u.values + 3};
      case Kind::Vec4: return {u.values, u.values + 4};
      case Kind::Mat3: return {u.values, u.values + 9};
      case Kind::Callback:
      case Kind::Texture: return {};
    }
  }
  return {};
}

bool ProgramState::hasCallback(const std::string& name) const {
  for (const Uniform& u : uniforms_)
    if (u.name == name) return u.kind == Kind::Callback;
  return false;
}

// Does not link: with no program, or one not linked, it uploads nothing. A callback must not set a
// new name on this same state, since that could move the uniforms being looped over.
void ProgramState::apply() {
  if (!program_ || !program_->glName()) return;
  for (Uniform& u : uniforms_) {
    if (u.locationSerial != program_->linkSerial()) {
      u.location = program_->uniformLocation(u.name);
      u.locationSerial = program_->linkSerial();
    }
    // A uniform the program lacks is skipped whole: its callback does not run and its texture is
    // not bound.
    if (u.location < 0) continue;
    switch (u.kind) {
      case Kind::Float: glUniform1f(u.location, u.values[0]); break;
      case Kind::Vec2: glUniform2fv(u.location, 1, u.values); break;
      case Kind::Vec3: glUniform3fv(u.location, 1, u.values); break;
      case Kind::Vec4: glUniform4fv(u.location, 1, u.values); break;
      case Kind::Mat3: program_->uploadMat3(u.location, u.values); break;
      case Kind::Callback:
        if (u.callback) u.callback(*program_, u.location);
        break;
      case Kind::Texture:
        // Bound on its own unit; unit 0, the renderer's, is active again after.
        glActiveTexture(GLenum(GL_TEXTURE0 + u.unit));
        glBindTexture(GL_TEXTURE_2D, u.texture ? u.texture->glName : 0);
        glUniform1i(u.location, u.unit);
        glActiveTexture(GL_TEXTURE0);
        break;
    }
  }
}

}  // namespace engine
