#include "shared/SpriteSheet.h"

#include "fw/SpriteBatch.h"

namespace game {

bool StepDue(float& ms, const SheetAnimation& animation, float elapsedMs) {
    ms += elapsedMs;
    const bool due = animation.StepsAtFrameMs ? ms >= animation.FrameMs : ms > animation.FrameMs;
    if (!due) return false;
    ms = animation.KeepsRemainder ? ms - animation.FrameMs : 0.0f;
    return true;
}

bool StepFrame(SheetClock& clock, const SheetAnimation& animation) {
    const bool forwards = !clock.Backwards;
    clock.Frame += forwards ? 1 : -1;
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
            clock.Backwards = forwards;
            break;
    }
    return true;
}

SheetStep Advance(SheetClock& clock, const SheetAnimation& animation, float elapsedMs) {
    if (!StepDue(clock.Ms, animation, elapsedMs)) return {};
    return {.Stepped = true, .Ended = StepFrame(clock, animation)};
}

bool StepFrame(int& frame, const SheetAnimation& animation, bool backwards) {
    SheetClock clock{.Frame = frame, .Backwards = backwards};
    const bool ended = StepFrame(clock, animation);
    frame = clock.Frame;
    return ended;
}

SheetStep Advance(float& ms, int& frame, const SheetAnimation& animation, float elapsedMs, bool backwards) {
    if (!StepDue(ms, animation, elapsedMs)) return {};
    return {.Stepped = true, .Ended = StepFrame(frame, animation, backwards)};
}

void RunCycle(int& ms, const SheetCycle& cycle, int elapsedMs) {
    ms += elapsedMs;
    if (cycle.EndsAtLength ? ms >= cycle.LengthMs : ms > cycle.LengthMs) ms = 0;
}

void DrawFrame(fw::SpriteBatch& batch, const fw::Texture2D* texture, const SpriteSheet& sheet, fw::Vector2 at,
               SheetCell cell, const FrameLook& look) {
    batch.Draw(texture, at, sheet.Source(cell), look.Colour, look.Rotation, sheet.Origin, sheet.Scale, look.Effects,
               look.Depth);
}

void DrawFrame(fw::SpriteBatch& batch, const std::shared_ptr<fw::Texture2D>& texture, const SpriteSheet& sheet,
               fw::Vector2 at, SheetCell cell, const FrameLook& look) {
    batch.Draw(texture, at, sheet.Source(cell), look.Colour, look.Rotation, sheet.Origin, sheet.Scale, look.Effects,
               look.Depth);
}

}  // namespace game
