// The desktop stand-in for the phone app: overlays, the reward flag and the photo copy.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/run/GameRunner.h"
#include "backends/sdl/SdlText.h"
#include "engine/core/Director.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"
#include "hosts/desktop/BrowserLink.h"
#include "hosts/desktop/DesktopHost.h"
#include "hosts/recording/RecordingHost.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
// Puts a DesktopHost into a GameRunner and calls it by class, method and signature, as the game
// does. The two ad calls start an overlay that runs down as the runner steps its frames; its state
// is read from overlayActive(), secondsLeft() and the quads of appendOverlay(). The photo call
// copies SantaPhoto.png from the runner's data directory into a pictures folder found through
// environment variables, which the tests set for their own duration. A fixed clock makes the names
// of the copies predictable. The last test needs no host and checks which links may be opened.
constexpr const char* kActivity = "com/tinselworks/Frostwick/AppActivity";

// The clock handed to the host. std::tm counts years from 1900 and months from 0, so this is 24
// December 2024, 18:30:05, which appears in file names as 20241224-183005.
std::tm christmasEve() {
    std::tm t{};
    t.tm_year = 2024 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 24;
    t.tm_hour = 18;
    t.tm_min = 30;
    t.tm_sec = 5;
    return t;
}

// Reads in binary, so contents compare byte for byte. A file that cannot be opened gives an empty
// string and no error.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string at once, because the setenv or unsetenv below may invalidate the
        // pointer that getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        // Null removes the variable, which is a different case from setting it to an empty string;
        // the pictures folder test uses both.
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        // No stored value means that the variable did not exist before, so it is removed again and
        // not left behind empty.
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object. The tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

class DesktopHostTest : public ::testing::Test {
protected:
    DesktopHostTest() {
        auto made = std::make_unique<fw::DesktopHost>(christmasEve);
        // Taken before the move, since made is empty afterwards. The runner owns the host, and
        // this pointer is valid only as long as the runner keeps it.
        desktop = made.get();
        runner.setHost(std::move(made));
        pictures = fs::path(runner.dataDir()) / "Pictures";
    }
    // The same key that the game's consumeRewardFlag() sets back to false.
    bool flag() { return runner.director().settings().getBoolForKey("AllowApplovin"); }
    bool call(const char* method, const char* signature, std::optional<bool> arg = std::nullopt,
              const char* cls = kActivity) {
        return desktop->callStaticVoid(cls, method, signature, arg);
    }
    void writePhoto(const std::string& content) {
        // The stream is a temporary that closes at the end of the statement, so the whole photo is
        // on disk before the next call copies it.
        std::ofstream(runner.dataDir() + "/SantaPhoto.png", std::ios::binary) << content;
    }

    fw::GameRunner runner;
    fw::DesktopHost* desktop = nullptr;
    fs::path pictures;
};

TEST_F(DesktopHostTest, AnswersOnlyTheFourMethodsOfTheActivityClass) {
    EXPECT_TRUE(call("cache_Interstitial", "()V"));
    EXPECT_FALSE(desktop->overlayActive()) << "a preload shows nothing";
    // Each of these three calls departs from a valid one in a single respect: the class, then the
    // signature with its argument, then the method name. The host has to compare all of them and
    // answer false without starting an overlay.
    EXPECT_FALSE(call("showInterstitial", "()V", std::nullopt, "com/tinselworks/Frostwick/Other"));
    EXPECT_FALSE(call("showInterstitial", "(Z)V", true));
    EXPECT_FALSE(call("showRewardedVideo", "()V"));
    EXPECT_FALSE(desktop->overlayActive());
}

TEST_F(DesktopHostTest, RewardedVideoSetsTheFlagWhenItsThreeSecondsAreOver) {
    ASSERT_TRUE(call("ApplovinInterstitial", "()V"));
    EXPECT_TRUE(desktop->overlayActive());
    // 3 s are 180 frames. The overlay stands through frame 179, and the reward comes in the same
    // frame in which it goes.
    runner.step(179);
    EXPECT_TRUE(desktop->overlayActive());
    EXPECT_FALSE(flag()) << "the reward came before the video ended";
    runner.clearTrace();
    runner.step();
    EXPECT_FALSE(desktop->overlayActive());
    EXPECT_TRUE(flag());
    ASSERT_EQ(runner.eventsOf("flush").size(), 1u);
    // Reads the settings back from disk, so a flag that was set only in memory would be lost here.
    runner.director().settings().reload();
    EXPECT_TRUE(flag()) << "the flag was not on disk";
}

