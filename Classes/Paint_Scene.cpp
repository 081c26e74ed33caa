#include "Paint_Scene.h"

std::unique_ptr<Paint_Scene> Paint_Scene::create() { return make<Paint_Scene>(); }

std::unique_ptr<engine::Scene> Paint_Scene::createScene() { return sceneOf<Paint_Scene>("Paint_Scene"); }
