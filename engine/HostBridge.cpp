/*
 * Finds callbacks by name and signature together but counts by name alone, so two signatures of
 * one name share a counter.
 */
#include "engine/HostBridge.h"

namespace engine {

void HostBridge::registerMethod(const std::string& name, const std::string& signature, Method method) {
  methods_[{name, signature}] = std::move(method);
}

bool HostBridge::call(const std::string& name, const std::string& signature, bool arg) {
  ++calls_[name];
  auto it = methods_.find({name, signature});
  // An empty function counts as not found, since invoking it would throw.
  if (it == methods_.end() || !it->second) return false;
  it->second(arg);
  return true;
}

int HostBridge::callCount(const std::string& name) const {
  auto it = calls_.find(name);
  return it == calls_.end() ? 0 : it->second;
}

}  // namespace engine
