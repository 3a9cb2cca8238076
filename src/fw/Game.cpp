#include "fw/Game.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include <SDL.h>

#include "fw/AudioSystem.h"
#include "fw/ContentManager.h"
#include "fw/FramePacer.h"
#include "fw/GraphicsDevice.h"
#include "fw/Input.h"
#include "fw/InputScript.h"
#include "fw/Log.h"
#include "fw/Mouse.h"
#include "fw/SdlInputBridge.h"
#include "fw/SpriteBatch.h"
#include "fw/Storage.h"
#include "fw/Window.h"

namespace fw {

Game::Game() : graphics_(*this) {}

Game::~Game() {
    if (started_) Shutdown();
}

void Game::Initialize() { LoadContent(); }

std::string Game::DefaultContentRoot() {
    if (const char* env = std::getenv("EMBER_CONTENT"); env && *env) return env;
    std::error_code ec;
    if (std::filesystem::is_directory("content", ec)) return "content";
    return std::string(EMBER_SOURCE_DIR) + "/content";
}

void Game::SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    // Keys held while the window lost focus would otherwise stay down for ever.
    if (!active) input::ReleaseAll();
    if (active)
        OnActivated();
    else
        OnDeactivated();
}

void Game::ApplyGraphicsChanges() {
    if (window_ && !window_->Headless()) window_->SetFullScreen(graphics_.IsFullScreen);
    if (!device_) return;
    if (window_ && !window_->Headless()) {
        FitBackBufferToWindow();
        return;
    }
    if (device_->BackBufferWidth() != graphics_.PreferredBackBufferWidth ||
        device_->BackBufferHeight() != graphics_.PreferredBackBufferHeight) {
        device_->ResizeBackBuffer(graphics_.PreferredBackBufferWidth, graphics_.PreferredBackBufferHeight);
        input::SetBackBufferSize(device_->BackBufferWidth(), device_->BackBufferHeight());
        BackBufferResized();
    }
}

void Game::FitBackBufferToWindow() {
    const Point size = window_->DrawableSize();
    if (size.X <= 0 || size.Y <= 0) return;  // minimised
    if (size.X == device_->BackBufferWidth() && size.Y == device_->BackBufferHeight()) return;
    device_->ResizeBackBuffer(size.X, size.Y);
    input::SetBackBufferSize(device_->BackBufferWidth(), device_->BackBufferHeight());
    BackBufferResized();
}

void Game::SetClock(std::function<int64_t()> now, std::function<void(int64_t)> sleep) {
    now_ = std::move(now);
    sleep_ = std::move(sleep);
}

bool Game::Start(const RunOptions& options) {
    options_ = options;
    // Before anything loads: settings and saves are read from and written to this folder.
    if (!options_.DocumentsDir.empty()) Storage::SetDocumentsFolder(options_.DocumentsDir);
    // The window opens in the mode the game asks for (its stored setting); --windowed overrides it.
    graphics_.ForgetPlayerSwitches();
    BeforeWindowOpens();
    if (options_.Windowed) graphics_.IsFullScreen = false;
    Log::Line(graphics_.IsFullScreen ? "screen mode: full screen" : "screen mode: window");
    // F11 and Alt+Enter switch the mode through the device manager, so that its state is the
    // window's whatever way the mode changed.
    input::SetWindowModeHandler([this] { graphics_.ToggleFullScreen(); });
    if (options_.Headless) {
        // The offscreen driver renders through Mesa's EGL; no sound device is wanted.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    if (!options_.InputScriptPath.empty()) {
        script_ = std::make_unique<InputScript>();
        std::string error = script_->LoadFile(options_.InputScriptPath);
        if (!error.empty()) {
            Log::Line("input script: " + error);
            script_.reset();
            return false;
        }
    }
    try {
        WindowOptions wo;
        wo.Title = windowTitle_.empty() ? "game" : windowTitle_;
        wo.Width = graphics_.PreferredBackBufferWidth;
        wo.Height = graphics_.PreferredBackBufferHeight;
        wo.Headless = options_.Headless;
        wo.FullScreen = graphics_.IsFullScreen && !options_.Headless;
        wo.FitDisplay = !options_.Headless;
        wo.Aspect = {graphics_.WindowAspectWidth, graphics_.WindowAspectHeight};
        wo.DisplayShare = GraphicsDeviceManager::WindowDisplayShare;
        window_ = Window::Create(wo);
        // A window's back buffer is its drawable, so the picture is drawn at the size it is shown.
        Point size(graphics_.PreferredBackBufferWidth, graphics_.PreferredBackBufferHeight);
        if (!options_.Headless) {
            const Point drawable = window_->DrawableSize();
            if (drawable.X > 0 && drawable.Y > 0) size = drawable;
        }
        device_ = std::make_unique<GraphicsDevice>(size.X, size.Y);
        // Drawn where it is shown: no copy of the picture between drawing and the swap.
        if (!options_.Headless) device_->DrawIntoWindow(true);
        // Shown frames meet their shading code built: a software renderer would build it at the first
        // draw of each state, in the frame that draws it.
        if (!options_.Headless) WarmUpShading();
    } catch (const std::exception& e) {
        Log::Line(std::string("cannot open the window: ") + e.what());
        return false;
    }
    input::SetBackBufferSize(device_->BackBufferWidth(), device_->BackBufferHeight());
    // Hardware controllers only where a person plays; scripted runs inject their pad events.
    if (!options_.Headless) SdlInputBridge::Start();
    content_ = std::make_unique<ContentManager>(DefaultContentRoot());
    started_ = true;
    active_ = true;
    Initialize();
    return !exitRequested_ || exitCode_ == 0;
}

