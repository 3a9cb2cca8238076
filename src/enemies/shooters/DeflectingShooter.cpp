/*
 * Gives the pacing base its firing and walking steps and adds armour. Row holds the state: Walk
 * looks for the player at the end of a walk cycle, LookForPlayer moves Row to firing or turning,
 * and Fire counts a volley's steps in ShotCount before it returns Row to walking. Cooldown, in
 * milliseconds, keeps LookForPlayer idle after a volley or a turn at the patrol bound. The muzzle
 * flash has a clock of its own.
 */
#include "enemies/shooters/DeflectingShooter.h"

#include "combat/FastWaveShot.h"
#include "combat/Projectile.h"
#include "enemies/FoeGrid.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace deflector {

constexpr float DeflectorMuzzleX = 48.0f;
constexpr float DeflectorMuzzleY = -32.0f;
constexpr float FlashLeftX = -128.0f;
constexpr float FlashRightX = 48.0f;
constexpr float FlashY = -36.0f;
constexpr int WaveRight = 2;  // the wave shot's direction codes
constexpr int WaveLeft = 4;

}  // namespace deflector
}  // namespace

DeflectingShooter::DeflectingShooter(fw::Vector2 position) : PacingShooter({Walking, Turning, Firing, TurnStepMs}) {
    KindName = kind::KindDeflectingShooter;
    Standard = {.ContactDamage = ContactDamage, .BlastEmptiesHealth = true};
    Texture = LoadSheet(asset::AssetDeflectingShooterSheet);
    FlashTexture = LoadSheet(asset::AssetDeflectingShooterFlash);
    Position = SpawnPosition = position;
    Size = {100.0f, 128.0f};
    Health = 30;
    Depth = 60.0f + static_cast<float>(GameState::SharedRandom.Next(1000)) / 100.0f;
    Facing = 1;
}

void DeflectingShooter::TakeHit(Projectile& shot) {
    // A beam takes a fixed 20 and the shot is left untouched: 30 health goes to 10, then to -10.
    if (shot.PassesArmour()) {
        Health -= BeamDamage;  // the beam goes on
        return;
    }
    shot.Position += shot.Velocity;
    DeflectShot(shot);
}

void DeflectingShooter::Update(const fw::GameTime& gameTime) {
    const int ms = gameTime.ElapsedGameTime.Milliseconds();
    if (Cooldown > 0) Cooldown -= ms;
    if (FlashClock >= 0) {
        FlashClock += ms;
        // Draw divides this clock by 80; stopping at 361 leaves 360 as the highest value drawn, so
        // the frame index stays 0 to 4.
        if (FlashClock >= FlashEndMs) FlashClock = -1;
    }
    PacingShooter::Update(gameTime);
}

void DeflectingShooter::Fire() {
    const SheetStep step = Advance(Clock(), FirePose);
    if (!step) return;
    // Shots go out while ShotCount is 0 to 5, one on each arrival at the shot frame. The last
    // argument alternates, true on 0, 2 and 4.
    if (Frame == ShotFrame && ShotCount < VolleyShots) {
        FlashClock = 0;
        GameState::PlaySound(cue::CueDeflectorShot, Position);
        const fw::Vector2 at = Position + fw::Vector2(static_cast<float>(Facing) * deflector::DeflectorMuzzleX,
                                                      deflector::DeflectorMuzzleY);
        GameState::Projectiles.push_back(std::make_shared<FastWaveShot>(
            at, Facing == 1 ? deflector::WaveRight : deflector::WaveLeft, ShotCount % 2 == 0));
    }
    if (!step.Ended) return;
    // Ends that bring the count to 1 to 5 lead to another shot, 6 to 9 put the shot frame back as
    // a pause, and 10 closes the volley.
    if (++ShotCount < VolleyShots) return;
    if (ShotCount < VolleySteps) {
        Frame = ShotFrame;  // a pause step: the shot frame again, without a shot
        return;
    }
    Cooldown = VolleyRestMs;
    ShotCount = 0;
    Row = Walking;
}

void DeflectingShooter::Walk() {
    Position.X += static_cast<float>(Facing);
    // Taken before Advance changes Frame, so the step sound belongs to the frame just left, 2 or
    // 3.
    const int stepping = Frame;
    if (const SheetStep step = Advance(Clock(), WalkPose)) {
        if (stepping == 2 || stepping == 3) GameState::PlaySound(cue::CueDeflectorStep, Position);
        if (step.Ended) LookForPlayer();
    }
    if (TurnAtPatrolBound()) Cooldown = TurnRestMs;
}

void DeflectingShooter::LookForPlayer() {
    const Player* player = GameState::PlayerInstance.get();
    if (!player || Cooldown > 0) return;
    const float px = player->Position.X;
    const float py = player->Position.Y;
    if (!(py > Position.Y - SightBand && py < Position.Y + SightBand)) return;
    // With the shooter at 500 facing left and the player at 300, this is 200 and it fires; facing
    // right it is -200 and it turns. Exactly 0 does neither.
    const float ahead = (px - Position.X) * static_cast<float>(Facing);  // distance in its facing
    if (ahead > 0.0f && ahead < SightReach) {
        Row = Firing;
    } else if (ahead < 0.0f && ahead > -SightReach) {
        Row = Turning;
        Restart(Clock(), 0);
    }
}

void DeflectingShooter::Die() {
    if (!BeginDying()) return;
    GameState::DropLoot(LootRolls, Position);
    DeathBurst(cue::CueFoeDeathHeavy);
    fw::Random& random = GameState::SharedRandom;
    for (int k = 0; k < FragmentCount; ++k) {
        // Scattered over the body: within half its size.
        const float ox = static_cast<float>(random.Next(-50, 50));
        // The bounds repeat half of Size, 100 by 128, as literals, so a change of Size needs them
        // changed too.
        const float oy = static_cast<float>(random.Next(-64, 64));
        AddThrownFragment(FirstFragment + k, Position + fw::Vector2(ox, oy), -70, -30);
    }
}

void DeflectingShooter::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, at, 0, {.Depth = Depth});
}

void DeflectingShooter::Draw(fw::SpriteBatch& batch) {
    const fw::Vector2 at = foegrid::Truncated(Position);
    DrawFrame(batch, Texture, BodySheet, at, {Frame, Row}, {.Effects = Flip, .Depth = Depth});
    if (FlashClock < 0) return;
    // The flash sheet's origin lies on its left edge, so the left side needs its own -128 and not
    // the mirror of 48.
    const fw::Vector2 offset(Facing == -1 ? deflector::FlashLeftX : deflector::FlashRightX, deflector::FlashY);
    DrawFrame(batch, FlashTexture, FlashSheet, at + offset, FlashClock / FlashStepMs,
              {.Effects = Flip, .Depth = Depth + 1.0f});
}

}  // namespace game
