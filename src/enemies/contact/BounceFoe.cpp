/*
 * Runs a heavy block through a cycle of six states, one handler per update, from waiting through
 * the tremble, fall, rest and climb to settling and back to waiting. The handlers play the
 * animation, move the block where their state calls for it and make the switch to the next state
 * themselves. StateTimer, Velocity.Y and Frame are shared between them, so a switch has to leave
 * these as the next handler expects. Contact with the player stands apart from the cycle:
 * OnStoodOn settles vertical contact and TouchPlayer horizontal, both by writing his position
 * directly.
 */
#include "enemies/contact/BounceFoe.h"

#include <algorithm>

#include "combat/Projectile.h"
#include "enemies/FoeGrid.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "progress/Achievements.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace bouncefoe {

constexpr int LastTrembleFrame = 2;
constexpr int FirstFallFrame = 3;
// Three animations join at this frame: the drop holds it, the reversed lift ends on it and the
// reversed settling has it as its upper end. Moving it changes all three.
constexpr int LastDropFrame = 5;
constexpr int FirstLandedFrame = 6;
constexpr int LastLandedFrame = 8;
constexpr int ClimbMovesBelow = 7;  // the climb moves from the second lift step on
// Its poses on the one sheet. The lift plays the landing back to the drop's last frame, the
// settling on down to frame 0.
constexpr float TrembleStepMs = 70.0f;
constexpr float FallStepMs = 100.0f;
constexpr SheetAnimation Trembling{.FrameMs = TrembleStepMs, .First = 1, .Last = LastTrembleFrame};
constexpr SheetAnimation Dropping{
    .FrameMs = FallStepMs, .First = FirstFallFrame, .Last = LastDropFrame, .End = SheetEnd::Hold};
constexpr SheetAnimation Landing{
    .FrameMs = FallStepMs, .First = FirstLandedFrame, .Last = LastLandedFrame, .End = SheetEnd::Hold};
constexpr SheetAnimation Lifting{
    .FrameMs = TrembleStepMs, .First = LastDropFrame, .Last = LastLandedFrame, .End = SheetEnd::Hold, .Reverse = true};
constexpr SheetAnimation Settling{
    .FrameMs = FallStepMs, .First = 0, .Last = LastDropFrame, .End = SheetEnd::Hold, .Reverse = true};
constexpr float RumbleQuietAt = 450.0f;
constexpr float RumbleEndsAt = 100.0f;
constexpr int LandingReach = 3;  // cells each way the landing test looks at

}  // namespace bouncefoe
}  // namespace

BounceFoe::BounceFoe(fw::Vector2 position) {
    KindName = kind::KindBounceFoe;
    Position = SpawnPosition = position;
    Size = {128.0f, 128.0f};
    // Drawn in its own statement, since C++ leaves open the order of two calls within one sum and
    // both draw on the shared random sequence. Draws of 4 and 37 give a depth of 69.37.
    const int whole = GameState::SharedRandom.Next(10);
    Depth = 65.0f + static_cast<float>(whole) + static_cast<float>(GameState::SharedRandom.Next(100)) / 100.0f;
    Health = 10;
    Texture = LoadSheet(asset::AssetDroppingBlockSheet);
}

fw::Vector2 BounceFoe::Listener() {
    const Camera* camera = GameState::CameraInstance.get();
    return camera ? camera->Position : fw::Vector2();
}

void BounceFoe::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, at + fw::Vector2(0.0f, DrawDrop), 0, {.Depth = Depth});
}

void BounceFoe::Draw(fw::SpriteBatch& batch) {
    DrawFrame(batch, Texture, BodySheet, foegrid::Truncated(Position) + fw::Vector2(0.0f, DrawDrop), Frame,
              {.Depth = Depth});
}

void BounceFoe::TakeHit(Projectile& shot) { shot.OnHitWall(0, 0); }

void BounceFoe::Update(const fw::GameTime& gameTime) {
    const float ms = static_cast<float>(gameTime.ElapsedGameTime.Milliseconds());
    switch (State) {
        case BounceFoeState::Waiting:
            Wait();
            break;
        case BounceFoeState::Trembling:
            Tremble(ms);
            break;
        case BounceFoeState::Falling:
            Fall(ms);
            break;
        case BounceFoeState::Landed:
            Rest(ms);
            break;
        case BounceFoeState::Rising:
            Climb(ms);
            break;
        case BounceFoeState::Settling:
            Settle(ms);
            break;
    }
    // Comes after the handler, so a strength set by Rest is used in the same update, and runs in
    // every state, so the fading does not depend on how long the block rests.
    ShakeCamera();
}

void BounceFoe::Wait() {
    Restart(Clock(), 0);
    const Player* player = GameState::PlayerInstance.get();
    if (!player) return;
    // The player's 48-unit body overlaps the band under the block and his top is below its centre.
    const fw::Vector2 p = player->Position;
    // With the block at X 500 this holds for a player X between 348 and 588, both ends excluded.
    if (p.X + 56.0f > Position.X - TriggerHalfBand && p.X + 8.0f < Position.X + TriggerHalfBand && p.Y > Position.Y) {
        State = BounceFoeState::Trembling;
        StateTimer = TrembleMs;
    }
}

