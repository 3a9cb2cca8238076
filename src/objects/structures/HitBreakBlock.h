// A solid block that shots wear down: each shot adds a hit, two shot kinds finish it at once, and in
// its update after the fourth hit it breaks into ten tumbling pieces and is gone for good (the slot
// keeps it out of its level).
#pragma once

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class HitBreakBlock : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    static constexpr int HitsToBreak = 4;  // Frame counts the hits; above 3 it breaks
    // Its frames from their corners: a column per hit, a row per look (the per-kind vector's Y is the
    // row's top, in sheet pixels).
    static constexpr SpriteSheet BodySheet{.FrameWidth = 19, .FrameHeight = 17};
    static constexpr int PieceCount = 10;

    explicit HitBreakBlock(fw::Vector2 position);

    bool UsedUpOnce() const override { return true; }

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Breaks once the hits have reached four.
    void Update(const fw::GameTime& gameTime) override;
    // Solid to the player: landing, head bump and sideways push.
    void OnTouch(const std::string& axis) override;

    ShotRole RoleForShots() const override { return ShotRole::HitCounter; }
    ThrownRole RoleForThrown() const override { return ThrownRole::Solid; }

    // A shot met the block: one more hit, or straight to four for a shot that finishes blocks.
    void CountHit(bool finishing);

    // The sheet column drawn: the hit count, held to the last column.
    int Column() const;

private:
    void Break();
};

}  // namespace game
