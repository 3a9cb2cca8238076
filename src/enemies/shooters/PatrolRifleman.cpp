/*
 * Runs a walking gunner whose state number is also its sheet row. An update advances the clock,
 * steps the state, then moves the body vertically and horizontally against the level grid, sets
 * the facing from the velocity and holds it inside its patrol range. The sign of Velocity.X is the
 * walking direction: walls, bounds and the recovery change it, and the sight test reads it. Darts
 * go into the shared projectile list. A stomp enters the state chain from TouchPlayer, outside the
 * update's own steps.
 */
#include "enemies/shooters/PatrolRifleman.h"

#include <algorithm>

#include "combat/Dart.h"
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
namespace rifleman {

constexpr float MuzzleDepthAbove = 2.0f;
// The cells its tile passes look at: three columns either side, two rows above and three below.
constexpr int ColumnsAround = 3;
constexpr int RowsAbove = 2;
constexpr int RowsBelow = 3;

// The eleven fragments of its death: kind and size in world units. The fourth flies in whole units.
struct Fragment {
    int Kind, Width, Height;
};
// Counted from 0, so index 3 is the second of the two identical entries of kind 52. Reordering the
// table means changing this too.
constexpr int WholeUnitFragment = 3;
constexpr Fragment Fragments[] = {{50, 40, 36}, {51, 36, 36}, {52, 16, 16}, {52, 16, 16}, {53, 12, 24}, {54, 48, 12},
                                  {55, 28, 12}, {56, 12, 28}, {57, 20, 16}, {58, 24, 40}, {59, 32, 24}};

// Both passes build their window from the position they have just moved, so the walk looks at the
// cells around the height that the fall has settled.
CellWindow WindowAround(fw::Vector2 centre, const CollisionGrid& grid) {
    return CellWindow::Around(centre, RowsAbove, RowsBelow, ColumnsAround, ColumnsAround, grid);
}

fw::SpriteEffects MirrorUnlessRight(int facing) {
    return facing == 1 ? fw::SpriteEffects::None : fw::SpriteEffects::FlipHorizontally;
}

}  // namespace rifleman
}  // namespace

PatrolRifleman::PatrolRifleman(fw::Vector2 position) {
    fw::Random& random = GameState::SharedRandom;
    FireCooldown = random.Next(60, 200);
    KindName = kind::KindPatrolRifleman;
    Standard.BlastEmptiesHealth = true;
    Position = SpawnPosition = position;
    // It sets off to the right although Facing starts at -1; Update derives the facing from this
    // velocity.
    Velocity = {WalkSpeed, 0.0f};
    Size = {64.0f, 64.0f};
    Depth = 70.0f + static_cast<float>(random.Next(1, 100)) / 100.0f;
    Health = StartHealth;
    Facing = -1;
    FlashRowOffset = FlashRows;
    Texture = LoadSheet(asset::AssetPatrolRiflemanSheet);
    MuzzleTexture = LoadSheet(asset::AssetPatrolRiflemanMuzzle);
}

void PatrolRifleman::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, at - fw::Vector2(0.0f, DrawRise), {Frame, State},
              {.Effects = Flip, .Depth = Depth});
}

void PatrolRifleman::Draw(fw::SpriteBatch& batch) {
    // The body is drawn at whole units, the muzzle flash at the exact position: a rifleman at
    // (100.75, 200.6) has its body drawn at (100, 168).
    const fw::Vector2 at(static_cast<float>(static_cast<int>(Position.X)),
                         static_cast<float>(static_cast<int>(Position.Y)) - DrawRise);
    const int flashRows = HitFlash > 0.0f ? FlashRowOffset : 0;
    const fw::SpriteEffects mirror = rifleman::MirrorUnlessRight(Facing);
    DrawFrame(batch, Texture, BodySheet.WithFirst({0, flashRows}), at, {Frame, State},
              {.Effects = mirror, .Depth = Depth});
    if (Muzzle.Frame >= 0) {
        DrawFrame(batch, MuzzleTexture, MuzzleSheet,
                  Position + fw::Vector2(static_cast<float>(Facing) * MuzzleAhead, -MuzzleRise), Muzzle.Frame,
                  {.Effects = mirror, .Depth = Depth + rifleman::MuzzleDepthAbove});
    }
}

