// The game as the phone app's library, on a desktop JVM: a stand-in activity
// (java/com/tinselworks/Frostwick/*.java) loads libfrostwick.so and plays a whole level
// through the natives alone, paced by its own 120 Hz clock, on a letterboxed 16:9 surface,
// with its assets read through the package reader and the reward from its ad thread. The
// headless runner plays the same script; both must give the same trace, frames, photo, host
// calls and sound.
#include <gtest/gtest.h>

#ifdef FROSTWICK_EMBED_CLASSPATH

#include <jni.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>
#include "EmbedTestFiles.h"
#include "tests/support/Jvm.h"

namespace {

namespace fs = std::filesystem;

using fwtest::readFile;
using fwtest::TempFolder;

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

int filesUnder(const std::string& dir) {
    int n = 0;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator(); ++it)
        n += it->is_regular_file();
    return n;
}

JNIEnv* startJvm() {
    return fwtest::javaEnv(FROSTWICK_EMBED_CLASSPATH,
                           {// Compiler threads that come and go race the leak checker's look at
                            // every thread at exit: keep a fixed set.
                            "-XX:-UseDynamicNumberOfCompilerThreads", "-Djava.awt.headless=true",
                            // Every JNI call the library makes is checked.
                            "-Xcheck:jni"});
}

// A pending Java exception as text (and cleared).
std::string takeException(JNIEnv* env) {
    jthrowable thrown = env->ExceptionOccurred();
    if (!thrown) return {};
    env->ExceptionClear();
    jclass cls = env->FindClass("java/lang/Object");
    jmethodID toString = env->GetMethodID(cls, "toString", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
    return fwtest::textOf(env, text);
}

// Calls the stand-in's static String play(String...) and returns its report.
std::string playThroughTheNatives(JNIEnv* env, const std::vector<std::string>& args, std::string& error) {
    jclass cls = env->FindClass("com/tinselworks/Frostwick/ScriptedActivity");
    if (!cls) {
        error = "no stand-in activity: " + takeException(env);
        return {};
    }
    jmethodID play = env->GetStaticMethodID(
        cls, "play",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
        "Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
    if (!play) {
        error = "no play method: " + takeException(env);
        return {};
    }
    std::vector<jstring> j;
    for (const auto& a : args) j.push_back(env->NewStringUTF(a.c_str()));
    auto report = static_cast<jstring>(env->CallStaticObjectMethod(cls, play, j[0], j[1], j[2], j[3], j[4], j[5], j[6], j[7]));
    if (std::string thrown = takeException(env); !thrown.empty()) {
        error = "the stand-in threw " + thrown;
        return {};
    }
    return fwtest::textOf(env, report);
}

// The text of a trace line's string or boolean field `key` ("" when absent).
std::string field(const std::string& line, const std::string& key) {
    const std::string quoted = "\"" + key + "\":";
    size_t at = line.find(quoted);
    if (at == std::string::npos) return {};
    at += quoted.size();
    if (line[at] == '"') return line.substr(at + 1, line.find('"', at + 1) - at - 1);
    return line.substr(at, line.find_first_of(",}", at) - at);
}

// The sound the Java host heard ("sound f=N ..." report lines), or the trace's sound events in
// the same form: frame, call, file, id.
std::vector<std::string> soundOf(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.rfind("sound f=", 0) == 0) {
            out.push_back(line.substr(6));
            continue;
        }
        const std::string ev = field(line, "ev");
        if (!ev.starts_with("music") && !ev.starts_with("effect")) continue;
        const std::string file = field(line, "file");
        // A missing sound is traced but plays nothing: the host hears nothing of it.
        if (!file.empty() && i + 1 < lines.size() && field(lines[i + 1], "ev") == "missingAsset" &&
            field(lines[i + 1], "file") == file)
            continue;
        std::string call = "f=" + field(line, "f") + " " + ev;
        if (ev == "effect" || ev == "music") {
            call += " " + fs::path(file).filename().string();
            if (ev == "effect") call += " " + field(line, "id");
            if (field(line, "loop") == "true") call += " loop";
            if (ev == "effect") {
                // Absent from the trace when they are the defaults.
                auto value = [&](const char* key, const char* otherwise) {
                    const std::string v = field(line, key);
                    char text[48];
                    std::snprintf(text, sizeof text, " %s=%.3f", key, std::atof(v.empty() ? otherwise : v.c_str()));
                    return std::string(text);
                };
                call += value("pitch", "1") + value("pan", "0") + value("gain", "1");
            }
        } else if (ev == "musicVolume") {
            char volume[32];
            std::snprintf(volume, sizeof volume, " %.3f", std::atof(field(line, "volume").c_str()));
            call += volume;
        } else if (ev == "effectStop") {
            call += " " + field(line, "id");
        }
        out.push_back(call);
    }
    return out;
}

