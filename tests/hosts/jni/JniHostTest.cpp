// The JNI bridge against a real JVM running a small stand-in of the host activity
// (java/com/tinselworks/Frostwick/*.java, compiled at build time).
#include <gtest/gtest.h>

#ifdef FROSTWICK_JNI_CLASSPATH

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Director.h"
#include "game/shell/HostActivity.h"
#include "hosts/jni/JniHost.h"
#include "tests/support/Jvm.h"

namespace {

JNIEnv* javaEnv() { return fwtest::javaEnv(FROSTWICK_JNI_CLASSPATH); }

JavaVM* javaVm() {
    JavaVM* vm = nullptr;
    if (JNIEnv* env = javaEnv()) env->GetJavaVM(&vm);
    return vm;
}

// What the Java class recorded since the last look, as "method(arg);method()".
std::string takeCalls(const char* className) {
    JNIEnv* env = javaEnv();
    jclass cls = env->FindClass(className);
    if (!cls) {
        env->ExceptionClear();
        return "<no class>";
    }
    jmethodID take = env->GetStaticMethodID(cls, "takeCalls", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(env->CallStaticObjectMethod(cls, take));
    std::string result = fwtest::textOf(env, text);
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(cls);
    return result;
}

constexpr const char* kActivity = "com/tinselworks/Frostwick/AppActivity";
constexpr const char* kPartial = "com/tinselworks/Frostwick/PartialActivity";
constexpr const char* kThrowing = "com/tinselworks/Frostwick/ThrowingActivity";

class JniHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(javaEnv(), nullptr) << "the JVM did not start";
        host_ = std::make_unique<fw::JniHost>(javaVm());
        takeCalls(kActivity);
        takeCalls(kPartial);
    }
    std::unique_ptr<fw::JniHost> host_;
};

struct Call {
    const char* className;
    const char* method;
    const char* signature;
    std::optional<bool> arg;
    bool found;
    const char* recorded;  // what the Java side saw; "" when nothing was called
};

TEST_F(JniHostTest, CallsAMethodOnlyWhenClassNameAndSignatureMatch) {
    const Call calls[] = {
        {kActivity, "SaveImageAndroidJNI", "(Z)V", true, true, "SaveImageAndroidJNI(true)"},
        {kActivity, "SaveImageAndroidJNI", "(Z)V", false, true, "SaveImageAndroidJNI(false)"},
        {kActivity, "ApplovinInterstitial", "()V", std::nullopt, true, "ApplovinInterstitial()"},
        {kActivity, "showInterstitial", "()V", std::nullopt, true, "showInterstitial()"},
        {kActivity, "cache_Interstitial", "()V", std::nullopt, true, "cache_Interstitial()"},
        // Wrong signature, unknown method, unknown class.
        {kActivity, "SaveImageAndroidJNI", "()V", std::nullopt, false, ""},
        {kActivity, "showRewardedVideo", "()V", std::nullopt, false, ""},
        {"com/tinselworks/Frostwick/NoSuchActivity", "showInterstitial", "()V", std::nullopt, false, ""},
        // A signature the bridge cannot pass arguments for is not looked up at all.
        {kActivity, "SaveImageAndroidJNI", "(I)V", std::nullopt, false, ""},
        // The older host: what it has is called, what it lacks is skipped.
        {kPartial, "ApplovinInterstitial", "()V", std::nullopt, true, "ApplovinInterstitial()"},
        {kPartial, "SaveImageAndroidJNI", "(Z)V", true, false, ""},
        {kPartial, "showInterstitial", "()V", std::nullopt, false, ""},
    };
    for (const Call& c : calls) {
        SCOPED_TRACE(std::string(c.className) + "." + c.method + c.signature);
        EXPECT_EQ(host_->callStaticVoid(c.className, c.method, c.signature, c.arg), c.found);
        EXPECT_FALSE(javaEnv()->ExceptionCheck()) << "a Java exception was left pending";
        std::string expectedHere = c.className == std::string(kActivity) ? c.recorded : "";
        std::string expectedPartial = c.className == std::string(kPartial) ? c.recorded : "";
        EXPECT_EQ(takeCalls(kActivity), expectedHere);
        EXPECT_EQ(takeCalls(kPartial), expectedPartial);
    }
}

TEST_F(JniHostTest, WhatTheHostThrowsOrLacksStaysOnTheJavaSide) {
    takeCalls(kThrowing);
    EXPECT_TRUE(host_->callStaticVoid(kThrowing, "showInterstitial", "()V", std::nullopt));
    EXPECT_FALSE(javaEnv()->ExceptionCheck()) << "the host's exception was left pending";
    EXPECT_EQ(takeCalls(kThrowing), "showInterstitial()");

    // An instance method of that name is not the static method the game calls.
    EXPECT_FALSE(host_->callStaticVoid(kThrowing, "cache_Interstitial", "()V", std::nullopt));
    EXPECT_FALSE(javaEnv()->ExceptionCheck());
    EXPECT_EQ(takeCalls(kThrowing), "");

    // The bridge still works for the next call.
    EXPECT_TRUE(host_->callStaticVoid(kActivity, "cache_Interstitial", "()V", std::nullopt));
    EXPECT_EQ(takeCalls(kActivity), "cache_Interstitial()");
}

TEST_F(JniHostTest, TheGameReachesTheFourHostMethods) {
    fw::Director::reset();
    fw::Director::getInstance()->host().setHost(host_.get());
    game::hostSaveImage(true);
    game::hostShowRewardedVideo();
    game::hostShowInterstitial();
    game::hostCacheInterstitial();
    EXPECT_EQ(takeCalls(kActivity),
              "SaveImageAndroidJNI(true);ApplovinInterstitial();showInterstitial();cache_Interstitial()");
    EXPECT_FALSE(javaEnv()->ExceptionCheck());
    fw::Director::getInstance()->host().setHost(nullptr);
    fw::Director::reset();
}

}  // namespace

#else

TEST(JniHostTest, NeedsAJdk) { GTEST_SKIP() << "no JDK found at configure time: the JNI bridge was not built"; }

#endif
