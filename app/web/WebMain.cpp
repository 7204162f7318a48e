// The game in a browser page. The page (web/frostwick.js) fills the asset folder, calls
// fw_start, then fw_frame from every requestAnimationFrame with the time; the game steps in
// the same whole 1/60 s frames as a headless run (FramePacer), so the same input plays the
// same game. With a script the page plays it as the command line does, its waits paced by
// the same clock (or as fast as it can, for tests), and the trace is the headless run's.
#include <emscripten.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>

#include "app/AppFactory.h"
#include "app/run/GameRunner.h"
#include "app/run/Script.h"
#include "app/run/ScriptRunner.h"
#include "backends/web/WebAudio.h"
#include "backends/web/WebImageCodec.h"
#include "backends/web/WebText.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/FramePacer.h"
#include "engine/core/FrameRenderer.h"
#include "engine/input/TextInput.h"
#include "engine/render/DrawList.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Language.h"
#include "hosts/web/WebHost.h"

EM_JS(void, fw_open_link, (const char* url), {
    const page = Module["page"];
    if (page) page.openLink(UTF8ToString(url));
});

namespace fw {
namespace {

constexpr const char* kAssets = "/assets";
constexpr const char* kData = "/data";
constexpr const char* kShots = "/shots";

// Trace lines kept until the page takes them; without a trace, dropped as they come.
class DiscardBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// A script played a command at a time, its waits as frames the clock hands out.
struct ScriptPlay {
    Script script;
    std::unique_ptr<ScriptRunner> scriptRunner;
    size_t next = 0;
    int64_t waitLeft = 0;  // frames of the current wait still to step
    bool ok = true;
};

struct WebGame {
    DiscardBuffer discard;
    std::ostream discardStream{&discard};
    std::ostringstream trace;
    std::unique_ptr<GameRunner> runner;
    WebHost* webHost = nullptr;  // null with a script: the recording host, as headless runs
    FrameRenderer renderer;
    std::optional<FramePacer> pacer;
    std::optional<ScriptPlay> play;
    bool fast = false;  // a script as fast as it can go
    bool background = false;
};

WebGame* g_game = nullptr;

Director& director() { return g_game->runner->director(); }

void drawFrame() {
    DrawList list;
    director().collectFrame(list);
    if (g_game->webHost) g_game->webHost->appendOverlay(list);
    g_game->renderer.render(list);
}

bool writeShot(const std::string& path) {
    ImageCodec* codec = director().textureCache().codec();
    if (!codec) return false;
    drawFrame();
    return codec->encodePng(g_game->renderer.frame(), path);
}

// Steps up to `frames` frames of the script; false once it is over.
bool playScript(int64_t frames) {
    ScriptPlay& p = *g_game->play;
    GameRunner& h = *g_game->runner;
    const uint64_t start = director().frame();
    auto stepped = [&] { return static_cast<int64_t>(director().frame() - start); };
    while (stepped() < frames && !director().hasEnded()) {
        if (p.waitLeft > 0) {
            const int64_t n = std::min(p.waitLeft, frames - stepped());
            h.step(n);
            p.waitLeft -= n;
            continue;
        }
        if (p.next >= p.script.commands.size()) return false;
        const ScriptCommand& c = p.script.commands[p.next++];
        if (c.kind == ScriptCommand::Kind::Wait) p.waitLeft = GameRunner::framesFor(c.seconds);
        else p.ok = p.scriptRunner->runCommand(c) && p.ok;
    }
    return !director().hasEnded() && (p.waitLeft > 0 || p.next < p.script.commands.size());
}

// What the page asks for: ?lang= as the command line's --lang, and the browser's languages
// (navigator.languages, joined by ':') as the locale's list.
LanguageRequest languageRequest(const char* option, const char* browserLanguages) {
    LanguageRequest request;
    request.option = option ? option : "";
    request.language = browserLanguages ? browserLanguages : "";
    return request;
}

}  // namespace
}  // namespace fw

using namespace fw;

