/*
 * Turns each request of the game into one call on the host app, all through callHost, which looks
 * the host up afresh every time and drops the request when there is none.
 */
#include "AdCall_Jni.h"

#include "engine/HostBridge.h"
#include "engine/Services.h"

namespace {

// Calls the host's method when there is a host and it has the method.
void callHost(const char* method, const char* signature, bool arg = false) {
  if (engine::HostBridge* host = engine::services().host) host->call(method, signature, arg);
}

// JNI signatures: ()V takes nothing and returns nothing, (Z)V takes one boolean. Name and
// signature together select the method, so both must match the host's side.
constexpr const char* kNoArgs = "()V";
constexpr const char* kFlag = "(Z)V";

}  // namespace

void AdCall_Jni::showFullScreenAd() { callHost("showInterstitial", kNoArgs); }
void AdCall_Jni::BackButtonClicked() { callHost("BackButtonClicked", kNoArgs); }
void AdCall_Jni::MoreGame() { callHost("OpenMoreGame", kNoArgs); }
void AdCall_Jni::RateGame() { callHost("openRateGame", kNoArgs); }
void AdCall_Jni::SaveImageToJNI(bool value) { callHost("SaveImageAndroidJNI", kFlag, value); }
void AdCall_Jni::ShareImageToJNI(bool value) { callHost("shareGame", kFlag, value); }
void AdCall_Jni::showChartboostSmallInterstitial() { callHost("showChartboostInterstitial", kNoArgs); }
void AdCall_Jni::showSmallBanner() { callHost("bannerEnabled", kNoArgs); }
void AdCall_Jni::showChartBoostRewardVideo() { callHost("showChartBoostRewardVideo", kNoArgs); }
void AdCall_Jni::showAppLovinInterstitial() { callHost("showAppLovinInterstitial", kNoArgs); }
