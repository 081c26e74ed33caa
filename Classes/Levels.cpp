/*
 * Turns a level number into its screen's name and scene factory through one table. Row n - 1
 * belongs to level n, and known() guards the index, so 0 or 6 gives an empty factory and an empty
 * name.
 */
#include "Levels.h"

#include "DressUpScene.h"
#include "GameState.h"
#include "HairSpa.h"
#include "MakeUpScene.h"
#include "Paint_Scene.h"
#include "SpaScene.h"

namespace {

struct Level {
  const char* screen;
  SceneFactory createScene;
};
// clang-format off
const Level kLevelList[kLevels] = {
    {"HairSpa", &HairSpa::createScene},         {"SpaScene", &SpaScene::createScene},
    {"MakeUpScene", &MakeUpScene::createScene}, {"Paint_Scene", &Paint_Scene::createScene},
    {"DressUpScene", &DressUpScene::createScene},
};
// clang-format on

bool known(int level) { return level >= 1 && level <= kLevels; }

}  // namespace

SceneFactory levelScene(int level) { return known(level) ? kLevelList[level - 1].createScene : nullptr; }

const char* levelScreenName(int level) { return known(level) ? kLevelList[level - 1].screen : ""; }
