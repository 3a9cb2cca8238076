// The developer keys (only while DevelopmentFlag is cleared): reload the level, switch between the
// level and the editor's level with the editors' views kept, and the debug countdown.

#include "editor/DecorEditor.h"
#include "editor/EditorFrame.h"
#include "editor/EnemyEditor.h"
#include "editor/LevelObjectEditor.h"
#include "editor/SceneryEditor.h"
#include "fw/Keyboard.h"
#include "names/LevelNames.h"
#include "shell/MainGame.h"

namespace game {

void MainGame::ReloadLevelKey() {
    if (!KeyboardNow.IsKeyDown(fw::Keys::LeftControl) && !KeyboardNow.IsKeyDown(fw::Keys::RightControl)) return;
    const std::string name = CurrentLevelName();
    if (!name.empty()) StartLevelLoad(-1, name);
}

namespace {
namespace developer_keys {

// The first active editor mode in the order scenery, decoration, level object, foe.
template <class F>
bool WithFirstActiveEditor(F&& f) {
    if (MainGame::SceneryEditorMode && MainGame::SceneryEditorMode->Enabled)
        return f(*MainGame::SceneryEditorMode), true;
    if (MainGame::DecorEditorMode && MainGame::DecorEditorMode->Enabled) return f(*MainGame::DecorEditorMode), true;
    if (MainGame::LevelObjectEditorMode && MainGame::LevelObjectEditorMode->Enabled)
        return f(*MainGame::LevelObjectEditorMode), true;
    if (MainGame::EnemyEditorMode && MainGame::EnemyEditorMode->Enabled) return f(*MainGame::EnemyEditorMode), true;
    return false;
}

}  // namespace developer_keys
}  // namespace

void MainGame::ToggleEditorLevel() {
    const std::string current = CurrentLevelName();
    // The selection names entries of this level's lists.
    editor::ForgetSelectionOnLevelSwitch();
    // Each of the two levels keeps the editor view it was left with.
    if (current.find(levelname::LevelNameEditor) != std::string::npos) {
        // Started in the editor level: there is no level to go back to.
        if (ReturnLevelName.empty()) return;
        StartLevelLoad(1, ReturnLevelName);
        developer_keys::WithFirstActiveEditor([](auto& editor) {
            FixedLevelViewPosition = editor.ViewPosition;
            FixedLevelViewZoom = editor.Zoom;
            editor.ViewPosition = OtherLevelViewPosition;
            editor.Zoom = OtherLevelViewZoom;
        });
    } else {
        ReturnLevelName = current;
        StartLevelLoad(1, levelname::LevelNameEditor);
        developer_keys::WithFirstActiveEditor([](auto& editor) {
            OtherLevelViewPosition = editor.ViewPosition;
            OtherLevelViewZoom = editor.Zoom;
            editor.ViewPosition = FixedLevelViewPosition;
            editor.Zoom = FixedLevelViewZoom;
        });
    }
}

void MainGame::RunDebugKeys() {
    const bool control = KeyboardNow.IsKeyDown(fw::Keys::LeftControl) || KeyboardNow.IsKeyDown(fw::Keys::RightControl);
    if (KeyboardNow.IsKeyDown(fw::Keys::L) || (KeyboardNow.IsKeyDown(fw::Keys::R) && control)) ReloadLevelKey();
    // While a level loads there is nothing to save and no level to switch from.
    if (KeyboardNow.IsKeyDown(fw::Keys::U) && KeyboardBefore.IsKeyUp(fw::Keys::U) && !LevelLoading && CurrentLevel &&
        developer_keys::WithFirstActiveEditor([](auto&) {})) {
        SceneryEditorMode->Save();
        DecorEditorMode->Save();
        LevelObjectEditorMode->Save();
        EnemyEditorMode->Save();
        ToggleEditorLevel();
    }
    if (KeyboardNow.IsKeyDown(fw::Keys::F7) && KeyboardBefore.IsKeyUp(fw::Keys::F7)) {
        DebugCountdown += 10000.0f;
        if (DebugCountdown > 180000.0f) DebugCountdown = 0.0f;
    }
}

}  // namespace game
