// The house-cleaning level played through real touches: rubbing spots with the tools' tips,
// carrying laundry and trash, the stage changes with their arrows and voice-overs. The room
// is seen as the player sees it: its pictures, found by their names, and what is heard.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "app/run/GameRunner.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "game/activities/kitchen/HomeCleanView.h"
#include "game/shell/GameState.h"
#include "tests/support/ActivityTest.h"

namespace fw {
// Drives a five-stage level with scripted touches and checks sprite state, logged events and frame
// numbers against fixed values. Room looks its sprites up when the fixture is built and notes
// where the items lie, so it has to come before anything is moved. The helpers build on each
// other: a stage number gives a tool, its tip and its spots, rubbing turns spot and tip into
// finger positions, and playUpToStage plays the earlier stages in order. Timing tests note the
// frame of a trigger and step to a moment counted from it, at 60 frames a second.
static void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
}  // namespace fw

namespace {

using Sprites = std::vector<fw::Sprite*>;

// Each move takes 2 off the opacity. After 124 moves 7 is left and the spot still counts as dirty;
// the 125th would leave 5, and the spot then goes straight to 0.
constexpr int kMovesPerSpot = 125;  // 255 − 2·125 = 5: finished
// A tip is the offset from the finger to the point of the tool that works. With the broom's {0,
// -150} a spot centred at y 200 is rubbed with the finger at y 350.
const fw::Vec2 kBroomTip{0, -150};
const fw::Vec2 kFloorCleanerTip{0, -100};
const fw::Vec2 kSnowRemoverTip{30, 80};
const fw::Vec2 kInBasket{709, 172};    // the middle of the laundry drop rectangle
const fw::Vec2 kInTrashCan{349, 205};  // the middle of the trash drop rectangle
const fw::Vec2 kNowhere{512, 700};     // far from both drop rectangles

// Stage n speaks line n - 1 of this table.
const char* const kVoiceOvers[] = {
    "1 Remove the mess using broomstick.mp3",
    "2 Wipe the dust from the floor.mp3",
    "3 Remove the snow.mp3",
    "4 Collect the laundry and put them into the basket.mp3",
    "5 Put the trash into the trash can.mp3",
};

// Uses the middle of the bounding box because a node's position is its anchor point, which need
// not be the middle: the snow remover's anchor is {0.4, 0}, on its bottom edge.
fw::Vec2 centreOf(const fw::Node* n) {
    fw::Rect box = n->getBoundingBox();
    return {box.midX(), box.midY()};
}

// An empty list passes both this check and noneVisible. That the arrow rows are really filled is
// shown by the size comparison in ArrowsBobOverTheirTargetsInWindowPixels.
bool allVisible(const Sprites& s) {
    for (auto* n : s)
        if (!n->isVisible()) return false;
    return true;
}
bool noneVisible(const Sprites& s) {
    for (auto* n : s)
        if (n->isVisible()) return false;
    return true;
}

constexpr int kLaundryCount = 11;
constexpr int kTrashCount = 6;

// The picture names count from 1 and the result from 0, so picture i ends up at index i - 1.
Sprites numbered(const fw::GameRunner& h, const std::string& prefix, int count) {
    Sprites all;
    for (int i = 1; i <= count; ++i) all.push_back(fwtest::spriteWith(h, prefix + std::to_string(i) + ".png"));
    return all;
}

// The room's pictures as it is built, counted from 0; the arrows stand in the order of
// their targets: dust, dirt, snow, laundry, trash.
struct Room {
    // The initialisers find each named picture; the body then shares out the arrows, which all
    // have the same picture and can be told apart only by their order.
    explicit Room(const fw::GameRunner& h)
        : broom(fwtest::spriteWith(h, "HomeCleanView_DustRemover.png")),
          floorCleaner(fwtest::spriteWith(h, "HomeCleanView_FloorCleaner.png")),
          snowRemover(fwtest::spriteWith(h, "HomeCleanView_SnowRemover.png")),
          basketBack(fwtest::spriteWith(h, "HomeCleanView_Basket1.png")),
          basketFront(fwtest::spriteWith(h, "HomeCleanView_Basket2.png")),
          trashCanBack(fwtest::spriteWith(h, "HomeCleanView_Trash1.png")),
          trashCanFront(fwtest::spriteWith(h, "HomeCleanView_Trash2.png")),
          probe(fwtest::spriteWith(h, "dot.png")),
          dust(numbered(h, "HomeClean_FloorDust", 3)),
          dirt(numbered(h, "HomeClean_FloorDirt", 2)),
          snow(numbered(h, "HomeClean_SnowDust", 6)),
          laundry(numbered(h, "HomeClean_LaundryObj", kLaundryCount)),
          trash(numbered(h, "HomeClean_TrashObj", kTrashCount)) {
        // Dealt out in scene order: 3 to dust, 2 to dirt, 6 to snow, 11 to laundry and 6 to trash,
        // 28 in all. If there are too few, the loop stops at the end of the list and the last rows
        // stay short.
        std::vector<fw::Node*> arrows = h.findAllByTexture("commonHint_arrow.png");
        auto next = arrows.begin();
        for (auto [targets, row] : {std::pair{&dust, &dustArrows},
                                    {&dirt, &dirtArrows},
                                    {&snow, &snowArrows},
                                    {&laundry, &laundryArrows},
                                    {&trash, &trashArrows}})
            for (size_t i = 0; i < targets->size() && next != arrows.end(); ++i)
                row->push_back(static_cast<fw::Sprite*>(*next++));
        // Read now, while the items still lie where the level put them; tests later compare
        // against these points after items have been carried about.
        for (fw::Sprite* item : laundry) laundryHomes.push_back(item->getPosition());
        for (fw::Sprite* item : trash) trashHomes.push_back(item->getPosition());
    }
    // Room only points at these sprites and does not free them, so they can be used only while the
    // view is alive.
    fw::Sprite *broom, *floorCleaner, *snowRemover, *basketBack, *basketFront, *trashCanBack, *trashCanFront, *probe;
    Sprites dust, dirt, snow, laundry, trash;
    // Arrow i belongs to target i of the list with the matching name; the helpers and tests rely
    // on that pairing.
    Sprites dustArrows, dirtArrows, snowArrows, laundryArrows, trashArrows;
    std::vector<fw::Vec2> laundryHomes, trashHomes;
};

class HomeCleanTest : public fwtest::ActivityTest<HomeCleanView> {
protected:
    // The base class is constructed before the members, so the view is already there when room
    // searches h for its pictures.
    HomeCleanTest() : ActivityTest(2), room(h) {}

