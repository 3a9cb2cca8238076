// The game base: owns the window, the graphics device, the content manager and the fixed-step
// frame loop. A game derives from it and overrides the framework slots.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fw/GameTime.h"
#include "fw/GraphicsDeviceManager.h"
#include "fw/PresentHold.h"
#include "fw/RunOptions.h"
#include "fw/SpriteBatch.h"

namespace fw {

class Window;
class GraphicsDevice;
class ContentManager;
class InputScript;

class Game {
public:
    Game();
    virtual ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Framework slots. The base Initialize calls LoadContent, as the game expects.
    virtual void Initialize();
    virtual void LoadContent() {}
    virtual void UnloadContent() {}
    virtual void Update(const GameTime& gameTime) { (void)gameTime; }
    virtual void Draw(const GameTime& gameTime) { (void)gameTime; }
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}
    virtual void OnExiting() {}
    // Called by Start before the window opens: the game sets the device manager's preferred
    // full-screen state there (from its stored settings).
    virtual void BeforeWindowOpens() {}
    // The blends and samplers the game's sprite batches are begun with: before its first frame in a
    // window, each way of sending a sprite in them is drawn once where nothing shows (so that a
    // software renderer builds their shading code then, not in a frame).
    virtual std::vector<SpriteBatch::DrawStates> BatchDrawStates() const { return SpriteBatch::AllDrawStates(); }
    // Called once a drawn frame has ended: swapped into the window, or headless handed to the
    // rasteriser (in the real-time loop also finished there). What a player sees comes here.
    virtual void FrameEnded() {}

    // Runs the game to its end: creates the window (or the headless surface), initialises, and
    // loops until Exit or the frame limit. Headless runs with a frame limit step one update and one
    // draw per frame; other runs keep real time (FramePacer). Returns the process exit code.
    int Run(const RunOptions& options);

    // The clock the real-time loop keeps time by and its wait, in nanoseconds (tests inject both).
    void SetClock(std::function<int64_t()> now, std::function<void(int64_t)> sleep);

    // Driving frame by frame (tests): Start creates the window and initialises; Step runs one
    // fixed-step update and one draw; Shutdown unloads and closes. Start returns false on failure.
    bool Start(const RunOptions& options);
    void Step();
    // One fixed-step update without a draw, as the real-time loop runs the updates it catches up on
    // (the next draw shows them): for runs that step through frames nobody looks at.
    void StepUndrawn();
    void Shutdown();
    // Draws the last update's frame once more (no screenshot; the update count stays): for a
    // picture of a frame that was drawn without pixels.
    void DrawAgain();

    void Exit() { exitRequested_ = true; }
    bool ExitRequested() const { return exitRequested_; }
    // An exit code other than 0 for Run (a fatal start-up failure, say).
    void ExitWithCode(int code) {
        exitCode_ = code;
        exitRequested_ = true;
    }

    bool IsActive() const { return active_; }
    // Tests and the window loop use this to report focus changes.
    void SetActive(bool active);

    const RunOptions& Options() const { return options_; }
    bool IsDeterministic() const { return options_.Deterministic; }
    bool IsHeadless() const { return options_.Headless; }
    int64_t FrameNumber() const { return frame_; }
    // The game takes input from now on: with RunOptions::InputFromReady the input script and the
    // frame budget start counting here (only the first call counts).
    void MarkInputReady();

    GraphicsDeviceManager& Graphics() { return graphics_; }
    GraphicsDevice* Device() { return device_.get(); }
    ContentManager& Content() { return *content_; }
    Window* GetWindow() { return window_.get(); }
    void SetWindowTitle(const std::string& title) { windowTitle_ = title; }

    // Called by the device manager when the preferred back buffer or full-screen state changes.
    // In a window the back buffer follows the window's drawable size; headless it takes the
    // preferred size.
    void ApplyGraphicsChanges();
    // The back buffer changed size (a window resized or switched to full screen).
    virtual void BackBufferResized() {}

    // Folder of the content; relative names resolve against the source tree's content folder.
    static std::string DefaultContentRoot();

private:
    // Before the first frame in a window: the sprite batch's every way of drawing, sent where nothing
    // shows. A second at most: a software renderer building it all afresh takes several (on one core),
    // with its cache of built code filled a fifth of a second.
    static constexpr int64_t ShadingWarmUpBudgetNanoseconds = 1'000'000'000;
    void WarmUpShading();
    void PumpEvents();
    void RunOneFrame();
    void UpdateOnce();
    void DrawOnce();
    void PresentFrame();
    // In the real-time loop, where the window's swaps do not wait for the display: the drawn frame
    // waits for its steady point (PresentHold) before it is swapped.
    void HoldBeforeShowing();
    bool PictureWanted() const;
    void TakeScreenshots();
    void RunRealTime();
    // The frame the input script and the frame budget are at (0 while they wait for the game).
    int64_t ScriptFrame() const;
    // The frame the run ends on (its last screenshot's): the budget's end, counted from the ready
    // frame when the script waits for the game. Waiting never outlasts a whole budget of frames.
    int64_t FinalFrame() const;
    bool FramesDone() const;
    // Window only: the back buffer takes the window's drawable size.
    void FitBackBufferToWindow();

    RunOptions options_;
    GraphicsDeviceManager graphics_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<GraphicsDevice> device_;
    std::unique_ptr<ContentManager> content_;
    std::unique_ptr<InputScript> script_;
    GameTime time_;
    int64_t frame_ = 0;
    int64_t readyFrame_ = -1;  // the frame MarkInputReady was called in, -1 before
    int64_t drawnFrame_ = 0;   // the update the last draw showed
    std::function<int64_t()> now_;
    std::function<void(int64_t)> sleep_;
    bool started_ = false;
    bool realTime_ = false;                   // RunRealTime is running the frames
    std::optional<PresentHold> presentHold_;  // set while RunRealTime holds a window's frames
    int64_t frameDue_ = 0;                    // when the update the next draw shows was due
    bool active_ = true;
    bool exitRequested_ = false;
    int exitCode_ = 0;
    std::string windowTitle_;
};

}  // namespace fw
