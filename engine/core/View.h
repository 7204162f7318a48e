#pragma once
// The rendering view: its name (the window title), the window's size in pixels and the
// design resolution stretched over it.
#include <string>

#include "engine/base/Types.h"

namespace fw {

struct SurfaceAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

enum class ResolutionPolicy { ExactFit };

class View {
public:
    explicit View(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    void setFrameSize(Size s) { frameSize_ = s; }
    Size frameSize() const { return frameSize_; }
    void setDesignResolutionSize(float w, float h, ResolutionPolicy policy) {
        designSize_ = {w, h};
        policy_ = policy;
    }
    Size designResolutionSize() const { return designSize_; }
    ResolutionPolicy policy() const { return policy_; }
    // Window pixels per design unit, per axis (exact fit stretches both ways).
    Vec2 scale() const {
        return {frameSize_.width / designSize_.width, frameSize_.height / designSize_.height};
    }

private:
    std::string name_;
    Size frameSize_{1024, 768};
    Size designSize_{1024, 768};
    ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
};

}  // namespace fw
