/*
 * Tunes one scenery prop from the keyboard through a chain of letter rows, each handing over to a
 * small helper that changes one attribute. The first matching letter claims the frame, even if its
 * helper changes nothing, so the order of the rows is their priority. Only when no letter matches
 * do the arrows and the period key move or snap the prop, and then only one already placed in the
 * level.
 */
#include "editor/SceneryKeys.h"

#include <cmath>
#include <utility>

#include "editor/EditorInput.h"
#include "level/SceneryProp.h"
#include "shell/InputState.h"

namespace game::editor {

namespace SceneryKeysFile {
namespace {

using fw::Keys;

bool SkUp() { return Pressed(Keys::Up); }
bool SkDown() { return Pressed(Keys::Down); }
bool SkLeft() { return Pressed(Keys::Left); }
bool SkRight() { return Pressed(Keys::Right); }
bool SkPeriod() { return Pressed(Keys::OemPeriod); }
bool SkWheelUp() { return InputState::WheelUp(); }
bool SkWheelDown() { return InputState::WheelDown(); }

constexpr float SkQuarterTurn = 90.0f;
constexpr float SkLastDegree = 359.0f;
constexpr int SkChanceStep = 5;
constexpr int SkChanceTop = 99;
constexpr float SkSpinStep = 0.01f;
constexpr int SkMove = 4;
constexpr int SkMoveShift = 64;

int SkStep() { return Shift() ? 5 : 1; }

void SkParallax(SceneryProp& p, SceneryTarget t) {
    // The coarse step needs the left Shift key and whole-selection editing; a focused prop always
    // moves by 0.01.
    const float step = t == SceneryTarget::Selected && LeftShift() ? 0.1f : 0.01f;
    if (SkUp()) p.Parallax.Y += step;
    if (SkDown()) p.Parallax.Y -= step;
    if (SkRight()) p.Parallax.X += step;
    if (SkLeft()) p.Parallax.X -= step;
    if (SkPeriod()) p.Parallax = {0.0f, 0.0f};
}

// A quarter turn; the box turns with the prop (its sides are exchanged on every press).
void SkRotate(SceneryProp& p) {
    p.Rotation += SkQuarterTurn;
    // 270 plus 90 gives 360, which is above 359 and starts again at 0.
    if (p.Rotation > SkLastDegree) p.Rotation = 0.0f;
    if (SkPeriod()) {
        p.Rotation = 0.0f;
        p.CollisionWidth = p.FrameWidth;
        p.CollisionHeight = p.FrameHeight;
    }
    std::swap(p.CollisionWidth, p.CollisionHeight);
}

// A byte-sized value stepped with wrap-around at both ends.
void SkWrappedByte(int& v, int reset) {
    if (SkUp()) v += SkStep();
    if (SkDown()) v -= SkStep();
    // Passing an end jumps to the other end without carrying the remainder: 253 plus 5 gives 0,
    // not 2, and 3 minus 5 gives 255.
    if (v < 0) v = 255;
    if (v > 255) v = 0;
    if (SkPeriod()) v = reset;
}

void SkToggle(bool& flag, SceneryTarget t) {
    flag = !flag;
    // The period key overrides the toggle and forces the flag off, except on the preview, where it
    // is ignored.
    if (SkPeriod() && t != SceneryTarget::Preview) flag = false;
}

void SkChance(SceneryProp& p) {
    // The chance runs 0, 5 and so on to 95 and 100; only 100 is above 99, so the next press
    // returns to 0.
    p.RandomFrameChance = p.RandomFrameChance > SkChanceTop ? 0 : p.RandomFrameChance + SkChanceStep;
    if (SkPeriod()) p.RandomFrameChance = 0;
}

void SkSpin(SceneryProp& p, SceneryTarget t) {
    p.Rotating = !p.Rotating;
    // The preview keeps its speed when spinning is switched off, while other props lose theirs.
    if (t == SceneryTarget::Preview) return;
    if (!p.Rotating) p.RotationSpeed = 0.0f;
    if (SkPeriod()) {
        p.Rotating = false;
        p.RotationSpeed = 0.0f;
    }
}

void SkRate(SceneryProp& p) {
    const float step = static_cast<float>(SkStep());
    // Arrow and wheel share one test, so using both in a frame still steps once.
    if (SkUp() || SkWheelUp()) p.FramesPerSecond += step;
    if ((SkDown() || SkWheelDown()) && p.FramesPerSecond > 0.0f) p.FramesPerSecond -= step;
    if (SkPeriod()) p.FramesPerSecond = SceneryResetRate;
}

void SkSpinSpeed(SceneryProp& p) {
    if (SkUp()) p.RotationSpeed += SkSpinStep;
    if (SkDown() && p.RotationSpeed > 0.0f) p.RotationSpeed -= SkSpinStep;
    if (p.RotationSpeed > SkLastDegree) p.RotationSpeed = 0.0f;
    if (SkPeriod()) p.RotationSpeed = 0.0f;
}

void SkDepth(SceneryProp& p) {
    // Plain steps are 1, with Shift 5, with Control 0.1 and with both 0.01.
    const float step = Control() ? (Shift() ? 0.01f : 0.1f) : (Shift() ? 5.0f : 1.0f);
    if ((SkUp() || SkWheelUp()) && p.Depth < SceneryDepthTop) p.Depth += step;
    if ((SkDown() || SkWheelDown()) && p.Depth > SceneryDepthBottom) p.Depth -= step;
    // Drops the fraction instead of resetting to a fixed depth: 4.37 becomes 4.
    if (SkPeriod()) p.Depth = std::trunc(p.Depth);
}

void SkDrawOffset(SceneryProp& p) {
    if (SkRight()) p.DrawOffset.X += 1.0f;
    if (SkLeft()) p.DrawOffset.X -= 1.0f;
    // Y grows downwards, so the up arrow subtracts.
    if (SkUp()) p.DrawOffset.Y -= 1.0f;
    if (SkDown()) p.DrawOffset.Y += 1.0f;
    if (SkPeriod()) p.DrawOffset = {0.0f, 0.0f};
}

void SkStartFrame(SceneryProp& p) {
    if (SkUp() && p.StartFrame < p.FrameCount) ++p.StartFrame;
    if (SkDown() && p.StartFrame > 0) --p.StartFrame;
    if (SkPeriod()) p.StartFrame = 0;
}

// No letter: the first pressed arrow moves the prop; the period key alone snaps it to tiles.
void SkMoveOrSnap(SceneryProp& p) {
    const float step = static_cast<float>(Shift() ? SkMoveShift : SkMove);
    if (SkRight())
        p.Position.X += step;
    else if (SkLeft())
        p.Position.X -= step;
    else if (SkUp())
        p.Position.Y -= step;
    else if (SkDown())
        p.Position.Y += step;
    else if (SkPeriod())
        p.Position = {SnapFloat(p.Position.X, CellGrid), SnapFloat(p.Position.Y, CellGrid)};
}

// Tells props standing in the level from ghosts and the preview, which have no place of their own
// to move or to give parallax.
bool OnPlacedProp(SceneryTarget t) { return t == SceneryTarget::Selected || t == SceneryTarget::Focused; }

}  // namespace
}  // namespace SceneryKeysFile

bool RunSceneryAttributeKeys(SceneryProp& p, SceneryTarget t) {
    using namespace SceneryKeysFile;
    if (Held(Keys::A)) {
        // For a ghost or the preview, A changes nothing but still claims the frame, so later rows
        // stay quiet.
        if (OnPlacedProp(t)) SkParallax(p, t);
        return true;
    }
    // With Control held, R does not rotate and the chain goes on to the rows below.
    if (Pressed(Keys::R) && !Control()) return SkRotate(p), true;
    if (Held(Keys::I)) return SkWrappedByte(p.Shade, 0), true;
    if (Held(Keys::M)) return SkWrappedByte(p.Alpha, 255), true;
    if (Pressed(Keys::V)) return SkToggle(p.FlipVertical, t), true;
    if (Pressed(Keys::H)) return SkToggle(p.FlipHorizontal, t), true;
    if (Pressed(Keys::K)) return SkChance(p), true;
    if (Pressed(Keys::B)) return SkToggle(p.Solid, t), true;
    if (Pressed(Keys::E)) return SkSpin(p, t), true;
    if (Held(Keys::F)) return SkRate(p), true;
    if (Pressed(Keys::G)) return SkToggle(p.PingPong, t), true;
    if (Held(Keys::N)) return SkSpinSpeed(p), true;
    if (Held(Keys::OemQuestion)) return SkDepth(p), true;
    if (Pressed(Keys::Z)) return p.RandomStartFrame = !p.RandomStartFrame, true;
    if (Held(Keys::O)) return SkDrawOffset(p), true;
    if (Held(Keys::T)) return SkStartFrame(p), true;
    if (!OnPlacedProp(t)) return false;
    // These tests mirror the keys SkMoveOrSnap reacts to; a key added there must be added here, or
    // the caller is told that nothing acted.
    const bool acted = SkRight() || SkLeft() || SkUp() || SkDown() || SkPeriod();
    SkMoveOrSnap(p);
    return acted;
}

}  // namespace game::editor
