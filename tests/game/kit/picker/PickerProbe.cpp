/*
 * Hands each touch to the picker's button groups in turn, then checks for celebration, and logs
 * applied items; config.layout must be set before construction, because the constructor
 * dereferences it.
 */
#include "tests/game/kit/picker/PickerProbe.h"

namespace fwtest {

PickerProbe::Config PickerProbe::config;

PickerProbe::PickerProbe()
    : picker(*this, *config.layout, [this](int category, int item) { applied.emplace_back(category, item); }) {}

bool PickerProbe::buildContent() {
    picker.addPanels();
    picker.addColumns();
    if (config.pollFromStart) scheduleUpdate();
    return true;
}

void PickerProbe::onTouchBegan(fw::Vec2 p) {
    picker.touchCategoryPageButtons(p);
    picker.touchCategoryButtons(p);
    picker.touchSlotPageButtons(p);
    picker.touchSlots(p);
    picker.celebrateIfComplete();
}

}  // namespace fwtest