void BounceFoe::Tremble(float ms) {
    Advance(Clock(), bouncefoe::Trembling, ms);
    // The countdown is tested before it is reduced: in steps of 16 ms, 500 ms run out on the 32nd
    // update and the 33rd starts the fall. The timer must be left at zero, because Fall does not
    // touch it and Rest counts up from it.
    if (StateTimer <= 0.0f) {
        StateTimer = 0.0f;
        State = BounceFoeState::Falling;
        GameState::PlaySound(cue::CueBlockDrop, Listener());
        // The speed grows only by multiplication, so it needs a start other than zero.
        Velocity.Y = 1.0f;
        Restart(Clock(), bouncefoe::FirstFallFrame);
        return;
    }
    StateTimer -= ms;
    if ((StateTimer > bouncefoe::RumbleQuietAt && StateTimer < TrembleMs) ||
        (StateTimer > bouncefoe::RumbleEndsAt && StateTimer < bouncefoe::RumbleQuietAt))
        GameState::PlaySound(cue::CueBlockRumble, Listener());
}

void BounceFoe::Fall(float ms) {
    Advance(Clock(), bouncefoe::Dropping, ms);
    Position += Velocity;
    // The limit is tested before the growth: from 1 the speed climbs to about 13.8, which still
    // passes, and then stays at about 17.9.
    if (Velocity.Y < FallTopSpeed) Velocity.Y *= SpeedGrowth;
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const CollisionGrid& grid = level->Collision;
    const CellWindow window = CellWindow::Around(Position, bouncefoe::LandingReach, bouncefoe::LandingReach, grid);
    // One-way cells do not hold it.
    foegrid::ForEachCellMet(grid, window, Bounds(), foegrid::BlocksRegularFoe, [&](int r, int) {
        const float top = static_cast<float>(r * foegrid::Tile);
        // A cell whose top lies above the block's centre, such as one beside its upper half, does
        // not count as a floor. On a cell with its top at 640 the centre comes to rest at 576.
        if (Position.Y > top) return;
        State = BounceFoeState::Landed;
        Show(Clock(), bouncefoe::FirstLandedFrame);
        Position.Y = top - Size.Y / 2.0f;
        Velocity.Y = 0.0f;
        GameState::PlaySound(cue::CueBlockImpact, Position);
    });
}

void BounceFoe::Rest(float ms) {
    StateTimer += ms;
    Advance(Clock(), bouncefoe::Landing, ms);
    // Renewed at full strength on each update of the first 300 ms, so the fading shows only after
    // that.
    if (StateTimer < ShakeHoldMs) ShakeAmount = ShakeStrength;
    if (StateTimer > RestMs) {
        StateTimer = 0.0f;
        Restart(Clock(), bouncefoe::LastLandedFrame);
        State = BounceFoeState::Rising;
        Velocity.Y = -1.0f;
    }
}

void BounceFoe::Climb(float ms) {
    if (Advance(Clock(), bouncefoe::Lifting, ms)) GameState::PlaySound(cue::CueBlockLift, Listener());
    if (Frame >= bouncefoe::ClimbMovesBelow) return;
    Position += Velocity;
    if (Velocity.Y > -ClimbTopSpeed) Velocity.Y *= SpeedGrowth;
    // No cells are tested on the way up; passing the spawn height is what ends the climb. The snap
    // takes back the overshoot of the last step, so the resting height does not shift from one
    // cycle to the next.
    if (SpawnPosition.Y > Position.Y) {
        Position.Y = SpawnPosition.Y;
        Velocity.Y = 0.0f;
        State = BounceFoeState::Settling;
        Restart(Clock(), Frame);
        StateTimer = 0.0f;
    }
}

void BounceFoe::Settle(float ms) {
    if (Advance(Clock(), bouncefoe::Settling, ms).Ended) State = BounceFoeState::Waiting;
}

void BounceFoe::ShakeCamera() {
    if (ShakeAmount <= 0.0f) return;
    // At 0.1 off per update, a strength of 4 shakes the camera for about 35 updates; the last half
    // unit runs out without any shake.
    if (ShakeAmount > 0.5f && GameState::CameraInstance) GameState::CameraInstance->Shake(ShakeAmount, ShakeDecay);
    ShakeAmount -= ShakeFade;
}

void BounceFoe::OnStoodOn() {
    Player* player = GameState::PlayerInstance.get();
    if (!player) return;
    const auto crush = [player] {
        player->Die();
        if (GameState::AchievementsInstance) GameState::AchievementsInstance->Check(Achievement::Crushed);
    };
    // Squeezed against a ceiling: one death per contact, so the crush test below is not run too.
    if (player->HeadBump) {
        crush();
        return;
    }
    fw::Vector2& p = player->Position;
    // Coming down on him while he stands: the middle 32 units of his frame lie under the block.
    if (player->OnGround && p.X + 48.0f > Position.X - 64.0f && p.X + 16.0f < Position.X + 64.0f && p.Y > Position.Y) {
        crush();
        return;
    }
    // He is not being crushed here, so he is only moved out vertically. With the block at Y 500 he
    // goes to 372 if he was above its centre, otherwise to 564, level with its underside.
    if (p.Y < Position.Y) {
        p.Y = Position.Y - 128.0f;  // his feet on its top
        player->OnGround = true;
        player->Bounced = true;
    } else {
        p.Y = Position.Y + 64.0f;  // his head against its underside
    }
}

// The side is chosen by his frame's left edge against the block's centre. With the block at X 500,
// a player at 510 goes to 556, where his hit box begins at 564, the block's right side.
void BounceFoe::TouchPlayer() {
    Player* player = GameState::PlayerInstance.get();
    if (!player) return;
    // The edges of his hit box, 8 units inside his frame, meet the block's sides.
    player->Position.X = player->Position.X > Position.X ? Position.X + 56.0f : Position.X - 120.0f;
}

}  // namespace game
