/*
 * Flies a missile that gains speed up to a cap, trails smoke and ends in a blast. Update ramps and
 * moves it before any test, so the view, barrier, tile and foe tests use the new position.
 */
#include "combat/PlayerShot43.h"

#include "combat/BlastEffect.h"
#include "combat/ShotSupport.h"
#include "fw/ContentManager.h"
#include "objects/LevelObject.h"
#include "shell/AssetNames.h"
#include "shell/MainGame.h"

namespace game {

PlayerShot43::PlayerShot43(fw::Vector2 position, fw::Vector2 velocity, float heading) {
    Position = position;
    Velocity = velocity;
    Heading = heading;
    Speed = 5.0f;
    Depth = shot::DepthBelow(69.0);
    Damage = DefaultDamage;
    // Without a content manager the texture stays unset.
    if (MainGame::Content) Texture = MainGame::Content->LoadTexture(asset::AssetMissile);
}

void PlayerShot43::Update(const fw::GameTime& gameTime) {
    RampSpeed(SpeedCap);
    Move();
    Smoke(SmokeBlue);
    CullOutsideView();
    AnimateFrames(gameTime, FrameMs, Frames);
    HitBarriers(ShotRole::ClosedShutter);
    HitTiles();
    HitNamedObjects();
}

void PlayerShot43::Draw(fw::SpriteBatch& batch) { DrawTurned(batch, Texture, 27, 12, fw::Vector2(14.0f, 6.0f), 4.0f); }

void PlayerShot43::OnHitWall(int, int) {
    shot::QuietImpact(*this);
    // Each hit adds a blast to the quiet impact.
    MainGame::TimedEffects.push_back(std::make_shared<BlastEffect>(Position, 1));
}

}  // namespace game
