/*
 * Drives a three-state foe whose state picks both the step to run and the sheet row. Update runs
 * the shared clock once, then the step for the current state advances its own pose on it. Walking
 * leads to a volley or a turn, a turn leads back to walking, and a volley repeats while the player
 * stays in reach ahead. Facing decides the walk, the shots, the muzzle flash and the mirrored
 * picture, and changes only when a turn ends.
 */
#include "enemies/shooters/VolleyGunner.h"

#include <algorithm>

#include "combat/SmokeTrailShot.h"
#include "enemies/FoeGrid.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace volleygunner {

constexpr int FirstFragmentKind = 320;
constexpr int DeathScatter = 64;  // half its size

}  // namespace volleygunner
}  // namespace

VolleyGunner::VolleyGunner(fw::Vector2 position) {
    KindName = kind::KindVolleyGunner;
    Standard = {.HitFlashMs = FlashMs, .ContactDamage = ContactDamage, .BlastEmptiesHealth = true};
    Position = SpawnPosition = position;
    Size = {128.0f, 128.0f};
    Depth = 60.0f + static_cast<float>(GameState::SharedRandom.Next(1000)) / 100.0f;
    Texture = LoadSheet(asset::AssetVolleyGunnerSheet);
    MuzzleTexture = LoadSheet(asset::AssetVolleyGunnerMuzzle);
    Facing = 1;
    Health = StartHealth;
}

// The bounds are strict. Facing right at X 1000, a player at 1599 is ahead and one at 1600 is not;
// a player at exactly 1000 is neither ahead nor behind, and so starts neither a volley nor a turn.
bool VolleyGunner::PlayerInReach(bool behind) const {
    const Player* player = GameState::PlayerInstance.get();
    if (!player) return false;
    const fw::Vector2 p = player->Position;
    if (!(p.Y > Position.Y - LevelWithin && p.Y < Position.Y + LevelWithin)) return false;
    const int side = behind ? -Facing : Facing;
    if (side == 1) return p.X > Position.X && p.X < Position.X + Reach;
    return p.X > Position.X - Reach && p.X < Position.X;
}

void VolleyGunner::Update(const fw::GameTime& gameTime) {
    const float ms = static_cast<float>(gameTime.ElapsedGameTime.Milliseconds());
    // Aged before the state's step, so a shot fired in this update shows its flash from 0 ms.
    if (MuzzleTimer >= 0.0f) {
        MuzzleTimer += ms;
        if (MuzzleTimer > MuzzleMs) MuzzleTimer = -1.0f;
    }
    RunClock(Clock(), ms);
    switch (State) {
        case Firing:
            StepVolley();
            break;
        case Turning:
            if (Advance(Clock(), TurnPose).Ended) {
                State = Walking;
                Facing = -Facing;
            }
            break;
        case Walking:
            Walk();
            break;
    }
    Flip = Facing == -1 ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None;
    if (HitFlash > 0.0f) HitFlash -= ms;
    if (HitFlash < 0.0f) HitFlash = 0.0f;
    if (Health < 1) Die();
}

void VolleyGunner::StepVolley() {
    const SheetStep step = Advance(Clock(), FirePose);
    if (!step) return;
    if (Frame == 1) {
        if (ShotCount < VolleyShots) Shoot();
        return;
    }
    if (!step.Ended) return;
    ++ShotCount;
    if (ShotCount >= VolleyShots && ShotCount < VolleySteps) {
        // Frame 0 is skipped here, so a pause step lasts 100 ms where a shot step lasts 200 ms.
        // Six shot steps take 1200 ms and bring the count to 6, four pause steps take 400 ms and
        // bring it to 10, and the next shot follows one frame later if the player is still ahead.
        Frame = 1;  // a pause step: the sprite holds its second frame
    } else if (ShotCount >= VolleySteps) {
        ShotCount = 0;
        if (!PlayerInReach(false)) State = Walking;
    }
}

