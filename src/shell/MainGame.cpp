#include "shell/MainGame.h"

#include <cmath>

#include "fw/Random.h"

namespace game {

MainGame* MainGame::instance_ = nullptr;

// Framework objects, screens and singletons
fw::GraphicsDeviceManager* MainGame::Graphics = nullptr;
std::shared_ptr<VirtualResolution> MainGame::VirtualResolutionInstance;
std::shared_ptr<Camera> MainGame::CameraInstance;
std::shared_ptr<fw::SpriteBatch> MainGame::Batch;
fw::ContentManager* MainGame::Content = nullptr;
std::shared_ptr<Level> MainGame::CurrentLevel;
std::shared_ptr<Player> MainGame::PlayerInstance;
fw::Random MainGame::SharedRandom;
std::shared_ptr<DialogueBox> MainGame::DialogueBoxInstance;
std::shared_ptr<DialogueBoxAlt> MainGame::DialogueBoxAltInstance;
std::shared_ptr<SpeechBubble> MainGame::SpeechBubbleInstance;
std::shared_ptr<CameraScript> MainGame::CameraScriptInstance;
std::shared_ptr<FlightSequence> MainGame::FlightSequenceInstance;
std::shared_ptr<TextureRegistry> MainGame::TextureRegistryInstance;
std::shared_ptr<ProgressRecord> MainGame::ProgressRecordInstance;
std::shared_ptr<PauseMenu> MainGame::PauseMenuInstance;
std::shared_ptr<Hud> MainGame::HudInstance;
std::shared_ptr<WeaponSelector> MainGame::WeaponSelectorInstance;
std::shared_ptr<MapView> MainGame::MapViewInstance;
std::shared_ptr<WarpMenu> MainGame::WarpMenuInstance;
std::shared_ptr<CreditsSequence> MainGame::CreditsInstance;
std::shared_ptr<ValuePanel> MainGame::ValuePanelInstance;
std::shared_ptr<ClearRecords> MainGame::ClearRecordsInstance;
std::shared_ptr<Achievements> MainGame::AchievementsInstance;
std::shared_ptr<TitleLogo> MainGame::TitleLogoInstance;
std::shared_ptr<AreaMap> MainGame::AreaMapInstance;
std::shared_ptr<ScreenEffectLayer> MainGame::ScreenEffect;
std::shared_ptr<SceneryEditor> MainGame::SceneryEditorMode;
std::shared_ptr<DecorEditor> MainGame::DecorEditorMode;
std::shared_ptr<LevelObjectEditor> MainGame::LevelObjectEditorMode;
std::shared_ptr<EnemyEditor> MainGame::EnemyEditorMode;
std::shared_ptr<LevelScript> MainGame::LevelScriptInstance;
std::shared_ptr<fw::SignedInGamer> MainGame::Gamer;

// Flags, requests and counters
bool MainGame::DevelopmentFlag = true;
std::atomic<bool> MainGame::ContentLoaded{false};
std::atomic<bool> MainGame::SwitchPending{true};
std::string MainGame::NextLevelName;
std::atomic<int> MainGame::NextEntryId{0};
std::atomic<bool> MainGame::LevelLoading{false};
std::atomic<bool> MainGame::GameplayIdle{false};
std::atomic<int> MainGame::FadeAlpha{0};
std::atomic<int> MainGame::FadeMode{0};
int MainGame::LoadingTextCounter = 0;
int MainGame::UpdatesPerSecond = 0;
int MainGame::DrawsPerSecond = 0;
bool MainGame::TimedHintActive = false;
float MainGame::TimedHintTimer = 0.0f;
std::vector<std::string> MainGame::CueSequenceNames{std::string()};
std::vector<int> MainGame::CueSequenceDelays;
int MainGame::CueSequenceIndex = 0;
std::vector<std::string> MainGame::RecentCueNames;
std::vector<int> MainGame::RecentCueFrames;
int MainGame::PickupDropCooldown = 0;
int MainGame::PickupTimer = 0;
int MainGame::LootDropCount = 0;
int MainGame::PickupDropCount = 0;
float MainGame::DebugCountdown = 0.0f;
bool MainGame::BackToTitleRequest = false;
bool MainGame::LoadFailed = false;
bool MainGame::PlayRunning = false;
int MainGame::CurrentSlot = 1;
bool MainGame::CharacterVariant = true;
bool MainGame::MenuOptionFlag = true;
bool MainGame::FullScreenSetting = true;
float MainGame::MusicVolume = 80.0f;
float MainGame::SoundVolume = 80.0f;
float MainGame::CompositeScale = 1.0f;
float MainGame::GameplayScale = 1.0f;
int MainGame::TileSize = 64;
int MainGame::EffectPassMode = 0;
bool MainGame::RendererToggle = true;
std::unordered_map<std::string, std::shared_ptr<fw::Texture2D>> MainGame::SceneryTextureCache;
std::unordered_map<std::string, std::shared_ptr<fw::Texture2D>> MainGame::DecorTextureCache;
bool MainGame::SceneFlag = true;
bool MainGame::BossDefeatFlag = false;
int MainGame::EndingCounter = 0;
int MainGame::HudCounterValue = 10000;
float MainGame::LevelTime = 0.0f;
int MainGame::NoteNumber = 0;
int MainGame::NoteExtraLines = 0;
int MainGame::NoteTimer = 0;
std::string MainGame::NoteText;
CameraRequest MainGame::CameraZoneSettings;

int MainGame::TintCounter1 = 0;
int MainGame::TintCounter2 = 0;
int MainGame::TintCounter3 = 0;
int MainGame::EnergyRegenTimer = 0;
int MainGame::EnergyRegenInterval = 3000;
int MainGame::ThrowableRegenTimer = 0;
int MainGame::ThrowableRegenSteps = 0;
bool MainGame::HudVisible = true;
bool MainGame::HarmlessHazards = false;
bool MainGame::DebugFreeze = false;
bool MainGame::DebugMarker = false;
float MainGame::MusicLevel = 0.0f;
std::unordered_map<std::string, int> MainGame::BossHealthOverrides;

// Audio, textures, fonts and render targets
std::shared_ptr<fw::SoundBank> MainGame::SoundBank;
std::shared_ptr<fw::Song> MainGame::CurrentSong;
std::shared_ptr<fw::AudioCategory> MainGame::MusicCategory;
std::shared_ptr<fw::AudioCategory> MainGame::AmbienceCategory;
std::shared_ptr<fw::AudioCategory> MainGame::SoundCategory;
std::shared_ptr<fw::Cue> MainGame::LoopingCue;
std::shared_ptr<fw::Cue> MainGame::LevelLoopCue;
std::shared_ptr<fw::Cue> MainGame::PlayerLoopCue;
std::shared_ptr<fw::Cue> MainGame::BossLoopCue;
std::shared_ptr<fw::SpriteFont> MainGame::EditorFont;
std::shared_ptr<fw::SpriteFont> MainGame::DialogueFont;
std::shared_ptr<fw::SpriteFont> MainGame::MainFont;
std::shared_ptr<fw::SpriteFont> MainGame::SmallFont;
std::shared_ptr<fw::SpriteFont> MainGame::MenuFont;
std::shared_ptr<fw::SpriteFont> MainGame::TitleFont;
std::shared_ptr<fw::Texture2D> MainGame::BlankTexture;
std::shared_ptr<fw::Texture2D> MainGame::FadeTexture;
std::shared_ptr<fw::Texture2D> MainGame::PauseButtonTexture;
std::array<std::shared_ptr<fw::Texture2D>, 9> MainGame::TilesetTextures;
std::shared_ptr<fw::Effect> MainGame::CompositeEffect;
std::shared_ptr<fw::RenderTarget2D> MainGame::EntityTarget;
std::shared_ptr<fw::RenderTarget2D> MainGame::LevelTarget;
std::shared_ptr<fw::RenderTarget2D> MainGame::CompositeTarget;
std::shared_ptr<fw::RenderTarget2D> MainGame::AreaMapTarget;

// Live lists
std::vector<std::shared_ptr<Particle>> MainGame::Particles;
std::vector<std::shared_ptr<TimedEffect>> MainGame::TimedEffects;
std::vector<std::shared_ptr<TumblingDebris>> MainGame::Debris;
std::vector<std::shared_ptr<SmokeSource>> MainGame::SmokeSources;
std::vector<std::shared_ptr<Pickup>> MainGame::Pickups;
std::vector<std::shared_ptr<Projectile>> MainGame::Projectiles;
std::vector<std::shared_ptr<ThrownObject>> MainGame::ThrownObjects;
std::vector<std::shared_ptr<CutsceneSprite>> MainGame::CutsceneSprites;

// Developer editor state
std::vector<int> MainGame::EditorSelection;
int MainGame::EditorSelectionIndex = -1;
std::vector<std::shared_ptr<SceneryProp>> MainGame::SceneryClipboard;
std::vector<std::shared_ptr<DecorSprite>> MainGame::DecorClipboard;
std::vector<std::shared_ptr<LevelObject>> MainGame::LevelObjectClipboard;
std::vector<std::shared_ptr<Enemy>> MainGame::EnemyClipboard;
fw::Vector2 MainGame::EditorCursor{0.0f, 0.0f};
fw::Vector2 MainGame::FixedLevelViewPosition{500.0f, 500.0f};
fw::Vector2 MainGame::OtherLevelViewPosition{0.0f, 0.0f};
float MainGame::FixedLevelViewZoom = 1.0f;
float MainGame::OtherLevelViewZoom = 1.0f;

MainGame* MainGame::Instance() { return instance_; }

MainGame::MainGame() { instance_ = this; }

MainGame::~MainGame() {
    JoinLevelLoad();
    if (instance_ == this) instance_ = nullptr;
}

void MainGame::Initialize() { fw::Game::Initialize(); }
void MainGame::LoadContent() {}
void MainGame::UnloadContent() {}
void MainGame::Update(const fw::GameTime& gameTime) { fw::Game::Update(gameTime); }
void MainGame::Draw(const fw::GameTime& gameTime) { fw::Game::Draw(gameTime); }
void MainGame::OnDeactivated() { fw::Game::OnDeactivated(); }
void MainGame::OnExiting() { fw::Game::OnExiting(); }

void MainGame::ChangeScreen(std::shared_ptr<Screen> screen) {
    NextScreen = std::move(screen);
    SwitchPending = true;
}
bool MainGame::UpdateTransition(const fw::GameTime&) { return false; }
void MainGame::StartLevelLoad(int, const std::string&) {}
std::string MainGame::CurrentLevelName() { return {}; }
void MainGame::SetResolution(int, int) {}
void MainGame::LoadAllContent() {}
void MainGame::JoinLevelLoad() {
    if (LevelLoadThread.joinable()) LevelLoadThread.join();
}

void MainGame::PlaySound(const std::string&, float, float) {}
void MainGame::PlayCueSequence(const std::vector<std::string>&, const std::vector<int>&) {}
fw::Vector2 MainGame::DirectionFromAngle(float angle) { return {std::sin(angle), -std::cos(angle)}; }
void MainGame::AgeRecentCues() {}
void MainGame::StepCueSequence(int) {}

void MainGame::ShowVirtualPad() {}
void MainGame::HideVirtualPad() {}
void MainGame::UpdatePadButtons() {}
void MainGame::ShowTimedHint() {}
void MainGame::StepTimedHint(int) {}
void MainGame::SetUpVirtualPad() {}

void MainGame::ReloadLevelKey() {}
void MainGame::ToggleEditorLevel() {}
void MainGame::RunDebugKeys() {}
void MainGame::ResetSharedState() {}

void MainGame::IdleAnimationStep(int) {}
void MainGame::DrawFadeOverlay() {}
void MainGame::DrawLoadingOverlay() {}
bool MainGame::GameplayLoading() const { return false; }

}  // namespace game
