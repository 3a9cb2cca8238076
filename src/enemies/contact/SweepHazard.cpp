#include "enemies/contact/SweepHazard.h"

#include "fw/SpriteBatch.h"
#include "level/LevelKeys.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "shared/GameState.h"

namespace game {

namespace {

constexpr float SwRailRise = 104.0f;  // the rail links above the carriage's point
constexpr float SwCapRise = 108.0f;
constexpr float SwCapInset = 60.0f;  // the left cap stands this far left of the rail's start
constexpr float SwLinkLead = 48;     // links start this far left of the rail's start...
constexpr int SwLinkStep = 36;       // ...and repeat this far apart
constexpr float SwStemRise = 56.0f;
constexpr float SwPreviewStemRise = 96.0f;
constexpr float SwMountRise = 132.0f;
const fw::Color SwWhite = fw::Color::White();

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
    PatrolRange = 168;  // here the lowest extension
}

void SweepHazard::DrawRail(fw::SpriteBatch& batch, float left, float y) const {
    const fw::Rectangle cap(0, 0, 14, 12);
    const float width = static_cast<float>(SweepWidth);
    batch.Draw(RailEndTexture, fw::Vector2(left + width, y - SwCapRise), cap, SwWhite, 0.0f, fw::Vector2(7.0f, 6.0f),
               4.0f, fw::SpriteEffects::FlipHorizontally, Depth + 0.1f);
    batch.Draw(RailEndTexture, fw::Vector2(left - SwCapInset, y - SwCapRise), cap, SwWhite, 0.0f,
               fw::Vector2(7.0f, 6.0f), 4.0f, fw::SpriteEffects::None, Depth + 0.1f);
}

void SweepHazard::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawRail(batch, at.X, at.Y);
    batch.Draw(StemTexture, at - fw::Vector2(0.0f, SwPreviewStemRise), std::nullopt, SwWhite, 0.0f,
               fw::Vector2(3.0f, 0.0f), fw::Vector2(4.0f, static_cast<float>(Extension)), fw::SpriteEffects::None,
               Depth - 0.11f);
    for (int x = static_cast<int>(at.X) - static_cast<int>(SwLinkLead);
         static_cast<float>(x) < at.X + static_cast<float>(SweepWidth); x += SwLinkStep)
        batch.Draw(RailTexture, fw::Vector2(static_cast<float>(x), at.Y - SwRailRise), fw::Rectangle(0, 0, 9, 6),
                   SwWhite, 0.0f, fw::Vector2(4.0f, 3.0f), fw::Vector2(4.0f, 4.0f), fw::SpriteEffects::FlipHorizontally,
                   Depth - 0.1f);
    batch.Draw(MountTexture, at - fw::Vector2(0.0f, SwMountRise), fw::Rectangle(0, 0, 18, 19), SwWhite, 0.0f,
               fw::Vector2(9.0f, 0.0f), 4.0f, fw::SpriteEffects::None, Depth + 0.1f);
    batch.Draw(Texture, at, fw::Rectangle(0, 0, HeadFrameWidth, HeadFrameHeight), SwWhite, 0.0f,
               fw::Vector2(23.0f, 14.0f), 4.0f, fw::SpriteEffects::None, Depth);
}

void SweepHazard::Draw(fw::SpriteBatch& batch) {
    const float left = static_cast<float>(OriginX);
    DrawRail(batch, left, static_cast<float>(static_cast<int>(Position.Y)));
    batch.Draw(StemTexture, Position - fw::Vector2(0.0f, SwStemRise), std::nullopt, SwWhite, 0.0f,
               fw::Vector2(3.0f, 0.0f), fw::Vector2(4.0f, static_cast<float>(Extension)), fw::SpriteEffects::None,
               Depth - 0.11f);
    for (int x = OriginX - static_cast<int>(SwLinkLead); x < OriginX + SweepWidth; x += SwLinkStep)
        batch.Draw(RailTexture, fw::Vector2(static_cast<float>(x), Position.Y - SwRailRise), fw::Rectangle(0, 0, 9, 6),
                   SwWhite, 0.0f, fw::Vector2(4.0f, 3.0f), fw::Vector2(4.0f, 4.0f), fw::SpriteEffects::FlipHorizontally,
                   Depth - 0.1f);
    batch.Draw(MountTexture, Position - fw::Vector2(0.0f, SwMountRise), fw::Rectangle(0, 0, 18, 19), SwWhite, 0.0f,
               fw::Vector2(9.0f, 0.0f), 4.0f, fw::SpriteEffects::None, Depth + 0.1f);
    batch.Draw(Texture, Position + fw::Vector2(0.0f, static_cast<float>(Extension)),
               fw::Rectangle(PulseFrame * HeadFrameWidth, 0, HeadFrameWidth, HeadFrameHeight), SwWhite, 0.0f,
               fw::Vector2(23.0f, 14.0f), 4.0f, fw::SpriteEffects::None, Depth);
}

fw::Rectangle SweepHazard::HeadBounds() const {
    return {static_cast<int>(Position.X), static_cast<int>(Position.Y) + Extension, HeadBox, HeadBox};
}

void SweepHazard::Update(const fw::GameTime& gameTime) {
    Step(gameTime.ElapsedGameTime.Milliseconds());
    Player* player = GameState::PlayerInstance.get();
    // Every frame of overlap; the player's own protection after a hit limits how often it bites.
    if (player && HeadBounds().Intersects(player->Bounds()))
        player->TakeDamage(HammerDamage, 0, fw::Vector2(0.0f, 0.0f));
}

void SweepHazard::Step(int ms) {
    switch (Phase) {
        case Sliding:
            Position += Velocity;
            // No clamp: the carriage may pass an end by up to one step.
            if (static_cast<float>(OriginX) > Position.X ||
                Position.X > static_cast<float>(OriginX + SweepWidth - TurnInset))
                Velocity = -Velocity;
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
                FrameTimer = 0.0f;
                Frame = 0;
                PulseFrame = 0;
            }
            break;
        case Pulsing:
            FrameTimer += static_cast<float>(ms);
            if (FrameTimer > PulseStepMs) {
                FrameTimer = 0.0f;
                if (++PulseFrame > LastPulseFrame) {
                    PulseFrame = 0;
                    Phase = Raising;
                }
            }
            break;
        default:
            if (Extension > 0) {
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
    static const FoeProperties properties{{
        FoeProperty::Of(&SweepHazard::SweepWidth)
            .Held(fw::Keys::W, edit::LeftRight(TrackStep, TrackShiftStep))
            .Shows(panel::Line1, "Track, not saved (W): ")
            .CopiedWithThing(),
    }};
    return properties;
}

}  // namespace game
