/*
 * Stands between the game, which names sounds by file, and a backend that plays them by full path.
 * With no backend a request does nothing, unless a device is awaited: then music, one-shot
 * effects, volume and pause are kept in members, and deviceReady replays them through the same
 * public methods. music_ holds the state last asked for, while musicState() corrects it for music
 * that has ended. Apart from the player, checkMp3 walks a file frame by frame and returns the
 * reason it cannot be decoded, or an empty string.
 */
#include "engine/Audio.h"

#include <filesystem>
#include <vector>

#include "engine/FileRead.h"
#include "engine/Log.h"

namespace engine {

Audio::Audio(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
  if (backend_) backend_->setEffectsVolume(effectsVolume_);
}

void Audio::awaitDevice() {
  // With a backend already present this does nothing, so awaiting_ being true implies that
  // backend_ is null.
  if (!backend_) awaiting_ = true;
}

void Audio::deviceReady(std::unique_ptr<AudioBackend> backend) {
  if (!awaiting_) return;
  // Cleared before the replay below; otherwise playBackgroundMusic and playEffect would store the
  // requests again instead of starting them.
  awaiting_ = false;
  backend_ = std::move(backend);
  const std::string music = std::move(awaitedMusic_);
  const MusicState asked = music_;
  const std::vector<std::string> effects = std::move(awaitedEffects_);
  awaitedMusic_.clear(), awaitedEffects_.clear();
  // Start from stopped, so that a missing device or a failed start leaves no stale playing state.
  music_ = MusicState::Stopped;
  if (!backend_) return;
  backend_->setEffectsVolume(effectsVolume_);
  if (asked != MusicState::Stopped) {
    playBackgroundMusic(music, awaitedMusicLoops_);
    // Paused music is started first and paused at once, so that a later resume has a stream to
    // continue.
    if (asked == MusicState::Paused) pauseBackgroundMusic();
  }
  for (const std::string& file : effects) playEffect(file, false);
  // Comes after the loop, so the kept effects have been started by the time the pause is applied.
  if (effectsPaused_) backend_->pauseEffects();
}

void Audio::setAssetRoot(const std::string& directory) { assetRoot_ = directory; }

std::string Audio::resolve(const std::string& file) const {
  if (assetRoot_.empty() || (!file.empty() && file[0] == '/')) return file;
  if (assetRoot_.back() == '/') return assetRoot_ + file;
  return assetRoot_ + "/" + file;
}

void Audio::reportFailure(const std::string& file, const std::string& path) {
  // insert() reports false for a name already in the set, so a later failure of the same file is
  // not logged, even for another reason.
  if (!reported_.insert(file).second) return;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    logLine("audio: sound \"%s\" is missing (%s); it stays silent", file.c_str(), path.c_str());
    return;
  }
  // backend_ is not null here: both callers return earlier without one.
  std::string why = backend_->lastError();
  logLine("audio: sound \"%s\" cannot be played (%s)%s%s; it stays silent", file.c_str(), path.c_str(),
          why.empty() ? "" : ": ", why.c_str());
}

