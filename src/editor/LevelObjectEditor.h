// The developer editor's level-object mode (F3; runs only while the development flag is cleared).
// While it is on it drives its own view over the frozen level, tunes the level's layer offsets with
// the digit keys, selects objects with the middle mouse button, moves, snaps, re-depths, deletes and
// tunes them from the keyboard, places new objects of the kind chosen with the wheel, and writes the
// level's objects back into the level file with S.
#pragma once

#include <memory>

#include "editor/ObjectProperties.h"
#include "gameplay/EditorMode.h"

namespace game {

class Level;
class LevelObject;

class LevelObjectEditor : public EditorMode {
public:
    static constexpr float LayerStep = 0.01f;      // layer offset step
    static constexpr float LayerStepShift = 0.1f;  // ...with the left Shift key

    void Save() override;
    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    void DrawKindMarks(fw::SpriteBatch& batch) override;

    // The depth keys' step and the depth keys on one depth (the slash key is held): those of every
    // mode (editor::DepthKeys).
    static float DepthStep();
    static void DepthKeys(float& depth);
    // Where a click places a new object: the world point under the mouse (at zoom 1), on the 64 grid
    // with Shift, then on the 4 grid (a kind's placement may move it further).
    static fw::Vector2 PlacementPoint();

    // The placement mark's corner: the point under the mouse on the 4 grid (the 64 grid with Shift).
    static fw::Vector2 MarkPoint();
    // The object the read-out describes: the preview with nothing selected, the one selected object,
    // or the focused one of several (none without a focus).
    static LevelObject* ReadoutSubject(Level& level);
    // The read-out of an object: its class lines, then its depth, kind name and position.
    static editor::ReadoutLines Readout(LevelObject& subject);

private:
    void TuneLayerOffsets(Level& level);
    void SelectionCommands(Level& level);
    void CommandChain(Level& level);
    static void MoveAndSnap(LevelObject& object);
    void MouseSelection(Level& level);
    void PlacementStep(Level& level);
};

}  // namespace game
