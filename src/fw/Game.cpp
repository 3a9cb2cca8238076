#include "fw/Game.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include <SDL.h>

#include "fw/AudioSystem.h"
#include "fw/ContentManager.h"
#include "fw/GraphicsDevice.h"
#include "fw/Input.h"
#include "fw/InputScript.h"
#include "fw/Log.h"
#include "fw/SdlInputBridge.h"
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
    if (device_) {
        if (device_->BackBufferWidth() != graphics_.PreferredBackBufferWidth ||
            device_->BackBufferHeight() != graphics_.PreferredBackBufferHeight)
            device_->ResizeBackBuffer(graphics_.PreferredBackBufferWidth, graphics_.PreferredBackBufferHeight);
        input::SetBackBufferSize(graphics_.PreferredBackBufferWidth, graphics_.PreferredBackBufferHeight);
    }
    if (window_ && !window_->Headless() && !options_.Windowed) window_->SetFullScreen(graphics_.IsFullScreen);
}

bool Game::Start(const RunOptions& options) {
    options_ = options;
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
        wo.FullScreen = graphics_.IsFullScreen && !options_.Headless && !options_.Windowed;
        window_ = Window::Create(wo);
        device_ =
            std::make_unique<GraphicsDevice>(graphics_.PreferredBackBufferWidth, graphics_.PreferredBackBufferHeight);
    } catch (const std::exception& e) {
        Log::Line(std::string("cannot open the window: ") + e.what());
        return false;
    }
    input::SetBackBufferSize(graphics_.PreferredBackBufferWidth, graphics_.PreferredBackBufferHeight);
    // Hardware controllers only where a person plays; scripted runs inject their pad events.
    if (!options_.Headless) SdlInputBridge::Start();
    content_ = std::make_unique<ContentManager>(DefaultContentRoot());
    started_ = true;
    active_ = true;
    Initialize();
    return !exitRequested_ || exitCode_ == 0;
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
                break;
            case SDL_KEYDOWN:
                // Alt+Enter and F11 switch between window and full screen, as players expect.
                if (!options_.Headless && e.key.repeat == 0 &&
                    (e.key.keysym.sym == SDLK_F11 ||
                     (e.key.keysym.sym == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT)))) {
                    window_->SetFullScreen(!window_->IsFullScreen());
                    break;
                }
                [[fallthrough]];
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
    ++frame_;
    time_.ElapsedGameTime = TargetElapsedTime;
    time_.TotalGameTime += TargetElapsedTime;
    if (script_) {
        if (std::optional<bool> focus = script_->FocusAt(frame_)) SetActive(*focus);
        script_->ApplyFrame(static_cast<int>(frame_));
    }
    input::NewFrame(static_cast<int64_t>(time_.TotalGameTime.TotalMilliseconds()));
    Update(time_);
    if (exitRequested_) return;
    device_->SetRenderTarget(nullptr);
    Draw(time_);
    device_->SetRenderTarget(nullptr);
    TakeScreenshots();
    device_->Present(window_->DrawableSize());
    window_->SwapBuffers();
}

void Game::TakeScreenshots() {
    for (const auto& [frame, path] : options_.ScreenshotsAt) {
        if (frame == frame_) {
            if (device_->SaveBackBufferPng(path))
                Log::Line("screenshot: " + path);
            else
                Log::Line("screenshot: cannot write " + path);
        }
    }
    if (!options_.ScreenshotPath.empty() && options_.Frames >= 0 && frame_ == options_.Frames) {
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

void Game::Shutdown() {
    if (!started_) return;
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
    using Clock = std::chrono::steady_clock;
    const auto step = std::chrono::nanoseconds(TargetElapsedTime.Ticks() * 100);
    auto previous = Clock::now();
    auto accumulated = Clock::duration::zero();
    while (!exitRequested_) {
        if (options_.Frames >= 0 && frame_ >= options_.Frames) break;
        if (options_.Headless) {
            // No display to pace against: frames run back to back.
            Step();
            continue;
        }
        PumpEvents();
        auto now = Clock::now();
        accumulated += now - previous;
        previous = now;
        if (accumulated < step) {
            std::this_thread::sleep_for(step - accumulated);
            continue;
        }
        // A long stall does not make the game race to catch up.
        if (accumulated > step * 5) accumulated = step * 5;
        int updates = 0;
        while (accumulated >= step && !exitRequested_) {
            accumulated -= step;
            time_.IsRunningSlowly = updates > 0;
            RunOneFrame();
            ++updates;
        }
    }
    Shutdown();
    return exitCode_;
}

}  // namespace fw
