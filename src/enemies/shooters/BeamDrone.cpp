/*
 * Drives a flying foe that patrols around its spawn point and stops to fire a beam. CheckLock
 * counts down and raises FireRequested when the player is ahead and the drone is in view; LockOn
 * fixes the angle and starts BurstTimer; RunBurst spends that timer on a stream of rays and then
 * sets BurstDone, on which Update resumes the patrol and draws a new countdown. Frame is both
 * picture and patrol switch: Patrol moves the drone only while it is Moving.
 */
#include "enemies/shooters/BeamDrone.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "combat/AimedRay.h"
#include "combat/DeathBurstEffect.h"
#include "combat/EffectSupport.h"
#include "enemies/FoeGrid.h"
#include "fw/SpriteBatch.h"
#include "level/CollisionValues.h"
#include "level/GlowTextures.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "objects/features/OneShotEffect.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace beamdrone {

constexpr float RotorRise = 36.0f;
constexpr float RayDrop = 2.0f;

struct Piece {
    int Kind, Width, Height;
};
constexpr Piece Fragments[] = {{150, 44, 44}, {151, 44, 44}, {152, 52, 20},
                               {153, 32, 28}, {154, 52, 20}, {155, 48, 12}};

// Without a camera nothing counts as seen, so no lock can start.
bool SeesView(fw::Vector2 at) {
    const Camera* camera = GameState::CameraInstance.get();
    if (!camera) return false;
    const fw::Rectangle& v = camera->View;
    return at.X > static_cast<float>(v.X) && at.X < static_cast<float>(v.X + v.Width) &&
           at.Y > static_cast<float>(v.Y) && at.Y < static_cast<float>(v.Y + v.Height);
}

constexpr float GlowLead = 14.0f;  // the beam's light sits velocity x times this ahead
constexpr int GlowAlpha = 200;
}  // namespace beamdrone
}  // namespace

BeamDrone::BeamDrone(fw::Vector2 position) {
    KindName = kind::KindBeamDrone;
    Standard = {.HitFlashMs = FlashMs,
                .HitDebris = ImpactDebris::Standard,
                .ContactDamage = ContactDamage,
                .BlastEmptiesHealth = true};
    Position = SpawnPosition = position;
    Velocity = {1.5f, 1.5f};
    Size = {64.0f, 64.0f};
    Depth = 70.0f + static_cast<float>(GameState::SharedRandom.Next(1000)) / 100.0f;
    Health = 20;
    Frame = Moving;
    Texture = LoadSheet(asset::AssetBeamDroneSheet);
    RotorTexture = LoadSheet(asset::AssetBeamDroneRotor);
    BeamTexture = LoadSheet(asset::AssetBeamDroneBeam);
}

// A derived class gets false here, since typeid compares the exact type of the object.
bool BeamDrone::DrawnOffViewExactClass() const { return typeid(*this) == typeid(BeamDrone); }

void BeamDrone::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, foegrid::Truncated(at), Moving, {.Depth = Depth});
}

void BeamDrone::Draw(fw::SpriteBatch& batch) {
    const bool flashing = HitFlash > 0.0f;
    const fw::Vector2 at = foegrid::Truncated(Position);
    const int row = flashing ? 1 : 0;
    DrawFrame(batch, Texture, BodySheet, at, {Frame, row}, {.Effects = Flip, .Depth = Depth});
    DrawFrame(batch, RotorTexture, RotorSheet, at - fw::Vector2(0.0f, beamdrone::RotorRise), {Rotor.Frame, row},
              {.Effects = Flip, .Depth = Depth + 0.01f});
    // BeamWidth scales the picture and stays 0 until the timer falls below FireBelowMs, so the
    // aiming part of a burst shows no beam.
    if (BurstTimer > 0.0f) {
        DrawFrame(batch, BeamTexture, BeamSheet.WithScale({static_cast<float>(BeamWidth), PixelScale}),
                  Position + fw::Vector2(Velocity.X * MuzzleLead, beamdrone::RayDrop), 0,
                  {.Rotation = AimAngle - fw::PiOver2, .Depth = Depth + 0.1f});
    }
}

