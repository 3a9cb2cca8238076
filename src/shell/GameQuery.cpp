#include "shell/GameQuery.h"

#include "dialogue/DialogueBox.h"
#include "dialogue/SpeechBubble.h"
#include "editor/LevelObjectEditor.h"
#include "shell/Camera.h"
#include "shell/MainGame.h"

namespace game::query {

fw::Vector2 CameraPosition(fw::Vector2 fallback) {
    return MainGame::CameraInstance ? MainGame::CameraInstance->Position : fallback;
}

fw::Matrix CameraTransform() {
    return MainGame::CameraInstance ? MainGame::CameraInstance->GetTransform() : fw::Matrix::Identity();
}

bool DialogueOpen() { return MainGame::DialogueBoxInstance && !MainGame::DialogueBoxInstance->Lines.empty(); }

bool SpeechBubbleOpen() { return MainGame::SpeechBubbleInstance && !MainGame::SpeechBubbleInstance->Lines.empty(); }

bool ObjectEditorOn() { return MainGame::LevelObjectEditorMode && MainGame::LevelObjectEditorMode->Enabled; }

}  // namespace game::query
