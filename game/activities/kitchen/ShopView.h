#pragma once
// Level 1, first half: the shop. The player taps the seven ingredients on the shopping list;
// each jumps into the basket and its list line is ticked off. With all seven bought the scene
// celebrates and fades over to the kitchen (CookieView).
//
// State lives in opacity only: a shelf item is for sale while its opacity is exactly 255
// (250 once bought), a list line is open while it is exactly 255 (254 once ticked).
#include <array>
#include <string>

#include "engine/core/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/shell/ActivityView.h"

class ShopView : public ActivityView {
public:
    static fw::Scene* createScene() { return ActivityView::createSceneOf<ShopView>(); }
    static ShopView* create() { return fw::createNode<ShopView>(); }
    std::string className() const override { return "ShopView"; }

    void playEntrySound() override;
    void sayDropIngredients();
    // Ticks off the list line of ingredient `index` (0.5 s after its purchase).
    void tickListEntry(int index);
    void handOverToCookie();

    fw::Sprite* shopBackground = nullptr;
    std::array<fw::Sprite*, 30> shopItems{};  // 1–13 used: 1–7 on the list, 8–13 distractors
    fw::Sprite* tableSprite = nullptr;
    fw::Sprite* santaSprite = nullptr;
    fw::Sprite* shoppingList = nullptr;
    std::array<fw::Sprite*, 30> listEntries{};  // 1–7 used; entry n belongs to item n
    fw::Sprite* basketBack = nullptr;
    fw::Sprite* basketFront = nullptr;
    fw::Sprite* basketShadow = nullptr;
    int boughtCount = 0;

protected:
    bool buildContent() override;
    void onTouchBegan(fw::Vec2 p) override;

private:
    void addBackground();
    void addShelfItems();
    void addSanta();
    void addListAndBasket();
    // The first item for sale under p (lowest index wins), or 0.
    int itemUnder(fw::Vec2 p) const;
    void buy(int index);
};
