#pragma once
// Where the game's assets come from when they are not a folder: a phone app reads them from
// its package. The host supplies the reader; the folder form needs none.
#include <optional>
#include <string>

namespace fw {

class AssetReader {
public:
    virtual ~AssetReader() = default;
    // The whole content of the asset at `path` ('/'-separated, relative to the asset root,
    // e.g. "index.tsv" or "fonts/crackregular.ttf"); nothing when the package has no such file.
    virtual std::optional<std::string> read(const std::string& path) = 0;
};

}  // namespace fw
