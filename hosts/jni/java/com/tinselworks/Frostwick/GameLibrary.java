package com.tinselworks.Frostwick;

/**
 * The game as a library the host activity drives (libfrostwick.so). One game per process,
 * driven from one thread, the one that created it (a phone app's game thread). Every call
 * returns a status code; any call is safe in any state (before create, after destroy, from
 * a host method the game is calling): one that does not fit changes nothing and
 * {@link #lastError()} says why.
 *
 * <p>A frame: the host queues input, calls {@link #step()} (exactly 1/60 s of game time)
 * and then {@link #readFrame} to show what was drawn. The game calls back the static
 * methods of {@code AppActivity} in this package.
 */
public final class GameLibrary {
    public static final int OK = 0;
    public static final int NOT_CREATED = 1;
    public static final int ALREADY_CREATED = 2;
    public static final int BAD_ARGUMENT = 3;
    public static final int WRONG_THREAD = 4;
    public static final int INSIDE_FRAME = 5;
    public static final int ENDED = 6;
    public static final int LAUNCH_FAILED = 7;

    public static final int TOUCH_BEGAN = 0;
    public static final int TOUCH_MOVED = 1;
    public static final int TOUCH_ENDED = 2;
    public static final int TOUCH_CANCELLED = 3;

    public static final int KEY_BACK = 6;

    private GameLibrary() {}

    /**
     * Launches the game. {@code dataDir}: the writable folder (settings, the photo).
     * Assets: from {@code reader} when it is not null, else from the folder
     * {@code assetRoot} (empty: the bundled assets). {@code width} × {@code height}: the
     * surface in pixels. {@code seed}: of the game's random numbers, negative for the clock.
     * {@code tracePath}: events as JSON Lines, null or empty for none.
     */
    public static native int create(String dataDir, String assetRoot, AssetReader reader, int width, int height,
                                    long seed, String tracePath);

    /** One frame of 1/60 s; {@link #ENDED} once the player has quit. */
    public static native int step();

    /** A touch in surface pixels (origin top left), delivered at the start of the next frame. */
    public static native int touch(int phase, int finger, float x, float y);

    /** A key released; the back key is {@link #KEY_BACK}. */
    public static native int keyReleased(int keyCode);

    /** The activity goes to the background (onPause) and comes back (onResume). */
    public static native int pause();
    public static native int resume();

    /** While true, the game wants the on-screen keyboard; typed text goes to its text field. */
    public static native boolean keyboardWanted();
    public static native int typeText(String text);
    public static native int eraseText(int count);
    public static native int closeKeyboard();

    /**
     * A persistent setting, written at once; "AllowApplovin" reports a rewarded video
     * watched to the end. Also allowed from inside a host method the game is calling.
     */
    public static native int setSetting(String key, boolean value);

    public static native int setWindowSize(int width, int height);

    /** The frame's size: the design size (1024 × 768) or the surface size; 0 without a game. */
    public static native int frameWidth(boolean windowSize);
    public static native int frameHeight(boolean windowSize);

    /** The frame the last step drew, RGBA, opaque, rows from the top, into {@code rgba}. */
    public static native int readFrame(boolean windowSize, byte[] rgba);

    /** Ends the game and frees it; a new create launches afresh. */
    public static native int destroy();

    public static native boolean hasEnded();

    /** Why the last call that failed on this thread failed. */
    public static native String lastError();
}
