// The one game object: the frame loop overrides, screen switching, and the game-wide state that
// every subsystem reads and writes through the statics below.
#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "fw/Buttons.h"
#include "fw/Game.h"
#include "fw/KeyboardState.h"
#include "fw/Math.h"
#include "fw/Random.h"
#include "shell/CameraRequest.h"

namespace fw {
class AudioCategory;
class AudioEngine;
class Cue;
class Effect;
class GraphicsDeviceManager;
class RenderTarget2D;
class SignedInGamer;
class Song;
class SoundBank;
class SpriteBatch;
class SpriteFont;
class Texture2D;
class WaveBank;
}  // namespace fw

namespace game {

// Shell
class Achievements;
class Camera;
class CameraScript;
class ClearRecords;
class Screen;
class TextureRegistry;
class VirtualResolution;
// Persistence
class ProgressRecord;
struct SlotSummary;
// Level and world
class AreaMap;
class DecorSprite;
class Level;
class LevelScript;
class MapView;
class SceneryProp;
// Entities
class CutsceneSprite;
class Enemy;
class LevelObject;
class Particle;
class Pickup;
class Projectile;
class ScreenEffectLayer;
class SmokeSource;
class ThrownObject;
class TimedEffect;
class TumblingDebris;
// Player, dialogue, overlays, menus, editors
class CreditsSequence;
class DecorEditor;
class DialogueBox;
class DialogueBoxAlt;
class EnemyEditor;
class FlightSequence;
class Hud;
class LevelObjectEditor;
class PauseMenu;
class Player;
class SceneryEditor;
class SpeechBubble;
class TitleLogo;
class ValuePanel;
class WarpMenu;
class WeaponSelector;

class MainGame : public fw::Game {
public:
    MainGame();
    ~MainGame() override;

    // The one game object (null before it is made and after it is gone).
    static MainGame* Instance();

    // ---- Framework slots -----------------------------------------------------------------------
    void Initialize() override;
    void LoadContent() override;
    void UnloadContent() override;
    void Update(const fw::GameTime& gameTime) override;
    void Draw(const fw::GameTime& gameTime) override;
    void OnDeactivated() override;
    void OnExiting() override;

    // ---- Screens and level changes --------------------------------------------------------------
    // Stores the next screen and raises SwitchPending; the switch happens at the transition step.
    void ChangeScreen(std::shared_ptr<Screen> screen);
    // The transition step: serves a pending switch or lets the fade fall. Result ignored by callers.
    bool UpdateTransition(const fw::GameTime& gameTime);
    // Starts a level load on its own thread unless one runs.
    void StartLevelLoad(int entryId, const std::string& levelName);
    // Name of the current level (empty while a level loads).
    static std::string CurrentLevelName();
    // Sets the real (back buffer) size of the virtual resolution and applies it.
    void SetResolution(int realWidth, int realHeight);
    // Everything the content thread loads. What the frame thread reads meanwhile waits for
    // PublishContent.
    void LoadAllContent();
    // Frame thread, once the content thread has stopped: puts in place the fonts, the map view and
    // the settings the content thread prepared, then sets ContentLoaded.
    void PublishContent();
    // Waits for the level-loading thread that runs, if any (shutdown and the deterministic driver).
    void JoinLevelLoad();
    // The body of a level load (level-loading thread only): builds the level, places the player at
    // the entry and runs the level's setup. False, with CurrentLevel left empty, when the level
    // cannot be built.
    bool LoadLevel(int entryId, const std::string& levelName);
    // Starts the song of the current level's music area unless that area's song already plays.
    static void SelectLevelMusic();

    // ---- Sound ----------------------------------------------------------------------------------
    // Plays a cue where the camera sees its source, at most once in a few frames. Safe from the
    // level-loading thread.
    static void PlaySound(const std::string& cueName, float x, float y);
    static void PlaySound(const std::string& cueName, fw::Vector2 position) {
        PlaySound(cueName, position.X, position.Y);
    }
    // Plays names[0] now and the rest spaced by the delays (one fewer delay than names).
    static void PlayCueSequence(const std::vector<std::string>& names, const std::vector<int>& delays);
    // (sin a, -cos a): 0 points up the screen, pi/2 to the right.
    static fw::Vector2 DirectionFromAngle(float angle);
    // Frame-loop steps of the cue machinery (public for the tests).
    static void AgeRecentCues();
    static void StepCueSequence(int milliseconds);