void Game::WarmUpShading() {
    const auto start = std::chrono::steady_clock::now();
    const std::vector<SpriteBatch::DrawStates> states = BatchDrawStates();
    const SpriteBatch::WarmedUp done = SpriteBatch::WarmUp(*device_, states, ShadingWarmUpBudgetNanoseconds);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    Log::Line("shading warm-up: " + std::to_string(done.States) + " of " + std::to_string(states.size()) +
              " batch states, " + std::to_string(done.Draws) + " draws in " + std::to_string(took.count()) + " ms");
}

void Game::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                exitRequested_ = true;
                break;
            case SDL_WINDOWEVENT:
                if (options_.Headless) break;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetActive(true);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetActive(false);
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && device_) FitBackBufferToWindow();
                break;
            default:
                if (!options_.Headless && device_) {
                    GraphicsDevice* dev = device_.get();
                    Window* win = window_.get();
                    ProcessSdlEvent(e, [dev, win](Vector2 p) {
                        Point bb = dev->WindowToBackBuffer(Point(static_cast<int>(p.X), static_cast<int>(p.Y)),
                                                           win->DrawableSize());
                        return Vector2(static_cast<float>(bb.X), static_cast<float>(bb.Y));
                    });
                }
                break;
        }
    }
}

void Game::RunOneFrame() {
    UpdateOnce();
    if (exitRequested_) return;
    DrawOnce();
}

void Game::UpdateOnce() {
    ++frame_;
    time_.ElapsedGameTime = TargetElapsedTime;
    time_.TotalGameTime += TargetElapsedTime;
    if (script_ && ScriptFrame() > 0) {
        if (std::optional<bool> focus = script_->FocusAt(ScriptFrame())) SetActive(*focus);
        script_->ApplyFrame(ScriptFrame());
    }
    input::NewFrame(static_cast<int64_t>(time_.TotalGameTime.TotalMilliseconds()));
    Update(time_);
}

// A scripted headless run shows nothing: only the frames it saves as pictures need their pixels.
bool Game::PictureWanted() const {
    if (!options_.Headless || options_.Frames < 0) return true;
    const auto due = [&](int frame) { return frame > drawnFrame_ && frame <= frame_; };
    if (!options_.ScreenshotPath.empty() && due(FinalFrame())) return true;
    for (const auto& shot : options_.ScreenshotsAt)
        if (due(shot.first)) return true;
    return false;
}

void Game::DrawOnce() {
    if (options_.Headless && options_.Frames >= 0) device_->SetRasterizing(PictureWanted());
    // The picture is drawn into the window at the window's size, also when a resize has not been
    // announced yet.
    if (!window_->Headless()) FitBackBufferToWindow();
    device_->SetRenderTarget(nullptr);
    Draw(time_);
    device_->SetRenderTarget(nullptr);
    TakeScreenshots();
    drawnFrame_ = frame_;
    PresentFrame();
}

void Game::DrawAgain() {
    if (!started_) return;
    device_->SetRenderTarget(nullptr);
    Draw(time_);
    device_->SetRenderTarget(nullptr);
    // A frame of its own for the batches: their records are this drawing's, and the next step's
    // start afresh.
    PresentFrame();
}

