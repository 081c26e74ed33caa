#pragma once
// The CPU a process has used so far (every thread, user and system), read
// from /proc: the idle benchmark measures the game and the minimal window
// by the same rule. Plain C and POSIX only, so the minimal window stays
// minimal.
#include <unistd.h>

#include <cstdio>
#include <cstring>

inline double processCpu() {
  unsigned long user = 0, system = 0;
  if (FILE* f = std::fopen("/proc/self/stat", "r")) {
    char line[1024] = {};
    const size_t got = std::fread(line, 1, sizeof line - 1, f);
    std::fclose(f);
    line[got] = 0;
    // The command's name is in parentheses and may hold spaces: skip past them.
    if (const char* end = std::strrchr(line, ')'))
      std::sscanf(end + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &user, &system);
  }
  return double(user + system) / double(sysconf(_SC_CLK_TCK));
}
