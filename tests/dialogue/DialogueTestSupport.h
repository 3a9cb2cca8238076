// A small world for the dialogue tests: a level, the player standing at (1000, 448), a camera that
// sees around him, the boxes and the bubble with real fonts, and the keyboard under the test's hand.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialogue/DialogueBox.h"
#include "dialogue/DialogueBoxAlt.h"
#include "dialogue/SpeechBubble.h"
#include "fw/GameTime.h"
#include "fw/KeyboardState.h"
#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"
#include "level/Level.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "shared/Camera.h"
#include "shared/InputState.h"
#include "shared/VirtualResolution.h"
#include "shell/MainGame.h"
#include "ui/Hud.h"

namespace game::dialoguetest {

// The room a script's own step of the story, or one its lines carry, is declared in (the step table),
// as the level name a script run there stands in; a script that takes no step runs in a room of its own.
inline std::string RoomOfScript(int id) {
    for (const story::Step& s : story::Steps())
        if (s.Script == id && std::string(s.Room) != story::AnyRoom) return std::string(s.Room) + ".tmx";
    return "room.tmx";
}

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
    // Draws the bubble or a box into a record-only batch.
    template <typename Drawn>
    static std::vector<fw::DrawRecord> Recorded(Drawn& drawn) {
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin();
        drawn.Draw(batch);
        batch.End();
        return batch.Recorded();
    }
    // The world rectangle a recorded draw covers (text measured in the font it names; a draw without
    // a source rectangle is not measured and gives nothing).
    static std::optional<fw::Rectangle> Covered(const fw::DrawRecord& r) {
        fw::Vector2 size;
        if (!r.Text.empty()) {
            const bool dialogue = MainGame::DialogueFont && r.Texture == MainGame::DialogueFont->Name();
            size = (dialogue ? MainGame::DialogueFont : MainGame::MainFont)->MeasureString(r.Text);
        } else if (r.Source) {
            size = fw::Vector2(static_cast<float>(r.Source->Width), static_cast<float>(r.Source->Height));
        } else {
            return std::nullopt;
        }
        const fw::Vector2 at = r.Position - fw::Vector2(r.Origin.X * r.Scale.X, r.Origin.Y * r.Scale.Y);
        return fw::Rectangle(static_cast<int>(std::floor(at.X)), static_cast<int>(std::floor(at.Y)),
                             static_cast<int>(std::ceil(size.X * r.Scale.X)),
                             static_cast<int>(std::ceil(size.Y * r.Scale.Y)));
    }
    // Every measured draw lies inside the picture the camera shows; answers how many there were.
    int ExpectInsideThePicture(const std::vector<fw::DrawRecord>& draws, const std::string& what) const {
        const fw::Rectangle picture = camera->PictureArea();
        int measured = 0;
        for (const fw::DrawRecord& r : draws) {
            const std::optional<fw::Rectangle> c = Covered(r);
            if (!c) continue;
            ++measured;
            EXPECT_TRUE(c->X >= picture.X && c->Y >= picture.Y && c->X + c->Width <= picture.X + picture.Width &&
                        c->Y + c->Height <= picture.Y + picture.Height)
                << what << ": " << (r.Text.empty() ? r.Texture : r.Text) << " covers " << c->X << "," << c->Y << " "
                << c->Width << "x" << c->Height << " of the picture " << picture.X << "," << picture.Y << " "
                << picture.Width << "x" << picture.Height;
        }
        return measured;
    }

    std::shared_ptr<Level> level;
    std::shared_ptr<Player> player;
    std::shared_ptr<Camera> camera;
};

}  // namespace game::dialoguetest
