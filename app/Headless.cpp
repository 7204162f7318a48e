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
    std::optional<Script> script;
    if (!loadScript(o, script)) return 2;
    TraceOutput trace;
    if (!trace.open(o.trace)) return 2;

    Harness harness(harnessOptions(o));
    Director& d = harness.director();
    d.trace().setKeepInMemory(false);
    d.trace().setStream(trace.stream());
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
