#include "combat/SmallBossMissile.h"

#include "combat/BlastEffect.h"
#include "combat/EffectSupport.h"
#include "combat/ShotSupport.h"
#include "fw/ContentManager.h"
#include "objects/LevelObject.h"
#include "player/Player.h"
#include "shell/AssetNames.h"
#include "shell/MainGame.h"

namespace game {

SmallBossMissile::SmallBossMissile(fw::Vector2 position, fw::Vector2 velocity) {
    Position = position;
    Velocity = velocity;
    Heading = 90.0f;
    Speed = 1.0f;
    HomingDelay = 30;
    Depth = shot::DepthBelow(79.0);
    Damage = DefaultDamage;
    if (MainGame::Content) Texture = MainGame::Content->LoadTexture(asset::AssetMissileSmall);
}

void SmallBossMissile::Update(const fw::GameTime& gameTime) {
    ChasePlayer(gameTime, {SpeedCap, TurnStep, TurnFloor, SmokeYellow, FrameMs, Frames});
}

void SmallBossMissile::Draw(fw::SpriteBatch& batch) {
    DrawTurned(batch, Texture, 18, 9, fw::Vector2(9.0f, 4.0f), 6.0f);
}

void SmallBossMissile::OnHitWall(int, int) {
    shot::QuietImpact(*this);
    BlastPlayer();
    MainGame::TimedEffects.push_back(std::make_shared<BlastEffect>(Position, 1));
}

}  // namespace game