// The host calls the headless trace recorded, as the stand-in activity records them.
std::string hostCallsOf(const std::vector<std::string>& trace) {
    std::string calls;
    for (const auto& line : trace) {
        if (field(line, "ev") != "host") continue;
        if (!calls.empty()) calls += ";";
        calls += field(line, "method") + "(" + field(line, "arg") + ")";
    }
    return calls;
}

// "shot NAME key=value key=value ...": the values by key.
std::map<std::string, std::string> shotFindings(const std::string& line) {
    std::map<std::string, std::string> found;
    std::istringstream words(line);
    std::string word;
    words >> word >> found["name"];
    while (words >> word)
        if (size_t eq = word.find('='); eq != std::string::npos) found[word.substr(0, eq)] = word.substr(eq + 1);
    return found;
}

std::string reportLine(const std::vector<std::string>& report, const std::string& start) {
    for (const auto& line : report)
        if (line.rfind(start, 0) == 0) return line.substr(start.size());
    return "<missing>";
}

// One script played twice: by the headless runner, and by the stand-in activity through
// the natives. What each left behind, for the checks.
class StandInActivityTest : public ::testing::Test {
protected:
    // `locale`: the phone's locale tag, played headless as the `--lang` it stands for.
    void playBoth(const std::string& script, const std::string& locale = "", const std::string& lang = "") {
        played = script;
        std::string cmd = std::string("'") + FROSTWICK_BINARY + "' --headless --seed 1 --script '" + script +
                          (lang.empty() ? "" : "' --lang '" + lang) +
                          "' --shots '" + (headless / "shots") + "' --data-dir '" + (headless / "data") +
                          "' --trace '" + (headless / "trace.jsonl") + "' >/dev/null 2>&1 </dev/null";
        int status = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the headless run failed: " << cmd;

        JNIEnv* env = startJvm();
        ASSERT_NE(env, nullptr) << "the JVM did not start";
        std::string error;
        text = playThroughTheNatives(env,
                                     {FROSTWICK_EMBED_LIBRARY, script, FROSTWICK_EMBED_ASSETS, phone / "data",
                                      phone / "trace.jsonl", headless / "shots", phone / "gallery", locale},
                                     error);
        ASSERT_TRUE(error.empty()) << error;
        report = lines(text);
        expected = lines(readFile(headless / "trace.jsonl"));
        seen = lines(readFile(phone / "trace.jsonl"));
    }

    // What every play through the natives must show: no refusal, every frame read back is
    // opaque, lit, the headless runner's shot pixel for pixel and, at the surface size, the
    // same picture stretched; the same trace line for line; the same host calls; the same
    // photo, also in the gallery; the assets through the package reader.
    void expectTheSamePlay(bool rewarded) {
        int shotsInScript = 0;
        for (const auto& line : lines(readFile(played))) shotsInScript += line.rfind("shot ", 0) == 0;
        SCOPED_TRACE("the stand-in's report:\n" + text);
        for (const auto& line : report) EXPECT_EQ(line.rfind("FAIL", 0), std::string::npos) << line;
        int shots = 0;
        for (const auto& line : report) {
            if (line.rfind("shot ", 0) != 0) continue;
            ++shots;
            SCOPED_TRACE(line);
            auto found = shotFindings(line);
            EXPECT_GT(std::atof(found["lit"].c_str()), 0.5) << "the frame is mostly black";
            EXPECT_EQ(found["opaque"], "1.000");
            EXPECT_EQ(found["differing"], "0");
            EXPECT_EQ(found["unfiltered"], "0") << "the surface frame is not the shot filtered onto the letterbox";
            EXPECT_GT(std::atoi(found["bars"].c_str()), 1000);
            EXPECT_EQ(found["barsNotBlack"], "0");
        }
        EXPECT_EQ(shots, shotsInScript);

        ASSERT_GT(expected.size(), 30u);
        for (size_t i = 0; i < std::min(expected.size(), seen.size()); ++i)
            ASSERT_EQ(seen[i], expected[i]) << "the traces part at line " << i + 1;
        EXPECT_EQ(seen.size(), expected.size());

        EXPECT_EQ(reportLine(report, "host calls: "), hostCallsOf(expected));
        EXPECT_EQ(reportLine(report, "placement: "), "240,0 1440x1080");
        EXPECT_EQ(reportLine(report, "sound from another thread: "), "");
        EXPECT_EQ(soundOf(report), soundOf(expected)) << "the Java host hears every sound at its frame, in order";
        // 120 vsyncs a second, two a game frame: no speed-up, no catching up.
        const std::string pace = reportLine(report, "frames: ");
        long frames = 0, vsyncs = 0;
        int most = 0;
        ASSERT_EQ(std::sscanf(pace.c_str(), "%ld vsyncs: %ld most frames in a vsync: %d", &frames, &vsyncs, &most), 3);
        EXPECT_NEAR(static_cast<double>(vsyncs), 2.0 * frames, 2.0);
        EXPECT_EQ(most, 1);
        if (rewarded) {
            EXPECT_EQ(reportLine(report, "reward granted on: "), "ad status 0");
            EXPECT_EQ(reportLine(report, "call from inside a host call: "), "0") << "a host call may call the library";
        }

        // Levels 1 and 2 take no photo.
        const std::string photo = readFile(headless / "data/SantaPhoto.png");
        EXPECT_EQ(readFile(phone / "data/SantaPhoto.png"), photo);
        if (!photo.empty()) {
            EXPECT_EQ(readFile(phone / "gallery/Frostwick-1.png"), photo);
        }

        EXPECT_GT(std::stoi(reportLine(report, "assets read through the package: ")), 20);
        EXPECT_GT(filesUnder(phone / "data/asset-cache"), 20) << "the pictures, fonts and sounds the game opened";
    }

