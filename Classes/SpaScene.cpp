#include "SpaScene.h"

#include "engine/Action.h"

std::unique_ptr<SpaScene> SpaScene::create() { return make<SpaScene>(); }

std::unique_ptr<engine::Scene> SpaScene::createScene() { return sceneOf<SpaScene>("SpaScene"); }

namespace {
constexpr Placed kCleanStars{"Clean Stars.plist", {384, 550}, 100};
const engine::Animation kTweezersSnap{{"spasection_twizzer_close.png", "spasection_twizzer_open.png"}, 0.1, 1, false};
}  // namespace

void SpaScene::ParticalCleanStars() {
  playSound("Tiara_Sound.mp3");
  addEmitter(kCleanStars.picture, kCleanStars.at, kCleanStars.z, sy_, sy_);
}

void SpaScene::loadparticals() {
  if (tweezers_) tweezers_->runAction(engine::act::animate(kTweezersSnap));
  playSound("Twizzer.mp3");
}
