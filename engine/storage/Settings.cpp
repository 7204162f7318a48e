#include "engine/storage/Settings.h"

#include <cerrno>
#include <cstring>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/Trace.h"
#include "engine/storage/FileUtils.h"

namespace fw {

namespace {
// The file is a small text file: a header line, then "bool<TAB>key<TAB>true|false" lines.
constexpr const char* kHeader = "frostwick-settings 1";
}  // namespace

void Settings::open(const std::string& path) {
    path_ = path;
    values_.clear();
    std::string text;
    FileUtils::SmallFileRead read = FileUtils::readSmallRegularFile(path, kMaxFileBytes, text);
    if (read == FileUtils::SmallFileRead::Missing) return;  // first launch: defaults
    // Whatever it held is not used, which is worth a line on the terminal, saying why.
    switch (read) {
        case FileUtils::SmallFileRead::Unreadable:
            warn("settings file %s cannot be read (%s); using defaults", path.c_str(), std::strerror(errno));
            return;
        case FileUtils::SmallFileRead::NotARegularFile:
            warn("settings file %s is not a regular file; using defaults", path.c_str());
            return;
        case FileUtils::SmallFileRead::TooLarge:
            warn("settings file %s is larger than %zu bytes, so it is corrupt; using defaults", path.c_str(),
                 kMaxFileBytes);
            return;
        default: break;
    }
    std::optional<std::map<std::string, bool>> values = parse(text);
    if (!values) {
        warn("settings file %s is corrupt; using defaults", path.c_str());
        return;
    }
    values_ = std::move(*values);
}

std::optional<std::map<std::string, bool>> Settings::parse(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    std::map<std::string, bool> read;
    // A file saved by an editor with Windows line ends reads the same.
    auto dropCarriageReturn = [&line] {
        if (!line.empty() && line.back() == '\r') line.pop_back();
    };
    if (!std::getline(in, line)) return std::nullopt;
    dropCarriageReturn();
    if (line != kHeader) return std::nullopt;
    while (std::getline(in, line)) {
        dropCarriageReturn();
        if (line.empty()) continue;
        std::istringstream fields(line);
        std::string type, key, value;
        if (!std::getline(fields, type, '\t') || !std::getline(fields, key, '\t') || !std::getline(fields, value) ||
            type != "bool" || key.empty() || (value != "true" && value != "false"))
            return std::nullopt;
        read[key] = value == "true";
    }
    return read;
}

bool Settings::getBoolForKey(const std::string& key, bool defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

void Settings::setBoolForKey(const std::string& key, bool value) {
    values_[key] = value;
    traceRun("setting", {{"key", key}, {"value", value}});
}

bool Settings::flush() {
    writeError_ = write();
    if (writeError_ == 0) traceRun("flush", {{"ok", true}});
    else traceRun("flush", {{"ok", false}, {"error", std::strerror(writeError_)}});
    return writeError_ == 0;
}

int Settings::write() const {
    if (path_.empty()) return 0;
    std::string out = std::string(kHeader) + "\n";
    for (const auto& [key, value] : values_) {
        // Keys with tabs or line breaks would break the file; the game has none.
        if (key.find_first_of("\t\n\r") != std::string::npos) continue;
        out += "bool\t" + key + "\t" + (value ? "true" : "false") + "\n";
    }
    if (!FileUtils::writeFileAtomically(path_, out)) {
        int error = errno;
        // Said once on the terminal: a full disk would otherwise repeat it at every change.
        warnOnce("the settings could not be saved in %s: %s", path_.c_str(), std::strerror(error));
        return error != 0 ? error : EIO;
    }
    return 0;
}

}  // namespace fw
