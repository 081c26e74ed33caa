#pragma once
// The browser's side of screens that wait for their files: the pictures and
// sounds arrive in packages while the child plays (packages.js), and a
// screen whose packages are not all in yet opens once they are, behind the
// page's friendly waiting veil (app.js).
#include "engine/Services.h"

namespace platform::web {

// Fills services().whenScreenReady with the page's packages.
void streamScreens(engine::Services& services);

}  // namespace platform::web
