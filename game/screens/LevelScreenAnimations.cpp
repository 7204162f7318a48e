// The level map's decorative motion: breathing buttons, walking characters, the skater and the
// looping pictures. None of it touches the game's state.
#include <functional>

#include "engine/actions/Actions.h"
#include "game/kit/Path.h"
#include "game/kit/Place.h"
#include "game/screens/LevelScreen.h"

namespace {

using fw::ActionPtr;
using fw::Vec2;
using namespace fw::act;

// One breath lasts 6 s, so a million of them run for about 69 days: in practice without end.
constexpr unsigned kBreaths = 1000000;

// One walking figure. The position is in map coordinates and is scaled when the sprite is placed;
// the name is only a stem, so LS_Char1 becomes LS_Char1_1.png and LS_Char1_2.png.
struct MapCharacter {
    const char* name;  // LS_CharN_%d.png, pictures 1 and 2
    Vec2 pos;
    double frameTime;
};
const MapCharacter kCharacters[4] = {{"LS_Char1", {359, 267}, 0.5},
                                     {"LS_Char2", {829, 627}, 0.5},
                                     {"LS_Char3", {1614, 611}, 0.5},
                                     {"LS_Char4", {1725, 659}, 0.4}};
// Index into mapCharacters, which counts from 1; the matching row of kCharacters is therefore
// index 2.
constexpr int kSkater = 3;

struct SkaterPath {
    std::vector<Vec2> waypoints;
    Vec2 exit;  // below the screen
};
// Row path - 1 belongs to skater path 1, 2 or 3. The routes may differ in length, but all begin
// near the same spot, so any of them can follow the shared return glide.
const SkaterPath kSkaterPaths[3] = {
    {{{1567, 563}, {1524, 516}, {1529, 466}, {1588, 420}, {1607, 346}, {1701, 295}, {1786, 232}, {1803, 145}},
     {1622, -200}},
    {{{1567, 563}, {1524, 516}, {1529, 466}, {1588, 420}, {1601, 340}, {1484, 266}, {1439, 244}, {1481, 189},
      {1463, 126}, {1509, 102}},
     {1480, -200}},
    {{{1571, 543}, {1505, 541}, {1508, 493}, {1438, 434}, {1342, 446}, {1274, 423}, {1297, 371}, {1262, 310},
      {1302, 278}, {1258, 236}, {1342, 213}, {1327, 171}, {1374, 114}},
     {1319, -200}},
};
// Back at the top edge, the skater glides down to where every path starts.
const Vec2 kSkaterReentry{1600, 766};
// The last point, {1607, 595}, lies a short step from the first waypoint of every path, which
// hides the join between two runs.
const Vec2 kSkaterReturn[3] = {{1607, 693}, {1558, 647}, {1607, 595}};

// A picture loop, built for one node (its current position is known when it is set up).
// `scaled` turns a map position into a layer position.
using LoopMaker = std::function<ActionPtr(fw::Node* node, const std::function<Vec2(Vec2)>& scaled)>;

// One entry animates one part of a group. The group counts from 1 and the part from 0, so {1, 1}
// is the picture LS_Lvl1_2.png.
struct PictureLoop {
    int group;
    size_t part;  // 0-based
    LoopMaker make;
    bool startsHidden = false;
};

// Both moves have absolute targets taken from the position at set-up, so the picture comes back to
// the same spot each time and never drifts. The node must already be in its place when this is
// called.
ActionPtr shake(fw::Node* node, double step) {
    Vec2 at = node->getPosition();
    return repeatForever(sequence(moveTo(step, {at.x - 1, at.y + 2}), moveTo(step, at)));
}

// Parts 3–6 of group 4 drop down one after another, part k after k s.
PictureLoop slidingPart(size_t part) {
    // The wait is part of every round, not just the first. Index 2 waits 3 s and repeats every 3.5
    // s, index 5 waits 6 s and repeats every 6.5 s, so the parts gradually shift against each
    // other.
    const double wait = static_cast<double>(part + 1);
    return {4, part,
            [wait](fw::Node*, const auto& scaled) {
                // The part is put back at the top while still hidden and shown only then, so the
                // jump back up is not seen. The wait is captured by value because the maker runs
                // after this function has returned.
                return repeatForever(sequence(delay(wait), place(scaled({944, 679})), show(),
                                              moveTo(0.5, scaled({946, 578})), hide()));
            },
            true};
}

// Builds the table afresh on each call. Groups 3 and 6 have no entry and stand still.
std::vector<PictureLoop> pictureLoops() {
    return {
        {1, 1,
         [](fw::Node* n, const auto&) {
             // Jumping to its own position makes the picture hop on the spot.
             return repeatForever(sequence(jumpTo(0.8, n->getPosition(), 50, 1), delay(2.0)));
         }},
        {2, 3,
         [](fw::Node*, const auto& scaled) {
             // Two trips of 1 s each and a rest of 2 s make a 4 s round. It ends on {811, 263},
             // the part's place in the group table, so the rest is spent at home.
             return repeatForever(sequence(moveTo(0.5, scaled({775, 306})), moveTo(0.5, scaled({811, 263})),
                                           moveTo(0.5, scaled({775, 306})), moveTo(0.5, scaled({811, 263})),
                                           delay(2.0)));
         }},
        {2, 4,
         [](fw::Node*, const auto& scaled) {
             // Each call builds new actions, so the two nods in the sequence are separate objects.
             // A round takes 2.5 + 2 × 0.6 = 3.7 s.
             auto nod = [&] {
                 return sequence(spawn(moveTo(0.3, scaled({826, 270})), rotateTo(0.3, -20.f)),
                                 spawn(moveTo(0.3, scaled({801, 273})), rotateTo(0.3, 0.f)));
             };
             return repeatForever(sequence(delay(2.5), nod(), nod()));
         }},
        {4, 0, [](fw::Node* n, const auto&) { return shake(n, 0.08); }},
        slidingPart(2),
        slidingPart(3),
        slidingPart(4),
        slidingPart(5),
        {5, 0, [](fw::Node* n, const auto&) { return shake(n, 0.1); }},
        {5, 1, [](fw::Node* n, const auto&) { return shake(n, 0.1); }},
        {7, 0,
         [](fw::Node*, const auto&) {
             return repeatForever(
                 sequence(easeBounceOut(scaleTo(0.2, 1.05f, 1.1f)), scaleTo(2.0, 0.95f), delay(0.0)));
         }},
        {8, 2,
         [](fw::Node*, const auto& scaled) {
             // The target equals this part's place in the group table, so this too is a hop on the
             // spot.
             return repeatForever(sequence(jumpTo(0.8, scaled({1902, 369}), 80, 1), delay(1.0)));
         }},
        {9, 0,
         [](fw::Node*, const auto&) {
             // Width and height trade their factors, so the picture flattens as it widens.
             return repeatForever(sequence(scaleTo(1.5, 0.95f, 1.05f), scaleTo(1.5, 1.05f, 0.95f)));
         }},
        {10, 0,
         [](fw::Node*, const auto&) {
             return repeatForever(sequence(scaleTo(0.8, 1.1f, 1.f), scaleTo(0.8, 1.f, 1.f)));
         }},
        {11, 0,
         [](fw::Node*, const auto&) {
             // The reverse has to be made before the sequence is built, because flip is moved into
             // it and can't be used afterwards.
             auto flip = orbitCamera(2.0, 1, 0, 0, 180, 0, 0);
             auto flipBack = flip->reverse();
             return repeatForever(sequence(std::move(flip), std::move(flipBack), delay(1.0)));
         }},
        {12, 0,
         [](fw::Node*, const auto&) {
             return repeatForever(sequence(rotateTo(0.5, -20.f), rotateTo(0.5, 0.f), delay(1.0)));
         }},
    };
}

}  // namespace

