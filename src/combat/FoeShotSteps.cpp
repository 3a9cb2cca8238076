/*
 * Supplies the steps that foe shots call from their own Update, Draw and wall reactions. The
 * helpers keep no state of their own: they change the shot passed in, draw from the shared random
 * generator, and append to the global projectile and debris lists. The player tests ask OpenPlayer
 * first and compare boxes second, and on contact the shot's own OnHitWall decides how it breaks
 * up.
 */
#include "combat/FoeShotSteps.h"

#include <cmath>

#include "combat/EffectSupport.h"
#include "combat/ImpactEffect.h"
#include "combat/Projectile.h"
#include "combat/TumblingDebris.h"
#include "fw/Log.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "names/CueNames.h"
#include "names/LogNames.h"
#include "objects/LevelObject.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game::foeshot {

namespace {
namespace foeshotsteps {
constexpr int PlayerBoxHeight = 64;
constexpr double FullTurnRadians = 2.0 * fw::PiDouble;
}  // namespace foeshotsteps
}  // namespace

float DepthBelow(double base, int spread) {
    return static_cast<float>(base - static_cast<double>(GameState::SharedRandom.Next(0, spread)) / 100.0);
}

float DepthBelow(double base, int low, int high) {
    return static_cast<float>(base - static_cast<double>(GameState::SharedRandom.Next(low, high)) / 100.0);
}

fw::Color WhiteTimes(float f) { return fw::Color::White() * f; }

void DrawChanceGhosts(fw::SpriteBatch& batch, const Projectile& shot, const SpriteSheet& sheet, SheetCell cell,
                      const std::function<float()>& scale, float depthStep) {
    constexpr int GhostChance = 3;
    const fw::Vector2 at = Snapped(shot.Position);
    const float shades[] = {0.6f, 0.3f};
    for (int ghost = 1; ghost <= 2; ++ghost) {
        // A skipped ghost leaves before scale() is called, so the number of random draws can
        // differ from frame to frame.
        if (GameState::SharedRandom.Next(0, 10) <= GhostChance) continue;
        DrawFrame(
            batch, shot.Texture, sheet.WithScale(scale()), at - shot.Velocity * static_cast<float>(2 * ghost), cell,
            {.Colour = WhiteTimes(shades[ghost - 1]), .Depth = shot.Depth - depthStep * static_cast<float>(ghost)});
    }
}

// Point (100.7, 50.2) with half 5 gives left 95, top 45 and a 10 by 10 box.
fw::Rectangle BoxAround(fw::Vector2 point, int half) {
    return {fw::Trunc(point.X) - half, fw::Trunc(point.Y) - half, 2 * half, 2 * half};
}

void ReleaseRing(int count, float speed, const std::function<std::shared_ptr<Projectile>(fw::Vector2)>& makeShot) {
    for (int k = 0; k < count; ++k) {
        // With count 4 and k 1 the angle is a quarter turn and the direction (1, 0), so the ring
        // runs clockwise on a screen whose Y grows downward. A count of zero releases nothing.
        const double a = foeshotsteps::FullTurnRadians * k / count;
        const fw::Vector2 direction(static_cast<float>(std::sin(a)), static_cast<float>(-std::cos(a)));
        // This can run inside a shot's Update, as when a FusedShell bursts, so code walking the
        // projectile list must allow for it growing.
        GameState::Projectiles.push_back(makeShot(direction * speed));
    }
}

void Drag(Projectile& shot) {
    constexpr float DragStep = 0.02f;
    if (shot.Velocity.X > 0.0f) shot.Velocity.X -= DragStep;
    // This reads the value the line above may have just changed: about 0.01 drops to -0.01 and is
    // lifted back to 0.01. Exactly zero is left alone.
    if (shot.Velocity.X < 0.0f) shot.Velocity.X += DragStep;
}

void LobGravity(Projectile& shot) {
    constexpr float FallLimit = 3.0f;
    constexpr float Gravity = 0.2f;
    // A speed of 2.9 still gains the full step and ends at 3.1, after which nothing more is added.
    if (shot.Velocity.Y < FallLimit) shot.Velocity.Y += Gravity;
}

