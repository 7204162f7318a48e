// The game in a desktop window: the same engine services as a headless run, stepped in
// whole 1/60 s frames paced by the clock (backends/sdl/FrameLoop.h), and frames drawn by the
// software rasterizer.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

#include "app/AppFactory.h"
#include "app/Headless.h"
#include "app/HostChoice.h"
#include "app/RememberedWindow.h"
#include "app/RunSetup.h"
#include "app/run/GameRunner.h"
#include "app/run/ScriptRunner.h"
#include "backends/sdl/FrameLoop.h"
#include "backends/sdl/FrameTimeLog.h"
#include "backends/sdl/SdlAudio.h"
#include "backends/sdl/SdlImageCodec.h"
#include "backends/sdl/SdlText.h"
#include "backends/sdl/SdlWindow.h"
#include "engine/core/Director.h"
#include "engine/core/FrameRenderer.h"
#include "engine/core/RenderTexture.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rasterizer.h"

namespace fw {

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kBackKey = 6;

// The loop's real time: seconds since the loop was made.
FrameLoop::Io realTime(Clock::time_point origin) {
    FrameLoop::Io io;
    io.now = [origin] { return std::chrono::duration<double>(Clock::now() - origin).count(); };
    io.sleepUntil = [origin](double t) {
        auto since = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(t));
        std::this_thread::sleep_until(origin + since);
    };
    return io;
}

// With --frame-times, each shown frame's work goes to the file, with the scene it showed.
void recordFrameTimes(FrameLoop::Io& io, FrameTimeLog& log, const Director& d) {
    if (!log.isOpen()) return;
    io.measured = [&log, &d](const FrameWork& work) {
        const Scene* scene = d.getRunningScene();
        log.record(work, d.frame(), scene ? scene->className() : std::string());
    };
}

// The command line first, then the window as the player last left it, then the defaults.
SdlWindow::Config windowConfig(const Options& o, const RememberedWindow& remembered, Director& d) {
    SdlWindow::Config wc;
    wc.title = "Frostwick";
    const bool asked = o.windowWidth > 0;
    wc.size = asked ? WindowSize{o.windowWidth, o.windowHeight} : remembered.size;
    wc.shrinkToScreen = !asked;
    wc.fullscreen = o.fullscreen.value_or(remembered.fullscreen.value_or(false));
    wc.keepAspect = o.keepAspect;
    wc.design = d.getWinSize();
    wc.iconPath = d.files().fullPathForFilename("FrostwickIcon_128.png");
    return wc;
}

}  // namespace

