#include "HairSpa.h"

std::unique_ptr<HairSpa> HairSpa::create() { return make<HairSpa>(); }

std::unique_ptr<engine::Scene> HairSpa::createScene() { return sceneOf<HairSpa>("HairSpa"); }