    // ---- On-screen pad and hints ----------------------------------------------------------------
    // Each acts on the first definition of the button; a button without one is ignored.
    static void HighlightPadButton(fw::Buttons button);
    static void UnhighlightPadButton(fw::Buttons button);
    static void EnablePadButton(fw::Buttons button);
    static void DisablePadButton(fw::Buttons button);
    static void ShowVirtualPad();
    static void HideVirtualPad();
    static void UpdatePadButtons();
    static void ShowTimedHint();
    // Timed-hint step of every frame, active or not.
    static void StepTimedHint(int milliseconds);
    // Gives the framework's pad its background, buttons and thumbstick.
    static void SetUpVirtualPad();

    // ---- Persistence and loot (defined beside the save files) -----------------------------------
    static void SaveProgress();
    static void LoadProgress();
    static void LoadSlot();
    static void StartFromSlot(const std::string& fileName);
    static void LoadSettings();
    static std::string EncryptLine(const std::string& text, const std::string& passphrase);
    static std::string DecryptLine(const std::string& text, const std::string& passphrase);
    static void DropLoot(int rolls, fw::Vector2 position);
    static void DropPickup(int count, fw::Vector2 position);
    // --- persistence (save slots, settings, records, loot) ---
    // The title screen's answer to a slot that failed to load: the slot file is kept aside under a
    // name of its own (never deleted) and the slot shows as empty.
    static void SetAsideDamagedSlot(int slot);
    // What continuing a slot and starting from a prepared file set before the slot is read: the
    // record's lists, story flags 0 to 6 and statistics emptied, the player's values back to a new
    // game's, the start level requested. LoadSlot adds the file's lists to what is in memory.
    static void ResetForSlotLoad();
    // StartFromSlot checks the prepared file before slot 3 is touched: when it is missing or
    // damaged it sets LoadFailed and leaves slot 3 and the current screen as they were.
    // --- end persistence ---

    // ---- Developer features (run only while DevelopmentFlag is cleared) ------------------------
    void ReloadLevelKey();
    void ToggleEditorLevel();
    void RunDebugKeys();

    // ---- Instance fields ------------------------------------------------------------------------
    std::shared_ptr<fw::AudioEngine> AudioEngine;
    std::shared_ptr<fw::WaveBank> WaveBank;
    std::string ReturnLevelName;
    std::shared_ptr<Screen> CurrentScreen;
    std::shared_ptr<Screen> NextScreen;
    std::thread LevelLoadThread;
    bool MusicResumed = false;
    fw::KeyboardState KeyboardNow;
    fw::KeyboardState KeyboardBefore;
    int UpdateCount = 0;
    int DrawCount = 0;
    float UpdateMilliseconds = 0.0f;
    float DrawMilliseconds = 0.0f;
    int IdleVariant = 0;
    int IdleFrame = -1;
    int IdleFrameMilliseconds = 0;
    int IdleLoops = 0;
    int IdleWait = 1000;

    // ================================================================================================
    // Game-wide shared state. Flags shared with the content and level-loading threads are atomic.
    // ================================================================================================

