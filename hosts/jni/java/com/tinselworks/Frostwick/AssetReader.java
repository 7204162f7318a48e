package com.tinselworks.Frostwick;

/**
 * The game's assets as the host app holds them: on a phone, from the app's package (for
 * instance through the AssetManager) rather than from files.
 */
public interface AssetReader {
    /**
     * The whole asset at {@code path} ('/'-separated, relative to the asset root, such as
     * "index.tsv"), or null when there is none. Called on the game's thread, during
     * {@link GameLibrary#create} and {@link GameLibrary#step}.
     */
    byte[] read(String path);
}
