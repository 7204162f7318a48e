#pragma once
// Persistent key–value settings in a file of the writable directory. Writes are atomic; a
// missing, unreadable or corrupt file reads as defaults with a warning saying which.
#include <map>
#include <optional>
#include <string>

namespace fw {

class Settings {
public:
    // Reads the store from `path` (missing → empty; unreadable or corrupt → empty and a
    // warning saying which; CRLF line ends read the same as LF).
    void open(const std::string& path);
    const std::string& path() const { return path_; }
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    void setBoolForKey(const std::string& key, bool value);
    // Writes the store to disk; returns false when it could not be written (a warning, and
    // the trace's `flush` event with ok false and the reason).
    bool flush();
    // Why the last flush failed (an errno value: ENOSPC for a full disk), 0 after a good one.
    int lastWriteError() const { return writeError_; }
    // Re-reads the file, for a host that wrote it from outside.
    void reload() { open(path_); }

    // A settings file is small: anything larger is corrupt and is not read.
    static constexpr size_t kMaxFileBytes = 1 << 20;
    // The values of a settings file's text; nothing when the text is corrupt.
    static std::optional<std::map<std::string, bool>> parse(const std::string& text);

private:
    // 0, or the errno value of the failed write.
    int write() const;

    std::string path_;
    std::map<std::string, bool> values_;
    int writeError_ = 0;
};

}  // namespace fw
