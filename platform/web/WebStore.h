#pragma once
// The saved game of the web page. The engine keeps it in a file of the
// writable directory, which here lives in the page's memory; local storage
// keeps one entry per value ("bloom:KEY" = "VALUE"). At start the file is
// written from those entries before the store opens it; after each frame
// in which the store's values moved (and once a second) what the store last
// flushed is copied back, entry by entry.
//
// The entries come across one by one with their lengths, so a damaged one
// (a NUL or any other byte a key may not hold, a value that is not a whole
// number in the range of int) is refused alone, in one log line that names
// it, and stays in local storage untouched; every other entry is kept. The
// first launch's values never go over it either (a first launch writes only
// what is not there); only a value the game changes later replaces it.
#include <map>
#include <set>
#include <string>

namespace platform::web {

class StorageMirror {
 public:
  explicit StorageMirror(std::string storeFile) : storeFile_(std::move(storeFile)) {}
  // Writes the store file from local storage (before the store opens it).
  void restore();
  // Copies what the store last flushed into local storage.
  void sync();

 private:
  void keepUnreadable(const std::map<std::string, int>& values);

  std::string storeFile_;
  bool usable_ = false, failureLogged_ = false, launched_ = false;
  std::set<std::string> unreadable_;  // keys whose entries are there but cannot be read
  std::map<std::string, int> saved_;
  std::string lastText_;
  static constexpr int kSyncsBetweenReads = 60;
  std::map<std::string, int> seen_;  // the store's values at the last read
  int quietSyncs_ = 0;
};

}  // namespace platform::web
