/*
 * Flies a homing foe by Heading and FlySpeed. LifeCounter falls on each update: below 1 it lets
 * Home steer, and below LastLife it kills. Home works out the bearing to the player and
 * TurnTowardTarget moves Heading toward it; FlyAndStop then turns Heading into a step and settles
 * it against the grid, Y before X. Several conditions in one update may call Die, which relies on
 * BeginDying to turn repeats away.
 */
#include "enemies/contact/Hatchling.h"

#include <cmath>

#include "combat/ImpactEffect.h"
#include "combat/Particle.h"
#include "combat/Projectile.h"
#include "enemies/FoeGrid.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {

namespace hatchling {
constexpr float DegreesPerRadian = 57.29578f;
constexpr float SnapWithin = 3.0f;            // degrees
constexpr float StraightBehindFrom = 178.0f;  // a target this far round (to 182) turns it neither way
constexpr float StraightBehindTo = 182.0f;
constexpr int DriftAfter = 30;  // the drift moves it while more updates than this are left

// The blue trail: one fleck an update.
constexpr fw::Color TrailTint = fw::Color::FromInts(60, 180, 235);
constexpr int TrailRate = 5;

// Its own contact test: a slim box about its centre against the player's body.
constexpr int ContactHalfWidth = 10;
constexpr int ContactHalfHeight = 20;
}  // namespace hatchling

}  // namespace

Hatchling::Hatchling(fw::Vector2 position, float heading) : Heading(heading) {
    KindName = kind::KindHatchling;
    Position = SpawnPosition = position;
    Size = {59.0f, 50.0f};
    Depth = 65.0f + static_cast<float>(GameState::SharedRandom.Next(1000)) / 100.0f;
    Health = StartHealth;
    Texture = LoadSheet(asset::AssetHatchlingSheet);
}

// One hit empties the health whatever the shot. When the health is already gone it returns early,
// so the shot is left untouched and no sound plays. Die is not called here.
void Hatchling::TakeHit(Projectile& shot) {
    if (Health < 1) return;
    GameState::PlaySound(cue::CueHatchlingHit, Position);
    HitFlash = HitFlashMs;
    Health = 0;
    shot.OnHitWall(0, 0);
}

void Hatchling::Die() {
    if (!BeginDying()) return;
    GameState::TimedEffects.push_back(std::make_shared<ImpactEffect>(Position));
    GameState::PlaySound(cue::CueFoeDeathSmall, Position);
}

// Die comes before the damage, so the hatchling is spent on the touch that hurts.
void Hatchling::TouchPlayer() {
    const Player* player = GameState::PlayerInstance.get();
    if (!Alive || !player || player->Health < 1) return;
    Die();
    TouchPlayerStandard(TouchDamage);
}

void Hatchling::Update(const fw::GameTime& gameTime) {
    fw::Random& random = GameState::SharedRandom;
    // A new drift is drawn only when the count runs down to 0 here, so it must start above 0; a
    // count already at 0 stays there. Speeds run from -2.0 to 1.9, for 60 to 89 updates.
    if (DriftFrames > 0 && --DriftFrames < 1) {
        const float x = static_cast<float>(random.Next(-20, 20)) / 10.0f;
        Drift = {x, static_cast<float>(random.Next(-20, 20)) / 10.0f};
        DriftFrames = random.Next(60, 90);
    }
    Advance(Clock(), BodySheet, static_cast<float>(gameTime.ElapsedGameTime.Milliseconds()));
    if (--LifeCounter < LastLife) Die();
    if (LifeCounter < 1) Home();
    if (FlySpeed < TopSpeed) FlySpeed += SpeedGain;
    Trail();
    const Player* player = GameState::PlayerInstance.get();
    if (player && player->Health > 0) {
        const fw::Rectangle mine(static_cast<int>(Position.X) - hatchling::ContactHalfWidth,
                                 static_cast<int>(Position.Y) - hatchling::ContactHalfHeight,
                                 2 * hatchling::ContactHalfWidth, 2 * hatchling::ContactHalfHeight);
        // Tested before this update's move. The overlap only kills the hatchling; the damage is
        // dealt in TouchPlayer.
        if (mine.Intersects(player->Bounds())) Die();
    }
    FlyAndStop();
    // Faces the way it flies.
    Flip = DirectionFromAngle(fw::ToRadians(Heading)).X <= 0.0f ? fw::SpriteEffects::FlipHorizontally
                                                                : fw::SpriteEffects::None;
    // With no living player it dies as well, so it does not outlast its target.
    if (!player || player->Health < 1) Die();
    Enemy::Update(gameTime);
}