    // The list of spots is a copy, but its pointers lead to the same sprites, so opacities read
    // through it are current.
    struct Tool {
        fw::Sprite* sprite;
        fw::Vec2 tip;
        Sprites spots;
    };
    // Meant for stages 1 to 3; any other number gives the snow remover.
    Tool toolOfStage(int stage) const {
        switch (stage) {
            case 1: return {room.broom, kBroomTip, room.dust};
            case 2: return {room.floorCleaner, kFloorCleanerTip, room.dirt};
            default: return {room.snowRemover, kSnowRemoverTip, room.snow};
        }
    }

    Sprites arrowsOf(int stage) const {
        switch (stage) {
            case 1: return room.dustArrows;
            case 2: return room.dirtArrows;
            default: return room.snowArrows;
        }
    }
    // Touches the tool of `stage` once it has slid in.
    void grabTool(int stage) {
        // A tool reaches its place 1.3 seconds after the level starts or the previous stage ends,
        // and one that was let go is home after half a second. 1.5 seconds covers both.
        h.wait(1.5);
        h.down(centreOf(toolOfStage(stage).sprite));
    }
    // `moves` touch moves with the finger where the tool's tip lands on `spot`'s centre.
    void rubWithTip(const fw::Node* spot, fw::Vec2 tip, int moves) { rubWithFinger(centreOf(spot) - tip, moves); }
    void rubWithFinger(fw::Vec2 finger, int moves) {
        // The x offset alternates between 0 and 1. An even number of moves ends on 1, which is why
        // tests that read positions after 10 moves add {1, 0}.
        for (int i = 0; i < moves; ++i) h.move(finger + fw::Vec2{static_cast<float>(i % 2), 0});
    }
    // Plays a rubbing stage to its end, one spot after the other.
    void cleanStage(int stage) {
        // Taken before the rubbing, as the stage moves on with the last spot while this tool is
        // still needed for the release below.
        Tool tool = toolOfStage(stage);
        grabTool(stage);
        // One move rubs each spot the probe touches, so a neighbour may have been finished along
        // with an earlier spot and is then skipped.
        for (fw::Sprite* spot : tool.spots)
            if (spot->getOpacity() != 0) rubWithTip(spot, tool.tip, kMovesPerSpot);
        // The stage has already let go of the tool by now; the finger is lifted so that the next
        // grab starts with a fresh touch.
        h.up(centreOf(tool.sprite));
    }
    // A point inside item `index` (from 1) that no earlier item still in play covers.
    fw::Vec2 grabPointFor(const Sprites& items, const Sprites& arrows, int index) const {
        // Tries points from the centre outwards. In a box 100 high the rows lie 0, 10, 20, 30 and
        // 40 above and below the middle, and in each row the middle column comes first, then those
        // at 30, 70, 10 and 90 percent of the width.
        fw::Rect box = items[index - 1]->getBoundingBox();
        for (float fy = 0.5f; fy > 0.f; fy -= 0.1f)
            for (float fx : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f})
                for (float sy : {1.f, -1.f}) {
                    fw::Vec2 p{box.minX() + fx * box.size.width, box.midY() + sy * (0.5f - fy) * box.size.height};
                    bool covered = false;
                    // Only lower-numbered items are looked at. An item that has been put away has
                    // its arrow scaled to 0 and no longer counts, so carrying in order from 1
                    // leaves nothing in the way of the next item.
                    for (int j = 1; j < index; ++j)
                        covered |= arrows[j - 1]->getScaleX() != 0 && items[j - 1]->getBoundingBox().containsPoint(p);
                    if (!covered) return p;
                }
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded and the centre is returned to let the test run on.
        ADD_FAILURE() << "item " << index << " is covered by earlier items everywhere";
        return centreOf(items[index - 1]);
    }
    // Index counts from 1. The finger goes in four equal steps and the last one lands exactly on
    // `to`. Over a container the item drops in during a move, so the release then has nothing left
    // to drop.
    void carry(const Sprites& items, const Sprites& arrows, int index, fw::Vec2 to) {
        fw::Vec2 from = grabPointFor(items, arrows, index);
        h.down(from);
        for (int i = 1; i <= 4; ++i) h.move(from + (to - from) * (i / 4.f));
        h.up(to);
    }
    void carryAll(int stage) {
        const bool laundry = stage == 4;
        Sprites items = laundry ? room.laundry : room.trash;
        Sprites arrows = laundry ? room.laundryArrows : room.trashArrows;
        // The basket stands in its place 1.3 seconds after the last snow spot is gone.
        h.wait(2);
        // Going up from item 1 keeps the way clear for grabPointFor, since the items before the
        // current one are already put away.
        for (int i = 1; i <= static_cast<int>(items.size()); ++i) carry(items, arrows, i, laundry ? kInBasket : kInTrashCan);
    }
    // Has to start from a fresh level, because it begins with stage 1. For stage 5 it cleans
    // stages 1, 2 and 3 and then carries all the laundry.
    void playUpToStage(int stage) {
        for (int s = 1; s < stage && s <= 3; ++s) cleanStage(s);
        if (stage > 4) carryAll(4);
        // Gives the new stage time to show its arrows: they come 1.3 seconds after a rubbing stage
        // ends and 1.6 seconds after the last laundry.
        h.wait(2);
        // A failure here returns from this helper only; the calling test runs on with the failure
        // recorded.
        ASSERT_EQ(view->cleaningStage(), stage);
    }

