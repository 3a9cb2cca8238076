/*
 * Draws a mirrored pair of end parts and pushes waves of Flyer foes into the level from one end.
 * Update alternates between filling IntervalTimer and counting WaveCounter down, and calls Release
 * at multiples of UpdatesPerRelease. The parts' places, the release point and the flyers' range
 * are all worked out from Size.X when needed, so a changed width carries through without further
 * updating. Facing picks the end and is handed on to each flyer.
 */
#include "enemies/spawners/FlyerNest.h"

#include "enemies/contact/Flyer.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace flyernest {

constexpr float PartRise = 36.0f;       // the end parts stand this far above the centre
constexpr float PartOutset = 36.0f;     // the left part stands this far beyond the half width
constexpr float ReleaseInset = 10.0f;   // a flyer starts this far beyond the left half width...
constexpr float ReleaseDrop = 4.0f;     // ...and this far below the centre
constexpr float RightEndShift = 16.0f;  // facing left it starts the width and this further right
constexpr float DepthBelow = 5.0f;

}  // namespace flyernest
}  // namespace

FlyerNest::FlyerNest(fw::Vector2 position) {
    KindName = kind::KindFlyerNest;
    Position = SpawnPosition = position;
    Size = {192.0f, 72.0f};
    const int whole = GameState::SharedRandom.Next(10);
    Depth = 65.0f + static_cast<float>(whole) + static_cast<float>(GameState::SharedRandom.Next(100)) / 100.0f;
    Health = 10;
    Facing = 1;
    Texture = LoadSheet(asset::AssetFlyerNest);
}

void FlyerNest::DrawParts(fw::SpriteBatch& batch, fw::Vector2 at) const {
    // Halved as a whole number, so an odd width loses its half unit. At the starting width of 192
    // the half is 96, which puts the left part's corner 132 left of the centre and the right
    // part's 96 right of it.
    const int half = static_cast<int>(Size.X) / 2;
    DrawFrame(batch, Texture, PartSheet,
              at - fw::Vector2(static_cast<float>(half) + flyernest::PartOutset, flyernest::PartRise), 0,
              {.Depth = Depth});
    DrawFrame(batch, Texture, PartSheet, at + fw::Vector2(static_cast<float>(half), -flyernest::PartRise), 0,
              {.Effects = fw::SpriteEffects::FlipHorizontally, .Depth = Depth});
}

void FlyerNest::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) { DrawParts(batch, at); }

void FlyerNest::Draw(fw::SpriteBatch& batch) { DrawParts(batch, Position); }

void FlyerNest::Update(const fw::GameTime& gameTime) {
    if (Releasing) {
        const Level* level = GameState::CurrentLevel.get();
        // From 2 the decrement below gives 1, which is no multiple of 30 but is under the end
        // mark, so the wave closes in this same update and a full interval must pass before the
        // next try.
        if (level && level->Foes.size() > FoeLimit) WaveCounter = 2;  // ends the wave without a release
        --WaveCounter;
        if (WaveCounter % UpdatesPerRelease == 0) Release();
        if (WaveCounter <= UpdatesPerRelease - 1) {
            Releasing = false;
            IntervalTimer = 0.0f;
        }
    } else if (IntervalTimer >= static_cast<float>(ReleaseInterval)) {
        Releasing = true;
        // The extra 1 is taken off before the first test, so a wave releases on its first update.
        // One release per wave gives 31, then 30 with a release, then 29 and the end.
        WaveCounter = UpdatesPerRelease * ReleasesPerWave + 1;
    } else {
        IntervalTimer += static_cast<float>(gameTime.ElapsedGameTime.Milliseconds());
    }
}

void FlyerNest::Release() {
    Level* level = GameState::CurrentLevel.get();
    if (!level) return;
    const int half = static_cast<int>(Size.X) / 2;
    auto flyer = std::make_shared<Flyer>(
        Position - fw::Vector2(static_cast<float>(half) + flyernest::ReleaseInset, -flyernest::ReleaseDrop));
    flyer->Facing = Facing;
    // The start set above is for the left end. At width 192 that is 106 left of the centre; adding
    // 192 and 16 moves it to 102 right of the centre.
    if (Facing == -1) flyer->Position.X += static_cast<float>(static_cast<int>(Size.X)) + flyernest::RightEndShift;
    flyer->Depth = Depth - flyernest::DepthBelow - static_cast<float>(GameState::SharedRandom.Next(1000)) / 1000.0f;
    // Width 192 gives a range of 220, enough to carry a flyer from either start past the opposite
    // half width.
    flyer->RangeLeft = Size.X + RangeBeyondWidth;
    level->Foes.push_back(flyer);
}

const FoeProperties& FlyerNest::FileProperties() {
    constexpr float WidthStep = 4.0f;  // a tile with Shift
    constexpr float WidthShiftStep = 64.0f;
    constexpr float NarrowestWidth = 196.0f;  // the width key narrows only above this
    static const FoeProperties Properties{
        {
            // Its width keeps its left edge.
            foefile::Box(Axis::X)
                .Held(fw::Keys::W, edit::LeftRight(WidthStep, WidthShiftStep, NarrowestWidth, true))
                .Shows(panel::Line1, "Width: "),
            foefile::ReleaseCount(&FlyerNest::ReleasesPerWave, key::KeyFlyerNestCount),
            foefile::ReleaseInterval(&FlyerNest::ReleaseInterval, key::KeyFlyerNestInterval),
            FoeProperty::Of(&FlyerNest::Facing)
                .File(key::KeyFlyerNestDirection, Stored::Int)
                .Pressed(fw::Keys::F, edit::Negate())
                .Shows(panel::Line5, "Sets out (F): "),
        },
        true};
    return Properties;
}

}  // namespace game
