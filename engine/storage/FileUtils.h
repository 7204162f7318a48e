#pragma once
// The asset root, the writable directory, and name → file resolution through the asset
// index ("index.tsv" in the asset root: name, kind, width, height, path).
#include <optional>
#include <string>
#include <unordered_map>

namespace fw {

struct AssetEntry {
    std::string kind;
    int width = 0;
    int height = 0;
    std::string path;  // relative to the asset root
};

class FileUtils {
public:
    void setAssetRoot(const std::string& dir);
    const std::string& assetRoot() const { return assetRoot_; }
    void setWritablePath(const std::string& dir);
    // Always ends with '/'.
    const std::string& getWritablePath() const { return writablePath_; }

    // Full path of a game file name: through the index, else directly under the root (or
    // as given when it is already a path). Empty when nothing exists there.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& path) const;
    const AssetEntry* indexEntry(const std::string& name) const;

    // The whole file; nothing when it is missing, unreadable or a folder.
    static std::optional<std::string> readFile(const std::string& path);
    enum class SmallFileRead { Read, Missing, NotARegularFile, TooLarge, Unreadable };
    // Reads a regular file of at most `maxBytes` into `out`. A FIFO, a device or a folder
    // is refused without reading from it, so it can neither hang nor flood the caller.
    static SmallFileRead readSmallRegularFile(const std::string& path, size_t maxBytes, std::string& out);
    // Writes through a temporary file renamed over the target, so readers never see half
    // a file and a failed write leaves the old file intact.
    static bool writeFileAtomically(const std::string& path, const std::string& data);

private:
    void loadIndex();

public:
    // The asset index's lines (name, kind, width, height, path, tab-separated; '#' starts
    // a comment line); malformed lines are skipped.
    static std::unordered_map<std::string, AssetEntry> parseIndex(const std::string& text);

private:

    std::string assetRoot_;
    std::string writablePath_;
    std::unordered_map<std::string, AssetEntry> index_;
};

}  // namespace fw
