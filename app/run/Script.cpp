/*
 * Turns script text into a list of commands, checking arguments while reading so that a bad one is
 * reported before anything is played. Script::parse goes line by line: typed text is split off
 * first from the raw line, while other lines lose their comment and are cut into words, the first
 * of which picks a table or branch. The helpers for numbers, counts and file names only answer
 * false; parse turns that into a message with the line number. One bad line ends the parse, and
 * the commands read so far are dropped.
 */
#include "app/run/Script.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

namespace fw {

namespace {
using Kind = ScriptCommand::Kind;

// The whole word must be a number: strtod stops at the x of "12x", so end is not at the terminator
// and the word is refused. errno is cleared first because strtod sets it on overflow but does not
// reset it on success. "inf" parses, and isfinite turns it away. out may be overwritten even when
// the result is false.
bool parseNumber(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(s.c_str(), &end);
    return errno == 0 && end && *end == '\0' && std::isfinite(out) && std::fabs(out) <= kScriptNumberLimit;
}

// Goes through parseNumber, so "1e3" is accepted as 1000 while "2.5" is refused for its fraction.
// The limit checked there also keeps the cast to int in range.
bool parseCount(const std::string& s, int& out, int min) {
    double d;
    if (!parseNumber(s, d) || d != std::floor(d) || d < min) return false;
    out = static_cast<int>(d);
    return true;
}

// Output names are plain file names: no folders, no way out of the --shots folder.
bool safeName(const std::string& name, const std::string& extension) {
    // A bare extension is refused: ".png" is no longer than the extension itself.
    if (name.size() <= extension.size() || name.size() > 200) return false;
    if (name.compare(name.size() - extension.size(), extension.size(), extension) != 0) return false;
    if (name[0] == '.') return false;
    for (char c : name)
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> w;
    std::string x;
    while (in >> x) w.push_back(x);
    return w;
}

std::string stripComment(const std::string& line) {
    auto pos = line.find('#');
    return pos == std::string::npos ? line : line.substr(0, pos);
}

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}
}  // namespace

// error is written only on failure. Text with nothing but blank lines and comments gives an empty
// script, not an error.
std::optional<Script> Script::parse(const std::string& text, ScriptError& error) {
    // The number is how many arguments follow the command: drag takes 5, so its line must have 6
    // words.
    static const std::map<std::string, std::pair<Kind, int>> pointCommands = {
        {"tap", {Kind::Tap, 2}}, {"drag", {Kind::Drag, 5}}};
    // One finger's own steps: X Y and an optional finger number.
    static const std::map<std::string, Kind> fingerCommands = {
        {"down", Kind::Down}, {"move", Kind::Move}, {"up", Kind::Up}, {"cancel", Kind::Cancel}};
    static const std::map<std::string, Kind> bareCommands = {{"reward", Kind::Reward},
                                                             {"enter", Kind::Enter},
                                                             {"background", Kind::Background},
                                                             {"foreground", Kind::Foreground}};
    Script script;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    // lineNo is captured by reference, so the message carries the line being read at the time of
    // the call.
    auto fail = [&](const std::string& msg) {
        error = {lineNo, msg};
        return std::nullopt;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        // A NUL would cut the line short for some readers and not for others.
        if (raw.find('\0') != std::string::npos) return fail("a NUL byte is not allowed in a script");
        // getline leaves the \r of a CRLF line ending, which would otherwise become part of typed
        // text.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::string rawTrimmed = trim(raw);
        // `type` takes the rest of the line as it stands, '#' included.
        if (rawTrimmed.rfind("type", 0) == 0 && (rawTrimmed.size() == 4 || rawTrimmed[4] == ' ' || rawTrimmed[4] == '\t')) {
            ScriptCommand c;
            c.kind = Kind::Type;
            c.line = lineNo;
            // Works on raw, since trimming would lose spaces at the end of the text. Only one
            // separator is skipped: with two spaces after the command, the text starts with the
            // second.
            size_t start = raw.find("type") + 4;
            if (start < raw.size() && (raw[start] == ' ' || raw[start] == '\t')) ++start;
            c.text = raw.substr(start);
            if (c.text.empty()) return fail("type needs the text to type");
            script.commands.push_back(c);
            continue;
        }
        std::vector<std::string> w = words(stripComment(raw));
        if (w.empty()) continue;
        const std::string& cmd = w[0];
        ScriptCommand c;
        c.line = lineNo;
        // No kind is set here, as a new ScriptCommand is already a Wait.
        if (cmd == "wait") {
            if (w.size() != 2 || !parseNumber(w[1], c.seconds) || c.seconds < 0 || c.seconds > 1e6)
                return fail("wait needs one number of seconds (0 or more)");
        } else if (auto fc = fingerCommands.find(cmd); fc != fingerCommands.end()) {
            c.kind = fc->second;
            if (w.size() != 3 && w.size() != 4) return fail(cmd + " needs X Y and an optional finger number");
            double v[2];
            for (size_t i = 0; i < 2; ++i)
                if (!parseNumber(w[i + 1], v[i])) return fail("bad number '" + w[i + 1] + "'");
            c.a = {static_cast<float>(v[0]), static_cast<float>(v[1])};
            // "down 10 20 1" has four words, so w[3] gives finger 1; with three words the finger
            // stays 0.
            if (w.size() == 4 && !parseCount(w[3], c.finger, 0)) return fail("bad finger number '" + w[3] + "'");
        } else if (auto pc = pointCommands.find(cmd); pc != pointCommands.end()) {
            c.kind = pc->second.first;
            if (static_cast<int>(w.size()) != pc->second.second + 1)
                return fail(cmd + (c.kind == Kind::Drag ? " needs X1 Y1 X2 Y2 N" : " needs X Y"));
            double v[4] = {0, 0, 0, 0};
            for (int i = 0; i < (c.kind == Kind::Drag ? 4 : 2); ++i)
                if (!parseNumber(w[static_cast<size_t>(i) + 1], v[i])) return fail("bad number '" + w[static_cast<size_t>(i) + 1] + "'");
            c.a = {static_cast<float>(v[0]), static_cast<float>(v[1])};
            // A tap reads only two numbers, so its b is (0, 0).
            c.b = {static_cast<float>(v[2]), static_cast<float>(v[3])};
            if (c.kind == Kind::Drag && !parseCount(w[5], c.count, 1)) return fail("drag needs a whole number of moves (1 or more)");
        } else if (cmd == "key") {
            c.kind = Kind::Key;
            if (w.size() != 2) return fail("key needs 'back' or a key code");
            // The same code that GameRunner::back() sends.
            if (w[1] == "back") c.count = 6;
            else if (!parseCount(w[1], c.count, 0)) return fail("bad key code '" + w[1] + "'");
        } else if (cmd == "erase") {
            c.kind = Kind::Erase;
            if (w.size() != 2 || !parseCount(w[1], c.count, 0)) return fail("erase needs a count");
        } else if (auto bc = bareCommands.find(cmd); bc != bareCommands.end()) {
            c.kind = bc->second;
            if (w.size() != 1) return fail(cmd + " takes no arguments");
        } else if (cmd == "shot" || cmd == "dump") {
            c.kind = cmd == "shot" ? Kind::Shot : Kind::Dump;
            std::string ext = cmd == "shot" ? ".png" : ".json";
            if (w.size() != 2 || !safeName(w[1], ext)) return fail(cmd + " needs a plain file name ending in " + ext);
            c.text = w[1];
        } else {
            return fail("unknown command '" + cmd + "'");
        }
        script.commands.push_back(c);
    }
    return script;
}

}  // namespace fw
