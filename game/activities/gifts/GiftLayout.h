#pragma once
// Where things are in the gift-unwrapping room and how the unwrapping is timed, in design
// units of the 1024 × 768 frame unless marked unscaled.
#include "engine/base/Types.h"

namespace giftview {

inline constexpr int kBoxDesigns = 4;
inline constexpr int kPresents = 12;

// The room.
inline constexpr fw::Vec2 kWindow{801, 625};
inline constexpr fw::Vec2 kLights{514, 406};
inline constexpr int kLightFrames = 8;
inline constexpr float kLightFrameSeconds = 0.1f;
inline constexpr fw::Vec2 kBell{513, 739};
inline constexpr fw::Vec2 kGiftPile{923, 293};
inline constexpr fw::Vec2 kCarpet{521, 163};

// Santa, in his layer, which slides in from −800 (unscaled) after 0.5 s in 0.8 s.
inline constexpr float kSantaStartX = -800;
inline constexpr float kSantaSlideDelay = 0.5f;
inline constexpr float kSantaSlideSeconds = 0.8f;
inline constexpr fw::Vec2 kSantaBody{163, 373};
inline constexpr fw::Vec2 kSantaFace{151, 473};
inline constexpr float kFaceSwayDegrees = 3;
inline constexpr float kFaceSwaySeconds = 0.6f;
inline constexpr fw::Vec2 kEyesInFace{124, 206};   // unscaled
inline constexpr fw::Vec2 kSpecsInFace{122, 191};  // unscaled
inline constexpr float kBlinkOpenSeconds = 1.0f;
inline constexpr float kBlinkShutSeconds = 0.2f;
inline constexpr fw::Vec2 kHeldBox{154, 255};
inline constexpr float kHeldBoxScale = 0.6f, kHeldBoxPulseScale = 0.7f;
inline constexpr fw::Vec2 kSantaHand{154, 258};
inline constexpr fw::Vec2 kThreadInBox{233, 209};  // unscaled
inline constexpr float kPulseSeconds = 0.4f;

// The reveal.
inline constexpr fw::Vec2 kShiner{515, 521};
inline constexpr float kShinerTurnSeconds = 3;
inline constexpr float kShinerTurnDegrees = 180;
inline constexpr fw::Vec2 kGiftItem{523, 189};
inline constexpr fw::Vec2 kBigBox{530, 169};
inline constexpr float kBigBoxPulseScale = 1.1f;
inline constexpr fw::Vec2 kReplayButton{521, 313};
inline constexpr int kOverlayZ = 10;
inline constexpr int kRevealedZ = 11;
inline constexpr float kRevealedScale = 1.2f;  // unscaled

// Timings of the voice lines, counted from building the scene.
inline constexpr float kEntrySoundDelay = 1.3f;
inline constexpr float kFirstVoiceDelay = 4.0f;

// The small box's flight to the carpet.
inline constexpr fw::Vec2 kFlightTop{496, 560};
inline constexpr fw::Vec2 kFlightEnd{520, 180};
inline constexpr float kFlightJumpSeconds = 0.5f;
inline constexpr float kFlightDropSeconds = 0.3f;
inline constexpr float kJumpHeight = 100;
inline constexpr float kWhooshDelay = 0.8f;
inline constexpr float kBigBoxShowDelay = 0.8f;
inline constexpr float kSecondVoiceDelay = 1.1f;

// The unwrapping.
inline constexpr float kThreadFrameSeconds = 0.2f;
inline constexpr float kLidDelay = 0.4f;
inline constexpr float kLidFrameSeconds = 0.4f;
inline constexpr float kPresentJumpDelay = 1.3f;
inline constexpr float kPresentJumpSeconds = 0.5f;
inline constexpr float kHighlightDelay = 1.8f;
inline constexpr float kLastVoiceDelay = 0.4f;

// The replay button's press.
inline constexpr float kPressRest = 0.6f;
inline constexpr float kReplayDelay = 0.3f;

}  // namespace giftview
