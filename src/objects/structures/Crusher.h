// A solid, resizable block that keeps moving out from home and back: it extends along its velocity
// until it has travelled its size less 128, waits, retracts home, waits, and starts again. It carries
// the player like a block and kills him when it presses him against a floor, a ceiling, a wall or a
// second crusher. Drawn as a head at the moving end, rods behind it and a plate fixed at home.
#pragma once

#include <memory>

#include "objects/LevelObject.h"
#include "objects/ObjectFileProperties.h"

namespace game {

class Crusher : public LevelObject {
public:
    static const ObjectPropertyList& FileProperties();
    static constexpr int StateExtending = 0;
    static constexpr int StateWaitingExtended = 1;
    static constexpr int StateRetracting = 2;
    static constexpr int StateWaitingHome = 3;
    static constexpr float HeadDepth = 128.0f;  // the body box's size less its reach

    explicit Crusher(fw::Vector2 position);

    void PlacedFromFile() override { Origin = Position; }  // where the file put it

    void DrawPreview(fw::SpriteBatch& batch, fw::Vector2 at) override;
    // Head, rods and plate for each way it moves (none with a zero velocity).
    void Draw(fw::SpriteBatch& batch) override;
    // The movement cycle, then the rods' length from the distance to home.
    void Update(const fw::GameTime& gameTime) override;
    // The blocks' contact rule sized to its box, with the squeeze kills.
    void OnTouch(const std::string& axis) override;

    std::shared_ptr<fw::Texture2D> ThickRodTexture;
    std::shared_ptr<fw::Texture2D> ThinRodTexture;
    std::shared_ptr<fw::Texture2D> HeadTexture;
    fw::Vector2 Origin;  // home of the body box
    // The file keeps its home; the editor carries it along.
    void EditorMoved(fw::Vector2 delta) override { Origin += delta; }
    fw::Vector2 FilePosition() const override { return Origin; }
    int Timer = 0;  // ms in the current wait
    int ExtendedWait = 3000;
    int HomeWait = 3000;
    int StartState = 0;  // the state the level file starts it in (the editor's; the cycle never reads it)
    int State = StateExtending;
    int Travel = 0;  // rod length in sprite pixels

private:
    void Extend();
    void Retract();
    void StepTravel();
    void TouchVertically();
    void TouchSideways();
    // One way of moving: breadth across the motion, head, rods and plate.
    void DrawSection(fw::SpriteBatch& batch, int section) const;
    void DrawRods(fw::SpriteBatch& batch, int section, float breadth) const;
};

}  // namespace game
