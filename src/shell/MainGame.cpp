#include "shell/MainGame.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <stdexcept>

#include "combat/TextureRegistry.h"
#include "dialogue/DialogueBox.h"
#include "dialogue/DialogueBoxAlt.h"
#include "dialogue/DialogueScripts.h"
#include "dialogue/FlightSequence.h"
#include "dialogue/SpeechBubble.h"
#include "editor/DecorEditor.h"
#include "editor/EditorFrame.h"
#include "editor/EnemyEditor.h"
#include "editor/LevelObjectEditor.h"
#include "editor/SceneryEditor.h"
#include "fw/AudioCategory.h"
#include "fw/AudioEngine.h"
#include "fw/ContentManager.h"
#include "fw/Cue.h"
#include "fw/GestureSample.h"
#include "fw/GraphicsDevice.h"
#include "fw/Keyboard.h"
#include "fw/Log.h"
#include "fw/MediaPlayer.h"
#include "fw/Random.h"
#include "fw/RenderTarget2D.h"
#include "fw/SignedInGamer.h"
#include "fw/Song.h"
#include "fw/SoundBank.h"
#include "fw/SpriteBatch.h"
#include "fw/SpriteFont.h"
#include "fw/Texture2D.h"
#include "fw/TouchPanel.h"
#include "fw/VirtualGamepad.h"
#include "gameplay/GameplayScreen.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "names/LevelNames.h"
#include "names/LogNames.h"
#include "names/SongNames.h"
#include "names/TextNames.h"
#include "objects/ScreenEffectLayer.h"
#include "player/Player.h"
#include "player/WeaponSelector.h"
#include "progress/Achievements.h"
#include "progress/ClearRecords.h"
#include "progress/ProgressRecord.h"
#include "rooms/RoomScript.h"
#include "shared/Camera.h"
#include "shared/CameraScript.h"
#include "shared/GameQuery.h"
#include "shared/InputState.h"
#include "shared/VirtualResolution.h"
#include "shell/CheckpointTrial.h"
#include "shell/GameInfo.h"
#include "shell/IdleAnimation.h"
#include "shell/LevelLoadJob.h"
#include "shell/LoadingText.h"
#include "shell/SaveWriter.h"
#include "shell/Services.h"
#include "shell/SettingsFile.h"
#include "shell/SplashScreen.h"
#include "ui/CreditsSequence.h"
#include "ui/Hud.h"
#include "ui/MapView.h"
#include "ui/PauseMenu.h"
#include "ui/Screen.h"
#include "ui/TitleLogo.h"
#include "ui/ValuePanel.h"
#include "ui/WarpMenu.h"
#include "world/AreaMap.h"
#include "world/LevelReader.h"

