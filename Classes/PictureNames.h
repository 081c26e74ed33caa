#pragma once
// Numbered picture names, shared by every screen that shows one item of a
// numbered family ("makeup_lips_%d.png", "dressup_dress_thumb_%d.png" ...).
#include <cstdio>
#include <string>

// The pattern with its "%d" filled by n.
inline std::string numbered(const char* pattern, int n) {
  char name[256];
  std::snprintf(name, sizeof name, pattern, n);
  return name;
}
