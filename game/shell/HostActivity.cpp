/*
 * Host requests go out through one helper, while the answer to a rewarded video comes back
 * separately, as a flag in the engine settings that the game reads and clears.
 */
#include "game/shell/HostActivity.h"

#include <optional>

#include "engine/core/Director.h"

namespace game {

namespace {
// The signature must match arg: "(Z)V" goes with a bool, "()V" with none.
void callHost(const char* method, const char* signature, std::optional<bool> arg = std::nullopt) {
    fw::Director::getInstance()->host().callStaticVoid(kHostActivityClass, method, signature, arg);
}
}  // namespace

void hostSaveImage(bool value) { callHost("SaveImageAndroidJNI", "(Z)V", value); }
void hostShowRewardedVideo() { callHost("ApplovinInterstitial", "()V"); }
void hostShowInterstitial() { callHost("showInterstitial", "()V"); }
void hostCacheInterstitial() { callHost("cache_Interstitial", "()V"); }

void openStorePage() { fw::Director::getInstance()->openURL(kStorePageUrl); }

// A key that was never written reads as false, meaning no reward.
bool isRewardFlagSet() { return fw::Director::getInstance()->settings().getBoolForKey(kRewardFlagKey, false); }

void clearRewardFlag() {
    fw::Settings& settings = fw::Director::getInstance()->settings();
    settings.setBoolForKey(kRewardFlagKey, false);
    settings.flush();
}

bool consumeRewardFlag() {
    if (!isRewardFlagSet()) return false;
    clearRewardFlag();
    return true;
}

}  // namespace game
