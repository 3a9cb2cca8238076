// The one game object: the frame loop overrides, screen switching, content and level loading, and the
// game-wide state (GameState) that every subsystem reads and writes. Its members are defined by job:
// the loop and the level changes in MainGame.cpp, content in ContentLoading.cpp, the fade and
// loading overlays in FrameOverlays.cpp, the on-screen pad in PadButtons.cpp, the developer keys in
// DeveloperKeys.cpp, the level load in LoadLevel.cpp, the picture's fit in PictureFit.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "fw/KeyboardState.h"
#include "fw/Random.h"
#include "shared/GameState.h"
#include "ui/Screen.h"

namespace fw {
class AudioEngine;
class WaveBank;
}  // namespace fw

namespace game {

class MainGame : public ScreenHost, public GameState {
public:
    // The shared state's framework objects, not fw::Game's accessors of the same names.
    using GameState::Content;
    using GameState::Graphics;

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
    // The window opens full screen or not as the settings file says.
    void BeforeWindowOpens() override;
    // Every blend point-sampled (the pixel art's), and the bloom's scaled opaque copies.
    std::vector<fw::SpriteBatch::DrawStates> BatchDrawStates() const override;
    // The picture follows the back buffer: resolution, touch units, pad layout, target sizes.
    void BackBufferResized() override;

    // ---- Screens and level changes --------------------------------------------------------------
    void ChangeToGameplayScreen() override;
    // The transition step: serves a pending switch or lets the fade fall. Result ignored by callers.
    bool UpdateTransition(const fw::GameTime& gameTime);
    // Starts a level load on its own thread unless one runs.
    void StartLevelLoad(int entryId, const std::string& levelName);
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

    // ---- On-screen pad (the rest is the shared state's) -----------------------------------------
    static void UpdatePadButtons();
    // Gives the framework's pad its background, buttons and thumbstick.
    static void SetUpVirtualPad();

    // ---- Saves and settings (the requests of the other layers are the shared state's) -----------
    static void LogSaveOutcome(SaveOutcome outcome);
    static void LoadSettings();
    static std::string EncryptLine(const std::string& text, const std::string& passphrase);
    static std::string DecryptLine(const std::string& text, const std::string& passphrase);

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

    // Puts every entry of the shared-state list back to its start-up value, and the framework's
    // input with it (tests, before each test; the game itself never calls it). No worker thread may
    // run: the splash screen's content thread is waited for first.
    static void ResetSharedState();
    // Updates a scripted run lets a save's writes go on before it settles them.
    static constexpr int SaveNewsFrames = 30;

private:
    // The singletons the splash screen already needs (dialogue boxes, camera script, flight
    // sequence, texture registry) and the cue sequence's first delay; both load paths make them,
    // the content thread afresh.
    static void CreateEarlySingletons();
    void IdleAnimationStep(int milliseconds);
    void DrawFadeOverlay();
    void DrawLoadingOverlay();
    bool GameplayLoading() const;
    // The pointer shows except in play while keys or a controller are used (menus and overlays over
    // play, and the screens around it, are worked by the mouse too).
    bool PointerWanted() const;
    // Once a gameplay frame: whether the player stands at the checkpoint his life began at.
    void ObserveCheckpointTrial() const;
    // Between frames: lets a running level load end and waits for it.
    void FinishLevelLoad();
    // When no level load runs: applies what the last one left for this thread (the camera
    // placement). False while a load runs.
    bool TakeInLoadedLevel();
    // Forgets what the content thread left for PublishContent (after publishing, and the reset).
    static void DropContentHandOff();
    // A scripted run's end of an update: SaveNewsFrames after a save was handed over (or failed), the
    // writes land and what they came to is handed on to play, at the same frame every run while the
    // disk works in between.
    void SettleSaves();

    static MainGame* instance_;
    fw::Random::Position randomBeforeDraw_;  // where the shared random sequence stood as the last draw began
    // The scripted run's updates, the one its saves are settled at (none due: -1) and the hand-overs
    // to the writer settled by then.
    int64_t settleFrame_ = 0;
    int64_t settleDue_ = -1;
    uint64_t settledHandOvers_ = 0;
};

}  // namespace game