    // The member hides the support function of the same name, so the call needs its namespace.
    size_t effectCount(const std::string& file) const { return fwtest::effectCount(h, file); }
    std::vector<uint64_t> effectFrames(const std::string& file) const { return fwtest::effectFrames(h, file); }

    Room room;
};

// ---- building -------------------------------------------------------------------------

TEST_F(HomeCleanTest, RoomIsLaidOutInDrawingOrderWithToolsWaitingOffScreen) {
    // Only sprites with z order 0 are listed, which leaves out the arrows and the probe, as they
    // have z orders of their own.
    std::vector<std::string> textures;
    for (fw::Node* child : view->getChildren())
        if (auto* s = dynamic_cast<fw::Sprite*>(child); s && s->getLocalZOrder() == 0)
            textures.push_back(s->getTextureName());
    // Basket1 and Trash1 come before the items, Basket2 and Trash2 after them, so an item that
    // falls in is drawn between the back and the front of its container. The tools come last and
    // pass over everything else in the list.
    const std::vector<std::string> expectedStart = {
        "HomeCleanView_Bg.png",        "HomeClean_FloorDust1.png",    "HomeClean_FloorDirt1.png",
        "HomeClean_FloorDust2.png",    "HomeClean_FloorDirt2.png",    "HomeClean_FloorDust3.png",
        "HomeClean_SnowDust1.png",     "HomeClean_SnowDust2.png",     "HomeClean_SnowDust3.png",
        "HomeClean_SnowDust4.png",     "HomeClean_SnowDust5.png",     "HomeClean_SnowDust6.png",
        "HomeCleanView_Basket1.png",   "HomeCleanView_Trash1.png",    "HomeClean_LaundryObj1.png",
        "HomeClean_TrashObj1.png",     "HomeClean_LaundryObj2.png",   "HomeClean_TrashObj2.png",
        "HomeClean_LaundryObj3.png",   "HomeClean_TrashObj3.png",     "HomeClean_LaundryObj4.png",
        "HomeClean_TrashObj4.png",     "HomeClean_LaundryObj5.png",   "HomeClean_TrashObj5.png",
        "HomeClean_LaundryObj6.png",   "HomeClean_TrashObj6.png",     "HomeClean_LaundryObj7.png",
        "HomeClean_LaundryObj8.png",   "HomeClean_LaundryObj9.png",   "HomeClean_LaundryObj10.png",
        "HomeClean_LaundryObj11.png",  "HomeCleanView_Basket2.png",   "HomeCleanView_Trash2.png",
        "HomeCleanView_DustRemover.png", "HomeCleanView_FloorCleaner.png", "HomeCleanView_SnowRemover.png",
    };
    EXPECT_EQ(textures, expectedStart);

    // The waiting places lie beyond the sides: the basket comes in from 1667 to 667 and the trash
    // can from -694 to 306, both 1000 across.
    EXPECT_EQ(room.basketBack->getPosition(), (fw::Vec2{1667, 153}));
    EXPECT_EQ(room.trashCanFront->getPosition(), (fw::Vec2{-694, 165}));
    EXPECT_EQ(room.floorCleaner->getPosition(), (fw::Vec2{1540, 228}));
    EXPECT_EQ(room.snowRemover->getPosition(), (fw::Vec2{-692, 449}));
    EXPECT_EQ(room.snowRemover->getAnchorPoint(), (fw::Vec2{0.4f, 0.f}));
    EXPECT_EQ(room.probe->getPosition(), fw::kParkingPoint);
    EXPECT_FALSE(room.probe->isVisible());
    EXPECT_EQ(room.probe->getLocalZOrder(), 2);
    const std::vector<fw::Vec2> laundryHomes = {{382, 400}, {698, 244}, {663, 421}, {855, 218}, {630, 262}, {885, 437},
                                                {420, 313}, {976, 423}, {922, 324}, {781, 522}, {167, 173}};
    const std::vector<fw::Vec2> trashHomes = {{202, 220}, {431, 110}, {56, 187}, {493, 211}, {928, 654}, {62, 122}};
    EXPECT_EQ(room.laundryHomes, laundryHomes);
    EXPECT_EQ(room.trashHomes, trashHomes);

    // Half a second in, the broom has not moved; at 0.5 + 0.8 = 1.3 seconds it has covered the
    // 1000 from 1827 to 827.
    h.wait(0.5);
    EXPECT_EQ(room.broom->getPosition(), (fw::Vec2{1827, 315}));  // still waiting
    h.wait(0.8);
    EXPECT_EQ(room.broom->getPosition(), (fw::Vec2{827, 315}));
}

TEST_F(HomeCleanTest, ArrowsBobOverTheirTargetsInWindowPixels) {
    // `first` and `second` are the two ends of the bobbing, as offsets from the target's position.
    // Laundry 1 lies at {382, 400}, so its arrow goes between {402, 440} and {422, 460}.
    struct Row {
        Sprites arrows, targets;
        int z;
        fw::Vec2 first, second;
    };
    const Row rows[] = {
        {room.dustArrows, room.dust, 30, {40, 50}, {60, 80}},
        {room.dirtArrows, room.dirt, 30, {30, 50}, {40, 80}},
        {room.snowArrows, room.snow, 30, {20, 40}, {40, 60}},
        {room.laundryArrows, room.laundry, 30, {20, 40}, {40, 60}},
        {room.trashArrows, room.trash, 100, {20, 40}, {40, 60}},
    };
    for (const Row& row : rows) {
        ASSERT_EQ(row.arrows.size(), row.targets.size());
        for (size_t i = 0; i < row.arrows.size(); ++i) {
            fw::Sprite* arrow = row.arrows[i];
            fw::Vec2 target = row.targets[i]->getPosition();
            SCOPED_TRACE(row.targets[i]->getTextureName());
            EXPECT_EQ(arrow->getTextureName(), "commonHint_arrow.png");
            EXPECT_EQ(arrow->getLocalZOrder(), row.z);
            EXPECT_FLOAT_EQ(arrow->getScaleX(), 0.6f);
            EXPECT_FLOAT_EQ(arrow->getRotation(), 30.f);
            EXPECT_FALSE(arrow->isVisible());
            EXPECT_EQ(arrow->getPosition(), target + row.first);
            // The one action is the bobbing, which already runs while the arrow is hidden.
            EXPECT_EQ(arrow->getNumberOfRunningActions(), 1);
        }
    }
    // The first half second is a move to where the arrow already stands; then out and back.
    auto allAt = [&](fw::Vec2 Row::*offset) {
        for (const Row& row : rows)
            for (size_t i = 0; i < row.arrows.size(); ++i)
                EXPECT_EQ(row.arrows[i]->getPosition(), row.targets[i]->getPosition() + row.*offset);
    };
    // The checks fall at 0.25, 0.5, 1.0 and 1.5 seconds: two during the opening half second, then
    // one at the far end and one back at the start.
    h.wait(0.25);
    allAt(&Row::first);
    h.wait(0.25);
    allAt(&Row::first);
    h.wait(0.5);
    allAt(&Row::second);
    h.wait(0.5);
    allAt(&Row::first);
}

