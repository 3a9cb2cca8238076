// A decoration that idles on two frames and plays an eight-frame hit sequence once when a shot
// strikes it (the shot also sets every arrow block of the level).
#pragma once

#include "level/KindProperties.h"
#include "objects/LevelObject.h"

namespace game {

class Decoration : public LevelObject {
public:
    static constexpr int StruckFrame = 2;

    static constexpr int StepMs = 80;
    static constexpr int LastFrame = 9;
    // Its frames, turned about their centres in play (the editor draws the first from its corner). It
    // idles on the frames before the struck one.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 16,
                                           .FrameHeight = 16,
                                           .Origin = {8.0f, 8.0f},
                                           .Animation = {.FrameMs = StepMs, .Last = StruckFrame - 1}};
    // A hit plays on from the struck frame to the last, then the idle starts again at its first.
    static constexpr SheetAnimation StruckPlay = BodySheet.Animation.Between(0, LastFrame);

    explicit Decoration(fw::Vector2 position);
    // Placed from the preview on the tile grid, toward zero.
    static std::shared_ptr<LevelObject> PlacedFromPreview(LevelObject& preview, fw::Vector2 at, Level& level,
                                                          const EditArrows& keys);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string&) override {}

    // Every shot ends on it; the first one breaks it and blocks every arrow block of the level.
    ShotScan ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) override;
};

}  // namespace game