void BeamDrone::Update(const fw::GameTime& gameTime) {
    const int ms = gameTime.ElapsedGameTime.Milliseconds();
    CheckLock();
    Advance(Rotor, RotorSheet, static_cast<float>(ms));
    RunBurst(ms);
    if (BurstDone) {
        Frame = Moving;
        BurstDone = false;
        // CheckLock stays idle while the countdown is 0, so this new value is what allows the next
        // lock.
        LockCountdown = GameState::SharedRandom.Next(LockPauseMin, LockPauseMax);
    } else if (FireRequested) {
        // Runs in the same update in which CheckLock raised the request, after RunBurst, so the
        // burst's time first counts down on the following update.
        LockOn();
    }
    Patrol(ms);
    if (Velocity.X < 0.0f) Flip = fw::SpriteEffects::FlipHorizontally;
    if (Velocity.X > 0.0f) Flip = fw::SpriteEffects::None;
    Enemy::Update(gameTime);  // the flash and the death test
}

void BeamDrone::CheckLock() {
    if (LockCountdown <= 0) return;  // a lock holds until its burst has run
    if (--LockCountdown > 0) return;
    const Player* player = GameState::PlayerInstance.get();
    // Ahead is judged by the sign of the drone's speed, so a player behind it is not targeted
    // until it turns round at the end of its range or at a tile.
    const bool ahead = player && ((Velocity.X > 0.0f && player->Position.X > Position.X) ||
                                  (Velocity.X < 0.0f && player->Position.X < Position.X));
    // The view test is on the drone's own centre, not on the player.
    if (ahead && beamdrone::SeesView(Position)) {
        FireRequested = true;
        BeamWidth = 0;
        BurstTimer = 0.0f;
    } else {
        LockCountdown = LockRetry;
    }
}

void BeamDrone::RunBurst(int ms) {
    if (BurstTimer <= 0.0f) return;
    BurstTimer -= static_cast<float>(ms);
    if (BurstTimer < FireBelowMs) {
        if (BeamWidth < BeamMax) BeamWidth += BeamStep;
        if (BurstTimer < NarrowBelowMs && BeamWidth >= 1) BeamWidth -= BeamStep;
        // One ray joins per update once the timer is below FireBelowMs, including the update that
        // ends it. The muzzle is worked out afresh, but the angle stays as LockOn left it.
        const fw::Vector2 muzzle = Position + fw::Vector2(Velocity.X * MuzzleLead, 0.0f);
        GameState::Projectiles.push_back(std::make_shared<AimedRay>(muzzle, DirectionFromAngle(AimAngle) * ShotSpeed));
    }
    if (BurstTimer <= 0.0f) BurstDone = true;
}

void BeamDrone::LockOn() {
    const Player* player = GameState::PlayerInstance.get();
    if (player) {
        // From the muzzle toward the player's centre, as (sin, -cos) reads it.
        const fw::Point centre = player->Centre();
        const float dx =
            static_cast<float>(static_cast<int>(Position.X)) + Velocity.X * MuzzleLead - static_cast<float>(centre.X);
        const float dy = static_cast<float>(static_cast<int>(Position.Y) - centre.Y);
        // Angle 0 points up and grows clockwise: a player straight to the right gives a negative
        // dx and a dy of 0, so atan2 returns a quarter turn, and (sin, -cos) of that is (1, 0).
        AimAngle = std::atan2(-dx, dy);
    }
    FireRequested = false;
    BurstTimer = BurstMs;
    // A frame other than Moving makes Patrol return before its moves.
    Frame = Firing;
    GameState::PlaySound(cue::CueDroneLock, Position);
    if (player && GameState::CurrentLevel) {
        const fw::Vector2 mark = player->Position + fw::Vector2(playertuning::BodyHalf, playertuning::BodyHalf);
        GameState::CurrentLevel->Objects.push_back(std::make_shared<OneShotEffect>(mark));
    }
}