void BombHitsPlayer(Projectile& shot) {
    constexpr int PlayerInset = 8;
    constexpr int PlayerWidth = 48;
    constexpr int BombBoxHalf = 5;
    constexpr int BombDamage = 4;
    constexpr float KnockX = 10.0f;
    constexpr float KnockY = -5.0f;
    Player* player = OpenPlayer();
    if (!player || !BoxAround(shot.Position, BombBoxHalf).Intersects(PlayerBoxFrom(*player, PlayerInset, PlayerWidth)))
        return;
    // Alive is not cleared here, so the bomb's own reaction has to end it. The knock below reads
    // the velocity as that reaction leaves it.
    shot.OnHitWall(Projectile::NoCell, Projectile::NoCell);
    player->TakeDamage(BombDamage, 0, fw::Vector2(shot.Velocity.X < 0.0f ? -KnockX : KnockX, KnockY));
}

void DrawWholeSprite(fw::SpriteBatch& batch, const Projectile& shot, const std::shared_ptr<fw::Texture2D>& texture,
                     fw::Vector2 origin) {
    const auto flip = shot.Velocity.X < 0.0f ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None;
    DrawFrame(batch, texture, SpriteSheet{.WholeTexture = true, .Origin = origin}, Snapped(shot.Position), 0,
              {.Effects = flip, .Depth = shot.Depth});
}

void BreakIntoPieces(Projectile& shot) {
    constexpr int PiecePairs = 10;
    constexpr int PieceSize = 8;
    constexpr int FirstPieceKind = 31;
    fw::Random& random = GameState::SharedRandom;
    for (int i = 0; i < 2 * PiecePairs; ++i) {
        const float vx = static_cast<float>(random.Next(-8, 8));
        const float vy = static_cast<float>(random.Next(-8, -5));
        const float spin = static_cast<float>(random.Next(-18, 18));
        const int whole = random.Next(52, 70);
        const float depth = static_cast<float>(whole) + static_cast<float>(random.Next(0, 1000)) / 1000.0f;
        GameState::Debris.push_back(std::make_shared<TumblingDebris>(shot.Position - shot.Velocity, fw::Vector2(vx, vy),
                                                                     PieceSize, PieceSize, spin, depth,
                                                                     FirstPieceKind + i % 2));
    }
    shot.Alive = false;
    GameState::PlaySound(cue::CueShotBreak, shot.Position);
}

void ArcHitsPlayer(Projectile& shot, int damage) {
    constexpr float KnockY = -10.0f;
    Player* player = OpenPlayer();
    if (!player ||
        !BoxAround(shot.Position, ArcBoxHalf).Intersects(PlayerBoxFrom(*player, ArcPlayerInset, ArcPlayerWidth)))
        return;
    player->TakeDamage(damage, 0, fw::Vector2(shot.Velocity.X, KnockY));
    // Cleared before the reaction, so the shot ends even if its OnHitWall does not touch the flag.
    shot.Alive = false;
    shot.OnHitWall(Projectile::NoCell, Projectile::NoCell);
}

void FlyRay(Projectile& shot, const std::function<void()>& step) {
    if (!shot.Alive) return;
    if (shot.Velocity.X == 0.0f && shot.Velocity.Y == 0.0f) {
        fw::Log::Line(log::LogRayStill);
        shot.Alive = false;
        return;
    }
    for (int i = 0; i < RayStepLimit && shot.Alive; ++i) step();
    // A ray that ended on its last permitted step leaves here too, so the log line below means the
    // limit ran out.
    if (!shot.Alive) return;
    fw::Log::Line(log::LogRayTooLong);
    shot.Alive = false;
}

Player* OpenPlayer() {
    Player* player = GameState::PlayerInstance.get();
    if (!player || player->Invulnerable >= 1 || player->DeathTimer >= 1.0f) return nullptr;
    // The pointer is borrowed from GameState, so use it within the current step and do not keep
    // it.
    return player;
}

fw::Rectangle PlayerBoxFrom(const Player& player, int inset, int width) {
    return {fw::Trunc(player.Position.X) + inset, fw::Trunc(player.Position.Y), width, foeshotsteps::PlayerBoxHeight};
}

}  // namespace game::foeshot
