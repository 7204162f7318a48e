#pragma once
// The postcard to Santa: where the card, its pictures, the two side panels, the thumbnails
// and the text pop-up are, in design units of the 1024 × 768 frame, and how the panels move.
// The side panels' own positions are window points (they are layers).
#include <array>

#include "engine/base/Types.h"
#include "game/kit/picker/PickerRules.h"

namespace invitation {

// ---- the card ---------------------------------------------------------------------------
inline constexpr fw::Vec2 kCardPosition{610, 411};
inline constexpr fw::Vec2 kLinesPosition{793, 359};
inline constexpr fw::Vec2 kStampsPosition{808, 557};

// The four kinds of decoration, numbered 1–4 as the panel shows them.
enum Kind { kBorder = 1, kLettering = 2, kCharacter = 3, kClipart = 4 };
inline constexpr int kKinds = 4;

struct KindLook {
    const char* cardPattern;   // the picture on the card, %d = item
    fw::Vec2 cardPosition;
    const char* thumbPattern;  // its thumbnail, %d = item
};
inline constexpr KindLook kKindLooks[kKinds + 1] = {
    {},
    {"border_%d.png", {610, 411}, "thumbborder_%d.png"},
    {"text_%d.png", {430, 591}, "thumbtext_%d.png"},
    {"char_%d.png", {425, 344}, "thumbchar_%d.png"},
    {"clipart_%d.png", {812, 469}, "thumbclipart_%d.png"},
};

// The rules' view of the kinds: counts and the free even items (border 8 is never locked).
inline constexpr picker::PickerCategory kKindRules[kKinds] = {
    {9, {8, 0, 0, 0}, "thumbborder_%d.png", 0, "IV_Icon1.png", {71, 574}},
    {9, {}, "thumbtext_%d.png", 0, "IV_Icon2.png", {70, 457}},
    {9, {}, "thumbchar_%d.png", 0, "IV_Icon3.png", {69, 341}},
    {6, {}, "thumbclipart_%d.png", 0, "IV_Icon4.png", {71, 203}},
};

// ---- the side panels ----------------------------------------------------------------------
inline constexpr const char* kPanelImage = "Invitation_panel.png";
inline constexpr fw::Vec2 kPanelPosition{87, 380};
inline constexpr const char* kKindIconPattern = "IV_Icon%d.png";
inline constexpr float kPanelAwayX = -500;  // window points
inline constexpr float kPanelMoveSeconds = 0.5f;

inline constexpr fw::Vec2 kCloseButtonPosition{139, 643};
inline constexpr float kCloseButtonScale = 0.8f;
inline constexpr fw::Vec2 kHeaderIconPosition{71, 574};
inline constexpr fw::Vec2 kNextPosition{65, 120};
inline constexpr fw::Vec2 kPrevPosition{67, 645};

// Nine thumbnails, three a page; thumbnail k stands in row (k − 1) mod 3, top first.
inline constexpr int kThumbs = 9;
inline constexpr int kThumbsPerPage = 3;
inline constexpr std::array<fw::Vec2, kThumbsPerPage> kThumbRows = {{{70, 457}, {69, 341}, {71, 203}}};

inline constexpr float kBounceRest = 0.2f;  // a page button's press keeps it busy this much longer

// ---- voices -------------------------------------------------------------------------------
inline constexpr float kEntrySoundDelay = 0.5f;
inline constexpr float kPraiseDelay = 0.5f;
inline constexpr int kFirstPraiseStep = 4;  // steps 4–8 are drawn; 6–8 say nothing
inline constexpr int kLastPraiseStep = 8;

// ---- the text lines and the pop-up -----------------------------------------------------
inline constexpr const char* kTapToAddText = "Tap To Add Text";
inline constexpr const char* kCardFont = "DancingScript-Regular.otf";
inline constexpr float kCardFontSize = 30;
inline constexpr fw::Color3B kCardTextColour{0, 54, 136};
inline constexpr fw::Vec2 kNameLabelPosition{750, 384};
// The message line's place is given as a design point plus a shift in window points.
inline constexpr fw::Vec2 kMessageLabelPosition{810, 291};
inline constexpr fw::Vec2 kMessageLabelShift{30, 3};
inline constexpr fw::Size kMessageBox{260, 115};

inline constexpr fw::Vec2 kPopupPosition{554, 412};
inline constexpr fw::Vec2 kPopupClosePosition{845, 623};
inline constexpr std::array<fw::Vec2, 2> kPopupSocks = {{{811, 477}, {804, 331}}};
inline constexpr float kPopupSeconds = 0.5f;
inline constexpr float kPopupVoiceDelay = 0.3f;

inline constexpr float kFieldFontSize = 50;
inline constexpr fw::Vec2 kNameFieldPosition{483, 480};
inline constexpr fw::Size kNameFieldArea{470, 70};
inline constexpr int kNameMaxLength = 14;
inline constexpr fw::Vec2 kMessageFieldPosition{543, 268};
inline constexpr fw::Size kMessageFieldArea{470, 170};
inline constexpr float kMessageWrapWidth = 370;
inline constexpr int kMessageMaxLength = 50;
inline constexpr fw::Size kFieldTouchSize{200, 100};
// While the message is typed the pop-up stands this far higher, above the keyboard.
inline constexpr float kKeyboardLift = 200;

}  // namespace invitation
