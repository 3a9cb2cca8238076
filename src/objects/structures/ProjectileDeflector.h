// A one-sided mirror: it turns shots arriving from the two directions its face looks at through a
// right angle, re-centres them on itself and lets them fly on. Its orientation (0..3) is the X of
// Parameter. Not solid, no state.
#pragma once

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class ProjectileDeflector : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    static constexpr int FrameCount = 3;
    // Its frames, mirrored and turned about their centres by the quarter turns of its setting.
    static constexpr SpriteSheet BodySheet{.FrameWidth = 12,
                                           .FrameHeight = 12,
                                           .Origin = {6.0f, 6.0f},
                                           .Animation = {.FrameMs = 200.0f, .Last = FrameCount - 1}};

    explicit ProjectileDeflector(fw::Vector2 position);

    // A shot that meets the box is handed to OnShot and tests no further object this frame.
    ShotScan ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) override;

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    // Turns a shot it accepts; leaves any other untouched.
    void OnShot(Projectile& shot) override;

    // The new velocity of a shot of velocity v meeting orientation o, or false when it passes by.
    static bool Turn(int orientation, fw::Vector2 v, fw::Vector2& turned);
};

}  // namespace game
