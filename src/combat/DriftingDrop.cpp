/*
 * Runs a falling shot that moves first, then adjusts its speed, then tests the player and last the
 * tiles. Its sideways speed is only slowed, never steered, and a hit on the player ends it through
 * the same impact as a wall. Draw trails two dimmer copies along the current velocity.
 */
#include "combat/DriftingDrop.h"

#include "combat/FoeShotSteps.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "player/Player.h"

namespace game {

namespace {
namespace driftingdrop {
constexpr float DripEase = 0.05f;
constexpr float DripDrift = 1.0f;
constexpr float DripGravity = 0.1f;
constexpr float DripFallLimit = 10.0f;
}  // namespace driftingdrop
}  // namespace

DriftingDrop::DriftingDrop(fw::Vector2 position, fw::Vector2 velocity) {
    Position = position;
    Velocity = velocity;
    Depth = foeshot::DepthBelow(69.0, 100);
    Texture = foeshot::Sheet(asset::AssetDripShot);
}

void DriftingDrop::Update(const fw::GameTime&) {
    Position = Position + Velocity;
    if (OutsideView()) Alive = false;
    // A sideways speed of 3 loses 0.05 an update and takes about 40 updates to come down to 1;
    // speeds already between -1 and 1 are left alone.
    if (Velocity.X > driftingdrop::DripDrift) Velocity.X -= driftingdrop::DripEase;
    if (Velocity.X < -driftingdrop::DripDrift) Velocity.X += driftingdrop::DripEase;
    if (Velocity.Y < driftingdrop::DripFallLimit) Velocity.Y += driftingdrop::DripGravity;
    if (Player* player = foeshot::OpenPlayer()) {
        if (foeshot::BoxAround(Position, 5).Intersects(foeshot::PlayerBoxFrom(*player, 6, 52))) {
            player->TakeDamage(ShotDamage, 0, fw::Vector2(Velocity.X, -10.0f));
            Alive = false;
            OnHitWall(NoCell, NoCell);
        }
    }
    HitTiles();
}

void DriftingDrop::Draw(fw::SpriteBatch& batch) {
    const fw::Vector2 at = foeshot::Snapped(Position);
    const float shades[] = {1.0f, 0.6f, 0.3f};
    // The copies sit 0, 2 and 4 updates' travel back: at velocity (1, 5) they lie at (-2, -10) and
    // (-4, -20) from the drop.
    for (int copy = 0; copy < 3; ++copy)
        DrawFrame(batch, Texture, DripSheet, at - Velocity * static_cast<float>(2 * copy), 0,
                  {.Colour = foeshot::WhiteTimes(shades[copy]), .Depth = Depth});
}

void DriftingDrop::OnHitWall(int, int) { foeshot::QuietImpact(*this); }

}  // namespace game
