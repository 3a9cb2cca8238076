// The finale: the closing scene's sprites and song.
#include <memory>
#include <string>

#include "combat/FloatParticle.h"
#include "dialogue/CutsceneSprite.h"
#include "fw/Song.h"
#include "names/SongNames.h"
#include "player/Player.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shared/GameState.h"

namespace game::rooms::finale {

// The closing scene's cutscene sprites.
constexpr int SceneSprites[] = {2, 3, 4};
// A mote drifts in from each side when its frame's draw out of kMoteChanceOutOf hits kMoteDraw: from
// a spot drawn in its side's band (pixels), towards the middle at a drawn speed (pixels a frame).
struct MoteSide {
    int FromX, ToX;
    float Towards;
};
constexpr MoteSide MoteSides[] = {{200, 300, 1.0f}, {800, 900, -1.0f}};
constexpr int MoteChanceOutOf = 150;
constexpr int MoteDraw = 148;
constexpr int MoteFromY = 100;
constexpr int MoteToY = 400;
constexpr int MoteSpeedLow = 3;
constexpr int MoteSpeedHigh = 8;
constexpr float MoteAlpha = 255.0f;
constexpr float MoteDepth = 9.0f;
constexpr int MoteRate = 1;

void Setup(Level&, ProgressRecord&, int) {
    GameState::SceneFlag = false;
    if (Player* player = ThePlayer()) player->ControlsLocked = true;
    for (int kind : SceneSprites) GameState::CutsceneSprites.push_back(std::make_shared<CutsceneSprite>(kind));
    const std::shared_ptr<fw::Song> current = GameState::CurrentSong;
    if (!current || current->Name().find(song::SongPartFinale) == std::string::npos) PlaySong(song::SongFinale);
}

// Now and then a mote drifts in from either side.
void Frame(RoomFrame&) {
    for (const MoteSide& side : MoteSides) {
        if (GameState::SharedRandom.Next(MoteChanceOutOf) != MoteDraw) continue;
        const float x = static_cast<float>(Draw(side.FromX, side.ToX));
        const float y = static_cast<float>(Draw(MoteFromY, MoteToY));
        const float vx = static_cast<float>(Draw(MoteSpeedLow, MoteSpeedHigh));
        GameState::Particles.push_back(std::make_shared<FloatParticle>(
            fw::Vector2(x, y), fw::Vector2(side.Towards * vx, 0.0f), MoteAlpha, MoteDepth, MoteRate));
    }
}

}  // namespace game::rooms::finale
