#pragma once
// The asset root, the writable directory, and name → file resolution through the asset
// index ("index.tsv" in the asset root: name, kind, width, height, path).
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/storage/AssetReader.h"

namespace fw {

struct AssetEntry {
    std::string kind;
    int width = 0;
    int height = 0;
    std::string path;  // relative to the asset root
};

class FileUtils {
public:
    // The folder form: assets are files under `dir`.
    void setAssetRoot(const std::string& dir);
    const std::string& assetRoot() const { return assetRoot_; }
    // The reader form: assets come from the host's reader. Decoders, fonts and sound open
    // files by path, so each asset is copied into `cacheDir` on its first use; the folder
    // is emptied here, so that copies from an earlier package never stand in for new files.
    void setAssetReader(std::shared_ptr<AssetReader> reader, const std::string& cacheDir);
    // Creates the folder and removes the temporary files a killed run left there.
    void setWritablePath(const std::string& dir);
    // The language whose folder (lang/CODE/ with its own index) overlays the English files
    // under the same names. A name that has language versions (lang/names.tsv) but none in
    // this language falls back to the English file, with one log line naming it.
    void setLanguage(const std::string& code);
    const std::string& language() const { return language_; }
    // The codes in lang/languages.tsv, English always among them.
    std::vector<std::string> languages() const;
    // Always ends with '/'.
    const std::string& getWritablePath() const { return writablePath_; }

    // Full path of a game file name: through the index, else directly under the root (or
    // as given when it is already a path). Empty when nothing exists there.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& path) const;
    const AssetEntry* indexEntry(const std::string& name) const;
    // The pictures the indexes (the English one and the language's) list with a size: their
    // full paths and the sizes claimed, for checking against the files. None when the assets
    // come from a reader, whose files are only copied out when first used.
    struct IndexedPicture {
        std::string path;
        int width = 0;
        int height = 0;
    };
    std::vector<IndexedPicture> indexedPictures() const;

    // The whole file; nothing when it is missing, unreadable or a folder.
    static std::optional<std::string> readFile(const std::string& path);
    enum class SmallFileRead { Read, Missing, NotARegularFile, TooLarge, Unreadable };
    // Reads a regular file of at most `maxBytes` into `out`. A FIFO, a device or a folder
    // is refused without reading from it, so it can neither hang nor flood the caller.
    // After Unreadable, errno tells why.
    static SmallFileRead readSmallRegularFile(const std::string& path, size_t maxBytes, std::string& out);
    // Writes through a temporary file, synced, then renamed over the target, so readers
    // never see half a file and a failed write leaves the old file intact. On failure errno
    // tells why (ENOSPC for a full disk).
    static bool writeFileAtomically(const std::string& path, const std::string& data);
    // The same without syncing to the disk: for copies that nothing reads after a restart.
    static bool writeCopyAtomically(const std::string& path, const std::string& data);
    // The same as writeFileAtomically, but only when no file is at `path` yet: an existing one is never replaced
    // (false with errno EEXIST).
    static bool writeNewFileAtomically(const std::string& path, const std::string& data);
    // A name beside `path` for writing it: "<path>.tmp-<pid>-<n>", unique in the process.
    static std::string temporaryNameFor(const std::string& path);
    // Flushes the file's data to the disk, so that a rename after it never leaves a short
    // file after a power cut; false (errno set) when it cannot.
    static bool syncFile(const std::string& path);
    // Removes our temporary files ("<file>.tmp-<pid>[-<n>]") from `dir` that a killed
    // process left: those of a process that is gone, or older than kStaleTemporaryAge; a
    // living process's fresh ones and every other file stay. Returns how many went.
    static int removeStaleTemporaries(const std::string& dir);
    static constexpr std::chrono::minutes kStaleTemporaryAge{10};

private:
    void loadIndex();
    std::optional<std::string> readAsset(const std::string& relativePath) const;
    std::string packagedPath(const std::string& name) const;
    std::string copiedOut(const std::string& relativePath) const;
    void loadLanguage();
    std::string assetPath(const std::string& relativePath) const;
    std::string languagePath(const std::string& name) const;

public:
    // The asset index's lines (name, kind, width, height, path, tab-separated; '#' starts
    // a comment line); malformed lines are skipped.
    static std::unordered_map<std::string, AssetEntry> parseIndex(const std::string& text);

private:

    std::string assetRoot_;
    std::string writablePath_;
    std::unordered_map<std::string, AssetEntry> index_;
    std::shared_ptr<AssetReader> reader_;
    std::string cacheDir_;
    // Relative path → its copy in the cache, empty when the reader has no such asset; each
    // asset is asked for once.
    mutable std::unordered_map<std::string, std::string> copies_;
    mutable std::mutex copiesMutex_;
    std::string language_;
    std::unordered_map<std::string, AssetEntry> languageIndex_;
    std::unordered_set<std::string> languageNames_;
    mutable std::unordered_set<std::string> fallbacksLogged_;
    mutable std::mutex fallbacksMutex_;
};

// The running game's files, which the director hands out while it lives: the floors under it
// resolve names through this without knowing the director. Outside a run (before the director
// and after it) names resolve as with no asset root: as plain paths.
const FileUtils& runFiles();
void setRunFiles(const FileUtils* files);

}  // namespace fw
