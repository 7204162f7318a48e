#pragma once
// The host app's four static methods, reached by name and signature; a method the host
// does not have is skipped silently.
namespace game {

inline constexpr const char* kHostActivityClass = "com/tinselworks/Frostwick/AppActivity";
// Set true by the host after a rewarded video was watched to the end; consumed by the game.
inline constexpr const char* kRewardFlagKey = "AllowApplovin";
inline constexpr const char* kStorePageUrl = "https://play.google.com/store/apps/developer?id=Tinselworks";

// "SaveImageAndroidJNI" "(Z)V": put "SantaPhoto.png" into the gallery.
void hostSaveImage(bool value);
// "ApplovinInterstitial" "()V": show a rewarded video.
void hostShowRewardedVideo();
// "showInterstitial" "()V".
void hostShowInterstitial();
// "cache_Interstitial" "()V".
void hostCacheInterstitial();
// Opens the maker's page in the store.
void openStorePage();
// Reads the reward flag; when true, writes it false, flushes the settings and returns true.
bool consumeRewardFlag();
// The two halves of consumeRewardFlag(), for screens that unlock before clearing the flag.
bool isRewardFlagSet();
void clearRewardFlag();

}  // namespace game