// Needs the buttons, characters, pictures and dark copies to exist already. It must also run
// before init hides the dark copies of opened levels, since that step stops the loops started
// here.
void LevelScreen::startAnimations() {
    startButtonBreathing();
    startPictureLoops();
    skaterPath1();
}

void LevelScreen::startButtonBreathing() {
    for (fw::Sprite* button : {homeButton, moreAppsButton})
        button->runAction(repeat(sequence(scaleTo(3.0, 0.95f, 1.05f), scaleTo(3.0, 1.05f, 0.95f)), kBreaths));
}

void LevelScreen::addCharacters() {
    for (int i = 1; i <= 4; ++i) {
        const MapCharacter& c = kCharacters[i - 1];
        const std::string first = std::string(c.name) + "_1.png";
        const std::string second = std::string(c.name) + "_2.png";
        fw::Sprite* character = fw::Sprite::create(first);
        character->setScale(scaleX, scaleY);
        character->setPosition(c.pos.x * scaleX, c.pos.y * scaleY);
        mapLayer->addChild(character);
        // The sprite already shows the first picture, so the animation starts with the second.
        character->runAction(repeatForever(animate({second, first}, c.frameTime)));
        mapCharacters[i] = character;
    }
}

void LevelScreen::startPictureLoops() {
    auto scaled = [this](Vec2 p) { return Vec2{p.x * scaleX, p.y * scaleY}; };
    // The makers take a std::function, so the lambda is wrapped once here instead of at every
    // call.
    std::function<Vec2(Vec2)> toLayer = scaled;
    for (const PictureLoop& loop : pictureLoops()) {
        std::vector<fw::Sprite*> targets{levelPictures[loop.group][loop.part]};
        // Groups 1–3 have an empty dark list, so only the picture itself is animated. Elsewhere
        // the dark copy gets the same loop at the same moment and stays on top of its picture.
        if (loop.part < darkPictures[loop.group].size()) targets.push_back(darkPictures[loop.group][loop.part]);
        for (fw::Sprite* target : targets) {
            if (loop.startsHidden) target->setVisible(false);
            // The maker is called once per target, giving each sprite its own action built from
            // its own position.
            target->runAction(loop.make(target, toLayer));
        }
    }
}

void LevelScreen::skaterPath1() { runSkaterPath(1); }
void LevelScreen::skaterPath2() { runSkaterPath(2); }
void LevelScreen::skaterPath3() { runSkaterPath(3); }

// Queues one complete round: down the route, off the bottom, back in at the top and down to the
// start. Path must be 1, 2 or 3, as it picks the table row.
void LevelScreen::runSkaterPath(int path) {
    const SkaterPath& route = kSkaterPaths[path - 1];
    kit::Path steps;
    // The return glide of the round before leaves the skater at scale 0.9, so each round first
    // sets 1 again in no time.
    steps.then(scaleTo(0, 1.f)).through(route.waypoints, 0.5).moveTo(route.exit, 1.0);
    // The jump to the top happens while the skater is below the screen, and the smaller scale is
    // set before the glide begins.
    steps.then(place(kit::toLayer(kSkaterReentry))).then(scaleTo(0, 0.9f)).through(kSkaterReturn, 0.5);
    // The last step starts the next round, so the chain keeps itself going. Path is captured by
    // value because the callback runs long after this function has ended.
    steps.then(callFunc([this, path] {
        switch (path) {
            case 1: skaterPath2(); break;
            case 2: skaterPath3(); break;
            default: skaterPath1(); break;
        }
    }));
    // Runs beside the endless two-picture animation from addCharacters, which changes the picture
    // and not the place.
    mapCharacters[kSkater]->runAction(steps.done());
}
