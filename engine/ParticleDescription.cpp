#include "engine/ParticleDescription.h"

#include <rapidxml/rapidxml.hpp>
#include <sys/stat.h>
#include <stb_image.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <vector>

#include "engine/FileRead.h"
#include "engine/Image.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxEmbeddedBytes = size_t(4) << 20;
constexpr size_t kMaxDescriptionBytes = size_t(16) << 20;

constexpr unsigned kGlOne = 1, kGlSrcAlpha = 0x0302;

bool isBlendFactor(unsigned f) { return f == 0 || f == 1 || (f >= 0x0300 && f <= 0x0308); }

// The number-valued keys and where they go.
std::map<std::string, float*> numberKeys(ParticleDescription& d) {
  return {
      {"duration", &d.duration},
      {"emissionRate", &d.emissionRate},
      {"particleLifespan", &d.life},
      {"particleLifespanVariance", &d.lifeVariance},
      {"angle", &d.angle},
      {"angleVariance", &d.angleVariance},
      {"sourcePositionVariancex", &d.sourceVariance.x},
      {"sourcePositionVariancey", &d.sourceVariance.y},
      {"speed", &d.speed},
      {"speedVariance", &d.speedVariance},
      {"gravityx", &d.gravity.x},
      {"gravityy", &d.gravity.y},
      {"radialAcceleration", &d.radialAcceleration},
      {"radialAccelVariance", &d.radialAccelerationVariance},
      {"radialAccelerationVariance", &d.radialAccelerationVariance},
      {"tangentialAcceleration", &d.tangentialAcceleration},
      {"tangentialAccelVariance", &d.tangentialAccelerationVariance},
      {"tangentialAccelerationVariance", &d.tangentialAccelerationVariance},
      {"maxRadius", &d.maxRadius},
      {"maxRadiusVariance", &d.maxRadiusVariance},
      {"minRadius", &d.minRadius},
      {"minRadiusVariance", &d.minRadiusVariance},
      {"rotatePerSecond", &d.rotatePerSecond},
      {"rotatePerSecondVariance", &d.rotatePerSecondVariance},
      {"startParticleSize", &d.startSize},
      {"startParticleSizeVariance", &d.startSizeVariance},
      {"finishParticleSize", &d.finishSize},
      {"finishParticleSizeVariance", &d.finishSizeVariance},
      {"rotationStart", &d.rotationStart},
      {"rotationStartVariance", &d.rotationStartVariance},
      {"rotationEnd", &d.rotationEnd},
      {"rotationEndVariance", &d.rotationEndVariance},
      {"startColorRed", &d.startColor.r},
      {"startColorGreen", &d.startColor.g},
      {"startColorBlue", &d.startColor.b},
      {"startColorAlpha", &d.startColor.a},
      {"startColorVarianceRed", &d.startColorVariance.r},
      {"startColorVarianceGreen", &d.startColorVariance.g},
      {"startColorVarianceBlue", &d.startColorVariance.b},
      {"startColorVarianceAlpha", &d.startColorVariance.a},
      {"finishColorRed", &d.finishColor.r},
      {"finishColorGreen", &d.finishColor.g},
      {"finishColorBlue", &d.finishColor.b},
      {"finishColorAlpha", &d.finishColor.a},
      {"finishColorVarianceRed", &d.finishColorVariance.r},
      {"finishColorVarianceGreen", &d.finishColorVariance.g},
      {"finishColorVarianceBlue", &d.finishColorVariance.b},
      {"finishColorVarianceAlpha", &d.finishColorVariance.a},
      {"yCoordFlipped", &d.yCoordFlipped},
  };
}

// Whole-number keys, read as numbers and checked afterwards.
struct Whole {
  float maxParticles = -1, emitterType = 0, positionType = 0, rotationIsDir = 0;
  float blendSource = float(kGlSrcAlpha), blendDestination = 0x0303;
};

std::map<std::string, float*> wholeKeys(Whole& w) {
  return {{"maxParticles", &w.maxParticles},   {"emitterType", &w.emitterType},
          {"positionType", &w.positionType},   {"rotationIsDir", &w.rotationIsDir},
          {"blendFuncSource", &w.blendSource}, {"blendFuncDestination", &w.blendDestination}};
}

std::string trimmed(const char* text, size_t size) {
  std::string s(text, size);
  const char* space = " \t\r\n";
  size_t a = s.find_first_not_of(space);
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(space) - a + 1);
}

