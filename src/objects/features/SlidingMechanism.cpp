#include "objects/features/SlidingMechanism.h"

#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/KindNames.h"
#include "shared/GameState.h"

namespace game {

SlidingMechanism::SlidingMechanism(fw::Vector2 position) {
    Kind = kind::KindAmbientSoundObject;
    Texture = LoadSheet(asset::AssetSlidingColumn);
    SlabTexture = LoadSheet(asset::AssetSlidingSlab);
    Position = position;
    Size = fw::Vector2(128.0f, 16.0f);
    Depth = RandomDepth(85.0, 100, 100.0);
    Persist = false;
}

// A cue sounds once at the start of each full movement: leaving the end it rested at.
void SlidingMechanism::Update(const fw::GameTime& gameTime) {
    const bool retracting = Parameter.X == 0.0f;
    const bool extending = Parameter.X == 1.0f;
    if (!retracting && !extending) {
        StepDue(Clock(), HousingSheet.Animation, FrameMs(gameTime));  // at rest, its time runs on its frame
        return;
    }
    if (!Advance(Clock(), HousingSheet.Animation.Reversed(retracting), FrameMs(gameTime))) return;
    if (retracting && Frame == Extended - 1) GameState::PlaySound(cue::CueMechanismRetract, Position);
    if (extending && Frame == 1) GameState::PlaySound(cue::CueMechanismExtend, Position);
}

// The slab slides out toward the arena's middle: rightward from the left half, leftward from the right.
void SlidingMechanism::Draw(fw::SpriteBatch& batch) {
    const int x = static_cast<int>(Position.X);
    const int y = static_cast<int>(Position.Y);
    DrawFrame(batch, Texture, HousingSheet, fw::Vector2(static_cast<float>(x), static_cast<float>(y)), Frame,
              {.Depth = Depth});
    if (Position.X < 640.0f)
        DrawFrame(batch, SlabTexture, WholePicture,
                  fw::Vector2(static_cast<float>(x - 128 + 32 * Frame), static_cast<float>(y + 68)), 0,
                  {.Depth = Depth + 1.0f});
    else
        DrawFrame(batch, SlabTexture, WholePicture,
                  fw::Vector2(Position.X + 64.0f - static_cast<float>(32 * Frame), static_cast<float>(y + 68)), 0,
                  {.Effects = fw::SpriteEffects::FlipHorizontally, .Depth = Depth + 1.0f});
}

void SlidingMechanism::DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) {
    DrawFrame(batch, Texture, PreviewSheet, at, 0, {.Depth = Depth});
}

}  // namespace game
