/*
 * Patrols around the spawn point while a four-state hatch cycle lets out CarrierMinion foes. Each
 * Update runs the thruster's own clock, counts down the wait, runs the hatch, moves the body and
 * then calls the base update. RunHatch takes State from Opening through Releasing and Closing back
 * to Waiting, and Draw reads State, Frame and ReleaseClock to decide whether a minion shows in the
 * hatch. Bombs are looked for only in the Releasing state, where one inside the core leads
 * straight to Die.
 */
#include "enemies/spawners/HatchCarrier.h"

#include <algorithm>
#include <string>
#include <vector>

#include "enemies/FoeGrid.h"
#include "enemies/contact/CarrierMinion.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "player/ThrownObject.h"
#include "shared/GameState.h"

namespace game {

namespace {

namespace carrier {
constexpr float BodyRise = 32.0f;
constexpr float ThrusterDrop = 100.0f;
constexpr int FirstFragment = 210;
}  // namespace carrier

}  // namespace

HatchCarrier::HatchCarrier(fw::Vector2 position) {
    KindName = kind::KindHatchCarrier;
    Standard = {.HitFlashMs = FlashMs, .ContactDamage = ContactDamage, .BlastEmptiesHealth = true};
    Position = SpawnPosition = position;
    Velocity = {2.0f, 0.0f};
    Size = {64.0f, 80.0f};
    fw::Random& random = GameState::SharedRandom;
    const float whole = static_cast<float>(random.Next(10));
    Depth = 65.0f + whole + static_cast<float>(random.Next(100)) / 100.0f;
    Health = 60;
    FlashRowOffset = FlashRows;
    Texture = LoadSheet(asset::AssetHatchCarrierSheet);
    ThrusterTexture = LoadSheet(asset::AssetHatchCarrierThruster);
    MinionTexture = LoadSheet(asset::AssetCarrierMinionSheet);
}

void HatchCarrier::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, at - fw::Vector2(0.0f, carrier::BodyRise), Frame,
              {.Effects = Flip, .Depth = Depth});
}

void HatchCarrier::Draw(fw::SpriteBatch& batch) {
    // The white copies lie two body rows, 78 pixels, further down the sheet, one row for each
    // direction, so shifting the sheet's start lets the same frame and row pick the matching copy.
    FlashRowOffset = HitFlash > 0.0f ? FlashRows : 0;
    const int row = Velocity.X > 0.0f ? 0 : 1;
    const fw::Vector2 at = foegrid::Truncated(Position);
    DrawFrame(batch, Texture, BodySheet.WithFirst({0, FlashRowOffset}), at - fw::Vector2(0.0f, carrier::BodyRise),
              {Frame, row}, {.Depth = Depth});
    DrawFrame(batch, ThrusterTexture, ThrusterSheet, at + fw::Vector2(0.0f, carrier::ThrusterDrop), Thruster.Frame,
              {.Depth = Depth + 0.01f});
    // Shown during opening from frame 8 on, then until the release clock reaches 100, the moment
    // the last minion of this opening is let out.
    const bool minionShows =
        (State == Opening && Frame > MinionShownFrom) || (State == Releasing && ReleaseClock < MinionShownUntil);
    if (minionShows) {
        DrawFrame(batch, MinionTexture, CarrierMinion::BodySheet, at, 0, {.Effects = Flip, .Depth = Depth + 0.01f});
    }
}

void HatchCarrier::Update(const fw::GameTime& gameTime) {
    const int ms = gameTime.ElapsedGameTime.Milliseconds();
    RunCycle(Thruster, ThrusterSheet, ms);
    // The brood is tested only here, before an opening, so an opening once begun goes through all
    // its releases. With none left the state stays Waiting and the hatch stays shut.
    if (MinionsLeft > 0 && State == Waiting && WaitFrames > 0) {
        if (--WaitFrames == 0) State = Opening;
    }
    RunHatch(ms);
    Patrol();
    Enemy::Update(gameTime);
}

