/*
 * Plays a transformation and then replaces itself with a HoppingGunner. Update first runs down a
 * random delay, then steps the frames; on reaching the last frame it spends the flicker rounds
 * before it calls BecomeFoe. Draw picks the sheet row from the current frame.
 */
#include "objects/features/TimedFoeSpawner.h"

#include <memory>

#include "enemies/shooters/HoppingGunner.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/features/PropSupport.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace timed_foe_spawner {
constexpr int MaxDelayMs = 2000;
constexpr int MaxFlickerMs = 300;
constexpr int Range = 64;
}  // namespace timed_foe_spawner
}  // namespace

TimedFoeSpawner::TimedFoeSpawner(fw::Vector2 position) {
    Kind = kind::KindTimedFoeSpawner;
    Texture = LoadSheet(asset::AssetTransformation);
    Position = position;
    Size = fw::Vector2(64.0f, 64.0f);
    Depth = RandomDepth(70.0, 100, 100.0);
    Delay = GameState::SharedRandom.Next(timed_foe_spawner::MaxDelayMs);
}

void TimedFoeSpawner::Update(const fw::GameTime& gameTime) {
    const int ms = FrameMs(gameTime);
    if (Delay > 0) {
        Delay -= ms;
        // The frame that uses up the delay also ends here, so the animation starts on the next
        // update.
        return;
    }
    // Rebuilt on each update because FrameLength changes with each flicker round.
    const SheetAnimation play = TallSheet.Animation.WithFrameMs(static_cast<float>(FrameLength));
    if (!Advance(Clock(), play, ms)) return;
    if (Frame == 1) GameState::PlaySound(cue::CueTransform, Position);
    if (Frame < LastFrame) return;
    // The first three arrivals at the last frame each use up a round; the fourth makes the foe.
    if (Repeats > 0) {
        --Repeats;
        FrameLength = GameState::SharedRandom.Next(timed_foe_spawner::MaxFlickerMs);
        Frame = props::Next(LastFrame - 1, LastFrame + 1);  // its own rule: it flickers about its last frame
        return;
    }
    Show(Clock(), LastFrame);
    BecomeFoe();
}

void TimedFoeSpawner::BecomeFoe() {
    Alive = false;
    if (Player* player = GameState::PlayerInstance.get()) player->ControlsLocked = false;
    // The story value only moves forward: a record already at or past StoryAfter is not touched.
    if (ProgressRecord* progress = GameState::ProgressRecordInstance.get();
        progress && progress->StoryProgress < StoryAfter)
        story::Take(StoryAfter, story::ByObject);
    // Position is the corner of this 64-unit square, while a foe's position is the centre of its
    // body, hence half the size on each axis.
    auto foe = std::make_shared<HoppingGunner>(Position + fw::Vector2(32.0f, 32.0f));
    foe->PatrolRange = timed_foe_spawner::Range;
    foe->Facing = 1;
    foe->Velocity.X = 0.0f;
    foe->State = HoppingGunner::Idle;
    foe->AttackCooldown = props::Next(60, 120);
    if (Level* level = GameState::CurrentLevel.get()) level->Foes.push_back(foe);
}

void TimedFoeSpawner::Draw(fw::SpriteBatch& batch) {
    const fw::Vector2 at = TileBodyCentre();
    if (Frame < FirstLowFrame)
        DrawFrame(batch, Texture, TallSheet, at, Frame, {.Depth = Depth});
    else
        DrawFrame(batch, Texture, LowSheet, at, Frame - 13, {.Depth = Depth});
}

}  // namespace game
