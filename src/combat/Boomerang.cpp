/*
 * Runs a shot in phases on one signed clock, PhaseTimer. Update moves the shot first, then adds
 * the elapsed time; above OutwardMs it calls Brake, which resets the clock to a negative value,
 * and while the clock is negative it calls Return. The player and tile tests come last. Both
 * Return and OnHitWall end the shot through BreakOff, which adds one piece to the shared debris
 * list.
 */
#include "combat/Boomerang.h"

#include "combat/EffectSupport.h"
#include "combat/FoeShotSteps.h"
#include "combat/TumblingDebris.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace boomerang {
constexpr int PieceSize = 20;
constexpr int PieceKind = 82;

// One tumbling piece at the shot, spinning at its sideways speed.
void BreakOff(const Projectile& shot, fw::Vector2 velocity) {
    fw::Random& random = GameState::SharedRandom;
    // Whole and thousandths are drawn apart: 57 and 250 give a depth of 57.25.
    const int whole = random.Next(52, 70);
    const float depth = static_cast<float>(whole) + static_cast<float>(random.Next(0, 1000)) / 1000.0f;
    GameState::Debris.push_back(std::make_shared<TumblingDebris>(shot.Position, velocity, PieceSize, PieceSize,
                                                                 shot.Velocity.X, depth, PieceKind));
}
}  // namespace boomerang
}  // namespace

Boomerang::Boomerang(fw::Vector2 position, fw::Vector2 velocity) {
    Damage = BoomerangDamage;
    Position = position;
    Velocity = velocity;
    Texture = foeshot::Sheet(asset::AssetBoomerangShot);
    Depth = foeshot::DepthBelow(69.0, 100);
}

void Boomerang::Update(const fw::GameTime& gameTime) {
    Position = Position + Velocity;
    const int ms = fx::ElapsedMs(gameTime);
    foeshot::Animate(*this, ms, ShotSheet.Animation);
    PhaseTimer += static_cast<float>(ms);
    if (PhaseTimer > OutwardMs) Brake();
    if (PhaseTimer < 0.0f) Return();
    CullAndHitPlayer();
    HitTiles();
}

void Boomerang::Brake() {
    // Zero means not yet recorded, so only the first braking update stores the full speed; a later
    // one would store a slower return.
    if (ReturnSpeed == 0.0f) ReturnSpeed = -Velocity.X;
    if (Velocity.X > 0.0f) Velocity.X -= SpeedStep;
    if (Velocity.X < 0.0f) Velocity.X += SpeedStep;
    // A speed of 3 loses 0.1 per update, and once within one step of zero the clock jumps to
    // -2700, which starts Return in this same update.
    if (Velocity.X >= -SpeedStep && Velocity.X <= SpeedStep) PhaseTimer = TurnedAt;
}

void Boomerang::Return() {
    if (Velocity.X > ReturnSpeed) Velocity.X -= SpeedStep;
    if (Velocity.X < ReturnSpeed) Velocity.X += SpeedStep;
    // From -2700 to -1400 gives the return its 1300 ms.
    if (PhaseTimer <= BreaksPast) return;
    Alive = false;
    const float toss = static_cast<float>(GameState::SharedRandom.Next(-10, 0)) / 10.0f;
    boomerang::BreakOff(*this, fw::Vector2(Velocity.X, toss));
}

void Boomerang::Draw(fw::SpriteBatch& batch) {
    DrawFrame(batch, Texture, ShotSheet, foeshot::Snapped(Position), Frame,
              {.Rotation = GlowRotation(), .Effects = GlowFlip(), .Depth = Depth});
}

void Boomerang::OnHitWall(int, int) {
    Alive = false;
    const float toss = static_cast<float>(GameState::SharedRandom.Next(-40, -30)) / 10.0f;
    boomerang::BreakOff(*this, fw::Vector2(-Velocity.X * 0.5f, toss));
}

}  // namespace game
