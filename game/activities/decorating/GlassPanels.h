#pragma once
// The glass panels that the snowman and the snow globe share around their pickers: the
// category column at the left, four slot rows at the right, and the slot page buttons
// above and below those.
#include "game/kit/picker/ItemPicker.h"

namespace decorating {

constexpr picker::PickerLayout onGlassPanels(picker::PickerLayout layout) {
    layout.leftPanelImage = "CrystalBallView_Lpanel.png";
    layout.leftPanel = {80, 381};
    layout.rightPanelImage = "CrystalBallView_Rpanel.png";
    layout.rightPanel = {942, 381};
    layout.slotRows = {{{966, 563}, {966, 442}, {966, 320}, {966, 196}}};
    layout.slotPager = {"CrystalBView_NxtPrev.png", {970, 116}, true, "CrystalBView_NxtPrev.png", {970, 651}, false};
    return layout;
}

}  // namespace decorating