namespace {

// Bytes of one MPEG audio frame starting with this header, or 0 when the four
// bytes are not a frame header.
size_t frameBytes(const unsigned char* h) {
  // A header opens with eleven set bits: the whole first byte and the top three bits of the
  // second.
  if (h[0] != 0xff || (h[1] & 0xe0) != 0xe0) return 0;
  const int version = (h[1] >> 3) & 3;  // 0: 2.5, 1: reserved, 2: 2, 3: 1
  const int layer = (h[1] >> 1) & 3;    // 1: III, 2: II, 3: I
  const int rateIndex = h[2] >> 4, sampleIndex = (h[2] >> 2) & 3, padding = (h[2] >> 1) & 1;
  // Reserved codes and rate index 0 (free format, which gives no length) count as no header. This
  // also keeps the table lookups below in range and the divisor above zero.
  if (version == 1 || layer == 0 || rateIndex == 0 || rateIndex == 15 || sampleIndex == 3) return 0;
  // clang-format off
  static const int kbps[2][3][15] = {
      {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
       {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
       {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},
      {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},
       {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},
       {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};
  // clang-format on
  static const int rates[3] = {44100, 48000, 32000};
  const bool mpeg1 = version == 3;
  // The table holds MPEG 1 rates; version 2 halves them and 2.5 quarters them, so 44100 becomes
  // 22050 or 11025.
  const int sampleRate = rates[sampleIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
  const int bitRate = kbps[mpeg1 ? 0 : 1][3 - layer][rateIndex] * 1000;
  if (layer == 3) return size_t((12 * bitRate / sampleRate + padding) * 4);
  if (layer == 1 && !mpeg1) return size_t(72 * bitRate / sampleRate + padding);
  // For example, MPEG 1 layer III at 128 kbps and 44100 Hz gives 144 * 128000 / 44100 = 417 bytes,
  // or 418 with padding.
  return size_t(144 * bitRate / sampleRate + padding);
}

}  // namespace

std::string checkMp3(const unsigned char* data, size_t size) {
  if (size == 0) return "the file is empty";
  size_t at = 0;
  // An ID3v2 tag first: "ID3", version, flags, a size in 7-bit bytes.
  if (size >= 10 && data[0] == 'I' && data[1] == 'D' && data[2] == '3') {
    // Each byte carries seven bits: size bytes 0, 0, 2, 1 mean 2 * 128 + 1 = 257. The first frame
    // is then looked for at byte 267, or at 277 when the flag announces a ten-byte footer.
    const size_t tag = size_t(data[6] & 0x7f) << 21 | size_t(data[7] & 0x7f) << 14 | size_t(data[8] & 0x7f) << 7 |
                       size_t(data[9] & 0x7f);
    at = 10 + tag + ((data[5] & 0x10) ? 10 : 0);
    if (at > size) return "the file ends inside its tag (truncated)";
  }
  // An ID3v1 tag may close the file.
  size_t end = size;
  // at is no greater than size here, so the unsigned end - at cannot wrap; the loop below keeps at
  // within end too.
  if (end - at >= 128 && data[end - 128] == 'T' && data[end - 127] == 'A' && data[end - 126] == 'G') end -= 128;
  size_t frames = 0;
  while (end - at >= 4) {
    const size_t n = frameBytes(data + at);
    if (n < 4) {
      if (frames == 0) return "no sound frames where they should begin (not an MP3, or damaged)";
      // Bytes that are not a frame: a tag or other trailer when no frame
      // follows them, damage when sound goes on after them.
      for (size_t next = at + 1; end - next >= 4; ++next) {
        const size_t m = frameBytes(data + next);
        // A few trailer bytes may look like a header by chance, so a match counts only if its
        // frame fits and is followed by another header or by fewer than four bytes. Testing the
        // fit first keeps the subtraction and the read in bounds.
        if (m >= 4 && m <= end - next && (end - next - m < 4 || frameBytes(data + next + m) >= 4))
          return "damaged data after " + std::to_string(frames) + " sound frame(s), at byte " + std::to_string(at);
      }
      return {};
    }
    if (n > end - at) return "the last sound frame is cut short (truncated)";
    at += n;
    ++frames;
  }
  if (frames == 0) return "no sound frames in it";
  // The loop stops with fewer than four bytes left, so one to three stray bytes end up here.
  if (at != end) return "the file ends inside a frame header (truncated)";
  return {};
}

std::string checkMp3File(const std::string& path) {
  const size_t n0 = path.size();
  if (n0 < 4 || (path.compare(n0 - 4, 4, ".mp3") != 0 && path.compare(n0 - 4, 4, ".MP3") != 0)) return {};
  std::vector<uint8_t> bytes;
  if (!readFileHead(path, size_t(64) << 20, bytes)) return {};  // missing: the player says so
  return checkMp3(bytes.data(), bytes.size());
}

void Audio::playBackgroundMusic(const std::string& file, bool loop) {
  if (awaiting_) {
    // A newer request replaces the kept one, so only the last music asked for starts when the
    // device comes.
    awaitedMusic_ = file, awaitedMusicLoops_ = loop;
    music_ = MusicState::Playing;
    return;
  }
  if (!backend_) return;
  const std::string path = resolve(file);
  if (backend_->playMusic(path, loop)) {
    music_ = MusicState::Playing;
    ++playCounts_[file];
  } else {
    // The earlier music may still be playing, and must not go on while music_ says stopped.
    backend_->stopMusic();
    music_ = MusicState::Stopped;
    reportFailure(file, path);
  }
}

void Audio::pauseBackgroundMusic() {
  // Asks musicState() and not music_, so music that has already ended is not marked paused. While
  // a device is awaited only music_ changes, and deviceReady reads it.
  if (musicState() != MusicState::Playing) return;
  if (backend_) backend_->pauseMusic();
  music_ = MusicState::Paused;
}

void Audio::resumeBackgroundMusic() {
  if (musicState() != MusicState::Paused) return;
  if (backend_) backend_->resumeMusic();
  music_ = MusicState::Playing;
}

void Audio::stopBackgroundMusic() {
  if (backend_) backend_->stopMusic();
  awaitedMusic_.clear();
  music_ = MusicState::Stopped;
}

Audio::MusicState Audio::musicState() const {
  // Music that was not looping may have ended by itself.
  if (music_ != MusicState::Stopped && backend_ && !backend_->musicActive()) return MusicState::Stopped;
  return music_;
}

int Audio::playEffect(const std::string& file, bool loop) {
  // Control goes on to return 0, so a kept effect has no handle and cannot be stopped singly.
  if (awaiting_ && !loop) awaitedEffects_.push_back(file);
  if (!backend_) return 0;
  const std::string path = resolve(file);
  int handle = backend_->playEffect(path, loop);
  if (handle > 0) {
    ++playCounts_[file];
    return handle;
  }
  reportFailure(file, path);
  return 0;
}

void Audio::stopEffect(int handle) {
  if (backend_ && handle > 0) backend_->stopEffect(handle);
}

void Audio::pauseAllEffects() {
  effectsPaused_ = true;
  if (backend_) backend_->pauseEffects();
}

void Audio::resumeAllEffects() {
  effectsPaused_ = false;
  if (backend_) backend_->resumeEffects();
}

void Audio::setEffectsVolume(float volume) {
  // NaN and negatives are silence; anything above 1 is full.
  effectsVolume_ = volume >= 0.0f ? (volume > 1.0f ? 1.0f : volume) : 0.0f;
  // Without a backend the value is only stored; deviceReady applies it before any kept sound
  // starts.
  if (backend_) backend_->setEffectsVolume(effectsVolume_);
}

int Audio::playCount(const std::string& file) const {
  // find() rather than [], so that asking about a file adds no zero entry to playCounts().
  auto it = playCounts_.find(file);
  return it == playCounts_.end() ? 0 : it->second;
}

const char* toString(Audio::MusicState state) {
  switch (state) {
    case Audio::MusicState::Playing: return "playing";
    case Audio::MusicState::Paused: return "paused";
    case Audio::MusicState::Stopped: break;
  }
  return "stopped";
}

}  // namespace engine
