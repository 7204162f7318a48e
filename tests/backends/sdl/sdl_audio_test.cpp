#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

#include "app/run/GameRunner.h"
#include "backends/sdl/SdlAudio.h"

#include <SDL.h>

namespace fs = std::filesystem;

namespace {

void put16(std::ofstream& out, uint16_t v) { out.put(static_cast<char>(v & 0xFF)).put(static_cast<char>(v >> 8)); }
void put32(std::ofstream& out, uint32_t v) {
    put16(out, static_cast<uint16_t>(v & 0xFFFF));
    put16(out, static_cast<uint16_t>(v >> 16));
}

// A mono 16-bit PCM tone.
void writeTone(const std::string& path, double seconds) {
    const uint32_t rate = 22050;
    const auto samples = static_cast<uint32_t>(rate * seconds);
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    put32(out, 36 + samples * 2);
    out << "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, rate);
    put32(out, rate * 2);
    put16(out, 2);
    put16(out, 16);
    out << "data";
    put32(out, samples * 2);
    for (uint32_t i = 0; i < samples; ++i)
        put16(out, static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 2 * M_PI * 440 / rate))));
}

class SdlAudio : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        dir_ = fs::temp_directory_path() / ("frostwick-audio-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        tone_ = (dir_ / "jingle.wav").string();
        writeTone(tone_, 2.0);
        garbage_ = (dir_ / "broken.mp3").string();
        std::ofstream(garbage_) << "this is not a sound at all";
        audio_ = std::make_unique<SdlAudioBackend>();
        if (!audio_->isReady()) GTEST_SKIP() << "SDL could not open even the dummy audio driver";
    }
    void TearDown() override {
        audio_.reset();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    void playLooping(unsigned id) { audio_->playEffect(id, tone_, true, 1.f, 0.f, 1.f); }

    fs::path dir_;
    std::string tone_, garbage_;
    std::unique_ptr<SdlAudioBackend> audio_;
};

}  // namespace

TEST_F(SdlAudio, EffectsStopByTheirIdAndUnknownOrStaleIdsAreIgnored) {
    playLooping(1);
    playLooping(2);
    EXPECT_TRUE(audio_->isEffectPlaying(1));
    EXPECT_TRUE(audio_->isEffectPlaying(2));
    audio_->stopEffect(1);
    audio_->stopEffect(99);
    EXPECT_FALSE(audio_->isEffectPlaying(1));
    EXPECT_TRUE(audio_->isEffectPlaying(2));

    // Id 2's channel is free after the stop and goes to id 3; the old id must not stop it.
    audio_->stopAllEffects();
    playLooping(3);
    audio_->stopEffect(2);
    EXPECT_TRUE(audio_->isEffectPlaying(3));

    // A sound that ends by itself frees its channel for the next one; its id then means
    // nothing. Waiting for the end is bounded, and nothing is asserted about how long it took.
    std::string blip = (dir_ / "blip.wav").string();
    writeTone(blip, 0.02);
    audio_->playEffect(4, blip, false, 1.f, 0.f, 1.f);
    for (int i = 0; i < 300 && audio_->isEffectPlaying(4); ++i) SDL_Delay(10);
    ASSERT_FALSE(audio_->isEffectPlaying(4));
    playLooping(5);
    audio_->stopEffect(4);
    EXPECT_TRUE(audio_->isEffectPlaying(5));

    audio_->pauseAllEffects();
    EXPECT_TRUE(audio_->isEffectPlaying(3)) << "a paused effect still has its id";
    audio_->resumeAllEffects();
    audio_->stopAllEffects();
    EXPECT_FALSE(audio_->isEffectPlaying(3));
}

TEST_F(SdlAudio, ManyEffectsPlayAtOnce) {
    std::vector<unsigned> ids;
    for (unsigned id = 1; id <= 40; ++id) {
        audio_->playEffect(id, tone_, true, 1.f, id % 2 ? -0.5f : 0.5f, 0.5f);
        ids.push_back(id);
    }
    for (unsigned id : ids) EXPECT_TRUE(audio_->isEffectPlaying(id)) << id;
}