TEST_F(HomeCleanTest, OpeningLineHintAndFirstVoiceOverComeAtTheirTimes) {
    const uint64_t start = frame();
    h.wait(5);
    // Gives the frame counted from the start only if the file was played exactly once. A sound
    // that is missing or played twice gives 0 and fails against 30 (half a second) or 270 (4.5
    // seconds).
    auto frameOf = [&](const std::string& file) {
        auto e = h.eventsWith("effect", "file", file);
        return e.size() == 1 ? e[0].f - start : 0;
    };
    EXPECT_EQ(frameOf("Oops! the house is a mess! Let us clean the room.mp3"), 30u);
    EXPECT_EQ(frameOf(kVoiceOvers[0]), 270u);
    EXPECT_EQ(effectCount(kVoiceOvers[1]), 0u);
    // The frame's every-frame check runs and unlocks nothing.
    EXPECT_TRUE(h.eventsOf("setting").empty());
}

TEST_F(HomeCleanTest, DustArrowsAppearAfterOnePointThreeSeconds) {
    Sprites arrows = room.dustArrows;
    // Stops one frame short, so that together with the next step the exact frame of the change is
    // checked.
    h.step(fw::GameRunner::framesFor(1.3) - 1);
    EXPECT_TRUE(noneVisible(arrows));
    h.step();
    EXPECT_TRUE(allVisible(arrows));
    EXPECT_TRUE(noneVisible(room.dirtArrows));
}


// ---- rubbing --------------------------------------------------------------------------

TEST_F(HomeCleanTest, SpotVanishesOnTheHundredTwentyFifthMoveEvenAcrossStrokes) {
    // The 125 moves are split over two strokes: 60 leave 255 - 120 = 135, 64 more leave 7, and the
    // last one finishes the spot.
    fw::Sprite* dust = room.dust[0];
    grabTool(1);
    rubWithTip(dust, kBroomTip, 60);
    h.up(centreOf(room.broom));
    EXPECT_EQ(dust->getOpacity(), 255 - 2 * 60);  // a partly rubbed spot keeps its opacity
    h.wait(1);

    h.down(centreOf(room.broom));
    rubWithTip(dust, kBroomTip, kMovesPerSpot - 60 - 1);
    EXPECT_EQ(dust->getOpacity(), 7);
    EXPECT_FLOAT_EQ(room.dustArrows[0]->getScaleX(), 0.6f);
    // Other events may use the same sound, so the test compares with the count just before the
    // final move.
    const size_t bursts = effectCount("success_particle_4.mp3");

    rubWithTip(dust, kBroomTip, 1);
    EXPECT_EQ(dust->getOpacity(), 0);
    EXPECT_FLOAT_EQ(room.dustArrows[0]->getScaleX(), 0.f);
    EXPECT_TRUE(view->isDragging());  // two spots to go
    h.step();
    EXPECT_EQ(effectCount("success_particle_4.mp3"), bursts + 1);
    EXPECT_EQ(view->particleLayer->particlePos, dust->getPosition());

    // A finished spot takes no more rubbing, and is not finished again.
    rubWithTip(dust, kBroomTip, 10);
    h.step();
    EXPECT_EQ(dust->getOpacity(), 0);
    EXPECT_EQ(effectCount("success_particle_4.mp3"), bursts + 1);
}

// The tool's working tip, not the finger, has to be over a spot.
TEST_F(HomeCleanTest, ProbeAtTheToolsTipDecidesWhatIsRubbed) {
    for (int stage = 1; stage <= 3; ++stage) {
        SCOPED_TRACE(stage);
        // The previous round took 20 off its first spot, leaving 235. That spot is finished after
        // 115 of the 125 moves here, and the other 10 fall on a finished spot.
        if (stage > 1) cleanStage(stage - 1);
        Tool tool = toolOfStage(stage);
        fw::Sprite* spot = tool.spots[0];
        grabTool(stage);

        rubWithFinger(centreOf(spot), 10);
        // The tenth move has the finger 1 to the right of the centre, and the probe sits at the
        // finger plus the tip: for the broom, 150 below it.
        EXPECT_EQ(room.probe->getPosition(), (centreOf(spot) + fw::Vec2{1, 0} + tool.tip));
        // The check that follows means something only if the probe is clear of the spot while the
        // finger is on it, so that is made sure of first.
        ASSERT_FALSE(room.probe->getBoundingBox().intersectsRect(spot->getBoundingBox()))
            << spot->getTextureName() << " is so big that the tip reaches it from its own centre";
        EXPECT_EQ(spot->getOpacity(), 255);

        rubWithTip(spot, tool.tip, 10);
        EXPECT_EQ(spot->getOpacity(), 255 - 20);
        // The tool's own position is the finger's, not the tip's.
        EXPECT_EQ(tool.sprite->getPosition(), (centreOf(spot) + fw::Vec2{1, 0} - tool.tip));
        h.up(centreOf(tool.sprite));
        // The tool needs half a second to go home, where the next grab expects it.
        h.wait(0.6);
    }
}

