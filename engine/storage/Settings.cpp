/*
 * Keeps boolean settings in a sorted map in memory and stores them as one text file. open() fills
 * the map through parse(), the getter and setter touch the map alone, and flush() writes the whole
 * map back through write(). A change therefore lasts beyond the process only after a flush, and
 * open() must have set the path for that flush to reach a file.
 */
#include "engine/storage/Settings.h"

#include <sstream>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/storage/FileUtils.h"

namespace fw {

namespace {
// The file is a small text file: a header line, then "bool<TAB>key<TAB>true|false" lines.
constexpr const char* kHeader = "frostwick-settings 1";
}  // namespace

void Settings::open(const std::string& path) {
    // The path is kept even when reading fails below, so a later flush() can create or replace the
    // file. Clearing the map means reload() drops changes that were not flushed.
    path_ = path;
    values_.clear();
    std::string text;
    FileUtils::SmallFileRead read = FileUtils::readSmallRegularFile(path, kMaxFileBytes, text);
    if (read == FileUtils::SmallFileRead::Missing) return;  // first launch: defaults
    std::optional<std::map<std::string, bool>> values;
    // Any result other than Read leaves the optional empty and so takes the corrupt branch.
    if (read == FileUtils::SmallFileRead::Read) values = parse(text);
    if (!values) {
        // Whatever it held is not used, which is worth a line on the terminal.
        warn("settings file %s is corrupt; using defaults", path.c_str());
        return;
    }
    values_ = std::move(*values);
}

// All or nothing: one bad line rejects the whole text. After the header, a line of bool, tab,
// music, tab, true gives music = true; a repeated key keeps its last value.
std::optional<std::map<std::string, bool>> Settings::parse(const std::string& text) {
    std::istringstream in(text);
    std::string line;
    std::map<std::string, bool> read;
    if (!std::getline(in, line) || line != kHeader) return std::nullopt;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::istringstream fields(line);
        std::string type, key, value;
        // The third read takes the rest of the line, so an extra field after the value makes it
        // neither "true" nor "false" and is rejected.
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
    Director::getInstance()->trace().emit("setting", {{"key", key}, {"value", value}});
}

bool Settings::flush() {
    bool written = write();
    Director::getInstance()->trace().emit("flush", {{"ok", written}});
    return written;
}

bool Settings::write() const {
    // With no path there is nowhere to write, and that counts as success.
    if (path_.empty()) return true;
    std::string out = std::string(kHeader) + "\n";
    for (const auto& [key, value] : values_) {
        // Keys with tabs or line breaks would break the file; the game has none.
        if (key.find_first_of("\t\n\r") != std::string::npos) continue;
        out += "bool\t" + key + "\t" + (value ? "true" : "false") + "\n";
    }
    if (!FileUtils::writeFileAtomically(path_, out)) {
        log("cannot write settings file %s", path_.c_str());
        return false;
    }
    return true;
}

}  // namespace fw
