// The command line as players type it, long and short, with the value after a space or '='.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace {

// Feeds argument lists to fw::parseOptions and checks the fields it fills or the reason it gives
// for refusing. The helper puts a program name in front, because argv[0] is not an option, and
// does so before it takes pointers, since the insert can move the strings. The pointers reach into
// args, the helper's own copy, which lives until the call returns.
std::optional<fw::Options> parse(std::vector<std::string> args, std::string& error) {
    args.insert(args.begin(), "frostwick");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return fw::parseOptions(int(argv.size()), argv.data(), error);
}

TEST(OptionsTest, ShortFormsAndNameEqualsValueMeanTheSameAsTheLongOnes) {
    std::string error;
    auto o = parse({"-f", "--seed=42", "--window=800x600", "--data-dir=/tmp/a=b", "--host=record", "-v", "-h"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->fullscreen, std::optional<bool>(true));
    EXPECT_EQ(o->seed, std::optional<uint64_t>(42));
    EXPECT_EQ(o->windowWidth, 800);
    EXPECT_EQ(o->windowHeight, 600);
    EXPECT_EQ(o->dataDir, "/tmp/a=b") << "only the first '=' splits";
    EXPECT_EQ(o->host, "record");
    EXPECT_TRUE(o->version);
    EXPECT_TRUE(o->help);

    auto windowed = parse({"--fullscreen", "-w"}, error);
    ASSERT_TRUE(windowed) << error;
    EXPECT_EQ(windowed->fullscreen, std::optional<bool>(false)) << "the last one counts";
    auto neither = parse({}, error);
    ASSERT_TRUE(neither) << error;
    // This asks whether the optional is empty, not whether it holds false: a stored false would
    // convert to true here and fail.
    EXPECT_FALSE(neither->fullscreen) << "as the player last left it";
    EXPECT_EQ(neither->windowWidth, 0) << "the size that fits the screen";
}

TEST(OptionsTest, BadFormsAreRefusedWithTheirReason) {
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const std::vector<Case> cases = {
        {{"--mute=yes"}, "--mute takes no value"},
        {{"--seed="}, "--seed needs a whole number, not ''"},
        {{"--window=big"}, "--window needs a size such as 1024x768, not 'big'"},
        {{"--colour=blue"}, "unknown option '--colour'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--trace"}, "--trace needs a file or -"},
        {{"--headless"}, "--headless needs --script FILE or --seconds S"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        // Declared inside the loop so that a message left by one case cannot satisfy the next.
        std::string error;
        EXPECT_FALSE(parse(c.args, error));
        // rfind with position 0 can match only at the start, so the message may go on after the
        // expected words.
        EXPECT_EQ(error.rfind(c.says, 0), 0u) << error;
    }
}

}  // namespace
