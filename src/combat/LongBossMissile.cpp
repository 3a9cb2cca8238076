#include "combat/LongBossMissile.h"

#include "combat/BlastEffect.h"
#include "combat/EffectSupport.h"
#include "combat/ShotSupport.h"
#include "fw/ContentManager.h"
#include "objects/LevelObject.h"
#include "player/Player.h"
#include "shell/AssetNames.h"
#include "shell/MainGame.h"

namespace game {

LongBossMissile::LongBossMissile(fw::Vector2 position, fw::Vector2 velocity, float heading) {
    Position = position;
    Velocity = velocity;
    Heading = heading;
    Speed = 3.0f;
    HomingDelay = 20;
    Depth = shot::DepthBelow(72.0);
    if (MainGame::Content) Texture = MainGame::Content->LoadTexture(asset::AssetMissileLong);
}

void LongBossMissile::Update(const fw::GameTime& gameTime) {
    ChasePlayer(gameTime, {SpeedCap, TurnStep, TurnFloor, SmokeBlue, FrameMs, Frames});
}

void LongBossMissile::Draw(fw::SpriteBatch& batch) {
    DrawTurned(batch, Texture, 33, 15, fw::Vector2(17.0f, 8.0f), 4.0f);
}

void LongBossMissile::OnHitWall(int, int) {
    shot::QuietImpact(*this);
    BlastPlayer();
    MainGame::TimedEffects.push_back(std::make_shared<BlastEffect>(Position, 1));
}

}  // namespace game
