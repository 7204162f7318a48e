#pragma once
// Where things are in the kitchen and how each step of the bake plays, in design units of
// the 1024 × 768 frame unless marked as window pixels or unscaled. Numbered tables count
// from 1 (tools, cookies, yolks), as the bake numbers them; index 0 is unused or says so.
#include <array>

#include "engine/base/Types.h"

namespace cookie {

inline constexpr int kToolCount = 8;
inline constexpr int kCookieCount = 8;
inline constexpr int kEggCount = 3;
// The spoon and the plucker come back once more after the eighth cookie; that trip ends them.
inline constexpr int kLastTrip = kCookieCount + 1;

// ---- what the player carries, in the order a touch tests them ------------------------

enum class Carried { Tool, Blender, Egg, Spoon, Plate, Tray, Plucker };

// ---- the hint arrow --------------------------------------------------------------------

enum class Hint {
    None,
    NewTool,      // a new tool is waiting
    OverBowl,     // a tool, the blender or the spoon is carried
    Blender,      // the blender is waiting
    Eggs,         // the eggs are waiting
    SmallBowl,    // an egg is carried
    Spoon,        // the spoon is waiting
    RightOfOven,  // the hot tray is carried
    Plate,        // the baking plate is waiting
    IntoOven,     // the baking plate is carried
    Plucker,      // the plucker is waiting
    ToCookies,    // the plucker is carried
};
inline constexpr fw::Vec2 kHintPositions[] = {
    {},         {595, 326}, {243, 368}, {663, 348}, {861, 313}, {625, 318},
    {969, 224}, {750, 382}, {769, 489}, {251, 352}, {952, 185}, {743, 375},
};
constexpr fw::Vec2 hintPosition(Hint hint) { return kHintPositions[static_cast<int>(hint)]; }
inline constexpr fw::Vec2 kArrowStart{305, 546};
inline constexpr fw::Vec2 kArrowBob{10, 20};  // from its place out and back, window pixels
inline constexpr float kArrowScale = 0.6f;
inline constexpr float kArrowRotation = 30;

// ---- the voice-overs and effects --------------------------------------------------------

enum class Line { None, Butter, Flour, Mix, Eggs, Oven };
inline constexpr const char* kLines[] = {
    "",
    "1 Drop butter into the bowl.mp3",
    "2 Add some flour.mp3",
    "3 Now, mix the batter.mp3",
    "4 Put some eggs into the bowl.mp3",
    "5 Put the plate into the oven.mp3",
};
constexpr const char* lineFile(Line line) { return kLines[static_cast<int>(line)]; }

inline constexpr const char* kGrabSound = "tool_select.mp3";
inline constexpr const char* kMixerSound = "mixer.mp3";  // loops until the next step begins
inline constexpr const char* kCrackSound = "crack_egg.mp3";
inline constexpr const char* kPickUpSound = "spoon_pickup.mp3";  // the spoon's and the plucker's
inline constexpr const char* kOvenCloseSound = "oven_close.mp3";
inline constexpr const char* kOvenDoneSound = "oven_done.mp3";

// ---- the room ---------------------------------------------------------------------------

// Where objects wait to the right (or, minus it, the left) of the kitchen before they
// slide in; window pixels added after scaling.
inline constexpr fw::Vec2 kOffRight{1000, 0};

// The bowl stands 352 window pixels left of its design place, and so do the first three
// ingredients, which lie in its back half.
inline constexpr float kBowlShift = 352;
inline constexpr fw::Vec2 kBowlBack{525 - kBowlShift, 234};
inline constexpr fw::Vec2 kBowlFront{527 - kBowlShift, 216};
inline constexpr fw::Vec2 kBatter{176, 248};

// Drop squares, by their lower-left corner; the side is in window pixels, not scaled.
inline constexpr float kDropSide = 100;
inline constexpr fw::Vec2 kIntoBowl{185, 344};
inline constexpr fw::Vec2 kIntoSmallBowl{516, 312};
inline constexpr fw::Vec2 kIntoOven{230, 279};
inline constexpr fw::Vec2 kOutOfOven{878, 267};
inline constexpr fw::Vec2 kOntoCookies{736, 307};

// Local z-orders: the bowl front and the oven over what lies in them, the baking plate and
// the tray over the oven while carried, the tools of the second half over everything but
// the arrow.
inline constexpr int kBowlFrontZ = 5;
inline constexpr int kCarriedZ = 6;
inline constexpr int kPlateCookieZ = 10;
inline constexpr int kTopToolZ = 15;
inline constexpr int kArrowZ = 30;

// ---- steps 1–12: the tools, the mixes and the eggs -------------------------------------

struct Tool {
    fw::Vec2 rest;       // where the tool waits for the player
    fw::Vec2 throwFrom;  // where its ingredient starts to fall
    fw::Vec2 throwTo;    // and where it lands in the bowl
    fw::Vec2 inBowl;     // what it leaves in the bowl
    float inBowlShift;   // window pixels: the first three lie in the bowl's back half
    float pourAngle;     // the bottle and the jug tip further than the rest
    const char* sound;
};
inline constexpr Tool kTools[kToolCount + 1] = {
    {},
    {{553, 203}, {286, 412}, {170, 238}, {527, 238}, -kBowlShift, -40, "add_butter.mp3"},
    {{544, 231}, {281, 383}, {176, 248}, {525, 254}, -kBowlShift, -40, "add_flour.mp3"},
    {{544, 231}, {277, 383}, {176, 242}, {525, 254}, -kBowlShift, -40, "add_flour.mp3"},
    {{520, 230}, {244, 351}, {177, 251}, {176, 248}, 0, -40, "add_flour.mp3"},
    {{544, 231}, {268, 381}, {175, 248}, {176, 248}, 0, -40, "add_flour.mp3"},
    {{544, 231}, {247, 393}, {180, 270}, {176, 248}, 0, -70, "drop_sound.mp3"},
    {{544, 231}, {222, 336}, {180, 270}, {176, 248}, 0, -70, "add_flour.mp3"},
    {{544, 231}, {279, 394}, {178, 268}, {170, 260}, 0, -40, "add_flour.mp3"},
};
inline constexpr int kLastToolInFront = 8;       // its ingredient lies over the others
inline constexpr fw::Vec2 kPourPoint{322, 390};  // over the bowl

inline constexpr fw::Vec2 kBlenderRest{561, 241};
// Its round about the bowl, twice.
inline constexpr fw::Vec2 kStirPath[] = {{295, 318}, {243, 306}, {162, 340}, {233, 338},
                                         {295, 318}, {243, 306}, {162, 340}, {233, 338}};

// A mix: the bowl's ingredients 1..hiddenUpTo vanish under the batter, which plays its
// frames once and keeps the last.
struct Mix {
    int hiddenUpTo;
    std::array<const char*, 6> batterFrames;
};

inline constexpr fw::Vec2 kCarton{835, 204};
inline constexpr fw::Vec2 kSmallBowl{520, 230};
inline constexpr fw::Vec2 kYolks[kEggCount + 1] = {{}, {524, 208}, {549, 223}, {462, 231}};
inline constexpr fw::Vec2 kBeatenEggs{523, 227};
// A dropped egg is lifted and brought down over the small bowl before it cracks.
inline constexpr fw::Vec2 kEggLift[] = {{605, 314}, {605, 256}, {519, 296}};
inline constexpr fw::Vec2 kWhiskAbove{510, 424};
inline constexpr fw::Vec2 kWhiskStroke[] = {{567, 292}, {522, 282}, {474, 302}, {517, 323}};
inline constexpr int kWhiskStrokes = 12;

// ---- steps 13–16: the dough, the oven and serving --------------------------------------

inline constexpr fw::Vec2 kPlate{742, 297};
inline constexpr fw::Vec2 kSpoon{898, 151};
inline constexpr fw::Vec2 kScoopPoint{231, 318};  // in the bowl
inline constexpr float kSpoonTilt = -40;
inline constexpr fw::Vec2 kDoughOnPlate{260, 155};  // unscaled, in the plate's coordinates
inline constexpr fw::Vec2 kOven{246, 292};
inline constexpr fw::Vec2 kTray{227, 269};
inline constexpr fw::Vec2 kOvenDoor{229, 286};
inline constexpr fw::Vec2 kServingPlate{258, 250};
inline constexpr fw::Vec2 kOnServingPlate{246, 149};  // unscaled, in the plate's coordinates
inline constexpr fw::Vec2 kPlucker{910, 149};
inline constexpr fw::Vec2 kColourSpoon{502, 329};
inline constexpr fw::Vec2 kCreamCone{428, 240};

// Per cookie n: where the spoon drops its dough, where the cookie lies on the baking plate,
// where the plucker picks it up, where it puts it down and where it lies on the serving
// plate. The tools' targets are off the cookies' own places because each picture holds its
// cookie away from its centre.
struct Cookie {
    fw::Vec2 scoop, onBakingPlate, pick, place, served;
};
inline constexpr Cookie kCookies[kCookieCount + 1] = {
    {},
    {{673, 411}, {601, 356}, {652, 330}, {176, 289}, {122, 311}},
    {{768, 413}, {685, 356}, {743, 331}, {264, 280}, {206, 311}},
    {{865, 421}, {788, 359}, {841, 334}, {365, 288}, {309, 314}},
    {{972, 413}, {889, 358}, {948, 337}, {471, 296}, {410, 313}},
    {{686, 299}, {602, 248}, {659, 212}, {183, 175}, {123, 203}},
    {{764, 292}, {691, 233}, {745, 217}, {259, 166}, {212, 188}},
    {{867, 303}, {786, 242}, {841, 230}, {350, 183}, {307, 197}},
    {{961, 297}, {882, 241}, {931, 220}, {457, 176}, {403, 196}},
};

// The finale: the colour goes on under the spoon, the cream under the cone that follows.
inline constexpr fw::Vec2 kColourStrokes[] = {{502, 329}, {340, 242}, {196, 333}, {334, 384}, {502, 329}};
inline constexpr fw::Vec2 kCreamStrokes[] = {{428, 240}, {126, 228}, {139, 344}, {416, 355}};
inline constexpr float kCelebrationDelay = 5.5f;  // once the colour and the cream are on

// ---- what the player drags ---------------------------------------------------------------

// One row per thing the player can drag, in the order a touch tests them: where the arrow
// points while it is carried (hint), where it must go (drop), and where the arrow points
// again when it is let go too early (letGo), at once or half a second later, while it goes
// home (a design point; the tool goes to its own rest, the egg back into the carton).
struct Drag {
    Carried what;
    Hint hint = Hint::OverBowl;
    fw::Vec2 drop = kIntoBowl;
    Hint letGo;
    bool hintAtOnce = false;
    fw::Vec2 home{};
};
inline constexpr Drag kDrags[] = {
    {.what = Carried::Tool, .letGo = Hint::NewTool},
    {.what = Carried::Blender, .letGo = Hint::Blender, .home = kBlenderRest},
    {.what = Carried::Egg, .hint = Hint::SmallBowl, .drop = kIntoSmallBowl, .letGo = Hint::Eggs, .hintAtOnce = true},
    {.what = Carried::Spoon, .letGo = Hint::Spoon, .home = kSpoon},
    {.what = Carried::Plate, .hint = Hint::IntoOven, .drop = kIntoOven, .letGo = Hint::Plate, .home = kPlate},
    {.what = Carried::Tray, .hint = Hint::RightOfOven, .drop = kOutOfOven, .letGo = Hint::IntoOven, .home = kTray},
    {.what = Carried::Plucker, .hint = Hint::ToCookies, .drop = kOntoCookies, .letGo = Hint::Plucker, .home = kPlucker},
};
inline constexpr double kGoHomeSeconds = 0.5;
inline constexpr float kHintAfterRelease = 0.5f;

// ---- the steps -----------------------------------------------------------------------------

// How long after the step before ended a step's things come in (a tool comes in, the rest
// slides in), the arrow points at them and the step's line is said.
struct Timing {
    double comesIn;
    float hint;
    float line;
};
inline constexpr Timing kAtStart{0.5, 1.3f, 0.5f};
inline constexpr Timing kAfterTool{3.5, 4.3f, 4.3f};
inline constexpr Timing kAfterMix{3, 3.8f, 3.8f};      // and after the spoon
inline constexpr Timing kWhileWhisking{2.4, 3.2f, 0};  // counted from the start of the whisking
inline constexpr Timing kAfterTray{0.6, 1.4f, 0};
inline constexpr float kLineAfterArrival = 0.8f;

inline constexpr Mix kFirstMix{
    3, {"BowlMixer1.png", "BowlMixer2.png", "BowlMixer3.png", "BowlMixer1.png", "BowlMixer3.png", "BowlMixer2.png"}};
inline constexpr Mix kSecondMix{
    5, {"BowlMixer4.png", "BowlMixer5.png", "BowlMixer4.png", "BowlMixer5.png", "BowlMixer4.png", "BowlMixer6.png"}};
inline constexpr Mix kThirdMix{
    8, {"BowlMixer4.png", "BowlMixer5.png", "BowlMixer4.png", "BowlMixer5.png", "BowlMixer4.png", "BowlMixer7.png"}};

// One row per step of the bake, in the order of play: what the player drags in it, and
// how it begins once the step before is over.
struct Step {
    Carried drags;
    int tool = 0;  // a tool step's tool
    Mix mix{};     // a mix step's batter
    Timing timing = kAfterTool;
    Hint hint = Hint::NewTool;
    Line line = Line::None;
    Line lineOnArrival = Line::None;  // said kLineAfterArrival after the tool has come in
    bool stopsMixer = false;          // the mix before whirrs until the arrow points
    bool replacesEggBowls = false;    // the tool stands, without sliding, where the beaten eggs were
};

inline constexpr Step kSteps[] = {
    {.drags = Carried::Tool, .tool = 1, .timing = kAtStart, .line = Line::Butter},
    {.drags = Carried::Tool, .tool = 2},
    {.drags = Carried::Tool, .tool = 3},
    {.drags = Carried::Blender, .mix = kFirstMix, .hint = Hint::Blender, .line = Line::Mix},
    {.drags = Carried::Egg, .timing = kAfterMix, .hint = Hint::Eggs, .line = Line::Eggs, .stopsMixer = true},
    {.drags = Carried::Tool, .tool = 4, .timing = kWhileWhisking, .replacesEggBowls = true},
    {.drags = Carried::Tool, .tool = 5, .lineOnArrival = Line::Flour},
    {.drags = Carried::Tool, .tool = 6},
    {.drags = Carried::Tool, .tool = 7},
    {.drags = Carried::Blender, .mix = kSecondMix, .hint = Hint::Blender, .line = Line::Mix},
    {.drags = Carried::Tool, .tool = 8, .timing = kAfterMix, .stopsMixer = true},
    {.drags = Carried::Blender, .mix = kThirdMix, .hint = Hint::Blender, .line = Line::Mix},
    // The baking plate slides in with the spoon, locked until the dough is on it.
    {.drags = Carried::Spoon, .timing = kAfterMix, .hint = Hint::Spoon, .stopsMixer = true},
    // The bowl has gone; the oven slides in.
    {.drags = Carried::Plate, .timing = kAfterMix, .hint = Hint::Plate, .line = Line::Oven},
    // The tray is ready when the bake is over; nothing points at it.
    {.drags = Carried::Tray, .hint = Hint::None},
    // The serving plate slides in with the plucker.
    {.drags = Carried::Plucker, .timing = kAfterTray, .hint = Hint::Plucker},
};
inline constexpr int kStepCount = static_cast<int>(std::size(kSteps));

// The step of tool k and the mix that may follow it (0: none follows).
constexpr int stepOfTool(int k) {
    for (int n = 1; n <= kStepCount; ++n)
        if (kSteps[n - 1].tool == k) return n;
    return 0;
}
constexpr int mixAfterTool(int k) {
    int n = stepOfTool(k);
    return n != 0 && n < kStepCount && kSteps[n].drags == Carried::Blender ? n + 1 : 0;
}
constexpr int stepOf(Carried carried) {
    for (int n = 1; n <= kStepCount; ++n)
        if (kSteps[n - 1].drags == carried) return n;
    return 0;
}

}  // namespace cookie
