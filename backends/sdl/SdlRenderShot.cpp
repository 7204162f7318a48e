/*
 * Renders the current frame afresh, encodes it beside the target and renames it into place, so a
 * failed write leaves an existing picture at the path untouched.
 */
#include "backends/sdl/SdlRenderShot.h"

#include <unistd.h>

#include <cstdio>

#include "engine/core/Director.h"
#include "engine/core/FrameRenderer.h"

namespace fw {

bool writeFrameShot(const std::string& path) {
    ImageCodec* codec = Director::getInstance()->textureCache().codec();
    if (!codec) return false;
    FrameRenderer renderer;
    const Image& frame = renderer.render();
    // The process id keeps two runs from sharing a temporary file.
    std::string tmp = path + ".tmp-" + std::to_string(::getpid());
    if (!codec->encodePng(frame, tmp) || std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace fw
