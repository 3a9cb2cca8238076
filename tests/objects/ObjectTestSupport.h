// A small room with a player for the level-object tests, and a frame time of 16 ms; the same after a
// reset of the shared state, with a HUD.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "combat/Projectile.h"
#include "fw/GameTime.h"
#include "fw/KeyboardState.h"
#include "level/Level.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "shared/Camera.h"
#include "shared/InputState.h"
#include "shared/VirtualResolution.h"
#include "shell/MainGame.h"
#include "ui/Hud.h"

namespace game::test {

// A plain shot that keeps the cells its wall-hit operation was called with and the impact debris it
// was asked for, then ends as any shot does.
struct WallRecordingShot : Projectile {
    void OnHitWall(int column, int row) override {
        WallHits.push_back({column, row});
        Projectile::OnHitWall(column, row);
    }
    void SpawnImpactDebris(int side, fw::Vector2 point) override {
        DebrisSides.push_back(side);
        DebrisPoints.push_back(point);
        Projectile::SpawnImpactDebris(side, point);
    }
    std::vector<std::pair<int, int>> WallHits;
    std::vector<int> DebrisSides;
    std::vector<fw::Vector2> DebrisPoints;
};

class ObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainGame::SwitchPending = false;
        level = std::make_shared<Level>();
        level->Name = "room.tmx";
        level->Collision = CollisionGrid(40, 20);
        level->PlayfieldWidth = 40;
        level->PlayfieldHeight = 20;
        MainGame::CurrentLevel = level;
        player = std::make_shared<Player>();
        MainGame::PlayerInstance = player;
        camera = std::make_shared<Camera>(std::make_shared<VirtualResolution>(nullptr));
        camera->Position = {640.0f, 360.0f};
        camera->View = fw::Rectangle(-10000, -10000, 20000, 20000);  // every sound is heard
        MainGame::CameraInstance = camera;
        progress = std::make_shared<ProgressRecord>();
        MainGame::ProgressRecordInstance = progress;
    }
    // The cue was played since the last ClearCues (a cue is not heard twice within a few frames).
    static bool Heard(const std::string& cue) {
        const auto& names = MainGame::RecentCueNames;
        return std::find(names.begin(), names.end(), cue) != names.end();
    }
    static void ClearCues() {
        MainGame::RecentCueNames.clear();
        MainGame::RecentCueFrames.clear();
    }
    // These keys down this frame, none the frame before.
    static void Keys(std::initializer_list<fw::Keys> keys) {
        InputState::PreviousKeyboardState = fw::KeyboardState();
        InputState::CurrentKeyboardState = fw::KeyboardState(keys);
    }
    static fw::GameTime Time(int ms = 16) {
        fw::GameTime t;
        t.ElapsedGameTime = fw::TimeSpan::FromMilliseconds(ms);
        return t;
    }

    std::shared_ptr<Level> level;
    std::shared_ptr<Player> player;
    std::shared_ptr<Camera> camera;
    std::shared_ptr<ProgressRecord> progress;
};

// The same room after the one reset of the shared state, with a HUD for the notices and the boxes,
// no keys down and no cues heard; reset again afterwards.
class ResetRoomTest : public ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        MainGame::ResetSharedState();
        MainGame::CurrentLevel = level;
        MainGame::PlayerInstance = player;
        MainGame::CameraInstance = camera;
        MainGame::ProgressRecordInstance = progress;
        hud = std::make_shared<Hud>();
        MainGame::HudInstance = hud;
        InputState::Initialize();
        Keys({});
        ClearCues();
    }
    void TearDown() override {
        MainGame::ResetSharedState();
        Keys({});
    }

    std::shared_ptr<Hud> hud;
};

}  // namespace game::test
