// The gameplay screen made once, its own textures, and the checks its frame and its drawing share.
#include "gameplay/GameplayScreen.h"

#include <memory>

#include "fw/ContentManager.h"
#include "gameplay/EditorMode.h"
#include "names/AssetNames.h"
#include "shared/GameState.h"
#include "ui/MapView.h"
#include "ui/PauseMenu.h"
#include "ui/WarpMenu.h"

namespace game {

std::shared_ptr<GameplayScreen> GameplayScreen::Instance(ScreenHost* game) {
    if (!GameState::GameplayScreenInstance) GameState::GameplayScreenInstance = std::make_shared<GameplayScreen>(game);
    return GameState::GameplayScreenInstance;
}

// The renderer (a member) loads its textures first, then the screen its own two.
GameplayScreen::GameplayScreen(ScreenHost* owner) : Screen(owner) { GameplayScreen::LoadContent(); }

void GameplayScreen::LoadContent() {
    if (!GameState::Content) return;
    BlankTexture = GameState::Content->LoadTexture(asset::AssetBlankTexture);
    FadeTexture = GameState::Content->LoadTexture(asset::AssetFadeTexture);
}

bool GameplayScreen::EditorModeOn() {
    for (const EditorMode* mode : EditorModes())
        if (mode && mode->Enabled) return true;
    return false;
}

bool GameplayScreen::PointerOverlayOpen() { return PauseOpen() || MapOpen() || WarpOpen() || EditorModeOn(); }

bool GameplayScreen::PauseOpen() { return GameState::PauseMenuInstance && GameState::PauseMenuInstance->IsOpen; }
bool GameplayScreen::MapOpen() { return GameState::MapViewInstance && GameState::MapViewInstance->IsOpen; }
bool GameplayScreen::WarpOpen() { return GameState::WarpMenuInstance && GameState::WarpMenuInstance->IsOpen; }

}  // namespace game
