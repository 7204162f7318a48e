#pragma once
// Where the game's assets are: the folder named on the command line, else the one in
// $FROSTWICK_ASSETS, else the installed assets beside the binary, else the build tree's.
// A folder counts only when it holds the asset index, so a wrong or moved folder is said
// at start instead of showing placeholders for every picture.
#include <string>
#include <vector>

namespace fw {

struct AssetSearch {
    std::string option;          // --assets, empty when not given
    std::string environment;     // $FROSTWICK_ASSETS, empty when unset
    std::string executableDir;   // the folder of the running binary, empty when unknown
};

struct AssetChoice {
    std::string root;   // the folder to use; empty on failure
    std::string error;  // why none could be used
};

// The folders beside the binary that may hold assets, in the order they are tried: the
// layout the binary was built for, then the other usual ones (bin/ or games/ beside
// share/frostwick, as the build tree is too, or share/games/frostwick).
std::vector<std::string> assetFoldersBeside(const std::string& executableDir);
// Whether `dir` holds the asset index.
bool holdsAssetIndex(const std::string& dir);
AssetChoice findAssets(const AssetSearch& search);
// The folder of the running binary, or empty.
std::string executableDir();

}  // namespace fw