    // Framework objects, screens and singletons
    static fw::GraphicsDeviceManager* Graphics;
    static std::shared_ptr<VirtualResolution> VirtualResolutionInstance;
    static std::shared_ptr<Camera> CameraInstance;
    static std::shared_ptr<fw::SpriteBatch> Batch;
    static fw::ContentManager* Content;
    static std::shared_ptr<Level> CurrentLevel;
    static std::shared_ptr<Player> PlayerInstance;
    static fw::Random SharedRandom;  // internally locked
    static std::shared_ptr<DialogueBox> DialogueBoxInstance;
    static std::shared_ptr<DialogueBoxAlt> DialogueBoxAltInstance;
    static std::shared_ptr<SpeechBubble> SpeechBubbleInstance;
    static std::shared_ptr<CameraScript> CameraScriptInstance;
    static std::shared_ptr<FlightSequence> FlightSequenceInstance;
    static std::shared_ptr<TextureRegistry> TextureRegistryInstance;
    static std::shared_ptr<ProgressRecord> ProgressRecordInstance;
    static std::shared_ptr<PauseMenu> PauseMenuInstance;
    static std::shared_ptr<Hud> HudInstance;
    static std::shared_ptr<WeaponSelector> WeaponSelectorInstance;
    static std::shared_ptr<MapView> MapViewInstance;
    static std::shared_ptr<WarpMenu> WarpMenuInstance;
    static std::shared_ptr<CreditsSequence> CreditsInstance;
    static std::shared_ptr<ValuePanel> ValuePanelInstance;
    static std::shared_ptr<ClearRecords> ClearRecordsInstance;
    static std::shared_ptr<Achievements> AchievementsInstance;
    static std::shared_ptr<TitleLogo> TitleLogoInstance;
    static std::shared_ptr<AreaMap> AreaMapInstance;
    static std::shared_ptr<ScreenEffectLayer> ScreenEffect;
    static std::shared_ptr<SceneryEditor> SceneryEditorMode;
    static std::shared_ptr<DecorEditor> DecorEditorMode;
    static std::shared_ptr<LevelObjectEditor> LevelObjectEditorMode;
    static std::shared_ptr<EnemyEditor> EnemyEditorMode;
    static std::shared_ptr<LevelScript> LevelScriptInstance;
    static std::shared_ptr<fw::SignedInGamer> Gamer;

    // Flags, requests and counters
    static bool DevelopmentFlag;             // set: the shipped configuration, developer features off
    static std::atomic<bool> ContentLoaded;  // set when the content thread's work is published
    static std::atomic<bool> SwitchPending;  // a screen switch or level change waits
    static std::string NextLevelName;        // level to load at the next transition step
    static std::atomic<int> NextEntryId;     // entry id for that load
    static std::atomic<bool> LevelLoading;   // a level-loading thread runs
    static std::atomic<bool> GameplayIdle;   // no gameplay update runs; the level loader waits for it
    static std::atomic<int> FadeAlpha;       // 0..255
    static std::atomic<int> FadeMode;        // 0 black, 1 FadeTexture, other: no transition, no overlay
    static int LoadingTextCounter;
    static int UpdatesPerSecond;
    static int DrawsPerSecond;
    static bool TimedHintActive;
    static float TimedHintTimer;
    static std::vector<std::string> CueSequenceNames;
    static std::vector<int> CueSequenceDelays;
    static int CueSequenceIndex;
    static std::vector<std::string> RecentCueNames;
    static std::vector<int> RecentCueFrames;
    static int PickupDropCooldown;
    static int PickupTimer;
    static int LootDropCount;
    static int PickupDropCount;
    static float DebugCountdown;
    static bool BackToTitleRequest;
    static bool LoadFailed;
    static bool PlayRunning;
    static int CurrentSlot;                           // 1..3
    static std::array<SlotSummary, 3> SlotSummaries;  // defined beside the slot file code
    static bool CharacterVariant;                     // true: the standard sprite set
    static bool MenuOptionFlag;
    static bool FullScreenSetting;
    static float MusicVolume;  // 0..100
    static float SoundVolume;  // 0..100
    static float CompositeScale;
    static float GameplayScale;
    static int TileSize;
    static int EffectPassMode;  // 0..3
    static bool RendererToggle;
    static std::unordered_map<std::string, std::shared_ptr<fw::Texture2D>> SceneryTextureCache;
    static std::unordered_map<std::string, std::shared_ptr<fw::Texture2D>> DecorTextureCache;
    static bool SceneFlag;
    static bool BossDefeatFlag;
    static int EndingCounter;
    static int HudCounterValue;
    static float LevelTime;
    static int NoteNumber;
    static int NoteExtraLines;
    static int NoteTimer;
    static std::string NoteText;
    static CameraRequest CameraZoneSettings;

