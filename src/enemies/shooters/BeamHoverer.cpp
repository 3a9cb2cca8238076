/*
 * Runs a hovering foe as a cycle of four states held in Row: hovering, warning, opening, beaming,
 * then hovering again. Update first runs the one clock all states share, then hands over to the
 * current state's step, which reads Frame to decide when to kick, sound or shoot. Of these steps
 * only Hover changes Position. Row changes go through SetState so that each state begins at frame
 * 0. The harm is done by rays pushed into GameState::Projectiles; the drawn beam is a picture that
 * follows the same Row and Frame.
 */
#include "enemies/shooters/BeamHoverer.h"

#include "combat/AimedRay.h"
#include "combat/Projectile.h"
#include "enemies/FoeGrid.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace beamhoverer {

constexpr int GlowChance = 2;  // the root glow shows when a draw of 0..9 is above this
constexpr float GlowDrop = 12.0f;
constexpr float RayDrop = 56.0f;
constexpr float LightDrop = 64.0f;
constexpr int LightChance = 4;  // each beam light shows when a draw of 0..9 is above this

}  // namespace beamhoverer
}  // namespace

BeamHoverer::BeamHoverer(fw::Vector2 position) {
    KindName = kind::KindBeamHoverer;
    Standard = {.ContactDamage = ContactDamage, .BlastEmptiesHealth = true};
    Texture = LoadSheet(asset::AssetBeamHovererSheet);
    GlowTexture = LoadSheet(asset::AssetBeamHovererGlow);
    BeamTexture = LoadSheet(asset::AssetBeamHovererBeam);
    BeamSheetA = LoadSheet(asset::AssetBeamHovererBeamLight);
    BeamSheetB = LoadSheet(asset::AssetBeamHovererGlowLight);
    Position = SpawnPosition = position;
    Size = {64.0f, 64.0f};
    Health = 20;
    // Gives 60.00 to 69.99 (a draw of 537 makes 65.37), so overlapping foes seldom share a depth.
    Depth = 60.0f + static_cast<float>(GameState::SharedRandom.Next(1000)) / 100.0f;
    Row = Hovering;
}

void BeamHoverer::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, at, 0, {.Depth = Depth});
}

void BeamHoverer::Draw(fw::SpriteBatch& batch) {
    const fw::Vector2 at = foegrid::Truncated(Position);
    DrawFrame(batch, Texture, BodySheet, at, {Frame, Row}, {.Depth = Depth});
    if (Row != Beaming) return;
    // Drawing rolls on the same generator as Kick, so adding or removing a roll here shifts later
    // game rolls. Draws of 3 to 9 show the glow, seven frames in ten.
    if (GameState::SharedRandom.Next(10) > beamhoverer::GlowChance) {
        DrawFrame(batch, GlowTexture, RootGlowSheet, at + fw::Vector2(0.0f, beamhoverer::GlowDrop), 0,
                  {.Depth = Depth - 1.0f});
    }
    // Matches the frame test in Beam, so the strip shows while rays are made.
    if (Frame > 1) {
        DrawFrame(batch, BeamTexture, BeamStripSheet, at + fw::Vector2(0.0f, beamhoverer::RayDrop), 0,
                  {.Depth = Depth + 2.0f});
    }
}

// Two beam lights that flicker on and off each on its own chance, down from the emitter.
void BeamHoverer::DrawGlow(fw::SpriteBatch& batch, const GlowTextures&) {
    if (Row != Beaming || Frame <= 1) return;
    const fw::Vector2 at = foegrid::Truncated(Position) + fw::Vector2(0.0f, beamhoverer::LightDrop);
    fw::Random& random = GameState::SharedRandom;
    const FrameLook light{.Colour = fw::Color::White() * 0.5f};
    if (random.Next(10) > beamhoverer::LightChance) DrawFrame(batch, BeamSheetA, BeamLightSheetA, at, 0, light);
    if (random.Next(10) > beamhoverer::LightChance) DrawFrame(batch, BeamSheetB, BeamLightSheetB, at, 0, light);
}

