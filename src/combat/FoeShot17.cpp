/*
 * Flies an undrawn shot that puts a timed hazard on the player and resets the player's abilities.
 * Update hands one flight step to foeshot::FlyRay as a lambda: move, test the player, test the
 * tiles, then cull outside the view. A hit goes through OnHitWall, which ends the shot and throws
 * the debris.
 */
#include "combat/FoeShot17.h"

#include "combat/EffectSupport.h"
#include "combat/FoeShotSteps.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "shell/CueNames.h"
#include "shell/MainGame.h"

namespace game {

namespace FoeShot17File {
namespace {
// The player's own guards on a hazard: no power-up, no teleport, no hazard under way.
bool OpenToHazard(const Player& player) {
    // A hazard under way blocks a new one, so another shot does not restart the timer and flies on
    // through the player.
    return player.PowerUpTimer < 1 && player.TeleportPhase == 0 && player.HazardTimer < 1.0f;
}
}  // namespace
}  // namespace FoeShot17File

FoeShot17::FoeShot17(fw::Vector2 position, fw::Vector2 velocity) {
    Position = position;
    Velocity = velocity;
}

void FoeShot17::Update(const fw::GameTime&) {
    using namespace FoeShot17File;
    foeshot::FlyRay(*this, [this] {
        Position = Position + Velocity;
        Player* player = MainGame::PlayerInstance.get();
        if (player && OpenToHazard(*player) &&
            foeshot::BoxAround(Position, HazardBoxHalf).Intersects(player->Bounds())) {
            OnHitWall(PlayerCell, PlayerCell);
            player->HazardTimer = playertuning::HazardMs;
            MainGame::PlaySound(cue::CuePlayerHazard, Position);
            player->ResetAbilities();
        }
        HitTiles();
        if (OutsideView()) Alive = false;
    });
}

void FoeShot17::Draw(fw::SpriteBatch&) {}

void FoeShot17::OnHitWall(int, int) {
    Alive = false;
    int side = SideNone;
    // The debris side is the one that faces the shot: flying right strikes a left side. X is
    // tested first, so (3, -5) counts as left, and a shot at rest gives SideNone.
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
