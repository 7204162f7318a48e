package com.tinselworks.Frostwick;

// A host app with faults: its interstitial throws, and its preload is an instance method,
// which a static lookup must not find.
public class ThrowingActivity {
    public static final CallLog calls = new CallLog();

    public static void showInterstitial() {
        calls.add("showInterstitial()");
        throw new IllegalStateException("no ad network");
    }
    public void cache_Interstitial() { calls.add("cache_Interstitial()"); }

    public static String takeCalls() { return calls.take(); }
}
