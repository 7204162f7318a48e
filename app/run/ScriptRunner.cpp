/*
 * Carries out parsed script commands on the game, one at a time and in order. Touches, keys and
 * waits go to the GameRunner; text goes to the shared TextInput, followed by a single frame. Shots
 * and dumps write the current state without a step of their own. Only those two can report
 * failure, and a failure does not stop the commands after it.
 */
#include "app/run/ScriptRunner.h"

#include <cstdio>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/debug/NodeDump.h"
#include "engine/input/TextInput.h"
#include "engine/storage/FileUtils.h"

namespace fw {

// Creates the directory on the way. An error in doing so is ignored here and left to the write
// that follows.
std::string ScriptRunner::outPath(const std::string& name) const {
    std::filesystem::path dir = shotsDir_.empty() ? std::filesystem::path(".") : std::filesystem::path(shotsDir_);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return (dir / name).string();
}

bool ScriptRunner::run(const Script& script) {
    bool ok = true;
    for (const auto& c : script.commands) {
        // Commands left over when the game ends are skipped without making the result false.
        if (runner_.director().hasEnded()) break;
        // runCommand stands left of && so that it still runs once ok is false.
        ok = runCommand(c) && ok;
    }
    return ok;
}

// The browser's playScript also calls this directly, but counts out waits itself.
bool ScriptRunner::runCommand(const ScriptCommand& c) {
    using Kind = ScriptCommand::Kind;
    auto& text = TextInput::instance();
    switch (c.kind) {
        case Kind::Wait: runner_.wait(c.seconds); break;
        case Kind::Tap: runner_.tap(c.a); break;
        case Kind::Down: runner_.down(c.a, c.finger); break;
        case Kind::Move: runner_.move(c.a, c.finger); break;
        case Kind::Up: runner_.up(c.a, c.finger); break;
        case Kind::Cancel: runner_.cancel(c.a, c.finger); break;
        case Kind::Drag: runner_.drag(c.a, c.b, c.count); break;
        case Kind::Key: runner_.key(c.count); break;
        case Kind::Reward: runner_.reward(); break;
        case Kind::Background: runner_.background(); break;
        case Kind::Foreground: runner_.foreground(); break;
        case Kind::Type:
            text.type(c.text);
            runner_.step();
            break;
        case Kind::Erase:
            text.erase(c.count);
            runner_.step();
            break;
        case Kind::Enter:
            text.enter();
            runner_.step();
            break;
        case Kind::Shot: {
            std::string path = outPath(c.text);
            // With no writer set, a shot counts as failed.
            if (!shotWriter_ || !shotWriter_(path)) {
                warn("line %d: cannot write shot %s", c.line, path.c_str());
                return false;
            }
            break;
        }
        case Kind::Dump: {
            std::string path = outPath(c.text);
            if (!FileUtils::writeFileAtomically(path, dumpNodeTree(runner_.director().getRunningScene()))) {
                warn("line %d: cannot write dump %s", c.line, path.c_str());
                return false;
            }
            break;
        }
    }
    return true;
}

}  // namespace fw
