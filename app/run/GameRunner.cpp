/*
 * Runs the game frame by frame from code, with no window of its own. The constructor starts a
 * fresh director and points it at assets, a data folder, a trace and a recording host; launch()
 * then starts an application. Input methods queue an event and step the main loop so that it is
 * taken up, while the finders and trace queries look at the state afterwards. All of it works on
 * the one shared Director, so two runners cannot be used side by side.
 */
#include "app/run/GameRunner.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Sprite.h"
#include "hosts/recording/RecordingHost.h"

#ifndef FROSTWICK_ASSET_DIR
#define FROSTWICK_ASSET_DIR "assets"
#endif

namespace fw {

namespace fs = std::filesystem;

// The environment variable wins whenever it is set, even to an empty string.
std::string GameRunner::bundledAssets() {
    if (const char* env = std::getenv("FROSTWICK_ASSETS")) return env;
    return FROSTWICK_ASSET_DIR;
}

GameRunner::GameRunner() : GameRunner(Options{}) {}

GameRunner::GameRunner(Options options) {
    // Comes before everything else, so that nothing a former runner left in the director carries
    // over and the settings below land in the new one.
    Director::reset();
    Director* d = Director::getInstance();
    setLogToStderr(options.logToStderr);
    setWarningsToStderr(options.warningsToStderr);
    d->files().setAssetRoot(options.assets.empty() ? bundledAssets() : options.assets);
    d->files().setLanguage(options.language);
    dataDir_ = options.dataDir;
    if (dataDir_.empty()) {
        std::string tmpl = (fs::temp_directory_path() / "frostwick-XXXXXX").string();
        // mkdtemp writes the final name over the X's, so it needs a writable buffer ending in NUL.
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
        if (char* made = ::mkdtemp(buf.data())) {
            dataDir_ = made;
            // Set only for a folder made here; the destructor deletes the folder on this flag, and
            // a caller's own must stay.
            ownsDataDir_ = true;
        }
    }
    d->files().setWritablePath(dataDir_);
    if (options.traceStream) {
        d->trace().setKeepInMemory(false);
        d->trace().setStream(options.traceStream);
    }
    // The settings file lies in the writable path, which therefore has to be set first.
    d->settings().open(d->files().getWritablePath() + "settings.txt");
    d->random().seed(options.seed);
    setHost(std::make_unique<RecordingHost>());
}

GameRunner::~GameRunner() {
    // The director goes first, while the application and the host it points to still exist. The
    // data folder goes last, and the error_code form keeps a failed delete from throwing out of a
    // destructor.
    Director::reset();
    app_.reset();
    host_.reset();
    if (ownsDataDir_) {
        std::error_code ec;
        fs::remove_all(dataDir_, ec);
    }
}

Director& GameRunner::director() { return *Director::getInstance(); }

void GameRunner::setHost(std::unique_ptr<Host> host) {
    host_ = std::move(host);
    // The director gets a plain pointer and host_ keeps the ownership, so the host must live as
    // long as the director may call it.
    director().host().setHost(host_.get());
}

void GameRunner::setAudioBackend(std::unique_ptr<AudioBackend> backend) { director().audio().setBackend(std::move(backend)); }

// The application is kept even when its launch returns false. A null one also gives false.
bool GameRunner::launch(std::unique_ptr<Application> app) {
    app_ = std::move(app);
    return app_ && app_->applicationDidFinishLaunching();
}

// Rounds up to whole frames at 60 a second: 0.51 s is 30.6 and gives 31. The small subtraction
// keeps a product a hair above a whole number, such as 6.0000000001, from costing an extra frame.
int64_t GameRunner::framesFor(double seconds) { return static_cast<int64_t>(std::ceil(seconds * 60.0 - 1e-6)); }

void GameRunner::step(int64_t frames) {
    // The end is checked before every frame, so a game that ends midway stops the loop early.
    for (int64_t i = 0; i < frames && !director().hasEnded(); ++i) director().mainLoop(kFrame);
}

void GameRunner::wait(double seconds) { step(framesFor(seconds)); }

void GameRunner::down(Vec2 p, int id) {
    director().eventDispatcher().queueTouch(TouchPhase::Began, id, p);
    step();
}
void GameRunner::move(Vec2 p, int id) {
    director().eventDispatcher().queueTouch(TouchPhase::Moved, id, p);
    step();
}
void GameRunner::up(Vec2 p, int id) {
    director().eventDispatcher().queueTouch(TouchPhase::Ended, id, p);
    step();
}
void GameRunner::cancel(Vec2 p, int id) {
    director().eventDispatcher().queueTouch(TouchPhase::Cancelled, id, p);
    step();
}

// Press and release fall in separate steps, so the game sees the finger held for a frame.
void GameRunner::tap(Vec2 p) {
    down(p);
    up(p);
}

void GameRunner::drag(Vec2 from, Vec2 to, int moves) {
    down(from);
    for (int i = 1; i <= moves; ++i) {
        // With 4 moves from x 0 to 100 the finger visits 25, 50, 75 and 100, so the last move
        // already lies on `to`. With 0 moves the loop, and so the division, is skipped.
        float k = static_cast<float>(i) / static_cast<float>(moves);
        move({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
    }
    up(to);
}

void GameRunner::key(int code) {
    director().eventDispatcher().queueKey(code);
    step();
}

void GameRunner::reward() {
    host_->reportRewardWatched();
    step();
}

// Without a launched application (a test that runs a scene by itself) the director alone
// goes away and comes back, as the application would make it.
void GameRunner::background() {
    if (app_)
        app_->applicationDidEnterBackground();
    else
        director().stopAnimation();
    step();
}

void GameRunner::foreground() {
    if (app_)
        app_->applicationWillEnterForeground();
    else
        director().startAnimation();
    step();
}

namespace {
// Visits a parent before its children. True from `visit` skips only that node's children; its
// siblings are still visited, which is why the single-result finders below test `found` before
// setting it.
void walk(Node* n, const std::function<bool(Node*)>& visit) {
    if (!n) return;
    if (visit(n)) return;
    for (Node* c : n->getChildren()) walk(c, visit);
}
}  // namespace

// Matches sprites only, in tree order. The pointers are not owned and hold only while the nodes
// live, so look them up again after stepping.
std::vector<Node*> GameRunner::findAllByTexture(const std::string& texture) const {
    std::vector<Node*> found;
    walk(Director::getInstance()->getRunningScene(), [&](Node* n) {
        if (auto* s = dynamic_cast<Sprite*>(n); s && s->getTextureName() == texture) found.push_back(n);
        return false;
    });
    return found;
}

Node* GameRunner::findByTexture(const std::string& texture) const {
    auto all = findAllByTexture(texture);
    return all.empty() ? nullptr : all.front();
}

Node* GameRunner::findByTag(int tag) const {
    Node* found = nullptr;
    walk(Director::getInstance()->getRunningScene(), [&](Node* n) {
        if (!found && n->getTag() == tag) found = n;
        return found != nullptr;
    });
    return found;
}

Node* GameRunner::findByClass(const std::string& className) const {
    Node* found = nullptr;
    walk(Director::getInstance()->getRunningScene(), [&](Node* n) {
        // Nodes whose type name is "Scene" are passed over, but their children are still searched.
        if (!found && n->className() == className && std::string(n->typeName()) != "Scene") found = n;
        return found != nullptr;
    });
    return found;
}

std::string GameRunner::runningSceneName() const {
    Scene* s = Director::getInstance()->getRunningScene();
    return s ? s->className() : std::string();
}

const std::vector<TraceEvent>& GameRunner::events() const { return Director::getInstance()->trace().events(); }

// Returns copies, which stay as they are when the game steps on or the trace is cleared.
std::vector<TraceEvent> GameRunner::eventsOf(const std::string& ev) const {
    std::vector<TraceEvent> out;
    for (const auto& e : events())
        if (e.ev == ev) out.push_back(e);
    return out;
}

std::vector<TraceEvent> GameRunner::eventsWith(const std::string& ev, const std::string& key,
                                            const std::string& value) const {
    std::vector<TraceEvent> out;
    for (const auto& e : events())
        if (e.ev == ev && e.get(key) == value) out.push_back(e);
    return out;
}

void GameRunner::clearTrace() { Director::getInstance()->trace().clearMemory(); }

}  // namespace fw
