/*
 * Runs a pod that sinks and sways, lands, opens and leaves a Foe163 in its place. Frame carries
 * the stage: the falling frames loop, landing jumps to FirstOpenFrame, and running past LastFrame
 * calls Open. A pod that is killed goes through Die instead, which breaks it into pieces and
 * releases hoppers.
 */
#include "enemies/foes2/Foe165.h"

#include "enemies/foes2/Foe159.h"
#include "enemies/foes2/Foe163.h"
#include "enemies/foes2/WalkingGunner.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "level/KindNames.h"
#include "level/Level.h"
#include "player/Player.h"
#include "shell/AssetNames.h"
#include "shell/MainGame.h"

namespace game {

namespace Foe165File {
namespace {

const fw::Vector2 kPodOrigin(19.0f, 26.0f);

}  // namespace
}  // namespace Foe165File

Foe165::Foe165(fw::Vector2 position) {
    KindName = kind::KindFoe165;
    Position = SpawnPosition = position;
    Velocity = {0.05f, 2.0f};
    Size = {64.0f, 64.0f};
    fw::Random& random = MainGame::SharedRandom;
    Depth = 70.0f + static_cast<float>(random.Next(0, 1000)) / 1000.0f;
    Texture = LoadSheet(asset::AssetFoe165Sheet);
    Health = StartHealth;
    // A 0 lasts until the player is seen to one side; Draw and Open both treat it as right.
    Facing = random.Next(-1, 2);  // -1, 0 or 1
}

void Foe165::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    batch.Draw(Texture, foegrid::Truncated(at), fw::Rectangle(Frame * FrameWidth, 0, FrameWidth, FrameHeight),
               fw::Color::White(), 0.0f, Foe165File::kPodOrigin, 4.0f, fw::SpriteEffects::None, Depth);
}

// The row shows the side it faces; the hit flash shows nothing of its own.
void Foe165::Draw(fw::SpriteBatch& batch) {
    const int row = Facing == -1 ? 0 : FrameHeight;
    batch.Draw(Texture, foegrid::Truncated(Position), fw::Rectangle(Frame * FrameWidth, row, FrameWidth, FrameHeight),
               fw::Color::White(), 0.0f, Foe165File::kPodOrigin, 4.0f, fw::SpriteEffects::None, Depth);
}

void Foe165::Update(const fw::GameTime& gameTime) {
    Animate(gameTime.ElapsedGameTime.Milliseconds());
    Sink();
    // The side is fixed once the pod starts to open. Before that, a player between Position.X and
    // FacingReach to its right leaves Facing as it was, so the pod doesn't flicker between sides.
    if (Frame < FirstOpenFrame) {
        const Player* player = MainGame::PlayerInstance.get();
        if (player && player->Position.X > Position.X + FacingReach)
            Facing = 1;
        else if (player && player->Position.X < Position.X)
            Facing = -1;
    }
    Enemy::Update(gameTime);
}

void Foe165::Animate(int ms) {
    FrameTimer += static_cast<float>(ms);
    // At most one frame passes per update, and time beyond StepMs is dropped.
    if (FrameTimer <= StepMs) return;
    FrameTimer = 0.0f;
    ++Frame;
    // Only the falling loop meets this frame by counting up; landing sets Frame directly to the
    // opening frames.
    if (Frame == FallingFrames) Frame = 0;
    if (Frame > LastFrame) {
        // Held at the last frame, since this update still goes on to Sink and Enemy::Update after
        // Open.
        Frame = LastFrame;
        Open();
    }
}

// The pod is gone and its rider steps out firing toward the side the pod faced.
void Foe165::Open() {
    // Ends the pod without Die, so no pieces or hoppers appear when it opens by itself.
    Alive = false;
    auto rider = std::make_shared<Foe163>(Position);
    const int side = Facing == -1 ? -1 : 1;
    rider->State = side == -1 ? Foe163::ShootLeft : Foe163::ShootRight;
    rider->Frame = 0;
    rider->FrameTimer = RiderFrameTimer;
    rider->Velocity.X = static_cast<float>(side);
    rider->Facing = side;
    rider->ShotDamage = RiderShotDamage;
    if (Level* level = MainGame::CurrentLevel.get()) level->Foes.push_back(rider);
}

void Foe165::Sink() {
    Position.Y += Velocity.Y;  // no gravity: it sinks at its own speed
    // While this count lasts the pod sinks without testing the level's cells.
    if (PassThroughFrames > 0) {
        --PassThroughFrames;
    } else if (const Level* level = MainGame::CurrentLevel.get()) {
        const foegrid::CellWindow window = walkinggunner::Window(Position, level->Collision);
        walkinggunner::VerticalRules rules;
        rules.OneWay = false;
        if (walkinggunner::VerticalPass(*this, window, rules).Landed) {
            OnGround = true;
            Frame = FirstOpenFrame;
            FrameTimer = 0.0f;
        }
    }
    if (OnGround) return;
    // The sway turns back once the pod is more than SwayReach to either side of its spawn point.
    if (Position.X > SpawnPosition.X + SwayReach || Position.X < SpawnPosition.X - SwayReach) Velocity.X = -Velocity.X;
    Position.X += Velocity.X;
}

void Foe165::Die() {
    // When BeginDying returns false, nothing breaks off and no hoppers are released.
    if (!BeginDying()) return;
    walkinggunner::BreakIntoPieces(*this);
    Foe159::Release(Position, HoppersReleased, Foe159::Resting);
}

}  // namespace game