void PatrolRifleman::TakeHit(Projectile& shot) {
    // With its health gone it ignores further shots, neither taking nor turning them.
    if (Health < 1) return;
    if (State != Patrol || shot.PassesArmour()) {
        TakeHitStandard(shot, FlashMs);
        return;
    }
    DeflectShot(shot);  // patrolling, its armour turns every other shot
}

void PatrolRifleman::Update(const fw::GameTime& gameTime) {
    const float ms = static_cast<float>(gameTime.ElapsedGameTime.Milliseconds());
    // The cooldown runs down in every state, so time spent firing or lying dazed counts towards
    // the next burst.
    if (FireCooldown > 0) --FireCooldown;
    RunClock(Clock(), ms);
    StepState();
    StepMuzzle(ms);
    Fall();
    Walk();
    // A velocity of exactly 0 leaves the facing as it was. This must follow StepState and Walk,
    // which may both have changed the direction in this update.
    if (Velocity.X > 0.0f) {
        Facing = 1;
        Flip = fw::SpriteEffects::None;
    } else if (Velocity.X < 0.0f) {
        Facing = -1;
        Flip = fw::SpriteEffects::FlipHorizontally;
    }
    KeepInPatrol();
    Enemy::Update(gameTime);
}

// One state is stepped per update, and a change made here is acted on in the next. After a stomp
// the chain is squashed, dazed, recovering, firing; by the frame times that is 9 x 71, 9 x 125 and
// 6 x 76 ms, about 2.2 seconds before the gun comes up.
void PatrolRifleman::StepState() {
    switch (State) {
        case Patrol:
            StepPatrol();
            break;
        case Firing:
            StepFiring();
            break;
        case Squashed:
            StepDown(SquashPose, Dazed);
            break;
        case Dazed:
            StepDown(DazePose, Recovering);
            break;
        case Recovering:
            if (Advance(Clock(), RecoverPose).Ended) {
                const Player* player = GameState::PlayerInstance.get();
                // It gets up facing the player, left if both share the same x, and goes right if
                // there is no player. This replaces whatever direction it had before the stomp.
                Velocity.X = player && player->Position.X <= Position.X ? -WalkSpeed : WalkSpeed;
                GameState::PlaySound(cue::CueRiflemanRecover, Position);
                State = Firing;  // up again, it fires at once whatever the cooldown says
            }
            break;
        default:
            break;
    }
}

void PatrolRifleman::StepPatrol() {
    if (const Player* player = GameState::PlayerInstance.get()) {
        const fw::Vector2 p = player->Position;
        // The bounds are strict: for a rifleman at height 500, the player's y must lie between 454
        // and 522.
        const bool level = p.Y > Position.Y - SightAbove && p.Y < Position.Y + SightBelow;
        const bool near = p.X > Position.X - SightRange && p.X < Position.X + SightRange;
        // A player at exactly the same x counts as neither side, and one behind it raises no alarm
        // until a wall or a bound turns it round.
        const bool toward = (p.X > Position.X && Velocity.X > 0.0f) || (p.X < Position.X && Velocity.X < 0.0f);
        if (level && near && FireCooldown <= 0 && toward) {
            State = Firing;
            GameState::PlaySound(cue::CueRiflemanAlert, Position);
            Show(Clock(), 0);
        }
    }
    // The walking animation runs on in the update that raised the gun.
    Advance(Clock(), WalkPose);
}

