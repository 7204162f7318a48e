package com.tinselworks.Frostwick;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.nio.file.StandardCopyOption;
import java.util.ArrayList;
import java.util.List;

// Stands in for the phone app's activity on a desktop JVM: the four static methods the game
// calls record what they were called with. A rewarded video is a stand-in that the driver
// finishes; the saved photo is copied into a gallery folder.
public class AppActivity {
    public static final List<String> calls = new ArrayList<>();
    // Where the photo is and where the gallery is (set by the driver).
    public static Path dataDir;
    public static Path galleryDir;
    // What the game answered when the activity tried to step it from inside a host call.
    public static int stepFromInsideAFrame = -1;
    private static boolean videoShowing;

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
        videoShowing = true;
        // A careless host that drives the game from here gets a status, not a crash.
        stepFromInsideAFrame = GameLibrary.step();
    }

    public static void showInterstitial() { calls.add("showInterstitial()"); }

    public static void cache_Interstitial() { calls.add("cache_Interstitial()"); }

    // The stand-in video was watched to the end: the activity grants the reward, as the
    // phone app does from its ad network's callback. False when no video was showing.
    public static boolean finishVideo() {
        if (!videoShowing) return false;
        videoShowing = false;
        return GameLibrary.setSetting("AllowApplovin", true) == GameLibrary.OK;
    }

    public static String takeCalls() {
        String all = String.join(";", calls);
        calls.clear();
        return all;
    }

    public static void reset(Path data, Path gallery) {
        calls.clear();
        dataDir = data;
        galleryDir = gallery;
        stepFromInsideAFrame = -1;
        videoShowing = false;
    }
}
