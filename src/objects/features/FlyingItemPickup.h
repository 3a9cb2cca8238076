// The reward a defeated boss throws out (a dialogue action may throw one too): it flies off with the
// velocity its maker gives, falls onto the floor and rests there, sparkling, until the player touches
// it and gets the item. It lasts while the level does; a level file may place one too.
#pragma once

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class FlyingItemPickup : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    static constexpr float Gravity = 0.1f;
    static constexpr float MaxFallSpeed = 8.0f;
    static constexpr float LeftwardDrag = 0.01f;  // only a throw to the left slows down
    static constexpr float HalfBox = 32.0f;       // in flight the position is the centre of a 64-unit box
    static constexpr float SparkleStepMs = 200.0f;

    explicit FlyingItemPickup(fw::Vector2 position);

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The sparkle, and the flight until it lands.
    void Update(const fw::GameTime& gameTime) override;
    // Gives the item, once.
    void OnTouch(const std::string& axis) override;

    int ItemId = 0;
    bool Landed = false;        // Parameter is the velocity until then
    float SparkleTimer = 0.0f;  // ms toward its next sparkle

    // It flies and falls in play; the file keeps where the file or the editor put it, which the
    // editor's moves carry and its snaps put on the grid.
    fw::Vector2 PlacedAt;
    void PlacedFromFile() override { PlacedAt = Position; }
    void EditorMoved(fw::Vector2 delta) override { PlacedAt += delta; }
    void EditorSnapped(GridSnap) override { PlacedAt = Position; }
    fw::Vector2 FilePosition() const override { return PlacedAt; }

private:
    void Fly();
    fw::Rectangle FlightBox() const;
};

}  // namespace game
