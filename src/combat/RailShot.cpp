/*
 * Flies a straight shot without the stock update: Update itself moves, culls and animates it and
 * tests the player and the tiles, but not the foes. Turn and mirror are read from the velocity
 * last, ready for Draw.
 */
#include "combat/RailShot.h"

#include "combat/EffectSupport.h"
#include "combat/FoeShotSteps.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "player/Player.h"

namespace game {

namespace {
namespace railshot {
constexpr int Box = 5;
}  // namespace railshot
}  // namespace

RailShot::RailShot(fw::Vector2 position, fw::Vector2 velocity) {
    Position = position;
    Velocity = velocity;
    Depth = foeshot::DepthBelow(69.0, 100);
}

void RailShot::Update(const fw::GameTime& gameTime) {
    Position = Position + Velocity;
    if (OutsideView()) Alive = false;
    foeshot::Animate(*this, fx::ElapsedMs(gameTime), ShotSheet.Animation);
    if (Player* player = foeshot::OpenPlayer()) {
        // The box runs right and down from the truncated centre: (100.7, 40.2) gives x 100 to 105
        // and y 40 to 45.
        const fw::Rectangle box(fw::Trunc(Position.X), fw::Trunc(Position.Y), railshot::Box, railshot::Box);
        if (box.Intersects(foeshot::PlayerBoxFrom(*player, 6, 52))) {
            OnHitWall(NoCell, NoCell);
            // The vector's X follows the flight: -10 for a shot moving left, 10 otherwise, a
            // purely vertical one included.
            player->TakeDamage(ShotDamage, 0, fw::Vector2(Velocity.X < 0.0f ? -10.0f : 10.0f, -5.0f));
        }
    }
    HitTiles();
    Rotation = GlowRotation();
    Flip = GlowFlip();
}

void RailShot::Draw(fw::SpriteBatch& batch) {
    DrawFrame(batch, foeshot::Sheet(asset::AssetRailShot), ShotSheet, foeshot::Snapped(Position), Frame,
              {.Rotation = Rotation, .Effects = Flip, .Depth = Depth});
}

void RailShot::OnHitWall(int, int) { foeshot::QuietImpact(*this); }

}  // namespace game
