/*
 * Runs one frame of the level-object mode while it is enabled: the view, the layer offsets, the
 * keys on the selection or, with none, on the placement preview, and last the mouse and the save
 * key. The steps meet in GameState::EditorSelection, whose entries are indexes into the level's
 * Objects list, so the selection is checked against that list before a step reads it. DragStart
 * carries a middle-button drag from its press to its release.
 */
#include "editor/LevelObjectEditor.h"

#include <array>
#include <cmath>

#include "editor/EditorFrame.h"
#include "editor/EditorInput.h"
#include "editor/EditorSelection.h"
#include "editor/EditorView.h"
#include "editor/ObjectProperties.h"
#include "level/Level.h"
#include "objects/LevelObject.h"
#include "objects/LevelObjectList.h"
#include "shared/Camera.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace level_object_editor {

// Takes the object out of the level (and its covers and zones) and out of its file for the delete keys.
void ForgetObject(Level& level, const std::shared_ptr<LevelObject>& object) { objectlist::Forget(level, object); }

bool DeletePressed() { return editor::Pressed(fw::Keys::OemMinus) || editor::Pressed(fw::Keys::D); }

}  // namespace level_object_editor
}  // namespace

void LevelObjectEditor::Update(const fw::GameTime&) {
    if (!Enabled) return;
    editor::ApplyView(*this);
    // Holding Space gives the frame to the view keys: the steps below, saving among them, wait
    // until it is released.
    if (editor::Held(fw::Keys::Space)) {
        editor::RunViewKeys(*this);
        return;
    }
    // The copied pointer keeps the level alive to the end of the frame, whatever happens to
    // CurrentLevel meanwhile.
    std::shared_ptr<Level> level = GameState::CurrentLevel;
    if (!level) return;
    editor::KeepSelectionValid(level, level->Objects.size());
    TuneLayerOffsets(*level);
    if (!GameState::EditorSelection.empty()) SelectionCommands(*level);
    // Tested afresh, not as an else: a delete just above can empty the selection, and placement
    // then runs in the same frame. MouseSelection stays last so that a left click which clears a
    // selection does not also place an object.
    if (GameState::EditorSelection.empty()) PlacementStep(*level);
    MouseSelection(*level);
}

void LevelObjectEditor::TuneLayerOffsets(Level& level) {
    static constexpr std::array<fw::Keys, Level::LayerCount> Digits{fw::Keys::D1, fw::Keys::D2, fw::Keys::D3,
                                                                    fw::Keys::D4, fw::Keys::D5, fw::Keys::D6,
                                                                    fw::Keys::D7, fw::Keys::D8, fw::Keys::D9};
    const float step = editor::LeftShift() ? LayerStepShift : LayerStep;
    for (size_t d = 0; d < Digits.size(); ++d) {
        if (!editor::Held(Digits[d])) continue;
        fw::Vector2& offset = level.LayerParallax[d];
        // Up raises the offset here, while in MoveAndSnap it lowers Y. Holding 3 and pressing Up
        // adds 0.01 to LayerParallax[2].Y, or 0.1 with the left Shift.
        if (editor::Pressed(fw::Keys::Up)) offset.Y += step;
        if (editor::Pressed(fw::Keys::Down)) offset.Y -= step;
        if (editor::Pressed(fw::Keys::Right)) offset.X += step;
        if (editor::Pressed(fw::Keys::Left)) offset.X -= step;
        if (editor::Pressed(fw::Keys::OemPeriod)) offset = fw::Vector2(0.0f, 0.0f);
        return;  // only the lowest digit held counts
    }
}