void Game::PresentFrame() {
    if (window_->Headless()) {
        // Nothing shows the window: the frame ends without copying the picture there. In real time
        // it ends as a swap would, once its picture is drawn, so that the next frame starts on none
        // of its work.
        device_->EndUnshownFrame(realTime_);
    } else {
        device_->Present(window_->DrawableSize());
        HoldBeforeShowing();
        window_->SwapBuffers();
    }
    FrameEnded();
}

void Game::HoldBeforeShowing() {
    if (!presentHold_) return;
    // The picture is finished first, so that the wait ends in a swap that only shows it.
    device_->WaitForPicture();
    const int64_t wait = presentHold_->WaitBeforeShowing(frameDue_, now_());
    if (wait > 0) sleep_(wait);
}

void Game::TakeScreenshots() {
    // The updates since the last draw are shown by this one (several when the loop catches up).
    for (const auto& [frame, path] : options_.ScreenshotsAt) {
        if (frame > drawnFrame_ && frame <= frame_) {
            if (device_->SaveBackBufferPng(path))
                Log::Line("screenshot: " + path);
            else
                Log::Line("screenshot: cannot write " + path);
        }
    }
    if (!options_.ScreenshotPath.empty() && options_.Frames >= 0 && FinalFrame() > drawnFrame_ &&
        FinalFrame() <= frame_) {
        if (device_->SaveBackBufferPng(options_.ScreenshotPath))
            Log::Line("screenshot: " + options_.ScreenshotPath);
        else
            Log::Line("screenshot: cannot write " + options_.ScreenshotPath);
    }
}

void Game::Step() {
    if (!started_) return;
    PumpEvents();
    RunOneFrame();
}

void Game::StepUndrawn() {
    if (!started_) return;
    PumpEvents();
    UpdateOnce();
}

void Game::Shutdown() {
    if (!started_) return;
    input::SetWindowModeHandler(nullptr);
    // Whatever comes after the game finds the pointer shown.
    Mouse::SetPointerVisible(true);
    OnExiting();
    UnloadContent();
    content_.reset();
    AudioSystem::Shutdown();
    SdlInputBridge::Shutdown();
    device_.reset();
    window_.reset();
    started_ = false;
}

int Game::Run(const RunOptions& options) {
    if (!Start(options)) {
        Shutdown();
        return exitCode_ != 0 ? exitCode_ : 1;
    }
    if (options_.Headless && options_.Frames >= 0) {
        // A scripted run: one update and one draw per frame, back to back, the same every time.
        while (!exitRequested_ && !FramesDone()) Step();
    } else {
        RunRealTime();
    }
    Shutdown();
    return exitCode_;
}

void Game::MarkInputReady() {
    if (readyFrame_ < 0) readyFrame_ = frame_;
}

int64_t Game::ScriptFrame() const {
    if (!options_.InputFromReady) return frame_;
    return readyFrame_ < 0 ? 0 : frame_ - readyFrame_;
}

int64_t Game::FinalFrame() const {
    if (!options_.InputFromReady || readyFrame_ < 0) return options_.Frames;
    return readyFrame_ + options_.Frames;
}

bool Game::FramesDone() const { return options_.Frames >= 0 && frame_ >= FinalFrame(); }

void Game::RunRealTime() {
    using Clock = std::chrono::steady_clock;
    if (!now_)
        now_ = [] {
            return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
        };
    if (!sleep_) sleep_ = [](int64_t ns) { std::this_thread::sleep_for(std::chrono::nanoseconds(ns)); };
    const int64_t step = TargetElapsedTime.Ticks() * 100;
    FramePacer pacer(step);
    realTime_ = true;
    if (!window_->Headless() && !window_->SwapsWaitForDisplay()) presentHold_.emplace(step);
    while (!exitRequested_) {
        if (FramesDone()) break;
        PumpEvents();
        const int updates = pacer.UpdatesDue(now_());
        if (updates == 0) {
            sleep_(pacer.WaitNanoseconds());
            continue;
        }
        frameDue_ = pacer.DueNanoseconds();
        for (int i = 0; i < updates && !exitRequested_; ++i) {
            time_.IsRunningSlowly = updates > 1;
            UpdateOnce();
            if (FramesDone()) break;
        }
        if (!exitRequested_) DrawOnce();
    }
    presentHold_.reset();
    realTime_ = false;
}

}  // namespace fw
