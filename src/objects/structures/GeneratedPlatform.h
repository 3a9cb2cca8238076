// The platform a generator sends out: it travels at the generator's velocity carrying the player,
// until a generator at its height takes it in. Only generators make it.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class GeneratedPlatform : public LevelObject {
public:
    static constexpr float AbsorbBand = 3.0f;  // within this many units of a generator's Y it is taken in
    // Beyond this many units outside the playfield nothing can take it in any more: it is gone.
    static constexpr int FarOutside = 1024;
    // Its frames from their corners; the editor shows the sheet's corner at the world's scale.
    static constexpr SpriteSheet BodySheet{
        .FrameWidth = 46, .FrameHeight = 7, .Animation = {.FrameMs = 100.0f, .Last = 1}};
    static constexpr SpriteSheet PreviewBox = PlainBox(32, 16);

    GeneratedPlatform(fw::Vector2 position, fw::Vector2 velocity);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Moves, is taken in by a ready generator at its height, animates.
    void Update(const fw::GameTime& gameTime) override;
    // Lands the player and carries him by its velocity.
    void OnTouch(const std::string& axis) override;

private:
    void TakenInByGenerators();
    bool FarOutsidePlayfield() const;
};

}  // namespace game
