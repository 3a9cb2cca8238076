// A solid block that shots wear down: each shot that meets it adds a hit (the heavy shots all four at
// once), and the frame after the fourth it breaks into tumbling pieces and stays broken.
#pragma once

#include "objects/LevelObject.h"

namespace game {

class HitBreakBlock : public LevelObject {
public:
    static constexpr int BreakAfter = 3;   // it breaks once its hit count (Frame) is above this
    static constexpr int FrameWidth = 19;  // sheet pixels; the column is the hit count
    static constexpr int FrameHeight = 17;

    explicit HitBreakBlock(fw::Vector2 position);

    bool UsedUpOnce() const override { return true; }

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    // The column of its hit count, overhanging the box by 4 on the left.
    void Draw(fw::SpriteBatch& batch) override;
    // The break: a record of the broken block, the cue, ten pieces, gone.
    void Update(const fw::GameTime& gameTime) override;
    // Solid to the player: landing, head bump and sideways push.
    void OnTouch(const std::string& axis) override;
    ShotRole RoleForShots() const override { return ShotRole::HitCounter; }
    ThrownRole RoleForThrown() const override { return ThrownRole::Solid; }
};

}  // namespace game
