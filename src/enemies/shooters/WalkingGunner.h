// What the walking gunners share (the hopping and shield gunners, the drop pod and the sentry): the
// window in which they see the player, their push-out passes against the collision grid, and the
// small pieces they break into.
#pragma once

#include "enemies/Enemy.h"
#include "enemies/FoeGrid.h"

namespace game::walkinggunner {

// The player is level with the foe and within 500 units of it (all strict).
bool PlayerInAttackWindow(const Enemy& foe);
// Strictly right of the foe's centre; level with it counts as left.
bool PlayerToTheRight(const Enemy& foe);

// The cells both passes look at: three columns either side and two rows above to two below.
CellWindow Window(fw::Vector2 centre, const CollisionGrid& grid);

struct VerticalRules {
    bool OneWay = true;               // one-way cells (with no one-way cell above) are landed on
    float OneWayLandingSpeed = 0.0f;  // the fall speed a one-way landing leaves
};
struct VerticalResult {
    bool Landed = false;
    bool LandedOnOneWay = false;
};
// Lands the foe on the cells under its box and puts it below the cells it rises into; the box is taken
// once before the scan.
VerticalResult VerticalPass(Enemy& foe, const CellWindow& window, VerticalRules rules);
// Puts the foe beside each blocking cell its box meets and sends it away at the wall speed; the
// sentry also stops at the walls for one foe kind.
void HorizontalPass(Enemy& foe, const CellWindow& window, float wallSpeed, bool oneFoeWalls = false);

// What sets one gunner's shooting pose apart: the frame on which the orb leaves, the last frame of
// the pose, and the orb's speed and damage. Every walking gunner's pose passes its first frame at
// once and holds each other for 166 ms, and its orb leaves 32 units ahead (toward the facing side)
// and 4 down.
struct OrbShot {
    int FireFrame = 0;
    int LastFrame = 0;
    float Speed = 0.0f;
    int Damage = 0;
};
// The hopping and shield gunners' sheets: a row of frames per state, each drawn about (16, 24).
inline constexpr SpriteSheet Sheet{.FrameWidth = 32, .FrameHeight = 32, .Origin = {16.0f, 24.0f}};
// One update of the shooting pose; true on the update the pose ends (its frame back at 0).
bool ShootStep(Enemy& foe, bool facingRight, const OrbShot& orb);
// One update of the walking pose: its two frames take turns, each held for stepMs.
void WalkStep(Enemy& foe, float stepMs);

// (10 - Frame) pairs of small pieces (none from frame 10 on), thrown up from the centre.
void BreakIntoPieces(const Enemy& foe);

}  // namespace game::walkinggunner
