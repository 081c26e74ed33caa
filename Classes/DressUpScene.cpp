#include "DressUpScene.h"

std::unique_ptr<DressUpScene> DressUpScene::create() { return make<DressUpScene>(); }

std::unique_ptr<engine::Scene> DressUpScene::createScene() { return sceneOf<DressUpScene>("DressUpScene"); }
