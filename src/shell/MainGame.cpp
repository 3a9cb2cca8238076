// The game loop: the framework's slots (start-up, each frame's update and draw, losing focus, exit)
// and the screen switches and level changes they serve. Content loading, the frame's overlays, the
// on-screen pad and the developer keys have files of their own beside this one.
#include "shell/MainGame.h"

#include "fw/GestureSample.h"
#include "fw/GraphicsDevice.h"
#include "fw/Keyboard.h"
#include "fw/Log.h"
#include "fw/MediaPlayer.h"
#include "fw/Mouse.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "fw/TouchPanel.h"
#include "gameplay/GameplayScreen.h"
#include "level/Level.h"
#include "names/LevelNames.h"
#include "names/LogNames.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "shared/InputState.h"
#include "shared/VirtualResolution.h"
#include "shell/CheckpointTrial.h"
#include "shell/GameInfo.h"
#include "shell/IdleAnimation.h"
#include "shell/LevelLoadJob.h"
#include "shell/SaveWriter.h"
#include "shell/Services.h"
#include "shell/SettingsFile.h"
#include "shell/SplashScreen.h"
#include "ui/Screen.h"

namespace game {

MainGame* MainGame::instance_ = nullptr;

MainGame* MainGame::Instance() { return instance_; }

MainGame::MainGame() {
    ReturnLevelName.clear();
    IdleFrame = -1;
    IdleWait = 1000;
    Graphics = &fw::Game::Graphics();
    // The picture's own shape: a headless back buffer is exactly the picture (a window fits the
    // display with the same shape).
    Graphics->PreferredBackBufferWidth = PictureWidth;
    Graphics->PreferredBackBufferHeight = PictureHeight;
    SetWindowTitle(GameTitle);
    VirtualResolutionInstance = std::make_shared<VirtualResolution>(this);
    Graphics->ApplyChanges();
    instance_ = this;
    RegisterShellServices();
}

MainGame::~MainGame() {
    if (std::shared_ptr<SplashScreen> splash = SplashScreen::Existing()) splash->JoinLoadThread();
    JoinLevelLoad();
    SaveWriter::Stop();
    if (instance_ == this) {
        // The framework objects these point into go with this game.
        instance_ = nullptr;
        Graphics = nullptr;
        Content = nullptr;
        if (VirtualResolutionInstance && VirtualResolutionInstance->Game == this)
            VirtualResolutionInstance->Game = nullptr;
    }
}

// ---- Framework slots ----------------------------------------------------------------------------

void MainGame::Initialize() {
    using fw::GestureType;
    fw::TouchPanel::EnabledGestures = GestureType::Tap | GestureType::Hold | GestureType::HorizontalDrag |
                                      GestureType::VerticalDrag | GestureType::FreeDrag | GestureType::Pinch |
                                      GestureType::DragComplete | GestureType::PinchComplete;
    fw::TouchPanel::DisplayWidth = PictureWidth;
    fw::TouchPanel::DisplayHeight = PictureHeight;
    fw::Log::Line(std::to_string(Graphics->PreferredBackBufferWidth) + log::LogSizeSeparator +
                  std::to_string(Graphics->PreferredBackBufferHeight));
    CameraInstance = std::make_shared<Camera>(VirtualResolutionInstance);
    SetResolution(PictureWidth, PictureHeight);
    // A desktop window's back buffer is not the phone's: take whatever the framework made.
    BackBufferResized();
    InputState::Initialize();
    fw::Game::Initialize();
}

// The writer logs "saved" (or the failure) once the slot file is written; nothing to save is told here.
void MainGame::LogSaveOutcome(SaveOutcome outcome) {
    if (outcome == SaveOutcome::NothingToSave) fw::Log::Line(log::LogNothingSaved);
}

std::vector<fw::SpriteBatch::DrawStates> MainGame::BatchDrawStates() const {
    // The most drawn first: a start that cannot build them all builds these.
    using fw::BlendState;
    constexpr fw::SamplerState Point = fw::SamplerState::PointClamp;
    return {{BlendState::AlphaBlend, Point}, {BlendState::NonPremultiplied, Point},
            {BlendState::Additive, Point},   {BlendState::AddColour, Point},
            {BlendState::AddLight, Point},   {BlendState::AddColourTwice, Point},
            {BlendState::Opaque, Point},     {BlendState::Opaque, fw::SamplerState::LinearClamp}};
}

void MainGame::BeforeWindowOpens() {
    FullScreenSetting = SettingsFile::StoredFullScreen();
    if (Graphics) Graphics->IsFullScreen = FullScreenSetting;
}

void MainGame::OnExiting() {
    // The workers use the content manager and the shared state: they end before those go, and
    // before the save reads that state.
    if (std::shared_ptr<SplashScreen> splash = SplashScreen::Existing()) splash->JoinLoadThread();
    FinishLevelLoad();
    // Play saves the game and the settings; any other screen has the settings and achievements.
    if (dynamic_cast<GameplayScreen*>(CurrentScreen.get()) != nullptr)
        LogSaveOutcome(SaveProgress());
    else
        SettingsFile::SaveAll();
    // Every write handed over, this one's and any still on its way, is on the disk before the game goes.
    FinishSaves();
    fw::Game::OnExiting();
}

void MainGame::OnDeactivated() {
    // A running level load is changing what the save reads: the save waits for it.
    if (LevelLoading) fw::Log::Line(log::LogFocusLostInLoad);
    FinishLevelLoad();
    LogSaveOutcome(SaveProgress());
    fw::Game::OnDeactivated();
}

bool MainGame::TakeInLoadedLevel() {
    if (LevelLoading) return false;
    // The camera placement of the level the loader finished is this thread's to make.
    if (const std::shared_ptr<Camera> camera = CameraInstance) camera->ApplyQueuedPlacements();
    return true;
}

void MainGame::FinishLevelLoad() {
    // Called between frames: no gameplay update runs, so a load waiting for that may go on.
    GameplayIdle = true;
    JoinLevelLoad();
}

void MainGame::ObserveCheckpointTrial() const {
    if (LevelLoading || dynamic_cast<GameplayScreen*>(CurrentScreen.get()) == nullptr) return;
    const std::shared_ptr<Level> level = CurrentLevel;
    const std::shared_ptr<Player> player = PlayerInstance;
    if (level && player) CheckpointTrial::Observe(*level, *player);
}

bool MainGame::PointerWanted() const {
    const bool play = dynamic_cast<GameplayScreen*>(CurrentScreen.get()) != nullptr;
    return InputState::PointerInUse || !play || GameplayScreen::PointerOverlayOpen();
}

bool MainGame::GameplayLoading() const {
    return LevelLoading && dynamic_cast<GameplayScreen*>(CurrentScreen.get()) != nullptr;
}

void MainGame::Update(const fw::GameTime& gameTime) {
    const int ms = gameTime.ElapsedGameTime.Milliseconds();
    TakeInLoadedLevel();
    // The setting is the device's state, however it changed (the options page, F11, Alt+Enter).
    if (Graphics) FullScreenSetting = Graphics->IsFullScreen;
    StepTimedHint(ms);
    fw::MediaPlayer::SetVolume(MusicVolume / 100.0f);
    if (ContentLoaded) {
        if (IsActive()) {
            UpdatePadButtons();
            if (!MusicResumed) {
                MusicResumed = true;
                if (fw::MediaPlayer::State() == fw::MediaState::Paused) fw::MediaPlayer::Resume();
            }
            IdleAnimationStep(ms);
            StepCueSequence(ms);
            UpdateMilliseconds += static_cast<float>(ms);
            ++UpdateCount;
            if (UpdateMilliseconds > 1000.0f) {
                UpdateMilliseconds = 0.0f;
                UpdatesPerSecond = UpdateCount;
                UpdateCount = 0;
            }
            if (PickupDropCooldown > 0) PickupDropCooldown -= ms;
            if (PickupTimer < 600000) PickupTimer += ms;
            KeyboardNow = fw::Keyboard::GetState();
            if (!DevelopmentFlag && KeyboardNow.IsKeyDown(fw::Keys::Escape)) {
                Exit();
                return;
            }
            AgeRecentCues();
            InputState::Poll();
            if (!DevelopmentFlag) RunDebugKeys();
            if (DebugCountdown > 0.0f) {
                DebugCountdown -= static_cast<float>(ms);
                if (DebugCountdown < 0.0f) DebugCountdown = 0.0f;
            }
            if (!GameplayLoading() && CurrentScreen) {
                CurrentScreen->Update(gameTime);
                // Before a death's reload can begin: the frame's play decides the checkpoint's trial.
                ObserveCheckpointTrial();
                UpdateTransition(gameTime);
            }
            fw::Mouse::SetPointerVisible(PointerWanted());
            // A setting changed on any screen is on its way to the disk before the game can next be closed.
            SettingsFile::SaveChangedSettings();
            KeyboardBefore = KeyboardNow;
        } else {
            MusicResumed = false;
        }
    } else if (!GameplayLoading() && CurrentScreen) {
        CurrentScreen->Update(gameTime);
        // The content thread builds effect layers that take their view from the camera: the
        // camera holds still until that thread is done.
        const std::shared_ptr<SplashScreen> splash = SplashScreen::Existing();
        const bool contentThreadRunning = splash && splash->ThreadRunning();
        if (CameraInstance && !contentThreadRunning) CameraInstance->Update(fw::Vector2(0.0f, 0.0f));
    }
    if (IsDeterministic()) SettleSaves();
    fw::Game::Update(gameTime);
}

void MainGame::SettleSaves() {
    SaveNewsAtSettlePoints = true;
    ++settleFrame_;
    const uint64_t handed = SaveWriter::HandedOver();
    if (settleDue_ < 0 && (handed != settledHandOvers_ || SaveFailureUntold || SettingsFailureUntold))
        settleDue_ = settleFrame_ + SaveNewsFrames;
    if (settleDue_ < 0 || settleFrame_ < settleDue_) return;
    SaveWriter::Finish();
    SettleSaveNews();
    settleDue_ = -1;
    settledHandOvers_ = SaveWriter::HandedOver();
}

void MainGame::IdleAnimationStep(int milliseconds) {
    IdleAnimation::Step(IdleVariant, IdleFrame, IdleFrameMilliseconds, IdleLoops, IdleWait, milliseconds, SharedRandom);
}

void MainGame::Draw(const fw::GameTime& gameTime) {
    randomBeforeDraw_ = SharedRandom.Save();
    const int ms = gameTime.ElapsedGameTime.Milliseconds();
    // One reading of the loading flag for the whole draw: a load ending midway waits for the next.
    const bool gameplayLoading = !TakeInLoadedLevel() && dynamic_cast<GameplayScreen*>(CurrentScreen.get()) != nullptr;
    if (Device() != nullptr) Device()->Clear(fw::Color::Black());
    if (!gameplayLoading && CurrentScreen && Batch) CurrentScreen->Draw(*Batch);
    DrawMilliseconds += static_cast<float>(ms);
    ++DrawCount;
    if (DrawMilliseconds > 1000.0f) {
        DrawMilliseconds = 0.0f;
        DrawsPerSecond = DrawCount;
        DrawCount = 0;
    }
    DrawFadeOverlay();
    if (gameplayLoading) DrawLoadingOverlay();
    ++LoadingTextCounter;
    fw::Game::Draw(gameTime);
}

void MainGame::DrawAgainWithPixels() {
    fw::GraphicsDevice* device = Device();
    if (device == nullptr || !Batch) return;
    const fw::Random::Position after = SharedRandom.Save();
    const int drawCount = DrawCount;
    const float drawMilliseconds = DrawMilliseconds;
    const int drawsPerSecond = DrawsPerSecond;
    const int loadingTextCounter = LoadingTextCounter;
    const bool rasterizing = device->Rasterizing();
    SharedRandom.Restore(randomBeforeDraw_);
    device->SetRasterizing(true);
    DrawAgain();
    device->SetRasterizing(rasterizing);
    SharedRandom.Restore(after);
    DrawCount = drawCount;
    DrawMilliseconds = drawMilliseconds;
    DrawsPerSecond = drawsPerSecond;
    LoadingTextCounter = loadingTextCounter;
}

// ---- Screens and level changes ------------------------------------------------------------------

void MainGame::ChangeToGameplayScreen() { ChangeScreen(GameplayScreen::Instance(this)); }

bool MainGame::UpdateTransition(const fw::GameTime& gameTime) {
    const int mode = FadeMode;
    if (mode != 0 && mode != 1) return false;
    if (SwitchPending) {
        FadeAlpha = 255;
        SwitchPending = false;
        if (NextScreen) {
            CurrentScreen = std::move(NextScreen);
            NextScreen.reset();
        }
        if (!NextLevelName.empty() && NextLevelName != levelname::LevelFileSuffix && !LevelLoading)
            StartLevelLoad(NextEntryId, NextLevelName);
        return true;
    }
    const int ms = gameTime.ElapsedGameTime.Milliseconds();
    const int alpha = FadeAlpha;
    if (alpha > 0) FadeAlpha = alpha - ms <= 0 ? 0 : alpha - ms / 2;
    return false;
}

void MainGame::StartLevelLoad(int entryId, const std::string& levelName) {
    auto job = std::make_shared<LevelLoadJob>(levelName, this, entryId);
    if (LevelLoading) return;
    job->Fallback = CurrentLevel;
    CurrentLevel.reset();
    // The loading text starts over with each load; the frame thread's draw counts it.
    LoadingTextCounter = 0;
    LevelLoading = true;
    // The thread of the previous load has finished (LevelLoading was clear); collect it.
    JoinLevelLoad();
    LevelLoadThread = std::thread([job] { job->Run(); });
    // A scripted run lets the load finish before the next frame, so every run draws the same frames.
    if (IsDeterministic()) JoinLevelLoad();
}

void MainGame::SetResolution(int realWidth, int realHeight) {
    VirtualResolution& r = *VirtualResolutionInstance;
    r.VirtualWidth = 1280;
    r.VirtualHeight = 720;
    r.RealWidth = realWidth;
    r.RealHeight = realHeight;
    r.Apply();
}

void MainGame::JoinLevelLoad() {
    if (LevelLoadThread.joinable()) LevelLoadThread.join();
}

}  // namespace game
