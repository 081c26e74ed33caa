#pragma once
// The game's diagnostic lines: one printf-style line to stderr and to the
// platform's log (a sink the platform or a test may install).
#include <functional>
#include <string>

namespace engine {

void logLine(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Every logged line is also handed to the sink (tests capture lines with it).
void setLogSink(std::function<void(const std::string&)> sink);
// Whether lines also go straight to stderr (the default); a platform that
// sorts the lines itself in its sink turns this off.
void setLogToStderr(bool on);
// Text fit for a terminal or a log line: control characters (an escape
// sequence in a file name, a NUL in a saved entry) shown as \xHH.
std::string escapeControls(const std::string& text);

}  // namespace engine
