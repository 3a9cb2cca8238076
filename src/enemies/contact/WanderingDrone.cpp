/*
 * Flies a drone in timed runs about its spawn point, steering toward a random target and turning
 * away from cells that block it. While MoveTimer lasts, Update calls Run, which steers and then
 * moves one axis at a time; once it is out, the drone looks for the player and, seeing none, picks
 * a target and winds the timer again. Target is shared: timers and collisions replace it through
 * NewTarget, and the next steering step reads it. The two side parts flicker on clocks of their
 * own.
 */
#include "enemies/contact/WanderingDrone.h"

#include <algorithm>

#include "combat/Projectile.h"
#include "enemies/FoeGrid.h"
#include "fw/SpriteBatch.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace drone {

constexpr float StrutSide = 24.0f;  // struts stand this far to each side and below
constexpr float PartSide = 40.0f;   // the side parts this far to each side...
constexpr float PartDrop = 32.0f;   // ...and below
constexpr float StrutDepth = 0.1f;  // behind the body
constexpr float PartDepth = 0.2f;

// One flicker: it runs once started and comes back to rest after its last frame.
// The cells its moves look at: two rows up, three down, three columns to each side.
CellWindow CellsAbout(fw::Vector2 centre, const CollisionGrid& grid) {
    return CellWindow::Around(centre, 2, 3, 3, 3, grid);
}

void StepBlink(SheetClock& blink, int ms) {
    // Frame 0 means at rest, so a flicker is started by setting Frame to 1, as Animate does.
    if (blink.Frame > 0) Advance(blink, WanderingDrone::SideSheet, static_cast<float>(ms));
}

// Compares speed with the distance left, so the drone keeps its full speed until less than one
// update's travel remains, then brakes; past the target the distance changes sign and pulls it
// back. If the speed is less than one Steer below the distance, the second test undoes the first
// and the speed stays put.
float SteerToward(float velocity, float distance) {
    if (velocity < distance) velocity += WanderingDrone::Steer;
    if (velocity > distance) velocity -= WanderingDrone::Steer;
    return std::clamp(velocity, -WanderingDrone::MaxSpeed, WanderingDrone::MaxSpeed);
}

}  // namespace drone
}  // namespace

WanderingDrone::WanderingDrone(fw::Vector2 position) {
    MoveTimer = GameState::SharedRandom.Next(60, 200);
    KindName = kind::KindWanderingDrone;
    Standard = {.ContactDamage = ContactDamage, .BlastEmptiesHealth = true};
    Position = SpawnPosition = position;
    Velocity = {1.0f, 0.0f};
    Size = {64.0f, 64.0f};
    const int whole = GameState::SharedRandom.Next(10);
    Depth = 65.0f + static_cast<float>(whole) + static_cast<float>(GameState::SharedRandom.Next(100)) / 100.0f;
    Health = 10;
    PatrolRange = 200;
    Texture = LoadSheet(asset::AssetWanderingDroneSheet);
    // Gives the first run something to steer to before NewTarget has been called.
    Target = position;
    // SideTexture holds the strut's picture and BlinkTexture the side part's; Draw pairs them with
    // StrutSheet and SideSheet in that order.
    SideTexture = LoadSheet(asset::AssetWanderingDroneStrut);
    BlinkTexture = LoadSheet(asset::AssetWanderingDroneSide);
}

void WanderingDrone::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, at, Frame, {.Effects = Flip, .Depth = Depth});
}

void WanderingDrone::Draw(fw::SpriteBatch& batch) {
    // Cut to whole units once and shared by every part, so the parts keep fixed distances from the
    // body.
    const fw::Vector2 at(static_cast<float>(static_cast<int>(Position.X)),
                         static_cast<float>(static_cast<int>(Position.Y)));
    // A running hit flash shows the same frame from the sheet's second row.
    const int row = HitFlash > 0.0f ? 1 : 0;
    DrawFrame(batch, Texture, BodySheet, at, {Frame, row}, {.Effects = Flip, .Depth = Depth});
    const FrameLook strut{.Rotation = -fw::PiOver2, .Effects = Flip, .Depth = Depth - drone::StrutDepth};
    DrawFrame(batch, SideTexture, StrutSheet, at + fw::Vector2(-drone::StrutSide, drone::StrutSide), 0, strut);
    DrawFrame(batch, BlinkTexture, SideSheet, at + fw::Vector2(-drone::PartSide, drone::PartDrop), BlinkA.Frame,
              {.Effects = fw::SpriteEffects::FlipHorizontally, .Depth = Depth - drone::PartDepth});
    DrawFrame(batch, SideTexture, StrutSheet, at + fw::Vector2(drone::StrutSide, drone::StrutSide), 0, strut);
    DrawFrame(batch, BlinkTexture, SideSheet, at + fw::Vector2(drone::PartSide, drone::PartDrop), BlinkB.Frame,
              {.Depth = Depth - drone::PartDepth});
}