TEST_F(SdlAudio, MusicPlaysPausesResumesAndStops) {
    audio_->setMusicVolume(0.3f);
    audio_->playMusic(tone_, true);
    EXPECT_TRUE(audio_->isMusicPlaying());
    audio_->pauseMusic();
    EXPECT_TRUE(audio_->isMusicPaused());
    EXPECT_FALSE(audio_->isMusicPlaying());
    audio_->resumeMusic();
    EXPECT_TRUE(audio_->isMusicPlaying());
    audio_->stopMusic();
    EXPECT_FALSE(audio_->isMusicPlaying());
}

TEST_F(SdlAudio, MissingOrUndecodableFilesPlayNothing) {
    for (const std::string& file : {(dir_ / "missing.mp3").string(), garbage_}) {
        SCOPED_TRACE(file);
        audio_->playEffect(7, file, false, 1.f, 0.f, 1.f);
        audio_->playEffect(8, file, true, 1.f, 0.f, 1.f);  // tried again: still silent
        EXPECT_FALSE(audio_->isEffectPlaying(7));
        EXPECT_FALSE(audio_->isEffectPlaying(8));
        audio_->stopEffect(7);
        audio_->playMusic(file, true);
        EXPECT_FALSE(audio_->isMusicPlaying());
    }
}

TEST_F(SdlAudio, TheAudioFrontHandsItsIdsToTheBackend) {
    fw::GameRunner h;
    auto backend = std::move(audio_);
    SdlAudioBackend* sdl = backend.get();
    h.setAudioBackend(std::move(backend));
    fw::Audio& audio = h.director().audio();
    unsigned first = audio.playEffect(tone_, true);
    unsigned second = audio.playEffect(tone_, true);
    EXPECT_NE(first, second);
    EXPECT_TRUE(sdl->isEffectPlaying(first));
    audio.stopEffect(first);
    EXPECT_FALSE(sdl->isEffectPlaying(first));
    EXPECT_TRUE(sdl->isEffectPlaying(second));
    h.director().audio().setBackend(nullptr);  // the backend goes before its folder
}

// A voice line is decoded off the frame loop: playing it returns before its file is even
// read, and what the game did meanwhile holds once it is decoded: an effect stopped in
// between never starts, one asked for while effects are paused starts paused.
TEST_F(SdlAudio, EffectsDecodeOffTheCallerAndHonourStopsAndPausesMadeMeanwhile) {
    const std::string fifo = (dir_ / "voice.wav").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::ifstream toneFile(tone_, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(toneFile)), std::istreambuf_iterator<char>());

    std::mutex m;
    std::condition_variable cv;
    bool played = false, writtenFirst = false;
    // The file's bytes come only after the plays returned (or, should a play wait for them,
    // after a generous while, so that the test fails instead of hanging).
    std::thread writer([&] {
        {
            std::unique_lock<std::mutex> lock(m);
            cv.wait_for(lock, std::chrono::seconds(20), [&] { return played; });
            writtenFirst = !played;
        }
        std::ofstream(fifo, std::ios::binary) << bytes;
    });
    audio_->playEffect(1, fifo, true, 1.f, 0.f, 1.f);
    audio_->playEffect(2, fifo, true, 1.f, 0.f, 1.f);
    audio_->stopEffect(1);
    audio_->pauseAllEffects();
    audio_->playEffect(3, fifo, true, 1.f, 0.f, 1.f);
    {
        std::lock_guard<std::mutex> lock(m);
        played = true;
    }
    cv.notify_all();
    audio_->waitForDecodes();
    writer.join();
    EXPECT_FALSE(writtenFirst) << "a play waited for its sound to be read and decoded";

    EXPECT_FALSE(audio_->isEffectPlaying(1)) << "stopped before its sound was ready";
    for (unsigned id : {2u, 3u}) {
        EXPECT_TRUE(audio_->isEffectPlaying(id)) << id;
        EXPECT_TRUE(audio_->isEffectPaused(id)) << id << " started while effects were paused";
    }
    audio_->resumeAllEffects();
    EXPECT_FALSE(audio_->isEffectPaused(2));
    // Decoded once: the next play of the same sound starts at once.
    audio_->playEffect(4, fifo, true, 1.f, 0.f, 1.f);
    EXPECT_TRUE(audio_->isEffectPlaying(4));
    EXPECT_FALSE(audio_->isEffectPaused(4));
}
