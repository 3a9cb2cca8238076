/*
 * Moves a dart, tests it against the view, the player and the tiles, then stores the turn and
 * mirroring that Draw uses. A hit on the player goes through OnHitWall too, so both endings look
 * the same.
 */
#include "combat/Dart.h"

#include "combat/EffectSupport.h"
#include "combat/FoeShotSteps.h"
#include "combat/ShotSupport.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "names/AssetNames.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace dart {
constexpr float GlowScale = 3.0f;
}  // namespace dart
}  // namespace

Dart::Dart(fw::Vector2 position, fw::Vector2 velocity) {
    Position = position;
    Velocity = velocity;
    Depth = foeshot::DepthBelow(69.0, 100);
    Damage = DartDamage;
}

void Dart::Update(const fw::GameTime&) {
    Position = Position + Velocity;
    if (OutsideView()) Alive = false;
    // Its own test: the player's 52-wide box at his position (not his bounds, not the vehicle's).
    if (Player* player = foeshot::OpenPlayer()) {
        const fw::Rectangle dart = foeshot::BoxAround(Position, 0);
        // Only the corner of the zero-size box is used, so the hit box reaches 5 right and down
        // from the position.
        if (fw::Rectangle(dart.X, dart.Y, DartBox, DartBox)
                .Intersects(foeshot::PlayerBoxFrom(*player, PlayerInset, PlayerWidth))) {
            OnHitWall(NoCell, NoCell);
            // The knock follows the dart: a speed of -6 pushes the player by (-10, -5), while a
            // dart with no sideways speed pushes right.
            player->TakeDamage(DartDamage, 0, fw::Vector2(Velocity.X < 0.0f ? -KnockX : KnockX, KnockY));
        }
    }
    HitTiles();
    Rotation = GlowRotation();
    Flip = GlowFlip();
}

void Dart::Draw(fw::SpriteBatch& batch) {
    DrawFrame(batch, foeshot::Sheet(asset::AssetDartShot), ShotSheet, foeshot::Snapped(Position), 0,
              {.Rotation = Rotation, .Effects = Flip, .Depth = Depth});
}

void Dart::OnHitWall(int, int) { foeshot::QuietImpact(*this); }

void Dart::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    DrawFlickerGlow(batch, renderer.ShotGlow, ShotGlowAlpha, dart::GlowScale);
}

}  // namespace game
