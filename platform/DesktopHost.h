#pragma once
// What the desktop offers in place of the phone app around the game: no
// advertisements (each request is logged), the back key of the title screen
// closes the game, the more-games and rating pages open in the browser when
// <dataDir>/settings.ini names them (more_games_url=..., rate_url=..., http
// or https only), and the wedding photograph is copied into the user's
// pictures folder, which sharing opens.
#include <string>

#include "engine/HostBridge.h"

namespace platform {

void registerDesktopHost(engine::HostBridge& host, const std::string& dataDir);

}  // namespace platform
