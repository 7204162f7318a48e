#include "app/RunSetup.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "engine/storage/FileUtils.h"

namespace fw {

bool loadScript(const Options& o, std::optional<Script>& script) {
    script.reset();
    if (o.script.empty()) return true;
    auto text = FileUtils::readFile(o.script);
    if (!text) {
        std::fprintf(stderr, "frostwick: cannot read script %s\n", o.script.c_str());
        return false;
    }
    ScriptError err{};
    script = Script::parse(*text, err);
    if (!script) {
        std::fprintf(stderr, "frostwick: %s:%d: %s\n", o.script.c_str(), err.line, err.message.c_str());
        return false;
    }
    return true;
}

bool TraceOutput::open(const std::string& target) {
    if (target == "-") {
        stream_ = &std::cout;
    } else if (!target.empty()) {
        file_.open(target, std::ios::trunc);
        if (!file_) {
            std::fprintf(stderr, "frostwick: cannot write trace %s\n", target.c_str());
            return false;
        }
        stream_ = &file_;
    }
    return true;
}

int finishedRunStatus(const PreparedRun& run, const Options& o, bool ok) {
    if (run.harness && run.harness->director().trace().writeFailed()) {
        std::fprintf(stderr, "frostwick: cannot write trace %s: it stops short\n", o.trace.c_str());
        ok = false;
    }
    return ok ? 0 : 1;
}

std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::string(xdg) + "/frostwick";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/frostwick";
    return "frostwick-data";
}

Harness::Options harnessOptions(const Options& o) {
    Harness::Options ho;
    ho.assets = o.assets;
    ho.dataDir = o.dataDir.empty() ? defaultDataDir() : o.dataDir;
    ho.seed = o.seed ? *o.seed : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    ho.logToStderr = true;
    return ho;
}

bool prepareRun(const Options& o, const std::string& defaultHost, PreparedRun& run) {
    if (!loadScript(o, run.script) || !run.trace.open(o.trace)) return false;
    Harness::Options ho = harnessOptions(o);
    ho.traceStream = run.trace.stream();
    run.harness = std::make_unique<Harness>(ho);
    run.harness->director().trace().setKeepInMemory(false);
    run.host = chooseHost(o.host, defaultHost);
    run.harness->setHost(std::move(run.host.host));
    return true;
}

}  // namespace fw
