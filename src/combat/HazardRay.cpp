/*
 * Runs a ray to its end inside a single Update, through the loop in FlyRay. Each step moves by one
 * velocity, then tests the player, the tiles and the view; clearing Alive is what stops the loop.
 */
#include "combat/HazardRay.h"

#include "combat/EffectSupport.h"
#include "combat/FoeShotSteps.h"
#include "names/CueNames.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace hazardray {
// The player's own guards on a hazard: no power-up, no teleport, no hazard under way.
bool OpenToHazard(const Player& player) {
    return player.PowerUpTimer < 1 && player.TeleportPhase == 0 && player.HazardTimer < 1.0f;
}
}  // namespace hazardray
}  // namespace

HazardRay::HazardRay(fw::Vector2 position, fw::Vector2 velocity) {
    Position = position;
    Velocity = velocity;
}

void HazardRay::Update(const fw::GameTime&) {
    foeshot::FlyRay(*this, [this] {
        Position = Position + Velocity;
        Player* player = GameState::PlayerInstance.get();
        if (player && hazardray::OpenToHazard(*player) &&
            foeshot::BoxAround(Position, HazardBoxHalf).Intersects(player->Bounds())) {
            OnHitWall(PlayerCell, PlayerCell);
            // While this timer is at 1 or more OpenToHazard refuses the player, so another ray
            // cannot restart the hazard.
            player->HazardTimer = playertuning::HazardMs;
            GameState::PlaySound(cue::CuePlayerHazard, Position);
            player->ResetAbilities();
        }
        HitTiles();
        if (OutsideView()) Alive = false;
    });
}

void HazardRay::Draw(fw::SpriteBatch&) {}

void HazardRay::OnHitWall(int, int) {
    Alive = false;
    // Horizontal motion wins over vertical: velocity (3, -5) gives SideLeft. SideNone is left for
    // zero velocity, which FlyRay ends before any step.
    int side = SideNone;
    if (Velocity.X > 0.0f)
        side = SideLeft;
    else if (Velocity.X < 0.0f)
        side = SideRight;
    else if (Velocity.Y > 0.0f)
        side = SideTop;
    else if (Velocity.Y < 0.0f)
        side = SideBottom;
    SpawnImpactDebris(side, Position);
}

}  // namespace game
