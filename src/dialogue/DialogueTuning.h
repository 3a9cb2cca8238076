// The dialogue boxes' and the bubble's numbers, with their units.
#pragma once

namespace game::dialoguetuning {

// The typewriter
inline constexpr float RevealStepMs = 25.0f;   // a character appears once more than this has passed
inline constexpr float PauseMarkMs = -500.0f;  // a '*' sets the timer here: the next character waits 525 ms
inline constexpr char PauseMark = '*';
inline constexpr int TickEveryChars = 6;  // the typing cue sounds at every sixth character

// The boxes' fade (an alpha-like level)
inline constexpr int FadeClosed = -400;    // at construction
inline constexpr int FadeStep = 15;        // per frame, both ways
inline constexpr int FadeOpenBelow = 254;  // the box opens while at or below this; types above it
inline constexpr int FadeFallWhileAbove = -399;
inline constexpr int AltHoldFrames = 120;  // frames the alternate box shows a complete line

// Layout, world units
inline constexpr float StartOffsetX = 0.0f;
inline constexpr float StartOffsetY = -120.0f;
inline constexpr int LayoutCentreX = 32;  // the panel stands centred this far right of the anchor
inline constexpr int LayoutGapY = 30;     // and ends this far above it
inline constexpr int PanelPadX = 32;
inline constexpr int PanelPadY = 16;
inline constexpr int IconHiddenChars = 5;  // the continue icon shows once fewer are hidden
// The main box's panel is this much wider than its text: the continue icon (up to 64 wide, its
// centre 40 in from the right edge) sits beside the last word, never over it.
inline constexpr int IconRoomX = 64;

// The bubble, world units per frame
inline constexpr int BubbleGrowStep = 60;
inline constexpr int BubbleMargin = 40;
inline constexpr int BubbleShrinkWidth = 80;
inline constexpr int BubbleShrinkHeight = 50;
inline constexpr float BubbleFollowStep = 15.0f;
inline constexpr float BubbleFollowDropY = 15.0f;

}  // namespace game::dialoguetuning
