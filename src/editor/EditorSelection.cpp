/*
 * Keeps the shared selection and its focus consistent while the level, its list and the keys
 * change. The selection holds list indexes, but the focus is a position within the selection, so
 * the two are checked against different sizes.
 */
#include "editor/EditorSelection.h"

#include "editor/EditorInput.h"
#include "level/Level.h"

namespace game::editor {

void ClearSelection() {
    GameState::EditorSelection.clear();
    GameState::EditorSelectionIndex = -1;
}

void KeepSelectionValid(const std::shared_ptr<Level>& level, size_t listSize) {
    const bool sameLevel = GameState::EditorSelectionLevel.lock() == level;
    // Recorded even when the check fails, so a level switch empties the selection once and not at
    // every later call.
    GameState::EditorSelectionLevel = level;
    bool fits = sameLevel;
    for (int index : GameState::EditorSelection) fits = fits && index >= 0 && static_cast<size_t>(index) < listSize;
    const int focus = GameState::EditorSelectionIndex;
    fits = fits && focus >= -1 && focus < static_cast<int>(GameState::EditorSelection.size());
    if (!fits) ClearSelection();
}

FocusStep RunFocusKeys() {
    auto& focus = GameState::EditorSelectionIndex;
    const int last = static_cast<int>(GameState::EditorSelection.size()) - 1;
    // An empty selection also counts as handled, which keeps the caller from running selection
    // commands on nothing.
    if (last < 0) return FocusStep::Handled;
    if (focus == -1) {
        if (!Pressed(fw::Keys::J)) return FocusStep::WholeSelection;
        focus = 0;
        return FocusStep::Handled;
    }
    if (Pressed(fw::Keys::J))
        focus = -1;
    else if (Pressed(fw::Keys::OemCloseBrackets))
        focus = focus < last ? focus + 1 : 0;
    else if (Pressed(fw::Keys::OemOpenBrackets))
        focus = focus > 0 ? focus - 1 : last;
    else
        return FocusStep::Focused;
    return FocusStep::Handled;
}

fw::Rectangle DragRectangle(fw::Vector2 start, fw::Vector2 end) {
    fw::Rectangle r(fw::Trunc(start.X), fw::Trunc(start.Y), fw::Trunc(end.X - start.X), fw::Trunc(end.Y - start.Y));
    // A leftward drag from 100 to 60 has width -40, which becomes X 60 and width 40.
    if (r.Width < 0) {
        r.Width = -r.Width;
        r.X -= r.Width;
    }
    if (r.Height < 0) {
        r.Height = -r.Height;
        r.Y -= r.Height;
    }
    return r;
}

}  // namespace game::editor
