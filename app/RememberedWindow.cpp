/*
 * Converts the remembered window state to lines of a key and a value and back, and keeps them in a
 * file in the data folder. load reads and parses, save formats and writes; each field left unset
 * is left out of the text, so it comes back unset.
 */
#include "app/RememberedWindow.h"

#include <sstream>

#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"

namespace fw {

namespace {
constexpr int kLargest = 16384, kSmallest = 64;
constexpr size_t kMaxFileBytes = 4096;
}  // namespace

RememberedWindow RememberedWindow::parse(const std::string& text) {
    RememberedWindow w;
    int width = 0, height = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string key, value, extra;
        // A line counts only with exactly two words, which also drops the longer '#' line that
        // text() writes.
        if (!(words >> key >> value) || (words >> extra)) continue;
        if (key == "fullscreen" && (value == "true" || value == "false")) w.fullscreen = value == "true";
        if (key != "width" && key != "height") continue;
        int n = 0;
        size_t used = 0;
        try {
            n = std::stoi(value, &used);
        } catch (const std::exception&) {
            continue;
        }
        // stoi stops at the first character that is not a digit: "800px" gives 800 with used 3 of
        // 5 and is refused. Numbers too large for int throw and are skipped above. A refused line
        // leaves an earlier good value in place.
        if (used != value.size() || n < kSmallest || n > kLargest) continue;
        (key == "width" ? width : height) = n;
    }
    // A size is both numbers or none.
    if (width && height) w.size = {width, height};
    return w;
}

std::string RememberedWindow::text() const {
    std::ostringstream out;
    out << "# The window as it was last left; remove this file for the defaults.\n";
    if (fullscreen) out << "fullscreen " << (*fullscreen ? "true" : "false") << '\n';
    if (!size.empty()) out << "width " << size.width << "\nheight " << size.height << '\n';
    return out.str();
}

RememberedWindow RememberedWindow::load(const std::string& dataDir) {
    std::string text;
    // Missing, unreadable and oversized files all end here alike, with nothing remembered.
    if (FileUtils::readSmallRegularFile(dataDir + kFileName, kMaxFileBytes, text) != FileUtils::SmallFileRead::Read)
        return {};
    return parse(text);
}

bool RememberedWindow::save(const std::string& dataDir) const {
    if (FileUtils::writeFileAtomically(dataDir + kFileName, text())) return true;
    log("cannot keep the window's size in %s%s", dataDir.c_str(), kFileName);
    return false;
}

}  // namespace fw
