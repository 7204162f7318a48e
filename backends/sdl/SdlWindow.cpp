#include "backends/sdl/SdlWindow.h"

#include <SDL.h>

#include <cstdio>

#include "engine/input/TextInput.h"

namespace fw {

namespace {
constexpr int kBackKey = 6;
// Finger ids become touch ids after the mouse's 0.
int touchId(SDL_FingerID finger) { return 1 + static_cast<int>(finger & 0x3fffffff); }
}  // namespace

SdlWindow::~SdlWindow() {
    if (textInputOn_) SDL_StopTextInput();
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlWindow::open(const Config& c) {
    design_ = c.design;
    // Touch screens report fingers; the mouse events SDL would make from them are not wanted.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "frostwick: no display: %s\n", SDL_GetError());
        return false;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (c.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(c.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, c.width, c.height, flags);
    if (!window_) {
        std::fprintf(stderr, "frostwick: cannot open a window: %s\n", SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
        std::fprintf(stderr, "frostwick: cannot draw into the window: %s\n", SDL_GetError());
        return false;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_StopTextInput();  // SDL starts with it on; only an attached text field wants it
    return true;
}

Vec2 SdlWindow::toDesign(float px, float py) const {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    return {px / static_cast<float>(w) * design_.width, (1.f - py / static_cast<float>(h)) * design_.height};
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
                Vec2 at{e.tfinger.x * design_.width, (1.f - e.tfinger.y) * design_.height};
                events.touch(phase, touchId(e.tfinger.fingerId), at);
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
                        if (events.resized) events.resized({float(e.window.data1), float(e.window.data2)});
                        break;
                    default: break;
                }
                break;
            default: break;
        }
        syncTextInput();
    }
}

void SdlWindow::present(const Image& frame) {
    if (!renderer_ || frame.width <= 0 || frame.height <= 0) return;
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
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);  // stretched over the whole window
    SDL_RenderPresent(renderer_);
}

void SdlWindow::toggleFullscreen() {
    if (!window_) return;
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace fw
