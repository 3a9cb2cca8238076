/*
 * Launches and flies one unguided missile: each update ramps up the speed, moves, leaves smoke and
 * then goes through the cull and the hit tests. A wall hit adds a blast to the shared effect list.
 */
#include "combat/StraightMissile.h"

#include "combat/BlastEffect.h"
#include "combat/ShotSupport.h"
#include "fw/ContentManager.h"
#include "objects/LevelObject.h"
#include "shared/GameState.h"

namespace game {

StraightMissile::StraightMissile(fw::Vector2 position, fw::Vector2 velocity, float heading) {
    Position = position;
    Velocity = velocity;
    Heading = heading;
    Speed = 5.0f;
    Depth = shot::DepthBelow(69.0);
    Damage = DefaultDamage;
    // Without a content manager Texture is left as it was.
    if (GameState::Content) Texture = GameState::Content->LoadTexture(MissileSheet.Asset);
}

void StraightMissile::Update(const fw::GameTime& gameTime) {
    RampSpeed(SpeedCap);
    Move();
    Smoke(SmokeBlue);
    CullOutsideView();
    AnimateFrames(gameTime, FrameMs, Frames);
    HitBarriers(ShotRole::ClosedShutter);
    HitTiles();
    HitNamedObjects();
}

void StraightMissile::Draw(fw::SpriteBatch& batch) { DrawTurned(batch, MissileSheet); }

// The blast is placed at the missile's own Position, not at the cell it struck.
void StraightMissile::OnHitWall(int, int) {
    shot::QuietImpact(*this);
    GameState::TimedEffects.push_back(std::make_shared<BlastEffect>(Position, 1));
}

}  // namespace game
