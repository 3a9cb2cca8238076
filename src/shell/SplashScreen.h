// The first screen: a small idle animation and a loading text while the shared content loads on
// its own thread, started after 200 updates; hands over to the title screen when that thread has
// stopped. When the content cannot be loaded it says so and the game exits with an error.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "fw/Random.h"
#include "ui/Screen.h"

namespace fw {
class Texture2D;
}

namespace game {

class MainGame;

class SplashScreen : public Screen {
public:
    static std::shared_ptr<SplashScreen> Instance(MainGame* game);
    // The splash screen if it was made (no new one is made).
    static std::shared_ptr<SplashScreen> Existing();

    explicit SplashScreen(MainGame* owner);
    ~SplashScreen() override;

    void Update(const fw::GameTime& gameTime) override;
    void Draw(fw::SpriteBatch& batch) override;
    void LoadContent() override;

    // Body of the content thread: loads everything, catching and logging any failure.
    void LoadThreadBody();
    // The content thread has ended (Stopped).
    bool ThreadStopped() const { return ThreadStarted && threadDone_; }
    bool ThreadRunning() const { return ThreadStarted && !threadDone_; }
    // Waits for the content thread if it runs (exit, deterministic runs).
    void JoinLoadThread();

    // Updates before the thread starts; frames the failure message stays before the game exits.
    static constexpr int UpdatesBeforeLoading = 200;
    static constexpr int FailureFrames = 180;
    // Exit code of a run whose content could not be loaded.
    static constexpr int ContentFailureExitCode = 3;

    // The game the content thread loads for (the owner, as the game object it is).
    MainGame* Game;
    std::shared_ptr<fw::Texture2D> AnimationSheetA;
    std::shared_ptr<fw::Texture2D> StillA;
    std::shared_ptr<fw::Texture2D> AnimationSheetB;
    std::shared_ptr<fw::Texture2D> StillB;
    std::thread LoadThread;
    fw::Random Random;
    int IdleVariant = 0;
    int IdleFrame = -1;
    int IdleFrameMilliseconds = 0;
    int IdleLoops = 0;
    int IdleWait = 1000;
    bool ThreadStarted = false;
    int UpdateCount = 0;
    bool UseSecondSet = false;
    int DrawCount = 0;

    // Set by the content thread when it failed, with the reason.
    std::atomic<bool> LoadFailed{false};
    std::string FailureReason;
    int FailureFramesShown = 0;

private:
    std::atomic<bool> threadDone_{false};
};

}  // namespace game
