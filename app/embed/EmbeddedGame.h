#pragma once
// The game as a library that a host app drives: the host creates it, steps it in fixed
// 1/60 s frames (from its own clock through advance, or one at a time), feeds it touches,
// keys and typed text, sends it to the background and back, reads the frame it drew and
// destroys it. Frames run in the engine's order (input → actions → updates → due calls →
// draw), as in the window and the headless runner, so the same input gives the same trace
// everywhere.
//
// One game per process, owned by no thread in particular: any thread may call, one call at
// a time (a call that comes while another runs waits for it, a frame at most), because a
// phone app's lifecycle, surface and ad callbacks each come on threads of their own and a
// game thread may be replaced. Every call is safe in any state: one that does not fit
// (before create, after destroy, from inside a call through the asset reader) changes
// nothing and returns a status; lastError() says why.
//
// What the game asks of the host (its static methods, sound, the store link) is delivered
// after the game's work is done, just before the library call that caused it returns, on
// that call's thread: a host method may call the library again (pause, destroy, anything).
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/base/Types.h"
#include "engine/host/Host.h"
#include "engine/input/EventDispatcher.h"
#include "engine/storage/AssetReader.h"

namespace fw::embed {

enum class Status {
    Ok = 0,
    NotCreated,      // no game: create was not called, failed, or destroy came first
    AlreadyCreated,  // one game per process
    BadArgument,
    WrongThread,  // no longer returned (any thread may drive the game); kept for the codes
    InsideFrame,  // called from inside a library call (the asset reader): post it
    Ended,        // the player left the game; destroy it
    LaunchFailed,
    WriteFailed,  // done, but the settings could not be written to the data folder
};
const char* statusName(Status status);

struct Config {
    std::string dataDir;  // the writable folder: settings and "SantaPhoto.png" (required)
    // The assets (required, with their index "index.tsv"; create refuses a source without
    // it): a folder, or the host's reader, which wins when given; its assets are copied out
    // on first use into assetCacheDir (empty: dataDir/asset-cache), emptied at create.
    std::string assetRoot;
    std::shared_ptr<AssetReader> assetReader;
    std::string assetCacheDir;
    // The host's locale ("pl_PL", "pt-BR", "de"): the game speaks its language when the
    // assets have it, else English.
    std::string locale;
    int windowWidth = 1024;  // the surface in pixels; touches come in these pixels
    int windowHeight = 768;
    std::optional<uint64_t> seed;  // nothing: from the clock
    std::string tracePath;         // events as JSON Lines; empty: none
    bool logToStderr = false;      // debug log lines (the trace has them anyway)
    // The host app's static methods (null: the recording host), called after the frame.
    std::unique_ptr<Host> host;
    std::shared_ptr<AudioBackend> audio;  // what plays the sound; null: silence
    // Opens the store link in the platform's browser; null: the link is only traced.
    std::function<void(const std::string& url)> openUrl;
    // Threads that draw and decode, the calling one included; 0: the cores. All of them end
    // at destroy.
    int threads = 0;
    // The window-size frame keeps the game's 4:3 inside black bars instead of stretching it
    // over the whole surface; touches are mapped back through the same placement.
    bool letterbox = false;
};

// Launches the game (loading scene first); nothing is stepped yet.
Status create(Config config);
// One frame of exactly 1/60 s. Ended once the player has quit.
Status step();
// The host's clock (a vsync's timestamp, seconds from any origin): steps the 0–5 whole
// frames due by then, as the window's frame loop does, so that the game runs at 60 frames a
// game second whatever the display's rate; after a longer stall the backlog is dropped.
// The first call steps one frame; the clock starts afresh after resume. `stepped` (when
// given) gets the frames stepped.
Status advance(double seconds, int* stepped = nullptr);
Status advance(std::chrono::steady_clock::time_point now, int* stepped = nullptr);

// Delivered at the start of the next frame. Window pixels, origin top left, y down.
Status touch(TouchPhase phase, int finger, float x, float y);
Status keyReleased(int code);  // the back key is 6
constexpr int kBackKey = 6;

// The app goes to the background (nothing runs, sound pauses) and comes back.
Status pause();
Status resume();

// The on-screen keyboard: wanted while a text field is attached.
bool keyboardWanted();
Status typeText(const std::string& utf8);
Status eraseText(int count);
Status closeKeyboard();

// A persistent setting, written at once: how the host reports a rewarded video watched
// to the end ("AllowApplovin"). From any thread, at any time (from an ad network's callback
// too); the game sees it at its next frame. BadArgument for an empty key, WriteFailed
// when the settings file could not be written (the value holds for this run).
Status setSetting(const std::string& key, bool value);

Status setWindowSize(int width, int height);
Status setLetterbox(bool on);

// Where the design frame lies on the window (window pixels): all of it when stretched,
// a centred 4:3 box when letterboxed.
struct Placement {
    int x = 0, y = 0, width = 0, height = 0;
};
Placement placement();

// The frame as the last step left it: RGBA, 8 bits a channel, opaque, rows from the top;
// at the design size (1024 × 768) or at the window size (the design frame over its
// placement, filtered, black around it), written straight into the host's `out` of at least
// width × height × 4 bytes: the one copy between the game's frame and the host's.
Status readFrame(bool windowSize, uint8_t* out, size_t capacity);
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};
Status readFrame(bool windowSize, Frame& out);
// Size of that frame; 0 × 0 without a game.
Size frameSize(bool windowSize);

// Ends the game and frees everything, its threads included; a new create launches afresh.
// From any thread: a host whose game thread is gone ends the game from another.
Status destroy();

bool created();
bool ended();
// Why the last call that failed on this thread failed.
const std::string& lastError();
// For the language bindings: a call refused before it reached the game, recorded like the
// others. Returns BadArgument.
Status badArgument(const char* call, const std::string& why);

}  // namespace fw::embed
