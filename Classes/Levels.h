#pragma once
// The five levels in the order the girl plays them. The level map's
// buttons, each level's next and restart buttons, the command line's
// --start, the benchmarks and the tests all find a level's screen here, so
// the order is written once.
#include "GameScreen.h"

// The factory of level n's scene (1: the hair spa, 2: the face spa, 3: the
// makeup, 4: the painting, 5: the dress-up); nothing for any other n, so
// there is no level after the dress-up.
SceneFactory levelScene(int level);
// The name of level n's screen, as its scene is named ("HairSpa" ...
// "DressUpScene"), known before the scene is built; "" for any other n.
const char* levelScreenName(int level);
