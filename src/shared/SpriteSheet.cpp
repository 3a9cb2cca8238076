/*
 * Plays sheet frames on a timer and draws them. Due decides from the gathered time whether a step
 * is owed, and Advance then lets StepFrame move the frame and apply the animation's End rule.
 * RunCycle instead computes the frame from the time itself.
 */
#include "shared/SpriteSheet.h"

#include "fw/SpriteBatch.h"

namespace game {

namespace {
namespace sprite_sheet {

// Adds the time and answers whether a step fell due, restarting the step's time when one did.
bool Due(float& ms, const SheetAnimation& animation, float elapsedMs) {
    ms += elapsedMs;
    const bool due = animation.StepsAtFrameMs ? ms >= animation.FrameMs : ms > animation.FrameMs;
    if (!due) return false;
    // One call takes off one FrameMs at most: at 200 ms with FrameMs 80, a kept remainder is 120,
    // so the next call is due even with no time added.
    ms = animation.KeepsRemainder ? ms - animation.FrameMs : 0.0f;
    return true;
}

}  // namespace sprite_sheet
}  // namespace

bool StepFrame(SheetClock& clock, const SheetAnimation& animation) {
    // Two reversals cancel out: a backwards clock on a reversed animation counts up.
    const bool forwards = clock.Backwards == animation.Reverse;
    clock.Frame += forwards ? 1 : -1;
    // Only the end ahead is tested, so a frame short of First walks up into the range without
    // ending.
    if (forwards ? clock.Frame <= animation.Last : clock.Frame >= animation.First) return false;
    const int start = forwards ? animation.First : animation.Last;
    const int end = forwards ? animation.Last : animation.First;
    switch (animation.End) {
        case SheetEnd::Loop:
            clock.Frame = start;
            break;
        case SheetEnd::Hold:
            clock.Frame = end;
            break;
        case SheetEnd::Bounce:
            clock.Frame = end;
            // With Last 3, the step to 4 is put back to 3 and the next gives 2.
            clock.Backwards = !clock.Backwards;
            break;
    }
    return true;
}

bool StepDue(SheetClock& clock, const SheetAnimation& animation, float elapsedMs) {
    return sprite_sheet::Due(clock.FrameTimer, animation, elapsedMs);
}

SheetStep Advance(SheetClock& clock, const SheetAnimation& animation, float elapsedMs) {
    if (!sprite_sheet::Due(clock.FrameTimer, animation, elapsedMs)) return {};
    return {.Stepped = true, .Ended = StepFrame(clock, animation)};
}

void RunCycle(SheetClock& clock, const SheetCycle& cycle, int elapsedMs) {
    clock.FrameTimer += static_cast<float>(elapsedMs);
    const float length = static_cast<float>(cycle.LengthMs);
    // The overshoot is dropped, not wrapped: with length 400, a time of 410 becomes 0, not 10.
    if (cycle.EndsAtLength ? clock.FrameTimer >= length : clock.FrameTimer > length) clock.FrameTimer = 0.0f;
    clock.Frame = cycle.FrameAt(static_cast<int>(clock.FrameTimer));
}

bool StepDue(float& ms, const SheetAnimation& animation, float elapsedMs) {
    return sprite_sheet::Due(ms, animation, elapsedMs);
}

void DrawFrame(fw::SpriteBatch& batch, const fw::Texture2D* texture, const SpriteSheet& sheet, fw::Vector2 at,
               SheetCell cell, const FrameLook& look) {
    // For a whole-texture sheet Source gives no rectangle, so the cell has no effect.
    batch.Draw(texture, at, sheet.Source(cell), look.Colour, look.Rotation, sheet.Origin, sheet.Scale, look.Effects,
               look.Depth);
}

void DrawFrame(fw::SpriteBatch& batch, const std::shared_ptr<fw::Texture2D>& texture, const SpriteSheet& sheet,
               fw::Vector2 at, SheetCell cell, const FrameLook& look) {
    batch.Draw(texture, at, sheet.Source(cell), look.Colour, look.Rotation, sheet.Origin, sheet.Scale, look.Effects,
               look.Depth);
}

}  // namespace game
