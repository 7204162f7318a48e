#include "app/embed/EmbeddedGame.h"

#include <cmath>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "app/embed/FrameReadback.h"
#include "app/run/GameRunner.h"
#include "backends/sdl/SdlImageCodec.h"
#include "backends/sdl/SdlText.h"
#include "engine/audio/ForwardingAudioBackend.h"
#include "engine/base/WorkerPool.h"
#include "engine/core/Director.h"
#include "engine/core/FramePacer.h"
#include "engine/core/RenderTexture.h"
#include "engine/input/TextInput.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Language.h"
#include "game/shell/GameApplication.h"
#include "game/shell/GameState.h"

namespace fw::embed {

namespace {

// Larger than any phone's surface; guards the frame buffer against nonsense sizes.
constexpr int kMaxWindowSide = 16384;
// The asset source's table of contents: a source without it is not the game's assets.
constexpr const char* kAssetIndex = "index.tsv";

using Job = std::function<void()>;

// What the game asked of the host during a call, delivered after it (see deliver()).
std::mutex g_outboxMutex;
std::deque<Job> g_outbox;

void postToHost(Job job) {
    std::lock_guard<std::mutex> lock(g_outboxMutex);
    g_outbox.push_back(std::move(job));
}

// The host's static methods, called after the frame: the trace records the call as the
// game made it, and the host looks the method up when it gets it.
class DeferredHost : public Host {
public:
    explicit DeferredHost(std::shared_ptr<Host> host) : host_(std::move(host)) {}
    bool callStaticVoid(const std::string& className, const std::string& method, const std::string& signature,
                        std::optional<bool> arg) override {
        postToHost([host = host_, className, method, signature, arg] {
            host->callStaticVoid(className, method, signature, arg);
        });
        return true;
    }

private:
    std::shared_ptr<Host> host_;
};

struct Session {
    std::ofstream trace;
    std::unique_ptr<GameRunner> runner;
    FrameReadback readback;
    int windowWidth = 0, windowHeight = 0;
    bool letterbox = false;
    bool paused = false;
    // Started by the first advance, and afresh after resume.
    std::optional<FramePacer> pacer;
};

// One call at a time; the game belongs to whichever thread holds this.
std::mutex g_game;
// Freed only by destroy: a game still running when the process exits is left to the system,
// since tearing it down then would call into a host (a Java VM) that may already be gone.
Session* g_session = nullptr;
// This thread is inside a library call: it holds g_game, and the game is running code that
// may call out (the asset reader) and back in.
thread_local bool t_inside = false;
thread_local bool t_delivering = false;
std::mutex g_delivering;
// One string per thread: a refused call on a foreign thread needs no lock and does not overwrite
// the reason the game's own thread will read.
thread_local std::string t_lastError;

// Runs the host's jobs in the order the game made them, once no library call is running on
// this thread. A thread that finds another delivering leaves its jobs to it (they are in the
// same queue), so a host method that waits for another thread's call cannot deadlock here.
void deliver() {
    if (t_inside || t_delivering) return;
    for (;;) {
        {
            std::unique_lock<std::mutex> order(g_delivering, std::try_to_lock);
            if (!order.owns_lock()) return;
            t_delivering = true;
            for (;;) {
                Job job;
                {
                    std::lock_guard<std::mutex> lock(g_outboxMutex);
                    if (g_outbox.empty()) break;
                    job = std::move(g_outbox.front());
                    g_outbox.pop_front();
                }
                job();
            }
            t_delivering = false;
        }
        // A thread that came while this one was leaving left its jobs to it: look again.
        std::lock_guard<std::mutex> lock(g_outboxMutex);
        if (g_outbox.empty()) return;
    }
}

// Hands the status back so that a caller can refuse in one return statement. A later success does
// not clear the text.
Status fail(Status status, const char* call, const std::string& why) {
    t_lastError = std::string(call) + ": " + why;
    std::fprintf(stderr, "frostwick: %s\n", t_lastError.c_str());
    return status;
}

// A library call: takes the game for its length (waiting for a call on another thread to
// end), and delivers the host's jobs when it ends.
class Call {
public:
    explicit Call(const char* name, bool needsGame = true) : name_(name) {
        if (t_inside) {
            status_ =
                embed::fail(Status::InsideFrame, name, "called from inside a library call; post it to run after it");
            return;
        }
        lock_ = std::unique_lock<std::mutex>(g_game);
        t_inside = true;
        if (needsGame && !g_session)
            status_ = embed::fail(Status::NotCreated, name, "there is no game (call create first)");
    }
    ~Call() {
        if (!lock_.owns_lock()) return;
        t_inside = false;
        lock_.unlock();
        deliver();
    }
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    bool ok() const { return status_ == Status::Ok; }
    Status status() const { return status_; }
    Status fail(Status status, const std::string& why) const { return embed::fail(status, name_, why); }

private:
    const char* name_;
    Status status_ = Status::Ok;
    std::unique_lock<std::mutex> lock_;
};

// A question about the game: answered from inside a call too (this thread holds the game
// then), and without a word when there is no game.
template <typename Answer>
auto ask(Answer answer) {
    if (t_inside) return answer();
    std::lock_guard<std::mutex> lock(g_game);
    return answer();
}

// Zero must stay out because touch divides by both sides. At the upper limit a stretched RGBA
// frame takes 16384 x 16384 x 4 bytes, which is 1 GiB.
bool validWindow(int width, int height) {
    return width > 0 && height > 0 && width <= kMaxWindowSide && height <= kMaxWindowSide;
}

Director& director() { return g_session->runner->director(); }

Box framePlacement() {
    const Size design = director().getWinSize();
    return FrameReadback::placement(static_cast<int>(design.width), static_cast<int>(design.height),
                                    g_session->windowWidth, g_session->windowHeight, g_session->letterbox);
}

// Whether the asset source holds the game's index; why not in `why`.
bool hasAssetIndex(const Config& c, std::string& why) {
    if (c.assetReader) {
        std::optional<std::string> index = c.assetReader->read(kAssetIndex);
        if (!index || FileUtils::parseIndex(*index).empty()) {
            why = std::string("the asset reader has no ") + kAssetIndex + " (or it is empty): not the game's assets";
            return false;
        }
        return true;
    }
    if (c.assetRoot.empty()) {
        why = "no assets given (a folder or a reader)";
        return false;
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(c.assetRoot, ec)) {
        why = "asset root " + c.assetRoot + " is not a folder";
        return false;
    }
    std::optional<std::string> index = FileUtils::readFile(c.assetRoot + "/" + kAssetIndex);
    if (!index || FileUtils::parseIndex(*index).empty()) {
        why = "asset root " + c.assetRoot + " has no " + kAssetIndex + " (or it is empty): not the game's assets";
        return false;
    }
    return true;
}

Status checkConfig(const Config& c) {
    if (c.dataDir.empty()) return fail(Status::BadArgument, "create", "no writable folder given");
    if (!validWindow(c.windowWidth, c.windowHeight))
        return fail(Status::BadArgument, "create",
                    "window size " + std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight) +
                        " is not between 1 and " + std::to_string(kMaxWindowSide));
    if (c.threads < 0) return fail(Status::BadArgument, "create", "a negative thread count");
    std::string why;
    if (!hasAssetIndex(c, why)) return fail(Status::BadArgument, "create", why);
    return Status::Ok;
}

GameRunner::Options runnerOptions(const Config& c) {
    GameRunner::Options o;
    o.assets = c.assetRoot;
    o.dataDir = c.dataDir;
    o.seed = c.seed ? *c.seed
                    : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    o.logToStderr = c.logToStderr;
    return o;
}

// The engine services of the session: assets, trace, host, sound, store link, pictures and
// text.
Status prepare(Session& s, Config& c) {
    if (!c.tracePath.empty()) {
        s.trace.open(c.tracePath, std::ios::trunc);
        if (!s.trace) return fail(Status::BadArgument, "create", "cannot write the trace " + c.tracePath);
    }
    s.runner = std::make_unique<GameRunner>(runnerOptions(c));
    Director& d = s.runner->director();
    if (c.assetReader) {
        std::string cache = c.assetCacheDir.empty() ? s.runner->dataDir() + "/asset-cache" : c.assetCacheDir;
        d.files().setAssetReader(std::move(c.assetReader), cache);
    }
    // A long session must not keep every event in memory.
    d.trace().setKeepInMemory(false);
    d.trace().setStream(s.trace.is_open() ? &s.trace : nullptr);
    LanguageRequest language;
    language.lang = c.locale;
    useLanguage(d.files(), language);
    if (c.host) s.runner->setHost(std::make_unique<DeferredHost>(std::shared_ptr<Host>(std::move(c.host))));
    if (c.audio) s.runner->setAudioBackend(std::make_unique<ForwardingAudioBackend>(std::move(c.audio), postToHost));
    if (c.openUrl)
        d.setUrlOpener([open = c.openUrl](const std::string& url) { postToHost([open, url] { open(url); }); });
    // A scene's pictures decode on the pool while it is built, as in the window, instead of
    // one after the other when its first frame is read.
    d.textureCache().setDecodeAhead(true);
    installSdlImageCodec();
    installSdlText();
    s.windowWidth = c.windowWidth;
    s.windowHeight = c.windowHeight;
    s.letterbox = c.letterbox;
    return Status::Ok;
}

void applyWindowSize() {
    if (View* view = director().view())
        view->setFrameSize({static_cast<float>(g_session->windowWidth), static_cast<float>(g_session->windowHeight)});
}

// Helpers looking for more work park: the frame is done and the next is far off.
void parkHelpers() {
    if (WorkerPool::sharedRunning()) WorkerPool::shared().parkNow();
}

void endSession() {
    // A photo still being written finishes first.
    RenderTexture::waitForSaves();
    delete g_session;
    g_session = nullptr;
    // No thread of the game outlives it.
    WorkerPool::stopShared();
}

Status launch(Config& config) {
    if (Status s = checkConfig(config); s != Status::Ok) return s;
    WorkerPool::stopShared();
    WorkerPool::setThreadLimit(config.threads);
    g_session = new Session();
    if (Status s = prepare(*g_session, config); s != Status::Ok) return s;
    // Every launch starts from the game's initial values, as a fresh process would.
    game::resetGameState();
    if (!g_session->runner->launch(std::make_unique<GameApplication>()))
        return fail(Status::LaunchFailed, "create", "the game did not start");
    applyWindowSize();
    return Status::Ok;
}

void stepFrames(int frames) {
    for (int i = 0; i < frames && !director().hasEnded(); ++i) g_session->runner->step(1);
    parkHelpers();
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
        case Status::WriteFailed: return "write failed";
    }
    return "unknown";
}

