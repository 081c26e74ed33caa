/*
 * Reads the head of a file into a vector: one read sized by fstat, then a loop for whatever that
 * size did not cover.
 */
#include "engine/FileRead.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

namespace engine {

bool readFileHead(const std::string& path, size_t most, std::vector<uint8_t>& bytes) {
  bytes.clear();
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  struct stat info {};
  if (fstat(fileno(f), &info) == 0 && info.st_size > 0) {
    bytes.resize(std::min(size_t(info.st_size), most));
    // Trimmed to what was really read, so a file that shrank meanwhile leaves no zero bytes at the
    // end.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
  }
  uint8_t buffer[65536];
  size_t n;
  while (bytes.size() < most && (n = std::fread(buffer, 1, std::min(sizeof buffer, most - bytes.size()), f)) > 0)
    bytes.insert(bytes.end(), buffer, buffer + n);
  std::fclose(f);
  return true;
}

}  // namespace engine
