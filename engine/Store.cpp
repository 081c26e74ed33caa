#include "engine/Store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "engine/FileReplace.h"
#include "engine/Log.h"

namespace engine {

namespace {

constexpr const char* kHeader = "# Bloom saved game: one KEY = VALUE line per key";
constexpr size_t kMaxFileBytes = 1 << 20;  // a real save is well under 1 KiB
constexpr size_t kMaxLineBytes = 512;

// Reads errno, so call it before anything else can change that.
std::string errnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// Why a line is not a "KEY = VALUE" line, or empty when it is one.
std::string parseLine(const std::string& raw, std::string& key, int& value) {
  if (raw.size() > kMaxLineBytes) return "line longer than 512 bytes";
  // The unsigned type matters: bytes from 0x80 up could be negative as plain char and escape the
  // upper test. Tabs pass because trim accepts them as blanks.
  for (unsigned char c : raw)
    if ((c < 0x20 && c != '\t') || c >= 0x7f) return "binary or non-ASCII bytes";
  // The first '=' splits the line, so "A = 1=2" gives the value text "1=2", which parseValue
  // refuses.
  size_t eq = raw.find('=');
  if (eq == std::string::npos) return "no '=' in line";
  key = trim(raw.substr(0, eq));
  if (!Store::validKey(key)) return "bad key";
  std::string valueText = trim(raw.substr(eq + 1));
  if (valueText.empty()) return "no value for " + key;
  if (!Store::parseValue(valueText, value)) return "value of " + key + " is not a whole number";
  return {};
}

// What a file that is not a plain file is, for the log line; empty for a plain file.
std::string notPlain(const struct stat& info) {
  if (S_ISREG(info.st_mode)) return {};
  if (S_ISFIFO(info.st_mode)) return "a pipe";
  if (S_ISDIR(info.st_mode)) return "a directory";
  if (S_ISSOCK(info.st_mode)) return "a socket";
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "a device";
  return "not a plain file";
}

// Returns false only for a read error. Hitting the size limit still returns true, with tooLarge
// set and the first 1 MiB in out.
bool readAll(int fd, std::string& out, bool& tooLarge) {
  char buffer[8192];
  tooLarge = false;
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) return true;
    size_t room = kMaxFileBytes - out.size();
    // A file of exactly 1 MiB is not too large: room is then 0, but the next read returns 0 and
    // ends the loop first.
    if (static_cast<size_t>(n) > room) {
      out.append(buffer, room);
      tooLarge = true;
      return true;
    }
    out.append(buffer, static_cast<size_t>(n));
  }
}

}  // namespace

Store::~Store() {
  // Closing the descriptor releases the flock, letting another game save to this path.
  if (lockFd_ >= 0) ::close(lockFd_);
}

bool Store::validKey(const std::string& key) {
  if (key.empty() || key.size() > 128) return false;
  for (unsigned char c : key)
    if (c <= 0x20 || c >= 0x7f || c == '=' || c == '#') return false;
  return true;
}

bool Store::parseValue(const std::string& text, int& out) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  if (i == text.size()) return false;
  long long v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
    // Stops long before long long could overflow. One past INT_MAX is let through so that
    // -2147483648 parses; without the minus sign, 2147483648 fails the range check below.
    if (v > static_cast<long long>(INT_MAX) + 1) return false;
  }
  if (negative) v = -v;
  if (v < INT_MIN || v > INT_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

std::string Store::format(const std::map<std::string, int>& values) {
  std::string text = kHeader;
  text += '\n';
  for (const auto& [key, value] : values) text += key + " = " + std::to_string(value) + '\n';
  return text;
}

Store::Contents Store::readFile(const std::string& path) {
  Contents result;
  // Opened without waiting, so that a pipe (or a link to one) in the save's
  // place cannot hold the game up at start; only a plain file is read.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    result.problem =
        errno == ENOENT ? "no saved game yet (file missing), starting empty" : errnoText("cannot open, starting empty");
    return result;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    result.problem = errnoText("cannot read, starting empty");
    ::close(fd);
    return result;
  }
  if (const std::string what = notPlain(info); !what.empty()) {
    result.problem = "is " + what + ", not a saved game: it is not read, starting empty";
    ::close(fd);
    return result;
  }
  std::string text;
  bool tooLarge = false;
  bool ok = readAll(fd, text, tooLarge);
  int readErrno = errno;
  ::close(fd);
  if (!ok) {
    errno = readErrno;
    result.problem = errnoText("cannot read, starting empty");
    return result;
  }
  result = parse(text);
  if (tooLarge) {
    std::string big = "larger than 1 MiB, read only the start";
    result.problem = result.problem.empty() ? big + "; kept " + std::to_string(result.values.size()) + " value(s)"
                                            : big + "; " + result.problem;
  }
  return result;
}

