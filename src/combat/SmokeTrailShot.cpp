/*
 * Flies straight, steps through its frames and adds a smoke particle to GameState::Particles on
 * each update. The move comes first, so the smoke, the player test and the tile test all use the
 * new position.
 */
#include "combat/SmokeTrailShot.h"

#include "combat/EffectSupport.h"
#include "combat/FoeShotSteps.h"
#include "combat/Particle.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace smoketrailshot {
// One rising fleck of smoke where the shot is.
void LeaveSmoke(fw::Vector2 at) {
    fw::Random& random = GameState::SharedRandom;
    // The upper bound is exclusive, so each side is 1 or 2.
    const int width = random.Next(1, 3);
    const int height = random.Next(1, 3);
    const float alpha = static_cast<float>(random.Next(222, 255));
    // Drawing whole hundredths gives depths from 60.00 to 69.99.
    const float depth = static_cast<float>(random.Next(6000, 7000)) / 100.0f;
    GameState::Particles.push_back(std::make_shared<Particle>(at, fw::Vector2(0.0f, -1.0f), width, height, alpha,
                                                              SmokeTrailShot::SmokeTint, 1, kind::KindParticleFleck,
                                                              depth, SmokeTrailShot::SmokeRate));
}
}  // namespace smoketrailshot
}  // namespace

SmokeTrailShot::SmokeTrailShot(fw::Vector2 position, fw::Vector2 velocity) {
    Position = position;
    Velocity = velocity;
    // The sheet is fetched once here and kept for every Draw.
    Texture = foeshot::Sheet(asset::AssetSmokeShot);
    Depth = foeshot::DepthBelow(69.0, 1000);
    Damage = SmokeShotDamage;
}

void SmokeTrailShot::Update(const fw::GameTime& gameTime) {
    Position = Position + Velocity;
    foeshot::Animate(*this, fx::ElapsedMs(gameTime), ShotSheet.Animation);
    // Smoke is left before the hit tests, so the update that ends the shot leaves a fleck too.
    smoketrailshot::LeaveSmoke(Position);
    CullAndHitPlayer();
    HitTiles();
}

void SmokeTrailShot::Draw(fw::SpriteBatch& batch) {
    // Drawn facing left; mirrored only while it flies right.
    const auto flip = Velocity.X > 0.0f ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None;
    DrawFrame(batch, Texture, ShotSheet, foeshot::Snapped(Position), Frame, {.Effects = flip, .Depth = Depth});
}

// The struck cell is ignored because the impact is built from the shot itself.
void SmokeTrailShot::OnHitWall(int, int) { foeshot::QuietImpact(*this); }

}  // namespace game
