// A solid block that hands out pickups: each bump from below releases one, up to nine, with ten
// frames of recharge (and a little bounce) between them; then it shows its spent frame and stays a
// plain block. Its releases start over whenever its level is read.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class PickupBlock : public LevelObject {
public:
    static constexpr float ReleaseStep = 10.0f;  // a release is possible at each multiple of this
    static constexpr float Spent = 100.0f;
    static constexpr int SpentFrame = 12;
    static constexpr int GlintFrames = 12;
    static constexpr SpriteSheet BodySheet{
        .FrameWidth = 16, .FrameHeight = 16, .Animation = {.FrameMs = 60.0f, .Last = GlintFrames - 1}};

    explicit PickupBlock(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The recharge after a release and the glint loop.
    void Update(const fw::GameTime& gameTime) override;
    // Solid to the player; a bump from below may release a pickup first.
    void OnTouch(const std::string& axis) override;

    // 10 ready, +1 by a release, then +1 per update to the next ten; 100 spent.
    float Releases = ReleaseStep;

private:
    void Release();
};

}  // namespace game
