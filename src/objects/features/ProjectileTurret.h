// An allied turret: while enabled and while the level still has foes it fires a player-side shot
// to the right once per animation cycle. It turns itself off for good once the foes are gone.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class ProjectileTurret : public LevelObject {
public:
    static constexpr int StepMs = 60;
    static constexpr int FiringFrame = 3;
    // Its frames from their corners, a row per state (Enabled); the editor shows the corners of the
    // frames as a smaller sheet. Idle it shows two frames; enabled it runs up to the firing frame.
    static constexpr SpriteSheet BodySheet{
        .FrameWidth = 32, .FrameHeight = 32, .Animation = {.FrameMs = StepMs, .Last = 1}};
    static constexpr SheetAnimation FiringPlay = BodySheet.Animation.Between(0, FiringFrame);
    static constexpr SpriteSheet PreviewSheet{.FrameWidth = 16, .FrameHeight = 16};

    explicit ProjectileTurret(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string&) override {}

    int Enabled = 1;  // the sheet row: 1 firing, 0 idle for good
};

}  // namespace game
