/*
 * Runs a short timeline on Frame: puffs while it is 0, a ring of RingSpark dots as it becomes 1,
 * and an area blast while it is 2. Puffs go into GameState::Particles.
 */
#include "combat/ShatterEffect.h"

#include "combat/EffectSupport.h"
#include "combat/Particle.h"
#include "combat/RingSpark.h"
#include "names/KindNames.h"
#include "shared/GameState.h"

namespace game {

ShatterEffect::ShatterEffect(fw::Vector2 position) { Position = position; }

void ShatterEffect::Update(const fw::GameTime& gameTime) {
    const bool ticked = TickDue(gameTime, TickMs);
    if (Frame == 0) SpawnPuff();
    // Every update of the blast tick blasts again; what the first one broke is no longer alive.
    if (Frame == BlastTick) {
        // A square of 192 units centred on Position: (500, 300) gives a corner at (404, 204).
        AreaHit(fw::Rectangle(fw::Trunc(Position.X) - BlastReach, fw::Trunc(Position.Y) - BlastReach, 2 * BlastReach,
                              2 * BlastReach),
                Frame);
    }
    // Frame advances only when a tick is due, so the ring leaves once. This comes after the blast
    // test, so the update that ends frame 2 still blasts.
    if (ticked && ++Frame == RingTick)
        ReleaseRing([this](fw::Vector2 velocity) { return std::make_shared<RingSpark>(Position, velocity); });
    if (Frame > LastTick) Active = false;
}

void ShatterEffect::SpawnPuff() const {
    fw::Random& random = GameState::SharedRandom;
    const int x = fw::Trunc(Position.X);
    const int y = fw::Trunc(Position.Y);
    // The puff starts somewhere in the 32 unit square right of and below Position.
    const int px = random.Next(x, x + 32);
    const int py = random.Next(y, y + 32);
    const int vx = random.Next(-2, 2);
    const int vy = random.Next(-2, 2);
    const int scale = random.Next(3, 8);
    const int d = fw::Trunc(Depth);
    // A Depth of 70 gives 60.033 to 79.033.
    const float depth = static_cast<float>(random.Next(d - 10, d + 10)) + 0.033f;
    GameState::Particles.push_back(
        std::make_shared<Particle>(fw::Vector2(static_cast<float>(px), static_cast<float>(py)),
                                   fw::Vector2(static_cast<float>(vx), static_cast<float>(vy)), 16, 16, 255.0f,
                                   fw::Color::White(), scale, kind::KindParticleExplosion, depth, 8));
}

void ShatterEffect::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) { DrawBurstFlares(batch, renderer); }

}  // namespace game