void Hatchling::Home() {
    const Player* player = GameState::PlayerInstance.get();
    if (!player) return;
    const fw::Point centre = player->Centre();
    const int dx = centre.X - static_cast<int>(Position.X);
    // Taken upward, against the screen's Y. With dx as the first argument of atan2, 0 degrees is
    // up, 90 right, 180 down and 270 left: a player level and to the left gives -90, which becomes
    // 270.
    const int dy = static_cast<int>(Position.Y) - centre.Y;
    TargetHeading =
        static_cast<float>(std::atan2(static_cast<double>(dx), static_cast<double>(dy))) * hatchling::DegreesPerRadian;
    if (TargetHeading < 0.0f) TargetHeading += 360.0f;
    TurnTowardTarget();
}

// Turns the shorter way round by one TurnStep, or snaps when less than 3 degrees remain. From 10
// toward 350 the difference is 340, above 182, so it turns down through 0. From 178 to 182 it
// holds its heading until the bearing changes.
void Hatchling::TurnTowardTarget() {
    const float d = TargetHeading - Heading;
    if (d > -hatchling::SnapWithin && d < hatchling::SnapWithin) {
        Heading = TargetHeading;
    } else if (TargetHeading > Heading) {
        if (d < hatchling::StraightBehindFrom) Heading += TurnStep;
        if (d > hatchling::StraightBehindTo) Heading -= TurnStep;
    } else {
        const float e = Heading - TargetHeading;
        if (e < hatchling::StraightBehindFrom) Heading -= TurnStep;
        if (e > hatchling::StraightBehindTo) Heading += TurnStep;
    }
    // Keeps Heading within 0 to 360, the range the differences above rely on.
    if (Heading > 360.0f) Heading -= 360.0f;
    if (Heading < 0.0f) Heading += 360.0f;
}

void Hatchling::Trail() {
    fw::Random& random = GameState::SharedRandom;
    const int w = random.Next(1, 3);
    const int h = random.Next(1, 3);
    const float fade = static_cast<float>(random.Next(222, 255));
    const float depth = static_cast<float>(random.Next(6000, 7000)) / 100.0f;
    // The fleck has no speed of its own, so the flecks stay behind along the path flown.
    GameState::Particles.push_back(std::make_shared<Particle>(Position, fw::Vector2(0.0f, 0.0f), w, h, fade,
                                                              hatchling::TrailTint, 1, kind::KindParticleFleck, depth,
                                                              hatchling::TrailRate));
}

// The drift is added to the full step, and only while more than 30 updates of it are left. Without
// a level the step is taken with no wall test.
void Hatchling::FlyAndStop() {
    const fw::Vector2 step = DirectionFromAngle(fw::ToRadians(Heading)) * FlySpeed;
    const bool drifting = DriftFrames > hatchling::DriftAfter;
    if (drifting) Position.Y += Drift.Y;
    Position.Y += step.Y;
    const Level* level = GameState::CurrentLevel.get();
    if (!level) {
        if (drifting) Position.X += Drift.X;
        Position.X += step.X;
        return;
    }
    // Walls stop it on each axis; its heading stays, so it slides along them.
    const CellWindow window = CellWindow::Around(Position, 1, 2, level->Collision);
    const float halfW = Size.X / 2.0f;
    const float halfH = Size.Y / 2.0f;
    // One routine serves both axes and reads Bounds afresh on each call, so the horizontal pass
    // sees the height the vertical one corrected.
    auto pass = [&](bool vertical) {
        foegrid::ForEachCellMet(level->Collision, window, Bounds(), foegrid::BlocksRegularFoe, [&](int r, int c) {
            if (vertical) {
                const float top = static_cast<float>(r * foegrid::Tile);
                // The centre against the cell's top picks the side: at or above it, the centre
                // goes 25 units over the cell, otherwise 25 below its bottom. Sideways the
                // distance is 29.5.
                Position.Y = Position.Y <= top ? top - halfH : top + foegrid::Tile + halfH;
                Velocity.Y = 0.0f;
            } else {
                const float left = static_cast<float>(c * foegrid::Tile);
                Position.X = Position.X <= left ? left - halfW : left + foegrid::Tile + halfW;
                Velocity.X = 0.0f;
            }
        });
    };
    pass(true);
    if (drifting) Position.X += Drift.X;
    Position.X += step.X;
    pass(false);
}

void Hatchling::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, at, Frame, {.Effects = Flip, .Depth = Depth});
}

// Drawn at whole units, while Position keeps its fraction for the flight.
void Hatchling::Draw(fw::SpriteBatch& batch) {
    DrawFrame(batch, Texture, BodySheet, foegrid::Truncated(Position), Frame, {.Effects = Flip, .Depth = Depth});
}

}  // namespace game
