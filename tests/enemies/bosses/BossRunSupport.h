// The in-process boss runs' shared moves: the talk's line that starts a fight put away, and heavy shots
// at a boss from the player's side, one a frame, until its death begins.
#pragma once

#include <memory>
#include <string>

#include "InProcessRun.h"
#include "combat/TripleShotSide.h"
#include "dialogue/DialogueBox.h"
#include "enemies/bosses/BossFrame.h"
#include "player/Player.h"
#include "shell/MainGame.h"

namespace game::test {

class BossRun : public InProcessRun {
protected:
    explicit BossRun(const std::string& folder) : InProcessRun(folder) {}

    // The talk's line `line` put away at once: the lines still showing dropped, and its action (a
    // fight's start) performed as putting it away performs it.
    static void PutTheLineAway(int line) {
        DialogueBox& box = *MainGame::DialogueBoxInstance;
        box.Lines.clear();
        box.PerformAction(line);
    }

    // True once the boss is dying, false when `limit` frames pass first. Each shot starts `reach`
    // units from the boss on the player's side, flying at it.
    bool ShootUntilDying(const BossFrame& boss, int limit, float reach = 96.0f) {
        const Player& player = *MainGame::PlayerInstance;
        return StepUntil(
            [&] {
                if (boss.Dying > 0) return true;
                const float side = boss.Position.X < player.Position.X ? -1.0f : 1.0f;
                MainGame::Projectiles.push_back(std::make_shared<TripleShotSide>(
                    boss.Position + fw::Vector2(-side * reach, 0.0f), fw::Vector2(side * 16.0f, 0.0f)));
                return false;
            },
            limit);
    }
};

}  // namespace game::test
