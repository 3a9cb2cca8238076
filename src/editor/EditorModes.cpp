/*
 * Gathers the four modes from the shared state into one array for whoever runs them.
 */
#include "editor/EditorModes.h"

#include "editor/DecorEditor.h"
#include "editor/EnemyEditor.h"
#include "editor/LevelObjectEditor.h"
#include "editor/SceneryEditor.h"
#include "shared/GameState.h"

namespace game {

namespace {
namespace editor_modes {

class SharedStateModes final : public EditorModeSet {
public:
    // The pointers are borrowed: the shared state keeps ownership, so a caller should fetch them
    // again after a mode is replaced.
    EditorModeArray Modes() const override {
        return {GameState::SceneryEditorMode.get(), GameState::DecorEditorMode.get(),
                GameState::LevelObjectEditorMode.get(), GameState::EnemyEditorMode.get()};
    }
};

}  // namespace editor_modes
}  // namespace

const EditorModeSet& GameEditorModes() {
    static const editor_modes::SharedStateModes Shared;
    return Shared;
}

}  // namespace game