Store::Contents Store::parse(const std::string& text) {
  Contents result;
  if (text.empty()) {
    result.problem = "file is empty, starting empty";
    return result;
  }

  int badLines = 0;
  int firstBadLine = 0;
  std::string firstReason;
  int lineNumber = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    // A last line without a newline still counts; pos then passes the end and the loop stops.
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
    // Files with CRLF line ends are accepted; left in, the carriage return would be rejected as a
    // binary byte.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::string content = trim(line);
    // Skips the header that format() writes. No saved value is lost this way, since validKey
    // refuses '#' in keys.
    if (content.empty() || content[0] == '#') continue;
    std::string key;
    int value = 0;
    std::string reason = parseLine(line, key, value);
    // The first line for a key wins: "A = 1" followed by "A = 2" keeps 1 and counts one damaged
    // line.
    if (reason.empty() && result.values.count(key)) reason = "second line for " + key;
    if (!reason.empty()) {
      if (badLines++ == 0) {
        firstBadLine = lineNumber;
        firstReason = reason;
      }
      continue;
    }
    result.values[key] = value;
  }

  std::string kept = "kept " + std::to_string(result.values.size()) + " value(s)";
  if (badLines > 0) {
    result.problem = std::to_string(badLines) + " damaged line(s), first at line " + std::to_string(firstBadLine) +
                     ": " + firstReason + "; " + kept;
  }
  return result;
}

bool Store::open(const std::string& path) {
  if (lockFd_ >= 0) ::close(lockFd_);
  lockFd_ = -1;
  writable_ = true;
  path_ = path;
  // The lock lives as long as the store. Without it nothing is saved, and
  // one line says why: another game holds it, or it cannot be taken at all
  // (a directory or a link in its place, a folder that cannot hold it). A
  // link in the lock's place is not followed: it could create or lock a
  // file anywhere.
  const std::string lock = path + ".lock";
  lockFd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  int lockErrno = lockFd_ < 0 ? errno : 0;
  if (lockFd_ >= 0 && ::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    lockErrno = errno;
    ::close(lockFd_);
    lockFd_ = -1;
  }
  // Any failure to take the lock means playing without saving.
  if (lockErrno != 0) {
    writable_ = false;
    if (lockErrno == ELOOP)  // from the open: O_NOFOLLOW met a link
      logLine("store: %s is a link, not the game's lock file: it is not followed, and this game plays without saving",
              lock.c_str());
    else if (lockErrno == EWOULDBLOCK)  // from the flock: another game holds it
      logLine("store: %s: another Bloom is playing on this data directory, so this one plays without saving",
              path.c_str());
    else
      logLine("store: cannot take the lock %s (%s), so this game plays without saving", lock.c_str(),
              std::strerror(lockErrno));
  }
  if (lockFd_ >= 0) removeLeftovers(path, Leftovers::All);
  Contents contents = readFile(path);
  values_ = std::move(contents.values);
  if (contents.problem.empty()) return true;
  logLine("store: %s: %s", path.c_str(), contents.problem.c_str());
  return false;
}

int Store::getInt(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

void Store::setInt(const std::string& key, int value) {
  if (!validKey(key)) {
    logLine("store: key \"%s\" cannot be saved (empty, too long, or has spaces, '=' or '#'); ignored", key.c_str());
    return;
  }
  values_[key] = value;
}

bool Store::flush() {
  if (path_.empty()) {
    if (!failureLogged_) logLine("store: flush before open: no file to write, values kept in memory");
    failureLogged_ = true;
    return false;
  }
  if (!writable_) return false;  // said once, when the store was opened
  const std::string text = format(values_);
  const std::string why = replaceFile(path_, text.data(), text.size());
  if (why.empty()) {
    // Re-arms the log, so the next failure after a success is reported again.
    failureLogged_ = false;
    return true;
  }
  if (!failureLogged_) logLine("store: %s: not saved: %s; values kept in memory", path_.c_str(), why.c_str());
  failureLogged_ = true;
  return false;
}

}  // namespace engine