void VolleyGunner::Shoot() {
    MuzzleTimer = 0.0f;
    GameState::PlaySound(cue::CueVolleyGunnerShot, Position);
    const float facing = static_cast<float>(Facing);
    const float vy = static_cast<float>(GameState::SharedRandom.Next(-10, 10)) / 10.0f;
    GameState::Projectiles.push_back(std::make_shared<SmokeTrailShot>(
        Position + fw::Vector2(facing * MuzzleOffset, 0.0f), fw::Vector2(ShotSpeed * facing, vy)));
}

void VolleyGunner::Walk() {
    Position.X += static_cast<float>(Facing);
    if (Advance(Clock(), WalkPose).Ended) {
        if (PlayerInReach(false)) {
            State = Firing;
        } else if (PlayerInReach(true)) {
            State = Turning;
            Restart(Clock(), 0);
        }
    }
    const float band = static_cast<float>(PatrolRange);
    // This test comes after the choice above, so at the end of the band a turn replaces a volley
    // just chosen. With the spawn at 1000 and a range of 200, a step to 1201 is set back to 1200,
    // which the strict test no longer counts as outside when the walk resumes.
    if (Position.X > SpawnPosition.X + band || Position.X < SpawnPosition.X - band) {
        Position.X = Position.X > SpawnPosition.X + band ? SpawnPosition.X + band : SpawnPosition.X - band;
        State = Turning;
        Restart(Clock(), 0);
    }
}

void VolleyGunner::Die() {
    if (!BeginDying()) return;
    GameState::DropLoot(LootRolls, Position);
    DeathBurst(cue::CueFoeDeathHeavy);
    fw::Random& random = GameState::SharedRandom;
    for (int k = 0; k < FragmentCount; ++k) {
        const float ox = static_cast<float>(random.Next(-volleygunner::DeathScatter, volleygunner::DeathScatter));
        const float oy = static_cast<float>(random.Next(-volleygunner::DeathScatter, volleygunner::DeathScatter));
        AddThrownFragment(volleygunner::FirstFragmentKind + k, Position + fw::Vector2(ox, oy), -80, -30);
    }
}

void VolleyGunner::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, at, 0, {.Depth = Depth});
}

void VolleyGunner::Draw(fw::SpriteBatch& batch) {
    const fw::Vector2 at = foegrid::Truncated(Position);
    DrawFrame(batch, Texture, BodySheet, at, {Frame, State}, {.Effects = Flip, .Depth = Depth});
    // A flash frame lasts 90 ms, and at exactly 360 ms the division gives 4, hence the cap at 3.
    // Shots 200 ms apart restart the timer, so in a volley only the last flash burns through to
    // its final frame.
    if (MuzzleTimer < 0.0f) return;
    // The flash at the barrel's end (where the shot leaves) burns down over its time, one frame a quarter of it.
    const int frame = std::min(MuzzleFrames - 1, static_cast<int>(MuzzleTimer / (MuzzleMs / MuzzleFrames)));
    DrawFrame(batch, MuzzleTexture, MuzzleSheet, at + fw::Vector2(static_cast<float>(Facing) * MuzzleOffset, 0.0f),
              frame, {.Effects = Flip, .Depth = Depth + 0.01f});
}

const FoeProperties& VolleyGunner::FileProperties() {
    constexpr float DriftStep = 1.0f;  // world units per frame
    constexpr float LiftStep = 32.0f;
    static const FoeProperties Properties{{
        foefile::Velocity().Held(fw::Keys::Q, edit::Velocity(DriftStep, LiftStep)),
        foefile::PlacedVelocity(Axis::Y).Shows(panel::Line1, "Lift (Q up/down): "),
        foefile::PlacedVelocity(Axis::X).Shows(panel::Line2, "Drift (Q left/right): "),
    }};
    return Properties;
}

}  // namespace game
