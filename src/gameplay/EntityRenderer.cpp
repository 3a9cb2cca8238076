#include "gameplay/EntityRenderer.h"

#include "fw/SpriteBatch.h"
#include "level/DecorSprite.h"
#include "level/Level.h"
#include "shell/Camera.h"
#include "shell/MainGame.h"

namespace game {

void EntityRenderer::Draw(fw::SpriteBatch& batch) {
    const fw::Matrix transform =
        MainGame::CameraInstance ? MainGame::CameraInstance->GetTransform() : fw::Matrix::Identity();
    // Immediate and additive: every glow is sent in program order and adds its brightness again.
    batch.Begin(fw::SpriteSortMode::Immediate, fw::BlendState::Additive, fw::SamplerState::PointClamp,
                fw::DepthStencilState::Default, fw::RasterizerState::CullCounterClockwise, nullptr, transform);
    if (const Level* level = MainGame::CurrentLevel.get()) {
        // Decorations are drawn only in this layer, never in the level pass.
        for (size_t i = 0; i < level->Decorations.size(); ++i) level->Decorations[i]->Draw(batch);
    }
    batch.End();
}

}  // namespace game