TEST_F(DesktopHostTest, InterstitialIsAShortOverlayWithoutReward) {
    ASSERT_TRUE(call("showInterstitial", "()V"));
    // 1.5 s are 90 frames, half the length of the rewarded video.
    runner.step(89);
    EXPECT_TRUE(desktop->overlayActive());
    runner.step();
    EXPECT_FALSE(desktop->overlayActive());
    // As long as a whole rewarded video, so that a reward granted late would be seen as well.
    runner.wait(3.0);
    EXPECT_FALSE(flag());
}

TEST_F(DesktopHostTest, OverlayCoversTheWindowAndItsBarGrows) {
    fw::DrawList none;
    // Without a break the host must add nothing to the frame, not even an invisible cover.
    desktop->appendOverlay(none);
    EXPECT_TRUE(none.quads().empty());

    call("ApplovinInterstitial", "()V");
    auto filled = [&] {
        fw::DrawList list;
        desktop->appendOverlay(list);
        EXPECT_GE(list.quads().size(), 2u);
        // The tests rely on the draw order: the cover comes first and the bar last. Corners 0 and
        // 3 are opposite corners of a quad, and the step from corner 0 to corner 1 is its width.
        const auto& cover = list.quads().front();
        EXPECT_EQ(cover.corners[0], fw::Vec2(0, 0));
        EXPECT_EQ(cover.corners[3], fw::Vec2(1024, 768));
        const auto& bar = list.quads().back();
        return bar.corners[1].x - bar.corners[0].x;
    };
    runner.step(30);
    float early = filled();
    runner.step(90);
    float later = filled();
    EXPECT_GT(early, 0.f);
    // The bar is measured at frame 30 and at frame 120 of 180, so at 1/6 and 4/6 of its full
    // width, which makes the second four times the first.
    EXPECT_NEAR(later, 4 * early, 1e-3f) << "the bar must follow the video's progress";
}

// The pictures a break shows, in draw order.
std::vector<std::string> picturesOf(const fw::DesktopHost& host) {
    fw::DrawList list;
    host.appendOverlay(list);
    std::vector<std::string> names;
    // The cover and the bar have no texture and drop out here, which leaves the card and the count
    // badge.
    for (const auto& q : list.quads())
        if (q.texture) names.push_back(q.texture->name);
    return names;
}

