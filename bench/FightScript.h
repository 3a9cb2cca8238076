// A scripted fight for the benchmarks: the player kept alive, every line on screen closed as it
// comes (its story step taken), the walk in, and a heavy shot every few frames at the nearest foe.
// The frame benchmarks and the real-time loop's play the same script.
#pragma once

#include <memory>

#include "combat/TripleShotSide.h"
#include "dialogue/DialogueBox.h"
#include "dialogue/SpeechBubble.h"
#include "enemies/Enemy.h"
#include "level/Level.h"
#include "player/Player.h"
#include "shell/MainGame.h"

namespace bench {

// A fight: the room, the entry the player comes in by, and where he must walk to start it (0: he
// stands where he came in).
struct Fight {
    const char* Room;
    int Entry;
    float WalkToX;
};

// The wyrm's hall, entered by its nest door and walked into past its middle, where the fight starts
// (at 900 units).
inline constexpr Fight WyrmFight{"swarm_hall.tmx", 96, 960.0f};

class FightScript {
public:
    static constexpr int ShotEvery = 6;           // frames between two heavy shots
    static constexpr float ShotSpeed = 16.0f;     // units per frame
    static constexpr float ShotStandOff = 96.0f;  // units from the foe the shot starts
    static constexpr float FightReach = 1400.0f;  // units: foes farther from the player are not shot at

    explicit FightScript(const Fight& fight) : fight_(fight) {}

    // One frame of the script, run before the frame's update.
    void operator()() {
        game::Player* player = game::MainGame::PlayerInstance.get();
        if (!player || !game::MainGame::CurrentLevel) return;
        player->Health = player->MaxHealth;
        CloseLines();
        if (fight_.WalkToX > 0.0f && !walked_) {
            walked_ = true;
            player->Position.X = fight_.WalkToX;
        }
        if (++frame_ % ShotEvery != 0) return;
        if (game::Enemy* foe = NearestFoe(*player)) {
            const float side = foe->Position.X < player->Position.X ? -1.0f : 1.0f;
            game::MainGame::Projectiles.push_back(std::make_shared<game::TripleShotSide>(
                foe->Position + fw::Vector2(-side * ShotStandOff, 0.0f), fw::Vector2(side * ShotSpeed, 0.0f)));
        }
    }

private:
    // A line of the main box or a page of the bubble waits for the action input, which nobody
    // presses here: the box's line is taken with its story step, the bubble's page turned. (The
    // other box closes on its own.)
    static void CloseLines() {
        if (game::DialogueBox* box = game::MainGame::DialogueBoxInstance.get(); box && !box->Lines.empty()) {
            const int action = box->Lines.front().Action;
            box->Lines.erase(box->Lines.begin());
            box->PerformAction(action);
        }
        if (game::SpeechBubble* bubble = game::MainGame::SpeechBubbleInstance.get(); bubble && !bubble->Lines.empty())
            bubble->Lines.erase(bubble->Lines.begin());
    }

    static game::Enemy* NearestFoe(const game::Player& player) {
        game::Enemy* nearest = nullptr;
        float best = FightReach * FightReach;
        for (const auto& foe : game::MainGame::CurrentLevel->Foes) {
            if (!foe->Alive) continue;
            const fw::Vector2 d = foe->Position - player.Position;
            const float d2 = d.X * d.X + d.Y * d.Y;
            if (d2 < best) {
                best = d2;
                nearest = foe.get();
            }
        }
        return nearest;
    }

    Fight fight_;
    int frame_ = 0;
    bool walked_ = false;
};

}  // namespace bench
