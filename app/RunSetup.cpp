/*
 * Carries out the setup a run needs before its application launches. prepareRun leads: it finds
 * the assets, parses the script, opens the trace, creates the runner with its options, picks the
 * language, probes the data folder and installs the host. Missing assets, a bad script or an
 * unwritable trace stop the run with a status, whereas language and data folder problems only
 * warn. finishedRunStatus closes the run by adding trace write failures to the caller's result.
 */
#include "app/RunSetup.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "app/AssetLookup.h"
#include "engine/base/Log.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Language.h"

namespace fw {

namespace {
// Why `path` cannot be opened for reading (or writing), in the system's words.
std::string openProblem(const std::string& path, bool write) {
    // Opens the path again only to learn the reason, which the failed read or stream did not give.
    // Writing uses O_APPEND without O_TRUNC, so existing content survives the probe. The plain
    // phrases at the end serve when this second attempt succeeds.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return "it is a folder";
    int fd = write ? ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)
                   : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    ::close(fd);
    return write ? "it cannot be written" : "it cannot be read";
}
}  // namespace

bool loadScript(const Options& o, std::optional<Script>& script) {
    script.reset();
    if (o.script.empty()) return true;
    auto text = FileUtils::readFile(o.script);
    if (!text) {
        std::fprintf(stderr, "frostwick: cannot read script %s: %s\n", o.script.c_str(),
                     openProblem(o.script, false).c_str());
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
        // A trace beside the shots (`--shots out --trace out/trace.jsonl`) needs no folder made
        // first, as the shots and the data folder need none.
        std::error_code ignored;
        // A bare file name has an empty parent and needs no folder. An error from creating folders
        // is ignored because opening the file then fails and reports it.
        const std::filesystem::path parent = std::filesystem::path(target).parent_path();
        if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
        file_.open(target, std::ios::trunc);
        if (!file_) {
            std::fprintf(stderr, "frostwick: cannot write trace %s: %s\n", target.c_str(),
                         openProblem(target, true).c_str());
            return false;
        }
        // Points into this object, so a TraceOutput must stay where it is once opened. With an
        // empty target stream_ stays null, meaning no trace.
        stream_ = &file_;
    }
    return true;
}

int finishedRunStatus(const PreparedRun& run, const Options& o, bool ok) {
    if (run.runner && run.runner->director().trace().writeFailed()) {
        std::fprintf(stderr, "frostwick: cannot write trace %s: it stops short\n", o.trace.c_str());
        ok = false;
    }
    return ok ? 0 : 1;
}

std::string defaultDataDir() {
    // A relative XDG_DATA_HOME is passed over, and HOME is tried next. With neither usable, the
    // folder is relative to the current one.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::string(xdg) + "/frostwick";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/frostwick";
    return "frostwick-data";
}

bool resolveAssets(const Options& o, std::string& root) {
    AssetSearch search;
    search.option = o.assets;
    if (const char* env = std::getenv("FROSTWICK_ASSETS")) search.environment = env;
    search.executableDir = executableDir();
    AssetChoice choice = findAssets(search);
    if (choice.root.empty()) {
        std::fprintf(stderr, "frostwick: %s\n", choice.error.c_str());
        return false;
    }
    root = choice.root;
    return true;
}

std::string dataDirProblem(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return ec.message();
    // Only a file really written proves the folder takes the settings and the photo.
    std::string probe = (std::filesystem::path(dir) / ".frostwick-write-test-XXXXXX").string();
    // mkstemp replaces the X's in probe itself, so the string must be writable and afterwards
    // holds the real name that remove needs.
    int fd = ::mkstemp(probe.data());
    if (fd < 0) return std::strerror(errno);
    ::close(fd);
    std::remove(probe.c_str());
    return {};
}

GameRunner::Options runnerOptions(const Options& o, const std::string& assets) {
    GameRunner::Options ho;
    ho.assets = assets;
    ho.dataDir = o.dataDir.empty() ? defaultDataDir() : o.dataDir;
    // `--seed 0` counts as given, since the test is whether seed is set and not its value.
    ho.seed = o.seed ? *o.seed : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    ho.logToStderr = o.verbose;
    ho.warningsToStderr = true;
    return ho;
}


int prepareRun(const Options& o, const std::string& defaultHost, PreparedRun& run) {
    std::string assets;
    if (!resolveAssets(o, assets) || !loadScript(o, run.script)) return 2;
    // Opening truncates the file, so it comes after the assets and the script: a run refused for
    // either leaves an earlier trace untouched.
    if (!run.trace.open(o.trace)) return 1;
    GameRunner::Options ho = runnerOptions(o, assets);
    // The trace is there before the settings file is read, so a corrupt one is traced.
    ho.traceStream = run.trace.stream();
    // PreparedRun declares trace before runner, so the runner is destroyed first and the stream it
    // was given outlasts it.
    run.runner = std::make_unique<GameRunner>(ho);
    run.runner->director().trace().setKeepInMemory(false);
    if (std::string w = useLanguage(run.runner->director().files(), languageRequestFromEnvironment(o.language));
        !w.empty())
        warn("%s", w.c_str());
    // The game runs on without a place to keep things; the player hears it once.
    if (std::string problem = dataDirProblem(run.runner->dataDir()); !problem.empty())
        warn("cannot write to the data folder %s (%s): settings and photos will not be kept",
             run.runner->dataDir().c_str(), problem.c_str());
    run.host = chooseHost(o.host, defaultHost);
    // Only ownership moves to the runner. run.host keeps its desktop pointer, which the overlay,
    // touch and link calls still use.
    run.runner->setHost(std::move(run.host.host));
    return 0;
}

}  // namespace fw
