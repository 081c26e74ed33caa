/*
 * Keeps the one shared Services record and hands out its parts by reference, so the audio, store
 * and host pointers must be set before their accessors are called.
 */
#include "engine/Services.h"

namespace engine {

Services& services() {
  static Services s;
  return s;
}

Audio& audio() { return *services().audio; }
Store& store() { return *services().store; }
HostBridge& host() { return *services().host; }
const std::string& writablePath() { return services().writablePath; }

namespace {
std::mt19937& generator() {
  // With no generator installed, the fixed seed gives the same sequence in every run.
  static std::mt19937 fallback(1);
  return services().random ? *services().random : fallback;
}
}  // namespace

int randomInt(int low, int high) { return std::uniform_int_distribution<int>(low, high)(generator()); }

float random01() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(generator()); }

}  // namespace engine