void BeamDrone::Patrol(int ms) {
    if (PauseTimer > 0.0f) {
        PauseTimer -= static_cast<float>(ms);
        if (PauseTimer <= 0.0f) {
            Velocity.X = -Velocity.X;
            Frame = Moving;
        }
    }
    const float range = static_cast<float>(PatrolRange);
    if (Position.X > SpawnPosition.X + range || Position.X < SpawnPosition.X - range) {
        // Clamping to the exact edge makes the range test fail on the next update; otherwise the
        // pause would restart each time and the turn at its end would not come.
        Position.X = std::clamp(Position.X, SpawnPosition.X - range, SpawnPosition.X + range);
        Frame = Paused;
        PauseTimer = PauseMs;
    }
    if (Position.Y > SpawnPosition.Y + BobRange || Position.Y < SpawnPosition.Y - BobRange) Velocity.Y = -Velocity.Y;
    if (Frame != Moving) return;
    // Each axis is moved and tested on its own, so BounceOffTiles knows which way to push; after a
    // joint move it could not tell a floor from a wall.
    Position.Y += Velocity.Y;
    BounceOffTiles(AxisVertical);
    Position.X += Velocity.X;
    BounceOffTiles(AxisHorizontal);
}

void BeamDrone::BounceOffTiles(const std::string& axis) {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const CollisionGrid& grid = level->Collision;
    const int w = static_cast<int>(Size.X);
    const int h = static_cast<int>(Size.Y);
    const fw::Rectangle box(static_cast<int>(Position.X) - w / 2, static_cast<int>(Position.Y) - h / 2, w, h);
    const bool horizontal = axis == AxisHorizontal;
    const CellWindow window = CellWindow::Around(Position, 1, 2, grid);
    foegrid::ForEachCellMet(grid, window, box, foegrid::IsSolid, [&](int r, int c) {
        if (horizontal) {
            const float left = static_cast<float>(c * foegrid::Tile);
            // With a half width of 32, a tile whose left edge is at 640, met from the left, puts
            // the centre at 608, just touching.
            Position.X = Position.X > left ? left + foegrid::Tile + Size.X / 2.0f : left - Size.X / 2.0f;
            Velocity.X = -Velocity.X;
        } else {
            const float top = static_cast<float>(r * foegrid::Tile);
            Position.Y = Position.Y > top ? top + foegrid::Tile + Size.Y / 2.0f : top - Size.Y / 2.0f;
            Velocity.Y = -Velocity.Y;
        }
    });
}

void BeamDrone::Die() {
    if (!BeginDying()) return;
    GameState::DropLoot(LootRolls, Position);
    // A crowded effect list skips this burst, while loot, sound and fragments still come.
    if (GameState::TimedEffects.size() < static_cast<size_t>(EffectCrowd))
        GameState::TimedEffects.push_back(std::make_shared<DeathBurstEffect>(Position));
    GameState::PlaySound(cue::CueFoeDeathHeavy, Position);
    fw::Random& random = GameState::SharedRandom;
    for (const beamdrone::Piece& f : beamdrone::Fragments) {
        const float vx = static_cast<float>(random.Next(-100, 100)) / 10.0f;
        const float vy = static_cast<float>(random.Next(-40, -30)) / 10.0f;
        AddFragment(f.Kind, Position, fw::Vector2(vx, vy), f.Width, f.Height);
    }
}

void BeamDrone::DrawGlow(fw::SpriteBatch& batch, const GlowTextures&) {
    if (BurstTimer <= 0.0f) return;
    // At the starting speed of 1.5 the light sits 21 units ahead of the centre; a negative speed
    // puts it as far to the left.
    const fw::Vector2 at =
        foegrid::Truncated(Position) + fw::Vector2(beamdrone::GlowLead * Velocity.X, beamdrone::RayDrop);
    DrawFrame(batch, BeamTexture, BeamGlowSheet.WithScale({static_cast<float>(BeamWidth), PixelScale}), at, 0,
              {.Colour = fx::GlowWhite(beamdrone::GlowAlpha), .Rotation = AimAngle - fw::PiOver2, .Depth = 1.0f});
}

}  // namespace game
