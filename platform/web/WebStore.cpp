#include "platform/web/WebStore.h"

#include <emscripten.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/Store.h"

namespace {

// clang-format off
EM_JS(int, jsStoreUsable, (), { return Module.bloomWeb.store.usable() ? 1 : 0; });
EM_JS(int, jsStoreEntries, (), { return Module.bloomWeb.store.load(); });
// Part 0 is the key of loaded entry `index` (without "bloom:"), part 1 its
// value; as UTF-8 bytes in memory the game frees, their count in `length`
// (a NUL among them included).
EM_JS(char*, jsStoreEntry, (int index, int part, int* length), {
  var text = Module.bloomWeb.store.entry(index, part);
  var size = lengthBytesUTF8(text);
  var out = _malloc(size + 1);
  stringToUTF8(text, out, size + 1);
  HEAP32[length >> 2] = size;
  return out;
});
EM_JS(int, jsStoreSet, (const char* key, int value), { return Module.bloomWeb.store.set(UTF8ToString(key), value); });
EM_JS(void, jsStoreRemove, (const char* key), { Module.bloomWeb.store.remove(UTF8ToString(key)); });
// clang-format on

std::string entryPart(int index, int part) {
  int length = 0;
  char* bytes = jsStoreEntry(index, part, &length);
  std::string text(bytes, size_t(length));
  std::free(bytes);
  return text;
}

std::string readText(const std::string& path) {
  std::ifstream in(path);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

namespace platform::web {

void StorageMirror::restore() {
  usable_ = jsStoreUsable() != 0;
  if (!usable_) {
    engine::logLine("web: this browser keeps no local storage here (private browsing?): playing without saving");
    return;
  }
  const int count = jsStoreEntries();
  for (int i = 0; i < count; ++i) {
    const std::string key = entryPart(i, 0), text = entryPart(i, 1);
    int value = 0;
    if (engine::Store::validKey(key) && engine::Store::parseValue(text, value)) {
      saved_[key] = value;
      continue;
    }
    engine::logLine(
        "web: the saved entry \"bloom:%s\" = \"%s\" in local storage is damaged: it is skipped and kept "
        "as it is",
        engine::escapeControls(key).c_str(), engine::escapeControls(text).c_str());
    unreadable_.insert(key);
  }
  if (saved_.empty()) return;
  lastText_ = engine::Store::format(saved_);
  std::ofstream(storeFile_, std::ios::trunc) << lastText_;
}

// The first copy holds what the launch saved: a first launch (the marker
// itself unreadable, say) gives the keys it finds missing their first values,
// and an entry that is there but unreadable is not missing. Its first value
// stays in the game only; a value the game sets later is saved over it.
void StorageMirror::keepUnreadable(const std::map<std::string, int>& values) {
  for (const std::string& key : unreadable_)
    if (auto it = values.find(key); it != values.end()) saved_[key] = it->second;
}

void StorageMirror::sync() {
  if (!usable_) return;
  // Reading the file costs the page a path lookup and more every frame: it
  // is read when the store's values have moved (the game flushes as it
  // sets), and once a second all the same.
  const engine::Store* store = engine::services().store;
  if (store && store->values() == seen_ && ++quietSyncs_ < kSyncsBetweenReads) return;
  quietSyncs_ = 0;
  if (store) seen_ = store->values();
  const std::string text = readText(storeFile_);
  const bool first = !launched_;
  launched_ = true;
  if (text.empty() || text == lastText_) return;
  lastText_ = text;
  const engine::Store::Contents now = engine::Store::parse(text);
  if (first) keepUnreadable(now.values);
  bool failed = false;
  for (const auto& [key, value] : now.values) {
    auto old = saved_.find(key);
    if (old != saved_.end() && old->second == value) continue;
    if (!jsStoreSet(key.c_str(), value)) failed = true;
  }
  for (const auto& [key, value] : saved_)
    if (!now.values.count(key)) jsStoreRemove(key.c_str());
  saved_ = now.values;
  if (failed && !failureLogged_)
    engine::logLine("web: local storage refused a saved value (full?); it stays in memory");
  failureLogged_ = failed;
}

}  // namespace platform::web

extern "C" {

// A value as the game holds it (what it read at start and set since), or
// NaN when it has none; for the page's test hook.
EMSCRIPTEN_KEEPALIVE double bloom_saved_value(const char* key) {
  const engine::Store* store = engine::services().store;
  if (!store || !key || !store->values().count(key)) return std::nan("");
  return store->getInt(key);
}
}
