#pragma once
// What a headless run and a window run set up alike from the command line: the script,
// the trace output and the engine services of the runner.
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/HostChoice.h"
#include "app/Options.h"
#include "app/run/GameRunner.h"
#include "app/run/Script.h"

namespace fw {

// Reads and parses --script (nothing when none was given). On failure prints the reason,
// naming the bad line, and returns false: the run must not start.
bool loadScript(const Options& o, std::optional<Script>& script);

// The --trace target: standard output, a file, or nothing.
class TraceOutput {
public:
    // False (with a message) when the file cannot be written.
    bool open(const std::string& target);
    std::ostream* stream() const { return stream_; }

private:
    std::ofstream file_;
    std::ostream* stream_ = nullptr;
};

// The asset folder of the run (see AssetLookup.h); false (with a message) when there is none.
bool resolveAssets(const Options& o, std::string& root);

// Why the writable directory cannot take files (created when missing), or empty when it can.
std::string dataDirProblem(const std::string& dir);

// Asset root, writable directory (the XDG data dir by default), seed (the clock by
// default); debug lines on standard error with --verbose, warnings always.
GameRunner::Options runnerOptions(const Options& o, const std::string& assets);

// What every run starts from: its script, its trace written as it goes, the runner with
// the engine services, and the chosen host installed.
struct PreparedRun {
    std::optional<Script> script;
    TraceOutput trace;
    std::unique_ptr<GameRunner> runner;
    HostChoice host;
};
// 0 when the run can start; else (with a message) its exit status: 2 for no assets or a bad
// script, 1 for a trace that cannot be written.
int prepareRun(const Options& o, const std::string& defaultHost, PreparedRun& run);

// The exit status of a run that went to its end: 1 when a shot, a dump (`ok` false) or
// the trace could not be written, each said on standard error; else 0.
int finishedRunStatus(const PreparedRun& run, const Options& o, bool ok);

// The default writable directory (XDG data dir).
std::string defaultDataDir();

}  // namespace fw
