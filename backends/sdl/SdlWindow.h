#pragma once
// The desktop window: shows software-drawn frames stretched over the whole window (exact
// fit, no borders) or letterboxed at their own shape, and turns SDL's input into
// design-unit touches, keys and app events. It never runs unseen: a display that cannot
// be reached is a failure, not a quiet fall-back to an invisible video driver.
#include <functional>
#include <optional>
#include <string>

#include "backends/sdl/FrameStretch.h"
#include "backends/sdl/WindowSize.h"
#include "engine/base/Types.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Image.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace fw {

class SdlWindow {
public:
    struct Config {
        std::string title;
        // Empty: the default that fits the screen (WindowSize.h).
        WindowSize size;
        // A size asked for on the command line is taken as it is; a remembered one is made
        // to fit a screen smaller than the one it was left on.
        bool shrinkToScreen = true;
        bool fullscreen = false;
        bool keepAspect = false;
        Size design{1024, 768};
        std::string iconPath;  // a PNG for the title bar and the task bar; empty: none
    };
    // What the window reports; touches are in design units (origin bottom left).
    struct Events {
        std::function<void(TouchPhase, int id, Vec2 at)> touch;
        std::function<void(int code)> key;
        std::function<void()> background;
        std::function<void()> foreground;
        std::function<void()> quit;
        std::function<void(Size pixels)> resized;
    };

    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // False (with the reason on standard error) when no window can be made.
    bool open(const Config& config);
    // Handles every pending event.
    void pollEvents(const Events& events);
    // Shows a frame of the design size stretched over the window.
    void present(const Image& frame);
    // Whether the window still shows the last frame presented (not uncovered or resized
    // since): then an unchanged frame need not be presented again.
    bool showsLastFrame() const { return shown_; }
    // Desktop full screen: the window covers its display, with or without a window manager.
    void toggleFullscreen();
    bool isFullscreen() const;
    // The window's size in screen units now.
    WindowSize size() const;
    // The same; in full screen, the size it goes back to.
    WindowSize windowedSize() const;
    // Whether presenting waits for the display's refresh.
    bool hasVsync() const { return vsync_; }

    // Starts SDL's video: false (with one line on standard error) when no display can be
    // reached. Video drivers that show nothing count only when SDL_VIDEODRIVER names them.
    static bool startVideo();
    static bool isInvisibleDriver(const char* name);
    // Whether an OpenGL renderer string (GL_RENDERER) names a rasterizer run by the processor.
    static bool isSoftwareGl(const char* glRenderer);
    // Whether OpenGL could only be drawn by the processor here, told before loading it: no
    // graphics device at all, or an X server that lets no client reach one (directRendering
    // false; unknown where the display is not X).
    static bool openGlOnlyInSoftware(bool graphicsDevice, std::optional<bool> directRendering);

private:
    void setIcon(const std::string& path);
    // The renderer made is OpenGL, and that OpenGL is drawn by the processor.
    bool drawsOnSoftwareGl() const;
    // The plain window surface instead of any OpenGL: frames are stretched straight into it
    // (FrameStretch) where its pixels are bytes of 32 bits, else through SDL's software renderer.
    void useWindowSurface();
    void presentOnSurface(const Image& frame);
    static bool hasGraphicsDevice();
    // Whether the X server offers direct rendering; nullopt where SDL's display is not X.
    static std::optional<bool> xServerRendersDirect();
    void enterFullscreen();
    void leaveFullscreen();
    // Bars beside a letterboxed frame, in the colours of its edges.
    void drawBars(const Image& frame, const SDL_Rect& dest, int outW, int outH);
    // Window coordinates (top left, y down) to design units, through the frame's place.
    Vec2 toDesign(float px, float py) const;
    void setInBackground(bool background, const Events& events);
    void keyReleased(int sym, const Events& events);
    void keyPressed(int sym);
    void syncTextInput();

    SDL_Window* window_ = nullptr;
    bool ownSurface_ = false;  // frames go into the window's surface without a renderer
    FrameStretch frameStretch_, barStretch_;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Texture* barTextures_[4] = {nullptr, nullptr, nullptr, nullptr};  // by Edge
    int textureW_ = 0, textureH_ = 0;
    Size design_{1024, 768};
    bool keepAspect_ = false;
    int windowedX_ = 0, windowedY_ = 0, windowedW_ = 0, windowedH_ = 0;
    bool vsync_ = false;
    bool mouseDown_ = false;
    bool inBackground_ = false;
    bool shown_ = false;
    bool textInputOn_ = false;
};

}  // namespace fw
