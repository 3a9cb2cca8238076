#include "dialogue/ScenePropAnim.h"

#include "fw/SpriteBatch.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace scenepropanim {
constexpr int FirstDelayMin = 1000;
constexpr int FirstDelayMax = 7000;  // exclusive, as every upper bound here
constexpr int DelayMin = 2000;
constexpr int DelayMax = 6000;
constexpr int HopOdds = 5;  // a chance hops unless the draw of 0..4 is 0
// The crowd's figures, standing on their feet's middle.
constexpr SpriteSheet Crowd{.FrameWidth = 25, .FrameHeight = 25, .Origin = {12.0f, 25.0f}};
}  // namespace scenepropanim
}  // namespace

ScenePropAnim::ScenePropAnim(fw::Vector2 position, int column, int row) {
    Kind = kind::KindScenePropAnim;
    Texture = LoadSheet(asset::AssetSceneCrowd);
    Position = position;
    Show(Clock(), column);
    Row = row;
    HopDelay = GameState::SharedRandom.Next(scenepropanim::FirstDelayMin, scenepropanim::FirstDelayMax);
    Depth = 106.0f + position.Y / 100.0f;
}

void ScenePropAnim::Update(const fw::GameTime& gameTime) {
    const int ms = FrameMs(gameTime);
    if (HopTimer > 0) {
        HopTimer -= ms;
        if (HopTimer < 1) Position.Y += static_cast<float>(HopHeight);
    }
    HopWaitTimer += static_cast<float>(ms);
    if (!(HopWaitTimer > static_cast<float>(HopDelay))) return;
    HopWaitTimer = 0.0f;
    HopDelay = GameState::SharedRandom.Next(scenepropanim::DelayMin, scenepropanim::DelayMax);
    // A hop never starts while one is under way (the delay is far longer than a hop anyway).
    if (GameState::SharedRandom.Next(scenepropanim::HopOdds) >= 1 && HopTimer <= 0) {
        Position.Y -= static_cast<float>(HopHeight);
        HopTimer = HopMs;
    }
}

void ScenePropAnim::Draw(fw::SpriteBatch& batch) {
    if (!Texture) return;
    const fw::Vector2 at(static_cast<float>(static_cast<int>(Position.X)),
                         static_cast<float>(static_cast<int>(Position.Y)));
    DrawFrame(batch, Texture, scenepropanim::Crowd, at, {Frame, Row}, {.Depth = Depth});
}

}  // namespace game
