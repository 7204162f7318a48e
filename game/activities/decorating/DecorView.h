#pragma once
// Level 5, second half: decorating the tree the car brought. Nine categories of decorations
// (balls, candies, cookies, gifts, gingerbread, lights, socks, candles, stars) are offered by
// the item picker. Choosing one puts a new decoration on the tree at its category's spot; the
// child drags it anywhere on the screen and enlarges, shrinks, turns or removes it with the
// five edit buttons in the bar at the top. Lights are not placed: they change the blinking
// lights over the whole tree. Once a decoration of every category has been chosen, the scene
// celebrates.
//
// The category column has two pages (buttons 1–5 and 6–9), turned by its own silent page
// buttons; a touch on a locked slot asks for its video and still reaches a slot behind it.
// Decoration n is a child of the layer with tag n; a removed one is parked far out of sight.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/activities/decorating/DecorPickerLayout.h"
#include "game/activities/decorating/TreeLayout.h"
#include "game/kit/picker/ItemPicker.h"
#include "game/shell/ActivityView.h"

class DecorView : public ActivityView {
public:
    static fw::Scene* createScene() { return ActivityView::createSceneOf<DecorView>(); }
    static DecorView* create() { return fw::createNode<DecorView>(); }
    DecorView();
    std::string className() const override { return "DecorView"; }

    // The decoration with tag n (1 = the first placed), or null.
    fw::Sprite* decoration(int tag) const;
    // What choosing item k of a category does: a new decoration on the tree (lights: the
    // lights over the tree), with its small burst.
    void applyItem(int category, int item);

    fw::Sprite* decorBackground = nullptr;
    std::array<fw::Sprite*, decor::kSnowflakeCount + 1> snowflakeSprites{};
    fw::Sprite* sleighSprite = nullptr;
    fw::Sprite* decorTree = nullptr;
    fw::Sprite* treeLights = nullptr;
    fw::Sprite* buttonsPanel = nullptr;
    std::array<fw::Sprite*, decor::kEditButtonCount + 1> editButtons{};
    int placedCount = 0;
    int selectedDecoration = 0;  // tag; 0 = none
    bool draggingDecoration = false;
    picker::ItemPicker picker;  // category buttons and their pages, slots, locks, celebration

protected:
    bool buildContent() override;
    std::string entrySoundFile() const override { return "Let us decorate the Christmas tree.mp3"; }
    std::vector<fw::Node*> photoHiddenNodes() override;
    bool hasVideoLocks() const override { return true; }
    void unlockRecordedItem() override { picker.unlockSelected(); }
    void onTouchBegan(fw::Vec2 p) override;
    void onTouchMoved(fw::Vec2 p) override;
    void onTouchEnded(fw::Vec2 p) override;

private:
    // Building.
    void placeSettingsPanel();
    void addScenery();
    void addSnowflakes();
    void addSleigh();
    void addTree();
    void addEditBar();

    // Touches.
    bool selectDecoration(fw::Vec2 p);
    void editSelected(fw::Vec2 p);
    void edit(fw::Sprite* decoration, int button);

    // Applying an item.
    fw::Sprite* placeDecoration(int number, fw::Vec2 spot);
    void showLights(int number);

    // Placed decorations in the order they were placed: entry n − 1 has tag n. The touch
    // scan and the edit buttons find them here rather than by a tag search per decoration,
    // so a crowded tree stays quick.
    std::vector<fw::Sprite*> placed_;
};
