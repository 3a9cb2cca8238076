#include "enemies/foes2/Foe150.h"

#include "fw/Cue.h"
#include "level/KindNames.h"
#include "shell/MainGame.h"

namespace game {

Foe150::Foe150(fw::Vector2 position) {
    KindName = kind::KindFoe150;
    Position = position;
    SpawnPosition = position;
}

// In its volley (state 2) it finishes the volley out of view, its beam cue silenced there.
void Foe150::UpdateOffView(const fw::GameTime& gameTime) {
    if (Row != 2) return;
    if (MainGame::LevelLoopCue && MainGame::LevelLoopCue->IsPlaying()) MainGame::LevelLoopCue->Pause();
    Update(gameTime);
}

}  // namespace game
