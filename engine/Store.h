#pragma once
#include <map>
#include <string>

namespace engine {

// The saved game: named integers kept in one human-readable text file, a
// comment line followed by one "KEY = VALUE" line per key, sorted by key.
// Values live in memory; flush() replaces the whole file atomically
// (engine/FileReplace.h), so a crash at any moment leaves either the old or the
// new file. A damaged file is logged in one line and read as far as it goes;
// a failed flush is logged in one line, keeps the values in memory and
// leaves the old file untouched.
//
// Only one store at a time may write a file: open() takes a lock on
// PATH.lock. A second game started on the same directory is told so in one
// log line, reads the saved values and plays without saving, so it can never
// overwrite the first one's progress. A lock that cannot be taken at all (a
// directory or a link in its place, which is not followed; a folder that
// cannot hold it) means the same: one line says why, and no saving.
//
// Only a plain file is read: anything else in its place (a pipe, or a link
// to one, which would hold the game up at start; a directory) is refused in
// one line and the store starts empty.
class Store {
 public:
  // What a store file holds; `problem` is empty when the file read cleanly.
  struct Contents {
    std::map<std::string, int> values;
    std::string problem;
  };

  // Reads a store file without logging (the driver checks what was flushed).
  static Contents readFile(const std::string& path);
  // The same for the text of a store file.
  static Contents parse(const std::string& text);
  // The exact text flush() writes for these values.
  static std::string format(const std::map<std::string, int>& values);
  // Whether a key can be saved: printable ASCII without spaces, '=' or '#'.
  static bool validKey(const std::string& key);
  // Reads a saved value: a whole decimal number with an optional sign, in the
  // range of int, and nothing else (no spaces, no clamping); false otherwise.
  static bool parseValue(const std::string& text, int& out);

  // Loads the values from path (replacing those in memory) and remembers it
  // for flush(); false, with one log line, when the file is missing or damaged.
  bool open(const std::string& path);
  // Whether flush() may write: false when another store holds the file's lock
  // or the lock could not be taken.
  bool writable() const { return writable_; }
  // Absent keys read 0.
  int getInt(const std::string& key) const;
  // Changes the value in memory only; an unsavable key is logged and ignored.
  void setInt(const std::string& key, int value);
  // Writes every value to the file; false on failure. A failure is logged
  // once, not again at every flush, until a flush succeeds again.
  bool flush();

  const std::string& path() const { return path_; }
  Store() = default;
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;
  const std::map<std::string, int>& values() const { return values_; }

 private:
  std::string path_;
  std::map<std::string, int> values_;
  bool failureLogged_ = false;
  bool writable_ = true;
  int lockFd_ = -1;
};

}  // namespace engine