void PatrolRifleman::StepFiring() {
    const SheetStep step = Advance(Clock(), FirePose);
    if (!step) return;
    if (step.Ended) {
        State = Patrol;
        return;
    }
    // The burst count is filled well before the shot frame. Frame 11 fires, and frame 12 with 2
    // shots left goes back to frame 10 with 55 ms on the clock, so little more than 16 ms brings
    // frame 11 again. The count runs 2, 1, 0, which makes three darts, and the third arrival at
    // frame 12 plays on to the end.
    if (Frame == BurstResetFrame || Frame == 1) {
        BurstLeft = ShotsAfterFirst;
    } else if (Frame == ShotFrame) {
        FireDart();
    } else if (Frame == ReplayFrame && BurstLeft > 0) {
        Restart(Clock(), ShotFrame - 1, ReplayClockMs);  // the next step comes one update later
        --BurstLeft;
    }
}

void PatrolRifleman::StepDown(const SheetAnimation& pose, int next) {
    if (Advance(Clock(), pose).Ended) State = next;
}

void PatrolRifleman::FireDart() {
    GameState::PlaySound(cue::CueRiflemanShot, Position);
    GameState::PlaySound(cue::CueRailTurretShot, Position);
    // Frame 0 wakes the flash from its resting -1; StepMuzzle, later in the same update, takes it
    // from there.
    Show(Muzzle, 0);
    const float side = static_cast<float>(Facing);
    fw::Random& random = GameState::SharedRandom;
    // Facing left at (500, 300), the dart starts at (452, 276) with a velocity of (-15, 0).
    auto dart = std::make_shared<Dart>(Position + fw::Vector2(side * DartAhead, -DartRise),
                                       fw::Vector2(DartSpeed * side, 0.0f));
    dart->Damage = DartDamage;
    dart->Depth = Depth + static_cast<float>(random.Next(10, 100)) / 100.0f;
    GameState::Projectiles.push_back(dart);
    // Drawn anew with each dart, so the wait after a burst is the one set by its last dart.
    FireCooldown = random.Next(160, 300);
}

void PatrolRifleman::StepMuzzle(float ms) {
    // The pose begins at the resting frame -1, so without this test the flash would step on to
    // frame 0 by itself and repeat endlessly.
    if (Muzzle.Frame >= 0) Advance(Muzzle, MuzzlePose, ms);
}

// Gravity, then the vertical pass: it lands on solid cells, foe walls and the top cell of a stack
// of platforms, and strikes solid cells from below.
void PatrolRifleman::Fall() {
    // The cap is tested before adding, so a fall from rest passes 4.8 and settles at about 5.2,
    // not 5.
    if (Velocity.Y < FallCap) Velocity.Y += Gravity;
    Position.Y += Velocity.Y;
    // Rebuilt on each update: gravity pushes a standing rifleman 0.4 into the floor, and the pass
    // below finds that overlap, lifts it back and sets this again.
    OnGround = false;
    const std::shared_ptr<Level> level = GameState::CurrentLevel;
    if (!level) return;
    const CollisionGrid& grid = level->Collision;
    const CellWindow window = rifleman::WindowAround(Position, grid);
    const float halfHeight = Size.Y / 2.0f;
    foegrid::ForEachCellMet(grid, window, Bounds(), foegrid::BlocksCrawler, [&](int r, int c) {
        const bool solid = foegrid::BlocksRegularFoe(grid(r, c));
        if (!solid && grid(r - 1, c) == collision::OneWay) return;  // only a stack's top one-way cell holds it
        const float cellTop = static_cast<float>(r * foegrid::Tile);
        // The top edge decides the side. With a cell top at 640, a centre at 612 has its top edge
        // at 580 and is set on the cell at 608; a centre at 690 has it at 658 and came from below,
        // which matters for solid cells alone.
        if (Position.Y - halfHeight <= cellTop) {
            OnGround = true;
            Position.Y = cellTop - halfHeight;
            Velocity.Y = 0.0f;
        } else if (solid) {
            Velocity.Y = 0.0f;
            Position.Y = cellTop + static_cast<float>(foegrid::Tile) + halfHeight;
        }
    });
}

