/*
 * Runs one game per process behind plain functions that mostly answer with a Status. create claims
 * the owner thread in g_owner, then launch checks the config, prepares a Session and starts the
 * application; a failure after the claim goes through endSession, which gives the claim back.
 * Status calls on a live game pass ready first, which tests thread, session and busy flag in that
 * order, and then reach the engine through the session's harness. Refusals go through fail, which
 * keeps the reason in a per-thread string for lastError.
 */
#include "app/embed/EmbeddedGame.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/embed/FrameReadback.h"
#include "backends/headless/Harness.h"
#include "backends/sdl/SdlImageCodec.h"
#include "backends/sdl/SdlText.h"
#include "engine/core/Director.h"
#include "engine/input/TextInput.h"
#include "engine/render/RenderTexture.h"
#include "game/shell/GameApplication.h"
#include "game/shell/GameState.h"

namespace fw::embed {

namespace {

// Larger than any phone's surface; guards the frame buffer against nonsense sizes.
constexpr int kMaxWindowSide = 16384;

// Members are destroyed in reverse order, so trace outlives the harness. It has to: the director
// holds a raw pointer to that stream until the harness's destructor resets it.
struct Session {
    std::ofstream trace;
    std::unique_ptr<Harness> harness;
    FrameReadback readback;
    int windowWidth = 0, windowHeight = 0;
    bool paused = false;
    // Set while the game runs code (launch, a frame, the lifecycle calls): host methods the
    // game calls then must not re-enter it.
    bool busy = false;
};

// The thread that drives the game; no thread while there is none. Other threads look only at
// this, never at the session.
std::atomic<std::thread::id> g_owner{};
// Freed only by destroy: a game still running when the process exits is left to the system,
// since tearing it down then would call into a host (a Java VM) that may already be gone.
Session* g_session = nullptr;

// Also runs after a create that failed early, when g_session is still null. The owner is cleared
// last, so another thread can win the claim only once g_session is null again.
void endSession() {
    // Scenes leave as the game goes: a host method they call must not re-enter it.
    if (g_session) g_session->busy = true;
    delete g_session;
    g_session = nullptr;
    g_owner.store(std::thread::id());
}

// One string per thread: a refused call on a foreign thread needs no lock and does not overwrite
// the reason the game's own thread will read.
thread_local std::string t_lastError;

// False while there is no game, since the default id equals no running thread's id.
bool ownedHere() { return g_owner.load() == std::this_thread::get_id(); }

// Hands the status back so that a caller can refuse in one return statement. A later success does
// not clear the text.
Status fail(Status status, const char* call, const std::string& why) {
    t_lastError = std::string(call) + ": " + why;
    std::fprintf(stderr, "frostwick: %s\n", t_lastError.c_str());
    return status;
}

// What every call on a live game checks first.
Status ready(const char* call, bool allowedInsideFrame = false) {
    // Loaded once, so that both tests below judge the same owner even if another thread creates or
    // destroys a game meanwhile.
    const std::thread::id owner = g_owner.load();
    if (owner != std::thread::id() && owner != std::this_thread::get_id())
        return fail(Status::WrongThread, call, "called from a thread other than the one that created the game");
    // The owner is tested first: without one, the || stops before g_session is read, which belongs
    // to the owning thread alone.
    if (owner == std::thread::id() || !g_session)
        return fail(Status::NotCreated, call, "there is no game (call create first)");
    if (g_session->busy && !allowedInsideFrame)
        return fail(Status::InsideFrame, call, "called from inside a frame; post it to the game's thread instead");
    return Status::Ok;
}

// Marks the game busy for the length of a scope.
class Busy {
public:
    explicit Busy(Session& s) : s_(s) { s_.busy = true; }
    // Sets false rather than the former value, so these scopes must not nest. step, pause and
    // resume pass ready first, which refuses while busy, and launch works on a session nobody has
    // used yet.
    ~Busy() { s_.busy = false; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    Session& s_;
};

// Zero must stay out because touch divides by both sides. At the upper limit a stretched RGBA
// frame takes 16384 x 16384 x 4 bytes, which is 1 GiB.
bool validWindow(int width, int height) {
    return width > 0 && height > 0 && width <= kMaxWindowSide && height <= kMaxWindowSide;
}

// Does not check g_session: call it only after ready gave Ok or created gave true.
Director& director() { return g_session->harness->director(); }

Status checkConfig(const Config& c) {
    if (c.dataDir.empty()) return fail(Status::BadArgument, "create", "no writable folder given");
    if (!validWindow(c.windowWidth, c.windowHeight))
        return fail(Status::BadArgument, "create",
                    "window size " + std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight) +
                        " is not between 1 and " + std::to_string(kMaxWindowSide));
    std::error_code ec;
    // With the error code a failed lookup counts as not a folder instead of throwing. The folder
    // goes unchecked when a reader is given, since the reader wins.
    if (!c.assetReader && !c.assetRoot.empty() && !std::filesystem::is_directory(c.assetRoot, ec))
        return fail(Status::BadArgument, "create", "asset root " + c.assetRoot + " is not a folder");
    return Status::Ok;
}

Harness::Options harnessOptions(const Config& c) {
    Harness::Options o;
    o.assets = c.assetRoot;
    o.dataDir = c.dataDir;
    // Tests whether a seed was given, not its value, so a seed of 0 is used as it is.
    o.seed = c.seed ? *c.seed
                    : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    o.logToStderr = c.logToStderr;
    return o;
}

// The engine services of the session: assets, trace, host, sound, pictures and text.
Status prepare(Session& s, Config& c) {
    if (!c.tracePath.empty()) {
        s.trace.open(c.tracePath, std::ios::trunc);
        if (!s.trace) return fail(Status::BadArgument, "create", "cannot write the trace " + c.tracePath);
    }
    // Building the harness resets the director, so everything set through d has to come after this
    // line.
    s.harness = std::make_unique<Harness>(harnessOptions(c));
    Director& d = s.harness->director();
    if (c.assetReader) {
        std::string cache = c.assetCacheDir.empty() ? s.harness->dataDir() + "/asset-cache" : c.assetCacheDir;
        d.files().setAssetReader(std::move(c.assetReader), cache);
    }
    // A long session must not keep every event in memory.
    d.trace().setKeepInMemory(false);
    // The engine keeps this address, so the Session must not move. It lives on the heap, and
    // launch passes on only the pointer.
    d.trace().setStream(s.trace.is_open() ? &s.trace : nullptr);
    // Without a host here, the recording host that the harness installed in its constructor stays
    // in place.
    if (c.host) s.harness->setHost(std::move(c.host));
    if (c.audio) s.harness->setAudioBackend(std::move(c.audio));
    installSdlImageCodec();
    installSdlText();
    s.windowWidth = c.windowWidth;
    s.windowHeight = c.windowHeight;
    return Status::Ok;
}

void applyWindowSize();

Status launch(Config& config) {
    if (Status s = checkConfig(config); s != Status::Ok) return s;
    // Owned locally until the services are ready, so a refusal in prepare frees it while g_session
    // is still null.
    auto session = std::make_unique<Session>();
    if (Status s = prepare(*session, config); s != Status::Ok) return s;
    // Every launch starts from the game's initial values, as a fresh process would.
    game::resetGameState();
    // Published before the application launches: a host method called during the launch then finds
    // a busy session and gets InsideFrame from ready.
    g_session = session.release();
    bool launched = false;
    {
        Busy busy(*g_session);
        launched = g_session->harness->launch(std::make_unique<GameApplication>());
    }
    // The session is already published, so this return leaves the clean-up to create.
    if (!launched) return fail(Status::LaunchFailed, "create", "the game did not start");
    applyWindowSize();
    return Status::Ok;
}

void applyWindowSize() {
    if (View* view = director().getOpenGLView())
        view->setFrameSize({static_cast<float>(g_session->windowWidth), static_cast<float>(g_session->windowHeight)});
}

}  // namespace

const char* statusName(Status status) {
    switch (status) {
        case Status::Ok: return "ok";
        case Status::NotCreated: return "not created";
        case Status::AlreadyCreated: return "already created";
        case Status::BadArgument: return "bad argument";
        case Status::WrongThread: return "wrong thread";
        case Status::InsideFrame: return "inside a frame";
        case Status::Ended: return "ended";
        case Status::LaunchFailed: return "launch failed";
    }
    // Reached by a value that is none of the enumerators, such as a cast integer.
    return "unknown";
}

Status create(Config config) {
    std::thread::id none;
    // Claims the game in one atomic step, so of two threads calling create together only one goes
    // on to launch.
    if (!g_owner.compare_exchange_strong(none, std::this_thread::get_id())) {
        if (!ownedHere()) return fail(Status::WrongThread, "create", "a game already runs on another thread");
        return fail(Status::AlreadyCreated, "create", "a game already runs (one game per process; destroy it first)");
    }
    Status status = launch(config);
    // Gives up the claim whichever stage failed, so create can be tried again.
    if (status != Status::Ok) endSession();
    return status;
}

Status step() {
    if (Status s = ready("step"); s != Status::Ok) return s;
    // Harness::step would silently run no frame after the end; the host needs a status to know
    // that it should destroy the game.
    if (director().hasEnded()) return fail(Status::Ended, "step", "the game has ended; destroy it");
    Busy busy(*g_session);
    g_session->harness->step(1);
    return Status::Ok;
}

Status touch(TouchPhase phase, int finger, float x, float y) {
    if (Status s = ready("touch"); s != Status::Ok) return s;
    if (!std::isfinite(x) || !std::isfinite(y)) return fail(Status::BadArgument, "touch", "the position is not a number");
    const Size design = director().getWinSize();
    // With a 1024 x 768 design and a 2048 x 1536 window, a touch at (512, 0) becomes x = 512 * 0.5
    // = 256 and y = 1536 * 0.5 = 768, the top edge. Positions outside the window are not clamped
    // here.
    const double w = g_session->windowWidth, h = g_session->windowHeight;
    // Window pixels (y down) to design units (y up), as the exact-fit view stretches them.
    Vec2 at{static_cast<float>(x * (design.width / w)), static_cast<float>((h - y) * (design.height / h))};
    director().eventDispatcher().queueTouch(phase, finger, at);
    return Status::Ok;
}

Status keyReleased(int code) {
    if (Status s = ready("keyReleased"); s != Status::Ok) return s;
    director().eventDispatcher().queueKey(code);
    return Status::Ok;
}

Status pause() {
    if (Status s = ready("pause"); s != Status::Ok) return s;
    // A repeated pause is Ok and does nothing, as is a resume without a pause, so the application
    // gets its background and foreground calls strictly in turn.
    if (g_session->paused) return Status::Ok;
    g_session->paused = true;
    Busy busy(*g_session);
    if (Application* app = g_session->harness->application()) app->applicationDidEnterBackground();
    return Status::Ok;
}

Status resume() {
    if (Status s = ready("resume"); s != Status::Ok) return s;
    if (!g_session->paused) return Status::Ok;
    g_session->paused = false;
    Busy busy(*g_session);
    if (Application* app = g_session->harness->application()) app->applicationWillEnterForeground();
    return Status::Ok;
}

// A query that bypasses ready: it may be asked inside a frame, and a no leaves lastError alone.
// ownedHere comes first so that a foreign thread does not read g_session.
bool keyboardWanted() {
    return ownedHere() && g_session && TextInput::instance().attached();
}

Status typeText(const std::string& utf8) {
    if (Status s = ready("typeText"); s != Status::Ok) return s;
    TextInput::instance().type(utf8);
    return Status::Ok;
}

Status eraseText(int count) {
    if (Status s = ready("eraseText"); s != Status::Ok) return s;
    if (count < 0) return fail(Status::BadArgument, "eraseText", "a negative count");
    TextInput::instance().erase(count);
    return Status::Ok;
}

Status closeKeyboard() {
    if (Status s = ready("closeKeyboard"); s != Status::Ok) return s;
    TextInput::instance().enter();
    return Status::Ok;
}

Status setSetting(const std::string& key, bool value) {
    // The one call that passes true, so it works while the session is busy; the thread and session
    // checks still apply.
    if (Status s = ready("setSetting", true); s != Status::Ok) return s;
    if (key.empty()) return fail(Status::BadArgument, "setSetting", "an empty key");
    Settings& settings = director().settings();
    settings.setBoolForKey(key, value);
    settings.flush();
    return Status::Ok;
}

Status setWindowSize(int width, int height) {
    if (Status s = ready("setWindowSize"); s != Status::Ok) return s;
    if (!validWindow(width, height))
        return fail(Status::BadArgument, "setWindowSize", "size is not between 1 and " + std::to_string(kMaxWindowSide));
    // Touches already queued keep the design points worked out from the old size; later ones use
    // the new size.
    g_session->windowWidth = width;
    g_session->windowHeight = height;
    applyWindowSize();
    return Status::Ok;
}

Size frameSize(bool windowSize) {
    if (!ownedHere() || !g_session) return {0, 0};
    if (windowSize) return {static_cast<float>(g_session->windowWidth), static_cast<float>(g_session->windowHeight)};
    return director().getWinSize();
}

Status readFrame(bool windowSize, Frame& out) {
    if (Status s = ready("readFrame"); s != Status::Ok) return s;
    // Draws the scene again without stepping it. The image comes from the readback's renderer, so
    // its pixels are copied or stretched into out, which the caller can keep past the next draw.
    const Image& frame = g_session->readback.draw();
    if (windowSize) {
        out.width = g_session->windowWidth;
        out.height = g_session->windowHeight;
        FrameReadback::stretch(frame, out.width, out.height, out.rgba);
    } else {
        out.width = frame.width;
        out.height = frame.height;
        out.rgba = frame.rgba;
    }
    return Status::Ok;
}

Status destroy() {
    // Refused while busy, because the frame still on the stack is running on the session that
    // endSession deletes.
    if (Status s = ready("destroy"); s != Status::Ok) return s;
    // A photo still being written finishes first.
    RenderTexture::waitForSaves();
    endSession();
    return Status::Ok;
}

bool created() { return ownedHere() && g_session != nullptr; }

// created comes first because director() needs a session; without a game the answer is false.
bool ended() { return created() && director().hasEnded(); }

// The reference is to this thread's own string, so the next failure on the thread changes the text
// behind it.
const std::string& lastError() { return t_lastError; }

Status badArgument(const char* call, const std::string& why) { return fail(Status::BadArgument, call, why); }

}  // namespace fw::embed
