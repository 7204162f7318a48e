package com.tinselworks.Frostwick;

import java.nio.ByteBuffer;

/**
 * The game as a library the host app drives (libfrostwick.so). One game per process, owned
 * by no thread in particular: any thread may call, one call at a time (a call that comes
 * while another runs waits for it, a frame at most). So the render thread paces it, the UI
 * thread pauses it, an ad network's thread grants the reward, and a replaced game thread's
 * successor (or any thread) can still destroy it. Every call returns a status code; any call
 * is safe in any state: one that does not fit changes nothing and {@link #lastError()} says
 * why.
 *
 * <p>A frame: the host queues input, calls {@link #advance} with the vsync's time (the
 * library steps the whole 1/60 s frames due, 0–5) and then {@link #readFrame} to show what
 * was drawn.
 *
 * <p>The game calls back the static methods of {@code AppActivity} in this package, and the
 * {@link GameServices} given at create (sound, the store link), always after its work is
 * done, just before the library call that caused them returns, on that call's thread: a
 * callback may call the library again (pause, show an ad, destroy).
 */
public final class GameLibrary {
    public static final int OK = 0;
    public static final int NOT_CREATED = 1;
    public static final int ALREADY_CREATED = 2;
    public static final int BAD_ARGUMENT = 3;
    /** No longer returned: any thread may drive the game. */
    public static final int WRONG_THREAD = 4;
    /** Called from inside a library call (from the asset reader): post it instead. */
    public static final int INSIDE_FRAME = 5;
    public static final int ENDED = 6;
    public static final int LAUNCH_FAILED = 7;
    /** Done, but the settings could not be written to the data folder. */
    public static final int WRITE_FAILED = 8;

    public static final int TOUCH_BEGAN = 0;
    public static final int TOUCH_MOVED = 1;
    public static final int TOUCH_ENDED = 2;
    public static final int TOUCH_CANCELLED = 3;

    public static final int KEY_BACK = 6;

    private GameLibrary() {}

    /**
     * Launches the game (its loading scene; nothing is stepped yet). Refused with
     * {@link #BAD_ARGUMENT} when the data folder, the surface size or the assets' index is
     * missing: a reader that has no "index.tsv" (returns null, throws) is not the game's
     * assets.
     */
    public static int create(GameConfig config) {
        if (config == null) return BAD_ARGUMENT;
        return create(config.dataDir, config.assetFolder, config.assetReader, config.assetCacheDir, config.width,
                      config.height, config.letterbox, config.threads, config.seed, config.tracePath,
                      config.locale, config.services);
    }

    private static native int create(String dataDir, String assetFolder, AssetReader reader, String assetCacheDir,
                                     int width, int height, boolean letterbox, int threads, long seed,
                                     String tracePath, String locale, GameServices services);

    /**
     * The host's clock, in nanoseconds from any origin (a {@code Choreographer} frame's
     * {@code frameTimeNanos}): steps the whole 1/60 s frames due by then, 0–5, so the game
     * runs at 60 frames a game second on a 60, 90, 120 or 144 Hz display alike, and a stall
     * is caught up (at most 5 frames; a longer one is dropped). The first call steps one
     * frame; after {@link #resume()} the clock starts afresh. Returns the frames stepped, or
     * minus a status code ({@code -ENDED} once the player has quit).
     */
    public static native int advance(long frameTimeNanos);

    /** Exactly one frame of 1/60 s, for tests and scripted hosts; {@link #ENDED} once the player has quit. */
    public static native int step();

    /**
     * A touch in surface pixels (origin top left), delivered at the start of the next frame;
     * mapped through the frame's placement (see {@link #placement}).
     */
    public static native int touch(int phase, int finger, float x, float y);

    /** A key released; the back key is {@link #KEY_BACK}. */
    public static native int keyReleased(int keyCode);

    /** The activity goes to the background (onPause: sound pauses, nothing runs) and comes back (onResume). */
    public static native int pause();
    public static native int resume();

    /** While true, the game wants the on-screen keyboard; typed text goes to its text field. */
    public static native boolean keyboardWanted();
    public static native int typeText(String text);
    public static native int eraseText(int count);
    public static native int closeKeyboard();

    /**
     * A persistent setting, written at once; "AllowApplovin" = true reports a rewarded video
     * watched to the end. From any thread (the ad network's callback), at any time; the game
     * sees it at its next frame. {@link #WRITE_FAILED} when the file could not be written.
     */
    public static native int setSetting(String key, boolean value);

    /** The surface changed size (surfaceChanged). */
    public static native int setWindowSize(int width, int height);
    public static native int setLetterbox(boolean on);

    /**
     * Where the game's frame lies on the surface: {x, y, width, height} in surface pixels
     * into {@code box} (four ints); all zero without a game.
     */
    public static native int placement(int[] box);

    /** The frame's size: the design size (1024 × 768) or the surface size; 0 without a game. */
    public static native int frameWidth(boolean windowSize);
    public static native int frameHeight(boolean windowSize);

    /**
     * The frame the last step drew, RGBA, opaque, rows from the top, written straight into
     * the direct buffer {@code rgba} (at least width × height × 4 bytes; from
     * {@code ByteBuffer.allocateDirect}, once): at the design size, or at the surface size
     * (the frame filtered onto its placement, black bars around a letterboxed one), ready for
     * {@code GLES20.glTexSubImage2D} or {@code Bitmap.copyPixelsFromBuffer}.
     */
    public static native int readFrame(boolean windowSize, ByteBuffer rgba);

    /** Ends the game and frees it, its threads included; a new create launches afresh. Any thread. */
    public static native int destroy();

    public static native boolean hasEnded();

    /** Why the last call that failed on this thread failed. */
    public static native String lastError();
}
