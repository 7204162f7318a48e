package com.tinselworks.Frostwick;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.HashSet;
import java.util.Set;

// The app's package as a phone reads it: assets by name, here from a folder standing in for
// the package. It answers only names inside it and remembers what the game asked for.
public class PackageAssets implements AssetReader {
    private final Path root;
    public final Set<String> asked = new HashSet<>();
    public int found;

    public PackageAssets(Path root) { this.root = root.toAbsolutePath().normalize(); }

    @Override
    public byte[] read(String path) {
        asked.add(path);
        Path file = root.resolve(path).normalize();
        if (!file.startsWith(root) || !Files.isRegularFile(file)) return null;
        try {
            byte[] bytes = Files.readAllBytes(file);
            ++found;
            return bytes;
        } catch (IOException e) {
            return null;
        }
    }
}
