/*
 * Runs a hammer hanging from a rail as a loop of four phases kept in Phase. Each Update first lets
 * Step carry the current phase forward, then tests the resulting hit box against the player, so
 * damage follows the place just reached. Position stays with the carriage throughout; Extension
 * alone carries the hammer down, and both Draw and HeadBounds add it. OriginX holds the rail still
 * while Position slides along it, and must be set before the first Step because the turning points
 * are measured from it.
 */
#include "enemies/contact/SweepHazard.h"

#include "fw/SpriteBatch.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {

namespace sweephazard {
constexpr float RailRise = 104.0f;  // the rail links above the carriage's point
constexpr float CapRise = 108.0f;
constexpr float CapInset = 60.0f;  // the left cap stands this far left of the rail's start
constexpr float LinkLead = 48;     // links start this far left of the rail's start...
constexpr int LinkStep = 36;       // ...and repeat this far apart
constexpr float StemRise = 56.0f;
constexpr float PreviewStemRise = 96.0f;
constexpr float MountRise = 132.0f;
const fw::Color White = fw::Color::White();
}  // namespace sweephazard

}  // namespace

SweepHazard::SweepHazard(fw::Vector2 position) {
    KindName = kind::KindSweepHazard;
    Position = SpawnPosition = position;
    Velocity = {1.0f, 0.0f};
    Size = {64.0f, 64.0f};
    Depth = 65.0f + static_cast<float>(GameState::SharedRandom.Next(1000)) / 1000.0f;
    Texture = LoadSheet(asset::AssetSweepHead);
    RailTexture = LoadSheet(asset::AssetSweepRail);
    MountTexture = LoadSheet(asset::AssetSweepMount);
    RailEndTexture = LoadSheet(asset::AssetSweepRailEnd);
    StemTexture = LoadSheet(asset::AssetSweepStem);
    OriginX = static_cast<int>(position.X);
    // Extension grows from 0 by 10 while it is below this, so the hammer stops at 170, the first
    // multiple of 10 to reach 168, after 17 updates.
    PatrolRange = 168;  // here the lowest extension
}

// Draws the two end caps alone; the callers draw the links. They also choose the rail's start: the
// preview passes its own point, Draw passes OriginX.
void SweepHazard::DrawRail(fw::SpriteBatch& batch, float left, float y) const {
    const float width = static_cast<float>(SweepWidth);
    DrawFrame(batch, RailEndTexture, CapSheet, fw::Vector2(left + width, y - sweephazard::CapRise), 0,
              {.Colour = sweephazard::White, .Effects = fw::SpriteEffects::FlipHorizontally, .Depth = Depth + 0.1f});
    DrawFrame(batch, RailEndTexture, CapSheet, fw::Vector2(left - sweephazard::CapInset, y - sweephazard::CapRise), 0,
              {.Colour = sweephazard::White, .Depth = Depth + 0.1f});
}

void SweepHazard::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawRail(batch, at.X, at.Y);
    DrawFrame(batch, StemTexture, StemSheet.WithScale({PixelScale, static_cast<float>(Extension)}),
              at - fw::Vector2(0.0f, sweephazard::PreviewStemRise), 0,
              {.Colour = sweephazard::White, .Depth = Depth - 0.11f});
    for (int x = static_cast<int>(at.X) - static_cast<int>(sweephazard::LinkLead);
         static_cast<float>(x) < at.X + static_cast<float>(SweepWidth); x += sweephazard::LinkStep)
        DrawFrame(
            batch, RailTexture, LinkSheet, fw::Vector2(static_cast<float>(x), at.Y - sweephazard::RailRise), 0,
            {.Colour = sweephazard::White, .Effects = fw::SpriteEffects::FlipHorizontally, .Depth = Depth - 0.1f});
    DrawFrame(batch, MountTexture, MountSheet, at - fw::Vector2(0.0f, sweephazard::MountRise), 0,
              {.Colour = sweephazard::White, .Depth = Depth + 0.1f});
    // The head is shown at rest whatever Extension holds. On a hazard that has not run yet
    // Extension is 0, which also leaves the stem above without height.
    DrawFrame(batch, Texture, HeadSheet, at, 0, {.Colour = sweephazard::White, .Depth = Depth});
}

