package com.tinselworks.Frostwick;

/**
 * The game's assets as the host app holds them: on a phone, from the app's package (for
 * instance through the AssetManager) rather than from files.
 */
public interface AssetReader {
    /**
     * The whole asset at {@code path} ('/'-separated, relative to the asset root, such as
     * "index.tsv"), or null when there is none. Called inside {@link GameLibrary#create},
     * {@link GameLibrary#advance} and {@link GameLibrary#step}, on their thread; it must not
     * call {@link GameLibrary} (that is refused with {@link GameLibrary#INSIDE_FRAME}) nor wait
     * for a thread that does. A reader without "index.tsv" is refused at create.
     */
    byte[] read(String path);
}
