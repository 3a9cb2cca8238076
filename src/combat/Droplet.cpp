/*
 * Flies one droplet and draws it with its ghosts. Each Update moves by the old velocity and then
 * bends that velocity, so a change first shows in the next move. The player and tile tests follow
 * at the new position, and a hit ends in OnHitWall, which ignores the cell it is given.
 */
#include "combat/Droplet.h"

#include "combat/FoeShotSteps.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "player/Player.h"

namespace game {

namespace {
namespace droplet {
constexpr float DriftLimit = 1.0f;
constexpr float DriftStep = 0.1f;
constexpr float FallLimit = 10.0f;
constexpr float Gravity = 0.5f;
constexpr int PlayerInset = 6;
constexpr int PlayerWidth = 52;
constexpr float KnockY = -10.0f;
}  // namespace droplet
}  // namespace

Droplet::Droplet(fw::Vector2 position, fw::Vector2 velocity) {
    Position = position;
    Velocity = velocity;
    Texture = foeshot::Sheet(asset::AssetDropletShot);
    Depth = foeshot::DepthBelow(69.0, 100);
    Origin = DropletSheet.Origin;
}

void Droplet::Update(const fw::GameTime&) {
    Position = Position + Velocity;
    if (OutsideView()) Alive = false;
    // A step of 0.1 from just past one limit cannot reach the other, so the drift never flips
    // sides. A start of 5 slows to 1 in about 40 updates.
    if (Velocity.X > droplet::DriftLimit) Velocity.X -= droplet::DriftStep;
    if (Velocity.X < -droplet::DriftLimit) Velocity.X += droplet::DriftStep;
    if (Velocity.Y < droplet::FallLimit) Velocity.Y += droplet::Gravity;
    Player* player = foeshot::OpenPlayer();
    if (player && foeshot::BoxAround(Position, 5)
                      .Intersects(foeshot::PlayerBoxFrom(*player, droplet::PlayerInset, droplet::PlayerWidth))) {
        // The knock uses the sideways speed as already slowed in this update, with a fixed upward
        // part.
        player->TakeDamage(DropletDamage, 0, fw::Vector2(Velocity.X, droplet::KnockY));
        Alive = false;
        OnHitWall(NoCell, NoCell);
    }
    HitTiles();
}

void Droplet::Draw(fw::SpriteBatch& batch) {
    const fw::Vector2 at = foeshot::Snapped(Position);
    // The ghosts lie along the present velocity, not on past positions: at a fall speed of 10 they
    // sit 40 and 20 units above.
    const struct {
        float Behind, Shade, DepthOffset;
    } copies[] = {{4.0f, 0.3f, -0.2f}, {2.0f, 0.6f, -0.1f}, {0.0f, 1.0f, 0.0f}};
    for (const auto& copy : copies)
        DrawFrame(batch, Texture, DropletSheet, at - Velocity * copy.Behind, Frame,
                  {.Colour = foeshot::WhiteTimes(copy.Shade), .Depth = Depth + copy.DepthOffset});
}

void Droplet::OnHitWall(int, int) { foeshot::QuietImpact(*this); }

}  // namespace game