void SweepHazard::Draw(fw::SpriteBatch& batch) {
    const float left = static_cast<float>(OriginX);
    DrawRail(batch, left, static_cast<float>(static_cast<int>(Position.Y)));
    // The stem picture is one pixel high, so a vertical scale of Extension makes it that many
    // units long. At 170 it runs from 56 above the carriage's point to 114 below it, which is
    // again 56 above the head's point.
    DrawFrame(batch, StemTexture, StemSheet.WithScale({PixelScale, static_cast<float>(Extension)}),
              Position - fw::Vector2(0.0f, sweephazard::StemRise), 0,
              {.Colour = sweephazard::White, .Depth = Depth - 0.11f});
    // Counted from OriginX, so the links stay put while the carriage moves. A rail of 256 starting
    // at 0 gets links at -48, -12, 24 and so on up to 240.
    for (int x = OriginX - static_cast<int>(sweephazard::LinkLead); x < OriginX + SweepWidth;
         x += sweephazard::LinkStep)
        DrawFrame(
            batch, RailTexture, LinkSheet, fw::Vector2(static_cast<float>(x), Position.Y - sweephazard::RailRise), 0,
            {.Colour = sweephazard::White, .Effects = fw::SpriteEffects::FlipHorizontally, .Depth = Depth - 0.1f});
    DrawFrame(batch, MountTexture, MountSheet, Position - fw::Vector2(0.0f, sweephazard::MountRise), 0,
              {.Colour = sweephazard::White, .Depth = Depth + 0.1f});
    DrawFrame(batch, Texture, HeadSheet, Position + fw::Vector2(0.0f, static_cast<float>(Extension)), Frame,
              {.Colour = sweephazard::White, .Depth = Depth});
}

fw::Rectangle SweepHazard::HeadBounds() const {
    // With the carriage at (300, 200) and Extension 170 the box starts at (300, 370).
    return {static_cast<int>(Position.X), static_cast<int>(Position.Y) + Extension, HeadBox, HeadBox};
}

void SweepHazard::Update(const fw::GameTime& gameTime) {
    Step(gameTime.ElapsedGameTime.Milliseconds());
    Player* player = GameState::PlayerInstance.get();
    // Every frame of overlap; the player's own protection after a hit limits how often it bites.
    if (player && HeadBounds().Intersects(player->Bounds()))
        player->TakeDamage(HammerDamage, 0, fw::Vector2(0.0f, 0.0f));
}

// Sliding, lowering and raising advance by one step per update, however long the frame took; ms
// matters to the pulse alone.
void SweepHazard::Step(int ms) {
    switch (Phase) {
        case Sliding:
            // With a rail of 256 starting at 100 the right limit is 296, so the carriage turns at
            // 297. Its next step lands back on 296, inside the limits, and the velocity is not
            // reversed a second time.
            Position += Velocity;
            // No clamp: the carriage may pass an end by up to one step.
            if (static_cast<float>(OriginX) > Position.X ||
                Position.X > static_cast<float>(OriginX + SweepWidth - TurnInset))
                Velocity = -Velocity;
            // This runs down during the slide: 90 gives 90 sliding updates, then one more that
            // still moves the carriage and hands over to lowering.
            if (PauseFrames > 0)
                --PauseFrames;
            else
                Phase = Lowering;
            break;
        case Lowering:
            if (Extension < PatrolRange) {
                Extension += ExtensionStep;
            } else {
                Phase = Pulsing;
                // The clock is shared by every pulse, so it is rewound before each one starts.
                Restart(Clock(), 0);
            }
            break;
        case Pulsing:
            if (Advance(Clock(), HeadSheet, static_cast<float>(ms)).Ended) Phase = Raising;
            break;
        default:
            if (Extension > 0) {
                // Takes off the same steps that lowering added, so the hammer comes back to
                // exactly 0.
                Extension -= ExtensionStep;
            } else {
                Phase = Sliding;
                PauseFrames = GameState::SharedRandom.Next(60, 120);
            }
            break;
    }
}

const FoeProperties& SweepHazard::FileProperties() {
    constexpr float TrackStep = 4.0f;  // world units; 32 with Shift
    constexpr float TrackShiftStep = 32.0f;
    // Built on the first call and shared by later ones. SweepWidth feeds both the drawn rail and
    // the right turning point, so one edit moves both, while the left end stays at OriginX.
    static const FoeProperties Properties{{
        FoeProperty::Of(&SweepHazard::SweepWidth)
            .Held(fw::Keys::W, edit::LeftRight(TrackStep, TrackShiftStep))
            .Shows(panel::Line1, "Track, not saved (W): ")
            .CopiedWithThing(),
    }};
    return Properties;
}

}  // namespace game