// Looks for two spots of one stage that the probe can touch at once.
TEST_F(HomeCleanTest, OneStrokeRubsOverlappingSpotsTogether) {
    // The size after scaling, so that the probe can be placed on paper without moving the real
    // one.
    const fw::Size probe{room.probe->getContentSize().width * room.probe->getScaleX(),
                         room.probe->getContentSize().height * room.probe->getScaleY()};
    int stage = 0, first = 0, second = 0;
    fw::Vec2 between;
    for (int s = 1; s <= 3 && !stage; ++s) {
        Sprites spots = toolOfStage(s).spots;
        for (size_t a = 0; a < spots.size() && !stage; ++a)
            for (size_t b = a + 1; b < spots.size() && !stage; ++b) {
                fw::Rect ra = spots[a]->getBoundingBox(), rb = spots[b]->getBoundingBox();
                // The middle of the overlap, or of the gap when the spots do not meet. Spans 100
                // to 200 and 180 to 300 give (180 + 200) / 2 = 190; spans 100 to 200 and 220 to
                // 300 give (220 + 200) / 2 = 210.
                fw::Vec2 c{(std::max(ra.minX(), rb.minX()) + std::min(ra.maxX(), rb.maxX())) / 2,
                           (std::max(ra.minY(), rb.minY()) + std::min(ra.maxY(), rb.maxY())) / 2};
                fw::Rect at(c.x - probe.width / 2, c.y - probe.height / 2, probe.width, probe.height);
                if (at.intersectsRect(ra) && at.intersectsRect(rb)) {
                    // Stages count from 1, so setting the stage also ends all three loops, and 0
                    // after them means that no pair was found.
                    stage = s, first = static_cast<int>(a), second = static_cast<int>(b), between = c;
                }
            }
    }
    ASSERT_NE(stage, 0) << "no two spots of a stage lie close enough for one stroke";

    for (int s = 1; s < stage; ++s) cleanStage(s);
    Tool tool = toolOfStage(stage);
    grabTool(stage);
    // The finger stays on one point, and each touch move still counts as a rub for both spots: 255
    // - 2 · 124 = 7.
    for (int i = 0; i < kMovesPerSpot - 1; ++i) h.move(between - tool.tip);
    EXPECT_EQ(tool.spots[first]->getOpacity(), 7);
    EXPECT_EQ(tool.spots[second]->getOpacity(), 7);

    h.move(between - tool.tip);
    EXPECT_EQ(tool.spots[first]->getOpacity(), 0);
    EXPECT_EQ(tool.spots[second]->getOpacity(), 0);
    EXPECT_FLOAT_EQ(arrowsOf(stage)[first]->getScaleX(), 0.f);
    EXPECT_FLOAT_EQ(arrowsOf(stage)[second]->getScaleX(), 0.f);
    // Both count: the stage ends with the last of its other spots, at once when it has no others.
    Sprites others;
    // A further spot within the probe's reach may have been finished by the same stroke, so the
    // remaining ones are picked by their opacity.
    for (fw::Sprite* spot : tool.spots)
        if (spot->getOpacity() != 0) others.push_back(spot);
    for (size_t i = 0; i < others.size(); ++i) {
        const bool last = i + 1 == others.size();
        // The last spot is held back by one move to show that the stage does not change until it
        // is gone.
        rubWithTip(others[i], tool.tip, last ? kMovesPerSpot - 1 : kMovesPerSpot);
        if (last) {
            EXPECT_EQ(view->cleaningStage(), stage);
            rubWithTip(others[i], tool.tip, 1);
        }
    }
    EXPECT_EQ(view->cleaningStage(), stage + 1);
}

TEST_F(HomeCleanTest, RubbingSoundStartsAtMostEveryHalfSecond) {
    grabTool(1);
    rubWithFinger(kNowhere, 20);  // the tip is over no spot: silence
    EXPECT_EQ(effectCount("broom_stick.mp3"), 0u);

    // 120 moves leave the spot at 255 - 240 = 15, so it is still being rubbed at the end and the
    // sound is not cut short by a finished spot.
    rubWithTip(room.dust[0], kBroomTip, 120);
    auto plays = h.eventsWith("effect", "file", "broom_stick.mp3");
    ASSERT_GE(plays.size(), 3u);
    for (size_t i = 1; i < plays.size(); ++i) EXPECT_GE(plays[i].f - plays[i - 1].f, 30u);
    EXPECT_LE(plays.size(), 4u);
    // Each play is stopped half a second after it started, before the next one.
    auto stops = h.eventsOf("effectStop");
    // The last play is left out, as its stop may not be due yet.
    for (size_t i = 0; i + 1 < plays.size(); ++i) {
        bool stopped = false;
        // Matched by the id of the play and by the exact frame, 30 after its start, so that the
        // stop of another sound does not count.
        for (const auto& s : stops)
            stopped |= s.get("id") == plays[i].get("id") && s.f == plays[i].f + 30;
        EXPECT_TRUE(stopped) << "play " << i;
    }
}

