#pragma once
// Where the game's pictures, particles and sounds are. An installed game
// finds them beside its program, in the GNU layout (<prefix>/bin/bloom reads
// <prefix>/share/bloom); a game run from its build tree finds the build's.
#include <string>

namespace platform {

// The directory given with --assets when there is one; else the installed
// assets next to the running program, when they are there; else the build's.
std::string assetDirectory(const std::string& given);

}  // namespace platform
