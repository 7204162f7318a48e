// The game in a desktop window: the same engine services as a headless run, a frame step
// that is the measured frame time, and frames drawn by the software rasterizer.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <thread>

#include "app/AppFactory.h"
#include "app/Headless.h"
#include "app/HostChoice.h"
#include "app/OptionalBackends.h"
#include "backends/headless/Harness.h"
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

}  // namespace

int runWindow(const Options& o) {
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

    HostChoice host = chooseHost(o.host, "sim");
    harness.setHost(std::move(host.host));
    // More apps opens the store page in the player's browser.
    d.setUrlOpener([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0)
            std::fprintf(stderr, "frostwick: cannot open %s: %s\n", url.c_str(), SDL_GetError());
    });
    if (!o.mute)
        if (auto audio = makeDeviceAudio()) harness.setAudioBackend(std::move(audio));
    installSdlImageCodec();
    installTextRenderer();
    RenderTexture::setSaveInBackground(true);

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

    FrameRenderer renderer;
    bool drawn = false;
    d.setFrameDrawer([&](const DrawList& list) {
        DrawList frame = list;
        host.appendOverlay(frame);
        renderer.render(frame);
        drawn = true;
    });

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

    auto last = Clock::now();
    while (!quit && !d.hasEnded()) {
        auto start = Clock::now();
        double step = std::min(std::chrono::duration<double>(start - last).count(), kMaxStep);
        last = start;
        window.pollEvents(events);
        drawn = false;
        d.mainLoop(step > 0 ? step : kFrame);
        if (drawn || !d.isAnimating()) window.present(renderer.frame());
        if (!window.hasVsync()) {
            // No refresh to wait for (e.g. a virtual display): keep to 60 frames a second.
            auto next = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame));
            std::this_thread::sleep_until(next);
        }
    }
    // Photos under way finish before the process goes.
    RenderTexture::waitForSaves();
    d.setFrameDrawer(nullptr);
    return 0;
}

}  // namespace fw
