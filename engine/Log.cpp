/*
 * Formats a line, prints it to stderr with control characters escaped and passes it unescaped to
 * an optional sink, under one mutex shared with the setters.
 */
#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {
// Pictures may be decoded on worker threads, and they log too.
std::mutex& lock() {
  static std::mutex m;
  return m;
}

std::function<void(const std::string&)>& sink() {
  static std::function<void(const std::string&)> s;
  return s;
}

bool toStderr = true;
}  // namespace

void logLine(const char* format, ...) {
  char buffer[2048];
  va_list args;
  va_start(args, format);
  // Longer lines are cut to 2047 characters.
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  std::lock_guard<std::mutex> guard(lock());
  if (toStderr) std::fprintf(stderr, "%s\n", escapeControls(buffer).c_str());
  // The sink runs with the lock held, so it must not log or call the setters: the mutex is not
  // recursive.
  if (sink()) sink()(buffer);
}

std::string escapeControls(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Where char is signed, bytes from 0x80 up would otherwise compare as negative and UTF-8 text
    // would be escaped.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) {
      out += c;
      continue;
    }
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02x", byte);
    out += hex;
  }
  return out;
}

void setLogToStderr(bool on) {
  std::lock_guard<std::mutex> guard(lock());
  toStderr = on;
}

void setLogSink(std::function<void(const std::string&)> s) {
  std::lock_guard<std::mutex> guard(lock());
  sink() = std::move(s);
}

}  // namespace engine
