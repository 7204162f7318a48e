#include "backends/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "backends/sdl/FramePlacement.h"
#include "engine/base/Log.h"
#include "engine/input/TextInput.h"

namespace fw {

namespace {
constexpr int kBackKey = 6;
// Finger ids become touch ids after the mouse's 0.
int touchId(SDL_FingerID finger) { return 1 + static_cast<int>(finger & 0x3fffffff); }

bool isSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// What the player can check when no window could be opened.
std::string displayDescription() {
    if (isSet("WAYLAND_DISPLAY")) return std::string("the display ") + std::getenv("WAYLAND_DISPLAY");
    if (isSet("DISPLAY")) return std::string("the display ") + std::getenv("DISPLAY");
    return "the display";
}
}  // namespace

bool SdlWindow::isInvisibleDriver(const char* name) {
    return name && (std::strcmp(name, "offscreen") == 0 || std::strcmp(name, "dummy") == 0);
}

SdlWindow::~SdlWindow() {
    if (textInputOn_) SDL_StopTextInput();
    if (texture_) SDL_DestroyTexture(texture_);
    for (SDL_Texture* bar : barTextures_)
        if (bar) SDL_DestroyTexture(bar);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

namespace {

// X turns key presses into text in the character locale of the process: in the plain C
// locale an accented letter typed on the keyboard never reaches the text field. The game's
// text is UTF-8 whatever the player's settings, so a locale that is not becomes C.UTF-8
// (characters only; numbers, dates and messages keep the C rules).
void useUtf8Characters() {
    const char* chosen = std::setlocale(LC_CTYPE, "");
    if (chosen && std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0) return;
    if (!std::setlocale(LC_CTYPE, "C.UTF-8")) std::setlocale(LC_CTYPE, "C");
}

}  // namespace

bool SdlWindow::startVideo() {
    useUtf8Characters();
    const bool named = isSet("SDL_VIDEODRIVER");
    if (!named) {
        if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
            std::fprintf(
                stderr,
                "frostwick: cannot open a window: no display (DISPLAY is not set); try --headless --seconds 60\n");
            return false;
        }
        // An X display alone: only X is tried, since the other drivers would print their own
        // complaints before SDL gave up on them.
        if (!isSet("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr,
                     "frostwick: cannot open a window: %s cannot be reached (%s); try --headless --seconds 60\n",
                     displayDescription().c_str(), SDL_GetError());
        SDL_Quit();
        return false;
    }
    // Without a reachable display SDL may fall back to a driver that shows nothing: the
    // game would run unseen for ever. Only a driver asked for by name is taken as it is.
    if (isInvisibleDriver(SDL_GetCurrentVideoDriver()) && !named) {
        std::fprintf(stderr, "frostwick: cannot open a window: %s cannot be reached; try --headless --seconds 60\n",
                     displayDescription().c_str());
        SDL_Quit();
        return false;
    }
    return true;
}

bool SdlWindow::open(const Config& c) {
    design_ = c.design;
    keepAspect_ = c.keepAspect;
    // Touch screens report fingers; the mouse events SDL would make from them are not wanted.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (!startVideo()) return false;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    WindowSize size = c.size;
    if (size.empty() || c.shrinkToScreen) {
        SDL_Rect usable{};
        if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {};
        size = windowSizeOnScreen(size, {usable.w, usable.h});
    }
    SDL_Rect at{int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), size.width, size.height};
    windowedX_ = windowedY_ = int(SDL_WINDOWPOS_CENTERED);
    windowedW_ = size.width;
    windowedH_ = size.height;
    // Full screen from the start: a borderless window made as large as the display, so that
    // it covers the screen whether or not a window manager acts on the full-screen flag.
    if (c.fullscreen && SDL_GetDisplayBounds(0, &at) == 0) flags |= SDL_WINDOW_BORDERLESS | SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(c.title.c_str(), at.x, at.y, at.w, at.h, flags);
    if (!window_) {
        std::fprintf(stderr, "frostwick: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    setIcon(c.iconPath);
    // OpenGL drawn by the processor (Mesa's llvmpipe on a virtual display, a machine without
    // a graphics driver) costs most of a core to show a frame that is drawn already, and
    // some 50 MB of libraries: the plain window surface shows it for a fraction of that.
    // Where that is plain before OpenGL is loaded, it never is.
    const bool renderDriverNamed = isSet("SDL_RENDER_DRIVER");
    if (!renderDriverNamed && openGlOnlyInSoftware(hasGraphicsDevice(), xServerRendersDirect())) {
        useWindowSurface();
    } else {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (renderer_ && !renderDriverNamed && drawsOnSoftwareGl()) {
            SDL_DestroyRenderer(renderer_);
            useWindowSurface();
        }
    }
    if (!renderer_ && !ownSurface_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_ && !ownSurface_) {
        std::fprintf(stderr, "frostwick: cannot draw into the window: %s\n", SDL_GetError());
        return false;
    }
    SDL_RendererInfo info{};
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_StopTextInput();  // SDL starts with it on; only an attached text field wants it
    return true;
}

namespace {
// The colours of a bar beside a letterboxed frame, from the frame's edge beside it: bands of
// a 24th of the frame, 8 pixels deep, smooth enough to look like the scene's own light, fine
// enough to follow the sky down to the snow.
Image barColours(const Image& frame, Edge edge) {
    constexpr int kBands = 24, kDepth = 8;
    const bool along = edge == Edge::Left || edge == Edge::Right;
    return edgeStrip(frame, edge, (along ? frame.height : frame.width) / kBands, kDepth);
}

// Whether frames can be stretched straight into the surface; `blueFirst` tells its byte order.
bool takesFramesDirectly(const SDL_Surface* surface, bool& blueFirst) {
    if (!surface || !surface->format) return false;
    switch (surface->format->format) {
        case SDL_PIXELFORMAT_XRGB8888:
        case SDL_PIXELFORMAT_ARGB8888: blueFirst = SDL_BYTEORDER == SDL_LIL_ENDIAN; return true;
        case SDL_PIXELFORMAT_XBGR8888:
        case SDL_PIXELFORMAT_ABGR8888: blueFirst = SDL_BYTEORDER != SDL_LIL_ENDIAN; return true;
        default: return false;
    }
}
}  // namespace

void SdlWindow::useWindowSurface() {
    // The window's own surface, shown through X's shared memory, not through a hidden OpenGL
    // renderer that SDL would otherwise put behind it. Stretched into by the game itself, on
    // its threads: SDL's software renderer would copy the frame into a texture first and
    // scale it on one thread through a window-sized buffer it makes afresh every frame.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    bool blueFirst = false;
    ownSurface_ = takesFramesDirectly(SDL_GetWindowSurface(window_), blueFirst);
    if (!ownSurface_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
}

void SdlWindow::presentOnSurface(const Image& frame) {
    SDL_Surface* surface = SDL_GetWindowSurface(window_);  // a new one after a resize
    PixelTarget target;
    if (!takesFramesDirectly(surface, target.blueFirst) || (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0))
        return;
    target.pixels = static_cast<uint8_t*>(surface->pixels);
    target.width = surface->w;
    target.height = surface->h;
    target.stride = static_cast<size_t>(surface->pitch);
    const FrameRect at = placeFrame(float(surface->w), float(surface->h), design_, keepAspect_);
    const PixelBox box{int(at.x), int(at.y), int(at.w), int(at.h)};
    // On the calling thread: a window's stretch takes a tenth of a millisecond there, and
    // handed to the pool right after the frame's bands it kept every helper spinning on for
    // that long: a seventh of a core more at 60 frames for a fifth of a millisecond less.
    const int threads = 1;
    frameStretch_.draw(frame, box, target, false, threads);
    for (const Bar& bar : barsBeside(at, float(surface->w), float(surface->h))) {
        const Image strip = barColours(frame, bar.edge);
        const PixelBox place{int(bar.dest.x), int(bar.dest.y), int(bar.dest.w), int(bar.dest.h)};
        barStretch_.draw(strip, place, target, false, threads);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(window_);
}

bool SdlWindow::openGlOnlyInSoftware(bool graphicsDevice, std::optional<bool> directRendering) {
    return !graphicsDevice || directRendering == false;
}

bool SdlWindow::hasGraphicsDevice() {
    // Mesa reaches a graphics card through a DRI node, NVIDIA's own driver through its own.
    return access("/dev/dri", F_OK) == 0 || access("/dev/nvidiactl", F_OK) == 0;
}

std::optional<bool> SdlWindow::xServerRendersDirect() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return std::nullopt;
    // Through the libX11 that SDL has loaded already: the game itself does not link it.
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!x11) return std::nullopt;
    using OpenDisplay = void* (*)(const char*);
    using QueryExtension = int (*)(void*, const char*, int*, int*, int*);
    using CloseDisplay = int (*)(void*);
    auto openDisplay = reinterpret_cast<OpenDisplay>(dlsym(x11, "XOpenDisplay"));
    auto queryExtension = reinterpret_cast<QueryExtension>(dlsym(x11, "XQueryExtension"));
    auto closeDisplay = reinterpret_cast<CloseDisplay>(dlsym(x11, "XCloseDisplay"));
    std::optional<bool> direct;
    if (void* display = openDisplay && queryExtension && closeDisplay ? openDisplay(nullptr) : nullptr) {
        // A virtual display (Xvfb) offers none of these: OpenGL on it is Mesa's software.
        int opcode = 0, event = 0, error = 0;
        direct = false;
        for (const char* extension : {"DRI3", "DRI2", "NV-GLX"})
            if (queryExtension(display, extension, &opcode, &event, &error)) direct = true;
        closeDisplay(display);
    }
    dlclose(x11);
    return direct;
}

bool SdlWindow::isSoftwareGl(const char* glRenderer) {
    if (!glRenderer) return false;
    for (const char* name : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast", "SWR"})
        if (std::strstr(glRenderer, name)) return true;
    return false;
}

bool SdlWindow::drawsOnSoftwareGl() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    // The renderer's context is the current one; GL_RENDERER names what draws it.
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    constexpr unsigned kGlRenderer = 0x1F01;
    return isSoftwareGl(reinterpret_cast<const char*>(getString(kGlRenderer)));
}

void SdlWindow::setIcon(const std::string& path) {
    if (path.empty()) return;
    SDL_Surface* icon = IMG_Load(path.c_str());
    if (!icon) {
        warnOnce("cannot read the window icon %s", path.c_str());
        return;
    }
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

Vec2 SdlWindow::toDesign(float px, float py) const {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    FrameRect at = placeFrame(float(w), float(h), design_, keepAspect_);
    if (at.w <= 0 || at.h <= 0) return {0, 0};
    return {(px - at.x) / at.w * design_.width, (1.f - (py - at.y) / at.h) * design_.height};
}

void SdlWindow::setInBackground(bool background, const Events& events) {
    if (background == inBackground_) return;
    inBackground_ = background;
    if (background && events.background) events.background();
    if (!background && events.foreground) events.foreground();
}

void SdlWindow::keyPressed(int sym) {
    TextInput& text = TextInput::instance();
    if (!text.attached()) return;
    if (sym == SDLK_BACKSPACE) text.erase(1);
    if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER) text.enter();
}

void SdlWindow::keyReleased(int sym, const Events& events) {
    if (sym == SDLK_F11) {
        toggleFullscreen();
        return;
    }
    // While a text field has the keyboard, Backspace edits it (handled on the press).
    if (sym == SDLK_BACKSPACE && TextInput::instance().attached()) return;
    if ((sym == SDLK_ESCAPE || sym == SDLK_BACKSPACE || sym == SDLK_AC_BACK) && events.key) events.key(kBackKey);
}

void SdlWindow::syncTextInput() {
    bool want = TextInput::instance().attached() != nullptr;
    if (want == textInputOn_) return;
    textInputOn_ = want;
    if (want)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void SdlWindow::pollEvents(const Events& events) {
    syncTextInput();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                if (events.quit) events.quit();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID && events.touch) {
                    mouseDown_ = true;
                    events.touch(TouchPhase::Began, 0, toDesign(float(e.button.x), float(e.button.y)));
                }
                break;
            case SDL_MOUSEMOTION:
                if (mouseDown_ && e.motion.which != SDL_TOUCH_MOUSEID && events.touch)
                    events.touch(TouchPhase::Moved, 0, toDesign(float(e.motion.x), float(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && mouseDown_ && events.touch) {
                    mouseDown_ = false;
                    events.touch(TouchPhase::Ended, 0, toDesign(float(e.button.x), float(e.button.y)));
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (!events.touch) break;
                TouchPhase phase = e.type == SDL_FINGERDOWN   ? TouchPhase::Began
                                   : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                            : TouchPhase::Moved;
                int w = 1, h = 1;
                SDL_GetWindowSize(window_, &w, &h);
                events.touch(phase, touchId(e.tfinger.fingerId), toDesign(e.tfinger.x * float(w), e.tfinger.y * float(h)));
                break;
            }
            case SDL_KEYDOWN: keyPressed(e.key.keysym.sym); break;
            case SDL_KEYUP: keyReleased(e.key.keysym.sym, events); break;
            case SDL_TEXTINPUT:
                if (TextInput::instance().attached()) TextInput::instance().type(e.text.text);
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN: setInBackground(true, events); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN: setInBackground(false, events); break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        shown_ = false;
                        if (events.resized) events.resized({float(e.window.data1), float(e.window.data2)});
                        break;
                    case SDL_WINDOWEVENT_EXPOSED: shown_ = false; break;
                    default: break;
                }
                break;
            default: break;
        }
        syncTextInput();
    }
}

void SdlWindow::present(const Image& frame) {
    if (frame.width <= 0 || frame.height <= 0) return;
    shown_ = true;
    if (ownSurface_) {
        presentOnSurface(frame);
        return;
    }
    if (!renderer_) return;
    if (!texture_ || textureW_ != frame.width || textureH_ != frame.height) {
        if (texture_) SDL_DestroyTexture(texture_);
        // Bytes R, G, B, A as the rasterizer writes them; the frame is opaque, so the
        // premultiplied colours are the colours.
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, frame.width,
                                     frame.height);
        textureW_ = frame.width;
        textureH_ = frame.height;
        if (!texture_) return;
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
    SDL_UpdateTexture(texture_, nullptr, frame.rgba.data(), frame.width * 4);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    FrameRect at = placeFrame(float(outW), float(outH), design_, keepAspect_);
    SDL_Rect dest{int(at.x), int(at.y), int(at.w), int(at.h)};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    drawBars(frame, dest, outW, outH);
    SDL_RenderCopy(renderer_, texture_, nullptr, &dest);
    SDL_RenderPresent(renderer_);
}

void SdlWindow::drawBars(const Image& frame, const SDL_Rect& dest, int outW, int outH) {
    FrameRect placed{float(dest.x), float(dest.y), float(dest.w), float(dest.h)};
    for (const Bar& bar : barsBeside(placed, float(outW), float(outH))) {
        Image strip = barColours(frame, bar.edge);
        SDL_Texture*& texture = barTextures_[static_cast<int>(bar.edge)];
        int w = 0, h = 0;
        if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        if (!texture || w != strip.width || h != strip.height) {
            if (texture) SDL_DestroyTexture(texture);
            texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, strip.width,
                                        strip.height);
            if (!texture) continue;
        }
        SDL_UpdateTexture(texture, nullptr, strip.rgba.data(), strip.width * 4);
        SDL_Rect to{int(bar.dest.x), int(bar.dest.y), int(bar.dest.w), int(bar.dest.h)};
        SDL_RenderCopy(renderer_, texture, nullptr, &to);
    }
}

bool SdlWindow::isFullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

WindowSize SdlWindow::size() const {
    WindowSize now;
    if (window_) SDL_GetWindowSize(window_, &now.width, &now.height);
    return now;
}

WindowSize SdlWindow::windowedSize() const {
    if (!window_ || isFullscreen()) return {windowedW_, windowedH_};
    return size();
}

void SdlWindow::toggleFullscreen() {
    if (!window_) return;
    if (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP)
        leaveFullscreen();
    else
        enterFullscreen();
}

namespace {
// Lets the X server carry out a move or a resize before the next one: without a window
// manager a move sent right after a resize is lost.
void settle() {
    SDL_PumpEvents();
    SDL_Delay(50);
    SDL_PumpEvents();
}
}  // namespace

// A window manager makes the window full screen from the flag alone. Without one nothing
// would resize the window while SDL drew for the whole screen (a zoomed crop), so the
// window is first made borderless and as large as its display by hand.
void SdlWindow::enterFullscreen() {
    SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
    SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window_), &bounds) == 0) {
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowSize(window_, bounds.w, bounds.h);
        settle();
        SDL_SetWindowPosition(window_, bounds.x, bounds.y);
        settle();
    }
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::leaveFullscreen() {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowBordered(window_, SDL_TRUE);
    settle();
    SDL_SetWindowSize(window_, windowedW_, windowedH_);
    settle();
    SDL_SetWindowPosition(window_, windowedX_, windowedY_);
}

}  // namespace fw
