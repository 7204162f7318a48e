#pragma once
// Plays a parsed script on a runner: input commands each in their own frame, waits as
// whole frames, shots and dumps into the shots folder.
#include <functional>
#include <string>

#include "app/run/GameRunner.h"
#include "app/run/Script.h"

namespace fw {

class ScriptRunner {
public:
    ScriptRunner(GameRunner& runner, std::string shotsDir) : runner_(runner), shotsDir_(std::move(shotsDir)) {}
    // Writes the current frame as a 1024 × 768 PNG; false on failure. Set by a drawing backend.
    void setShotWriter(std::function<bool(const std::string& path)> writer) { shotWriter_ = std::move(writer); }
    // Runs every command; stops early when the game ends. False when a shot or dump failed.
    bool run(const Script& script);
    bool runCommand(const ScriptCommand& c);

private:
    std::string outPath(const std::string& name) const;

    GameRunner& runner_;
    std::string shotsDir_;
    std::function<bool(const std::string&)> shotWriter_;
};

}  // namespace fw
