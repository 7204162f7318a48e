#pragma once
// The game's process-wide state: a few plain globals, touched only on the main thread and
// never stored. Every launch starts from the initial values.

// Screen code, always compared exactly: 0 title, 13 level map, 1–10 the levels, 1.2 cookie
// baking, 5.2 tree decorating. Set and compared only through the codes below.
extern float whichLevel;
// The level chosen last on the map; index into isAdSeen.
extern int LevelNo;
// Entry L: the rewarded video that unlocks level L was watched since launch (4–10 used).
extern bool isAdSeen[20];
// Scroll position of the level map, in design units.
extern float lvlPosX;
// The level map has been built since launch.
extern bool isLevelLoaded;
// The loading scene has been shown since launch.
extern bool isGameLoaded;
// Which pair of story titles the story book shows.
extern int whichStory;

namespace game {

inline constexpr float kTitleCode = 0.f;
inline constexpr float kMapCode = 13.f;
inline constexpr float kCookieBakingCode = 1.2f;
inline constexpr float kTreeDecoratingCode = 5.2f;
// The code of the first scene of level 1–10.
inline constexpr float levelCode(int level) { return static_cast<float>(level); }

// Back to the launch values (a new launch in tests).
void resetGameState();
}  // namespace game