Status create(Config config) {
    Call call("create", false);
    if (!call.ok()) return call.status();
    if (g_session)
        return call.fail(Status::AlreadyCreated, "a game already runs (one game per process; destroy it first)");
    Status status = launch(config);
    if (status != Status::Ok && g_session) endSession();
    return status;
}

Status step() {
    Call call("step");
    if (!call.ok()) return call.status();
    if (director().hasEnded()) return call.fail(Status::Ended, "the game has ended; destroy it");
    stepFrames(1);
    return Status::Ok;
}

Status advance(double seconds, int* stepped) {
    if (stepped) *stepped = 0;
    Call call("advance");
    if (!call.ok()) return call.status();
    if (!std::isfinite(seconds)) return call.fail(Status::BadArgument, "the time is not a number");
    if (director().hasEnded()) return call.fail(Status::Ended, "the game has ended; destroy it");
    std::optional<FramePacer>& pacer = g_session->pacer;
    if (!pacer) pacer.emplace(seconds);
    const int due = pacer->takeDue(seconds);
    stepFrames(due);
    if (stepped) *stepped = due;
    return Status::Ok;
}

Status advance(std::chrono::steady_clock::time_point now, int* stepped) {
    return advance(std::chrono::duration<double>(now.time_since_epoch()).count(), stepped);
}