int runWindow(const Options& o) {
    PreparedRun run;
    if (int status = prepareRun(o, "sim", run)) return status;
    FrameTimeLog frameTimes;
    if (!o.frameTimes.empty() && !frameTimes.open(o.frameTimes)) {
        std::fprintf(stderr, "frostwick: cannot write frame times %s\n", o.frameTimes.c_str());
        return 1;
    }
    // No display, no game: said at once, before the sound or the game starts.
    if (!SdlWindow::startVideo()) return 1;
    GameRunner& runner = *run.runner;
    Director& d = runner.director();
    const std::optional<Script>& script = run.script;
    HostChoice& host = run.host;
    // More apps opens the store page in the player's browser once a grown-up has said yes;
    // a scripted play (which no grown-up watches over) only traces it.
    if (!script) d.setUrlOpener([&host](const std::string& url) { host.openLink(url); });
    if (!o.mute)
        if (auto audio = makeSdlAudioBackend()) runner.setAudioBackend(std::move(audio));
    installSdlImageCodec();
    installSdlText();
    // Every picture decodes in the background from the moment it is first asked for, the
    // launch's own included, so that a new scene's first frame does not stop to decode them.
    d.textureCache().setDecodeAhead(true);
    // A scripted play keeps the photo's completion on a known frame, as headless runs do.
    RenderTexture::setSaveInBackground(!script);

    if (!runner.launch(makeApplication())) {
        std::fprintf(stderr, "frostwick: the game did not start\n");
        return 1;
    }
    // The window is made after the launch: the game sets the design frame there. The view's
    // own name is an internal one; the player sees the game's name.
    SdlWindow window;
    const std::string dataDir = d.files().getWritablePath();
    if (!window.open(windowConfig(o, RememberedWindow::load(dataDir), d))) return 1;
    if (View* view = d.view()) {
        WindowSize size = window.size();
        view->setFrameSize({float(size.width), float(size.height)});
    }

    Application* app = runner.application();
    bool quit = false;
    SdlWindow::Events events;
    events.touch = [&](TouchPhase phase, int id, Vec2 at) {
        if (!host.takeTouch(phase, id, at) && !host.blocksTouches()) d.eventDispatcher().queueTouch(phase, id, at);
    };
    events.key = [&](int code) {
        if (code != kBackKey || !host.takeBackKey()) d.eventDispatcher().queueKey(code);
    };
    events.background = [&] { app->applicationDidEnterBackground(); };
    events.foreground = [&] { app->applicationWillEnterForeground(); };
    events.quit = [&] { quit = true; };
    events.resized = [&](Size px) {
        if (View* view = d.view()) view->setFrameSize(px);
    };
    // While a script plays, the window only shows it: closing it ends the run.
    SdlWindow::Events watchOnly;
    watchOnly.quit = [&] { d.end(); };
    watchOnly.resized = events.resized;

    // The launch scene's pictures are decoded before the frames start, so that the first
    // frame does not stop to decode them and takes no longer than any other.
    {
        DrawList first;
        d.collectFrame(first);
        Rasterizer::prepare(first);
    }
    FrameRenderer renderer;
    auto draw = [&](const DrawList& list) {
        DrawList frame = list;
        host.appendOverlay(frame);
        renderer.render(frame);
    };
    const Clock::time_point origin = Clock::now();
    FrameLoop::Io io = realTime(origin);
    recordFrameTimes(io, frameTimes, d);
    frameTimes.noteClock(std::chrono::duration<double>(origin.time_since_epoch()).count());

    int status = 0;
    if (script) {
        // The script runner steps the frames; the loop paces them and shows one of each batch.
        // Closing the window ends the run.
        const DrawList* stepped = nullptr;  // the frame just stepped, while its drawer runs
        io.step = [](int) {};
        io.draw = [&] { draw(*stepped); };
        io.present = [&] {
            window.present(renderer.frame());
            window.pollEvents(watchOnly);
        };
        FrameLoop loop(std::move(io));
        d.setFrameDrawer([&](const DrawList& list) {
            stepped = &list;
            loop.frameStepped();
            stepped = nullptr;
        });
        ScriptRunner scriptRunner(runner, o.shots);
        scriptRunner.setShotWriter([&host](const std::string& path) { return writeShot(path, host); });
        if (!scriptRunner.run(*script)) status = 1;
        if (o.seconds) runner.wait(*o.seconds);
        d.setFrameDrawer(nullptr);
    } else {
        // --seconds counts game frames, as headless runs do (none pass in the background).
        std::optional<int> framesLeft;
        if (o.seconds) framesLeft = GameRunner::framesFor(*o.seconds);
        io.step = [&](int frames) {
            window.pollEvents(events);
            const uint64_t before = d.frame();
            runner.step(framesLeft ? std::min(frames, *framesLeft) : frames);
            if (framesLeft) *framesLeft -= static_cast<int>(d.frame() - before);
        };
        bool drawn = false;
        io.draw = [&] {
            // In the background nothing changes: the last frame stays, and is shown again only
            // where the window lost it (uncovered, resized).
            drawn = d.isAnimating();
            if (!drawn) return;
            DrawList latest;
            d.collectFrame(latest);
            draw(latest);
        };
        io.present = [&] {
            if (drawn || !window.showsLastFrame()) window.present(renderer.frame());
        };
        FrameLoop loop(std::move(io));
        while (!quit && !d.hasEnded() && framesLeft.value_or(1) > 0) loop.turn();
    }
    // A scripted run only watches: the window the player sets up stays as they left it.
    if (!script) RememberedWindow{window.isFullscreen(), window.windowedSize()}.save(dataDir);
    // Photos under way finish before the process goes.
    RenderTexture::waitForSaves();
    d.setFrameDrawer(nullptr);
    if (!frameTimes.close()) {
        std::fprintf(stderr, "frostwick: cannot write frame times %s: they stop short\n", o.frameTimes.c_str());
        status = 1;
    }
    return finishedRunStatus(run, o, status == 0);
}

}  // namespace fw
