/*
 * Changes one decoration's values from the keyboard. A letter picks the value, the arrows step it
 * and the period key resets it; each helper does this for one value and then brings it back into
 * range where it has one. RunDecorValueKeys tries the letters in a fixed order and runs a single
 * helper per call. Without a letter, the same arrows and period key move or snap the decoration
 * instead.
 */
#include "editor/DecorKeys.h"

#include <algorithm>
#include <cstdint>

#include "editor/EditorInput.h"
#include "level/DecorSprite.h"
#include "shell/InputState.h"

namespace game::editor {

namespace DecorKeysFile {
namespace {

using fw::Keys;

bool DkUp() { return Pressed(Keys::Up); }
bool DkDown() { return Pressed(Keys::Down); }
bool DkLeft() { return Pressed(Keys::Left); }
bool DkRight() { return Pressed(Keys::Right); }
bool DkPeriod() { return Pressed(Keys::OemPeriod); }

constexpr float DkParallaxStep = 0.01f;
constexpr float DkParallaxStepShift = 0.1f;  // left Shift only
constexpr float DkQuarterTurn = 90.0f;
constexpr float DkLastDegree = 359.0f;
constexpr int DkAlphaStep = 5;
constexpr int DkByteStep = 5;
constexpr float DkFadeStep = 0.1f;
constexpr int DkMove = 4;
constexpr int DkMoveShift = 64;

void DkParallax(DecorSprite& d) {
    const float step = LeftShift() ? DkParallaxStepShift : DkParallaxStep;
    if (DkUp()) d.Parallax.Y += step;
    if (DkDown()) d.Parallax.Y -= step;
    if (DkRight()) d.Parallax.X += step;
    if (DkLeft()) d.Parallax.X -= step;
    if (DkPeriod()) d.Parallax = {0.0f, 0.0f};
}

void DkRotate(DecorSprite& d) {
    d.Rotation += DkQuarterTurn;
    // Goes to 0 and does not carry the rest over: 270 + 90 gives 0, and so does 300 + 90.
    if (d.Rotation > DkLastDegree) d.Rotation = 0.0f;
    if (DkPeriod()) d.Rotation = 0.0f;
}

void DkAlpha(DecorSprite& d) {
    if (DkUp()) d.Alpha += static_cast<float>(DkAlphaStep);
    if (DkDown()) d.Alpha -= static_cast<float>(DkAlphaStep);
    // Wraps within 1 to 255 and skips 0: 3 - 5 = -2 becomes 255, and 255 + 5 = 260 becomes 1.
    if (d.Alpha < 1.0f) d.Alpha = 255.0f;
    if (d.Alpha > 255.0f) d.Alpha = 1.0f;
    if (DkPeriod()) d.Alpha = 1.0f;
}

// A colour byte: steps of 5 that wrap at 256; 4 (where a wrap from 255 lands) is taken as 5.
void DkByte(uint8_t& byte) {
    int v = byte;
    if (DkUp()) v = (v + DkByteStep) % 256;
    // The 256 is added first because % keeps a minus sign in C++: 3 - 5 + 256 gives 254.
    if (DkDown()) v = (v - DkByteStep + 256) % 256;
    if (v == 4) v = 5;
    // Flips between the ends: 255 becomes 0, and anything else becomes 255.
    if (DkPeriod()) v = v == 255 ? 0 : 255;
    byte = static_cast<uint8_t>(v);
}

void DkChance(DecorSprite& d) {
    const int step = Shift() ? 5 : 1;
    if (DkUp()) d.RandomFrameChance += step;
    if (DkDown()) d.RandomFrameChance -= step;
    if (DkPeriod()) d.RandomFrameChance = 0;
    // Clamped after the step, so a step of 5 from 2 downwards ends at 0.
    d.RandomFrameChance = std::clamp(d.RandomFrameChance, 0, DecorMaxChance);
}

void DkSpin(DecorSprite& d) {
    d.Rotating = !d.Rotating;
    // Stopping also clears the speed, so a later start begins from 0 until a speed is set again.
    if (!d.Rotating) d.RotationSpeed = 0.0f;
    if (DkPeriod()) {
        d.Rotating = false;
        d.RotationSpeed = 0.0f;
    }
}

void DkRate(DecorSprite& d) {
    const float step = Shift() ? 5.0f : 1.0f;
    if (DkUp() || InputState::WheelUp()) d.FramesPerSecond += step;
    if ((DkDown() || InputState::WheelDown()) && d.FramesPerSecond > 0.0f) d.FramesPerSecond -= step;
    if (DkPeriod()) d.FramesPerSecond = DecorResetRate;
}

void DkSpinSpeed(DecorSprite& d) {
    const float step = Shift() ? 0.01f : 0.1f;  // Shift makes it finer
    if (DkUp()) d.RotationSpeed += step;
    if (DkDown()) d.RotationSpeed -= step;
    if (DkPeriod()) d.RotationSpeed = 0.0f;
}

void DkCopies(DecorSprite& d) {
    if (DkUp() && d.DrawCount < DecorMaxDrawCount) ++d.DrawCount;
    if (DkDown() && d.DrawCount > 1) --d.DrawCount;
}

void DkFades(DecorSprite& d) {
    if (DkUp()) d.FadeOutStep += DkFadeStep;
    if (DkDown()) d.FadeOutStep -= DkFadeStep;
    if (DkRight()) d.FadeInStep += DkFadeStep;
    if (DkLeft()) d.FadeInStep -= DkFadeStep;
    if (DkPeriod()) d.FadeOutStep = d.FadeInStep = 1.0f;
    // The steps stop at 0 and never turn negative, which would reverse the fade's direction.
    d.FadeOutStep = std::max(d.FadeOutStep, 0.0f);
    d.FadeInStep = std::max(d.FadeInStep, 0.0f);
}

void DkAlphaBounds(DecorSprite& d) {
    const int step = Shift() ? 1 : 5;  // Shift makes it finer
    if (DkUp()) d.AlphaHigh += step;
    if (DkDown()) d.AlphaHigh -= step;
    if (DkRight()) d.AlphaLow += step;
    if (DkLeft()) d.AlphaLow -= step;
    if (DkPeriod()) d.AlphaHigh = d.AlphaLow = 255;
    // Each bound wraps separately after stepping: 253 + 5 = 258 becomes 1, and 3 - 5 = -2 becomes
    // 255.
    for (int* bound : {&d.AlphaHigh, &d.AlphaLow}) {
        if (*bound > 255) *bound = 1;
        if (*bound < 1) *bound = 255;
    }
}

// The holds never go below 0: the level reader draws a random start below the low hold.
void DkHolds(DecorSprite& d) {
    const int step = Shift() ? 50 : 10;
    if (DkUp()) d.HiddenTime += step;
    if (DkDown()) d.HiddenTime -= step;
    if (DkRight()) d.ShownTime += step;
    if (DkLeft()) d.ShownTime -= step;
    if (DkPeriod()) d.HiddenTime = d.ShownTime = 0;
    d.HiddenTime = std::max(d.HiddenTime, 0);
    d.ShownTime = std::max(d.ShownTime, 0);
}

// No letter: the first pressed arrow moves the decoration; the period key alone snaps it to tiles.
void DkMoveOrSnap(DecorSprite& d) {
    const float step = static_cast<float>(Shift() ? DkMoveShift : DkMove);
    // Y grows downwards, so Up subtracts. The else chain allows one direction per call, never a
    // diagonal.
    if (DkRight())
        d.Position.X += step;
    else if (DkLeft())
        d.Position.X -= step;
    else if (DkUp())
        d.Position.Y -= step;
    else if (DkDown())
        d.Position.Y += step;
    else if (DkPeriod())
        d.Position = {SnapFloat(d.Position.X, CellGrid), SnapFloat(d.Position.Y, CellGrid)};
}

template <class Toggle>
void DkToggle(Toggle& flag) {
    flag = !flag;
    // Period wins over the flip, so the flag ends up false whatever it was.
    if (DkPeriod()) flag = false;
}

}  // namespace
}  // namespace DecorKeysFile

// The order decides when several letters are down: the first match returns and the rest are not
// looked at. A held letter therefore blocks moving even when no arrow is pressed. The rows with
// Pressed match only on the press itself, so while such a letter stays down the arrows move the
// decoration again. R with Control matches no row of its own and falls through.
void RunDecorValueKeys(DecorSprite& d) {
    using namespace DecorKeysFile;
    if (Held(Keys::A)) return DkParallax(d);
    if (Pressed(Keys::R) && !Control()) return DkRotate(d);
    if (Held(Keys::M)) return DkAlpha(d);
    if (Held(Keys::Q)) return DkByte(d.Colour.R);
    if (Held(Keys::W)) return DkByte(d.Colour.G);
    if (Held(Keys::Y)) return DkByte(d.Colour.B);  // the blue byte, on a key no row above uses
    if (Pressed(Keys::V)) return DkToggle(d.FlipVertical);
    if (Pressed(Keys::H)) return DkToggle(d.FlipHorizontal);
    if (Held(Keys::K)) return DkChance(d);
    if (Pressed(Keys::E)) return DkSpin(d);
    if (Held(Keys::F)) return DkRate(d);
    if (Pressed(Keys::G)) return DkToggle(d.PingPong);
    if (Held(Keys::N)) return DkSpinSpeed(d);
    if (Held(Keys::I)) return DkCopies(d);
    if (Pressed(Keys::T)) return DkToggle(d.RandomStartFrame);
    if (Held(Keys::B)) return DkFades(d);
    if (Held(Keys::O)) return DkAlphaBounds(d);
    if (Held(Keys::P)) return DkHolds(d);
    DkMoveOrSnap(d);
}

}  // namespace game::editor
