// The game's four editor modes as the interface the gameplay screen runs.

#include "editor/DecorEditor.h"
#include "editor/EnemyEditor.h"
#include "editor/LevelObjectEditor.h"
#include "editor/SceneryEditor.h"
#include "gameplay/EditorMode.h"
#include "shared/GameState.h"

namespace game {

std::array<EditorMode*, EditorModeCount> EditorModes() {
    return {GameState::SceneryEditorMode.get(), GameState::DecorEditorMode.get(),
            GameState::LevelObjectEditorMode.get(), GameState::EnemyEditorMode.get()};
}

}  // namespace game
