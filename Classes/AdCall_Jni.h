#pragma once
// The game's way to the host app around it: full-screen and small
// advertisements, the more-games and rating pages, the back key of the title
// screen, and saving and sharing the wedding photograph. Each operation asks
// the host for its method by name and signature and calls it if the host has
// it; nothing comes back and nothing waits, so the game goes straight on.
class AdCall_Jni {
 public:
  static void showFullScreenAd();
  static void BackButtonClicked();
  static void MoreGame();
  static void RateGame();
  static void SaveImageToJNI(bool value);
  static void ShareImageToJNI(bool value);
  static void showChartboostSmallInterstitial();
  static void showSmallBanner();
  static void showChartBoostRewardVideo();
  static void showAppLovinInterstitial();
};
