#pragma once
// Level 2: cleaning the house. Five stages, one after the other:
//   1 the broom sweeps three dust spots off the floor,
//   2 the floor cleaner wipes two dirty spots,
//   3 the snow remover wipes six snow patches off the window,
//   4 eleven pieces of laundry go into the basket,
//   5 six pieces of trash go into the trash can; then the scene celebrates.
//
// Spots are cleaned by rubbing: every touch-move that brings the tool's working tip (the
// invisible rubProbe) over a spot lowers its opacity by 2; at 5 or less it is finished.
// The stages are the rows of homeclean::kStages (HomeCleanLayout.h), begun one after the
// other by a stage runner; the three rubbing stages share one code path driven by
// RubbingStage, the two carrying stages another driven by CarryingStage.
//
// Arrays are used from index 1, as the level's layout numbers its targets.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/nodes/Sprite.h"
#include "game/activities/kitchen/HomeCleanLayout.h"
#include "game/kit/Drag.h"
#include "game/kit/Sound.h"
#include "game/kit/Stages.h"
#include "game/shell/ActivityView.h"

class HomeCleanView : public ActivityView {
public:
    static fw::Scene* createScene() { return ActivityView::createSceneOf<HomeCleanView>(); }
    static HomeCleanView* create() { return fw::createNode<HomeCleanView>(); }
    std::string className() const override { return "HomeCleanView"; }

    // 1 broom, 2 floor cleaner, 3 snow remover, 4 laundry, 5 trash (the rows of
    // homeclean::kStages); it stays 5 once the room is clean.
    int cleaningStage() const { return stages.number(); }
    // A tool or an item is under the finger.
    bool isDragging() const { return drag.isCarrying(); }

protected:
    bool buildContent() override;
    std::string entrySoundFile() const override;
    void onTouchBegan(fw::Vec2 p) override;
    void onTouchMoved(fw::Vec2 p) override;
    void onTouchEnded(fw::Vec2 p) override;

private:
    // A rubbing stage (1–3) bound to this scene's nodes and counter.
    struct RubbingStage {
        int number;
        fw::Sprite* tool;
        fw::Vec2 tipOffset;  // from the touch point, already scaled
        std::span<fw::Sprite* const> targets;  // target 1 first
        std::span<fw::Sprite* const> arrows;
        int* cleaned;
        int goal;
        int pastGoal;
        const char* rubSound;
        bool sways;
        fw::Vec2 home;  // scaled
    };
    // A carrying stage (4–5) bound to this scene's nodes and counters.
    struct CarryingStage {
        int number;
        std::span<fw::Sprite* const> items;  // item 1 first
        std::span<fw::Sprite* const> arrows;
        std::span<const fw::Vec2> homes;
        int* stored;
        int* selected;
        int goal;
        int pastGoal;
        fw::Rect dropRect;
        fw::Vec2 fallFrom, fallTo;  // the item drops from here into the container
        const char* dropSound;
        fw::Vec2 burstAt;
    };
    RubbingStage rubbingStage(int stage);
    CarryingStage carryingStage(int stage);
    std::span<fw::Sprite* const> arrowsOfStage(int stage);

    // Building.
    void addBackground();
    void addSpots();
    void addContainersAndItems();
    void addTools();
    void addArrows();
    void addArrowRow(std::span<fw::Sprite*> arrows, std::span<fw::Sprite* const> targets, int stage);
    void addDraggables();
    void addTool(int stage);
    void addItem(int stage, int index);
    void slideIn(fw::Sprite* node, fw::Vec2 designTarget, float delay);

    // Stage changes, the arrows and the lines.
    void beginStage(const homeclean::Stage& stage);
    // Shows the arrows of the stage on over everything still to be done.
    void showArrows();
    void sayLine();
    std::vector<fw::Sprite*> spritesOf(homeclean::Prop prop) const;
    void putToolAway(fw::Sprite* tool);
    void fadeAway(fw::Sprite* node, float delay);
    void celebrate();

    // Touch handling.
    bool isPutAway(const CarryingStage& stage, int index) const;
    void takeItem(int stage, int index);
    void rub();
    void rubTarget(RubbingStage& stage, int index);
    void finishSpot(RubbingStage& stage, int index);
    void playRubSound(const char* file);
    // Lets the rubbing sound start again.
    void stopRubSound();
    void drop(CarryingStage& stage);
    void sendToolHome();
    void sendItemHome(int stage, int index);

    template <int N>
    using FromOne = std::array<fw::Sprite*, N + 1>;  // index 0 unused

    int dustCleaned = 0, dirtCleaned = 0, snowCleaned = 0;
    int laundryStored = 0, trashStored = 0;
    int selectedLaundry = 0, selectedTrash = 0;
    bool rubSoundPlaying = false;
    unsigned int rubSoundId = 0;
    // The line of the stage on, cutting off the one still playing.
    kit::VoiceOver voice;

    // The spots, the things to put away and their homes, each with an arrow over it.
    FromOne<homeclean::kDustCount> floorDust{}, dustArrows{};
    FromOne<homeclean::kDirtCount> floorDirt{}, dirtArrows{};
    FromOne<homeclean::kSnowCount> snowDust{}, snowArrows{};
    FromOne<homeclean::kLaundryCount> laundryItems{}, laundryArrows{};
    FromOne<homeclean::kTrashCount> trashItems{}, trashArrows{};
    std::array<fw::Vec2, homeclean::kLaundryCount + 1> laundryPositions{};
    std::array<fw::Vec2, homeclean::kTrashCount + 1> trashPositions{};
    // The containers in two halves, an item falling between them; the tools, and the tip of
    // the tool on (never seen) that decides what is rubbed.
    fw::Sprite *basketBack = nullptr, *basketFront = nullptr, *trashCanBack = nullptr, *trashCanFront = nullptr;
    fw::Sprite *dustRemover = nullptr, *floorCleaner = nullptr, *snowRemover = nullptr, *rubProbe = nullptr;

    kit::StageRunner<homeclean::Stage> stages{
        homeclean::kStages, [this](const homeclean::Stage& stage) { beginStage(stage); }, [this] { celebrate(); }};
    kit::DragController drag;
};
