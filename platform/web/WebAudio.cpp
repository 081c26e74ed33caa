/*
 * Passes the engine's audio calls on to the sound object of the page's script,
 * Module.bloomWeb.sound, which must exist before openWebAudio is called. WebAudio holds no state
 * of its own: music, effect handles and the last error live on the JavaScript side. Paths cross as
 * pointers into the program's memory and are turned into JavaScript strings during the call, so
 * they need not outlive it.
 */
#include "platform/web/WebAudio.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

namespace {

// clang-format off
EM_JS(int, jsAudioAvailable, (), { return Module.bloomWeb.sound.available(); });
EM_JS(void, jsAudioPreload, (const char* dir), { Module.bloomWeb.sound.preload(UTF8ToString(dir)); });
EM_JS(int, jsPlayMusic, (const char* path, int loop), { return Module.bloomWeb.sound.playMusic(UTF8ToString(path), loop); });
EM_JS(void, jsPauseMusic, (), { Module.bloomWeb.sound.pauseMusic(); });
EM_JS(void, jsResumeMusic, (), { Module.bloomWeb.sound.resumeMusic(); });
EM_JS(void, jsStopMusic, (), { Module.bloomWeb.sound.stopMusic(); });
EM_JS(int, jsMusicActive, (), { return Module.bloomWeb.sound.musicActive(); });
EM_JS(int, jsPlayEffect, (const char* path, int loop), { return Module.bloomWeb.sound.playEffect(UTF8ToString(path), loop); });
EM_JS(void, jsStopEffect, (int handle), { Module.bloomWeb.sound.stopEffect(handle); });
EM_JS(void, jsPauseEffects, (), { Module.bloomWeb.sound.pauseEffects(); });
EM_JS(void, jsResumeEffects, (), { Module.bloomWeb.sound.resumeEffects(); });
EM_JS(void, jsEffectsVolume, (float volume), { Module.bloomWeb.sound.setEffectsVolume(volume); });
// Returns a malloc'd copy that the caller must free. The size counts UTF-8 bytes, not characters,
// plus the closing zero: a lone "é" needs 2 + 1 = 3.
EM_JS(char*, jsAudioError, (), {
  var text = Module.bloomWeb.sound.lastError();
  var size = lengthBytesUTF8(text) + 1;
  var out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
// clang-format on

class WebAudio : public engine::AudioBackend {
 public:
  bool playMusic(const std::string& path, bool loop) override { return jsPlayMusic(path.c_str(), loop) != 0; }
  void pauseMusic() override { jsPauseMusic(); }
  void resumeMusic() override { jsResumeMusic(); }
  void stopMusic() override { jsStopMusic(); }
  bool musicActive() const override { return jsMusicActive() != 0; }
  // The page's number is handed back unchanged, and stopEffect later passes the same number to the
  // page.
  int playEffect(const std::string& path, bool loop) override { return jsPlayEffect(path.c_str(), loop); }
  void stopEffect(int handle) override { jsStopEffect(handle); }
  void pauseEffects() override { jsPauseEffects(); }
  void resumeEffects() override { jsResumeEffects(); }
  void setEffectsVolume(float volume) override { jsEffectsVolume(volume); }
  std::string lastError() const override {
    char* text = jsAudioError();
    // Copied into a string first, because the buffer is freed on the next line.
    std::string out = text ? text : "";
    std::free(text);
    return out;
  }
};

}  // namespace

namespace platform::web {

std::unique_ptr<engine::AudioBackend> openWebAudio(const std::string& assetDir) {
  // Asked before anything else, so that without audio no preload starts and the caller gets null.
  if (!jsAudioAvailable()) return nullptr;
  jsAudioPreload(assetDir.c_str());
  return std::make_unique<WebAudio>();
}

}  // namespace platform::web
