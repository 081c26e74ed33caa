#pragma once
// What the platform lends the game besides the director: the audio player,
// the persistent store, the writable directory, the random generator and
// the host's methods. The platform installs them before the game starts.
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>

namespace engine {

class Audio;
class Store;
class HostBridge;

struct Services {
  Audio* audio = nullptr;
  Store* store = nullptr;
  HostBridge* host = nullptr;
  std::string writablePath;  // ends without a slash
  std::mt19937* random = nullptr;
  // Asks the platform to end the game (desktop: the window closes).
  std::function<void()> quit;
  // Told of every photo the game writes, saved or not (the host says so).
  std::function<void(const std::string& path, bool saved)> photoWritten;
  // Calls `open` once the pictures and sounds of the screen named (its
  // scene's name, "Select_Charactor", "HairSpa", ...) are in: where every
  // file ships with the game, at once; where they arrive over the network,
  // later (the browser shows its own waiting state meanwhile). Empty: at once.
  std::function<void(const std::string& screen, std::function<void()> open)> whenScreenReady;
};

Services& services();
Audio& audio();
Store& store();
HostBridge& host();
const std::string& writablePath();
// A random whole number in [low, high], from the platform's generator.
int randomInt(int low, int high);
// A random number in [0, 1).
float random01();

}  // namespace engine