TEST_F(DesktopHostTest, BreaksShowTheirCardAndCountTheSecondsDown) {
    struct Case {
        const char* method;
        const char* card;
        std::vector<std::pair<int, int>> secondsAtFrame;  // frames since the call → badge
    };
    // The badge shows the remaining time rounded up to whole seconds. In the video, frame 59
    // leaves 121 frames, just over 2 s, and shows 3, while frame 60 leaves exactly 2 s and shows
    // 2. The pause starts with 1.5 s and therefore shows 2 until frame 30, when 1 s is left.
    const Case cases[] = {
        {"ApplovinInterstitial", "AdBreak_Video.png", {{0, 3}, {59, 3}, {60, 2}, {119, 2}, {120, 1}, {179, 1}}},
        {"showInterstitial", "AdBreak_Pause.png", {{0, 2}, {29, 2}, {30, 1}, {89, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        ASSERT_TRUE(call(c.method, "()V"));
        int at = 0;
        for (auto [frame, seconds] : c.secondsAtFrame) {
            // The table counts frames from the call, so only the difference is stepped. The first
            // entry steps 0 frames and checks the break straight after the call.
            runner.step(frame - at);
            at = frame;
            SCOPED_TRACE("frame " + std::to_string(frame));
            EXPECT_EQ(desktop->secondsLeft(), seconds);
            EXPECT_EQ(picturesOf(*desktop),
                      (std::vector<std::string>{c.card, "AdBreak_Count" + std::to_string(seconds) + ".png"}));
        }
        // The last entries are at frames 179 and 89, so one more frame ends either break, and the
        // next case starts with no overlay up.
        runner.step();
        EXPECT_FALSE(desktop->overlayActive()) << "the break must end on time";
        EXPECT_EQ(desktop->secondsLeft(), 0);
    }
    EXPECT_TRUE(runner.eventsOf("missingAsset").empty()) << "the break's pictures are generated assets";
}

// The preload call asks for the breaks' pictures: in a window (which decodes every picture
// asked for in the background) the frame in which a break starts does not stop to decode
// its card.
TEST_F(DesktopHostTest, ThePreloadCallAsksForTheBreaksPicturesAhead) {
    fw::TextureCache& cache = runner.director().textureCache();
    const size_t before = cache.size();
    ASSERT_TRUE(call("cache_Interstitial", "()V"));
    EXPECT_EQ(cache.size(), before + 5) << "two cards and three count badges";
    EXPECT_FALSE(desktop->overlayActive()) << "a preload shows nothing";
    const size_t prepared = cache.size();
    ASSERT_TRUE(call("showInterstitial", "()V"));
    // 60 of the 90 frames, which takes the break past frame 30, where the badge changes from 2 to
    // 1. Both badges have then been due, and neither may add to the cache.
    runner.step(60);
    EXPECT_EQ(cache.size(), prepared) << "the break shows the pictures asked for ahead";
    EXPECT_TRUE(runner.eventsOf("missingAsset").empty());
}

// Without its pictures a break is still a dimmed screen with a moving bar, never a
// placeholder checker over the game.
TEST(DesktopHostWithoutArtTest, BreakWithoutItsPicturesKeepsTheCoverAndTheBar) {
    // A new directory with nothing in it serves as the asset folder, so the card and the badge
    // cannot be found. It is declared before the runner and is therefore destroyed after it.
    fwtest::TempDir assets;
    fw::GameRunner::Options options;
    options.assets = assets.path().string();
    fw::GameRunner runner(options);
    auto made = std::make_unique<fw::DesktopHost>(christmasEve);
    fw::DesktopHost* desktop = made.get();
    runner.setHost(std::move(made));
    ASSERT_TRUE(desktop->callStaticVoid(kActivity, "ApplovinInterstitial", "()V", std::nullopt));
    runner.step(30);
    fw::DrawList list;
    desktop->appendOverlay(list);
    ASSERT_EQ(list.quads().size(), 3u) << "cover, bar track, bar";
    for (const auto& q : list.quads()) EXPECT_EQ(q.texture, nullptr);
    EXPECT_FALSE(runner.eventsOf("missingAsset").empty()) << "the missing pictures are reported";
}

TEST_F(DesktopHostTest, PicturesFolderFollowsXdgThenTheDesktopsUserDirsThenHome) {
    const fs::path config = fs::path(runner.dataDir()) / "config";
    fs::create_directories(config);
    struct Case {
        const char* xdg;
        const char* home;
        const char* userDirs;  // content of user-dirs.dirs; null: no such file
        const char* expected;
    };
    // An absolute XDG_PICTURES_DIR wins, then the entry in user-dirs.dirs, then Pictures under
    // HOME. Empty and relative values are passed over, as is an entry that names the home
    // directory itself, so "$HOME/" gives /home/kid/Pictures. With none of the three to go by, the
    // result is an empty string.
    const Case cases[] = {
        {"/srv/pics", "/home/kid", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/srv/pics"},
        {nullptr, "/home/kid", nullptr, "/home/kid/Pictures"},
        {"relative/pics", "/home/kid", nullptr, "/home/kid/Pictures"},
        {"", "/home/kid", nullptr, "/home/kid/Pictures"},
        {nullptr, nullptr, nullptr, ""},
        {nullptr, "/home/kid", "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         "/home/kid/Bilder"},
        {nullptr, "/home/kid", "XDG_PICTURES_DIR=\"/media/photos\"\n", "/media/photos"},
        {nullptr, "/home/kid", "XDG_PICTURES_DIR=\"$HOME/\"\n", "/home/kid/Pictures"},
        {nullptr, "/home/kid", "XDG_PICTURES_DIR=\"Bilder\"\n", "/home/kid/Pictures"},
        {nullptr, "/home/kid", "XDG_MUSIC_DIR=\"$HOME/Musik\"\n", "/home/kid/Pictures"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.expected) + (c.userDirs ? " from user-dirs.dirs" : ""));
        // The cases share one config directory, so a file left by the case before would be read by
        // a case that is meant to have none.
        fs::remove(config / "user-dirs.dirs");
        if (c.userDirs) std::ofstream(config / "user-dirs.dirs") << c.userDirs;
        // The three variables are put back at the end of each round, so no case sees the values of
        // another.
        ScopedEnv xdg("XDG_PICTURES_DIR", c.xdg);
        ScopedEnv home("HOME", c.home);
        ScopedEnv configHome("XDG_CONFIG_HOME", config.c_str());
        EXPECT_EQ(fw::DesktopHost::picturesFolder(), c.expected);
    }
}

TEST_F(DesktopHostTest, PhotoCopiesNeverOverwriteAnEarlierOne) {
    std::string photo = runner.dataDir() + "/SantaPhoto.png";
    std::vector<std::string> names;
    for (int i = 1; i <= 3; ++i) {
        writePhoto("photo " + std::to_string(i));
        // The clock stands still, so all three copies want the same name. The first gets it plain,
        // and the later ones are numbered from -2.
        std::string copied = fw::DesktopHost::copyPhoto(photo, pictures.string(), christmasEve());
        ASSERT_FALSE(copied.empty());
        names.push_back(fs::path(copied).filename().string());
        EXPECT_EQ(fs::path(copied).parent_path(), pictures / "Frostwick");
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Frostwick-20241224-183005.png", "Frostwick-20241224-183005-2.png",
                                               "Frostwick-20241224-183005-3.png"}));
    EXPECT_EQ(readFile(pictures / "Frostwick" / names[0]), "photo 1");
    EXPECT_EQ(readFile(pictures / "Frostwick" / names[2]), "photo 3");

    fs::remove(photo);
    // A missing source gives an empty string, and the name that would have come next, -4, must not
    // be created.
    EXPECT_EQ(fw::DesktopHost::copyPhoto(photo, pictures.string(), christmasEve()), "") << "nothing to copy";
    EXPECT_FALSE(fs::exists(pictures / "Frostwick" / "Frostwick-20241224-183005-4.png"));
}

TEST_F(DesktopHostTest, SaveImageCallCopiesTheWrittenPhotoIntoThePicturesFolder) {
    // Set after the fixture has built its host, so the folder has to be looked up when the call
    // comes and not when the host is made.
    ScopedEnv xdg("XDG_PICTURES_DIR", pictures.c_str());
    writePhoto("santa");
    ASSERT_TRUE(call("SaveImageAndroidJNI", "(Z)V", true));
    // No frame is stepped in between: the copy is complete when the call returns.
    EXPECT_EQ(readFile(pictures / "Frostwick" / "Frostwick-20241224-183005.png"), "santa");
    EXPECT_FALSE(desktop->overlayActive());
}

TEST_F(DesktopHostTest, ASavedPhotoShowsWhereItWentForTwoSecondsWithoutStoppingPlay) {
    // The card's words are drawn as a texture whose pixels are counted below, so the text backend
    // has to be in place before the card is made.
    installSdlText();
    ScopedEnv xdg("XDG_PICTURES_DIR", pictures.c_str());
    EXPECT_TRUE(picturesOf(*desktop).empty());
    writePhoto("santa");
    ASSERT_TRUE(call("SaveImageAndroidJNI", "(Z)V", true));
    EXPECT_EQ(desktop->savedCardText(), "Saved to Pictures/Frostwick");
    EXPECT_EQ(picturesOf(*desktop), (std::vector<std::string>{"Desktop_SavedCard.png", "savedCardText"}));
    EXPECT_FALSE(desktop->overlayActive()) << "the card must not take the player's touches";
    {
        // The words are drawn, over the card, at the foot of the window.
        fw::DrawList list;
        desktop->appendOverlay(list);
        const fw::DrawQuad& card = list.quads().at(0);
        const fw::DrawQuad& words = list.quads().at(1);
        const fw::Image& ink = words.texture->pixels();
        int inked = 0;
        // A pixel takes four bytes, and starting at 3 visits only the alpha bytes. Each one above
        // 128 counts as ink, so a texture that is there but blank fails the check below.
        for (size_t i = 3; i < ink.rgba.size(); i += 4) inked += ink.rgba[i] > 128;
        EXPECT_GT(inked, 500);
        EXPECT_GE(words.corners[0].x, card.corners[0].x);
        EXPECT_LE(words.corners[3].x, card.corners[3].x);
        // Design y grows upward from the foot of the window, so this holds the card's upper edge
        // within the lowest 120 of 768 units.
        EXPECT_LT(card.corners[3].y, 120.f) << "clear of the screens' buttons";
    }
    // What a photo draws (the running scene) never holds the card.
    fw::DrawList scene;
    runner.director().collectFrame(scene);
    for (const auto& q : scene.quads()) {
        if (!q.texture) continue;
        EXPECT_NE(q.texture->name, "savedCardText");
        EXPECT_NE(q.texture->name, "Desktop_SavedCard.png");
    }
    // 2 s are 120 frames: the card and its words still stand after 119 and are gone with the next.
    runner.step(119);
    EXPECT_EQ(picturesOf(*desktop).size(), 2u);
    runner.step();
    EXPECT_TRUE(picturesOf(*desktop).empty()) << "gone after 2 s";
    EXPECT_EQ(desktop->savedCardText(), "");
    // A photo that could not be copied says nothing of a folder.
    fs::remove(runner.dataDir() + "/SantaPhoto.png");
    ASSERT_TRUE(call("SaveImageAndroidJNI", "(Z)V", true));
    EXPECT_TRUE(picturesOf(*desktop).empty());
    EXPECT_TRUE(runner.eventsOf("missingAsset").empty());
}

TEST(HostKeyboardTest, OnlyHostsWhoseKeyboardCoversTheScreenAskForTheLift) {
    EXPECT_FALSE(fw::DesktopHost().keyboardCoversScreenBottom()) << "a desktop types on a real keyboard";
    EXPECT_TRUE(fw::RecordingHost().keyboardCoversScreenBottom()) << "scripted plays keep the phone's behaviour";
    fw::HostBridge bridge;
    EXPECT_TRUE(bridge.keyboardCoversScreenBottom()) << "no host: as on the phone";
}

// A full disk: the first copy is cut off. Every later name would fail the same way, so the
// host stops there, leaves nothing behind and says so once.
TEST_F(DesktopHostTest, AFailedCopyStopsAtOnceAndLeavesNoPartialFile) {
    // Four times the limit set below, so the copy is bound to be cut off. The photo is written
    // before the limit is in place, or it would be cut off itself.
    writePhoto(std::string(256 * 1024, 'p'));
    fs::create_directories(pictures / "Frostwick");
    runner.clearTrace();
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write fails with EFBIG instead, the error the log text is checked for.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit oldLimit{};
    getrlimit(RLIMIT_FSIZE, &oldLimit);
    // Starts from the old limits so that only the soft one is lowered. The hard limit stays as it
    // was, which lets the process raise the soft one again afterwards.
    rlimit small = oldLimit;
    small.rlim_cur = 64 * 1024;  // any file this process writes stops at 64 KB
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string copied =
        fw::DesktopHost::copyPhoto(runner.dataDir() + "/SantaPhoto.png", pictures.string(), christmasEve());
    // Put back before the results are checked, because the limit applies to every file this
    // process writes.
    setrlimit(RLIMIT_FSIZE, &oldLimit);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(copied, "");
    EXPECT_TRUE(fs::is_empty(pictures / "Frostwick")) << "partial or empty copies were left";
    ASSERT_EQ(runner.eventsOf("log").size(), 1u);
    EXPECT_NE(runner.eventsOf("log")[0].get("text").find(std::strerror(EFBIG)), std::string::npos)
        << "the warning names the cause, not a generic input/output error";
}

// A copy cut off by a kill leaves a temporary file in the pictures folder; the next start
// removes it (its writer is gone) and nothing else.
TEST_F(DesktopHostTest, StartRemovesTheTemporaryFilesOfAKilledCopy) {
    fs::create_directories(pictures / "Frostwick");
    // Gives a process id that is known to be dead: the child exits at once, and waitpid then
    // clears it away. Without the wait it would remain as a zombie whose id still exists, and an
    // invented number could belong to a running process.
    pid_t child = ::fork();
    // _exit ends the child without running the exit handlers or flushing the stream buffers it
    // inherited from the test process.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    // The writer's process id is part of the temporary name, which is why the dead child's id goes
    // in here.
    const std::string left = "Frostwick-20241224-183005.png.tmp-" + std::to_string(child) + "-1";
    std::ofstream(pictures / "Frostwick" / left) << "cut off";
    std::ofstream(pictures / "Frostwick" / "Frostwick-20241224-183004.png") << "a photo";
    ScopedEnv xdg("XDG_PICTURES_DIR", pictures.c_str());
    // The constructor does the clearing, so the files and the variable have to be ready before
    // this line. No call and no frame follows it.
    fw::DesktopHost started;
    EXPECT_FALSE(fs::exists(pictures / "Frostwick" / left));
    EXPECT_TRUE(fs::exists(pictures / "Frostwick" / "Frostwick-20241224-183004.png"));
}

}  // namespace

// The store link goes to the browser only as an https link: anything else could start
// another program or be read by xdg-open as an option.
TEST(BrowserLinkTest, OnlyPlainHttpsLinksAreOpened) {
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://play.google.com/store/apps/developer?id=Tinselworks", true},
        {"https://", false},
        {"http://play.google.com/", false},
        {"file:///etc/passwd", false},
        {"--help", false},
        {"https://a.b/ x", false},
        {"https://a.b/\nx", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(fw::isOpenableLink(c.url), c.opens) << c.url;
}