// A plist value as a number: <real>, <integer>, <string> holding a number, <true/>, <false/>.
bool readNumber(const rapidxml::xml_node<>* value, float& out) {
  std::string tag(value->name(), value->name_size());
  if (tag == "true") return out = 1, true;
  if (tag == "false") return out = 0, true;
  if (tag != "real" && tag != "integer" && tag != "string") return false;
  std::string text = trimmed(value->value(), value->value_size());
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(text.c_str(), &end);
  if (errno != 0 || *end != '\0' || !std::isfinite(v)) return false;
  out = float(v);
  return true;
}

int base64Digit(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+' || c == '-') return 62;
  if (c == '/' || c == '_') return 63;
  return -1;
}

bool decodeBase64(const std::string& text, std::vector<unsigned char>& out) {
  unsigned bits = 0;
  int count = 0;
  bool padding = false;
  for (char c : text) {
    if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
    if (c == '=') {
      padding = true;
      continue;
    }
    int d = base64Digit(c);
    if (d < 0 || padding) return false;
    bits = (bits << 6) | unsigned(d);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out.push_back((unsigned char)((bits >> count) & 0xff));
    }
  }
  return !out.empty();
}

// Unpacks gzip or zlib data; anything else is passed through (a bare PNG).
bool inflate(const std::vector<unsigned char>& in, std::vector<unsigned char>& out, std::string& problem) {
  const size_t n = in.size();
  size_t start = 0;
  int zlibHeader = 0;
  if (n >= 2 && in[0] == 0x1f && in[1] == 0x8b) {
    if (n < 18 || in[2] != 8) return problem = "embedded picture: bad gzip header", false;
    const unsigned flags = in[3];
    size_t p = 10;
    if (flags & 4) {
      if (p + 2 > n) return problem = "embedded picture: bad gzip header", false;
      p += 2 + (size_t(in[p]) | size_t(in[p + 1]) << 8);
    }
    for (unsigned bit : {8u, 16u})
      if (flags & bit) {
        while (p < n && in[p] != 0) ++p;
        ++p;
      }
    if (flags & 2) p += 2;
    if (p >= n) return problem = "embedded picture: bad gzip header", false;
    start = p;
  } else if (n >= 2 && (in[0] & 0x0f) == 8 && ((unsigned(in[0]) << 8) | in[1]) % 31 == 0) {
    zlibHeader = 1;
  } else {
    out = in;
    return true;
  }
  // Unpacked into a buffer that grows up to a limit: a few bytes of packed
  // data can claim gigabytes, and no particle picture comes near this.
  const char* packed = reinterpret_cast<const char*>(in.data() + start);
  const int packedLength = int(std::min<size_t>(n - start, size_t(kMaxEmbeddedBytes)));
  for (size_t room = 64 * 1024;; room *= 4) {
    room = std::min(room, kMaxEmbeddedBytes);
    out.resize(room);
    char* into = reinterpret_cast<char*>(out.data());
    const int got = zlibHeader ? stbi_zlib_decode_buffer(into, int(room), packed, packedLength)
                               : stbi_zlib_decode_noheader_buffer(into, int(room), packed, packedLength);
    if (got >= 0) {
      out.resize(size_t(got));
      return true;
    }
    if (room == kMaxEmbeddedBytes) break;
  }
  out.clear();
  return problem = "embedded picture: corrupt compressed data, or more than 4 MiB unpacked", false;
}

std::shared_ptr<Texture> embeddedTexture(const std::string& base64, const std::string& name, std::string& problem) {
  std::vector<unsigned char> packed, png;
  if (!decodeBase64(base64, packed)) return problem = "embedded picture: bad base64", nullptr;
  if (!inflate(packed, png, problem)) return nullptr;
  Image image;
  std::string why;
  if (!decodePng(png.data(), png.size(), image, why)) return problem = "embedded picture: " + why, nullptr;
  auto texture = std::make_shared<Texture>();
  texture->name = name;
  texture->width = image.width, texture->height = image.height;
  texture->pixels = std::move(image.rgba);
  for (size_t i = 0; i < texture->pixels.size(); i += 4) {
    unsigned a = texture->pixels[i + 3];
    for (int c = 0; c < 3; ++c) texture->pixels[i + c] = uint8_t((texture->pixels[i + c] * a + 127) / 255);
  }
  texture->decoded = true;
  return texture;
}

// The named picture, looked for next to the description, then under the picture root.
// `found` tells a picture that is there but cannot be read from a missing one.
std::shared_ptr<Texture> namedTexture(const std::string& name, const fs::path& descriptionDir, bool& found) {
  if (name.empty()) return nullptr;
  TextureCache& cache = TextureCache::shared();
  const std::string underRoot = fs::path(cache.resolve(name)).lexically_normal().string();
  const std::string beside = (descriptionDir / name).lexically_normal().string();
  for (const std::string& path : {beside, underRoot}) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) continue;
    found = true;
    return cache.get(path == underRoot ? name : path);
  }
  return nullptr;
}

