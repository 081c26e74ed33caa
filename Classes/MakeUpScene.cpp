#include "MakeUpScene.h"

std::unique_ptr<MakeUpScene> MakeUpScene::create() { return make<MakeUpScene>(); }

std::unique_ptr<engine::Scene> MakeUpScene::createScene() { return sceneOf<MakeUpScene>("MakeUpScene"); }

void MakeUpScene::Tool_Sound() { playSound("Tap_Sound.mp3"); }
