/*
 * Moves a returning shot through two phases, told apart by a timer that the caller keeps: below
 * ReturnAt the shot brakes along its own axis, after that it steers at the player on both axes and
 * ends when its box meets him. The same code serves both orientations, because Along and Across
 * hand out references to the matching component. Break ends a shot with a piece of debris, and
 * BreakOnTiles calls it on contact with solid cells or a closed gate.
 */
#include "combat/ReturnShotSteps.h"

#include <memory>

#include "combat/EffectSupport.h"
#include "combat/Projectile.h"
#include "combat/ShotSupport.h"
#include "combat/TumblingDebris.h"
#include "level/CellWindow.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "names/CueNames.h"
#include "objects/LevelObject.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game::returnshot {

namespace {
namespace returnshotsteps {

constexpr int BreakDebrisKind = 88;
constexpr int BreakDebrisSize = 32;

// The component along the shot's own axis (own) or across it.
float& Along(fw::Vector2& v, bool horizontal) { return horizontal ? v.X : v.Y; }
float& Across(fw::Vector2& v, bool horizontal) { return horizontal ? v.Y : v.X; }

// Both tests run in turn, so a speed below the drag never builds up the other way: 0.1 drops to
// -0.1 in the first and returns to 0.1 in the second. The shot hovers there until the chase
// begins.
void Outbound(Projectile& shot, bool horizontal) {
    float& v = Along(shot.Velocity, horizontal);
    if (v > 0.0f) v -= OutboundDrag;
    if (v < 0.0f) v += OutboundDrag;
}

// Toward the target by 0.5, speeds held near 5: the own axis tests its limits inclusively, the
// other axis strictly.
void ChaseAxis(float position, float target, float& v, bool strict) {
    // When the target lies behind but there is no room, the else branch adds speed instead, which
    // makes v swing about the limit. From -5 the own axis goes to -5.5 and back to -5, the other
    // axis to -4.5 and back to -5. Going up, the own axis can stop at 5.5, the other at 5.
    const bool roomDown = strict ? v > -ChaseSpeed : v >= -ChaseSpeed;
    const bool roomUp = strict ? v < ChaseSpeed : v <= ChaseSpeed;
    if (position > target && roomDown) {
        v -= Chase;
    } else if (roomUp) {
        v += Chase;
    }
}

}  // namespace returnshotsteps
}  // namespace

void Update(Projectile& shot, float& returnTimer, bool horizontal, int catchHalf, const fw::GameTime& gameTime) {
    const int ms = fx::ElapsedMs(gameTime);
    // The move comes before the steering, so a velocity changed below first shows in the next
    // update's position.
    shot.Position = shot.Position + shot.Velocity * 2.0f;
    shot::Animate(shot, ms, Sheet.Animation);
    Player* player = GameState::PlayerInstance.get();
    if (returnTimer < ReturnAt) {
        // At 16 ms a frame the timer gains 32 for each update and passes 1000 on the 32nd, about
        // half a second after launch.
        returnTimer += static_cast<float>(2 * ms);
        returnshotsteps::Outbound(shot, horizontal);
    } else if (player) {
        returnshotsteps::ChaseAxis(returnshotsteps::Along(shot.Position, horizontal),
                                   returnshotsteps::Along(player->Position, horizontal),
                                   returnshotsteps::Along(shot.Velocity, horizontal), false);
        returnshotsteps::ChaseAxis(returnshotsteps::Across(shot.Position, horizontal),
                                   returnshotsteps::Across(player->Position, horizontal),
                                   returnshotsteps::Across(shot.Velocity, horizontal), true);
        const fw::Rectangle catchBox(fw::Trunc(shot.Position.X) - catchHalf, fw::Trunc(shot.Position.Y) - catchHalf,
                                     2 * catchHalf, 2 * catchHalf);
        // Tested in the return phase only, so the shot cannot be caught while it is still leaving
        // the player. Without a player it keeps its last velocity and is not caught.
        if (player->Bounds().Intersects(catchBox)) shot.Alive = false;
    }
    // Both tests also run in the update in which the player catches the shot, so it can still
    // strike then.
    shot.HitNamedObjects();
    shot.HitObjectsB();
}

void BreakOnTiles(Projectile& shot) {
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const CollisionGrid& grid = level->Collision;
    const int tile = GameState::TileSize;
    // Its own cell and those left of it and above it only.
    const CellWindow cells = CellWindow::Around(shot.Position, 1, 1, grid);
    const fw::Rectangle box(fw::Trunc(shot.Position.X) - 5, fw::Trunc(shot.Position.Y) - 5, 10, 10);
    for (int row = cells.FirstRow; row < cells.EndRow; ++row) {
        for (int column = cells.FirstColumn; column < cells.EndColumn; ++column) {
            if (grid(row, column) != collision::Solid) continue;
            if (!box.Intersects(fw::Rectangle(column * tile, row * tile, tile, tile))) continue;
            GameState::PlaySound(cue::CueShotWall, shot.Position);
            Break(shot);
        }
    }
    // Gates are level objects rather than grid cells, so they need a scan of their own; the first
    // one met ends it.
    for (size_t i = 0; i < level->Objects.size(); ++i) {
        const std::shared_ptr<LevelObject> gate = level->Objects[i];
        if (gate->RoleForShots() != ShotRole::ClosedGate) continue;
        const fw::Rectangle gateBox(fw::Trunc(gate->Position.X), fw::Trunc(gate->Position.Y), Projectile::BlockSize,
                                    fw::Trunc(gate->Size.Y));
        if (!gateBox.Intersects(box)) continue;
        GameState::PlaySound(cue::CueShotWall, shot.Position);
        Break(shot);
        return;
    }
}

void Break(Projectile& shot) {
    shot.Alive = false;
    fw::Random& random = GameState::SharedRandom;
    const float vy = static_cast<float>(random.Next(-40, -30)) / 10.0f;
    const float depth = static_cast<float>(random.Next(52, 70)) + static_cast<float>(random.Next(0, 1000)) / 1000.0f;
    // The piece starts at half the sideways speed, reversed, and always upward at 3.1 to 4.0: a
    // shot flying at X 6 throws it at X -3. A shot without sideways speed sends it straight up.
    GameState::Debris.push_back(std::make_shared<TumblingDebris>(
        shot.Position, fw::Vector2(-shot.Velocity.X * 0.5f, vy), returnshotsteps::BreakDebrisSize,
        returnshotsteps::BreakDebrisSize, shot.Velocity.X, depth, returnshotsteps::BreakDebrisKind));
}

}  // namespace game::returnshot
