#include "combat/HomingMissile.h"

#include "combat/BlastEffect.h"
#include "combat/EffectSupport.h"
#include "combat/ShotSupport.h"
#include "enemies/Enemy.h"
#include "fw/ContentManager.h"
#include "names/AssetNames.h"
#include "objects/LevelObject.h"
#include "shared/GameState.h"

namespace game {

HomingMissile::HomingMissile(fw::Vector2 position, fw::Vector2 velocity, float heading,
                             const std::shared_ptr<Enemy>& target)
    : Target(target), TargetPoint(target ? target->Position : position) {
    Position = position;
    Velocity = velocity;
    Heading = heading;
    Speed = 5.0f;
    HomingDelay = 10;
    Depth = shot::DepthBelow(69.0);
    Damage = DefaultDamage;
    if (GameState::Content) Texture = GameState::Content->LoadTexture(asset::AssetMissile);
}

void HomingMissile::Update(const fw::GameTime& gameTime) {
    if (const std::shared_ptr<Enemy> foe = Target.lock()) TargetPoint = foe->Position;
    HomingStep(fw::Trunc(TargetPoint.X) - fw::Trunc(Position.X), fw::Trunc(TargetPoint.Y) - fw::Trunc(Position.Y),
               false);
    RampSpeed(SpeedCap);
    Move();
    Smoke(SmokeBlue);
    CullOutsideView();
    AnimateFrames(gameTime, FrameMs, Frames);
    HitBarriers(ShotRole::ClosedShutter);
    HitTiles();
    HitNamedObjects();
}

void HomingMissile::Draw(fw::SpriteBatch& batch) { DrawTurned(batch, Texture, 27, 12, fw::Vector2(14.0f, 6.0f), 4.0f); }

void HomingMissile::OnHitWall(int, int) {
    shot::QuietImpact(*this);
    GameState::TimedEffects.push_back(std::make_shared<BlastEffect>(Position, 1));
}

}  // namespace game