TEST_F(HomeCleanTest, WipingToolsSwayWhileRubbingAndStraightenWhenLetGo) {
    grabTool(1);
    rubWithTip(room.dust[0], kBroomTip, 20);
    EXPECT_EQ(room.broom->getNumberOfRunningActions(), 0);  // the broom does not sway
    h.up(centreOf(room.broom));
    // Lets the broom get home before cleanStage grabs it again to finish the half-rubbed stage.
    h.wait(1);

    cleanStage(1);
    grabTool(2);
    rubWithTip(room.dirt[0], kFloorCleanerTip, 1);
    EXPECT_EQ(room.floorCleaner->getNumberOfRunningActions(), 1);
    // The sway reaches 10 degrees after 0.2 seconds and -10 after another 0.2.
    h.wait(0.2);
    EXPECT_FLOAT_EQ(room.floorCleaner->getRotation(), 10.f);
    h.wait(0.2);
    EXPECT_FLOAT_EQ(room.floorCleaner->getRotation(), -10.f);
    rubWithTip(room.dirt[0], kFloorCleanerTip, 5);
    EXPECT_EQ(room.floorCleaner->getNumberOfRunningActions(), 1);  // one sway, not one per move

    // The rotation is back at 0 at once on release, while the way home takes half a second.
    h.up({600, 600});
    EXPECT_FLOAT_EQ(room.floorCleaner->getRotation(), 0.f);
    h.wait(0.5);
    EXPECT_EQ(room.floorCleaner->getPosition(), (fw::Vec2{735, 228}));
    EXPECT_EQ(room.floorCleaner->getNumberOfRunningActions(), 0);
    EXPECT_FLOAT_EQ(room.floorCleaner->getRotation(), 0.f);
}

TEST_F(HomeCleanTest, BroomGoesHomeWithAnEaseWhenLetGoMidStroke) {
    grabTool(1);
    rubWithFinger({500, 500}, 3);
    h.up({500, 500});
    EXPECT_FALSE(view->isDragging());
    EXPECT_FALSE(h.eventsWith("log", "text", "Vec2(POSX*500,POSY*500)").empty());
    // 15 frames are a quarter of a second, half of the way home in time. The broom must not be
    // there yet, which rules out a jump; after another quarter it must be.
    h.step(15);
    EXPECT_NE(room.broom->getPosition(), (fw::Vec2{827, 315}));
    h.wait(0.25);
    EXPECT_EQ(room.broom->getPosition(), (fw::Vec2{827, 315}));
}

// ---- stage changes --------------------------------------------------------------------

TEST_F(HomeCleanTest, EachRubbingStageEndsOnceAndBringsInTheNextTool) {
    // Member pointers name the sprite and the arrows that a change brings in, so one loop can
    // check all three changes. After stage 3 what comes in is the basket instead of a tool.
    struct Change {
        int stage;
        fw::Sprite* Room::*next;
        fw::Vec2 nextHome;
        const char* voice;
        Sprites Room::*arrows;
    };
    const Change changes[] = {
        {1, &Room::floorCleaner, {735, 228}, kVoiceOvers[1], &Room::dirtArrows},
        {2, &Room::snowRemover, {308, 449}, kVoiceOvers[2], &Room::snowArrows},
        {3, &Room::basketFront, {667, 153}, kVoiceOvers[3], &Room::laundryArrows},
    };
    // The first voice-over starts at 4.5 seconds. It has to be in the log, because the loop takes
    // the latest play of the previous line.
    h.wait(5);  // the first voice-over is playing
    for (const Change& c : changes) {
        SCOPED_TRACE(c.stage);
        Tool tool = toolOfStage(c.stage);
        grabTool(c.stage);
        for (size_t i = 0; i + 1 < tool.spots.size(); ++i) rubWithTip(tool.spots[i], tool.tip, kMovesPerSpot);
        rubWithTip(tool.spots.back(), tool.tip, kMovesPerSpot - 1);
        // Read before the final move, so that the stop looked for below is that of the line which
        // was current when the stage ended.
        const std::string previousVoice = h.eventsWith("effect", "file", kVoiceOvers[c.stage - 1]).back().get("id");
        rubWithTip(tool.spots.back(), tool.tip, 1);
        // The moments below are counted from this frame.
        const uint64_t ended = frame();

        EXPECT_EQ(view->cleaningStage(), c.stage + 1);
        EXPECT_FALSE(view->isDragging());
        // Moves and the release of the finger that finished the stage change nothing.
        rubWithTip(tool.spots.back(), tool.tip, 3);
        h.up(centreOf(tool.sprite));
        EXPECT_FLOAT_EQ(tool.sprite->getRotation(), 0.f);
        // Touches may use up frames too, so those already gone are taken off: if 4 have passed, 26
        // of the 30 remain.
        h.step(fw::GameRunner::framesFor(0.5) - static_cast<int>(frame() - ended));
        EXPECT_EQ(tool.sprite->getOpacity(), 0);
        EXPECT_EQ(tool.sprite->getPosition(), fw::kParkingPoint);

        // One frame before 1.3 seconds nothing of the next stage may show; on the next frame its
        // tool, arrows and voice-over must all be there.
        h.step(fw::GameRunner::framesFor(1.3) - 1 - static_cast<int>(frame() - ended));
        EXPECT_TRUE(noneVisible(room.*c.arrows));
        EXPECT_EQ(effectCount(c.voice), 0u);
        h.step();
        EXPECT_EQ((room.*c.next)->getPosition(), c.nextHome);
        EXPECT_TRUE(allVisible(room.*c.arrows));
        auto voice = h.eventsWith("effect", "file", c.voice);
        ASSERT_EQ(voice.size(), 1u);
        EXPECT_FALSE(h.eventsWith("effectStop", "id", previousVoice).empty());

        // The faded tool cannot be taken up again, and the stage does not change twice.
        h.tap(centreOf(tool.sprite));
        // Longer than the 1.3 seconds a stage change takes to play out, so a second one would be
        // noticed.
        h.wait(3);
        EXPECT_EQ(view->cleaningStage(), c.stage + 1);
        EXPECT_EQ(effectCount(c.voice), 1u);
    }
}


