// The kit's button: a press takes only an enabled, idle button under the finger; it clicks
// (unless silent), shrinks and springs back, and stays deaf for the bounce and its rest.
#include <gtest/gtest.h>

#include "game/kit/Button.h"
#include "tests/support/EngineTest.h"

namespace {

class ButtonTest : public fwtest::EngineTest {
protected:
    ButtonTest() {
        button = addNode();
        button->setPosition({200, 200});
    }
    // Taken from the bounding box, so it holds wherever the node's anchor lies.
    fw::Vec2 centre() const { return {button->getBoundingBox().midX(), button->getBoundingBox().midY()}; }
    size_t clicks() const { return runner.eventsWith("effect", "file", kit::kClickSound).size(); }
    // stepTo() takes an absolute frame, hence the current one is added.
    void stepSeconds(double seconds) { stepTo(frame() + static_cast<uint64_t>(fw::GameRunner::framesFor(seconds))); }

    fw::Node* button = nullptr;
};

TEST_F(ButtonTest, OnlyAnEnabledButtonUnderTheFingerIsPressed) {
    EXPECT_FALSE(kit::pressIfReady(button, {150, 150}, 0.2f)) << "beside it";
    kit::setEnabled(button, false);
    EXPECT_EQ(button->getOpacity(), kit::kDisabledOpacity);
    EXPECT_FALSE(kit::pressIfReady(button, centre(), 0.2f)) << "disabled";
    button->setOpacity(250);  // a used target looks the same and is not enabled
    EXPECT_FALSE(kit::isEnabled(button));
    // Refused presses must leave nothing behind: neither a click nor a running bounce.
    EXPECT_EQ(clicks(), 0u);
    EXPECT_EQ(button->getNumberOfRunningActions(), 0);

    kit::setEnabled(button, true);
    EXPECT_TRUE(kit::pressIfReady(button, centre(), 0.2f));
    EXPECT_EQ(clicks(), 1u);
}

TEST_F(ButtonTest, APressedButtonBouncesAndStaysDeafUntilItsRestIsOver) {
    ASSERT_TRUE(kit::pressIfReady(button, centre(), 0.2f));
    // The bounce takes 0.1 s down and 0.1 s back, then the rest of 0.2 s begins: the button is
    // busy at 0.1 and 0.2 s and ready again at 0.4 s.
    stepSeconds(0.1);
    EXPECT_FLOAT_EQ(button->getScaleX(), kit::kBounceScale) << "shrunk after a tenth of a second";
    EXPECT_FALSE(kit::pressIfReady(button, centre(), 0.2f)) << "busy while it bounces";
    stepSeconds(0.1);
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.f) << "and back";
    EXPECT_FALSE(kit::isReady(button, centre())) << "busy while it rests";
    stepSeconds(0.2);
    EXPECT_TRUE(kit::isReady(button, centre()));
    // The refused press in mid-bounce added no click.
    EXPECT_EQ(clicks(), 1u);
}

TEST_F(ButtonTest, ASilentPressBouncesWithoutTheClick) {
    kit::press(button, 0.6f, kit::Click::Silent);
    EXPECT_EQ(clicks(), 0u);
    // A bounce of 0.2 s plus a rest of 0.6 s ends at 0.8 s, so 0.7 s is still inside the rest.
    stepSeconds(0.7);
    EXPECT_FALSE(kit::isIdle(button)) << "resting";
    stepSeconds(0.1);
    EXPECT_TRUE(kit::isIdle(button));
}

TEST_F(ButtonTest, ASlowBounceWithoutRestIsIdleOnceItIsBack) {
    kit::pressBounce(button, 0, 0.3);
    // The third argument is the time of each half, so the scale is lowest at 0.3 s and back at 0.6
    // s; with a rest of 0 the button is idle right then.
    stepSeconds(0.3);
    EXPECT_FLOAT_EQ(button->getScaleX(), kit::kBounceScale);
    stepSeconds(0.3);
    EXPECT_FLOAT_EQ(button->getScaleX(), 1.f);
    EXPECT_TRUE(kit::isIdle(button));
}

}  // namespace
