// The end of dressing: the done button, the backdrop cycle, and the photo
// that the camera and share buttons write before they call the host.
#include <vector>

#include "AdCall_Jni.h"
#include "DressUpScene.h"
#include "DressUpScene_layout.h"
#include "engine/Snapshot.h"

using namespace engine;
using namespace dressup;

// The wardrobe goes for good; the girl stands alone with the photo buttons.
void DressUpScene::Done_Method() {
  playSound(kTapSound);
  AdCall_Jni::showChartboostSmallInterstitial();
  for (Sprite* button : buttons_) button->setPosition(at(kOffStage));
  parkSlider();
  for (Sprite* piece : {doneButton_, columnUp_, columnDown_}) piece->setPosition(at(kOffStage));
  SideDeskOut();
  Remove_Thumb();
  cameraButton_->setPosition(at(kCameraButton.at));
  shareButton_->setPosition(at(kShareButton.at));
  backgroundButton_->setPosition(at(kBackgroundButton.at));
}

// Backdrops 1 -> 2 -> 3 -> 1.
void DressUpScene::cycleBackground() {
  playSound(kBackgroundSound);
  backgroundNumber_ = backgroundNumber_ % kBackgroundCount + 1;
  background_->setPicture(numbered(kBackgrounds, backgroundNumber_));
}

void DressUpScene::Camera_Method() {
  playSound(kCameraSound);
  if (takePhoto()) AdCall_Jni::SaveImageToJNI(true);
}

void DressUpScene::Share_Method() {
  playSound(kTapSound);
  if (takePhoto()) AdCall_Jni::ShareImageToJNI(true);
}

// The host is asked to keep or share the photo only once it is really on
// disk: a missing or stale file must not be reported as a saved photo.
bool DressUpScene::takePhoto() {
  std::vector<Node*> hidden(buttons_.begin(), buttons_.end());
  hidden.insert(hidden.end(), {backgroundButton_, slider_, settingsButton_, homeButton_, soundButton_, restartButton_,
                               cameraButton_, shareButton_});
  for (Node* node : hidden) node->setVisible(false);
  const Image photo = photograph(*parent());
  for (Node* node : hidden) node->setVisible(true);
  return writePhoto(photo, photoPath());
}
