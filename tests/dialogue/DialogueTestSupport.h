// A small world for the dialogue tests: a level, the player standing at (1000, 448), a camera that
// sees around him, the boxes and the bubble with real fonts, and the keyboard under the test's hand.
#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "dialogue/DialogueBox.h"
#include "dialogue/DialogueBoxAlt.h"
#include "dialogue/SpeechBubble.h"
#include "fw/GameTime.h"
#include "fw/KeyboardState.h"
#include "fw/SpriteFont.h"
#include "level/Level.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "shared/Camera.h"
#include "shared/InputState.h"
#include "shared/VirtualResolution.h"
#include "shell/MainGame.h"
#include "ui/Hud.h"

namespace game::dialoguetest {

inline std::shared_ptr<fw::SpriteFont> Font(int size, int lineSpacing) {
    static std::shared_ptr<fw::SpriteFont> fonts[2];
    auto& f = fonts[size > 20 ? 1 : 0];
    if (!f) f = fw::SpriteFont::FromTtf("Fonts/Test", fw::SpriteFont::FontDirectory() + "/DejaVuSans.ttf", size);
    if (f) f->SetLineSpacing(lineSpacing);
    return f;
}

class DialogueTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainGame::ResetSharedState();
        InputState::Initialize();
        Release();
        level = std::make_shared<Level>();
        level->Name = "room.tmx";
        MainGame::CurrentLevel = level;
        player = std::make_shared<Player>();
        player->Position = {1000.0f, 448.0f};
        MainGame::PlayerInstance = player;
        camera = std::make_shared<Camera>(std::make_shared<VirtualResolution>(nullptr));
        camera->Position = {1000.0f, 400.0f};
        camera->View = fw::Rectangle(200, -100, 1600, 1000);
        MainGame::CameraInstance = camera;
        MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
        MainGame::HudInstance = std::make_shared<Hud>();
        MainGame::DialogueFont = Font(16, 28);
        MainGame::MainFont = Font(24, 40);
        MainGame::DialogueBoxInstance = std::make_shared<DialogueBox>();
        MainGame::DialogueBoxAltInstance = std::make_shared<DialogueBoxAlt>();
        MainGame::SpeechBubbleInstance = std::make_shared<SpeechBubble>();
        MainGame::RecentCueNames.clear();
    }
    void TearDown() override {
        MainGame::ResetSharedState();
        MainGame::CameraInstance.reset();
        MainGame::HudInstance.reset();
        MainGame::DialogueFont.reset();
        MainGame::MainFont.reset();
        Release();
    }

    static fw::GameTime Ms(int ms) {
        fw::GameTime t;
        t.ElapsedGameTime = fw::TimeSpan::FromMilliseconds(ms);
        return t;
    }
    // The action key goes down this frame (a fresh press).
    static void Press() {
        InputState::PreviousKeyboardState = fw::KeyboardState();
        InputState::CurrentKeyboardState = fw::KeyboardState({InputState::DefaultKeys.ActionKey});
    }
    static void Release() {
        InputState::PreviousKeyboardState = fw::KeyboardState();
        InputState::CurrentKeyboardState = fw::KeyboardState();
    }
    static bool CuePlayed(const std::string& name) {
        const auto& c = MainGame::RecentCueNames;
        return std::find(c.begin(), c.end(), name) != c.end();
    }

    std::shared_ptr<Level> level;
    std::shared_ptr<Player> player;
    std::shared_ptr<Camera> camera;
};

}  // namespace game::dialoguetest
