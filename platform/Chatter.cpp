#include "platform/Chatter.h"

namespace platform {

namespace {
// How the screens' lines begin.
constexpr const char* kStarts[] = {"tag=", "x==>", "X==>", "Next : ", "Slide Method Value"};
// News rather than trouble: a first launch has no saved game yet; where the
// pictures and sounds are read from.
constexpr const char* kNews[] = {"no saved game yet", "pictures and sounds from"};
}  // namespace

bool isScreenChatter(const std::string& line) {
  for (const char* start : kStarts)
    if (line.rfind(start, 0) == 0) return true;
  return false;
}

bool isNews(const std::string& line) {
  for (const char* news : kNews)
    if (line.find(news) != std::string::npos) return true;
  return false;
}

}  // namespace platform