Status touch(TouchPhase phase, int finger, float x, float y) {
    Call call("touch");
    if (!call.ok()) return call.status();
    if (!std::isfinite(x) || !std::isfinite(y)) return call.fail(Status::BadArgument, "the position is not a number");
    const Size design = director().getWinSize();
    const Box box = framePlacement();
    // Window pixels (y down) to design units (y up), through the frame's placement.
    // Multiplied before divided, so that a host placing a design point exactly gets it back.
    Vec2 at{static_cast<float>((x - box.x) * static_cast<double>(design.width) / box.width),
            static_cast<float>((box.y + box.height - static_cast<double>(y)) * design.height / box.height)};
    director().eventDispatcher().queueTouch(phase, finger, at);
    return Status::Ok;
}

Status keyReleased(int code) {
    Call call("keyReleased");
    if (!call.ok()) return call.status();
    director().eventDispatcher().queueKey(code);
    return Status::Ok;
}

Status pause() {
    Call call("pause");
    if (!call.ok()) return call.status();
    if (g_session->paused) return Status::Ok;
    g_session->paused = true;
    if (Application* app = g_session->runner->application()) app->applicationDidEnterBackground();
    return Status::Ok;
}

Status resume() {
    Call call("resume");
    if (!call.ok()) return call.status();
    if (!g_session->paused) return Status::Ok;
    g_session->paused = false;
    // Time in the background is not game time: the clock starts again at the next advance.
    g_session->pacer.reset();
    if (Application* app = g_session->runner->application()) app->applicationWillEnterForeground();
    return Status::Ok;
}

