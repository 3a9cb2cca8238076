/*
 * Runs a flame trap on a repeating count of steps and kills a player who meets its middle while
 * the flame is up. Each update moves the step clock first, which sets Burning and jumps to the
 * first igniting or dying frame, and then lets the animation run on from there. Frame ties the
 * parts together: clock and animation write it, the touch test and drawing read it. Death
 * therefore follows the picture shown, not the Burning flag.
 */
#include "objects/structures/TimedInteractiveObject.h"

#include "fw/SpriteBatch.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "progress/Achievements.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace timed_interactive_object {
const fw::Vector2 HazardSize{64.0f, 64.0f};
constexpr float HazardDepth = 50.0f;
constexpr int KillInset = 16;  // the deadly square is the middle 32 x 32 of the box
constexpr int KillSize = 32;
// The warning flicker's two windows of the step before ignition, ms into the step (exclusive).
constexpr float FlickerAOpen = 0.0f;
constexpr float FlickerAClose = 100.0f;
constexpr float FlickerBOpen = 200.0f;
constexpr float FlickerBClose = 300.0f;
constexpr int WarningFrame = 1;
}  // namespace timed_interactive_object
}  // namespace

TimedInteractiveObject::TimedInteractiveObject(int orientation, fw::Vector2 position) : Orientation(orientation) {
    Kind = kind::KindTimedInteractiveObject;
    Position = position;
    Size = timed_interactive_object::HazardSize;
    Depth = timed_interactive_object::HazardDepth;
    Texture = LoadSheet(asset::AssetTimedHazard);
}

void TimedInteractiveObject::Update(const fw::GameTime& gameTime) {
    const float ms = static_cast<float>(FrameMs(gameTime));
    StepClock(ms);
    Animate(ms);
}

void TimedInteractiveObject::StepClock(float ms) {
    StepTimer += ms;
    // The timer must pass 400 ms, not just reach it, and the excess is dropped, so a step lasts a
    // little longer than StepMs and one update moves at most one step.
    if (!(StepTimer > StepMs)) return;
    StepTimer = 0.0f;
    ++Step;
    // The wrap below must come after both tests: with OffStep and CycleSteps both 6, step 6 has to
    // put the flame out before it becomes 0. A switching step of 0 would never match here.
    if (Step == OnStep) {
        Burning = true;
        Show(Clock(), IgniteFrame);
        GameState::PlaySound(cue::CueTimedHazardOn, Position);
    } else if (Step == OffStep) {
        Burning = false;
        Show(Clock(), OutFrame);
        GameState::PlaySound(cue::CueTimedHazardOff, Position);
    }
    if (Step >= CycleSteps) Step = 0;
}

void TimedInteractiveObject::Animate(float ms) {
    // Burning at frame 5 fits none of the three branches, so the full flame stands still until the
    // clock shows frame 6.
    if (Burning && Frame <= 4) {
        // Igniting: 2, 3, 4, 5, then it holds at 5.
        Advance(Clock(), IgnitePlay, ms);
    } else if (!Burning && Frame >= 3) {
        // Going out: 6, 7, 8, 9, then 0.
        Advance(Clock(), BodySheet, ms);
    } else if (!Burning) {
        Frame = 0;  // its own rule: out, it shows its cold frame, or a warning flicker read off its step time
        const bool flicker =
            (StepTimer > timed_interactive_object::FlickerAOpen &&
             StepTimer < timed_interactive_object::FlickerAClose) ||
            (StepTimer > timed_interactive_object::FlickerBOpen && StepTimer < timed_interactive_object::FlickerBClose);
        // With OnStep 3 the warning falls in step 2: frame 1 shows between 0 and 100 ms and again
        // between 200 and 300, with the cold frame in between.
        if (Step == OnStep - 1 && flicker) Frame = timed_interactive_object::WarningFrame;
    }
}

void TimedInteractiveObject::OnTouch(const std::string& axis) {
    if (axis != Player::AxisHorizontal) return;
    Player* p = GameState::PlayerInstance.get();
    if (!p || p->Invulnerable > 0) return;
    // For a trap at (100, 200) this is the square from (116, 216) to (148, 248); the outer 16
    // units of the box do no harm.
    const fw::Rectangle kill(static_cast<int>(Position.X) + timed_interactive_object::KillInset,
                             static_cast<int>(Position.Y) + timed_interactive_object::KillInset,
                             timed_interactive_object::KillSize, timed_interactive_object::KillSize);
    if (!p->Bounds().Intersects(kill) || Frame < FirstDeadlyFrame || Frame > LastDeadlyFrame) return;
    if (GameState::AchievementsInstance) GameState::AchievementsInstance->Check(Achievement::DiedOnSpikes);
    p->Die();
}

void TimedInteractiveObject::DrawAt(fw::SpriteBatch& batch, fw::Vector2 at, int frame) const {
    fw::Vector2 offset;
    float rotation = 0.0f;
    fw::SpriteEffects effects = fw::SpriteEffects::None;
    switch (Orientation) {
        case 1:
            offset = {0.0f, -12.0f};
            break;
        case 2:
            offset = {76.0f, 0.0f};
            rotation = fw::PiOver2;
            break;
        case 3:
            offset = {-12.0f, 64.0f};
            rotation = -fw::PiOver2;
            break;
        case 4:
            offset = {0.0f, -64.0f};
            effects = fw::SpriteEffects::FlipVertically;
            break;
        // An orientation outside 1 to 4 draws nothing, though the cycle runs on.
        default:
            return;
    }
    DrawFrame(batch, Texture, BodySheet, at + offset, frame,
              {.Rotation = rotation, .Effects = effects, .Depth = Depth});
}

void TimedInteractiveObject::Draw(fw::SpriteBatch& batch) { DrawAt(batch, Position, Frame); }

void TimedInteractiveObject::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) { DrawAt(batch, at, 0); }

const ObjectPropertyList& TimedInteractiveObject::FileProperties() {
    static const ObjectPropertyList Properties = [] {
        ObjectPropertyList list{objectfile::SecondsCycle(
            &TimedInteractiveObject::OnStep, &TimedInteractiveObject::OffStep, &TimedInteractiveObject::CycleSteps,
            {key::KeyTimedFirstStep, key::KeyTimedSecondStep, key::KeyTimedStepCount}, "Cycle ticks: ")};
        list.Values.push_back(ObjectProperty::Of(&TimedInteractiveObject::Orientation)
                                  .File(key::KeyTimedOrientation, Stored::Int, 1, 4)
                                  .Pressed(fw::Keys::R, edit::Cycle(1.0f, 1.0f, 4.0f))
                                  .AlsoOnThePreview()
                                  .Shows(panel::Line4, "Facing: "));
        return list;
    }();
    return Properties;
}

std::shared_ptr<LevelObject> TimedInteractiveObject::PlacedFromPreview(LevelObject& preview, fw::Vector2 at, Level&,
                                                                       const EditArrows&) {
    // Only the facing is carried over; the new trap's step counts are the class defaults. A
    // preview of another type makes the cast null and gives facing 1.
    const auto* trap = dynamic_cast<const TimedInteractiveObject*>(&preview);
    return std::make_shared<TimedInteractiveObject>(trap ? trap->Orientation : 1, at);
}

}  // namespace game
