#include "ui/TitleScreen.h"

#include <cmath>

#include "fw/ContentManager.h"
#include "fw/Keyboard.h"
#include "fw/MediaPlayer.h"
#include "fw/Song.h"
#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"
#include "gameplay/GameplayScreen.h"
#include "level/Level.h"
#include "player/Player.h"
#include "shell/Camera.h"
#include "shell/GameInfo.h"
#include "shell/InputState.h"
#include "shell/LevelNames.h"
#include "shell/MainGame.h"
#include "shell/ProgressRecord.h"
#include "shell/SlotSummary.h"
#include "shell/SongNames.h"
#include "shell/TextNames.h"
#include "shell/VirtualResolution.h"

namespace game {

std::shared_ptr<TitleScreen> TitleScreen::Instance(MainGame* game) {
    if (!MainGame::TitleScreenInstance) MainGame::TitleScreenInstance = std::make_shared<TitleScreen>(game);
    return MainGame::TitleScreenInstance;
}

TitleScreen::TitleScreen(MainGame* owner) : Screen(owner) {}

void TitleScreen::Update(const fw::GameTime&) {
    MainGame::PlayRunning = false;
    // The slot summaries are read once the shared content (player, records) is in place.
    if (!SummariesRead && MainGame::ContentLoaded) {
        MainGame::LoadProgress();
        SummariesRead = true;
        // The menu is up: the title song starts (songs repeat, so it plays on until play begins).
        fw::MediaPlayer::Stop();
        MainGame::CurrentSong = MainGame::Content != nullptr
                                    ? fw::Song::Load(MainGame::Content->RootDirectory(), song::SongTitle)
                                    : nullptr;
        if (MainGame::CurrentSong) fw::MediaPlayer::Play(MainGame::CurrentSong);
    }
    ++Frames;
    // Keep the title level framed behind the text.
    if (MainGame::CameraInstance) MainGame::CameraInstance->Update(fw::Vector2(0.0f, 0.0f));
    // A tap on the picture starts too; taps on the pad below it do not.
    if (InputState::ConfirmPressed() || (InputState::TouchReleased() && InputState::TouchPositions().Y < 720.0f))
        StartNewGame();
    else if (ContinueKeyPressed() && MainGame::SlotSummaries[0].Exists)
        ContinueSlot();
}

void TitleScreen::Reset() {
    Frames = 0;
    SummariesRead = false;  // a slot may have been saved during play
    MainGame::CurrentSlot = 1;
}

bool TitleScreen::ContinueKeyPressed() {
    const bool down = fw::Keyboard::GetState().IsKeyDown(fw::Keys::C);
    const bool pressed = down && !continueKeyWasDown_;
    continueKeyWasDown_ = down;
    return pressed;
}

void TitleScreen::ContinueSlot() {
    if (!MainGame::PlayerInstance || !MainGame::ProgressRecordInstance) return;
    MainGame::CurrentSlot = 1;
    MainGame::LoadFailed = false;
    // The load adds the file's lists to the record: whatever an earlier game left goes first.
    MainGame::ResetForSlotLoad();
    MainGame::LoadSlot();
    if (MainGame::LoadFailed) {
        MainGame::SetAsideDamagedSlot(1);
        MainGame::LoadFailed = false;
        return;
    }
    MainGame::NextLevelName = MainGame::ProgressRecordInstance->CheckpointLevel;
    MainGame::NextEntryId = -1;
    if (Owner != nullptr) Owner->ChangeScreen(GameplayScreen::Instance(Owner));
}

void TitleScreen::StartNewGame() {
    if (MainGame::ProgressRecordInstance) MainGame::ProgressRecordInstance->ResetForNewGame(MainGame::MenuOptionFlag);
    MainGame::PlayerInstance = std::make_shared<Player>();
    MainGame::HudCounterValue = 11000;
    MainGame::NextLevelName = levelname::LevelNameStart;
    MainGame::NextEntryId = 42;
    if (Owner != nullptr) Owner->ChangeScreen(GameplayScreen::Instance(Owner));
}

void TitleScreen::Draw(fw::SpriteBatch& batch) {
    if (MainGame::VirtualResolutionInstance) MainGame::VirtualResolutionInstance->BeginDraw();
    // The title level behind the text (none while it loads).
    if (!MainGame::LevelLoading && MainGame::CameraInstance) {
        if (std::shared_ptr<Level> level = MainGame::CurrentLevel) {
            batch.Begin(fw::SpriteSortMode::FrontToBack, fw::BlendState::AlphaBlend, fw::SamplerState::PointClamp,
                        fw::DepthStencilState::Default, fw::RasterizerState::CullCounterClockwise, nullptr,
                        MainGame::CameraInstance->GetTransform());
            level->DrawTiles(batch);
            batch.End();
        }
    }
    const fw::Matrix screen = MainGame::VirtualResolutionInstance ? MainGame::VirtualResolutionInstance->GetTransform()
                                                                  : fw::Matrix::Identity();
    batch.Begin(fw::SpriteSortMode::Deferred, fw::BlendState::AlphaBlend, fw::SamplerState::PointClamp,
                fw::DepthStencilState::Default, fw::RasterizerState::CullCounterClockwise, nullptr, screen);
    // A band behind the text keeps it readable over any level.
    if (MainGame::BlankTexture)
        batch.Draw(MainGame::BlankTexture, fw::Rectangle(0, 180, 1280, 360), fw::Color(0, 0, 0, 160));
    const std::shared_ptr<fw::SpriteFont> titleFont = MainGame::TitleFont ? MainGame::TitleFont : MainGame::MainFont;
    if (titleFont) {
        const std::string title = GameTitle;
        const fw::Vector2 size = titleFont->MeasureString(title);
        batch.DrawString(titleFont, title, fw::Vector2(640.0f, 230.0f), fw::Color(255, 190, 90), 0.0f,
                         fw::Vector2(size.X / 2.0f, 0.0f), 3.0f, fw::SpriteEffects::None, 0.5f);
    }
    if (MainGame::MainFont && Frames % 60 < 40) {
        const std::string prompt =
            MainGame::SlotSummaries[0].Exists ? text::TextTitlePromptContinue : text::TextTitlePrompt;
        const fw::Vector2 size = MainGame::MainFont->MeasureString(prompt);
        batch.DrawString(MainGame::MainFont, prompt, fw::Vector2(640.0f, 440.0f), fw::Color::White(), 0.0f,
                         fw::Vector2(size.X / 2.0f, 0.0f), 1.0f, fw::SpriteEffects::None, 0.5f);
    }
    batch.End();
}

}  // namespace game