    // State the gameplay frame, the HUD and the developer keys keep here
    static int TintCounter1;  // red full-screen tint alpha
    static int TintCounter2;  // white
    static int TintCounter3;  // green
    static int EnergyRegenTimer;
    static int EnergyRegenInterval;  // 3000, never changed
    static int ThrowableRegenTimer;
    static int ThrowableRegenSteps;
    static bool HudVisible;
    static bool HarmlessHazards;
    static bool DebugFreeze;
    static bool DebugMarker;
    static float MusicLevel;
    static std::unordered_map<std::string, int> BossHealthOverrides;

    // Audio, textures, fonts and render targets
    static std::shared_ptr<fw::SoundBank> SoundBank;
    static std::shared_ptr<fw::Song> CurrentSong;
    static std::shared_ptr<fw::AudioCategory> MusicCategory;
    static std::shared_ptr<fw::AudioCategory> AmbienceCategory;
    static std::shared_ptr<fw::AudioCategory> SoundCategory;
    static std::shared_ptr<fw::Cue> LoopingCue;
    static std::shared_ptr<fw::Cue> LevelLoopCue;
    static std::shared_ptr<fw::Cue> PlayerLoopCue;
    static std::shared_ptr<fw::Cue> BossLoopCue;
    static std::shared_ptr<fw::SpriteFont> EditorFont;
    static std::shared_ptr<fw::SpriteFont> DialogueFont;
    static std::shared_ptr<fw::SpriteFont> MainFont;
    static std::shared_ptr<fw::SpriteFont> SmallFont;
    static std::shared_ptr<fw::SpriteFont> MenuFont;
    static std::shared_ptr<fw::SpriteFont> TitleFont;
    static std::shared_ptr<fw::Texture2D> BlankTexture;
    static std::shared_ptr<fw::Texture2D> FadeTexture;
    static std::shared_ptr<fw::Texture2D> PauseButtonTexture;
    static std::array<std::shared_ptr<fw::Texture2D>, 9> TilesetTextures;
    static std::shared_ptr<fw::Effect> CompositeEffect;
    static std::shared_ptr<fw::RenderTarget2D> EntityTarget;
    static std::shared_ptr<fw::RenderTarget2D> LevelTarget;
    static std::shared_ptr<fw::RenderTarget2D> CompositeTarget;
    static std::shared_ptr<fw::RenderTarget2D> AreaMapTarget;

    // Live lists outside the level (the gameplay screen updates them, the level load clears them)
    static std::vector<std::shared_ptr<Particle>> Particles;
    static std::vector<std::shared_ptr<TimedEffect>> TimedEffects;
    static std::vector<std::shared_ptr<TumblingDebris>> Debris;
    static std::vector<std::shared_ptr<SmokeSource>> SmokeSources;
    static std::vector<std::shared_ptr<Pickup>> Pickups;
    static std::vector<std::shared_ptr<Projectile>> Projectiles;
    static std::vector<std::shared_ptr<ThrownObject>> ThrownObjects;
    static std::vector<std::shared_ptr<CutsceneSprite>> CutsceneSprites;

    // Developer editor state
    static std::vector<int> EditorSelection;
    static int EditorSelectionIndex;
    static std::vector<std::shared_ptr<SceneryProp>> SceneryClipboard;
    static std::vector<std::shared_ptr<DecorSprite>> DecorClipboard;
    static std::vector<std::shared_ptr<LevelObject>> LevelObjectClipboard;
    static std::vector<std::shared_ptr<Enemy>> EnemyClipboard;
    static fw::Vector2 EditorCursor;
    static fw::Vector2 FixedLevelViewPosition;
    static fw::Vector2 OtherLevelViewPosition;
    static float FixedLevelViewZoom;
    static float OtherLevelViewZoom;

    // Puts every static back to its start-up value (tests; the game itself never calls it).
    static void ResetSharedState();

private:
    void IdleAnimationStep(int milliseconds);
    void DrawFadeOverlay();
    void DrawLoadingOverlay();
    bool GameplayLoading() const;
    // Between frames: lets a running level load end and waits for it.
    void FinishLevelLoad();
    // When no level load runs: applies what the last one left for this thread (the camera
    // placement). False while a load runs.
    bool TakeInLoadedLevel();

    static MainGame* instance_;
};

}  // namespace game
