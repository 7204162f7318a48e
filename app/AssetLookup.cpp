#include "app/AssetLookup.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#ifndef FROSTWICK_INSTALLED_ASSETS
#define FROSTWICK_INSTALLED_ASSETS "../share/frostwick"
#endif

namespace fw {

namespace fs = std::filesystem;

namespace {
constexpr const char* kIndexFile = "index.tsv";
// Beside the folder this binary was installed to, the assets of the layout it was built for
// come first; then those of the other usual layouts, so a tree installed one way and run
// from another still plays: bin/ or games/ beside share/frostwick (the GNU default, and the
// build tree's link to the sources' assets/ beside <build>/app/) or share/games/frostwick
// (Debian's games).
constexpr const char* kUsualLayouts[] = {FROSTWICK_INSTALLED_ASSETS, "../share/frostwick", "../share/games/frostwick"};

std::string explicitChoice(const std::string& dir, const std::string& source, AssetChoice& choice) {
    if (holdsAssetIndex(dir)) return dir;
    std::error_code ec;
    const std::string named = "the assets folder " + dir + " (" + source + ")";
    if (!fs::exists(dir, ec)) choice.error = named + ": no such folder";
    else if (!fs::is_directory(dir, ec)) choice.error = named + " is not a folder";
    else
        choice.error =
            named + " has no " + std::string(kIndexFile) + "; it must be a copy of the game's assets/ folder";
    return {};
}
}  // namespace

bool holdsAssetIndex(const std::string& dir) {
    std::error_code ec;
    // An empty name is refused first, since it would otherwise look for the index in the current
    // folder. With the error code, a missing folder gives false instead of throwing.
    return !dir.empty() && fs::is_regular_file(fs::path(dir) / kIndexFile, ec);
}

std::vector<std::string> assetFoldersBeside(const std::string& executableDir) {
    std::vector<std::string> folders;
    if (executableDir.empty()) return folders;
    for (const char* relative : kUsualLayouts) {
        std::string dir = (fs::path(executableDir) / relative).lexically_normal().string();
        if (std::find(folders.begin(), folders.end(), dir) == folders.end()) folders.push_back(dir);
    }
    return folders;
}

AssetChoice findAssets(const AssetSearch& search) {
    AssetChoice choice;
    // A folder the player named is used or refused, never passed over for another.
    if (!search.option.empty()) {
        choice.root = explicitChoice(search.option, "--assets", choice);
        return choice;
    }
    if (!search.environment.empty()) {
        choice.root = explicitChoice(search.environment, "FROSTWICK_ASSETS", choice);
        return choice;
    }
    std::vector<std::string> beside = assetFoldersBeside(search.executableDir);
    for (const std::string& dir : beside)
        if (holdsAssetIndex(dir)) {
            choice.root = dir;
            return choice;
        }
    choice.error = "no assets found";
    if (!beside.empty()) {
        choice.error += " in";
        for (size_t i = 0; i < beside.size(); ++i) choice.error += (i ? " or " : " ") + beside[i];
    }
    choice.error += "; name the assets folder with --assets DIR or FROSTWICK_ASSETS";
    return choice;
}

std::string executableDir() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    // When the link cannot be read the result is empty, and then only a named folder can be found.
    return ec ? std::string() : self.parent_path().string();
}

}  // namespace fw
