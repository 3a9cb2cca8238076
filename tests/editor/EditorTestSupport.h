// Helpers of the editor tests: a level with a camera and the level-object mode on, and frames of
// keyboard and mouse input fed straight into the input service's stored states.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "editor/LevelObjectEditor.h"
#include "fw/KeyboardState.h"
#include "fw/MouseState.h"
#include "level/Level.h"
#include "objects/LevelObject.h"
#include "objects/LevelObjectList.h"
#include "shared/Camera.h"
#include "shared/InputState.h"
#include "shell/MainGame.h"

namespace game::test {

// One frame's input: keys down now, keys that were already down before (held, so not pressed),
// and the mouse.
struct EditorInput {
    std::vector<fw::Keys> held;     // down in this frame and the one before
    std::vector<fw::Keys> pressed;  // down in this frame only
    fw::Vector2 mouse{0.0f, 0.0f};
    bool left = false, leftBefore = false;
    bool middle = false, middleBefore = false;
    int wheel = 0;  // +1 up, -1 down
    bool right = false, rightBefore = false;
};

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        level = std::make_shared<Level>();
        level->Name = "edit-room.tmx";
        MainGame::CurrentLevel = level;
        MainGame::CameraInstance = std::make_shared<Camera>(nullptr);
        editor = std::make_shared<LevelObjectEditor>();
        MainGame::LevelObjectEditorMode = editor;
        editor->Enabled = true;
        editor->ViewPosition = fw::Vector2(640.0f, 360.0f);  // the view's corner at the world origin
    }

    // A plain object of the given box and depth appended to the level.
    std::shared_ptr<LevelObject> AddObject(fw::Vector2 at, fw::Vector2 size = {64.0f, 64.0f}, float depth = 50.0f) {
        auto o = std::make_shared<LevelObject>();
        o->Position = at;
        o->Size = size;
        o->Depth = depth;
        objectlist::Add(*level, o);
        return o;
    }
    template <class T>
    std::shared_ptr<T> Add(std::shared_ptr<T> o, fw::Vector2 at) {
        o->Position = at;
        objectlist::Add(*level, o);
        return o;
    }

    static void Feed(const EditorInput& in) {
        fw::KeyboardState before, now;
        for (fw::Keys k : in.held) {
            before.Set(k, true);
            now.Set(k, true);
        }
        for (fw::Keys k : in.pressed) now.Set(k, true);
        InputState::PreviousKeyboardState = before;
        InputState::CurrentKeyboardState = now;
        fw::MouseState mb, mn;
        mb.X = mn.X = static_cast<int>(in.mouse.X);
        mb.Y = mn.Y = static_cast<int>(in.mouse.Y);
        mb.LeftButton = in.leftBefore ? fw::ButtonState::Pressed : fw::ButtonState::Released;
        mn.LeftButton = in.left ? fw::ButtonState::Pressed : fw::ButtonState::Released;
        mb.MiddleButton = in.middleBefore ? fw::ButtonState::Pressed : fw::ButtonState::Released;
        mn.MiddleButton = in.middle ? fw::ButtonState::Pressed : fw::ButtonState::Released;
        mb.RightButton = in.rightBefore ? fw::ButtonState::Pressed : fw::ButtonState::Released;
        mn.RightButton = in.right ? fw::ButtonState::Pressed : fw::ButtonState::Released;
        mn.ScrollWheelValue = in.wheel * 120;
        InputState::PreviousMouseState = mb;
        InputState::CurrentMouseState = mn;
    }
    // One update of the mode with that input.
    void Frame(const EditorInput& in) {
        Feed(in);
        editor->Update(fw::GameTime());
    }
    void Select(std::initializer_list<int> indexes) {
        MainGame::EditorSelection.assign(indexes);
        MainGame::EditorSelectionIndex = -1;
        MainGame::EditorSelectionLevel = level;
    }

    std::shared_ptr<Level> level;
    std::shared_ptr<LevelObjectEditor> editor;
};

}  // namespace game::test
