package com.tinselworks.Frostwick;

/** What {@link GameLibrary#create} needs; fields left alone keep the defaults given. */
public final class GameConfig {
    /** The writable folder: settings and "SantaPhoto.png" ({@code getFilesDir()}). Required. */
    public String dataDir;
    /**
     * The assets, with their index "index.tsv" (required, one or the other): a reader over the
     * app's package, which wins when given, or a folder holding them.
     */
    public AssetReader assetReader;
    public String assetFolder;
    /**
     * Where assets from the reader are copied on first use (pictures, fonts and sounds are
     * opened as files); emptied at create. Null: {@code dataDir/asset-cache}, which a phone
     * backs up: give {@code getCacheDir()} or {@code getNoBackupFilesDir()} instead.
     */
    public String assetCacheDir;
    /** The surface in pixels, as {@code surfaceChanged} gives it. Required. */
    public int width;
    public int height;
    /** The window-size frame keeps the game's 4:3 inside black bars (touches map back through it). */
    public boolean letterbox;
    /** Threads that draw and decode, the calling one included; 0: the cores. */
    public int threads;
    /** Of the game's random numbers; negative: from the clock. */
    public long seed = -1;
    /** Events as JSON Lines, for tests; null: none. */
    public String tracePath;
    /**
     * The language the game speaks, as a locale tag ({@code Locale.getDefault().toLanguageTag()},
     * "pl-PL", "de"); null or one the game does not have: English.
     */
    public String locale;
    /** Sound and the store link; null: silence, and the link goes nowhere. */
    public GameServices services;
}
