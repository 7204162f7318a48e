#include "app/Headless.h"

#include <cstdio>

#include "app/AppFactory.h"
#include "app/HostChoice.h"
#include "app/RunSetup.h"
#include "backends/headless/Harness.h"
#include "backends/headless/ScriptRunner.h"
#include "engine/core/Director.h"

namespace fw {

int runHeadless(const Options& o) {
    PreparedRun run;
    if (!prepareRun(o, "record", run)) return 2;
    Harness& harness = *run.harness;
    Director& d = harness.director();
    const std::optional<Script>& script = run.script;

    if (!harness.launch(makeApplication())) {
        std::fprintf(stderr, "frostwick: the game did not start\n");
        return 1;
    }
    ScriptRunner runner(harness, o.shots);
    installHeadlessDrawing(runner, run.host);
    bool ok = true;
    if (script) ok = runner.run(*script);
    if (o.seconds) harness.wait(*o.seconds);
    else if (!script) {
        // Neither a script nor a time: run until the game ends by itself.
        while (!d.hasEnded()) harness.step(60);
    }
    return finishedRunStatus(run, o, ok);
}

}  // namespace fw