// A file name without any directory part: no slash, no backslash, not "." or
// "..", no control bytes. Anything else could reach outside the game's files.
bool plainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.size() > 255) return false;
  for (unsigned char c : name)
    if (c < 0x20 || c == '/' || c == '\\' || c == 0x7f) return false;
  return true;
}

// What follows a name's last slash or backslash.
std::string lastPart(const std::string& name) {
  const size_t cut = name.find_last_of("/\\");
  return cut == std::string::npos ? name : name.substr(cut + 1);
}

// A name fit for a log line: control bytes shown as '?'.
std::string printable(std::string text) {
  if (text.size() > 80) text = text.substr(0, 80) + "...";
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return text;
}

const rapidxml::xml_node<>* findDict(const rapidxml::xml_document<>& doc) {
  const rapidxml::xml_node<>* root = doc.first_node();
  if (!root) return nullptr;
  if (std::strcmp(root->name(), "dict") == 0) return root;
  if (std::strcmp(root->name(), "plist") == 0) return root->first_node("dict");
  return nullptr;
}

}  // namespace

BlendFunc ParticleDescription::drawBlend() const {
  return {blendSource == kGlSrcAlpha ? kGlOne : blendSource, blendDestination};
}

namespace {

// What a description's text says, before its picture is looked up.
struct Settings {
  ParticleDescription description;  // no texture yet
  std::string imageData;            // the embedded picture, base64 of its packed bytes
};

std::optional<Settings> parseSettings(std::string text, std::string& problem) {
  rapidxml::xml_document<> doc;
  try {
    doc.parse<0>(text.data());
  } catch (const rapidxml::parse_error& e) {
    problem = std::string("not XML (") + e.what() + ")";
    return std::nullopt;
  }
  const rapidxml::xml_node<>* dict = findDict(doc);
  if (!dict) return problem = "no dictionary", std::nullopt;

  ParticleDescription d;
  Whole whole;
  auto numbers = numberKeys(d);
  auto wholes = wholeKeys(whole);
  std::string imageData;
  for (const rapidxml::xml_node<>* key = dict->first_node(); key; key = key->next_sibling()) {
    if (std::strcmp(key->name(), "key") != 0) continue;
    const rapidxml::xml_node<>* value = key->next_sibling();
    if (!value) break;
    const std::string name = trimmed(key->value(), key->value_size());
    const std::string content = trimmed(value->value(), value->value_size());
    float* slot = nullptr;
    if (auto it = numbers.find(name); it != numbers.end()) slot = it->second;
    if (auto it = wholes.find(name); it != wholes.end()) slot = it->second;
    if (slot && !readNumber(value, *slot))
      return problem = "bad number for " + name + ": \"" + content + "\"", std::nullopt;
    if (name == "textureFileName") d.textureFileName = content;
    if (name == "textureImageData") imageData = content;
    key = value;
  }

  if (whole.maxParticles < 0) return problem = "no maxParticles", std::nullopt;
  auto isWhole = [](float v, float low, float high) { return v == std::floor(v) && v >= low && v <= high; };
  if (!isWhole(whole.maxParticles, 0, 1e6f)) return problem = "bad maxParticles", std::nullopt;
  if (!isWhole(whole.emitterType, 0, 1)) return problem = "bad emitterType", std::nullopt;
  if (!isWhole(whole.positionType, 0, 2)) return problem = "bad positionType", std::nullopt;
  if (!isWhole(whole.blendSource, 0, 0x0308) || !isBlendFactor(unsigned(whole.blendSource)) ||
      !isWhole(whole.blendDestination, 0, 0x0308) || !isBlendFactor(unsigned(whole.blendDestination)))
    return problem = "bad blend factors", std::nullopt;
  d.maxParticles = int(whole.maxParticles);
  d.mode = ParticleDescription::Mode(int(whole.emitterType));
  d.positioning = ParticleDescription::Positioning(int(whole.positionType));
  d.rotationIsDirection = whole.rotationIsDir != 0;
  d.blendSource = unsigned(whole.blendSource);
  d.blendDestination = unsigned(whole.blendDestination);
  d.yCoordFlipped = d.yCoordFlipped < 0 ? -1.0f : 1.0f;
  if (d.emissionRate <= 0) d.emissionRate = d.life > 0 ? float(d.maxParticles) / d.life : 0;
  return Settings{std::move(d), std::move(imageData)};
}

// The picture the settings name or embed.
std::optional<ParticleDescription> withPicture(Settings settings, const fs::path& path, std::string& problem) {
  ParticleDescription& d = settings.description;
  const std::string& imageData = settings.imageData;
  // Effects made with other tools often name their picture with the folder
  // it was drawn in ("images/star.png"). Such a name is never looked up (it
  // could reach outside the game's files); an embedded picture is used
  // instead, known by the name's last part.
  const bool lookUp = d.textureFileName.empty() || plainFileName(d.textureFileName);
  if (!lookUp) {
    if (imageData.empty())
      return problem = "picture name \"" + printable(d.textureFileName) +
                       "\" refused: only a plain file name beside the effects is loaded",
             std::nullopt;
    d.textureFileName = lastPart(d.textureFileName);
    if (!plainFileName(d.textureFileName)) d.textureFileName.clear();
  }
  bool pictureFound = false;
  if (lookUp) d.texture = namedTexture(d.textureFileName, path.parent_path(), pictureFound);
  if (!d.texture && !imageData.empty()) {
    const std::string name = d.textureFileName.empty() ? path.filename().string() + "#picture" : d.textureFileName;
    d.texture = embeddedTexture(imageData, name, problem);
    if (!d.texture) return std::nullopt;
  }
  if (!d.texture && pictureFound) return problem = "its picture cannot be decoded (said just before)", std::nullopt;
  if (!d.texture) {
    problem = d.textureFileName.empty() ? "no picture named and none embedded"
                                        : "missing picture \"" + d.textureFileName + "\" and none embedded";
    return std::nullopt;
  }
  return std::move(d);
}

// Effects are read again whenever a screen that shows them is built. The
// settings of each file are kept with its text, and used again while the
// file holds the same text: only the picture is looked up afresh (the
// texture cache may have let it go). Used from the game's thread only.
//
// A file whose size and time of last change are those it had when it was
// read, and which had changed well before that reading, is not read again:
// file times come from a coarse clock, so a file changed just before it was
// read could be written again within the same tick, and is always read.
struct KeptSettings {
  std::string text;
  Settings settings;
  off_t size = 0;
  timespec changed{};
  bool settled = false;
};
constexpr time_t kSettledSeconds = 2;
std::map<std::string, KeptSettings>& keptSettings() {
  static std::map<std::string, KeptSettings> kept;
  return kept;
}
constexpr size_t kMostKeptFiles = 64;

}  // namespace

