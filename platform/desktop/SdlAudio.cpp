#include "platform/desktop/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "platform/desktop/DesktopLog.h"

namespace platform {

namespace {
constexpr int kFrequency = 44100;
constexpr int kChannels = 32;
}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::logLine("audio: no sound device (SDL audio: %s); running silent", SDL_GetError());
    return nullptr;
  }
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    engine::logLine("audio: no sound device (%s); running silent", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0)
    engine::logLine("audio: MP3 decoding unavailable (%s)", Mix_GetError());
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  // The one line about the sound device (what the sound system itself says
  // is kept only with --verbose).
  const char* driver = SDL_GetCurrentAudioDriver();
  char* device = nullptr;
  SDL_AudioSpec spec{};
  if (SDL_GetDefaultAudioInfo(&device, &spec, 0) != 0) device = nullptr;
  note("audio: sound device found: %s (%s), %d Hz, %d channels", device ? device : "the default output",
       driver ? driver : "SDL", frequency, channels);
  SDL_free(device);
  return std::unique_ptr<SdlAudio>(new SdlAudio());
}

SdlAudio::SdlAudio() {
  int allocated = Mix_AllocateChannels(kChannels);
  channelOwner_.assign(static_cast<size_t>(allocated), 0);
  channelLoops_.assign(static_cast<size_t>(allocated), false);
}

SdlAudio::~SdlAudio() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  for (auto& [path, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::playMusic(const std::string& path, bool loop) {
  stopMusic();
  // The decoder plays damaged MP3 data as noise without a word, so it is
  // looked at first.
  if (std::string why = engine::checkMp3File(path); !why.empty()) {
    lastError_ = "cannot be decoded: " + why;
    return false;
  }
  music_ = Mix_LoadMUS(path.c_str());
  if (!music_) {
    lastError_ = Mix_GetError();
    return false;
  }
  if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
    lastError_ = Mix_GetError();
    stopMusic();
    return false;
  }
  Mix_ResumeMusic();  // a pause of the previous music must not carry over
  return true;
}

void SdlAudio::pauseMusic() { Mix_PauseMusic(); }

void SdlAudio::resumeMusic() { Mix_ResumeMusic(); }

void SdlAudio::stopMusic() {
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  music_ = nullptr;
}

bool SdlAudio::musicActive() const { return music_ && Mix_PlayingMusic() != 0; }

Mix_Chunk* SdlAudio::chunkFor(const std::string& path) {
  auto it = chunks_.find(path);
  if (it != chunks_.end()) {
    if (!it->second) lastError_ = chunkErrors_[path];
    return it->second;
  }
  std::string damaged = engine::checkMp3File(path);
  Mix_Chunk* chunk = damaged.empty() ? Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1) : nullptr;
  if (!damaged.empty()) Mix_SetError("cannot be decoded: %s", damaged.c_str());
  if (!chunk) {
    lastError_ = Mix_GetError();
    chunkErrors_[path] = lastError_;
  }
  chunks_[path] = chunk;
  return chunk;
}

int SdlAudio::playEffect(const std::string& path, bool loop) {
  Mix_Chunk* chunk = chunkFor(path);
  if (!chunk) return 0;
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) {
    // Every channel is busy: the oldest one-shot effect gives way.
    int oldest = -1;
    for (size_t c = 0; c < channelOwner_.size(); ++c)
      if (!channelLoops_[c] && (oldest < 0 || channelOwner_[c] < channelOwner_[size_t(oldest)])) oldest = int(c);
    if (oldest >= 0) {
      Mix_HaltChannel(oldest);
      channel = Mix_PlayChannel(oldest, chunk, loop ? -1 : 0);
    }
  }
  if (channel < 0 || channel >= static_cast<int>(channelOwner_.size())) {
    lastError_ = Mix_GetError();
    return 0;
  }
  int handle = nextHandle_++;
  channelOwner_[static_cast<size_t>(channel)] = handle;
  channelLoops_[static_cast<size_t>(channel)] = loop;
  return handle;
}

void SdlAudio::stopEffect(int handle) {
  // A channel whose owner changed belongs to a newer effect: leave it alone.
  for (size_t channel = 0; channel < channelOwner_.size(); ++channel) {
    if (channelOwner_[channel] != handle) continue;
    Mix_HaltChannel(static_cast<int>(channel));
    channelOwner_[channel] = 0;
  }
}

void SdlAudio::pauseEffects() {
  // SDL2_mixer marks a paused channel with the current SDL tick count, so a
  // pause in the very first millisecond after SDL started would not stick.
  if (SDL_GetTicks() == 0) SDL_Delay(1);
  Mix_Pause(-1);
}

void SdlAudio::resumeEffects() { Mix_Resume(-1); }

void SdlAudio::setEffectsVolume(float volume) { Mix_Volume(-1, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f)); }

}  // namespace platform