// A hit hurts, passes or glances. With Health below 1 only a shot that passes armour still takes
// effect as a hit.
void BeamHoverer::TakeHit(Projectile& shot) {
    const bool beam = shot.PassesArmour();
    // Y grows downward: a shot rising at -10 fails the speed test, and one 20 below the centre
    // fails the height test however it moves.
    const bool fromAboveOrSide =
        Health >= 1 && shot.Velocity.Y > RisingShot && shot.Position.Y < Position.Y + LowerHalf;
    if (beam || fromAboveOrSide) {
        GameState::PlaySound(cue::CueFoeHit, Position);
        HitFlash = FlashMs;
        Health -= shot.Damage;
        shot.OnHitWall(0, 0);
        return;
    }
    if (shot.Velocity.Y == 0.0f) return;  // level and below: it passes
    // The shot leaves level and is moved one step at once. Its vertical speed is now zero, so if
    // it meets the lower body again the test above lets it pass instead of turning it back.
    shot.Velocity = fw::Vector2(shot.Position.X > Position.X ? -GlanceSpeed : GlanceSpeed, 0.0f);
    shot.Position += shot.Velocity;
}

void BeamHoverer::Update(const fw::GameTime& gameTime) {
    // One clock for every row, advanced here; the row's step adds no more time.
    RunClock(Clock(), static_cast<float>(gameTime.ElapsedGameTime.Milliseconds()));
    switch (Row) {
        case Hovering:
            Hover();
            break;
        case Warning:
            StepAlarm(WarningPose, Opening);
            break;
        case Opening:
            StepAlarm(OpeningPose, Beaming);
            break;
        default:
            Beam();
            break;
    }
    Enemy::Update(gameTime);
}

void BeamHoverer::SetState(int state) {
    // Changing Row alone would keep the old state's frame and start the new pose midway.
    Row = state;
    Show(Clock(), 0);
}

// Zero degrees is straight up and negative angles lean left: -60 to -1 beyond the right bound, 0
// to 59 beyond the left, -60 to 59 between. Velocity is replaced, not added to, so repeated kicks
// build up no speed.
void BeamHoverer::Kick() {
    const float range = static_cast<float>(PatrolRange);
    fw::Random& random = GameState::SharedRandom;
    int angle = 0;
    if (Position.X > SpawnPosition.X + range)
        angle = random.Next(-KickSpreadDegrees, 0);  // back toward its spawn
    else if (Position.X < SpawnPosition.X - range)
        angle = random.Next(0, KickSpreadDegrees);
    else
        angle = random.Next(-KickSpreadDegrees, KickSpreadDegrees);
    Velocity = DirectionFromAngle(fw::ToRadians(static_cast<float>(angle))) * KickSpeed;
}

