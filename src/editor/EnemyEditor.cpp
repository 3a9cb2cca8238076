/*
 * Turns one frame of mouse and keyboard input into changes to the level's foes, the shared
 * selection and the clipboard. With foes selected the keys work on them; with nothing selected and
 * no copies held they tune the preview, the foe that the next left click places. Copies on the
 * clipboard take the preview's place, and a click pastes them instead. Foes put down here go
 * through PutDown, so they join the level as foes of the file.
 */
#include "editor/EnemyEditor.h"

#include "editor/EditorFrame.h"
#include "editor/FoeKeys.h"
#include "editor/FoeWriter.h"
#include "editor/KindPropertyEditing.h"
#include "enemies/Enemy.h"
#include "level/Level.h"
#include "world/EnemyCatalog.h"
#include "world/KindPropertyFile.h"

namespace game {

namespace {
namespace enemy_editor {

void ForgetFoe(Level& level, const std::shared_ptr<Enemy>& foe) { level.ForgetFileFoe(foe); }

// A foe put down by a click or a paste is the file's, with the values play may change as they are now.
void PutDown(Level& level, const std::shared_ptr<Enemy>& foe) {
    kindfile::TakePlaced(EnemyCatalog::Values(foe->KindName), *foe);
    level.AddFileFoe(foe);
}

}  // namespace enemy_editor
}  // namespace

void EnemyEditor::Update(const fw::GameTime&) {
    if (!editor::BeginFrame(*this)) return;
    std::shared_ptr<Level> level = GameState::CurrentLevel;
    // Selected entries are indexes into Foes, so they are checked against its current size before
    // a key uses them.
    editor::KeepSelectionValid(level, level->Foes.size());
    if (!GameState::EditorSelection.empty()) SelectionKeys(*level);
    // Read after the selection keys, which may have emptied the selection, and before a click
    // clears it: a left click with foes selected only deselects, and placing takes another click.
    const bool nothingSelected = GameState::EditorSelection.empty();
    if (nothingSelected && GameState::EnemyClipboard.empty()) KindAndPreviewKeys();
    if (nothingSelected && InputState::LeftClicked()) PlaceOrPaste(*level);
    if (InputState::LeftClicked()) editor::ClearSelection();
    editor::RightButtonSelection(
        *this, level->Foes, FoeBox, [](const Enemy& foe) { return foe.Depth; },
        [] { GameState::EnemyClipboard.clear(); });
    // Saving comes last so that the file gets this frame's edits too.
    if (editor::SavePressed()) Save();
}

fw::Rectangle EnemyEditor::FoeBox(const Enemy& foe) { return foe.Bounds(); }

void EnemyEditor::SelectionKeys(Level& level) {
    const auto forget = [&](const std::shared_ptr<Enemy>& foe) { enemy_editor::ForgetFoe(level, foe); };
    switch (editor::RunFocusKeys()) {
        case editor::FocusStep::Handled:
            return;
        case editor::FocusStep::WholeSelection:
            editor::ForEachSelected(level.Foes, editor::RunFoeKeys);
            if (editor::DeletePressed()) editor::DeleteSelection(level.Foes, forget);
            if (editor::CopyPressed()) Copy(level);
            return;
        case editor::FocusStep::Focused:
            if (editor::DeletePressed()) editor::DeleteFocused(level.Foes, forget);
            return;
    }
}

void EnemyEditor::Copy(Level& level) {
    auto& clipboard = GameState::EnemyClipboard;
    // With copies already held the key drops them and leaves the selection alone.
    if (!clipboard.empty()) {
        clipboard.clear();
        return;
    }
    // Each entry is a copy of its foe whose position is its offset from the cursor (a foe the level
    // file would not keep, such as a boss's minion, is not copied).
    const fw::Vector2 cursor = editor::Cursor();
    for (const auto& foe : editor::SelectedEntries(level.Foes))
        if (auto entry = FoeWriter::CopyAt(*foe, editor::CopyOffset(cursor, foe->Position))) clipboard.push_back(entry);
    // Update pastes only with nothing selected, so clearing here lets the next left click paste.
    editor::ClearSelection();
}

void EnemyEditor::KindAndPreviewKeys() {
    std::shared_ptr<Enemy>& preview = EnemyCatalog::Preview();
    // The reference replaces the catalogue's own preview, which PlaceOrPaste and the overlay read.
    if (editor::CycleKind(KindIndex, EnemyCatalog::NameCount))
        preview = EnemyCatalog::Create(EnemyCatalog::Names()[static_cast<size_t>(KindIndex)]);
    editor::RunKeys(EnemyCatalog::Values(preview->KindName), *preview, EditTarget::Preview);
    if (editor::Held(fw::Keys::OemQuestion)) editor::DepthKeys(preview->Depth);
}

void EnemyEditor::PlaceOrPaste(Level& level) {
    editor::ClearSelection();
    const fw::Vector2 cursor = editor::Cursor();
    const auto& clipboard = GameState::EnemyClipboard;
    if (!clipboard.empty()) {
        // Each paste builds new foes from the entries, so the clipboard stays as it is and further
        // clicks paste the group again.
        for (size_t i = 0; i < clipboard.size(); ++i) {
            const fw::Point at = editor::PastePoint(cursor, clipboard[i]->Position);
            if (auto copy =
                    FoeWriter::CopyAt(*clipboard[i], fw::Vector2(static_cast<float>(at.X), static_cast<float>(at.Y))))
                enemy_editor::PutDown(level, copy);
        }
        return;
    }
    const Enemy& preview = *EnemyCatalog::Preview();
    std::shared_ptr<Enemy> foe = EnemyCatalog::PlaceFromPreview(preview, editor::PlacePoint(cursor), level);
    if (!foe) return;
    foe->Depth = editor::PlacedDepth(preview.Depth);
    enemy_editor::PutDown(level, foe);
}

}  // namespace game