bool keyboardWanted() {
    return ask([] { return g_session && TextInput::instance().attached(); });
}

Status typeText(const std::string& utf8) {
    Call call("typeText");
    if (!call.ok()) return call.status();
    TextInput::instance().type(utf8);
    return Status::Ok;
}

Status eraseText(int count) {
    Call call("eraseText");
    if (!call.ok()) return call.status();
    if (count < 0) return call.fail(Status::BadArgument, "a negative count");
    TextInput::instance().erase(count);
    return Status::Ok;
}

Status closeKeyboard() {
    Call call("closeKeyboard");
    if (!call.ok()) return call.status();
    TextInput::instance().enter();
    return Status::Ok;
}

namespace {
Status writeSetting(const std::string& key, bool value) {
    if (!g_session) return fail(Status::NotCreated, "setSetting", "there is no game (call create first)");
    if (key.empty()) return fail(Status::BadArgument, "setSetting", "an empty key");
    Settings& settings = director().settings();
    settings.setBoolForKey(key, value);
    if (!settings.flush())
        return fail(Status::WriteFailed, "setSetting",
                    "the settings could not be written; the value holds for this run");
    return Status::Ok;
}
}  // namespace

Status setSetting(const std::string& key, bool value) {
    // The asset reader may grant it from inside a call: this thread holds the game then.
    if (t_inside) return writeSetting(key, value);
    Call call("setSetting", false);
    return writeSetting(key, value);
}

Status setWindowSize(int width, int height) {
    Call call("setWindowSize");
    if (!call.ok()) return call.status();
    if (!validWindow(width, height))
        return call.fail(Status::BadArgument, "size is not between 1 and " + std::to_string(kMaxWindowSide));
    g_session->windowWidth = width;
    g_session->windowHeight = height;
    applyWindowSize();
    return Status::Ok;
}

Status setLetterbox(bool on) {
    Call call("setLetterbox");
    if (!call.ok()) return call.status();
    g_session->letterbox = on;
    return Status::Ok;
}

Placement placement() {
    return ask([] {
        if (!g_session) return Placement{};
        const Box box = framePlacement();
        return Placement{box.x, box.y, box.width, box.height};
    });
}

Size frameSize(bool windowSize) {
    return ask([windowSize] {
        if (!g_session) return Size{0, 0};
        if (windowSize)
            return Size{static_cast<float>(g_session->windowWidth), static_cast<float>(g_session->windowHeight)};
        return director().getWinSize();
    });
}

Status readFrame(bool windowSize, uint8_t* out, size_t capacity) {
    Call call("readFrame");
    if (!call.ok()) return call.status();
    const Image& frame = g_session->readback.draw();
    // The design-size copy needs no helpers: they need not look on while it is made.
    if (!windowSize) parkHelpers();
    const int width = windowSize ? g_session->windowWidth : frame.width;
    const int height = windowSize ? g_session->windowHeight : frame.height;
    if (!out || capacity < static_cast<size_t>(width) * height * 4)
        return call.fail(Status::BadArgument, "the buffer is smaller than width × height × 4 bytes");
    const Box box = windowSize ? framePlacement() : Box{0, 0, frame.width, frame.height};
    g_session->readback.place(frame, box, width, height, out);
    parkHelpers();
    return Status::Ok;
}

Status readFrame(bool windowSize, Frame& out) {
    const Size size = frameSize(windowSize);
    out.width = static_cast<int>(size.width);
    out.height = static_cast<int>(size.height);
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    // The size may change between the two calls (another thread's setWindowSize): then this
    // read is refused and the next one fits.
    return readFrame(windowSize, out.rgba.data(), out.rgba.size());
}

Status destroy() {
    Call call("destroy");
    if (!call.ok()) return call.status();
    endSession();
    return Status::Ok;
}

bool created() {
    return ask([] { return g_session != nullptr; });
}

bool ended() {
    return ask([] { return g_session && director().hasEnded(); });
}

// The reference is to this thread's own string, so the next failure on the thread changes the text
// behind it.
const std::string& lastError() { return t_lastError; }

Status badArgument(const char* call, const std::string& why) { return fail(Status::BadArgument, call, why); }

}  // namespace fw::embed
