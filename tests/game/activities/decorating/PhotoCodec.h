#pragma once
// A picture codec for photo tests: decodes the real pictures and keeps the last photo it
// was asked to write, so a test can compare it with the scene drawn by hand; and the fixture
// of an activity that takes photos.
#include <string>

#include "backends/sdl/SdlImageCodec.h"
#include "engine/core/Director.h"
#include "engine/core/RenderTexture.h"
#include "engine/render/Image.h"
#include "tests/support/ActivityTest.h"

namespace fwtest {

class KeepingCodec : public fw::SdlImageCodec {
public:
    bool encodePng(const fw::Image& image, const std::string& path) override {
        last = image;
        return SdlImageCodec::encodePng(image, path);
    }
    fw::Image last;
};

// An activity test whose pictures go through a KeepingCodec: the fixture starts the activity
// once the codec is in place, and waits for the photos still being written at the end.
template <typename View>
class PhotoActivityTest : public ActivityTest<View> {
protected:
    explicit PhotoActivityTest(float screenCode) : ActivityTest<View>(screenCode, StartLater{}) {
        this->h.director().textureCache().setCodec(&codec);
    }
    ~PhotoActivityTest() override {
        fw::RenderTexture::waitForSaves();
        this->h.director().textureCache().setCodec(nullptr);
    }

    KeepingCodec codec;
};

}  // namespace fwtest
