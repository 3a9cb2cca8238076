/*
 * Plays a sheet animation when triggered, in one of several ways set by its flags. Trigger decides
 * whether and in which direction to run, Update advances the frames while Running, and Play turns
 * the flags and frame rate into the animation's settings. A looping object runs until the next
 * trigger, while one that plays once stops itself at the end. Draw and DrawPreview cut their
 * frames from the sheet that LinkId picks.
 */
#include "objects/structures/SwitchLinkedObject.h"

#include <algorithm>

#include "fw/SpriteBatch.h"
#include "level/LevelFileContext.h"
#include "level/LevelKeys.h"
#include "level/LevelValues.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"

namespace game {

SwitchLinkedObject::SwitchLinkedObject(fw::Vector2 position) {
    Kind = kind::KindSwitchLinkedObject;
    Sheets = {LoadSheet(asset::AssetLinkedSheetA), LoadSheet(asset::AssetLinkedSheetB)};
    Position = position;
    Size = fw::Vector2(616.0f, 216.0f);
    Depth = 64.978f;
}

// Looping is tested first, so PingPong and HiddenWhenIdle steer a trigger only when the object
// plays once.
void SwitchLinkedObject::Trigger() {
    if (Looping) {
        Running = !Running;  // started or stopped where it stands
        return;
    }
    Running = true;
    if (PingPong) {
        // With 8 frames, the first trigger runs 0 to 7 and holds there; the next finds frame 7 and
        // runs back to 0. A trigger partway through the forward run turns it round at once.
        if (Frame != 0) Backwards = true;  // one trigger opens, the next closes
    } else if (HiddenWhenIdle) {
        // The last play left it on its final frame, so it is rewound before it shows again.
        Show(Clock(), 0);
    }
}

void SwitchLinkedObject::Update(const fw::GameTime& gameTime) {
    if (!Running) return;
    const SheetStep step = Advance(Clock(), Play(), FrameMs(gameTime));
    // Played once, it stops at the end it reached, ready to play the other way.
    if (step.Ended && !Looping) {
        Running = false;
        // Cleared so that the next trigger chooses the direction afresh; left set, a trigger at
        // frame 0 would not play forward.
        Backwards = false;
    }
}

SheetAnimation SwitchLinkedObject::Play() const {
    // Bounce is for looping objects only. A ping-pong that plays once holds at each end, as
    // Trigger turns it round.
    const SheetEnd end = !Looping ? SheetEnd::Hold : PingPong ? SheetEnd::Bounce : SheetEnd::Loop;
    // Whole-number division: 30 frames a second gives 33 ms each. The lower bound of 1 prevents a
    // division by zero.
    return {.FrameMs = static_cast<float>(1000 / std::max(1, FramesPerSecond)), .Last = FrameCount - 1, .End = end};
}

// The box sets how much of the sheet is cut, at 4 units per pixel: 616 by 216 gives frames of 154
// by 54. Resizing the box changes the cut, not the scale.
SpriteSheet SwitchLinkedObject::Frames() const {
    return {.FrameWidth = static_cast<int>(Size.X) / 4, .FrameHeight = static_cast<int>(Size.Y) / 4};
}

void SwitchLinkedObject::Draw(fw::SpriteBatch& batch) {
    if (HiddenWhenIdle && !Running) return;
    // The clamp keeps an out-of-range LinkId inside the array by using the nearest sheet.
    const auto& sheet = Sheets[static_cast<size_t>(std::clamp(LinkId, 0, SheetCount - 1))];
    if (!sheet) return;
    DrawFrame(batch, sheet, Frames(), Position, Frame, {.Depth = Depth});
}

// Ignores HiddenWhenIdle and the current frame, so a preview shows frame 0 even of an object that
// is hidden in play.
void SwitchLinkedObject::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    const auto& sheet = Sheets[static_cast<size_t>(std::clamp(LinkId, 0, SheetCount - 1))];
    if (!sheet) return;
    DrawFrame(batch, sheet, Frames(), at, 0, {.Depth = Depth});
}

namespace {
namespace switch_linked_object {

// One step is one sheet pixel, so each press alters the cut frame by a whole pixel.
constexpr float BoxStep = 4.0f;
constexpr float SheetPixel = PixelScale;  // world units per sheet pixel

std::string SheetSize(SwitchLinkedObject& l) {
    return "W: " + levelvalue::IntText(fw::Trunc(l.Size.X / SheetPixel)) +
           " H: " + levelvalue::IntText(fw::Trunc(l.Size.Y / SheetPixel));
}

}  // namespace switch_linked_object
}  // namespace

// Built once, on the first call. Frame count and rate are both held to at least 1, which keeps the
// last frame's index from falling below 0.
const ObjectPropertyList& SwitchLinkedObject::FileProperties() {
    static const ObjectPropertyList Properties = [] {
        ObjectPropertyList list{{
            ObjectProperty::Of(&SwitchLinkedObject::LinkId)
                .File(key::KeyLinkedId, Stored::Held, 0, SheetCount - 1)
                .Held(fw::Keys::C, edit::UpDown(1).Within(0, SheetCount - 1))
                .Shows(panel::Line1, "Link: "),
            ObjectProperty::Of(&SwitchLinkedObject::Looping)
                .File(key::KeyLinkedLoop, Stored::Bool)
                .Pressed(fw::Keys::P, edit::Toggle())
                .Shows(panel::Line5, "Loop: "),
            ObjectProperty::Of(&SwitchLinkedObject::PingPong)
                .File(key::KeyLinkedPingPong, Stored::Bool)
                .Pressed(fw::Keys::B, edit::Toggle())
                .Shows(panel::Line4, "Ping-pong: "),
            ObjectProperty::Of(&SwitchLinkedObject::HiddenWhenIdle)
                .File(key::KeyLinkedHideWhenIdle, Stored::Bool)
                .Pressed(fw::Keys::K, edit::Toggle())
                .Shows(panel::RangeLine, "Hidden idle: "),
            ObjectProperty::Of(&SwitchLinkedObject::FrameCount)
                .File(key::KeyFrameCount, Stored::Int, 1, LevelFileContext::MaxFrames)
                .Held(fw::Keys::T, edit::UpDown(1).Within(1, edit::LargestCount))
                .Shows(panel::Line2, "Frames: "),
            ObjectProperty::Of(&SwitchLinkedObject::FramesPerSecond)
                .File(key::KeyFps, Stored::Held, 1, LevelFileContext::MaxFrames)
                .Held(fw::Keys::F, edit::UpDown(1).Within(1, edit::LargestCount))
                .Shows(panel::Line3, "Frame rate: "),
            objectfile::Box(objectfile::BoxPart::Both)
                .Held(fw::Keys::E, edit::Velocity(switch_linked_object::BoxStep))
                .ShowsMade(panel::SheetLine, "Sheet ", switch_linked_object::SheetSize),
        }};
        using K = fw::Keys;
        // The keys' order is given apart from the list's: F comes before T here, though the frame
        // count on T is listed first.
        TryLettersInOrder(list.Values, {K::C, K::F, K::T, K::E, K::P, K::B, K::K});
        return list;
    }();
    return Properties;
}

}  // namespace game
