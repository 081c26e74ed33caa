#pragma once
// The screens' diagnostic lines: the settings button's tag, the touch
// points, the face spa's pages, the hue sliders' values. They help while
// debugging and are noise otherwise, so the platforms keep them out of the
// way unless asked (--verbose on the desktop, console.debug in a browser).
#include <string>

namespace platform {

bool isScreenChatter(const std::string& line);
// News rather than trouble (a first launch has no saved game yet, where the
// pictures and sounds are read from).
bool isNews(const std::string& line);

}  // namespace platform
