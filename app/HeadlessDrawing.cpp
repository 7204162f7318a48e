// Headless runs draw only when a script asks for a shot; the codec is there from the start
// so that photos can be written and broken pictures are found.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "app/Headless.h"
#include "app/HostChoice.h"
#include "app/run/ScriptRunner.h"
#include "backends/sdl/SdlImageCodec.h"
#include "backends/sdl/SdlText.h"
#include "engine/core/Director.h"
#include "engine/core/FrameRenderer.h"
#include "engine/render/DrawList.h"

namespace fw {

// Written through a temporary file so that a shot is never half there.
bool writeShot(const std::string& path, const HostChoice& host) {
    Director* d = Director::getInstance();
    ImageCodec* codec = d->textureCache().codec();
    if (!codec) return false;
    DrawList list;
    d->collectFrame(list);
    host.appendOverlay(list);
    FrameRenderer renderer;
    const Image& frame = renderer.render(list);
    std::string tmp = path + ".tmp-" + std::to_string(::getpid());
    if (!codec->encodePng(frame, tmp) || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

void installHeadlessDrawing(ScriptRunner& scriptRunner, const HostChoice& host) {
    installSdlImageCodec();
    installSdlText();
    scriptRunner.setShotWriter([&host](const std::string& path) { return writeShot(path, host); });
}

}  // namespace fw
