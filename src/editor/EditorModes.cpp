// The game's four editor modes as the interface the gameplay screen runs.

#include "editor/DecorEditor.h"
#include "editor/EditorMode.h"
#include "editor/EnemyEditor.h"
#include "editor/LevelObjectEditor.h"
#include "editor/SceneryEditor.h"
#include "shell/MainGame.h"

namespace game {

std::array<EditorMode*, EditorModeCount> EditorModes() {
    return {MainGame::SceneryEditorMode.get(), MainGame::DecorEditorMode.get(), MainGame::LevelObjectEditorMode.get(),
            MainGame::EnemyEditorMode.get()};
}

}  // namespace game
