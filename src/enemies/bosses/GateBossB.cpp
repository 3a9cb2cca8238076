/*
 * Plays two scripted actions for a boss body: a stand that ends by itself and a walk that goes on
 * until the body is past the playfield. Each Update steps the action sequencer, runs the animation
 * clock, then lets the current action move the body. It goes out in one of two ways, both clearing
 * Alive: Leave records the story step and unlocks the player's controls, while Die flips a shutter
 * and throws wreckage.
 */
#include "enemies/bosses/GateBossB.h"

#include "combat/Projectile.h"
#include "enemies/bosses/GateBoss.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/structures/Shutter.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace gatebossb {

constexpr int SentinelTile = 64;
constexpr float SentinelWalkSpeed = 8.0f;
constexpr float SentinelLeaveMargin = 128.0f;  // gone once this far past the playfield's right edge
constexpr int SentinelPlayerIdleHold = 250;
constexpr float SentinelShutterFromX = 1280.0f;
constexpr int SentinelStandRow = 5;
constexpr int SentinelWalkRow = 7;
constexpr int SentinelOtherRow = 4;
constexpr float SentinelFightDepth = 74.749f;
constexpr float StandStepMs = 80.0f;
constexpr int StandLastFrame = 3;
constexpr float WalkStepMs = 50.0f;
constexpr int WalkLastFrame = 7;
constexpr SheetAnimation StandPose{.FrameMs = StandStepMs, .Last = StandLastFrame};
constexpr SheetAnimation WalkPose{.FrameMs = WalkStepMs, .Last = WalkLastFrame};

}  // namespace gatebossb
}  // namespace

GateBossB::GateBossB(fw::Vector2 position)
    : BossFrame(position, Setup{kind::KindGateBossB, {96.0f, 104.0f}, StartHealth, {Stand}, Stand}) {
    // Its health is its own: the boss health table does not apply.
    Health = StartHealth;
    MaxHealth = 0;
    Flip = fw::SpriteEffects::None;
    ActionDone = true;
    Texture = LoadSheet(asset::AssetGateBossSheet);
    // The gate boss's other two sheets are loaded too, but this appearance only draws the body.
    LoadSheet(asset::AssetGateBossFlash);
    LoadSheet(asset::AssetGateBossBeam);
}

// It stands from its creation: no waiting state, the table runs at once.
void GateBossB::Update(const fw::GameTime& gameTime) {
    StepSequencer();
    RunClock(Clock(), static_cast<float>(ElapsedMs(gameTime)));
    RunAction(gameTime);
    Depth = gatebossb::SentinelFightDepth;
    // The walk multiplies its speed by Facing, so 1 means moving right, and that is the direction
    // drawn mirrored.
    Flip = Facing == 1 ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None;
    Enemy::Update(gameTime);
}

bool GateBossB::Act(int action, const fw::GameTime&) {
    if (action == Stand) {
        // Two full passes end the stand: 4 frames of 80 ms are 320 ms a pass, so about 640 ms in
        // all.
        if (Advance(Clock(), gatebossb::StandPose).Ended && ++RepeatCount >= 2) ActionDone = true;
        return true;
    }
    if (action != WalkAway) return false;
    Velocity.X = gatebossb::SentinelWalkSpeed * static_cast<float>(Facing);
    Position.X += Velocity.X;
    // The frame change is tested along with the frame number, since a frame can span several
    // updates and the footfall would otherwise repeat on each of them.
    if (Advance(Clock(), gatebossb::WalkPose) && (Frame == 1 || Frame == 5))
        GameState::PlaySound(cue::CueGateBossStep, Position);
    const Level* level = GameState::CurrentLevel.get();
    if (level) {
        // With the playfield at column 10 and 20 tiles wide the edge is 64 * 30 = 1920, so it
        // leaves once X is past 2048.
        const float rightEdge =
            static_cast<float>(gatebossb::SentinelTile * (level->PlayfieldColumn + level->PlayfieldWidth));
        if (Position.X - gatebossb::SentinelLeaveMargin > rightEdge) Leave();
    }
    return true;
}

// Clears Alive directly instead of calling Die, so walking off causes no burst, no wreckage and no
// shutter move. The story step is taken even when there is no player.
void GateBossB::Leave() {
    Alive = false;
    story::Take(LeftStory, story::ByFoe);
    if (Player* player = GameState::PlayerInstance.get()) {
        player->ActivityTimer = gatebossb::SentinelPlayerIdleHold;
        player->ControlsLocked = false;
    }
}

void GateBossB::TakeHit(Projectile& shot) {
    // Once its health is used up, further shots are ignored and not consumed.
    if (Health < 1) return;
    GameState::PlaySound(HitCue(), Position);
    HitFlash = HitFlashTime;
    Health -= shot.Damage;
    shot.SpawnImpactDebris(0, Position);
    shot.OnHitWall(Projectile::NoCell, Projectile::NoCell);
}

void GateBossB::Die() {
    // Must run once only: a second pass would negate the shutter's Side again and undo the first.
    // It also keeps a boss that has already left from dying.
    if (!Alive) return;
    Alive = false;
    if (Level* level = GameState::CurrentLevel.get()) {
        for (size_t i = 0; i < level->Objects.size(); ++i) {
            auto* shutter = dynamic_cast<Shutter*>(level->Objects[i].get());
            if (shutter && shutter->Position.X > gatebossb::SentinelShutterFromX) {
                shutter->Side = -shutter->Side;
                // Only the first matching shutter in list order is flipped.
                break;
            }
        }
    }
    DeathBurst(cue::CueBossBurst);
    ThrowWreck({{110, 48, 56, false},
                {111, 48, 48, false},
                {112, 56, 40, false},
                {113, 48, 48, false},
                {114, 32, 52, false},
                {115, 64, 64, false},
                {116, 48, 48, false},
                {117, 28, 24, false},
                {118, 64, 52, false},
                {119, 56, 12, false}});
}

void GateBossB::Draw(fw::SpriteBatch& batch) {
    const int row = CurrentAction == Stand
                        ? gatebossb::SentinelStandRow
                        : (CurrentAction == WalkAway ? gatebossb::SentinelWalkRow : gatebossb::SentinelOtherRow);
    // The position is cut to whole pixels before the offset is applied: X 100.7 draws at 72.
    const fw::Vector2 at(static_cast<float>(static_cast<int>(Position.X)) - 28.0f,
                         static_cast<float>(static_cast<int>(Position.Y)) - 64.0f);
    DrawFrame(batch, Texture, GateBoss::BodySheet, at, {Frame, row}, {.Effects = Flip, .Depth = Depth});
}

}  // namespace game
