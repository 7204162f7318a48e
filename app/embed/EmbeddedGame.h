#pragma once
// The game as a library that a host app drives: the host creates it, steps it one fixed
// 1/60 s frame at a time, feeds it touches, keys and typed text, sends it to the background
// and back, reads the frame it drew and destroys it. Frames run in the engine's order
// (input → actions → updates → due calls → draw), as in the window and the headless runner,
// so the same input gives the same trace everywhere.
//
// One game per process, on the thread that created it. Every call is safe in any state:
// one that does not fit (before create, after destroy, from another thread, from inside a
// frame through a host method) changes nothing and returns a status; lastError() says why.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Types.h"
#include "engine/host/Host.h"
#include "engine/input/EventDispatcher.h"
#include "engine/storage/AssetReader.h"

namespace fw::embed {

enum class Status {
    Ok = 0,
    NotCreated,      // no game: create was not called, failed, or destroy came first
    AlreadyCreated,  // one game per process
    BadArgument,
    WrongThread,     // only the thread that created the game may drive it
    InsideFrame,     // called from inside a frame (a host method the game called): post it
    Ended,           // the player left the game; destroy it
    LaunchFailed,
};
const char* statusName(Status status);

struct Config {
    std::string dataDir;  // the writable folder: settings and "SantaPhoto.png" (required)
    // The assets: a folder (empty: the bundled assets), or the host's reader, which wins
    // when given; its assets are copied out on first use into assetCacheDir (empty:
    // dataDir/asset-cache).
    std::string assetRoot;
    std::shared_ptr<AssetReader> assetReader;
    std::string assetCacheDir;
    int windowWidth = 1024;  // the surface in pixels; touches come in these pixels
    int windowHeight = 768;
    std::optional<uint64_t> seed;  // nothing: from the clock
    std::string tracePath;         // events as JSON Lines; empty: none
    bool logToStderr = false;      // debug log lines (the trace has them anyway)
    std::unique_ptr<Host> host;    // the host app's static methods; null: the recording host
    std::unique_ptr<AudioBackend> audio;  // the sound device; null: silence
};

// Launches the game (loading scene first); nothing is stepped yet.
Status create(Config config);
// One frame of exactly 1/60 s. Ended once the player has quit.
Status step();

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
// to the end ("AllowApplovin"). Also allowed from inside a frame.
Status setSetting(const std::string& key, bool value);

Status setWindowSize(int width, int height);

// The frame as the last step left it: RGBA, 8 bits a channel, opaque, rows from the top;
// at the design size (1024 × 768) or stretched to the window size.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};
Status readFrame(bool windowSize, Frame& out);
// Size of that frame; 0 × 0 without a game.
Size frameSize(bool windowSize);

// Ends the game and frees everything; a new create launches afresh.
Status destroy();

bool created();
bool ended();
// Why the last call that failed on this thread failed.
const std::string& lastError();
// For the language bindings: a call refused before it reached the game, recorded like the
// others. Returns BadArgument.
Status badArgument(const char* call, const std::string& why);

}  // namespace fw::embed
