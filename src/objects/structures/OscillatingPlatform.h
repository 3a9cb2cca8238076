// A one-way platform that shuttles between two points for ever, easing into each end and pausing
// there, and carries a player who stands on it.
#pragma once

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class OscillatingPlatform : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    // Placed from the preview: two tiles to the right run its shuttle, its width the preview's.
    static std::shared_ptr<LevelObject> PlacedFromPreview(LevelObject& preview, fw::Vector2 at, Level& level,
                                                          const EditArrows& keys);
    OscillatingPlatform(fw::Vector2 pointA, fw::Vector2 pointB, int segments);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // Animation, then the pause or one eased step toward the end it heads for.
    void Update(const fw::GameTime& gameTime) override;
    // The one-way landing, carrying him by its last step while it moves.
    void OnTouch(const std::string& axis) override;
    // The light under its hull.
    void DrawGlow(fw::SpriteBatch& batch, const GlowTextures& renderer) override;

    fw::Vector2 PointA;
    fw::Vector2 PointB;
    // The editor carries both ends of its path with it.
    void EditorMoved(fw::Vector2 delta) override {
        PointA += delta;
        PointB += delta;
    }
    // The file keeps its first end as its place: without ends in the file, it stands where placed.
    void PlacedFromFile() override { PointA = PointB = Position; }
    // It shuttles in play; the file keeps the end it starts from.
    fw::Vector2 FilePosition() const override { return PointA; }
    int Speed = 2;       // largest step per frame on each axis
    int Direction = -1;  // -1 heading for B, 1 heading for A
    int PauseTimer = 0;  // frames left of the stop at an end

    static constexpr int PauseFrames = 30;
    static constexpr int Rows = 6;
    static constexpr SheetAnimation RowPlay{.FrameMs = 50.0f, .Last = Rows - 1};  // its tiles' rows in turn
};

}  // namespace game