// The walk (only while patrolling), then the horizontal pass, which runs in every state: each wall
// cell met pushes it out and reverses its stored velocity.
void PatrolRifleman::Walk() {
    if (State == Patrol) Position.X += Velocity.X;
    const std::shared_ptr<Level> level = GameState::CurrentLevel;
    if (!level) return;
    const CollisionGrid& grid = level->Collision;
    const CellWindow window = rifleman::WindowAround(Position, grid);
    const float halfWidth = Size.X / 2.0f;
    foegrid::ForEachCellMet(grid, window, Bounds(), foegrid::BlocksRegularFoe, [&](int, int c) {
        const float cellLeft = static_cast<float>(c * foegrid::Tile);
        // The centre decides the side: at or left of the cell's left edge it is put against that
        // edge, otherwise against the right one.
        Position.X =
            Position.X <= cellLeft ? cellLeft - halfWidth : cellLeft + static_cast<float>(foegrid::Tile) + halfWidth;
        Velocity.X = -Velocity.X;
    });
}

void PatrolRifleman::KeepInPatrol() {
    const float range = static_cast<float>(PatrolRange);
    const float right = SpawnPosition.X + range;
    const float left = SpawnPosition.X - range;
    if (Position.X <= right && Position.X >= left) return;
    // Placed exactly on the bound, it passes the inclusive test above next time and does not turn
    // twice. With spawn 1000 and range 200, 1201 becomes 1200.
    Position.X = Position.X > right ? right : left;
    // The whole velocity turns: a rifleman still falling at a bound is sent upward.
    Velocity = -Velocity;
    // Update has already taken the facing from the old velocity, so it is turned here as well or
    // the figure would be drawn backwards for a frame.
    Facing = -Facing;
}

void PatrolRifleman::TouchPlayer() {
    Player* player = GameState::PlayerInstance.get();
    if (!player) return;
    // A touch counts as a stomp when the player is off the ground and the rifleman is patrolling.
    // In the firing state an airborne player is hurt like one on the ground.
    if (player->OnGround || State != Patrol) {
        // Only an upright rifleman hurts, and only a player whose feet are below its centre.
        if (player->Position.Y + 64.0f > Position.Y && (State == Patrol || State == Firing))
            TouchPlayerStandard(ContactDamage);
        return;
    }
    // A player coming down on its head squashes it and bounces off.
    player->Position.Y = Position.Y - StompLift;
    player->FallTerm = 0.0f;
    player->Velocity.Y = StompBounce;
    player->ActivityTimer = StompSteerFrames;
    // Leaving the patrol state also drops the armour, stops the walk and keeps the next touch from
    // counting as a second stomp.
    State = Squashed;
    GameState::PlaySound(cue::CueRiflemanStomp, Position);
    // The clock still holds a walking frame; the squash has to start from its first.
    Show(Clock(), 0);
}

void PatrolRifleman::Die() {
    // If BeginDying refuses, no loot, burst or fragments follow.
    if (!BeginDying()) return;
    GameState::DropLoot(LootRolls, Position);
    DeathBurst(cue::CueFoeDeathSmall);
    fw::Random& random = GameState::SharedRandom;
    int n = 0;
    for (const rifleman::Fragment& f : rifleman::Fragments) {
        if (n++ == rifleman::WholeUnitFragment) {
            const float vx = static_cast<float>(random.Next(-10, 10));
            const float vy = static_cast<float>(random.Next(-4, -3));
            AddFragment(f.Kind, Position, fw::Vector2(vx, vy), f.Width, f.Height);
        } else {
            AddThrownFragment(f.Kind, Position, -40, -30, f.Width, f.Height);
        }
    }
}

}  // namespace game