// A finished tool still stands under the finger while it fades out. Taking it up again then
// must not send the game back to its stage: the last tool would leave stage 3 for good and
// no laundry could ever be picked up.
TEST_F(HomeCleanTest, FadingToolCannotBeTakenUpAgain) {
    for (int stage = 1; stage <= 3; ++stage) {
        SCOPED_TRACE(stage);
        Tool tool = toolOfStage(stage);
        grabTool(stage);
        for (fw::Sprite* spot : tool.spots) rubWithTip(spot, tool.tip, kMovesPerSpot);
        ASSERT_EQ(view->cleaningStage(), stage + 1);
        h.up(centreOf(tool.sprite));
        // The pick-up sound stands for a successful grab, so an unchanged count means that the
        // touch took nothing.
        const size_t grabs = effectCount("tool_select.mp3");

        fw::Vec2 onTool = centreOf(tool.sprite);
        // Without this the touch could miss the tool, and the test would pass without trying
        // anything.
        ASSERT_TRUE(tool.sprite->getBoundingBox().containsPoint(onTool));
        h.down(onTool);
        rubWithFinger(onTool + fw::Vec2{20, 20}, 2);
        h.up(onTool + fw::Vec2{20, 20});
        EXPECT_EQ(effectCount("tool_select.mp3"), grabs);
        EXPECT_EQ(view->cleaningStage(), stage + 1);
        h.wait(0.5);
        EXPECT_EQ(tool.sprite->getPosition(), fw::kParkingPoint);
    }
    // Leaves time for the laundry stage to open, which takes 1.3 seconds.
    h.wait(2);
    const fw::Vec2 onLaundry = grabPointFor(room.laundry, room.laundryArrows, 1);
    h.down(onLaundry);
    EXPECT_TRUE(view->isDragging());
    // The carried item's position becomes the finger's, wherever in the item the finger took hold.
    h.move(onLaundry + fw::Vec2{3, 3});
    EXPECT_EQ(room.laundry[0]->getPosition(), (onLaundry + fw::Vec2{3, 3})) << "laundry 1 is carried";
}

// ---- carrying -------------------------------------------------------------------------

struct CarryCase {
    int stage;
    fw::Vec2 dropAt;
    // The item jumps to fallFrom on the frame of the drop and is at fallTo half a second later,
    // when the burst appears at burstAt. Laundry falls from y 189 to 100.
    fw::Vec2 fallFrom, fallTo, burstAt;
    const char* dropSound;
};
// Lets the test framework name the case in its messages instead of printing its raw bytes.
void PrintTo(const CarryCase& c, std::ostream* os) { *os << "stage " << c.stage; }
const CarryCase kCarryCases[] = {
    {4, kInBasket, {669, 189}, {669, 100}, {669, 152}, "cloth_put.mp3"},
    {5, kInTrashCan, {307, 265}, {309, 100}, {309, 180}, "woosh-03.mp3"},
};

// Adds a parameter to the ordinary fixture, so each test below runs once for laundry and once for
// trash with the same helpers.
class HomeCleanCarryTest : public HomeCleanTest, public ::testing::WithParamInterface<CarryCase> {
protected:
    Sprites items() const { return GetParam().stage == 4 ? room.laundry : room.trash; }
    Sprites arrows() const { return GetParam().stage == 4 ? room.laundryArrows : room.trashArrows; }
    // Index counts from 1, as in the picture names.
    fw::Vec2 home(int index) const {
        return GetParam().stage == 4 ? room.laundryHomes[index - 1] : room.trashHomes[index - 1];
    }
    // Items put away, by the sound each makes as it drops in.
    size_t stored() const { return effectCount(GetParam().dropSound); }
};

TEST_P(HomeCleanCarryTest, ItemLetGoOutsideFliesHomeAndArrowsShowAgainAfterHalfASecond) {
    playUpToStage(GetParam().stage);
    Sprites all = arrows();
    ASSERT_TRUE(allVisible(all));
    const int index = 3;
    // Items 1 and 2 are still in play, so the touch has to avoid them to reach item 3.
    fw::Vec2 from = grabPointFor(items(), all, index);
    h.down(from);
    // Only the arrow of the item in hand is hidden; the others go on pointing.
    EXPECT_FALSE(all[index - 1]->isVisible());
    EXPECT_TRUE(all[0]->isVisible());
    h.move(kNowhere);
    EXPECT_EQ(items()[index - 1]->getPosition(), kNowhere);
    h.up(kNowhere);

    // The flight home and the return of the arrow end on the same frame, half a second after the
    // release; one frame earlier the arrow is still hidden.
    h.step(fw::GameRunner::framesFor(0.5) - 1);
    EXPECT_FALSE(all[index - 1]->isVisible());
    h.step();
    EXPECT_TRUE(allVisible(all));
    EXPECT_EQ(items()[index - 1]->getPosition(), home(index));
    EXPECT_EQ(stored(), 0u);
}

TEST_P(HomeCleanCarryTest, ItemDroppedOnTheContainerFallsInAndIsCountedOnce) {
    const CarryCase& c = GetParam();
    playUpToStage(c.stage);
    const int index = 2;
    fw::Sprite* item = items()[index - 1];
    h.down(grabPointFor(items(), arrows(), index));
    // Taken after the grab and before the drop, so that only the burst of this item is counted.
    const size_t bursts = effectCount("success_particle_4.mp3");
    // Moving over the container is enough to drop the item; the finger is still down when the drag
    // ends.
    h.move(c.dropAt);
    const uint64_t dropped = frame();
    EXPECT_FALSE(view->isDragging());
    EXPECT_EQ(item->getPosition(), c.fallFrom);
    EXPECT_FLOAT_EQ(arrows()[index - 1]->getScaleX(), 0.f);
    ASSERT_EQ(stored(), 1u);
    EXPECT_EQ(h.eventsWith("effect", "file", c.dropSound)[0].f, dropped);

    h.move(c.dropAt + fw::Vec2{5, 5});  // the finger is no longer carrying anything
    h.up(c.dropAt);
    // While it falls the item cannot be taken out and counted again.
    h.down(centreOf(item));
    h.move(c.dropAt);
    h.up(c.dropAt);
    EXPECT_EQ(stored(), 1u);

    // Steps to the frame before the half second, less the frames the touches above have used. The
    // burst must come on the next one.
    h.step(fw::GameRunner::framesFor(0.5) - static_cast<int>(frame() - dropped) - 1);
    EXPECT_EQ(effectCount("success_particle_4.mp3"), bursts);
    h.step();
    EXPECT_EQ(effectCount("success_particle_4.mp3"), bursts + 1);
    EXPECT_EQ(view->particleLayer->particlePos, c.burstAt);
    EXPECT_EQ(item->getPosition(), c.fallTo);
    EXPECT_FLOAT_EQ(item->getScaleX(), 0.f);
    // A flight home would take half a second, so after one second it would show.
    h.wait(1);
    EXPECT_EQ(item->getPosition(), c.fallTo);  // it does not fly home
    EXPECT_EQ(stored(), 1u);
}