extern "C" {

// The language the game will speak for this request, chosen among those of the assets in
// the module's folder (the index and lang/languages.tsv suffice), so that the page fetches
// that language's files alone.
EMSCRIPTEN_KEEPALIVE const char* fw_choose_language(const char* option, const char* browserLanguages) {
    static std::string chosen;
    FileUtils files;
    files.setAssetRoot(kAssets);
    chosen = chooseLanguage(languageRequest(option, browserLanguages), files.languages()).code;
    return chosen.c_str();
}

// Launches the game. `script`: a script's text, or empty for a player's game. `trace`: keep
// trace lines for fw_take_trace. 0 when it started, 2 for a bad script (said on the console),
// 1 when the game did not start. `language`, `browserLanguages`: as fw_choose_language.
EMSCRIPTEN_KEEPALIVE int fw_start(const char* script, double seed, int trace, int fast, const char* language,
                                  const char* browserLanguages) {
    if (g_game) return 1;
    std::optional<Script> parsed;
    if (script && *script) {
        ScriptError error{};
        parsed = Script::parse(script, error);
        if (!parsed) {
            std::fprintf(stderr, "frostwick: script line %d: %s\n", error.line, error.message.c_str());
            return 2;
        }
    }
    g_game = new WebGame;
    GameRunner::Options options;
    options.assets = kAssets;
    options.dataDir = kData;
    options.seed = static_cast<uint64_t>(seed);
    options.warningsToStderr = true;
    options.traceStream = trace ? static_cast<std::ostream*>(&g_game->trace) : &g_game->discardStream;
    g_game->runner = std::make_unique<GameRunner>(options);
    GameRunner& h = *g_game->runner;
    if (std::string w = useLanguage(director().files(), languageRequest(language, browserLanguages)); !w.empty())
        warn("%s", w.c_str());
    if (!parsed) {
        auto host = std::make_unique<WebHost>();
        g_game->webHost = host.get();
        h.setHost(std::move(host));
    }
    h.setAudioBackend(makeWebAudioBackend());
    director().setUrlOpener([](const std::string& url) { fw_open_link(url.c_str()); });
    installWebImageCodec();
    installWebText();
    if (!h.launch(makeApplication())) return 1;
    if (parsed) {
        g_game->play.emplace();
        g_game->play->script = std::move(*parsed);
        g_game->play->scriptRunner = std::make_unique<ScriptRunner>(h, kShots);
        g_game->play->scriptRunner->setShotWriter(writeShot);
        g_game->fast = fast != 0;
    }
    return 0;
}

// One animation frame at `now` seconds: steps the frames due (at most five) and draws the
// latest. The frames stepped; -1 once the game or its script is over.
EMSCRIPTEN_KEEPALIVE int fw_frame(double now) {
    if (!g_game || director().hasEnded()) return -1;
    if (g_game->background) return 0;
    if (!g_game->pacer) g_game->pacer.emplace(now);
    int due = g_game->pacer->takeDue(now);
    if (g_game->play) {
        // A script as fast as it goes still shows a frame now and then.
        const uint64_t before = director().frame();
        const bool more = playScript(g_game->fast ? 600 : due);
        if (director().frame() != before) drawFrame();
        return more ? static_cast<int>(director().frame() - before) : -1;
    }
    if (due == 0) return 0;
    g_game->runner->step(due);
    drawFrame();
    return director().hasEnded() ? -1 : due;
}

// Frames stepped since launch (the trace's `f`).
EMSCRIPTEN_KEEPALIVE double fw_game_frame() { return g_game ? static_cast<double>(director().frame()) : 0; }

// The last frame drawn: 1024 × 768 RGBA, rows from the top.
EMSCRIPTEN_KEEPALIVE const uint8_t* fw_frame_pixels() {
    return g_game ? g_game->renderer.frame().rgba.data() : nullptr;
}
EMSCRIPTEN_KEEPALIVE int fw_frame_width() { return g_game ? g_game->renderer.frame().width : 0; }
EMSCRIPTEN_KEEPALIVE int fw_frame_height() { return g_game ? g_game->renderer.frame().height : 0; }

// A touch in design units (origin bottom left, y up); phase 0 began, 1 moved, 2 ended,
// 3 cancelled. Dropped while a break card covers the game.
EMSCRIPTEN_KEEPALIVE void fw_touch(int phase, int id, double x, double y) {
    if (!g_game || g_game->play || phase < 0 || phase > 3) return;
    if (g_game->webHost && g_game->webHost->overlayActive()) return;
    director().eventDispatcher().queueTouch(static_cast<TouchPhase>(phase), id,
                                            {static_cast<float>(x), static_cast<float>(y)});
}

EMSCRIPTEN_KEEPALIVE void fw_key(int code) {
    if (g_game && !g_game->play) director().eventDispatcher().queueKey(code);
}

// Text from the page's input element: whole characters, as composed.
EMSCRIPTEN_KEEPALIVE void fw_type(const char* utf8) {
    if (g_game && !g_game->play && utf8) TextInput::instance().type(utf8);
}
EMSCRIPTEN_KEEPALIVE void fw_erase(int count) {
    if (g_game && !g_game->play && count > 0) TextInput::instance().erase(count);
}
EMSCRIPTEN_KEEPALIVE void fw_enter() {
    if (g_game && !g_game->play) TextInput::instance().enter();
}
EMSCRIPTEN_KEEPALIVE int fw_keyboard_wanted() {
    return g_game && !g_game->play && TextInput::instance().attached() ? 1 : 0;
}

// A hidden tab is the app in the background: nothing steps, sound pauses.
EMSCRIPTEN_KEEPALIVE void fw_background(int hidden) {
    if (!g_game || g_game->play || g_game->background == (hidden != 0)) return;
    g_game->background = hidden != 0;
    Application* app = g_game->runner->application();
    if (g_game->background) {
        app->applicationDidEnterBackground();
    } else {
        app->applicationWillEnterForeground();
        g_game->pacer.reset();  // the time away is not caught up
    }
}

// Trace lines written since the last call (empty without a trace).
EMSCRIPTEN_KEEPALIVE const char* fw_take_trace() {
    static std::string taken;
    if (!g_game) return "";
    taken = g_game->trace.str();
    g_game->trace.str("");
    return taken.c_str();
}

// 0 after a script that ran to its end with every shot written, else 1.
EMSCRIPTEN_KEEPALIVE int fw_script_status() {
    if (!g_game || !g_game->play) return 0;
    return g_game->play->ok && !g_game->runner->director().trace().writeFailed() ? 0 : 1;
}

}  // extern "C"

int main() { return 0; }
