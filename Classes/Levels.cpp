#include "Levels.h"

#include "DressUpScene.h"
#include "GameState.h"
#include "HairSpa.h"
#include "MakeUpScene.h"
#include "Paint_Scene.h"
#include "SpaScene.h"

namespace {

const SceneFactory kLevelScenes[kLevels] = {&HairSpa::createScene, &SpaScene::createScene,
                                            &MakeUpScene::createScene, &Paint_Scene::createScene,
                                            &DressUpScene::createScene};

}  // namespace

SceneFactory levelScene(int level) {
  if (level < 1 || level > kLevels) return nullptr;
  return kLevelScenes[level - 1];
}
