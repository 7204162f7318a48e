package com.tinselworks.Frostwick;

import java.util.ArrayList;
import java.util.List;

// An older host app: it knows nothing of interstitials, and its photo method takes no flag.
public class PartialActivity {
    public static final List<String> calls = new ArrayList<>();

    public static void SaveImageAndroidJNI() { calls.add("SaveImageAndroidJNI()"); }
    public static void ApplovinInterstitial() { calls.add("ApplovinInterstitial()"); }

    public static String takeCalls() {
        String all = String.join(";", calls);
        calls.clear();
        return all;
    }
}
