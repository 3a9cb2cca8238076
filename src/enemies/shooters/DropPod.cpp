/*
 * Lowers a pod that sways as it sinks, opens on landing and puts a gunner in its place; killed
 * before that, it breaks up and releases hoppers. Frame doubles as the state: below FirstOpenFrame
 * the pod falls and may turn, from there on it opens with its facing fixed. Sink makes the switch
 * on landing, Animate calls Open at the last frame, and Open ends the pod without going through
 * Die.
 */
#include "enemies/shooters/DropPod.h"

#include "enemies/contact/SwarmHopper.h"
#include "enemies/shooters/HoppingGunner.h"
#include "enemies/shooters/WalkingGunner.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {}  // namespace

DropPod::DropPod(fw::Vector2 position) {
    KindName = kind::KindDropPod;
    Standard = {.HitFlashMs = FlashMs,
                .HitDebris = ImpactDebris::Alternate,
                .ContactDamage = ContactDamage,
                .BlastEmptiesHealth = true};
    Position = SpawnPosition = position;
    Velocity = {0.05f, 2.0f};
    Size = {64.0f, 64.0f};
    fw::Random& random = GameState::SharedRandom;
    Depth = 70.0f + static_cast<float>(random.Next(0, 1000)) / 1000.0f;
    Texture = LoadSheet(asset::AssetDropPodSheet);
    Health = StartHealth;
    Facing = random.Next(-1, 2);  // -1, 0 or 1
}

void DropPod::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, foegrid::Truncated(at), Frame, {.Depth = Depth});
}

// The row shows the side it faces; the hit flash shows nothing of its own.
void DropPod::Draw(fw::SpriteBatch& batch) {
    // A facing of 0, which the constructor can draw, shows row 1 and so counts as right, as it
    // does in Open.
    const int row = Facing == -1 ? 0 : 1;
    DrawFrame(batch, Texture, BodySheet, foegrid::Truncated(Position), {Frame, row}, {.Depth = Depth});
}

void DropPod::Update(const fw::GameTime& gameTime) {
    Animate(gameTime.ElapsedGameTime.Milliseconds());
    Sink();
    if (Frame < FirstOpenFrame) {
        const Player* player = GameState::PlayerInstance.get();
        // From Position.X to Position.X + FacingReach neither test holds and the old facing stays.
        if (player && player->Position.X > Position.X + FacingReach)
            Facing = 1;
        else if (player && player->Position.X < Position.X)
            Facing = -1;
    }
    Enemy::Update(gameTime);
}

void DropPod::Animate(int ms) {
    const SheetAnimation& pose = Frame < FirstOpenFrame ? FallingPose : OpeningPose;
    if (Advance(Clock(), pose, static_cast<float>(ms)).Ended && Frame == LastFrame) Open();
}

// The pod is gone and its rider steps out firing toward the side the pod faced.
void DropPod::Open() {
    Alive = false;
    auto rider = std::make_shared<HoppingGunner>(Position);
    const int side = Facing == -1 ? -1 : 1;
    rider->State = side == -1 ? HoppingGunner::ShootLeft : HoppingGunner::ShootRight;
    Restart(*rider, 0, RiderFrameTimer);
    rider->Velocity.X = static_cast<float>(side);
    rider->Facing = side;
    rider->ShotDamage = RiderShotDamage;
    if (Level* level = GameState::CurrentLevel.get()) level->Foes.push_back(rider);
}

void DropPod::Sink() {
    Position.Y += Velocity.Y;  // no gravity: it sinks at its own speed
    // While this count runs no cells are tested, so the pod passes through tiles; the update that
    // brings it to 0 still goes untested.
    if (PassThroughFrames > 0) {
        --PassThroughFrames;
    } else if (const Level* level = GameState::CurrentLevel.get()) {
        const CellWindow window = walkinggunner::Window(Position, level->Collision);
        walkinggunner::VerticalRules rules;
        rules.OneWay = false;
        if (walkinggunner::VerticalPass(*this, window, rules).Landed) {
            OnGround = true;
            Restart(Clock(), FirstOpenFrame);
        }
    }
    if (OnGround) return;
    // Turned before it moves, the pod steps back to where it was before it crossed the limit, so
    // the next update does not turn it again.
    if (Position.X > SpawnPosition.X + SwayReach || Position.X < SpawnPosition.X - SwayReach) Velocity.X = -Velocity.X;
    Position.X += Velocity.X;
}

void DropPod::Die() {
    // Pieces and hoppers come only from a call for which this returns true.
    if (!BeginDying()) return;
    walkinggunner::BreakIntoPieces(*this);
    SwarmHopper::Release(Position, HoppersReleased, SwarmHopper::Resting);
}

}  // namespace game
