package com.tinselworks.Frostwick;

/**
 * What the game asks of the app beside its four activity methods: sound and the store link.
 * The calls map one to one onto Android's {@code SoundPool} (effects) and
 * {@code MediaPlayer} (music), so the app plays the game's own files without a decoder of
 * its own. Paths are files the app can open ({@code SoundPool.load(path, 1)},
 * {@code MediaPlayer.setDataSource(path)}).
 *
 * <p>Threads: every method is called after the game's work is done, just before the
 * {@link GameLibrary} call that caused it returns, on that call's thread (with
 * {@link GameLibrary#advance} on the game thread, {@link GameLibrary#pause} on the UI thread).
 * A method may call the library again; it should return promptly. Whatever it throws is
 * caught and logged.
 */
public interface GameServices {
    /** Background music from {@code path}; replaces the music playing. */
    void playMusic(String path, boolean loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /** 0–1. */
    void setMusicVolume(float volume);

    /**
     * An effect, known from now on by {@code id} (a new one every call). {@code pitch}: the
     * playback rate, 1 as recorded; {@code pan}: −1 left to 1 right; {@code gain}: 0–1.
     * The first play of a file may come before the app has loaded it: load it then and play
     * it when loaded, or load every sound ahead at start.
     */
    void playEffect(int id, String path, boolean loop, float pitch, float pan, float gain);
    /** An unknown or finished id is to be ignored. */
    void stopEffect(int id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();

    /** The store link: open it in the platform's browser or store app. */
    void openUrl(String url);
}
