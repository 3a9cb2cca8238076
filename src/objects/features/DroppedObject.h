// One platform of a dropper's column: it travels along the column at the column's speed, carries a
// player standing on it and is gone at the far end of the column or outside the playfield.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class DroppedObject : public LevelObject {
public:
    static constexpr float FallTermOnIt = 2.0f;
    static constexpr SpriteSheet BodySheet{.FrameWidth = 32, .FrameHeight = 24};

    // length: the column's length; speed: world units per frame along Y (its per-kind vector).
    DroppedObject(fw::Vector2 position, int length, float speed, float depth);

    void DrawPreview(fw::SpriteBatch&, fw::Vector2) override {}
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string& axis) override;

    int EndY = 0;  // the Y past which it is gone; 0 for a platform that does not move
};

}  // namespace game