// The last argument gives each case a readable name, Laundry or Trash, in place of its number.
INSTANTIATE_TEST_SUITE_P(LaundryAndTrash, HomeCleanCarryTest, ::testing::ValuesIn(kCarryCases),
                         [](const auto& info) { return info.param.stage == 4 ? "Laundry" : "Trash"; });

TEST_F(HomeCleanTest, LastLaundryTakesTheBasketAwayAndBringsTheTrashCan) {
    playUpToStage(4);
    Sprites items = room.laundry, arrows = room.laundryArrows;
    // Puts ten of the eleven away; the last is moved by hand so that the frame on which it drops
    // is known.
    for (int i = 1; i < kLaundryCount; ++i) carry(items, arrows, i, kInBasket);
    h.down(grabPointFor(items, arrows, kLaundryCount));
    h.move(kInBasket);
    const uint64_t last = frame();
    EXPECT_EQ(effectCount("cloth_put.mp3"), static_cast<size_t>(kLaundryCount));
    EXPECT_EQ(view->cleaningStage(), 5);
    h.up(kInBasket);

    // Steps to a moment counted from the last drop, not from the previous call, so the times must
    // go up: after at(1.0), at(1.3) steps on by 0.3 seconds.
    auto at = [&](double seconds) { h.step(fw::GameRunner::framesFor(seconds) - static_cast<int>(frame() - last)); };
    // The order checked is: at 1.0 the basket is still solid, at 1.3 it is gone, at 1.6 arrows and
    // voice-over start, and by 2.1 the trash can stands in its place.
    at(1.0);
    EXPECT_EQ(room.basketFront->getOpacity(), 255);
    EXPECT_EQ(room.trashCanBack->getPosition(), (fw::Vec2{-694, 165}));
    at(1.3);
    EXPECT_EQ(room.basketFront->getOpacity(), 0);
    EXPECT_EQ(room.basketBack->getOpacity(), 0);
    at(1.6);
    EXPECT_TRUE(allVisible(room.trashArrows));
    auto voice = h.eventsWith("effect", "file", kVoiceOvers[4]);
    ASSERT_EQ(voice.size(), 1u);
    EXPECT_EQ(voice[0].f, last + static_cast<uint64_t>(fw::GameRunner::framesFor(1.6)));
    at(2.1);
    EXPECT_EQ(room.trashCanBack->getPosition(), (fw::Vec2{306, 165}));
    EXPECT_EQ(room.trashCanFront->getPosition(), (fw::Vec2{306, 165}));
}

TEST_F(HomeCleanTest, LastTrashCelebratesOnceAndLeavesNothingToGrab) {
    playUpToStage(5);
    Sprites items = room.trash, arrows = room.trashArrows;
    for (int i = 1; i < kTrashCount; ++i) carry(items, arrows, i, kInTrashCan);
    EXPECT_TRUE(h.eventsWith("effect", "file", "success_particle_1.mp3").empty());
    h.down(grabPointFor(items, arrows, kTrashCount));
    h.move(kInTrashCan);
    const uint64_t last = frame();
    EXPECT_EQ(effectCount("woosh-03.mp3"), static_cast<size_t>(kTrashCount));
    // There is no stage 6: the number stays at 5, and the end shows in the settings panel and the
    // celebration.
    EXPECT_EQ(view->cleaningStage(), 5);
    EXPECT_EQ(view->settingsPanel->homeButton->getTag(), 10);
    EXPECT_EQ(view->settingsPanel->levelButton->getNumberOfRunningActions(), 2);  // moving out and pulsing
    h.up(kInTrashCan);

    // The celebration comes 30 frames after the last drop, along with the end of that item's fall.
    h.step(fw::GameRunner::framesFor(0.5) - static_cast<int>(frame() - last));
    auto sparkle = h.eventsWith("effect", "file", "success_particle_1.mp3");
    ASSERT_EQ(sparkle.size(), 1u);
    EXPECT_EQ(sparkle[0].f, last + 30);
    EXPECT_EQ(view->particleLayer->particlePos, (fw::Vec2{512, 384}));
    h.wait(1);
    EXPECT_EQ(room.trashCanFront->getOpacity(), 0);
    EXPECT_EQ(room.trashCanBack->getOpacity(), 0);
    EXPECT_EQ(view->settingsPanel->homeButton->getPosition(), (fw::Vec2{150, 720}));

    const size_t grabs = effectCount("tool_select.mp3");
    for (int i = 1; i <= kTrashCount; ++i) h.tap(room.trashHomes[i - 1]);
    // These are the resting places of the broom and the floor cleaner, a point 31 above that of
    // the snow remover, whose anchor is on its bottom edge, and the spot where the laundry ended
    // its fall.
    for (fw::Vec2 p : {fw::Vec2{827, 315}, fw::Vec2{735, 228}, fw::Vec2{308, 480}, fw::Vec2{669, 100}}) h.tap(p);
    EXPECT_EQ(effectCount("tool_select.mp3"), grabs);
    // Gives a second celebration or a change of scene time to happen before both are ruled out.
    h.wait(3);
    EXPECT_EQ(effectCount("success_particle_1.mp3"), 1u);
    EXPECT_EQ(h.runningSceneName(), "HomeCleanView");
    EXPECT_EQ(whichLevel, 2.f);
}

}  // namespace
