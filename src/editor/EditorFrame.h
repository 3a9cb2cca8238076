// The frame the scenery, decoration and foe modes share (the level-object mode keeps its own mouse
// buttons): the start of a frame (camera, view keys), the cursor and its snaps, the kind wheel, the
// depth keys, the delete / copy / save keys, the visit of the selection and the right-button
// selection. Each mode runs these steps in its own update, in the order
//   BeginFrame; selection keys (J and brackets by RunFocusKeys, else the mode's property keys on
//   ForEachSelected, then delete and copy); with nothing selected and an empty clipboard the kind
//   wheel and the preview keys; with nothing selected a left click places or pastes; any left click
//   empties the selection; RightButtonSelection; SavePressed saves the mode's group.
// A mode that departs from this order calls the same steps in its own.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "editor/EditorInput.h"
#include "editor/EditorSelection.h"
#include "fw/Math.h"
#include "gameplay/EditorMode.h"

namespace game::editor {

inline constexpr float DepthTop = 99.0f;           // the depth keys raise a depth only below this
inline constexpr float DepthBottom = 2.0f;         // ...and lower it only above this
inline constexpr int PlacedDepthSpread = 100;      // a placed object's depth gains 0..99 thousandths,
inline constexpr double PlacedDepthUnit = 1000.0;  // ordering objects placed from one preview

// The start of an on mode's frame: the camera takes the mode's view; with Space held the view keys
// run instead of everything else. False when the rest of the mode's frame does not run (mode off,
// Space held, or no level).
bool BeginFrame(EditorMode& mode);

// The cursor point: the world point under the mouse for the camera's position (at zoom 1).
fw::Vector2 Cursor();
// Where a click places: the cursor in whole units, on the 64 grid with Shift, then on the 4 grid.
fw::Point PlacePoint(fw::Vector2 cursor);
// Where a clipboard entry held at `offset` from the cursor is pasted: truncated, then snapped as a
// placement.
fw::Point PastePoint(fw::Vector2 cursor, fw::Vector2 offset);
// The offset a copy keeps of an object at `source`: its distance from the cursor (with Shift, the
// cursor on the 4 then the 64 grid), cut toward the cursor to a multiple of 4.
fw::Vector2 CopyOffset(fw::Vector2 cursor, fw::Vector2 source);
// A placed object's depth: the preview's, plus a random 0..99 thousandths.
float PlacedDepth(float previewDepth);

// The kind wheel: wheel down or [ steps back, else wheel up or ] steps on, wrapping at both ends of
// a list of `kindCount` kinds. True when the kind changed.
bool CycleKind(int& kindIndex, size_t kindCount);
// The depth keys while the slash key is held: Up or wheel up raises below DepthTop, Down or wheel
// down lowers above DepthBottom, by 1 (5 with Shift, 0.1 with Control, 0.01 with both); the period
// key drops the fraction.
void DepthKeys(float& depth);
float DepthStep();

// With no value key down: the first pressed of Right, Left, Up and Down moves the point by 4 (a tile
// with Shift); else the period key snaps it toward zero to tiles. True when one of them was pressed.
bool MoveOrSnap(fw::Vector2& position);

bool DeletePressed();  // minus or D
bool CopyPressed();    // equals or C
bool SavePressed();    // S with Space up

// Runs `f` on every selected entry in list order, once per selection entry naming it; both sizes
// are read again at every step, so `f` may append to the list.
template <class T, class F>
void ForEachSelected(const std::vector<std::shared_ptr<T>>& list, F f) {
    for (size_t i = 0; i < list.size(); ++i)
        for (size_t s = 0; s < GameState::EditorSelection.size() && i < list.size(); ++s)
            if (GameState::EditorSelection[s] == static_cast<int>(i)) {
                const std::shared_ptr<T> entry = list[i];
                f(*entry);
            }
}

// Forgets the selection when the level is about to change (its indexes name the old level's lists).
void ForgetSelectionOnLevelSwitch();

// The right button: a press empties the clipboard (through `emptyClipboard`) and selects what lies
// under the cursor; the release selects what the drag rectangle from the press touches (a click
// keeps only the topmost). The press point is kept in the mode's DragStart.
template <class T, class BoxOf, class DepthOf>
void RightButtonSelection(EditorMode& mode, const std::vector<std::shared_ptr<T>>& list, BoxOf boxOf, DepthOf depthOf,
                          const std::function<void()>& emptyClipboard) {
    if (InputState::RightButtonClicked()) {
        if (emptyClipboard) emptyClipboard();
        mode.DragStart = Cursor();
        SelectAtPoint(list, fw::Point(fw::Trunc(mode.DragStart.X), fw::Trunc(mode.DragStart.Y)), boxOf);
    }
    if (InputState::RightButtonReleased()) SelectInDrag(list, DragRectangle(mode.DragStart, Cursor()), boxOf, depthOf);
}

}  // namespace game::editor