void LevelObjectEditor::SelectionCommands(Level& level) {
    const auto forget = [&](const std::shared_ptr<LevelObject>& o) { level_object_editor::ForgetObject(level, o); };
    switch (editor::RunFocusKeys()) {
        case editor::FocusStep::Handled:
            return;
        case editor::FocusStep::WholeSelection:
            CommandChain(level);
            // Deleting waits for the chain, which looks objects up by the selected indexes; a
            // removal before it would shift them.
            if (level_object_editor::DeletePressed()) editor::DeleteSelection(level.Objects, forget);
            return;
        case editor::FocusStep::Focused:
            if (level_object_editor::DeletePressed()) editor::DeleteFocused(level.Objects, forget);
            return;
    }
}

void LevelObjectEditor::CommandChain(Level& level) {
    // Every selected object once per entry that names it, in list order.
    for (size_t i = 0; i < level.Objects.size(); ++i) {
        for (size_t s = 0; s < GameState::EditorSelection.size(); ++s) {
            // The outer loop tested i before this inner loop began. Testing it again keeps
            // Objects[i] in range if the command of an earlier entry shortened the list.
            if (GameState::EditorSelection[s] != static_cast<int>(i) || i >= level.Objects.size()) continue;
            const std::shared_ptr<LevelObject> object = level.Objects[i];
            // A property key that takes the frame ends this object's turn, so the arrow that tuned
            // the property does not also move the object.
            if (editor::RunPropertyKeys(*object)) continue;
            if (editor::Held(fw::Keys::OemQuestion)) {
                DepthKeys(object->Depth);
                continue;
            }
            MoveAndSnap(*object);
        }
    }
}

float LevelObjectEditor::DepthStep() { return editor::DepthStep(); }

void LevelObjectEditor::DepthKeys(float& depth) { editor::DepthKeys(depth); }

// One direction counts per frame, Right first and Down last, so two arrows pressed together give
// no diagonal. A move also skips the snap.
void LevelObjectEditor::MoveAndSnap(LevelObject& object) {
    const float step = editor::ArrowNudge();
    fw::Vector2 delta(0.0f, 0.0f);
    if (editor::Pressed(fw::Keys::Right))
        delta.X = step;
    else if (editor::Pressed(fw::Keys::Left))
        delta.X = -step;
    else if (editor::Pressed(fw::Keys::Up))
        delta.Y = -step;
    else if (editor::Pressed(fw::Keys::Down))
        delta.Y = step;
    if (delta.X != 0.0f || delta.Y != 0.0f) {
        object.Position += delta;
        object.EditorMoved(delta);
        return;
    }
    if (!editor::Pressed(fw::Keys::OemPeriod)) return;
    const LevelObject::GridSnap snap = [](fw::Vector2 p) {
        return fw::Vector2(editor::SnapFloat(p.X, editor::CellGrid), editor::SnapFloat(p.Y, editor::CellGrid));
    };
    object.Position = snap(object.Position);
    // The object receives the rounding function itself, not a distance, because each point lies at
    // its own distance from the grid.
    object.EditorSnapped(snap);
}

void LevelObjectEditor::MouseSelection(Level& level) {
    const fw::Vector2 camera = GameState::CameraInstance ? GameState::CameraInstance->Position : fw::Vector2();
    if (InputState::LeftClicked()) editor::ClearSelection();
    if (InputState::MiddleClicked()) {
        // Kept as a point that already includes the camera, so the start does not follow the view
        // if the camera moves during the drag.
        DragStart = editor::CursorPoint(camera);
        editor::SelectAtPoint(level.Objects, fw::Point(fw::Trunc(DragStart.X), fw::Trunc(DragStart.Y)),
                              [](const LevelObject& o) { return o.TruncatedBox(); });
    }
    if (InputState::MiddleReleased()) {
        editor::SelectInDrag(
            level.Objects, editor::DragRectangle(DragStart, editor::CursorPoint(camera)),
            [](const LevelObject& o) { return o.EditorPickBox(); }, [](const LevelObject& o) { return o.Depth; });
    }
    // Last in the frame, so the file receives this frame's edits too.
    if (editor::Pressed(fw::Keys::S)) Save();
}

}  // namespace game
