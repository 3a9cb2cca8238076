/*
 * Supplies the sight tests, grid push-outs, pose steps and break-up that foes call from their own
 * updates; it keeps no state and works on the foe handed in. The two passes take the cells from
 * Window and correct position and velocity in place. The pose steps use the foe's own clock, which
 * the caller must have run for this update before calling them.
 */
#include "enemies/shooters/WalkingGunner.h"

#include <algorithm>
#include <memory>

#include "combat/FlickeringOrb.h"
#include "fw/Random.h"
#include "level/Level.h"
#include "names/CueNames.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game::walkinggunner {

namespace {

constexpr float WindowAbove = 64.0f;  // how far above the foe's centre the player may stand
constexpr float WindowBelow = 32.0f;
constexpr float WindowReach = 500.0f;  // either side
constexpr int PiecePairsAtFrame0 = 10;
// The shot's first frame passes at the next update, the others take their time; the walk's two
// frames loop at the kind's own pace. The kind's clock is advanced already when they step.
constexpr float OrbFirstFrameMs = 1.0f;
constexpr SheetAnimation Shooting{.FrameMs = 166.0f};
constexpr fw::Vector2 OrbMuzzle{32.0f, 4.0f};
constexpr SheetAnimation Walking{.Last = 1};

bool BlockedBy(int cell, bool oneFoeWalls) {
    return foegrid::BlocksRegularFoe(cell) || (oneFoeWalls && cell == collision::SingleFoeWall);
}

}  // namespace

bool PlayerInAttackWindow(const Enemy& foe) {
    const Player* player = GameState::PlayerInstance.get();
    if (!player) return false;
    const fw::Vector2 p = player->Position;
    const fw::Vector2 at = foe.Position;
    // For a foe at Y 200 the player's Y must lie strictly between 136 and 232.
    return p.Y > at.Y - WindowAbove && p.Y < at.Y + WindowBelow && p.X > at.X - WindowReach && p.X < at.X + WindowReach;
}

bool PlayerToTheRight(const Enemy& foe) {
    const Player* player = GameState::PlayerInstance.get();
    return player && player->Position.X > foe.Position.X;
}

CellWindow Window(fw::Vector2 centre, const CollisionGrid& grid) {
    return CellWindow::Around(centre, 2, 3, 3, 3, grid);
}

VerticalResult VerticalPass(Enemy& foe, const CellWindow& window, VerticalRules rules) {
    VerticalResult result;
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return result;
    const CollisionGrid& grid = level->Collision;
    const float halfHeight = foe.Size.Y / 2.0f;
    // Solid cells are met in any case and one-way cells only when the rules ask for them, so
    // whatever is not solid in the callback below is a one-way cell.
    const auto blocks = [&rules](int cell) {
        return foegrid::BlocksRegularFoe(cell) || (rules.OneWay && cell == collision::OneWay);
    };
    foegrid::ForEachCellMet(grid, window, foe.Bounds(), blocks, [&](int r, int c) {
        const float top = static_cast<float>(r * foegrid::Tile);
        // The foe's top edge, not its feet, decides the side. With a height of 64 and a tile top
        // at 320, a foe at Y 300 has its top edge at 268 and is stood on the tile at 288; one at Y
        // 360 has it at 328 and is pushed out below. The next cell of the same row then gives the
        // same place again.
        const bool topAtOrAbove = foe.Position.Y - halfHeight <= top;
        if (foegrid::BlocksRegularFoe(grid(r, c))) {
            foe.Velocity.Y = 0.0f;
            if (topAtOrAbove) {
                result.Landed = true;
                foe.Position.Y = top - halfHeight;
            } else {
                foe.Position.Y = top + static_cast<float>(foegrid::Tile) + halfHeight;
            }
        } else if (grid(r - 1, c) != collision::OneWay && topAtOrAbove) {
            // Onto a one-way cell only at the top of its stack.
            result.Landed = true;
            result.LandedOnOneWay = true;
            foe.Position.Y = top - halfHeight;
            foe.Velocity.Y = rules.OneWayLandingSpeed;
        }
    });
    return result;
}

void HorizontalPass(Enemy& foe, const CellWindow& window, float wallSpeed, bool oneFoeWalls) {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const CollisionGrid& grid = level->Collision;
    const float halfWidth = foe.Size.X / 2.0f;
    const auto blocks = [oneFoeWalls](int cell) { return BlockedBy(cell, oneFoeWalls); };
    foegrid::ForEachCellMet(grid, window, foe.Bounds(), blocks, [&](int, int c) {
        const float left = static_cast<float>(c * foegrid::Tile);
        // The centre against the cell's left edge decides the side: with a width of 64 and an edge
        // at 640, a centre at 620 goes to 608 and leaves leftward at the wall speed. A centre past
        // 640 comes out on the right.
        const bool fromLeft = foe.Position.X <= left;
        foe.Position.X = fromLeft ? left - halfWidth : left + static_cast<float>(foegrid::Tile) + halfWidth;
        foe.Velocity.X = fromLeft ? -wallSpeed : wallSpeed;
    });
}

void BreakIntoPieces(const Enemy& foe) {
    fw::Random& random = GameState::SharedRandom;
    for (int pair = 0; pair < PiecePairsAtFrame0 - foe.Frame; ++pair) {
        for (const int kind : {31, 32}) {
            // Drawing into named values fixes the order of the two random draws, which an argument
            // list would leave open.
            const float vx = static_cast<float>(random.Next(-8, 8));
            const float vy = static_cast<float>(random.Next(-8, -5));
            Enemy::AddFragment(kind, foe.Position, fw::Vector2(vx, vy), 8, 8);
        }
    }
}

bool ShootStep(Enemy& foe, bool facingRight, const OrbShot& orb) {
    const SheetAnimation shooting = Shooting.Between(0, orb.LastFrame);
    // The pose leaves frame 0 almost at once. With a LastFrame of 3, frames 1 to 3 then hold 166
    // ms each, so about half a second passes before the function returns true.
    const SheetStep step = Advance(foe, foe.Frame == 0 ? shooting.WithFrameMs(OrbFirstFrameMs) : shooting);
    if (!step) return false;
    const float side = facingRight ? 1.0f : -1.0f;
    // Reached only when the frame has just changed, so one pose lets one orb go.
    if (foe.Frame == orb.FireFrame) {
        GameState::PlaySound(cue::CueFoeShot, foe.Position);
        auto shot = std::make_shared<FlickeringOrb>(foe.Position + fw::Vector2(side * OrbMuzzle.X, OrbMuzzle.Y),
                                                    fw::Vector2(side * orb.Speed, 0.0f));
        shot->Depth = foe.Depth + static_cast<float>(GameState::SharedRandom.Next(10, 100)) / 100.0f;
        shot->Damage = orb.Damage;
        GameState::Projectiles.push_back(shot);
    }
    return step.Ended;
}

void WalkStep(Enemy& foe, float stepMs) { Advance(foe, Walking.WithFrameMs(stepMs)); }

}  // namespace game::walkinggunner
