#include "ui/PauseMenu.h"

#include "dialogue/OverlayText.h"
#include "fw/AudioCategory.h"
#include "fw/MediaPlayer.h"
#include "shell/InputState.h"
#include "shell/MainGame.h"

namespace game {

void PauseMenu::Open() {
    IsOpen = true;
    MenuDepth = 0;
    Selected = 0;
    fw::MediaPlayer::Pause();
}

void PauseMenu::Update(const fw::GameTime&) {
    if (!IsOpen) return;
    if (InputState::PausePressed() || InputState::CancelPressed()) {
        // Closing gives back what opening took: the silenced sounds and the song.
        IsOpen = false;
        if (MainGame::AmbienceCategory) MainGame::AmbienceCategory->SetVolume(MainGame::SoundVolume / 100.0f);
        if (fw::MediaPlayer::State() == fw::MediaState::Paused) fw::MediaPlayer::Resume();
    }
}

void PauseMenu::Draw(fw::SpriteBatch& batch) {
    if (IsOpen) overlay::DrawPanelLine(batch, "", fw::Vector2(160.0f, 300.0f), 110.1f);
}

}  // namespace game
