// Small steps that the foes' shot kinds share: their depth draw, frame animation, quiet impact,
// ghost colours, sheets, rings and the player tests of the kinds that test him themselves.
#pragma once

#include <functional>
#include <memory>

#include "combat/ShotSupport.h"
#include "fw/Math.h"
#include "shared/SpriteSheet.h"

namespace fw {
class SpriteBatch;
class Texture2D;
}  // namespace fw

namespace game {

class Player;
class Projectile;

namespace foeshot {

// base - Next(0, spread) / 100, computed in double precision: the usual depth of a shot.
float DepthBelow(double base, int spread);
// base - Next(low, high) / 100: a shot made a little behind the one that made it.
float DepthBelow(double base, int low, int high);
// The steps every shot shares have their home with the player's shots.
using shot::Animate;
using shot::QuietImpact;
using shot::Sheet;
using shot::Snapped;
using shot::StopAtClosedShutters;
// Opaque white with all four channels scaled by f: the ghost copies' colour.
fw::Color WhiteTimes(float f);
// A sheet's two chance ghosts behind a shot: each shows when Next(0, 10) is above 3, the first at
// 2 velocities behind in white x 0.6, the second at 4 in white x 0.3: the cell of the shot's sheet,
// `scale` giving each sprite's scale (it may draw a random number), `depthStep` how much deeper each
// ghost lies.
void DrawChanceGhosts(fw::SpriteBatch& batch, const Projectile& shot, const SpriteSheet& sheet, SheetCell cell,
                      const std::function<float()>& scale, float depthStep);
// The box of the given half size around the truncated point.
fw::Rectangle BoxAround(fw::Vector2 point, int half);
// One shot per direction (sin a, -cos a) * speed for a = k * 2 pi / count, the first straight up,
// appended to the projectile list in the order of k.
void ReleaseRing(int count, float speed, const std::function<std::shared_ptr<Projectile>(fw::Vector2)>& makeShot);

// Horizontal drag 0.02: first down from the right, then (on the new value) up from the left.
void Drag(Projectile& shot);
// The lobbed shots' gravity: 0.2 a frame while falling slower than 3.
void LobGravity(Projectile& shot);
// The lobbed bombs' own player test (while he is open to it): their 10x10 box against his 48-wide
// box; on contact the bomb's wall reaction (NoCell) runs first, then he takes 4, knocked along the
// bomb's horizontal motion (right when it has none).
void BombHitsPlayer(Projectile& shot);
// The whole texture at the snapped position, white, scale 4, mirrored while the shot moves left.
void DrawWholeSprite(fw::SpriteBatch& batch, const Projectile& shot, const std::shared_ptr<fw::Texture2D>& texture,
                     fw::Vector2 origin);

// The arcing shots' end: twenty tumbling pieces (kinds 31 and 32 in turn) thrown up from one step
// back along the path, the alive flag false, then the break cue.
void BreakIntoPieces(Projectile& shot);
// The arcing shots' own player test (while he is open to it): their 10x10 box against his 52-wide
// box; he takes `damage` knocked by (vx, -10), then the shot ends and breaks.
void ArcHitsPlayer(Projectile& shot, int damage);
inline constexpr int ArcBoxHalf = 5;
inline constexpr int ArcPlayerInset = 6;  // his box for them: his body less this on the left, this wide
inline constexpr int ArcPlayerWidth = 52;

// The longest flight of a ray that runs its whole flight in one update.
inline constexpr int RayStepLimit = 10000;
// Repeats `step` while the shot is alive: the ray's whole flight. A ray without a step (zero
// velocity) ends at once, and one that has not ended after RayStepLimit steps is stopped; each
// says so in one log line.
void FlyRay(Projectile& shot, const std::function<void()>& step);

// The player when he can be hurt by the kinds that test him themselves: not invulnerable and not
// dying. Null otherwise, or when there is no player.
Player* OpenPlayer();
// (trunc(x) + inset, trunc(y), width, 64) from the player's position: the box those kinds test.
fw::Rectangle PlayerBoxFrom(const Player& player, int inset, int width);

}  // namespace foeshot
}  // namespace game
