#pragma once
// Plays a parsed script on a harness: input commands each in their own frame, waits as
// whole frames, shots and dumps into the shots folder.
#include <functional>
#include <string>

#include "backends/headless/Harness.h"
#include "backends/headless/Script.h"

namespace fw {

class ScriptRunner {
public:
    ScriptRunner(Harness& harness, std::string shotsDir) : harness_(harness), shotsDir_(std::move(shotsDir)) {}
    // Writes the current frame as a 1024 × 768 PNG; false on failure. Set by a drawing backend.
    void setShotWriter(std::function<bool(const std::string& path)> writer) { shotWriter_ = std::move(writer); }
    // Runs every command; stops early when the game ends. False when a shot or dump failed.
    bool run(const Script& script);
    bool runCommand(const ScriptCommand& c);

private:
    std::string outPath(const std::string& name) const;

    Harness& harness_;
    std::string shotsDir_;
    std::function<bool(const std::string&)> shotWriter_;
};

}  // namespace fw
