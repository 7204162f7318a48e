#include "engine/storage/FileUtils.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "engine/base/Log.h"

namespace fw {

namespace fs = std::filesystem;

void FileUtils::setAssetRoot(const std::string& dir) {
    assetRoot_ = dir;
    if (!assetRoot_.empty() && assetRoot_.back() != '/') assetRoot_ += '/';
    loadIndex();
}

void FileUtils::setWritablePath(const std::string& dir) {
    writablePath_ = dir;
    if (!writablePath_.empty() && writablePath_.back() != '/') writablePath_ += '/';
    std::error_code ec;
    fs::create_directories(writablePath_, ec);
}

void FileUtils::loadIndex() {
    index_.clear();
    auto text = readFile(assetRoot_ + "index.tsv");
    if (!text) return;
    std::istringstream in(*text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name, kind, w, h, path;
        if (!std::getline(fields, name, '\t') || !std::getline(fields, kind, '\t') || !std::getline(fields, w, '\t') ||
            !std::getline(fields, h, '\t') || !std::getline(fields, path))
            continue;
        if (!path.empty() && path.back() == '\r') path.pop_back();
        AssetEntry e;
        e.kind = kind;
        e.width = std::atoi(w.c_str());
        e.height = std::atoi(h.c_str());
        e.path = path;
        index_[name] = e;
    }
}

const AssetEntry* FileUtils::indexEntry(const std::string& name) const {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : &it->second;
}

bool FileUtils::isFileExist(const std::string& path) const {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    if (const AssetEntry* e = indexEntry(name)) {
        std::string p = assetRoot_ + e->path;
        if (isFileExist(p)) return p;
    }
    // A name that is not in the index: directly under the root, or a path as given.
    if (name[0] != '/' && isFileExist(assetRoot_ + name)) return assetRoot_ + name;
    if (isFileExist(name)) return name;
    return {};
}

std::optional<std::string> FileUtils::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool FileUtils::writeFileAtomically(const std::string& path, const std::string& data) {
    std::string tmp = path + ".tmp-" + std::to_string(::getpid());
    FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
    ok = (std::fflush(f) == 0) && ok;
    ok = (::fsync(::fileno(f)) == 0) && ok;
    ok = (std::fclose(f) == 0) && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace fw
