#include "combat/GateBossMissile.h"

#include "combat/EffectSupport.h"
#include "combat/PuffEffect.h"
#include "combat/ShotSupport.h"
#include "fw/ContentManager.h"
#include "objects/LevelObject.h"
#include "player/Player.h"
#include "shell/AssetNames.h"
#include "shell/CueNames.h"
#include "shell/MainGame.h"

namespace game {

GateBossMissile::GateBossMissile(fw::Vector2 position, fw::Vector2 velocity, float heading) {
    Position = position;
    Velocity = velocity;
    Heading = heading;
    Speed = 1.0f;
    HomingDelay = 10;
    Depth = shot::DepthBelow(69.0);
    if (MainGame::Content) Texture = MainGame::Content->LoadTexture(asset::AssetMissile);
}

void GateBossMissile::Update(const fw::GameTime& gameTime) {
    ChasePlayer(gameTime, {SpeedCap, TurnStep, TurnFloor, SmokeBlue, FrameMs, Frames});
}

void GateBossMissile::Draw(fw::SpriteBatch& batch) {
    DrawTurned(batch, Texture, 27, 12, fw::Vector2(14.0f, 6.0f), 4.0f);
}

void GateBossMissile::OnHitWall(int, int) {
    shot::QuietImpact(*this);
    MainGame::PlaySound(cue::CueExplosion, Position);
    BlastPlayer();
    MainGame::TimedEffects.push_back(std::make_shared<PuffEffect>(Position, 1));
}

}  // namespace game
