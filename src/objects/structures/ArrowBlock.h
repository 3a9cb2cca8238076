// A one-tile block showing an arrow. A shot slides it one tile the arrow's way at 2 units a frame; a
// heavy-gun shot turns the arrow a quarter turn instead. It stops against solid cells and other
// arrow blocks, is solid for the player (carrying him when it slides sideways, killing him when it
// pins him), and cuts the beam emitters' beams.
#pragma once

#include <memory>

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class ArrowBlock : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    // Placed from the preview on the tile grid, toward zero.
    static std::shared_ptr<LevelObject> PlacedFromPreview(LevelObject& preview, fw::Vector2 at, Level& level,
                                                          const EditArrows& keys);
    static constexpr int StruckFrame = 4;  // first border frame of a sliding block
    static constexpr int Resting = -1;     // MoveCounter of a block at rest
    static constexpr int SlideStep = 2;    // units a frame, and the counter's step
    static constexpr int LastSlideCount = 62;
    static constexpr float AnimationMs = 80.0f;
    // Directions, the vector's X.
    static constexpr int Up = 0;
    static constexpr int Right = 1;
    static constexpr int Down = 2;
    static constexpr int Left = 3;

    explicit ArrowBlock(fw::Vector2 position);

    void PlacedFromFile() override { Home = Position; }  // where the file put it

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    // The slide (pushing or crushing the player), the animations, then held by cells and blocks.
    void Update(const fw::GameTime& gameTime) override;
    // Solid like the blocks, sized to its box; a sliding block carries the player standing on it.
    void OnTouch(const std::string& axis) override;
    // A shot starts a resting block (the heavy gun's turns its arrow) and ends on it; a blocked one
    // is passed over.
    ShotScan ReactToShot(Projectile& shot, const fw::Rectangle& shotBox) override;

    // The direction 0..3, or -1 for a vector that names none.
    int Direction() const;

    std::shared_ptr<fw::Texture2D> ArrowTexture;
    fw::Vector2 Home;  // where it was placed
    // The file keeps its resting place; the editor carries it along.
    void EditorMoved(fw::Vector2 delta) override { Home += delta; }
    fw::Vector2 FilePosition() const override { return Home; }
    bool Blocked = false;       // a struck decoration has blocked it: shots pass it by
    int MoveCounter = Resting;  // while sliding 0, 2, 4, ...; the slide ends when it passes 62
    SheetClock Arrow;           // the arrow's frame

private:
    void Slide();
    void Animate(float ms, bool wasSliding);
    void HeldByCells();
    void StoppedByBlocks();
};

}  // namespace game
