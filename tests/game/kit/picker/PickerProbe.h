#pragma once
// A stand-in activity that carries nothing but an item picker, configured with one of the
// scenes' layouts, so the picker's rules can be played through real touches for every scene.
#include <utility>
#include <vector>

#include "engine/core/Scene.h"
#include "game/kit/picker/ItemPicker.h"
#include "game/shell/ActivityView.h"

namespace fwtest {

class PickerProbe : public ActivityView {
public:
    struct Config {
        const picker::PickerLayout* layout = nullptr;
        bool pollFromStart = false;  // the snowman and the snow globe poll from the start
    };
    static Config config;

    PickerProbe();
    static fw::Scene* createScene() { return ActivityView::createSceneOf<PickerProbe>(); }
    std::string className() const override { return "PickerProbe"; }

    picker::ItemPicker picker;
    std::vector<std::pair<int, int>> applied;  // (category, item) in order

protected:
    bool buildContent() override;
    bool hasVideoLocks() const override { return true; }
    void unlockRecordedItem() override { picker.unlockSelected(); }
    std::vector<fw::Node*> photoHiddenNodes() override { return picker.photoHiddenNodes(); }
    void onTouchBegan(fw::Vec2 p) override;
};

}  // namespace fwtest
