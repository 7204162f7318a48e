#pragma once
// A picture codec for photo tests: decodes the real pictures and keeps the last photo it
// was asked to write, so a test can compare it with the scene drawn by hand.
#include <string>

#include "backends/sdl/SdlImageCodec.h"
#include "engine/render/Image.h"

namespace fwtest {

class KeepingCodec : public fw::SdlImageCodec {
public:
    bool encodePng(const fw::Image& image, const std::string& path) override {
        last = image;
        return SdlImageCodec::encodePng(image, path);
    }
    fw::Image last;
};

}  // namespace fwtest
