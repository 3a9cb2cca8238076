// A small room with a player for the level-object tests, and a frame time of 16 ms.
#pragma once

#include <initializer_list>
#include <memory>

#include <gtest/gtest.h>

#include "fw/GameTime.h"
#include "fw/KeyboardState.h"
#include "level/Level.h"
#include "player/Player.h"
#include "shell/Camera.h"
#include "shell/InputState.h"
#include "shell/MainGame.h"
#include "shell/VirtualResolution.h"

namespace game::test {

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
        MainGame::CameraInstance = camera;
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
};

}  // namespace game::test
