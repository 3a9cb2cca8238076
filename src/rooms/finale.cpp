// The finale: the closing scene's sprites and song.
#include <memory>
#include <string>

#include "combat/FloatParticle.h"
#include "dialogue/CutsceneSprite.h"
#include "fw/Song.h"
#include "player/Player.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shell/MainGame.h"
#include "shell/SongNames.h"

namespace game::rooms::finale {

void Setup(Level&, ProgressRecord&, int) {
    MainGame::SceneFlag = false;
    if (Player* player = ThePlayer()) player->ControlsLocked = true;
    for (int kind : {2, 3, 4}) MainGame::CutsceneSprites.push_back(std::make_shared<CutsceneSprite>(kind));
    const std::shared_ptr<fw::Song> current = MainGame::CurrentSong;
    if (!current || current->Name().find(song::SongPartFinale) == std::string::npos) PlaySong(song::SongFinale);
}

// Now and then a mote drifts in from either side.
void Frame(RoomFrame&) {
    if (MainGame::SharedRandom.Next(150) == 148) {
        const float x = static_cast<float>(Draw(200, 300));
        const float y = static_cast<float>(Draw(100, 400));
        const float vx = static_cast<float>(Draw(3, 8));
        MainGame::Particles.push_back(
            std::make_shared<FloatParticle>(fw::Vector2(x, y), fw::Vector2(vx, 0.0f), 255.0f, 9.0f, 1));
    }
    if (MainGame::SharedRandom.Next(150) == 148) {
        const float x = static_cast<float>(Draw(800, 900));
        const float y = static_cast<float>(Draw(100, 400));
        const float vx = static_cast<float>(Draw(3, 8));
        MainGame::Particles.push_back(
            std::make_shared<FloatParticle>(fw::Vector2(x, y), fw::Vector2(-vx, 0.0f), 255.0f, 9.0f, 1));
    }
}

}  // namespace game::rooms::finale
