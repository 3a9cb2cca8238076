/*
 * Runs a drifting foe whose attack is timed by two counters: the animation clock, which opens and
 * closes the body, and ShotTimer, which counts updates from the aim lock to the close. Update
 * waits out Cooldown, lets TryTrigger start an attack, steps the frames and calls Fire while
 * ShotTimer is at least 1. The step from frame 4 to 5 starts ShotTimer through LockOn, and at 120
 * Fire hands back to the clock. It moves on frame 0 alone. Draw and DrawGlow read ShotTimer and
 * AimAngle and change neither.
 */
#include "enemies/shooters/PopUpShooter.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "combat/AimedRay.h"
#include "combat/EffectSupport.h"
#include "enemies/FoeGrid.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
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
namespace popupshooter {

// Move subtracts the X velocity but adds the Y one, so these values start it off to the right and
// down the screen.
constexpr float DriftX = -1.5f;
constexpr float DriftY = 1.0f;
constexpr float GlowDepthStep = 0.23f;
constexpr float BeamDepthStep = 0.24f;
constexpr int FlickerOdds = 10;    // one draw in this many ...
constexpr int FlickerDark = 2;     // ... below this shows no glow or beam
constexpr int BounceHalfBox = 64;  // the tile bounce uses a box twice the body

// The seven fragments of its death: kind and size.
struct Fragment {
    int Kind, Width, Height;
};
constexpr Fragment DeathFragments[] = {{130, 32, 32}, {131, 48, 32}, {132, 32, 32}, {133, 32, 32},
                                       {134, 32, 32}, {135, 32, 32}, {136, 32, 32}};

const fw::Vector2 BodyGlowOffset(0.0f, -4.0f);
constexpr int BodyGlowAlpha = 200;
constexpr float MuzzleGlowReach = 196.0f;  // the glowing muzzle sits this far behind its facing
constexpr int BeamGlowAfter = 30;          // ShotTimer: flares before, the beam after
}  // namespace popupshooter
}  // namespace

PopUpShooter::PopUpShooter(fw::Vector2 position) {
    Cooldown = GameState::SharedRandom.Next(240, 350);
    KindName = kind::KindPopUpShooter;
    Standard = {.HitFlashMs = FlashMs,
                .HitDebris = ImpactDebris::Standard,
                .ContactDamage = ContactDamage,
                .BlastEmptiesHealth = true};
    Position = SpawnPosition = position;
    Velocity = {popupshooter::DriftX, popupshooter::DriftY};
    Size = {64.0f, 64.0f};
    Depth = 70.0f + static_cast<float>(GameState::SharedRandom.Next(100)) / 100.0f;
    Texture = LoadSheet(asset::AssetPopUpShooterSheet);
    GlowTexture = LoadSheet(asset::AssetPopUpShooterGlow);
    BeamTexture = LoadSheet(asset::AssetBeamShot);
    Health = 30;
    Facing = -1;
}

// Compares the exact type, so an object of a derived class gets false unless that class overrides
// the method.
bool PopUpShooter::DrawnOffViewExactClass() const { return typeid(*this) == typeid(PopUpShooter); }

void PopUpShooter::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, at, Frame, {.Depth = Depth});
}

void PopUpShooter::Draw(fw::SpriteBatch& batch) {
    const fw::Vector2 at = foegrid::Truncated(Position);
    DrawFrame(batch, Texture, BodySheet, at, {Frame, HitFlash > 0.0f ? 1 : 0}, {.Effects = Flip, .Depth = Depth});
    fw::Random& random = GameState::SharedRandom;
    // Draws 0 and 1 out of 0 to 9 end the method here, about one picture in five. Glow and beam
    // share this draw, so they go dark together.
    if (random.Next(popupshooter::FlickerOdds) < popupshooter::FlickerDark) return;
    if (ShotTimer >= GlowFrom) {
        const float glow = static_cast<float>(random.Next(50, 100)) / 100.0f;
        DrawFrame(batch, GlowTexture, GlowSheet, at + fw::Vector2(0.0f, -MuzzleRise), 0,
                  {.Colour = fw::Color::White() * glow,
                   .Effects = Velocity.X < 0.0f ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None,
                   .Depth = Depth + popupshooter::GlowDepthStep});
    }
    // ShotTimer is back at 0 once it reaches 120, so the beam shows for counts 31 to 119, a little
    // longer than the rays are fired.
    if (ShotTimer >= FirstShot) {
        const float beam = static_cast<float>(random.Next(50, 100)) / 100.0f;
        DrawFrame(batch, BeamTexture, BeamSheet,
                  at + fw::Vector2(static_cast<float>(Facing) * -MuzzleReach, -MuzzleRise), 0,
                  {.Colour = fw::Color::White() * beam,
                   .Rotation = AimAngle - fw::PiOver2,
                   .Depth = Depth + popupshooter::BeamDepthStep});
    }
}

