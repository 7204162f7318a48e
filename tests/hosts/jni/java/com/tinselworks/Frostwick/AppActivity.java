package com.tinselworks.Frostwick;

// Stands in for the phone app's activity: each static method the game calls records what
// it was called with, so the test can read it back.
public class AppActivity {
    public static final CallLog calls = new CallLog();

    public static void SaveImageAndroidJNI(boolean save) { calls.add("SaveImageAndroidJNI(" + save + ")"); }
    public static void ApplovinInterstitial() { calls.add("ApplovinInterstitial()"); }
    public static void showInterstitial() { calls.add("showInterstitial()"); }
    public static void cache_Interstitial() { calls.add("cache_Interstitial()"); }

    public static String takeCalls() { return calls.take(); }
}
