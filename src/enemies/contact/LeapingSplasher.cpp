/*
 * A tick clock starts each leap, and Frame doubles as the state: below 0 the splasher is hidden
 * and does not move, from 0 up it is in flight. Update counts ticks, launches on the chosen one,
 * runs Flight while a frame shows, then tests for landing. Velocity.X is never added to the
 * position; it stores the launch speed that is copied to Velocity.Y.
 */
#include "enemies/contact/LeapingSplasher.h"

#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "shared/GameState.h"

namespace game {

namespace {

namespace leapingsplasher {
constexpr float SettleSlack = 1.0f;  // back at rest once this far below its rest height
constexpr float TopBand = 2.0f;      // slower than this either way it shows the top of the leap
constexpr int RiseFrame = 2;
constexpr int TopFrame = 4;
constexpr int FirstFallFrame = 5;

// Casting drops the fraction toward zero, so 10.7 becomes 10 and -3.7 becomes -3.
fw::Vector2 Whole(fw::Vector2 v) {
    return {static_cast<float>(static_cast<int>(v.X)), static_cast<float>(static_cast<int>(v.Y))};
}
}  // namespace leapingsplasher

}  // namespace

LeapingSplasher::LeapingSplasher(fw::Vector2 position) {
    KindName = kind::KindLeapingSplasher;
    Standard = {.ContactDamage = ContactDamage};
    Position = SpawnPosition = position;
    Velocity = {LeapSpeed, 0.0f};
    Size = {64.0f, 64.0f};
    Depth = 60.0f + static_cast<float>(GameState::SharedRandom.Next(0, 1000)) / 1000.0f;
    Texture = LoadSheet(asset::AssetSplasherSheet);
    Health = 10;
    Frame = -1;  // hidden
}

void LeapingSplasher::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, BodySheet, leapingsplasher::Whole(at), 0, {.Depth = Depth});
}

// Goes through the preview because Draw shows nothing while Frame is -1.
void LeapingSplasher::DrawEditorMarks(fw::SpriteBatch& batch) { DrawPreview(batch, Position); }

void LeapingSplasher::Draw(fw::SpriteBatch& batch) {
    if (Frame < 0) return;
    DrawFrame(batch, Texture, BodySheet, leapingsplasher::Whole(Position), Frame, {.Depth = Depth});
}

void LeapingSplasher::Update(const fw::GameTime& gameTime) {
    const int ms = gameTime.ElapsedGameTime.Milliseconds();
    TickTimer += static_cast<float>(ms);
    // The excess is dropped, not carried over: at 16 ms an update a tick takes 32 updates, 512 ms.
    if (TickTimer > TickMs) {
        TickTimer = 0.0f;
        ++TickCount;
        // The count is at least 1 here, so a LeapTick of 0 never matches. Frame 1 makes the Flight
        // call below run in this same update.
        if (TickCount == LeapTick) {
            Restart(Clock(), 1);
            Velocity.Y = Velocity.X;
            Splash();
        }
        // The reset comes one past the limit: with 10, the count reaches 11 before returning to 0,
        // so leaps are 11 ticks apart.
        if (TickCount > TicksPerCycle) TickCount = 0;
    }
    if (Frame >= 0) Flight(ms);
    // Snapping back to the spawn height keeps the overshoot of one landing from adding to the next
    // leap.
    if (Position.Y > SpawnPosition.Y + leapingsplasher::SettleSlack) {
        Position.Y = SpawnPosition.Y;
        Velocity.Y = 0.0f;
        Restart(Clock(), -1);
        Splash();
    }
}

void LeapingSplasher::Flight(int ms) {
    Advance(Clock(), BodySheet, static_cast<float>(ms));
    // Its own rule over the loop: rising fast, and near the top of its leap, its frame follows its speed.
    if (Frame >= 1 && Frame <= LastFrame && Velocity.Y < FallCap) {
        // Gravity acts before the move: from -12 the first step is -11.7, and the top comes after
        // 40 updates, about 234 units up.
        Velocity.Y += Gravity;
        if (Velocity.Y <= -leapingsplasher::TopBand && Frame > leapingsplasher::RiseFrame)
            Frame = leapingsplasher::RiseFrame;
        if (-leapingsplasher::TopBand < Velocity.Y && Velocity.Y < leapingsplasher::TopBand &&
            Frame >= leapingsplasher::FirstFallFrame)
            Frame = leapingsplasher::TopFrame;
    }
    Position.Y += Velocity.Y;
}

void LeapingSplasher::Splash() {
    GameState::PlaySound(cue::CueSplasherSplash, Position);
    fw::Random& random = GameState::SharedRandom;
    // Each pair is one drop of either kind; vy is always negative, so the drops start upward.
    for (int k = 0; k < SplashPairs; ++k) {
        for (int kind : {31, 32}) {
            const float vx = static_cast<float>(random.Next(-5, 6));
            const float vy = static_cast<float>(random.Next(-8, -5));
            AddFragment(kind, Position, fw::Vector2(vx, vy), 8, 8);
        }
    }
}

// The table is built on the first call and shared by all splashers. LeapTick is bound to a level
// file key; TicksPerCycle has none, so it is only tuned and copied in the editor.
const FoeProperties& LeapingSplasher::FileProperties() {
    static const FoeProperties Properties{{
        FoeProperty::Of(&LeapingSplasher::LeapTick)
            .File(key::KeyLeapingSplasherEventStep, Stored::Int)
            .Held(fw::Keys::R, edit::UpDown(1))
            .Shows(panel::Line1, "Jump tick (R): "),
        FoeProperty::Of(&LeapingSplasher::TicksPerCycle)
            .Held(fw::Keys::T, edit::UpDown(1))
            .Shows(panel::Line2, "Cycle, not saved (T): ")
            .CopiedWithThing(),
        foefile::Velocity(Axis::X).Held(fw::Keys::E, edit::UpDown(1)).Shows(panel::Line3, "Jump speed (E): "),
    }};
    return Properties;
}

}  // namespace game