void PopUpShooter::Update(const fw::GameTime& gameTime) {
    const float ms = static_cast<float>(gameTime.ElapsedGameTime.Milliseconds());
    if (Cooldown > 0) --Cooldown;
    if (Cooldown < 1) TryTrigger();
    RunClock(Clock(), ms);
    StepFrames();
    if (ShotTimer >= 1) Fire();
    if (Position.Y < SpawnPosition.Y - BobReach || Position.Y > SpawnPosition.Y + BobReach) Velocity.Y = -Velocity.Y;
    const float range = static_cast<float>(PatrolRange);
    // Past the patrol limit the body is put back exactly on it, so the next update does not find
    // it outside and reverse it again.
    if (Position.X > SpawnPosition.X + range || Position.X < SpawnPosition.X - range) {
        Position.X = Position.X > SpawnPosition.X ? SpawnPosition.X + range : SpawnPosition.X - range;
        Velocity.X = -Velocity.X;
    }
    // An attack also begins on frame 0, so the foe keeps drifting until the first opening step and
    // moves again once closing has shown frame 0.
    if (Frame == 0) Move();
    Flip = fw::SpriteEffects::None;
    // A positive X velocity moves it left, because Move subtracts it; Facing 1 therefore means
    // left and -1 means right.
    if (Velocity.X > 0.0f) {
        Facing = 1;
        Flip = fw::SpriteEffects::FlipHorizontally;
    } else if (Velocity.X < 0.0f) {
        Facing = -1;
    }
    if (HitFlash > 0.0f) HitFlash = std::max(0.0f, HitFlash - ms);
    if (Health <= 0) Die();
}

void PopUpShooter::TryTrigger() {
    const Player* player = GameState::PlayerInstance.get();
    const Camera* camera = GameState::CameraInstance.get();
    if (!player || !camera) return;
    const float px = player->Position.X;
    // Ahead means on the travel side: at X 1000 with Facing -1 (moving right) the player must be
    // beyond 1150, and with Facing 1 short of 850.
    const bool ahead =
        (Facing == -1 && px > Position.X + TriggerLead) || (Facing == 1 && px < Position.X - TriggerLead);
    const fw::Rectangle& view = camera->View;
    const bool inView =
        Position.X > static_cast<float>(view.X) && Position.X < static_cast<float>(view.X + view.Width) &&
        Position.Y > static_cast<float>(view.Y) && Position.Y < static_cast<float>(view.Y + view.Height);
    // A failed test leaves Cooldown below 1, so the test is repeated on each update until it
    // succeeds; only then is a new wait drawn.
    if (!ahead || !inView) return;
    Restart(Clock(), 0);
    State = PopUpShooterState::Attacking;
    Cooldown = GameState::SharedRandom.Next(250, 350);
}

void PopUpShooter::StepFrames() {
    // The clock is advanced already; shut, it runs on untouched.
    if (State == PopUpShooterState::Attacking) {
        // Frame is read before Advance changes it. The opening pose then holds frame 5, so the
        // step out of frame 4 happens once per attack and the aim is locked once.
        const int from = Frame;
        if (Advance(Clock(), OpeningPose) && from == LockFrame) LockOn();
    } else if (State == PopUpShooterState::Closing) {
        if (!Advance(Clock(), ClosingPose).Ended) return;
        Show(Clock(), ShutFrame);
        State = PopUpShooterState::Closed;
    }
}

void PopUpShooter::LockOn() {
    // Set before the player check, so the attack still runs through to its close when there is no
    // player; AimAngle then keeps its earlier value.
    ShotTimer = 1;
    const Player* player = GameState::PlayerInstance.get();
    if (!player) return;
    const fw::Point centre = player->Centre();
    // The horizontal distance from the muzzle, not from the body. With Facing -1, Position.X 1000
    // and the player's centre at 1400, the muzzle is at 1192 and this gives -192 + 1400 - 1000 =
    // 208.
    const float aimX =
        static_cast<float>(Facing * static_cast<int>(MuzzleReach) + centre.X - static_cast<int>(Position.X));
    const float aimY = static_cast<float>(static_cast<int>(Position.Y) - centre.Y);
    // The arguments are given as X then upward Y, which makes 0 point up and pi/2 right. Draw
    // takes off a quarter turn because an unrotated beam picture lies along the X axis.
    AimAngle = std::atan2(aimX, aimY);
    if (Level* level = GameState::CurrentLevel.get())
        level->Objects.push_back(std::make_shared<OneShotEffect>(player->Position + fw::Vector2(32.0f, 32.0f)));
}

