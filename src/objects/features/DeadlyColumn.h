// A 164 x 448 crushing column: it rests, rises slowly, falls back faster and slams down on its
// start, shaking the camera and throwing dust. A player on the ground under it dies; one in the air
// is held at its lower edge; one at its side is pushed off. Its velocity is the per-kind vector.
#pragma once

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class DeadlyColumn : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    static constexpr float Stroke = 384.0f;  // how far it rises above its rest
    // The column's picture: shown from the top of its rest down, cut by how far it has risen.
    static constexpr SpriteSheet ColumnSheet{.FrameWidth = 41, .FrameHeight = 112};
    static constexpr float Growth = 1.05f;        // the vertical speed grows by 5% a frame
    static constexpr int RestFrames = 60;         // after a slam
    static constexpr float RiseAllowance = 3.0f;  // it rises at up to MaxSpeed less this

    DeadlyColumn(fw::Vector2 position, fw::Vector2 velocity);

    void PlacedFromFile() override { StartPosition = Position; }  // where the file put it
    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    void Draw(fw::SpriteBatch& batch) override;
    void Update(const fw::GameTime& gameTime) override;
    void OnTouch(const std::string& axis) override;

    int MaxSpeed = 10;
    int StartMode = 0;
    fw::Vector2 StartPosition;  // rest position: the bottom of the stroke
    // The file keeps its rest position; the editor carries it along.
    void EditorMoved(fw::Vector2 delta) override { StartPosition += delta; }
    fw::Vector2 FilePosition() const override { return StartPosition; }
    int PauseFrames = 0;  // frames to rest

private:
    void Slam();
};

}  // namespace game
