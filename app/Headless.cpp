#include "app/Headless.h"

#include <cstdio>

#include "app/AppFactory.h"
#include "app/HostChoice.h"
#include "app/RunSetup.h"
#include "backends/headless/Harness.h"
#include "backends/headless/ScriptRunner.h"

namespace fw {

int runHeadless(const Options& o) {
    PreparedRun run;
    if (int status = prepareRun(o, "record", run)) return status;
    Harness& harness = *run.harness;
    const std::optional<Script>& script = run.script;

    if (!harness.launch(makeApplication())) {
        std::fprintf(stderr, "frostwick: the game did not start\n");
        return 1;
    }
    ScriptRunner runner(harness, o.shots);
    installHeadlessDrawing(runner, run.host);
    bool ok = true;
    if (script) ok = runner.run(*script);
    // The options make sure a headless run has a script, a time or both.
    if (o.seconds) harness.wait(*o.seconds);
    return finishedRunStatus(run, o, ok);
}

}  // namespace fw
