#include "engine/storage/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/storage/Language.h"

namespace fw {

namespace fs = std::filesystem;

void FileUtils::setAssetRoot(const std::string& dir) {
    // The reader must go before loadIndex runs, because readAsset prefers it over the folder.
    reader_.reset();
    assetRoot_ = dir;
    // Paths are built by plain concatenation, so the slash has to be there. An empty root stays
    // empty, which leaves names relative to the working directory.
    if (!assetRoot_.empty() && assetRoot_.back() != '/') assetRoot_ += '/';
    loadIndex();
}

void FileUtils::setAssetReader(std::shared_ptr<AssetReader> reader, const std::string& cacheDir) {
    if (!reader) return;
    reader_ = std::move(reader);
    assetRoot_.clear();
    cacheDir_ = cacheDir;
    if (!cacheDir_.empty() && cacheDir_.back() != '/') cacheDir_ += '/';
    std::error_code ec;
    fs::remove_all(cacheDir_, ec);
    fs::create_directories(cacheDir_, ec);
    {
        std::lock_guard<std::mutex> lock(copiesMutex_);
        // The remembered paths point at files just removed, so they are dropped along with the
        // folder.
        copies_.clear();
    }
    loadIndex();
}

void FileUtils::setWritablePath(const std::string& dir) {
    writablePath_ = dir;
    if (!writablePath_.empty() && writablePath_.back() != '/') writablePath_ += '/';
    std::error_code ec;
    fs::create_directories(writablePath_, ec);
    removeStaleTemporaries(writablePath_);
}

void FileUtils::loadIndex() {
    index_.clear();
    if (auto text = readAsset("index.tsv"))
        for (auto& [name, entry] : parseIndex(*text)) index_[name] = entry;
    loadLanguage();
}

void FileUtils::setLanguage(const std::string& code) {
    // A code names a folder: letters only, so it can never lead out of lang/.
    if (!code.empty() && languageOfLocale(code) != code) log("no language \"%s\": English is used", code.c_str());
    language_ = code == kBaseLanguage || languageOfLocale(code) != code ? std::string() : code;
    loadLanguage();
}

void FileUtils::loadLanguage() {
    languageIndex_.clear();
    languageNames_.clear();
    {
        std::lock_guard<std::mutex> lock(fallbacksMutex_);
        fallbacksLogged_.clear();
    }
    if (language_.empty()) return;
    if (auto text = readAsset("lang/" + language_ + "/index.tsv")) languageIndex_ = parseIndex(*text);
    else log("no index for the language %s: its files are the English ones", language_.c_str());
    std::istringstream names(readAsset("lang/names.tsv").value_or(""));
    for (std::string line; std::getline(names, line);)
        if (!line.empty() && line[0] != '#') languageNames_.insert(line.substr(0, line.find('\t')));
}

std::vector<std::string> FileUtils::languages() const {
    std::vector<std::string> codes{kBaseLanguage};
    std::istringstream list(readAsset("lang/languages.tsv").value_or(""));
    for (std::string line; std::getline(list, line);) {
        std::string code = line.substr(0, line.find('\t'));
        if (!code.empty() && code[0] != '#' && code != kBaseLanguage) codes.push_back(code);
    }
    return codes;
}

std::string FileUtils::assetPath(const std::string& relativePath) const {
    if (reader_) return copiedOut(relativePath);
    std::string p = assetRoot_ + relativePath;
    return isFileExist(p) ? p : std::string();
}

std::string FileUtils::languagePath(const std::string& name) const {
    if (language_.empty()) return {};
    auto it = languageIndex_.find(name);
    if (it != languageIndex_.end())
        if (std::string p = assetPath(it->second.path); !p.empty()) return p;
    if (it == languageIndex_.end() && !languageNames_.count(name)) return {};
    std::lock_guard<std::mutex> lock(fallbacksMutex_);
    if (fallbacksLogged_.insert(name).second)
        log("%s has no %s version: the English one is used", name.c_str(), language_.c_str());
    return {};
}

std::unordered_map<std::string, AssetEntry> FileUtils::parseIndex(const std::string& text) {
    std::unordered_map<std::string, AssetEntry> index;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name, kind, w, h, path;
        // Four fields must end in a tab and the path takes the rest of the line.
        // "logo\timage\t64\t32\timg/logo.png\r" yields a 64 by 32 entry whose path is
        // "img/logo.png" once the '\r' is dropped. An empty width or height becomes 0, and a
        // repeated name keeps its last line.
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
    // The pointer refers into index_, so it is good only until the index is next reloaded.
    return it == index_.end() ? nullptr : &it->second;
}

std::vector<FileUtils::IndexedPicture> FileUtils::indexedPictures() const {
    std::vector<IndexedPicture> pictures;
    if (reader_) return pictures;
    for (const auto* index : {&index_, &languageIndex_})
        for (const auto& [name, e] : *index)
            if (e.kind == "picture" && e.width > 0 && e.height > 0)
                pictures.push_back({assetRoot_ + e.path, e.width, e.height});
    return pictures;
}

bool FileUtils::isFileExist(const std::string& path) const {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

namespace {

// A path inside the package: relative, and no step out of it. The index and the game's names
// come with the package, but a copy must never land outside the cache.
bool insidePackage(const std::string& path) {
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos) return false;
    // A trailing slash shows up as an empty last part, so "fonts/" is refused just as "a/../b" is.
    for (const auto& part : fs::path(path))
        if (part == ".." || part == "." || part.empty()) return false;
    return true;
}

}  // namespace

std::optional<std::string> FileUtils::readAsset(const std::string& relativePath) const {
    if (!reader_) return readFile(assetRoot_ + relativePath);
    if (!insidePackage(relativePath)) return std::nullopt;
    return reader_->read(relativePath);
}

std::string FileUtils::copiedOut(const std::string& relativePath) const {
    if (!insidePackage(relativePath)) return {};
    std::lock_guard<std::mutex> lock(copiesMutex_);
    auto known = copies_.find(relativePath);
    if (known != copies_.end()) return known->second;
    std::string copy;
    if (auto bytes = reader_->read(relativePath)) {
        std::string target = cacheDir_ + relativePath;
        std::error_code ec;
        fs::create_directories(fs::path(target).parent_path(), ec);
        // Not synced: the cache is emptied at every start, so a copy cut off by a power
        // failure is never read, and a sync for each picture would stall the scene that
        // first shows it.
        if (writeCopyAtomically(target, *bytes)) copy = target;
        else
            log("cannot copy asset %s into %s", relativePath.c_str(), cacheDir_.c_str());
    }
    copies_[relativePath] = copy;
    return copy;
}

std::string FileUtils::packagedPath(const std::string& name) const {
    if (const AssetEntry* e = indexEntry(name))
        if (std::string p = copiedOut(e->path); !p.empty()) return p;
    if (std::string p = copiedOut(name); !p.empty()) return p;
    // Files the game wrote itself are named by their full path.
    if (name[0] == '/' && isFileExist(name)) return name;
    return {};
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    if (std::string own = languagePath(name); !own.empty()) return own;
    if (reader_) return packagedPath(name);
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
    // On some platforms a folder can be opened as a stream, so it is ruled out beforehand.
    if (fs::is_directory(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    // Only the input stream is checked: copying an empty file sets the fail bit on ss, yet the
    // result is rightly an empty string.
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
    int error = ::fstat(fd, &st) != 0 ? errno : 0;
    if (error != 0)
        result = SmallFileRead::Unreadable;
    else if (!S_ISREG(st.st_mode))
        result = SmallFileRead::NotARegularFile;
    else if (static_cast<unsigned long long>(st.st_size) > maxBytes)
        result = SmallFileRead::TooLarge;
    char buf[16384];
    while (result == SmallFileRead::Read) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result = SmallFileRead::Unreadable;
            error = errno;
        }
        if (n <= 0) break;
        out.append(buf, static_cast<size_t>(n));
        // The file may grow while it is read.
        if (out.size() > maxBytes) result = SmallFileRead::TooLarge;
    }
    ::close(fd);
    if (result != SmallFileRead::Read) out.clear();
    if (error != 0) errno = error;  // for the caller's message
    return result;
}

namespace {

// Writes `data` into a fresh temporary file beside `path`, synced unless told not to, and
// hands it to `place`, which puts it under its name; on any failure the temporary file goes
// and errno tells why.
bool writeThroughTemporary(const std::string& path, const std::string& data,
                           bool (*place)(const std::string& tmp, const std::string& path), bool sync = true) {
    std::string tmp = FileUtils::temporaryNameFor(path);
    FILE* f = std::fopen(tmp.c_str(), "wbx");
    if (!f) return false;
    int error = 0;
    auto check = [&error](bool ok) {
        if (!ok && error == 0) error = errno ? errno : EIO;
    };
    check(std::fwrite(data.data(), 1, data.size(), f) == data.size());
    check(std::fflush(f) == 0);
    if (sync) check(::fsync(::fileno(f)) == 0);
    check(std::fclose(f) == 0);
    if (error == 0) check(place(tmp, path));
    if (error != 0) {
        std::remove(tmp.c_str());
        errno = error;  // the first failure, for the caller's message
        return false;
    }
    return true;
}

bool replaceWith(const std::string& tmp, const std::string& path) {
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}

bool placeIfFree(const std::string& tmp, const std::string& path) {
    // A hard link fails with EEXIST when the name is taken, in one step.
    if (::link(tmp.c_str(), path.c_str()) == 0) {
        std::remove(tmp.c_str());
        return true;
    }
    if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP) return false;
    // A folder without hard links (a FAT memory card): look, then rename.
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return replaceWith(tmp, path);
}

}  // namespace

