package com.tinselworks.Frostwick;

import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.List;
import java.util.Locale;

// The app's sound and store link, written down instead of played: each call with the game
// frame it came after (stamped by the driver when the library call returns), in the form
// the test compares with the headless trace.
public class RecordingServices implements GameServices {
    public final List<String> sounds = new ArrayList<>();
    public final List<String> urls = new ArrayList<>();
    private final List<String> unstamped = new ArrayList<>();
    public String wrongThread = "";
    private final Thread gameThread;

    public RecordingServices(Thread gameThread) { this.gameThread = gameThread; }

    private void note(String call) {
        // Sound comes on the thread whose library call caused it: here, the game thread.
        if (Thread.currentThread() != gameThread) wrongThread = Thread.currentThread().getName();
        unstamped.add(call);
    }

    // The calls that came during the library call that stepped the game to `frame`.
    public void stamp(long frame) {
        for (String call : unstamped) sounds.add("f=" + frame + " " + call);
        unstamped.clear();
    }

    private static String file(String path) { return Paths.get(path).getFileName().toString(); }

    private static String loop(boolean loop) { return loop ? " loop" : ""; }

    @Override public void playMusic(String path, boolean loop) { note("music " + file(path) + loop(loop)); }
    @Override public void stopMusic() { note("musicStop"); }
    @Override public void pauseMusic() { note("musicPause"); }
    @Override public void resumeMusic() { note("musicResume"); }
    @Override public void setMusicVolume(float volume) { note(String.format(Locale.ROOT, "musicVolume %.3f", volume)); }

    @Override
    public void playEffect(int id, String path, boolean loop, float pitch, float pan, float gain) {
        note(String.format(Locale.ROOT, "effect %s %d%s pitch=%.3f pan=%.3f gain=%.3f", file(path), id, loop(loop), pitch, pan, gain));
    }

    @Override public void stopEffect(int id) { note("effectStop " + id); }
    @Override public void pauseAllEffects() { note("effectsPause"); }
    @Override public void resumeAllEffects() { note("effectsResume"); }
    @Override public void stopAllEffects() { note("effectsStopAll"); }
    @Override public void openUrl(String url) { urls.add(url); }
}
