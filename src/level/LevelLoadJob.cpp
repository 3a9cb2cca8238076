#include "level/LevelLoadJob.h"

#include <chrono>
#include <exception>
#include <thread>

#include "fw/Log.h"
#include "level/Level.h"
#include "player/Player.h"
#include "shell/Camera.h"
#include "shell/LogNames.h"
#include "shell/MainGame.h"

namespace game {

LevelLoadJob::LevelLoadJob(std::string levelName, MainGame* game, int entryId)
    : LevelName(std::move(levelName)), Game(game), EntryId(entryId) {}

void LevelLoadJob::Run() {
    while (!MainGame::GameplayIdle) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::shared_ptr<Level> level;
    try {
        MainGame::LoadingTextCounter = 0;
        MainGame::LevelTime = 0.0f;
        MainGame::LootDropCount = 0;
        MainGame::PickupDropCount = 0;
        MainGame::Particles.clear();
        MainGame::TimedEffects.clear();
        MainGame::Debris.clear();
        MainGame::SmokeSources.clear();
        MainGame::Pickups.clear();
        MainGame::Projectiles.clear();
        MainGame::ThrownObjects.clear();
        MainGame::CutsceneSprites.clear();
        level = Level::Load(LevelName);
        if (level)
            fw::Log::Line(log::LogLevelLoaded + level->Name);
        else
            fw::Log::Line("level load: " + LevelName + " could not be built; the previous level stays");
    } catch (const std::exception& e) {
        fw::Log::Line("level load: " + LevelName + " failed: " + e.what());
        level.reset();
    }
    if (!level) level = Fallback;
    MainGame::CurrentLevel = level;
    if (level && MainGame::CameraInstance) {
        Camera& camera = *MainGame::CameraInstance;
        fw::Vector2 follow = MainGame::PlayerInstance ? MainGame::PlayerInstance->Position + fw::Vector2(32.0f, 32.0f)
                                                      : fw::Vector2(0.0f, 0.0f);
        camera.SetView(follow);
        const fw::Rectangle playfield(level->PlayfieldColumn, level->PlayfieldRow, level->PlayfieldWidth,
                                      level->PlayfieldHeight);
        for (int i = 0; i < 8; ++i) camera.Update(follow, playfield);
    }
    MainGame::LevelLoading = false;
    MainGame::SwitchPending = false;
}

}  // namespace game
