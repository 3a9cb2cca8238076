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
#include "shell/Screen.h"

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
class EffectLayerBase;
class SmokeSource;
class ThrownObject;
class TimedEffect;
class TumblingDebris;
// Player, dialogue, overlays, menus, editors
class CreditsSequence;
class DecorEditor;
class DevStartScreen;
class DialogueBox;
class DialogueBoxAlt;
class EnemyEditor;
class FlightSequence;
class GameplayScreen;
class Hud;
class LevelObjectEditor;
class PauseMenu;
class Player;
class SceneryEditor;
class SpeechBubble;
class SplashScreen;
class TitleLogo;
class TitleScreen;
class ValuePanel;
class WarpMenu;
class WeaponSelector;

class MainGame : public ScreenHost {
public:
    // The picture every screen is composed at (the virtual screen), and a headless back buffer's size.
    static constexpr int PictureWidth = 1280;
    static constexpr int PictureHeight = 720;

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
    // For a picture of the frame the last step drew without pixels (the tests' runs draw most
    // frames so): draws it again with pixels and leaves the game as the step left it. Drawing takes
    // shared random numbers and counts frames, so both are put back; the recorded draws are the
    // frame's, made again.
    void DrawAgainWithPixels();
    void OnDeactivated() override;
    void OnExiting() override;
    // The picture follows the back buffer: resolution, touch units, pad layout, target sizes.
    void BackBufferResized() override;

    // ---- Screens and level changes --------------------------------------------------------------
    void ChangeToGameplayScreen() override;
    // The transition step: serves a pending switch or lets the fade fall. Result ignored by callers.
    bool UpdateTransition(const fw::GameTime& gameTime);
    // Starts a level load on its own thread unless one runs.
    void StartLevelLoad(int entryId, const std::string& levelName);
    // Name of the current level (empty while a level loads).
    static std::string CurrentLevelName();
    // Sets the real (back buffer) size of the virtual resolution and applies it.
    void SetResolution(int realWidth, int realHeight);
    // Makes the three picture targets (level, entity layer, composite), or remakes them larger, so
    // that each holds the whole scaled picture: at least 1280x720.
    void FitPictureTargets();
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
    // Plays a cue where the camera sees its source, at most once in a few frames, at the sound
    // volume; answers the playing instance, or nothing when it was not played. Safe from the
    // level-loading thread.
    static std::shared_ptr<fw::Cue> PlaySound(const std::string& cueName, float x, float y);
    static std::shared_ptr<fw::Cue> PlaySound(const std::string& cueName, fw::Vector2 position) {
        return PlaySound(cueName, position.X, position.Y);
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
    // What a progress save did: the slot file written, nothing to save yet (no story begun, or play
    // not running), or a failure it has logged.
    enum class SaveOutcome { Written, NothingToSave, Failed };
    static SaveOutcome SaveProgress();
    static void LogSaveOutcome(SaveOutcome outcome);
    // True once after a save of the slot failed (the HUD tells the player as play goes on).
    static bool TakeSaveFailure();
    static void LoadProgress();
    static void LoadSlot();
    // Empty when play starts; otherwise the text that tells the player why it cannot.
    static std::string StartFromSlot(const std::string& fileName);
    // The name the game slot 3 holds would be kept under if a prepared save took its place now.
    static std::string ReplacedSlotPath();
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
    // Whether LoadSlot would load that slot (its file, or the backup it falls back to), read into a
    // temporary without touching the game's state.
    static bool SlotLoadable(int slot);
    // Whether the level a continue from that checkpoint level at that story value asks for (its
    // story variant) has a level file; one log line when it has none. A continue is refused before
    // play when it has not.
    static bool ContinueLevelExists(const std::string& checkpointLevel, int storyProgress);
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
    // Game-wide shared state, declared from the one list in shell/SharedStateList.h (which holds the
    // start-up values). Flags shared with the content and level-loading threads are atomic.
    // ================================================================================================
    using SlotSummaryList = std::array<SlotSummary, 3>;
    using TextureCache = std::unordered_map<std::string, std::shared_ptr<fw::Texture2D>>;
    using TilesetList = std::array<std::shared_ptr<fw::Texture2D>, 9>;
    using BossHealthTable = std::unordered_map<std::string, int>;

#define MAIN_GAME_STATE(Type, Name, ...) static Type Name;
#include "shell/SharedStateList.h"

    // Puts every entry of the shared-state list back to its start-up value, and the framework's
    // input with it (tests, before each test; the game itself never calls it). No worker thread may
    // run: the splash screen's content thread is waited for first.
    static void ResetSharedState();

private:
    // The singletons the splash screen already needs (dialogue boxes, camera script, flight
    // sequence, texture registry) and the cue sequence's first delay; both load paths make them,
    // the content thread afresh.
    static void CreateEarlySingletons();
    void IdleAnimationStep(int milliseconds);
    void DrawFadeOverlay();
    void DrawLoadingOverlay();
    bool GameplayLoading() const;
    // Between frames: lets a running level load end and waits for it.
    void FinishLevelLoad();
    // When no level load runs: applies what the last one left for this thread (the camera
    // placement). False while a load runs.
    bool TakeInLoadedLevel();
    // Forgets what the content thread left for PublishContent (after publishing, and the reset).
    static void DropContentHandOff();

    static MainGame* instance_;
    fw::Random::Position randomBeforeDraw_;  // where the shared random sequence stood as the last draw began
};

}  // namespace game
