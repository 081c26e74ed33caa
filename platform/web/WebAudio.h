#pragma once
// The sound device of the browser build: Web Audio, through the page's glue
// (glue.js). MP3 files are decoded by the browser and kept decoded; music
// and looping effects are buffer sources that pause by remembering where
// they were. The page's audio starts on the player's first touch, as
// browsers require; what the game starts before then begins at that touch.
#include <memory>

#include "engine/AudioBackend.h"

namespace platform::web {

// The device, or nothing when the browser has no Web Audio.
std::unique_ptr<engine::AudioBackend> openWebAudio(const std::string& assetDir);

}  // namespace platform::web
