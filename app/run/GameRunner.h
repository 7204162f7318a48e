#pragma once
// Runs the game frame by frame in exact 1/60 s steps, for every port: the window and the
// browser pace it with real time, the phone library with the host's clock, headless runs
// and tests step it as fast as they can. It launches an application, feeds touches and
// keys at design points, finds nodes and reads the trace.
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/Trace.h"
#include "engine/base/Types.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"

namespace fw {

class Node;
class Director;
class Host;
class AudioBackend;

class GameRunner {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    struct Options {
        std::string assets;   // asset root; empty: the bundled assets
        std::string dataDir;  // writable directory; empty: a fresh temporary folder
        std::string language;  // language code of the assets; empty: English
        uint64_t seed = 1;
        bool logToStderr = false;       // debug lines
        bool warningsToStderr = false;  // warnings (the game's runs show them always)
        // Where trace lines go from the first one on (the settings file is read at once);
        // null: kept in memory only.
        std::ostream* traceStream = nullptr;
    };
    explicit GameRunner(Options options);
    GameRunner();
    ~GameRunner();
    GameRunner(const GameRunner&) = delete;
    GameRunner& operator=(const GameRunner&) = delete;

    // The recording host is installed unless another is given (the runner keeps it alive).
    void setHost(std::unique_ptr<Host> host);
    Host& host() { return *host_; }
    void setAudioBackend(std::unique_ptr<AudioBackend> backend);

    // Calls the application's launch; the runner keeps the application.
    bool launch(std::unique_ptr<Application> app);
    Application* application() { return app_.get(); }
    Director& director();

    // Frames.
    void step(int64_t frames = 1);
    // Whole frames covering `seconds` of game time.
    void wait(double seconds);
    static int64_t framesFor(double seconds);

    // Input, each delivered at the start of the next frame and then stepped.
    void down(Vec2 p, int id = 0);
    void move(Vec2 p, int id = 0);
    void up(Vec2 p, int id = 0);
    void cancel(Vec2 p, int id = 0);
    void tap(Vec2 p);                       // began, then ended in the following frame
    void drag(Vec2 from, Vec2 to, int moves);  // began, `moves` even moves, ended at `to`
    void key(int code);
    void back() { key(6); }
    void reward();
    void background();
    void foreground();

    // Finding nodes in the running scene (depth first, draw order).
    Node* findByTexture(const std::string& texture) const;
    std::vector<Node*> findAllByTexture(const std::string& texture) const;
    Node* findByTag(int tag) const;
    Node* findByClass(const std::string& className) const;
    std::string runningSceneName() const;

    // The trace as data.
    const std::vector<TraceEvent>& events() const;
    std::vector<TraceEvent> eventsOf(const std::string& ev) const;
    // Events of kind `ev` whose field `key` equals `value`.
    std::vector<TraceEvent> eventsWith(const std::string& ev, const std::string& key, const std::string& value) const;
    void clearTrace();

    const std::string& dataDir() const { return dataDir_; }
    static std::string bundledAssets();

private:
    std::unique_ptr<Application> app_;
    std::unique_ptr<Host> host_;
    std::string dataDir_;
    bool ownsDataDir_ = false;
};

}  // namespace fw
