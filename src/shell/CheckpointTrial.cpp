/*
 * Keeps the trial in MainGame's static state, so it outlasts the level that a death reloads. Begin
 * arms it, Observe settles it as passed or lost, and Lost answers for that one level and position.
 */
#include "shell/CheckpointTrial.h"

#include "level/Level.h"
#include "player/Player.h"
#include "shell/MainGame.h"

namespace game {

void CheckpointTrial::Begin(const std::string& levelFile, fw::Vector2 checkpoint) {
    MainGame::CheckpointOnTrial = true;
    MainGame::CheckpointTrialLost = false;
    MainGame::CheckpointTrialLevel = levelFile;
    MainGame::CheckpointTrialPosition = checkpoint;
}

void CheckpointTrial::Observe(const Level& level, const Player& player) {
    if (!MainGame::CheckpointOnTrial || MainGame::CheckpointTrialLost) return;
    // Every lost life (a fall out of the playfield, a hazard, a hit) marks the level for its reload.
    if (level.MarkedForReload()) {
        MainGame::CheckpointTrialLost = true;
        return;
    }
    // Reached only when no death has marked the level, so a death in the same frame as a landing
    // counts as lost.
    const bool inControl = player.DeathTimer <= 0.0f && player.RespawnTimer <= 0.0f && player.HazardTimer <= 0.0f;
    if (player.OnGround && inControl) MainGame::CheckpointOnTrial = false;
}

bool CheckpointTrial::Lost(const std::string& levelFile, fw::Vector2 checkpoint) {
    return MainGame::CheckpointOnTrial && MainGame::CheckpointTrialLost &&
           MainGame::CheckpointTrialLevel == levelFile && MainGame::CheckpointTrialPosition == checkpoint;
}

}  // namespace game
