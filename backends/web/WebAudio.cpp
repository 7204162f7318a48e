/*
 * Turns each audio request into a method name and a fixed set of arguments, and sends them through
 * one helper and one JavaScript bridge to the page's player. The backend has no fields and gets
 * nothing back, so it cannot tell whether a sound is playing.
 */
#include "backends/web/WebAudio.h"

#include <emscripten.h>

#include <string>

// Each call reaches the page's player; a page without one (a test page) stays silent.
EM_JS(void, fw_audio_call, (const char* method, const char* path, unsigned id, int flag, double a, double b, double c),
      {
          const player = Module["audio"];
          if (!player) return;
          player.call(UTF8ToString(method), path ? UTF8ToString(path) : "", id, flag != 0, a, b, c);
      });

namespace fw {

namespace {

class WebAudioBackend : public AudioBackend {
public:
    void playMusic(const std::string& path, bool loop) override { call("playMusic", path.c_str(), 0, loop); }
    void stopMusic() override { call("stopMusic"); }
    void pauseMusic() override { call("pauseMusic"); }
    void resumeMusic() override { call("resumeMusic"); }
    void setMusicVolume(float volume) override { call("setMusicVolume", nullptr, 0, false, volume); }
    void playEffect(unsigned id, const std::string& path, bool loop, float pitch, float pan, float gain) override {
        // The bridge passes numbers by position, so the player must read them in this order:
        // pitch, pan, gain.
        call("playEffect", path.c_str(), id, loop, pitch, pan, gain);
    }
    void stopEffect(unsigned id) override { call("stopEffect", nullptr, id); }
    void pauseAllEffects() override { call("pauseAllEffects"); }
    void resumeAllEffects() override { call("resumeAllEffects"); }
    void stopAllEffects() override { call("stopAllEffects"); }

private:
    // Arguments left out reach the page as an empty path, id 0, false and zeros.
    static void call(const char* method, const char* path = nullptr, unsigned id = 0, bool flag = false, double a = 0,
                     double b = 0, double c = 0) {
        // UTF8ToString builds JavaScript strings during this call, so the c_str() pointers need to
        // live only until it returns.
        fw_audio_call(method, path, id, flag ? 1 : 0, a, b, c);
    }
};

}  // namespace

std::unique_ptr<AudioBackend> makeWebAudioBackend() { return std::make_unique<WebAudioBackend>(); }

}  // namespace fw
