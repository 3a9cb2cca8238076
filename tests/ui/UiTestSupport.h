// Shared set-up of the HUD and menu tests: the reset shared state, a player, a camera at the
// virtual screen's centre, the real fonts, stand-in textures and a record-only sprite batch.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/TextureRegistry.h"
#include "fw/ContentManager.h"
#include "fw/GameTime.h"
#include "fw/KeyboardState.h"
#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"
#include "fw/Texture2D.h"
#include "fw/TouchCollection.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "shared/Camera.h"
#include "shared/InputState.h"
#include "shared/VirtualResolution.h"
#include "shell/MainGame.h"

namespace game::test {

// Built from the EMBER_SOURCE_DIR macro, so the tests read the source tree's own content folder
// rather than a copied one.
inline std::string SourceContent() { return (std::filesystem::path(EMBER_SOURCE_DIR) / "content").string(); }

// The code under test talks to static members of MainGame and InputState, so the fixture refills
// them before a test and empties them after it. A derived fixture that overrides SetUp must call
// this one first, and one that overrides TearDown must call this one last.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainGame::ResetSharedState();
        MainGame::SwitchPending = false;
        MainGame::NextLevelName.clear();
        MainGame::NextEntryId = 0;
        InputState::Initialize();
        // Both keyboard states end up empty, so no key pressed in an earlier test can count as a
        // press in this one.
        Keys({});
        InputState::TouchState = fw::TouchCollection();
        InputState::PadActive = false;
        // The level, player and camera are owned by the fixture and by MainGame together; a test
        // can still use its own pointer after the shared one is dropped.
        level = std::make_shared<Level>();
        level->Name = "room.tmx";
        MainGame::CurrentLevel = level;
        player = std::make_shared<Player>();
        MainGame::PlayerInstance = player;
        camera = std::make_shared<Camera>(std::make_shared<VirtualResolution>(nullptr));
        // Half of 1280 by 720, so at zoom 1 the world point (0, 0) falls on the screen's top-left
        // corner and Tap can take screen coordinates directly.
        camera->Position = {640.0f, 360.0f};
        MainGame::CameraInstance = camera;
        MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
        MainGame::TextureRegistryInstance = std::make_shared<TextureRegistry>();
        const std::string fonts = SourceContent() + "/fonts/";
        // Only the first entry spells out std::pair; it fixes the element type of the list, and
        // the other braces convert to it. Each slot is a pointer to the static font pointer, so
        // the loop body assigns straight into MainGame.
        for (auto [slot, name] : {std::pair{&MainGame::MainFont, "main"},
                                  {&MainGame::DialogueFont, "dialogue"},
                                  {&MainGame::SmallFont, "small"},
                                  {&MainGame::MenuFont, "menu"},
                                  {&MainGame::CounterFont, "counter"}})
            *slot = fw::SpriteFont::FromDescription(std::string("fonts/") + name, fonts + name + ".font");
        // The pictures come from the content folder, loaded once per process like the fonts.
        static fw::ContentManager content(SourceContent());
        // A raw pointer to a function-local static, which outlives every fixture; TearDown
        // therefore only clears the pointer and deletes nothing.
        MainGame::Content = &content;
        auto tiny = [](const char* name) {
            return fw::Texture2D::FromPixels(name, 1, 1, std::vector<fw::Color>{fw::Color::White()});
        };
        MainGame::BlankTexture = tiny("blank");
        MainGame::FadeTexture = tiny("fade");
        MainGame::PauseButtonTexture = tiny("buttons");
    }
    // The statics outlive the fixture object, so whatever SetUp put there by hand is released by
    // hand here.
    void TearDown() override {
        MainGame::ResetSharedState();
        MainGame::MainFont.reset();
        MainGame::DialogueFont.reset();
        MainGame::SmallFont.reset();
        MainGame::MenuFont.reset();
        MainGame::CounterFont.reset();
        MainGame::BlankTexture.reset();
        MainGame::FadeTexture.reset();
        MainGame::PauseButtonTexture.reset();
        MainGame::TextureRegistryInstance.reset();
        MainGame::Content = nullptr;
    }
    // These keys down this frame, none the frame before.
    static void Keys(std::initializer_list<fw::Keys> keys) {
        // Since the previous state is empty, every key given reads as a fresh press. Calling this
        // twice with the same key makes two presses, not one held key.
        InputState::PreviousKeyboardState = fw::KeyboardState();
        InputState::CurrentKeyboardState = fw::KeyboardState(keys);
    }
    // A finger lifted at the virtual-screen point this frame (the camera maps 1:1 at zoom 1).
    static void Tap(float x, float y) {
        fw::TouchLocation touch;
        touch.Id = 1;
        touch.Position = fw::Vector2(x, y);
        touch.State = fw::TouchLocationState::Released;
        // The touch stays in place until the next Tap or NoTap, so a test that runs a second frame
        // without clearing it presents the same release again.
        InputState::TouchState = fw::TouchCollection({touch});
    }
    static void NoTap() { InputState::TouchState = fw::TouchCollection(); }
    // Only the elapsed time is filled in; the default of 16 ms is about one frame at 60 per
    // second.
    static fw::GameTime Time(int ms = 16) {
        fw::GameTime t;
        t.ElapsedGameTime = fw::TimeSpan::FromMilliseconds(ms);
        return t;
    }
    // Draws into a fresh record-only batch and gives back what was drawn.
    static std::vector<fw::DrawRecord> Recorded(const std::function<void(fw::SpriteBatch&)>& draw, bool begin) {
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        // Pass false when the drawing code opens and closes the batch itself, true when it expects
        // a batch already begun.
        if (begin) batch.Begin();
        draw(batch);
        if (begin) batch.End();
        return batch.Recorded();
    }
    // Text draws carry their font's name in Texture, so records with text are left out to keep
    // only picture draws.
    static std::vector<fw::DrawRecord> WithTexture(const std::vector<fw::DrawRecord>& all, const std::string& name) {
        std::vector<fw::DrawRecord> out;
        for (const fw::DrawRecord& r : all)
            if (r.Texture == name && r.Text.empty()) out.push_back(r);
        return out;
    }
    // Matches the whole string, not a part of it, and keeps the draw order.
    static std::vector<fw::DrawRecord> WithText(const std::vector<fw::DrawRecord>& all, const std::string& text) {
        std::vector<fw::DrawRecord> out;
        for (const fw::DrawRecord& r : all)
            if (r.Text == text) out.push_back(r);
        return out;
    }
    // The font a text draw was made with, among the shared fonts (null when none has its name).
    static const fw::SpriteFont* FontOf(const fw::DrawRecord& r) {
        // The result is borrowed from MainGame and is good only while the shared font stays set,
        // that is, until TearDown.
        for (const auto* font : {&MainGame::MainFont, &MainGame::DialogueFont, &MainGame::SmallFont,
                                 &MainGame::MenuFont, &MainGame::CounterFont})
            if (*font && (*font)->Name() == r.Texture) return font->get();
        return nullptr;
    }
    // The box a text draw covers: its top-left and its measure at the draw's scale.
    struct TextBox {
        float Left, Top, Right, Bottom;
        // Strict comparisons: a box ending at 10 and one starting at 10 touch but do not overlap.
        bool Overlaps(const TextBox& o) const {
            return Left < o.Right && o.Left < Right && Top < o.Bottom && o.Top < Bottom;
        }
    };
    static TextBox BoxOf(const fw::DrawRecord& r) {
        const fw::SpriteFont* font = FontOf(r);
        const fw::Vector2 size = font ? font->MeasureString(r.Text) : fw::Vector2(0.0f, 0.0f);
        // The origin is in unscaled text units, so it is scaled before it is subtracted: position
        // 100, origin 20 and scale 0.5 give a left edge of 90, and a measured width of 40 then
        // ends at 110. A draw whose font is not found gets a box of zero size.
        const fw::Vector2 at = r.Position - r.Origin * r.Scale;
        return {at.X, at.Y, at.X + size.X * r.Scale.X, at.Y + size.Y * r.Scale.Y};
    }
    static std::vector<fw::DrawRecord> Texts(const std::vector<fw::DrawRecord>& all) {
        std::vector<fw::DrawRecord> out;
        for (const fw::DrawRecord& r : all)
            if (!r.Text.empty()) out.push_back(r);
        return out;
    }
    // The width at scale 1; a scaled draw needs BoxOf instead.
    static float Width(const std::shared_ptr<fw::SpriteFont>& font, const std::string& text) {
        return font->MeasureString(text).X;
    }

    std::shared_ptr<Level> level;
    std::shared_ptr<Player> player;
    std::shared_ptr<Camera> camera;
};

}  // namespace game::test
