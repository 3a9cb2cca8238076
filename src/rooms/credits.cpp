// The credits: the player sinks through the shaft while debris falls.
#include <algorithm>
#include <memory>

#include "combat/TumblingDebris.h"
#include "dialogue/CutsceneSprite.h"
#include "player/Player.h"
#include "rooms/Room.h"
#include "rooms/RoomSteps.h"
#include "shell/CueNames.h"
#include "shell/MainGame.h"

namespace game::rooms::credits {

void Setup(Level&, ProgressRecord&, int) {
    // The frame step sinks him through the shaft; his own update stays out of it.
    if (Player* player = ThePlayer()) player->Suspended = true;
}

// A fade-in, then the player sinks through a shaft while debris falls around him.
void Frame(RoomFrame& f) {
    Player& p = f.Hero;
    int& timer = f.Timer;
    if (MainGame::LevelTime < 2000.0f) {
        MainGame::FadeAlpha = 255;
    } else {
        if (timer > 0) {
            timer -= f.Milliseconds;
        } else if (p.Position.Y < 1400.0f) {
            SoundAtCamera(cue::CueCrash);
            timer = Draw(200, 4000);
            for (int i = 0; i < 5; ++i) {
                // The draws in this order: variant, position x and y, spin, depth and its fraction.
                const int kind = 60 + Draw(0, 10);
                const float x = static_cast<float>(540 + Draw(0, 200));
                const float y = static_cast<float>(100 + Draw(0, 100));
                const float spin = static_cast<float>(Draw(-9, 9));
                const float whole = static_cast<float>(Draw(52, 60));
                const float depth = whole + static_cast<float>(Draw(0, 1000)) / 1000.0f;
                MainGame::Debris.push_back(std::make_shared<TumblingDebris>(fw::Vector2(x, y), fw::Vector2(0.0f, 0.0f),
                                                                            32, 32, spin, depth, kind));
            }
        }
        if (p.Position.Y < 1400.0f) {
            // Held at the floor line, so an odd start still lands on it and the sprite comes once.
            p.Position.Y = std::min(p.Position.Y + 2.0f, 1400.0f);
            if (p.Position.Y >= 1400.0f) MainGame::CutsceneSprites.push_back(std::make_shared<CutsceneSprite>(6));
        }
    }
    p.Position.X = 1280.0f;
}

}  // namespace game::rooms::credits
