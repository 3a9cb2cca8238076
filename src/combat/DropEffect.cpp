/*
 * Counts ticks and acts on a few of them, adding shots to the shared projectile list and striking
 * a square around its position, then ends itself.
 */
#include "combat/DropEffect.h"

#include "combat/DroppedShot.h"
#include "combat/EffectSupport.h"
#include "combat/Projectile.h"
#include "shared/GameState.h"

namespace game {

DropEffect::DropEffect(fw::Vector2 position) { Position = position; }

void DropEffect::Update(const fw::GameTime& gameTime) {
    // Acting only when Tick reports true keeps a frame that spans several updates from repeating
    // its ring or blast.
    if (Tick(gameTime, TickMs)) {
        if (Frame == RingTick) {
            for (int k = 0; k < RingShots; ++k) {
                // Shot 3 of 12 leaves at 3 * 2 * Pi / 12, a quarter turn.
                const float a = static_cast<float>(k) * 2.0f * fw::Pi / RingShots;
                auto shot = std::make_shared<DroppedShot>(Position, Projectile::AngleToVector(a) * RingSpeed);
                shot->Fresh = true;
                GameState::Projectiles.push_back(shot);
            }
        }
        if (Frame == 2 || Frame == 6)
            AreaHit(fw::Rectangle(fw::Trunc(Position.X) - BlastReach, fw::Trunc(Position.Y) - BlastReach,
                                  2 * BlastReach, 2 * BlastReach),
                    Frame);
    }
    if (Frame > LastTick) Active = false;
}

void DropEffect::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) { DrawBurstFlares(batch, renderer); }

}  // namespace game
