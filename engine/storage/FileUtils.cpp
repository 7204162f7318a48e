#include "engine/storage/FileUtils.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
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
    auto text = readFile(assetRoot_ + "index.tsv");
    if (!text) return;
    for (auto& [name, entry] : parseIndex(*text)) index_[name] = entry;
}

std::unordered_map<std::string, AssetEntry> FileUtils::parseIndex(const std::string& text) {
    std::unordered_map<std::string, AssetEntry> index;
    std::istringstream in(text);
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
        index[name] = e;
    }
    return index;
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
    std::error_code ec;
    if (fs::is_directory(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

FileUtils::SmallFileRead FileUtils::readSmallRegularFile(const std::string& path, size_t maxBytes, std::string& out) {
    out.clear();
    // Non-blocking, so opening a FIFO with no writer returns at once.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? SmallFileRead::Missing : SmallFileRead::Unreadable;
    struct stat st {};
    SmallFileRead result = SmallFileRead::Read;
    if (::fstat(fd, &st) != 0)
        result = SmallFileRead::Unreadable;
    else if (!S_ISREG(st.st_mode))
        result = SmallFileRead::NotARegularFile;
    else if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        result = SmallFileRead::TooLarge;
    char buf[16384];
    while (result == SmallFileRead::Read) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) result = SmallFileRead::Unreadable;
        if (n <= 0) break;
        out.append(buf, static_cast<size_t>(n));
        // The file may grow while it is read.
        if (out.size() > maxBytes) result = SmallFileRead::TooLarge;
    }
    ::close(fd);
    if (result != SmallFileRead::Read) out.clear();
    return result;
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