void HatchCarrier::RunHatch(int ms) {
    switch (State) {
        case Opening:
            if (Frame >= OpenFrame + 1) break;
            if (const SheetStep step = Advance(Clock(), OpeningPose, static_cast<float>(ms))) {
                // Tested only inside a reported animation step, so the cue is not started again on
                // each update that frame 1 stays up.
                if (Frame == 1)
                    GameState::PlayCueSequence({cue::CueCarrierHatch, cue::CueCarrierHatch}, {HatchCueDelayMs});
                if (step.Ended) {
                    State = Releasing;
                    // Cleared for every opening; left at its last value it would already be past
                    // ReleaseEnd and no minion would come out.
                    ReleaseClock = 0.0f;
                }
            }
            break;
        case Releasing:
            SwallowBombs();
            Show(Clock(), OpenFrame);  // held open while it releases
            ReleaseClock += ReleaseClockStep;
            // The exact comparison works because the clock grows from 0 in steps of 2 and hits 20,
            // 60 and 100 on the 10th, 30th and 50th update. A step or release time that breaks
            // this match would silently drop a release.
            for (float at : ReleaseAt)
                if (ReleaseClock == at) Release();
            // The clock passes 120 at 122, on the 61st update of the state.
            if (ReleaseClock > ReleaseEnd) {
                State = Closing;
                Restart(Clock(), OpenFrame);
            }
            break;
        case Closing:
            if (!Advance(Clock(), ClosingPose, static_cast<float>(ms)).Ended) break;
            // The closing pose runs backwards from frame 10 and ends at frame 1, so the shut frame
            // has to be set separately.
            Show(Clock(), ShutFrame);
            State = Waiting;
            WaitFrames = WaitFrames0;
            break;
        default:
            break;
    }
}

void HatchCarrier::Release() {
    GameState::PlaySound(cue::CueCarrierRelease, Position);
    --MinionsLeft;
    auto minion = std::make_shared<CarrierMinion>(Position);
    minion->Depth = Depth + static_cast<float>(GameState::SharedRandom.Next(3000)) / 100.0f;
    if (GameState::CurrentLevel) GameState::CurrentLevel->Foes.push_back(minion);
}

void HatchCarrier::SwallowBombs() {
    // The core is 64 units square and a bomb's box 8, so a bomb's centre must lie within 28 units
    // of the carrier's on both axes.
    const fw::Rectangle core(static_cast<int>(Position.X) - CoreHalf, static_cast<int>(Position.Y) - CoreHalf,
                             2 * CoreHalf, 2 * CoreHalf);
    auto& thrown = GameState::ThrownObjects;
    for (size_t i = 0; i < thrown.size(); ++i) {
        ThrownObject& bomb = *thrown[i];
        const fw::Rectangle box(static_cast<int>(bomb.Position.X) - BombHalf,
                                static_cast<int>(bomb.Position.Y) - BombHalf, 2 * BombHalf, 2 * BombHalf);
        if (!core.Contains(box)) continue;  // only a bomb wholly inside the hatch falls in
        bomb.Alive = false;                 // swallowed: it never goes off
        Die();                              // whatever its health; a second bomb in the same frame finds it dead
    }
}

void HatchCarrier::Patrol() {
    Position += Velocity;
    const float range = static_cast<float>(PatrolRange);
    if (Position.X > SpawnPosition.X + range || Position.X < SpawnPosition.X - range) {
        // Put back on the limit before turning, so the next step leads inward. With a range of 0
        // each step is undone and the carrier stays at its spawn point.
        Position.X = std::clamp(Position.X, SpawnPosition.X - range, SpawnPosition.X + range);
        Velocity = -Velocity;
    }
}

void HatchCarrier::Die() {
    // Die can be reached more than once, from several bombs or from running out of health; this
    // guard keeps loot, burst and fragments to one time.
    if (!BeginDying()) return;
    GameState::DropLoot(LootRolls, Position);
    DeathBurst(cue::CueFoeDeathHeavy);
    fw::Random& random = GameState::SharedRandom;
    const int halfW = static_cast<int>(Size.X) / 2;
    const int halfH = static_cast<int>(Size.Y) / 2;
    for (int k = 0; k < FragmentCount; ++k) {
        const float ox = static_cast<float>(random.Next(-halfW, halfW));
        const float oy = static_cast<float>(random.Next(-halfH, halfH));
        AddThrownFragment(carrier::FirstFragment + k, Position + fw::Vector2(ox, oy), -40, -30);
    }
}

}  // namespace game