std::optional<ParticleDescription> ParticleDescription::read(const std::string& fileName, std::string& problem) {
  const fs::path path =
      fs::path(fileName).is_absolute() ? fs::path(fileName) : fs::path(TextureCache::shared().resolve(fileName));
  auto& kept = keptSettings();
  const std::string key = path.string();
  const auto it = kept.find(key);
  struct stat info {};
  const bool stated = ::stat(key.c_str(), &info) == 0;
  if (stated && it != kept.end() && it->second.settled && it->second.size == info.st_size &&
      it->second.changed.tv_sec == info.st_mtim.tv_sec && it->second.changed.tv_nsec == info.st_mtim.tv_nsec)
    return withPicture(it->second.settings, path, problem);
  std::vector<uint8_t> bytes;
  if (!readFileHead(key, kMaxDescriptionBytes + 1, bytes)) return problem = "missing file", std::nullopt;
  std::string text(bytes.begin(), bytes.end());
  if (text.empty()) return problem = "the file is empty", std::nullopt;
  if (text.size() > kMaxDescriptionBytes) return problem = "larger than 16 MiB", std::nullopt;
  std::optional<Settings> settings;
  if (it != kept.end() && it->second.text == text) {
    settings = it->second.settings;
  } else {
    settings = parseSettings(text, problem);
    if (!settings) return std::nullopt;
  }
  if (kept.size() >= kMostKeptFiles && it == kept.end()) kept.clear();
  KeptSettings& entry = kept[key];
  entry.text = std::move(text);
  entry.settings = *settings;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  entry.size = stated ? info.st_size : -1;
  entry.changed = stated ? info.st_mtim : timespec{};
  entry.settled = stated && info.st_mtim.tv_sec + kSettledSeconds < now.tv_sec;
  return withPicture(std::move(*settings), path, problem);
}

std::optional<ParticleDescription> ParticleDescription::parse(std::string text, const fs::path& path,
                                                              std::string& problem) {
  std::optional<Settings> settings = parseSettings(std::move(text), problem);
  if (!settings) return std::nullopt;
  return withPicture(std::move(*settings), path, problem);
}

}  // namespace engine
