#pragma once
// The host's methods, found by name and signature: the platform registers
// what its host offers, the game looks a method up and calls it if found.
// Every call is counted, found or not found, so that scripts can check them.
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace engine {

class HostBridge {
 public:
  using Method = std::function<void(bool)>;  // the host's methods take at most one flag
  void registerMethod(const std::string& name, const std::string& signature, Method method);
  // Calls the method if the host has it; returns whether it was found.
  bool call(const std::string& name, const std::string& signature, bool arg = false);
  // How many times the game asked for the method (found or not), or the
  // host did something of its own that it counts (a page "opened").
  int callCount(const std::string& name) const;
  void count(const std::string& what) { ++calls_[what]; }

 private:
  std::map<std::pair<std::string, std::string>, Method> methods_;
  std::map<std::string, int> calls_;
};

}  // namespace engine
