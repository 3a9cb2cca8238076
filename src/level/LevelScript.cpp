#include "level/LevelScript.h"

#include <algorithm>
#include <memory>

#include "level/Level.h"
#include "player/Player.h"
#include "shell/Camera.h"
#include "shell/LevelNames.h"
#include "shell/MainGame.h"
#include "shell/ProgressRecord.h"

namespace game {

namespace {

using namespace levelname;

void HoldCamera(fw::Vector2 at) {
    MainGame::CameraZoneSettings.Active = true;
    MainGame::CameraZoneSettings.Position = at;
    MainGame::CameraZoneSettings.Zoom = 1.0f;
    MainGame::CameraZoneSettings.Smoothing = 0.105f;
}

void Request(const char* level, int entryId) {
    MainGame::NextLevelName = level;
    MainGame::NextEntryId = entryId;
    MainGame::SwitchPending = true;
}

}  // namespace

void LevelScript::Update(const fw::GameTime& gameTime) { Step(gameTime.ElapsedGameTime.Milliseconds()); }

void LevelScript::Update() { Step(16); }

// The branches that stand on the player, the level and the story value alone; those that start
// dialogue scripts, boss songs and set pieces join them as those parts arrive.
void LevelScript::Step(int milliseconds) {
    const std::shared_ptr<Level> level = MainGame::CurrentLevel;
    const std::shared_ptr<Player> player = MainGame::PlayerInstance;
    const std::shared_ptr<ProgressRecord> progress = MainGame::ProgressRecordInstance;
    if (!level || !player || !progress) return;
    const std::string& name = level->Name;
    Player& p = *player;
    const int story = progress->StoryProgress;
    if (name == LevelNameTerminalRoom) {
        p.CameraOffset = fw::Vector2(0.0f, 0.0f);
    } else if (name == LevelNameStillCameraRoom) {
        p.CameraOffset = p.CameraOffsetTarget = fw::Vector2(0.0f, 0.0f);
    } else if (name == LevelNameGateBossBRoom) {
        if (story == 35) p.Position.X = static_cast<float>(level->PlayfieldColumn * Level::CellSize + 64);
        if (story == 36) p.CameraOffset.X = 0.0f;
        if (story == 37) HoldCamera(fw::Vector2(808.0f, 360.0f));
    } else if (name == LevelNameAmbushRoom) {
        if (story == 44) {
            p.LookHoldTimer = 250;
            HoldCamera(fw::Vector2(1212.0f, 1296.0f));
        }
    } else if (name == LevelNameCredits) {
        if (MainGame::LevelTime < 2000.0f) {
            MainGame::FadeAlpha = 255;
        } else {
            if (Timer > 0) Timer -= milliseconds;
            if (p.Position.Y < 1400.0f) p.Position.Y = std::min(p.Position.Y + 2.0f, 1400.0f);
        }
        p.Position.X = 1280.0f;
    } else if (name == LevelNameSplitterRoom) {
        if (p.Position.X >= 1280.0f && !p.ControlsLocked) p.Die();
    } else if (name == LevelNameBoss85Room) {
        if ((p.Position.X > 1280.0f || p.Position.X < -64.0f) && !p.ControlsLocked) p.Die();
        const fw::Vector2 camera = MainGame::CameraInstance ? MainGame::CameraInstance->Position : fw::Vector2();
        if (p.Position.X >= camera.X + 640.0f && level->Foes.empty()) {
            p.Position = fw::Vector2(camera.X + 660.0f, camera.Y);
            if (!MainGame::SwitchPending) Request(LevelNameSplitterRoomB, 9);
        }
    } else if (name == LevelNameSplitterRoomB) {
        if (p.Position.X < 192.0f && !p.ControlsLocked) p.Die();
    }
}

}  // namespace game
