package com.tinselworks.Frostwick;

import java.util.ArrayList;
import java.util.List;

// A host app with faults: its interstitial throws, and its preload is an instance method,
// which a static lookup must not find.
public class ThrowingActivity {
    public static final List<String> calls = new ArrayList<>();

    public static void showInterstitial() {
        calls.add("showInterstitial()");
        throw new IllegalStateException("no ad network");
    }
    public void cache_Interstitial() { calls.add("cache_Interstitial()"); }

    public static String takeCalls() {
        String all = String.join(";", calls);
        calls.clear();
        return all;
    }
}