namespace game {

MainGame* MainGame::instance_ = nullptr;

namespace {

// What the content thread builds for the frame thread to put in place when it has stopped
// (PublishContent): the splash screen draws with the main font and every frame reads the map view
// and the music volume, so the content thread must not write those while it runs.
struct ContentHandOff {
    std::shared_ptr<fw::SpriteFont> EditorFont, DialogueFont, MenuFont, MainFont, SmallFont, CounterFont;
    std::shared_ptr<MapView> MapViewInstance;
    SettingsFile::StoredFiles StoredSettings;
};
ContentHandOff gHandOff;

}  // namespace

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

void MainGame::LoadContent() {
    Content = &fw::Game::Content();
    Batch = std::make_shared<fw::SpriteBatch>(Device());
    CreateEarlySingletons();
    ProgressRecordInstance = std::make_shared<ProgressRecord>();
    EditorFont = Content->LoadFont(asset::AssetEditorFont);
    DialogueFont = Content->LoadFont(asset::AssetDialogueFont);
    MainFont = Content->LoadFont(asset::AssetMainFont);
    SmallFont = Content->LoadFont(asset::AssetSmallFont);
    BlankTexture = Content->LoadTexture(asset::AssetBlankTexture);
    FadeTexture = Content->LoadTexture(asset::AssetFadeTexture);
    VirtualResolutionInstance->Apply();
    CurrentLevel = LevelReader::Load(levelname::LevelNameTitle);
    if (Device() != nullptr) {
        FitPictureTargets();
        AreaMapTarget = std::make_shared<fw::RenderTarget2D>(*Device(), 724, 273, "AreaMapTarget");
    }
    fw::MediaPlayer::SetIsRepeating(true);
    CurrentScreen = SplashScreen::Instance(this);
}

void MainGame::CreateEarlySingletons() {
    CueSequenceDelays.push_back(0);
    DialogueBoxInstance = std::make_shared<DialogueBox>();
    DialogueBoxAltInstance = std::make_shared<DialogueBoxAlt>();
    SpeechBubbleInstance = std::make_shared<SpeechBubble>();
    CameraScriptInstance = std::make_shared<CameraScript>();
    LevelScriptInstance = std::make_shared<RoomScript>();
    FlightSequenceInstance = std::make_shared<FlightSequence>();
    TextureRegistryInstance = std::make_shared<TextureRegistry>();
}

void MainGame::UnloadContent() {}

// The writer logs "saved" (or the failure) once the slot file is written; nothing to save is told here.
void MainGame::LogSaveOutcome(SaveOutcome outcome) {
    if (outcome == SaveOutcome::NothingToSave) fw::Log::Line(log::LogNothingSaved);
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

bool MainGame::GameplayLoading() const {
    return LevelLoading && dynamic_cast<GameplayScreen*>(CurrentScreen.get()) != nullptr;
}

void MainGame::Update(const fw::GameTime& gameTime) {
    const int ms = gameTime.ElapsedGameTime.Milliseconds();
    TakeInLoadedLevel();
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
    // A scripted run lets the frame's writes finish before the next frame, as it does level loads:
    // what a failed write tells the HUD comes at the same frame every time.
    if (IsDeterministic()) FinishSaves();
    fw::Game::Update(gameTime);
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

namespace {

void BeginOverlay(fw::SpriteBatch& batch) {
    const fw::Matrix transform = query::CameraTransform();
    batch.Begin(fw::SpriteSortMode::Immediate, fw::BlendState::AlphaBlend, fw::SamplerState::PointClamp,
                fw::DepthStencilState::Default, fw::RasterizerState::CullCounterClockwise, nullptr, transform);
    if (MainGame::VirtualResolutionInstance) MainGame::VirtualResolutionInstance->BeginDraw();
}

uint8_t FadeByte() { return static_cast<uint8_t>(std::clamp(MainGame::FadeAlpha.load(), 0, 255)); }

}  // namespace

void MainGame::DrawFadeOverlay() {
    const int mode = FadeMode;
    if ((mode != 0 && mode != 1) || FadeAlpha <= 0 || !Batch) return;
    BeginOverlay(*Batch);
    const uint8_t alpha = FadeByte();
    // The batch expects premultiplied colour: white at alpha a is (a, a, a, a).
    if (mode == 0) {
        Batch->Draw(BlankTexture, fw::Vector2(0.0f, 0.0f), fw::Rectangle(0, 0, 1280, 720), fw::Color(0, 0, 0, alpha),
                    0.0f, fw::Vector2(0.0f, 0.0f), 1.0f, fw::SpriteEffects::None, 1.0f);
    } else {
        Batch->Draw(FadeTexture, fw::Vector2(0.0f, 0.0f), fw::Rectangle(0, 0, 1280, 720),
                    fw::Color(alpha, alpha, alpha, alpha), 0.0f, fw::Vector2(0.0f, 0.0f), 1.0f, fw::SpriteEffects::None,
                    1.0f);
    }
    Batch->End();
}

void MainGame::DrawLoadingOverlay() {
    if (!Batch) return;
    const fw::Vector2 p =
        CameraInstance ? fw::Vector2(std::trunc(CameraInstance->Position.X), std::trunc(CameraInstance->Position.Y))
                       : fw::Vector2(0.0f, 0.0f);
    BeginOverlay(*Batch);
    Batch->Draw(BlankTexture, fw::Vector2(0.0f, 0.0f), fw::Rectangle(0, 0, 1280, 720), fw::Color(0, 0, 0, FadeByte()),
                0.0f, fw::Vector2(0.0f, 0.0f), 1.0f, fw::SpriteEffects::None, 1.0f);
    if (MainFont) {
        const std::string text = LoadingText::ForCounter(LoadingTextCounter);
        const fw::Vector2 size = MainFont->MeasureString(text);
        Batch->DrawString(MainFont, text, p + fw::Vector2(0.0f, 140.0f), fw::Color::White(), 0.0f,
                          fw::Vector2(size.X / 2.0f, 0.0f), 2.0f, fw::SpriteEffects::None, 100.0f);
        LoadingText::Wrap(LoadingTextCounter);
    }
    if (const std::shared_ptr<Player> player = PlayerInstance) {
        if (IdleFrame < 0) {
            Batch->Draw(player->BodySheet, p + fw::Vector2(0.0f, 40.0f), fw::Rectangle(0, 0, 24, 24),
                        fw::Color::White(), 0.0f, fw::Vector2(12.0f, 12.0f), 4.0f, fw::SpriteEffects::None, 101.0f);
        } else {
            Batch->Draw(player->IdleSheet, p + fw::Vector2(0.0f, 40.0f),
                        fw::Rectangle(IdleFrame * 24, IdleVariant * 24, 24, 24), fw::Color::White(), 0.0f,
                        fw::Vector2(12.0f, 12.0f), 4.0f, fw::SpriteEffects::None, 101.0f);
        }
    }
    Batch->End();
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

// ---- Shared content -----------------------------------------------------------------------------

void MainGame::LoadAllContent() {
    if (Content == nullptr) throw std::runtime_error("no content manager");
    const std::string root = Content->RootDirectory();
    AudioEngine = std::make_shared<fw::AudioEngine>(root + "/" + asset::AssetAudioEngine);
    SoundBank = std::make_shared<fw::SoundBank>(*AudioEngine, root + "/" + asset::AssetSoundBank);
    // Our banks carry their sounds: there is no separate wave bank to open.
    CurrentSong = fw::Song::Load(root, song::SongTitle);
    MusicCategory = AudioEngine->CategoryPtr(asset::AssetCategoryMusic);
    AmbienceCategory = AudioEngine->CategoryPtr(asset::AssetCategoryAmbience);
    SoundCategory = AudioEngine->CategoryPtr(asset::AssetCategorySound);
    LoopingCue = SoundBank->GetCue(cue::CueLoopPowerUp);
    MusicCategory->SetVolume(MusicVolume / 100.0f);
    AmbienceCategory->SetVolume(SoundVolume / 100.0f);
    SoundCategory->SetVolume(SoundVolume / 100.0f);
    CreateEarlySingletons();
    gHandOff.EditorFont = Content->LoadFont(asset::AssetEditorFont);
    gHandOff.DialogueFont = Content->LoadFont(asset::AssetDialogueFont);
    gHandOff.MenuFont = Content->LoadFont(asset::AssetMenuFont);
    gHandOff.MainFont = Content->LoadFont(asset::AssetMainFont);
    gHandOff.SmallFont = Content->LoadFont(asset::AssetSmallFont);
    gHandOff.CounterFont = Content->LoadFont(asset::AssetCounterFont);
    SceneryEditorMode = std::make_shared<SceneryEditor>();
    DecorEditorMode = std::make_shared<DecorEditor>();
    LevelObjectEditorMode = std::make_shared<LevelObjectEditor>();
    EnemyEditorMode = std::make_shared<EnemyEditor>();
    PauseMenuInstance = std::make_shared<PauseMenu>();
    WeaponSelectorInstance = std::make_shared<WeaponSelector>();
    HudInstance = std::make_shared<Hud>();
    gHandOff.MapViewInstance = std::make_shared<MapView>();
    gHandOff.MapViewInstance->Zoom = 3.2f;
    WarpMenuInstance = std::make_shared<WarpMenu>();
    CreditsInstance = std::make_shared<CreditsSequence>();
    ValuePanelInstance = std::make_shared<ValuePanel>();
    ClearRecordsInstance = std::make_shared<ClearRecords>();
    AchievementsInstance = std::make_shared<Achievements>();
    ScreenEffect = std::make_shared<ScreenEffectLayer>();
    PlayerInstance = std::make_shared<Player>();
    TitleLogoInstance = std::make_shared<TitleLogo>();
    PauseButtonTexture = Content->LoadTexture(asset::AssetPauseButton);
    const char* const tilesets[9] = {asset::AssetTileset1, asset::AssetTileset2, asset::AssetTileset3,
                                     asset::AssetTileset4, asset::AssetTileset5, asset::AssetTileset6,
                                     asset::AssetTileset7, asset::AssetTileset8, asset::AssetTileset9};
    for (size_t i = 0; i < 9; ++i) TilesetTextures[i] = Content->LoadTexture(tilesets[i]);
    AreaMapInstance = std::make_shared<AreaMap>();
    CameraZoneSettings = CameraRequest{false, fw::Vector2(0.0f, 0.0f), 1.0f, 0.05f};
    CompositeEffect = Content->LoadEffect(asset::AssetCompositeEffect);
    NextLevelName = levelname::LevelNameTitle;
    SetUpVirtualPad();
    fw::Log::Line(log::LogContentDone);
    SwitchPending = true;
    FadeMode = 0;
    FadeAlpha = 255;
    gHandOff.StoredSettings = SettingsFile::ReadAll();
    LevelLoopCue = SoundBank->GetCue(cue::CueLoopLevel);
    PlayerLoopCue = SoundBank->GetCue(cue::CueLoopPlayer);
    BossLoopCue = SoundBank->GetCue(cue::CueLoopBoss);
    Gamer = std::make_shared<fw::SignedInGamer>();
}

void MainGame::PublishContent() {
    // The main font is the splash screen's: its cached object gets its spacing only now.
    EditorFont = std::move(gHandOff.EditorFont);
    DialogueFont = std::move(gHandOff.DialogueFont);
    MenuFont = std::move(gHandOff.MenuFont);
    MainFont = std::move(gHandOff.MainFont);
    SmallFont = std::move(gHandOff.SmallFont);
    CounterFont = std::move(gHandOff.CounterFont);
    TitleFont = DialogueFont;
    if (DialogueFont) DialogueFont->SetLineSpacing(28);
    if (MainFont) MainFont->SetLineSpacing(40);
    MapViewInstance = std::move(gHandOff.MapViewInstance);
    SettingsFile::ApplyAll(gHandOff.StoredSettings);
    DropContentHandOff();
    ContentLoaded = true;
}

void MainGame::DropContentHandOff() { gHandOff = ContentHandOff{}; }

// ---- On-screen pad -----------------------------------------------------------------------------

void MainGame::UpdatePadButtons() {
    const std::shared_ptr<Player> player = PlayerInstance;
    if (!player) return;
    using fw::Buttons;
    if (player->ChargeGun)
        EnablePadButton(Buttons::X);
    else
        DisablePadButton(Buttons::X);
    if (player->HasTeleport) {
        EnablePadButton(Buttons::LeftTrigger);
        EnablePadButton(Buttons::RightTrigger);
    } else {
        DisablePadButton(Buttons::LeftTrigger);
        DisablePadButton(Buttons::RightTrigger);
    }
    const std::shared_ptr<Hud> hud = HudInstance;
    if (player->HasThrow || (hud && hud->ModalOverlayShown))
        EnablePadButton(Buttons::B);
    else
        DisablePadButton(Buttons::B);
    if (player->HasDash) EnablePadButton(Buttons::LeftShoulder);
    if (!player->Weapons.empty()) EnablePadButton(Buttons::Y);
    if (player->Weapons.size() >= 2) EnablePadButton(Buttons::RightShoulder);
}

void MainGame::SetUpVirtualPad() {
    struct ButtonSpec {
        fw::Buttons Button;
        const char* Asset;
        float X, Y;
        int W, H;
        bool Enabled;
    };
    using fw::Buttons;
    const ButtonSpec specs[] = {
        {Buttons::A, asset::AssetPadButtonA, 884, 613, 122, 121, true},
        {Buttons::X, asset::AssetPadButtonX, 796, 590, 90, 89, false},
        {Buttons::Y, asset::AssetPadButtonY, 871, 544, 68, 68, false},
        {Buttons::B, asset::AssetPadButtonB, 946, 538, 59, 59, false},
        {Buttons::LeftShoulder, asset::AssetPadLeftShoulder, 725, 667, 65, 64, false},
        {Buttons::Start, asset::AssetPadStartBack, 416, 665, 58, 49, true},
        {Buttons::Back, asset::AssetPadStartBack, 553, 665, 58, 49, true},
        {Buttons::DPadUp, asset::AssetPadDPadUp, 17, 536, 50, 49, true},
        {Buttons::RightShoulder, asset::AssetPadRightShoulder, 786, 701, 108, 55, false},
        {Buttons::LeftTrigger, asset::AssetPadLeftTrigger, 725, 598, 65, 64, false},
        {Buttons::RightTrigger, asset::AssetPadRightTrigger, 760, 536, 65, 64, false},
    };
    std::vector<fw::ButtonDefinition> buttons;
    for (const ButtonSpec& s : specs) {
        fw::ButtonDefinition d;
        d.Texture = Content ? Content->LoadTexture(s.Asset) : nullptr;
        d.Scale = 1.0f;
        d.Position = fw::Vector2(s.X, s.Y);
        d.Button = s.Button;
        d.TextureRect = fw::Rectangle(0, 0, s.W, s.H);
        d.Highlight = false;
        d.Enabled = s.Enabled;
        buttons.push_back(d);
    }
    fw::ThumbStickDefinition stick;
    stick.Texture = Content ? Content->LoadTexture(asset::AssetPadStickKnob) : nullptr;
    stick.TextureRect = fw::Rectangle(0, 0, 64, 64);
    stick.BaseTexture = Content ? Content->LoadTexture(asset::AssetPadStickBase) : nullptr;
    stick.BaseRect = fw::Rectangle(0, 0, 216, 216);
    stick.ActiveBaseTexture = Content ? Content->LoadTexture(asset::AssetPadStickRing) : nullptr;
    stick.ActiveBaseRect = fw::Rectangle(0, 0, 216, 216);
    stick.Position = fw::Vector2(128.0f, 617.0f);
    stick.Scale = 1.0f;
    std::shared_ptr<fw::Texture2D> background = Content ? Content->LoadTexture(asset::AssetPadBackground) : nullptr;
    // The pad belongs to the frame loop: hand the layout over to it.
    fw::VirtualGamepad::Post([buttons = std::move(buttons), stick, background]() mutable {
        fw::VirtualGamepad::Background = background;
        fw::VirtualGamepad::BackgroundRect = fw::Rectangle(0, 0, 1024, 266);
        fw::VirtualGamepad::BackgroundPosition = fw::Vector2(0.0f, 524.0f);
        fw::VirtualGamepad::ButtonDefinitions = std::move(buttons);
        fw::VirtualGamepad::LeftThumbStickDefinition = stick;
    });
}

// ---- Developer features -------------------------------------------------------------------------

void MainGame::ReloadLevelKey() {
    if (!KeyboardNow.IsKeyDown(fw::Keys::LeftControl) && !KeyboardNow.IsKeyDown(fw::Keys::RightControl)) return;
    const std::string name = CurrentLevelName();
    if (!name.empty()) StartLevelLoad(-1, name);
}

namespace {

// The first active editor mode in the order scenery, decoration, level object, foe.
template <class F>
bool WithFirstActiveEditor(F&& f) {
    if (MainGame::SceneryEditorMode && MainGame::SceneryEditorMode->Enabled)
        return f(*MainGame::SceneryEditorMode), true;
    if (MainGame::DecorEditorMode && MainGame::DecorEditorMode->Enabled) return f(*MainGame::DecorEditorMode), true;
    if (MainGame::LevelObjectEditorMode && MainGame::LevelObjectEditorMode->Enabled)
        return f(*MainGame::LevelObjectEditorMode), true;
    if (MainGame::EnemyEditorMode && MainGame::EnemyEditorMode->Enabled) return f(*MainGame::EnemyEditorMode), true;
    return false;
}

}  // namespace

void MainGame::ToggleEditorLevel() {
    const std::string current = CurrentLevelName();
    // The selection names entries of this level's lists.
    editor::ForgetSelectionOnLevelSwitch();
    // Each of the two levels keeps the editor view it was left with.
    if (current.find(levelname::LevelNameEditor) != std::string::npos) {
        // Started in the editor level: there is no level to go back to.
        if (ReturnLevelName.empty()) return;
        StartLevelLoad(1, ReturnLevelName);
        WithFirstActiveEditor([](auto& editor) {
            FixedLevelViewPosition = editor.ViewPosition;
            FixedLevelViewZoom = editor.Zoom;
            editor.ViewPosition = OtherLevelViewPosition;
            editor.Zoom = OtherLevelViewZoom;
        });
    } else {
        ReturnLevelName = current;
        StartLevelLoad(1, levelname::LevelNameEditor);
        WithFirstActiveEditor([](auto& editor) {
            OtherLevelViewPosition = editor.ViewPosition;
            OtherLevelViewZoom = editor.Zoom;
            editor.ViewPosition = FixedLevelViewPosition;
            editor.Zoom = FixedLevelViewZoom;
        });
    }
}

void MainGame::RunDebugKeys() {
    const bool control = KeyboardNow.IsKeyDown(fw::Keys::LeftControl) || KeyboardNow.IsKeyDown(fw::Keys::RightControl);
    if (KeyboardNow.IsKeyDown(fw::Keys::L) || (KeyboardNow.IsKeyDown(fw::Keys::R) && control)) ReloadLevelKey();
    // While a level loads there is nothing to save and no level to switch from.
    if (KeyboardNow.IsKeyDown(fw::Keys::U) && KeyboardBefore.IsKeyUp(fw::Keys::U) && !LevelLoading && CurrentLevel &&
        WithFirstActiveEditor([](auto&) {})) {
        SceneryEditorMode->Save();
        DecorEditorMode->Save();
        LevelObjectEditorMode->Save();
        EnemyEditorMode->Save();
        ToggleEditorLevel();
    }
    if (KeyboardNow.IsKeyDown(fw::Keys::F7) && KeyboardBefore.IsKeyUp(fw::Keys::F7)) {
        DebugCountdown += 10000.0f;
        if (DebugCountdown > 180000.0f) DebugCountdown = 0.0f;
    }
}

}  // namespace game
