/*
 * Judges the celebration from the settings panel found in the running node tree, returning the
 * first mismatch as text for the caller's expectation.
 */
#include "tests/support/ActivityTest.h"

#include "game/shell/SettingsPanel.h"

namespace fwtest {

::testing::AssertionResult celebrationShown(const fw::GameRunner& h) {
    auto* panel = dynamic_cast<SettingsPanel*>(h.findByClass("setting_penal"));
    if (!panel) return ::testing::AssertionFailure() << "no settings panel";
    const fw::Sprite* buttons[] = {panel->homeButton, panel->levelButton, panel->moreAppsButton};
    for (int k = 0; k < 3; ++k) {
        fw::Vec2 at = buttons[k]->getPosition();
        // Gives x = 150, 240 and 330 at y = 720; the comparison is exact, so the buttons must have
        // finished moving.
        fw::Vec2 folded{60.f + 90.f * static_cast<float>(k + 1), 720.f};
        if (at != folded) return ::testing::AssertionFailure() << "button " << k << " at " << at.x << "," << at.y;
    }
    if (panel->levelButton->getNumberOfRunningActions() == 0)
        return ::testing::AssertionFailure() << "the level button does not pulse";
    return ::testing::AssertionSuccess();
}

}  // namespace fwtest