void BeamHoverer::Hover() {
    SheetAnimation kick = KickPose;
    // At or above the spawn height the pose waits on its last frame and no kick comes. Once below,
    // it wraps to 0, and the step to frame 1 kicks.
    kick.End = Position.Y > SpawnPosition.Y ? SheetEnd::Loop : SheetEnd::Hold;
    if (Advance(Clock(), kick) && Frame == 1) Kick();
    // A kick at 30 degrees gives a side speed of 4, which falls under 0.2 and is zeroed after 29
    // updates.
    if (Velocity.X != 0.0f) Velocity.X *= SideDrag;
    if (Velocity.X > -SideRest && Velocity.X < SideRest) Velocity.X = 0.0f;
    // The last pull may carry the speed just past 3. A straight kick of -8 takes about 40 updates
    // to lose its rise.
    if (Velocity.Y < RiseLimit) Velocity.Y += SinkPull;
    Position.Y += Velocity.Y;
    const Level* level = GameState::CurrentLevel.get();
    if (level) {
        const CollisionGrid& grid = level->Collision;
        // Taken once, after the vertical move, and used for both passes. Height is settled first,
        // so a ceiling just cleared does not also push it sideways.
        const CellWindow window = CellWindow::Around(Position, 1, 2, grid);
        const int w = static_cast<int>(Size.X);
        const int h = static_cast<int>(Size.Y);
        // Only cells whose top lies above its own top stop the rise: it has no floor contact.
        foegrid::ForEachCellMet(grid, window, Bounds(), foegrid::BlocksRegularFoe, [&](int r, int) {
            if (static_cast<float>(r * foegrid::Tile) >= Position.Y - static_cast<float>(h / 2)) return;
            Velocity.Y = 0.0f;
            Position.Y = static_cast<float>(r * foegrid::Tile + foegrid::Tile + h / 2);
        });
        Position.X += Velocity.X;
        foegrid::ForEachCellMet(grid, window, Bounds(), foegrid::BlocksRegularFoe, [&](int, int c) {
            const float left = static_cast<float>(c * foegrid::Tile);
            Position.X = Position.X <= left ? left - static_cast<float>(w / 2)
                                            : left + static_cast<float>(foegrid::Tile + w / 2);
            Velocity.X = 0.0f;
        });
        // Near a floor or the playfield's bottom it kicks again as soon as it may.
        const float bottom = static_cast<float>((level->PlayfieldRow + level->PlayfieldHeight) * foegrid::Tile);
        const int below =
            grid(static_cast<int>(Position.Y) / foegrid::Tile + 2, static_cast<int>(Position.X) / foegrid::Tile);
        if (Position.Y >= bottom - FloorMargin || below == collision::Solid) {
            // The timer starts 190 ms into a 200 ms step, so an update of 10 ms or more reaches
            // frame 1 and kicks.
            Restart(Clock(), 0, QuickKickTimer);
        }
    } else {
        Position.X += Velocity.X;
    }
    const Player* player = GameState::PlayerInstance.get();
    if (player && player->Position.X + playertuning::BodyHalf > Position.X - TriggerHalfWidth &&
        player->Position.X + playertuning::BodyHalf < Position.X + TriggerHalfWidth &&
        player->Position.Y > Position.Y) {
        // Coming after the floor check, this replaces a quick kick just set up.
        SetState(Warning);
        Restart(Clock(), Frame);
    }
    if (Position.Y > SpawnPosition.Y + SinkLimit)
        Frame = 0;  // sunk below its limit, it shows its first frame whatever its row
}

void BeamHoverer::StepAlarm(const SheetAnimation& pose, int nextState) {
    const SheetStep step = Advance(Clock(), pose);
    // Without a step the frame is unchanged, and going on would repeat the warning sound every
    // update. Seven frames of 70 ms make a warning of about 490 ms.
    if (!step) return;
    if (Row == Warning && (Frame == 1 || Frame == 3 || Frame == 5))
        GameState::PlaySound(cue::CueHoverWarning, Position);
    if (step.Ended) {
        SetState(nextState);
        if (nextState == Beaming) GameState::PlaySound(cue::CueHoverOpen, Position);
    }
}

void BeamHoverer::Beam() {
    // One ray per update on frames 2 to 6, about 450 ms, so the number of rays follows the update
    // rate.
    if (Frame > 1) {
        auto ray = std::make_shared<AimedRay>(Position, fw::Vector2(0.0f, RaySpeed));
        ray->Damage = RayDamage;
        GameState::Projectiles.push_back(ray);
    }
    const SheetStep step = Advance(Clock(), BeamPose);
    if (!step) return;
    if (Frame == 1) GameState::PlaySound(cue::CueHoverBeam, Position);
    if (step.Ended) SetState(Hovering);
}

void BeamHoverer::Die() {
    // When this answers false, no loot is dropped and no pieces are thrown.
    if (!BeginDying()) return;
    GameState::DropLoot(LootRolls, Position);
    DeathBurst(cue::CueFoeDeathHeavy);
    for (int k = 0; k < Fragments; ++k) AddThrownFragment(FirstFragment + k, Position, -50, -30);
}

}  // namespace game
