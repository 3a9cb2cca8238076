// Small steps that many shot kinds share: their depth draw, their frame animation, their quiet and
// flecked impacts, their sprite orientation and the closed-shutter test.
#pragma once

#include <memory>
#include <string>

#include "fw/Math.h"
#include "shared/SpriteSheet.h"

namespace fw {
class Texture2D;
}

namespace game {

class Projectile;

namespace shot {

// base - Next(100) / 100, computed in double precision: base - 0.99 to base.
float DepthBelow(double base);
// The shot's frame index steps by its sheet's timing, on the frame timer.
void Animate(Projectile& shot, int elapsedMs, const SheetAnimation& animation);
// Flecks all around and an impact flash at the shot, only where both coordinates are above 0.
void FleckedImpactIfInside(Projectile& shot);
// Flecks all around and an impact flash at the shot (the player weapon shots' wall reaction).
void FleckedImpact(Projectile& shot);
// Flecks from a top face and an impact flash at the shot, alive flag false; no cue.
void QuietImpact(Projectile& shot);
// The sprite's quarter turn when it moves more up or down than sideways, and its mirror (moving
// left, or else up): the player shots' orientation.
float QuarterTurn(fw::Vector2 velocity, float quarter);
fw::SpriteEffects Mirror(fw::Vector2 velocity);
// Every closed shutter of the level whose (x, y, 64, height) box meets `box` ends the shot through
// its own wall reaction (NoCell), each followed by the wall cue at the shot.
void StopAtClosedShutters(Projectile& shot, const fw::Rectangle& box);
// The position truncated toward zero on each axis.
fw::Vector2 Snapped(fw::Vector2 position);
// A sheet fetched by its registry name on every draw (null without a registry).
std::shared_ptr<fw::Texture2D> Sheet(const std::string& name);
// The centre of a texture, integer halves; (0, 0) without one.
fw::Vector2 CentreOf(const std::shared_ptr<fw::Texture2D>& texture);

}  // namespace shot
}  // namespace game