void PopUpShooter::Fire() {
    // The update that locks the aim also comes through here, so it ends with ShotTimer at 2. One
    // ray leaves on each count from 31 to 109, 79 in all, every one along the angle stored by
    // LockOn.
    ++ShotTimer;
    if (ShotTimer >= FirstShot && ShotTimer <= LastShot) {
        const fw::Vector2 muzzle = Position + fw::Vector2(static_cast<float>(Facing) * -MuzzleReach, -MuzzleRise);
        GameState::Projectiles.push_back(std::make_shared<AimedRay>(muzzle, DirectionFromAngle(AimAngle) * ShotSpeed));
    }
    // Closing starts from the frame now shown. Resetting ShotTimer to 0 stops Update from calling
    // Fire and turns the glow and beam off.
    if (ShotTimer == CloseAt) {
        State = PopUpShooterState::Closing;
        Restart(Clock(), Frame);
        ShotTimer = 0;
    }
}

void PopUpShooter::Move() {
    // Each axis is moved and tested separately, so a hit can be put down to the axis that caused
    // it and only that velocity is reversed.
    Position.X -= Velocity.X;
    BounceOffTiles(true);
    Position.Y += Velocity.Y;
    BounceOffTiles(false);
}

void PopUpShooter::BounceOffTiles(bool horizontal) {
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const CollisionGrid& grid = level->Collision;
    const fw::Rectangle box(static_cast<int>(Position.X) - popupshooter::BounceHalfBox,
                            static_cast<int>(Position.Y) - popupshooter::BounceHalfBox, 2 * popupshooter::BounceHalfBox,
                            2 * popupshooter::BounceHalfBox);
    const CellWindow window = CellWindow::Around(Position, 1, 2, grid);
    foegrid::ForEachCellMet(grid, window, box, foegrid::IsSolid, [&](int r, int c) {
        if (horizontal) {
            const float left = static_cast<float>(c * foegrid::Tile);
            // The side is judged by the body's centre against the cell's left edge. For an edge at
            // 640, a centre at 600 goes to 576, which puts the box's right side on 640, and a
            // centre at 700 goes to 768.
            Position.X =
                Position.X <= left ? left - popupshooter::BounceHalfBox : left + 2 * popupshooter::BounceHalfBox;
            Velocity.X = -Velocity.X;
        } else {
            const float top = static_cast<float>(r * foegrid::Tile);
            Position.Y = Position.Y <= top ? top - popupshooter::BounceHalfBox : top + 2 * popupshooter::BounceHalfBox;
            Velocity.Y = -Velocity.Y;
        }
    });
}

void PopUpShooter::Die() {
    // Update calls Die on every update at zero health or less; loot, burst and fragments follow
    // only when BeginDying returns true.
    if (!BeginDying()) return;
    GameState::DropLoot(LootRolls, Position);
    DeathBurst(cue::CueFoeDeathHeavy);
    fw::Random& random = GameState::SharedRandom;
    for (const popupshooter::Fragment& f : popupshooter::DeathFragments) {
        // Sideways speeds run from -10.0 to 9.9 and vertical ones from -4.0 to -3.1, so each piece
        // starts upwards.
        const float vx = static_cast<float>(random.Next(-100, 100)) / 10.0f;
        const float vy = static_cast<float>(random.Next(-40, -30)) / 10.0f;
        AddFragment(f.Kind, Position, fw::Vector2(vx, vy), f.Width, f.Height);
    }
}

void PopUpShooter::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    if (ShotTimer < GlowFrom) return;
    const fw::SpriteEffects flip = Facing == 1 ? fw::SpriteEffects::None : fw::SpriteEffects::FlipHorizontally;
    DrawFrame(batch, GlowTexture, GlowSheet, Position + popupshooter::BodyGlowOffset, 0,
              {.Colour = fx::GlowWhite(popupshooter::BodyGlowAlpha), .Effects = flip, .Depth = 1.0f});
    const float reach = popupshooter::MuzzleGlowReach * static_cast<float>(Facing);
    if (ShotTimer > popupshooter::BeamGlowAfter) {
        const fw::Vector2 at = foegrid::Truncated(Position) + fw::Vector2(-reach, -MuzzleRise);
        GlowTextures::DrawBeamStrip(batch, BeamTexture, at, AimAngle);
    } else if (ShotTimer < popupshooter::BeamGlowAfter) {
        renderer.DrawFlarePair(batch, Position + fw::Vector2(-reach, -MuzzleRise));
    }
}

}  // namespace game
