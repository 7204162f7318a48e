package com.tinselworks.Frostwick;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;

// Stands in for the phone app's activity on a desktop JVM: the four static methods the game
// calls record what they were called with. A rewarded video goes to the stand-in ad network;
// the saved photo is copied into a gallery folder.
public class AppActivity {
    public static final CallLog calls = new CallLog();
    // Where the photo is and where the gallery is (set by the driver).
    public static Path dataDir;
    public static Path galleryDir;
    public static AdNetwork ads;
    // What the library answered when the activity called it from inside a host call.
    public static int callFromInsideAHostCall = -1;

    public static void SaveImageAndroidJNI(boolean save) {
        calls.add("SaveImageAndroidJNI(" + save + ")");
        if (save && dataDir != null && galleryDir != null) {
            try {
                Files.createDirectories(galleryDir);
                Files.copy(dataDir.resolve("SantaPhoto.png"), galleryDir.resolve("Frostwick-1.png"),
                           StandardCopyOption.REPLACE_EXISTING);
            } catch (IOException e) {
                calls.add("gallery copy failed: " + e);
            }
        }
    }

    public static void ApplovinInterstitial() {
        calls.add("ApplovinInterstitial()");
        // Host calls come after the frame: the activity may call the library from here.
        callFromInsideAHostCall = GameLibrary.placement(new int[4]);
        if (ads != null) ads.showRewarded();
    }

    public static void showInterstitial() { calls.add("showInterstitial()"); }

    public static void cache_Interstitial() { calls.add("cache_Interstitial()"); }

    public static String takeCalls() { return calls.take(); }

    public static void reset(Path data, Path gallery, AdNetwork network) {
        calls.clear();
        dataDir = data;
        galleryDir = gallery;
        ads = network;
        callFromInsideAHostCall = -1;
    }
}
