/*
 * Plays a walk cycle on the spot with a random rest after each pass. Update either counts Pause
 * down or advances the frame clock, and Draw shows the current frame, mirrored by where the figure
 * stands.
 */
#include "dialogue/SceneWalker.h"

#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace scenewalker {
constexpr int RestMinMs = 500;
constexpr int RestMaxMs = 1000;  // exclusive
constexpr SpriteSheet Walk{.FrameWidth = 25,
                           .FrameHeight = 27,
                           .Origin = {12.0f, 25.0f},
                           .Animation = {.FrameMs = 100.0f, .Last = SceneWalker::LastFrame}};
constexpr float MirrorFromX = 640.0f;  // right of the view's middle it faces left
}  // namespace scenewalker
}  // namespace

SceneWalker::SceneWalker(fw::Vector2 position, fw::Vector2 direction) {
    Kind = kind::KindSceneWalker;
    Texture = LoadSheet(asset::AssetSceneWalker);
    Position = position;
    // Only stored here: Update does not move Position by it.
    Parameter = direction;
    Depth = RandomDepth(105.0, 100, 100.0);
}

void SceneWalker::Update(const fw::GameTime& gameTime) {
    const int ms = FrameMs(gameTime);
    if (Pause > 0) {
        // The call that uses up the rest still returns, so walking resumes on the next one. Pause
        // may end below 0, which counts as no rest.
        Pause -= ms;
        return;
    }
    // A rest after each walk through the frames.
    if (Advance(Clock(), scenewalker::Walk, static_cast<float>(ms)).Ended)
        Pause = GameState::SharedRandom.Next(scenewalker::RestMinMs, scenewalker::RestMaxMs);
}

void SceneWalker::Draw(fw::SpriteBatch& batch) {
    if (!Texture) return;
    // Dropping the fraction keeps the figure on whole units.
    const fw::Vector2 at(static_cast<float>(static_cast<int>(Position.X)),
                         static_cast<float>(static_cast<int>(Position.Y)));
    const auto flip =
        Position.X >= scenewalker::MirrorFromX ? fw::SpriteEffects::FlipHorizontally : fw::SpriteEffects::None;
    DrawFrame(batch, Texture, scenewalker::Walk, at, Frame, {.Effects = flip, .Depth = Depth});
}

}  // namespace game