bool FileUtils::writeFileAtomically(const std::string& path, const std::string& data) {
    return writeThroughTemporary(path, data, replaceWith);
}

bool FileUtils::writeCopyAtomically(const std::string& path, const std::string& data) {
    return writeThroughTemporary(path, data, replaceWith, false);
}

bool FileUtils::writeNewFileAtomically(const std::string& path, const std::string& data) {
    return writeThroughTemporary(path, data, placeIfFree);
}

std::string FileUtils::temporaryNameFor(const std::string& path) {
    static std::atomic<unsigned> serial{0};
    return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++serial);
}

bool FileUtils::syncFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    int error = errno;
    ::close(fd);
    if (!ok) errno = error;
    return ok;
}

namespace {

// The process id in a name "<file>.tmp-<pid>" or "<file>.tmp-<pid>-<n>", or 0 when the name
// is not one of our temporary files.
long temporaryOwner(const std::string& name) {
    size_t mark = name.rfind(".tmp-");
    if (mark == std::string::npos || mark == 0) return 0;
    std::string rest = name.substr(mark + 5);
    size_t dash = rest.find('-');
    std::string pid = rest.substr(0, dash), serial = dash == std::string::npos ? "1" : rest.substr(dash + 1);
    auto allDigits = [](const std::string& t) {
        return !t.empty() && t.size() <= 10 && t.find_first_not_of("0123456789") == std::string::npos;
    };
    if (!allDigits(pid) || !allDigits(serial)) return 0;
    long owner = std::strtol(pid.c_str(), nullptr, 10);
    // No process number is that large; a wrapped one must never reach kill().
    return owner > 0 && owner <= std::numeric_limits<pid_t>::max() ? owner : 0;
}

bool processIsGone(long pid) { return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

}  // namespace

int FileUtils::removeStaleTemporaries(const std::string& dir) {
    int removed = 0;
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        long owner = temporaryOwner(name);
        std::error_code fileError;
        if (owner == 0 || owner == ::getpid() || !it->is_regular_file(fileError)) continue;
        // A write takes well under a second: a file this old was left by a process that
        // died, even when its number now belongs to another process.
        auto written = it->last_write_time(fileError);
        bool old = !fileError && now - written > kStaleTemporaryAge;
        if ((processIsGone(owner) || old) && fs::remove(it->path(), fileError)) {
            log("removed %s, left by an interrupted write", it->path().c_str());
            ++removed;
        }
    }
    return removed;
}

namespace {
const FileUtils* g_runFiles = nullptr;
}  // namespace

const FileUtils& runFiles() {
    if (g_runFiles) return *g_runFiles;
    static const FileUtils outsideARun;
    return outsideARun;
}

void setRunFiles(const FileUtils* files) { g_runFiles = files; }

}  // namespace fw
