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
    path_ = path;
    values_.clear();
    auto text = FileUtils::readFile(path);
    if (!text) return;  // first launch: defaults
    std::istringstream in(*text);
    std::string line;
    std::map<std::string, bool> read;
    bool ok = static_cast<bool>(std::getline(in, line)) && line == kHeader;
    while (ok && std::getline(in, line)) {
        if (line.empty()) continue;
        std::istringstream fields(line);
        std::string type, key, value;
        if (!std::getline(fields, type, '\t') || !std::getline(fields, key, '\t') || !std::getline(fields, value) ||
            type != "bool" || key.empty() || (value != "true" && value != "false")) {
            ok = false;
            break;
        }
        read[key] = value == "true";
    }
    if (!ok) {
        log("settings file %s is corrupt; using defaults", path.c_str());
        return;
    }
    values_ = std::move(read);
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
    Director::getInstance()->trace().emit("flush");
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
