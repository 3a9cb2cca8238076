#include "objects/structures/Checkpoint.h"

#include <memory>

#include "combat/EffectSupport.h"
#include "combat/Particle.h"
#include "fw/Song.h"
#include "fw/SpriteBatch.h"
#include "level/GlowTextures.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "names/TextNames.h"
#include "player/Player.h"
#include "player/PlayerTuning.h"
#include "progress/ProgressRecord.h"
#include "progress/SongTable.h"
#include "shared/GameState.h"
#include "shared/Notices.h"

namespace game {

namespace {
namespace checkpoint {
const fw::Vector2 Size{56.0f, 24.0f};
constexpr float Depth = 51.978f;
constexpr SpriteSheet Sheet{.FrameWidth = 26,
                            .FrameHeight = 6,
                            .Animation = {.FrameMs = Checkpoint::FrameMsLimit, .Last = Checkpoint::LastFrame}};
constexpr float SpriteShift = 23.0f;  // the sprite starts this far left of the box
constexpr float PlayerHeight = playertuning::BodySizeF;
// His body box (Player::Bounds) across, on his position as it is, not truncated.
constexpr float BodyLeft = static_cast<float>(playertuning::HitInset);
constexpr float BodyRight = static_cast<float>(playertuning::HitInset + playertuning::HitWidth);
constexpr int SparkleOutOf = 10;  // a sparkle when the draw is above ...
constexpr int SparkleSkipUpTo = 5;
const fw::Vector2 SparkleStart{-23.0f, -4.0f};
const fw::Color NoteColour{255, 255, 0, 255};
const fw::Vector2 GlowShift{-15.0f, 0.0f};
// Its light hangs from the bottom of its frame, stretched down as it swings.
constexpr SpriteSheet GlowSheet{.FrameWidth = 22, .FrameHeight = 30, .Origin = {0.0f, 30.0f}};
constexpr int GlowAlpha = 200;
constexpr float GlowScaleY = 3.5f;  // the swing adds to it
}  // namespace checkpoint
}  // namespace

Checkpoint::Checkpoint(fw::Vector2 position) {
    Kind = kind::KindSwingingCheckpoint;
    Position = position;
    Size = checkpoint::Size;
    Depth = checkpoint::Depth;
    Texture = LoadSheet(asset::AssetCheckpoint);
}

// A checkpoint marked 999 stands only where the slot's last checkpoint is, unless the menu option
// flag is set.
bool Checkpoint::RestoreSavedState(const ProgressRecord& progress, const std::string&) {
    if (GameState::MenuOptionFlag || Parameter.X != PlaceOnLine) return true;
    return progress.CheckpointPosition == RespawnPointFor(Position);
}

void Checkpoint::OnTouch(const std::string&) {
    Player* p = GameState::PlayerInstance.get();
    if (!p || p->OnGround || p->Velocity.Y <= RiseLimit) return;
    p->Position.Y = Position.Y - checkpoint::PlayerHeight;
    p->OnGround = true;
    p->DoubleJumpUsed = false;
    p->Boosting = false;
    p->Velocity.Y = 0.0f;
    p->FallTerm = 1.0f;
}

void Checkpoint::Update(const fw::GameTime& gameTime) {
    MoveSwing();
    if (Activated == 0) {
        if (PlayerPassesOver()) Reach();
        return;
    }
    Advance(Clock(), checkpoint::Sheet, FrameMs(gameTime));
    Sparkle();
}

// Back and forth between the limits, turning once past one.
void Checkpoint::MoveSwing() {
    Swing += SwingStep;
    if (Swing > SwingLimit) SwingStep = -SwingPerFrame;
    if (Swing < -SwingLimit) SwingStep = SwingPerFrame;
}

// His box overlaps the ledge's columns and his top is less than PassHeight above it.
bool Checkpoint::PlayerPassesOver() const {
    const Player* p = GameState::PlayerInstance.get();
    if (!p) return false;
    const fw::Vector2 at = p->Position;
    return at.X + checkpoint::BodyRight > Position.X && Position.X + Size.X > at.X + checkpoint::BodyLeft &&
           Position.Y > at.Y && at.Y > Position.Y - PassHeight;
}

void Checkpoint::Reach() {
    GameState::PlaySound(cue::CueCheckpoint, Position);
    Activated = 1;
    const fw::Vector2 respawn = RespawnPointFor(Position);
    if (Player* p = GameState::PlayerInstance.get()) p->Checkpoint = respawn;
    if (const auto progress = GameState::ProgressRecordInstance) {
        // The file the level was read from.
        const std::string levelName = GameState::CurrentLevel ? GameState::CurrentLevel->FileName() : std::string();
        const std::shared_ptr<fw::Song> song = GameState::CurrentSong;
        progress->CheckpointMarker = ProgressCheckpointMark;
        progress->CheckpointPosition = respawn;
        progress->CheckpointLevel = levelName;
        progress->CheckpointReached = true;
        progress->CheckpointSong =
            songtable::SongToSave(song ? song->Name() : std::string(), levelName, progress->StoryProgress);
    }
    if (Notices* const hud = Notices::Current()) hud->ShowNotification(text::TextCheckpoint, checkpoint::NoteColour);
    GameState::SaveProgress();
}

// Four frames in ten give off a sparkle rising from the ledge; a player standing on it spreads
// their depths over more of the scene.
void Checkpoint::Sparkle() {
    fw::Random& random = GameState::SharedRandom;
    constexpr double SparkleDepthFraction = 0.452;
    double depth = random.Next(50, 55) + SparkleDepthFraction;
    const Player* p = GameState::PlayerInstance.get();
    if (p && p->Position.Y == Position.Y - checkpoint::PlayerHeight) depth = random.Next(50, 80) + SparkleDepthFraction;
    if (random.Next(checkpoint::SparkleOutOf) <= checkpoint::SparkleSkipUpTo) return;
    const float x = static_cast<float>(random.Next(16, 88));
    const float fade = static_cast<float>(random.Next(222, 255));
    constexpr int SparkleRate = 3;
    GameState::Particles.push_back(std::make_shared<Particle>(
        Position + checkpoint::SparkleStart + fw::Vector2(x, 0.0f), fw::Vector2(0.0f, -1.0f), 1, 1, fade,
        fw::Color::White(), 1, kind::KindParticleSparkle, static_cast<float>(depth), SparkleRate));
}

void Checkpoint::Draw(fw::SpriteBatch& batch) { DrawPreview(batch, Position); }

void Checkpoint::DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) {
    if (Activated != 1) return;
    DrawFrame(batch, renderer.CheckpointGlow,
              checkpoint::GlowSheet.WithScale({PixelScale, checkpoint::GlowScaleY + Swing}),
              Position + checkpoint::GlowShift, 0, {.Colour = fx::GlowWhite(checkpoint::GlowAlpha), .Depth = 1.0f});
}

void Checkpoint::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, checkpoint::Sheet, at - fw::Vector2(checkpoint::SpriteShift, 0.0f), Frame,
              {.Depth = Depth});
}

const ObjectPropertyList& Checkpoint::FileProperties() {
    static const ObjectPropertyList Properties{{objectfile::KeptVector(objectfile::VectorKept::X)}};
    return Properties;
}

std::shared_ptr<LevelObject> Checkpoint::PlacedFromPreview(LevelObject&, fw::Vector2 at, Level&, const EditArrows&) {
    constexpr float PlacedMarker = 999.0f;
    auto checkpoint = std::make_shared<Checkpoint>(at);
    checkpoint->Parameter.X = PlacedMarker;
    return checkpoint;
}

}  // namespace game
