/*
 * Plays one run without a window: prepareRun builds the runner and the host, the application
 * launches, the script and then the extra seconds play out, and the outcome becomes the exit
 * status.
 */
#include "app/Headless.h"

#include <cstdio>

#include "app/AppFactory.h"
#include "app/HostChoice.h"
#include "app/RunSetup.h"
#include "app/run/GameRunner.h"
#include "app/run/ScriptRunner.h"

namespace fw {

int runHeadless(const Options& o) {
    PreparedRun run;
    if (int status = prepareRun(o, "record", run)) return status;
    GameRunner& runner = *run.runner;
    const std::optional<Script>& script = run.script;

    if (!runner.launch(makeApplication())) {
        std::fprintf(stderr, "frostwick: the game did not start\n");
        return 1;
    }
    ScriptRunner scriptRunner(runner, o.shots);
    // Set before the script runs, so its shots find a writer. The writer keeps a reference to
    // run.host, so run has to outlive scriptRunner.
    installHeadlessDrawing(scriptRunner, run.host);
    bool ok = true;
    if (script) ok = scriptRunner.run(*script);
    // The options make sure a headless run has a script, a time or both.
    if (o.seconds) runner.wait(*o.seconds);
    return finishedRunStatus(run, o, ok);
}

}  // namespace fw