    bool traceHas(const std::string& text) const {
        for (const auto& line : seen)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    TempFolder headless, phone;
    std::string played;
    std::string text;
    std::vector<std::string> report, expected, seen;
};

TEST_F(StandInActivityTest, PlaysLaunchToTheLevelOneFinaleWithTheHeadlessRunnersTrace) {
    ASSERT_NO_FATAL_FAILURE(playBoth(FROSTWICK_EMBED_SOURCE_DIR "/tests/app/embed/standin.script"));
    expectTheSamePlay(true);
    EXPECT_NE(text.find("shot standin-title.png"), std::string::npos);
    EXPECT_NE(reportLine(report, "error before create: ").find("create"), std::string::npos)
        << "the refusal names what to do";
    for (const char* scene : {"\"MainScreen\"", "\"LevelScreen\"", "\"ShopView\"", "\"CookieView\""})
        EXPECT_TRUE(traceHas(scene)) << scene;
    // The video granted the reward and the map took it: level 4 is open.
    EXPECT_TRUE(traceHas(R"("ev":"setting","key":"AllowApplovin","value":true)"));
    EXPECT_TRUE(traceHas(R"("ev":"setting","key":"AllowApplovin","value":false)"));
    const std::string calls = reportLine(report, "host calls: ");
    EXPECT_NE(calls.find("ApplovinInterstitial()"), std::string::npos);
    // The title's more-apps button: the store link reaches Java with its URL.
    EXPECT_NE(reportLine(report, "urls: ").find("/store/apps/developer?id="), std::string::npos);
    EXPECT_GT(readFile(headless / "data/SantaPhoto.png").size(), 1000u);
    EXPECT_NE(calls.find("SaveImageAndroidJNI(true)"), std::string::npos);
}

TEST_F(StandInActivityTest, WritesThePostcardThroughTheKeyboardCalls) {
    // Typed text crosses from Java as UTF-16 and reaches the card as UTF-8 ("Léa", "✓").
    ASSERT_NO_FATAL_FAILURE(playBoth(FROSTWICK_EMBED_SOURCE_DIR "/tools/scripts/level10.script"));
    expectTheSamePlay(true);
    EXPECT_TRUE(traceHas(R"("name":"InvitationView")"));
}

TEST_F(StandInActivityTest, SpeaksThePhonesLanguage) {
    // The phone's locale tag plays the same game as the desktop's --lang: Polish voices,
    // pictures and texts, trace for trace.
    ASSERT_NO_FATAL_FAILURE(playBoth(FROSTWICK_EMBED_SOURCE_DIR "/tools/scripts/level1.script", "pl-PL", "pl"));
    expectTheSamePlay(false);
    EXPECT_TRUE(traceHas(R"("text":"language pl")"));
}

// Whole levels from the map through the natives: level 4 opened by its video (the reward
// from the ad thread), and the sound of levels 1 and 2 frame by frame.
class StandInLevelTest : public StandInActivityTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(StandInLevelTest, PlaysTheLevelsScriptWithTheHeadlessRunnersTraceAndSound) {
    ASSERT_NO_FATAL_FAILURE(playBoth(std::string(FROSTWICK_EMBED_SOURCE_DIR "/tools/scripts/") + GetParam()));
    const bool rewarded = readFile(played).find("\nreward") != std::string::npos;
    expectTheSamePlay(rewarded);
    EXPECT_GT(soundOf(report).size(), 10u);
}

INSTANTIATE_TEST_SUITE_P(Levels, StandInLevelTest, ::testing::Values("level1.script", "level2.script", "level4.script"),
                         [](const auto& info) { return std::string(info.param).substr(0, 6); });

}  // namespace

#else

TEST(StandInActivityTest, NeedsAJdk) { GTEST_SKIP() << "no JDK found at configure time: libfrostwick.so was not built"; }

#endif
