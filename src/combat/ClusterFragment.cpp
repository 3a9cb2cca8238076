/*
 * Moves a falling fragment, slows its sideways drift, and tests named objects on every update but
 * tiles only after the grace time. A shell that breaks on a wall releases its fragments right
 * there, and the grace keeps them from ending at once.
 */
#include "combat/ClusterFragment.h"

#include "combat/EffectSupport.h"
#include "combat/ShotSupport.h"
#include "fw/ContentManager.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "shared/GameState.h"

namespace game {

ClusterFragment::ClusterFragment(fw::Vector2 position, fw::Vector2 velocity)
    : PlayerWeaponShot(position, velocity, 69.0) {
    Damage = DefaultDamage;
    if (GameState::Content) Texture = GameState::Content->LoadTexture(asset::AssetClusterFragment);
}

void ClusterFragment::Update(const fw::GameTime& gameTime) {
    Position = Position + Velocity;
    if (OutsideView()) Alive = false;
    if (Velocity.X > 1.0f) Velocity.X -= Drag;
    if (Velocity.X < -1.0f) Velocity.X += Drag;
    if (Velocity.Y < MaxFall) Velocity.Y += Gravity;
    HitNamedObjects();
    if (Grace > 0) {
        // The update that uses up the grace still skips the tiles: at 16 ms each, 19 updates pass
        // and the twentieth is the first to test.
        Grace -= fx::ElapsedMs(gameTime);
    } else {
        HitTiles();
    }
}

void ClusterFragment::Draw(fw::SpriteBatch& batch) {
    const struct {
        float Back;
        float Shade;
        float Lift;
    } copies[] = {{4.0f, 0.3f, -0.2f}, {2.0f, 0.6f, -0.1f}, {0.0f, 1.0f, 0.0f}};
    // Farthest and dimmest first, with the fragment itself last at full shade.
    for (const auto& c : copies)
        DrawFrame(batch, Texture, ShotSheet, shot::Snapped(Position) - Velocity * c.Back, Frame,
                  {.Colour = fw::Color::White() * c.Shade, .Depth = Depth + c.Lift});
}

void ClusterFragment::OnHitWall(int, int) { shot::QuietImpact(*this); }

}  // namespace game