void WanderingDrone::TakeHit(Projectile& shot) {
    // A drone already out of health leaves the shot alone, so it flies on.
    if (Health < 1) return;
    GameState::PlaySound(cue::CueFoeHit, Position);
    HitFlash = FlashMs;
    // One shot empties the health, whatever its damage.
    Health = 0;
    shot.OnHitWall(0, 0);
}

void WanderingDrone::Update(const fw::GameTime& gameTime) {
    const int ms = gameTime.ElapsedGameTime.Milliseconds();
    Animate(ms);
    // The player is looked for only on an update that finds the timer at 0, so one who passes
    // during a run goes unnoticed until it ends. Sight is a box about the drone, and walls do not
    // block it. Velocity is kept between runs.
    if (MoveTimer > 0) {
        Run();
    } else if (!Alerted) {
        const Player* player = GameState::PlayerInstance.get();
        if (player && player->Position.X > Position.X - SightWidth && player->Position.X < Position.X + SightWidth &&
            player->Position.Y > Position.Y - SightHeight && player->Position.Y < Position.Y + SightHeight) {
            Alerted = true;
        } else {
            MoveTimer = GameState::SharedRandom.Next(30, 60);
            NewTarget();
        }
    }
    Enemy::Update(gameTime);
}

void WanderingDrone::Animate(int ms) {
    // Each end of the body's animation gives a resting part one chance in ten: of the draws 0 to 9
    // only 9 passes. A part already flickering makes no draw.
    if (Advance(Clock(), BodySheet, static_cast<float>(ms)).Ended) {
        // A side part at rest may start to flicker, each with its own draw.
        if (BlinkA.Frame == 0 && GameState::SharedRandom.Next(10) > 8) BlinkA.Frame = 1;
        if (BlinkB.Frame == 0 && GameState::SharedRandom.Next(10) > 8) BlinkB.Frame = 1;
    }
    drone::StepBlink(BlinkA, ms);
    drone::StepBlink(BlinkB, ms);
}

void WanderingDrone::NewTarget() {
    const int range = PatrolRange;
    const float dx = static_cast<float>(GameState::SharedRandom.Next(-range, range));
    const float dy = static_cast<float>(GameState::SharedRandom.Next(-range, range));
    // Measured from the spawn point and not from the present position, so the runs do not drift
    // away over time. With a range of 200 and a spawn X of 1000, the target's X lies between 800
    // and 1200. It may fall inside a wall; meeting the wall then picks another.
    Target = SpawnPosition + fw::Vector2(dx, dy);
}

void WanderingDrone::Run() {
    --MoveTimer;
    Velocity.X = drone::SteerToward(Velocity.X, Target.X - Position.X);
    Velocity.Y = drone::SteerToward(Velocity.Y, Target.Y - Position.Y);
    // Both speeds are set before either move, so a target replaced by a vertical contact does not
    // affect this update's sideways step. Vertical contacts are cleared first; otherwise a floor
    // cell could count as a wall and throw the drone sideways.
    MoveVertically();
    MoveHorizontally();
    // A retarget clock that was never wound stays idle: the first run steers to the spawn point.
    if (RetargetTimer > 0 && --RetargetTimer == 0) {
        RetargetTimer = GameState::SharedRandom.Next(200, 300);
        NewTarget();
    }
}

void WanderingDrone::MoveVertically() {
    Position.Y += Velocity.Y;
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const CollisionGrid& grid = level->Collision;
    const float half = Size.Y / 2.0f;
    const CellWindow window = drone::CellsAbout(Position, grid);
    foegrid::ForEachCellMet(grid, window, Bounds(), foegrid::BlocksRegularFoe, [&](int r, int) {
        const float top = static_cast<float>(r * foegrid::Tile);
        // With 64-unit tiles and a cell top at 640, a drone sinking to 610 is set back to 608, and
        // one rising to 734 is set to 736. A second cell met in the same row gives the same
        // result.
        Position.Y = Position.Y - half > top ? top + static_cast<float>(foegrid::Tile) + half : top - half;
        Velocity.Y = 0.0f;
        NewTarget();
    });
}

void WanderingDrone::MoveHorizontally() {
    Position.X += Velocity.X;
    const Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const CollisionGrid& grid = level->Collision;
    const float half = Size.X / 2.0f;
    const CellWindow window = drone::CellsAbout(Position, grid);
    foegrid::ForEachCellMet(grid, window, Bounds(), foegrid::BlocksRegularFoe, [&](int, int c) {
        const float left = static_cast<float>(c * foegrid::Tile);
        const bool fromRight = Position.X > left;
        Position.X = fromRight ? left + static_cast<float>(foegrid::Tile) + half : left - half;
        // Unlike a vertical contact, which stops the drone, a wall sends it off at full speed.
        Velocity.X = fromRight ? MaxSpeed : -MaxSpeed;
        NewTarget();
    });
}

void WanderingDrone::Die() {
    if (!BeginDying()) return;
    DeathBurst(cue::CueFoeDeathSmall);
    // The last kind is listed twice, so two fragments of it are thrown.
    for (int kind : {240, 241, 242, 243, 244, 245, 245}) AddThrownFragment(kind, Position, -40, -30);
}

}  // namespace game
