// The editor modes' shared selection: indexes into the on mode's level list (MainGame::
// EditorSelection) and the focused entry (GameState::EditorSelectionIndex, -1 for the whole
// selection). The selection never outlives its level or its objects: it is emptied when the level
// changes, when an index no longer fits the list, and by every delete.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "fw/Math.h"
#include "shared/GameState.h"

namespace game {

class Level;

namespace editor {

inline constexpr int ClickSpan = 10;  // a drag shorter than this both ways is a click: the topmost wins

// Empties the selection; the focus goes back to the whole selection.
void ClearSelection();
// Keeps the selection valid for `level`'s list of `listSize` entries: emptied when the level is not
// the one it was made in, or when any index falls outside the list.
void KeepSelectionValid(const std::shared_ptr<Level>& level, size_t listSize);
// What the focus keys left for the rest of the frame's selection commands.
enum class FocusStep {
    WholeSelection,  // no focus and J not pressed: the commands act on every selected entry
    Handled,         // J or a bracket key acted: nothing else this frame
    Focused,         // a focused entry and no focus key: only its delete key is left
};
// J, and the bracket keys while an entry is focused (they step the focus, wrapping at both ends).
FocusStep RunFocusKeys();
// The selected entries, in selection order (an index listed twice gives the entry twice).
template <class T>
std::vector<std::shared_ptr<T>> SelectedEntries(const std::vector<std::shared_ptr<T>>& list) {
    std::vector<std::shared_ptr<T>> out;
    for (int index : GameState::EditorSelection)
        if (index >= 0 && static_cast<size_t>(index) < list.size()) out.push_back(list[static_cast<size_t>(index)]);
    return out;
}

// Removes every selected entry from its list (each once) with `remove`, and empties the selection.
template <class T, class Remove>
void DeleteSelection(const std::vector<std::shared_ptr<T>>& list, Remove remove) {
    for (const auto& entry : SelectedEntries(list)) remove(entry);
    ClearSelection();
}

// Removes the focused entry with `remove`; the others stay selected under their new indexes, in
// list order.
template <class T, class Remove>
void DeleteFocused(const std::vector<std::shared_ptr<T>>& list, Remove remove) {
    const std::vector<std::shared_ptr<T>> kept = SelectedEntries(list);
    const int focus = GameState::EditorSelectionIndex;
    std::shared_ptr<T> gone;
    if (focus >= 0 && static_cast<size_t>(focus) < GameState::EditorSelection.size()) {
        const int index = GameState::EditorSelection[static_cast<size_t>(focus)];
        if (index >= 0 && static_cast<size_t>(index) < list.size()) gone = list[static_cast<size_t>(index)];
    }
    if (gone) remove(gone);
    ClearSelection();
    for (size_t i = 0; i < list.size(); ++i)
        for (const auto& entry : kept)
            if (entry == list[i] && entry != gone) GameState::EditorSelection.push_back(static_cast<int>(i));
}

// A mouse press selects every entry whose box holds the point, in list order.
template <class T, class BoxOf>
void SelectAtPoint(const std::vector<std::shared_ptr<T>>& list, fw::Point at, BoxOf boxOf) {
    ClearSelection();
    for (size_t i = 0; i < list.size(); ++i)
        if (boxOf(*list[i]).Contains(at)) GameState::EditorSelection.push_back(static_cast<int>(i));
}

// The drag rectangle from the drag start to the release point, in either direction.
fw::Rectangle DragRectangle(fw::Vector2 start, fw::Vector2 end);

// A mouse release selects every entry the drag rectangle touches; a drag shorter than ClickSpan both
// ways keeps only the touched entry of greatest depth above 0 (the first in list order on a tie).
template <class T, class BoxOf, class DepthOf>
void SelectInDrag(const std::vector<std::shared_ptr<T>>& list, const fw::Rectangle& drag, BoxOf boxOf,
                  DepthOf depthOf) {
    ClearSelection();
    const bool click = drag.Width < ClickSpan && drag.Height < ClickSpan;
    int best = -1;
    float bestDepth = 0.0f;
    for (size_t i = 0; i < list.size(); ++i) {
        const fw::Rectangle box = boxOf(*list[i]);
        if (!drag.Contains(box) && !drag.Intersects(box) && !box.Contains(drag.X, drag.Y)) continue;
        GameState::EditorSelection.push_back(static_cast<int>(i));
        const float depth = depthOf(*list[i]);
        if (click && depth > bestDepth) {
            best = static_cast<int>(i);
            bestDepth = depth;
        }
    }
    if (best != -1) GameState::EditorSelection.assign(1, best);
}

}  // namespace editor
}  // namespace game
