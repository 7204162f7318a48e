// The game in a desktop window: the same engine services as a headless run, a frame step
// that is the measured frame time, and frames drawn by the software rasterizer.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

#include "app/AppFactory.h"
#include "hosts/desktop/BrowserLink.h"
#include "app/Headless.h"
#include "app/HostChoice.h"
#include "app/OptionalBackends.h"
#include "app/RunSetup.h"
#include "backends/headless/Harness.h"
#include "backends/headless/ScriptRunner.h"
#include "backends/sdl/SdlImageCodec.h"
#include "backends/sdl/SdlWindow.h"
#include "engine/core/Director.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderTexture.h"

namespace fw {

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60.0;
// A long stall (a dragged window, a debugger) is not played as one huge step.
constexpr double kMaxStep = 0.1;
const auto kFrameDuration = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame));
// --seconds is game time, a sum of measured steps: compare without their rounding.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

int runWindow(const Options& o) {
    PreparedRun run;
    if (!prepareRun(o, "sim", run)) return 2;
    Harness& harness = *run.harness;
    Director& d = harness.director();
    const std::optional<Script>& script = run.script;
    const HostChoice& host = run.host;
    // More apps opens the store page in the player's browser.
    d.setUrlOpener([](const std::string& url) { openInBrowser(url); });
    if (!o.mute)
        if (auto audio = makeDeviceAudio()) harness.setAudioBackend(std::move(audio));
    installSdlImageCodec();
    installTextRenderer();
    // A scripted play keeps the photo's completion on a known frame, as headless runs do.
    RenderTexture::setSaveInBackground(!script);

    if (!harness.launch(makeApplication())) {
        std::fprintf(stderr, "frostwick: the game did not start\n");
        return 1;
    }
    // The window is made after the launch: the game names the view there.
    SdlWindow window;
    SdlWindow::Config wc;
    wc.title = d.getOpenGLView() ? d.getOpenGLView()->name() : std::string("Frostwick");
    wc.width = o.windowWidth;
    wc.height = o.windowHeight;
    wc.fullscreen = o.fullscreen;
    wc.design = d.getWinSize();
    if (!window.open(wc)) return 1;
    if (View* view = d.getOpenGLView()) view->setFrameSize({float(o.windowWidth), float(o.windowHeight)});

    Application* app = harness.application();
    bool quit = false;
    SdlWindow::Events events;
    events.touch = [&](TouchPhase phase, int id, Vec2 at) {
        if (!host.blocksTouches()) d.eventDispatcher().queueTouch(phase, id, at);
    };
    events.key = [&](int code) { d.eventDispatcher().queueKey(code); };
    events.background = [&] { app->applicationDidEnterBackground(); };
    events.foreground = [&] { app->applicationWillEnterForeground(); };
    events.quit = [&] { quit = true; };
    events.resized = [&](Size px) {
        if (View* view = d.getOpenGLView()) view->setFrameSize(px);
    };
    // While a script plays, the window only shows it: closing it ends the run.
    SdlWindow::Events watchOnly;
    watchOnly.quit = [&] { d.end(); };
    watchOnly.resized = events.resized;

    FrameRenderer renderer;
    bool drawn = false;
    auto nextFrame = Clock::now();
    d.setFrameDrawer([&](const DrawList& list) {
        DrawList frame = list;
        host.appendOverlay(frame);
        renderer.render(frame);
        drawn = true;
        if (!script) return;
        // Scripted frames are stepped by the script runner: show each one at 60 a second.
        window.present(renderer.frame());
        window.pollEvents(watchOnly);
        if (!window.hasVsync()) std::this_thread::sleep_until(nextFrame);
        nextFrame = std::max(nextFrame, Clock::now() - kFrameDuration) + kFrameDuration;
    });

    int status = 0;
    if (script) {
        ScriptRunner runner(harness, o.shots);
        runner.setShotWriter([&host](const std::string& path) { return writeShot(path, host); });
        if (!runner.run(*script)) status = 1;
        if (o.seconds) harness.wait(*o.seconds);
    } else {
        auto last = Clock::now();
        while (!quit && !d.hasEnded()) {
            if (o.seconds && d.time() >= *o.seconds - kTimeTolerance) break;
            auto start = Clock::now();
            double step = std::min(std::chrono::duration<double>(start - last).count(), kMaxStep);
            last = start;
            window.pollEvents(events);
            drawn = false;
            d.mainLoop(step > 0 ? step : kFrame);
            if (drawn || !d.isAnimating()) window.present(renderer.frame());
            // No refresh to wait for (e.g. a virtual display): keep to 60 frames a second.
            if (!window.hasVsync()) std::this_thread::sleep_until(start + kFrameDuration);
        }
    }
    // Photos under way finish before the process goes.
    RenderTexture::waitForSaves();
    d.setFrameDrawer(nullptr);
    return finishedRunStatus(run, o, status == 0);
}

}  // namespace fw
