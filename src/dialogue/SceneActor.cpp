#include "dialogue/SceneActor.h"

#include "dialogue/ScenePieceController.h"
#include "fw/SpriteBatch.h"
#include "level/Level.h"
#include "level/LevelQuery.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace sceneactor {
constexpr float CentreMark = 440.0f;  // variant 0 stops here, the others at SideMark
constexpr float SideMark = 464.0f;
constexpr float PoseAfterMs[3] = {4500.0f, 5600.0f, 5000.0f};  // by variant
// A row per variant: its walk, then its final pose.
constexpr SpriteSheet Frames{.FrameWidth = 18, .FrameHeight = 22, .Animation = {.FrameMs = 160.0f, .Last = 3}};
constexpr int OtherSetRow = 3;  // the centre actor's row for the other sprite set
}  // namespace sceneactor
}  // namespace

SceneActor::SceneActor(fw::Vector2 position, int variant) {
    Kind = kind::KindSceneActor;
    Texture = LoadSheet(asset::AssetSceneActor);
    Position = position;
    Variant = variant < 0 || variant > 2 ? 0 : variant;
    Depth = RandomDepth(106.0, 1000, 100.0);
}

void SceneActor::Update(const fw::GameTime& gameTime) {
    if (Frame == FinalPose) return;
    const float ms = static_cast<float>(FrameMs(gameTime));
    const float mark = Variant == 0 ? sceneactor::CentreMark : sceneactor::SideMark;
    if (Position.Y > mark) {
        Position.Y -= 1.0f;
        Advance(Clock(), sceneactor::Frames, ms);
        if (Variant != 0 && Position.Y == sceneactor::SideMark && GameState::CurrentLevel)
            levelquery::ForEvery<ScenePieceController>(*GameState::CurrentLevel, [](ScenePieceController& c) {
                if (c.Step == ScenePieceController::NotStarted) c.Step = ScenePieceController::FirstStep;
            });
        return;
    }
    // Standing, from what is left of the last walking step, until the variant's pose.
    Show(Clock(), 0);
    if (StepDue(Clock(), sceneactor::Frames.Animation.WithFrameMs(sceneactor::PoseAfterMs[Variant]), ms))
        Show(Clock(), FinalPose);
}

void SceneActor::Draw(fw::SpriteBatch& batch) {
    if (!Texture) return;
    const int row = Variant != 0 ? Variant : (GameState::CharacterVariant ? 0 : sceneactor::OtherSetRow);
    const fw::Vector2 at(static_cast<float>(static_cast<int>(Position.X)),
                         static_cast<float>(static_cast<int>(Position.Y)));
    DrawFrame(batch, Texture, sceneactor::Frames, at, {Frame, row}, {.Depth = Depth});
}

}  // namespace game
