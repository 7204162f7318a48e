// The game's side of the host calls: names, signatures, the store page and the reward flag.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Director.h"
#include "game/shell/HostActivity.h"
#include "tests/game/shell/ShellTest.h"

namespace fwtest {
namespace {

using HostActivityTest = ShellTest;

// Calls the game's host functions directly and reads back what they leave behind: the calls
// recorded by the host, and the url, setting and flush events in the trace. Recorded calls are
// judged by how much the list grows, while traced events are counted from a trace that is empty or
// has just been cleared.
TEST_F(HostActivityTest, EachCallNamesItsMethodAndSignatureOnTheActivityClass) {
    struct Case {
        std::function<void()> call;
        const char* method;
        const char* signature;
        std::optional<bool> arg;
    };
    const Case cases[] = {
        {[] { game::hostSaveImage(true); }, "SaveImageAndroidJNI", "(Z)V", true},
        {[] { game::hostShowRewardedVideo(); }, "ApplovinInterstitial", "()V", std::nullopt},
        {[] { game::hostShowInterstitial(); }, "showInterstitial", "()V", std::nullopt},
        {[] { game::hostCacheInterstitial(); }, "cache_Interstitial", "()V", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // The record may already hold calls, so each case looks for exactly one more. The fatal
        // check also keeps back() from reading an empty list.
        size_t before = host().calls().size();
        c.call();
        ASSERT_EQ(host().calls().size(), before + 1);
        const auto& made = host().calls().back();
        EXPECT_EQ(made.className, "com/tinselworks/Frostwick/AppActivity");
        EXPECT_EQ(made.method, c.method);
        EXPECT_EQ(made.signature, c.signature);
        // An empty optional is not the same as false: the ()V calls must carry no argument at all.
        EXPECT_EQ(made.arg, c.arg);
    }
}

TEST_F(HostActivityTest, StorePageIsTheMakersDeveloperPage) {
    game::openStorePage();
    auto urls = h.eventsOf("url");
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0].get("url"), "https://play.google.com/store/apps/developer?id=Tinselworks");
}

TEST_F(HostActivityTest, RewardFlagIsConsumedOnceAndOnlyWhenSet) {
    EXPECT_FALSE(game::consumeRewardFlag());
    EXPECT_TRUE(h.eventsOf("setting").empty()) << "an unset flag must not be written";
    h.reward();
    // Setting the flag may leave events of its own, which must not be counted as writes of the
    // consuming call.
    h.clearTrace();
    EXPECT_TRUE(game::consumeRewardFlag());
    auto writes = h.eventsOf("setting");
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].get("key"), "AllowApplovin");
    EXPECT_EQ(writes[0].get("value"), "false");
    EXPECT_EQ(h.eventsOf("flush").size(), 1u);
    EXPECT_FALSE(game::consumeRewardFlag());
}

}  // namespace
}  // namespace fwtest
