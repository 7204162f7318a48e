#include "app/Headless.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/AppFactory.h"
#include "app/HostChoice.h"
#include "backends/headless/Harness.h"
#include "backends/headless/Script.h"
#include "backends/headless/ScriptRunner.h"
#include "engine/core/Director.h"
#include "engine/storage/FileUtils.h"

namespace fw {

std::string defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::string(xdg) + "/frostwick";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/frostwick";
    return "frostwick-data";
}

int runHeadless(const Options& o) {
    std::optional<Script> script;
    if (!o.script.empty()) {
        auto text = FileUtils::readFile(o.script);
        if (!text) {
            std::fprintf(stderr, "frostwick: cannot read script %s\n", o.script.c_str());
            return 2;
        }
        ScriptError err{};
        script = Script::parse(*text, err);
        if (!script) {
            std::fprintf(stderr, "frostwick: %s:%d: %s\n", o.script.c_str(), err.line, err.message.c_str());
            return 2;
        }
    }
    std::ofstream traceFile;
    std::ostream* traceOut = nullptr;
    if (o.trace == "-") {
        traceOut = &std::cout;
    } else if (!o.trace.empty()) {
        traceFile.open(o.trace, std::ios::trunc);
        if (!traceFile) {
            std::fprintf(stderr, "frostwick: cannot write trace %s\n", o.trace.c_str());
            return 2;
        }
        traceOut = &traceFile;
    }

    Harness::Options ho;
    ho.assets = o.assets;
    ho.dataDir = o.dataDir.empty() ? defaultDataDir() : o.dataDir;
    ho.seed = o.seed ? *o.seed : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    ho.logToStderr = true;
    Harness harness(ho);
    Director& d = harness.director();
    d.trace().setKeepInMemory(false);
    d.trace().setStream(traceOut);
    HostChoice host = chooseHost(o.host, "record");
    harness.setHost(std::move(host.host));

    if (!harness.launch(makeApplication())) {
        std::fprintf(stderr, "frostwick: the game did not start\n");
        return 1;
    }
    ScriptRunner runner(harness, o.shots);
    installHeadlessDrawing(runner, host);
    bool ok = true;
    if (script) ok = runner.run(*script);
    if (o.seconds) harness.wait(*o.seconds);
    else if (!script) {
        // Neither a script nor a time: run until the game ends by itself.
        while (!d.hasEnded()) harness.step(60);
    }
    return ok ? 0 : 1;
}

}  // namespace fw
