package com.tinselworks.Frostwick;

// An older host app: it knows nothing of interstitials, and its photo method takes no flag.
public class PartialActivity {
    public static final CallLog calls = new CallLog();

    public static void SaveImageAndroidJNI() { calls.add("SaveImageAndroidJNI()"); }
    public static void ApplovinInterstitial() { calls.add("ApplovinInterstitial()"); }

    public static String takeCalls() { return calls.take(); }
}
