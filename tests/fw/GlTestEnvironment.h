// Shared by the graphics tests: one hidden headless window and device per test process (SDL video
// starts once per process), created at first use and kept to the end, a white pixel texture, log capture and a
// fresh temporary folder.
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fw/GlThread.h"
#include "fw/GraphicsDevice.h"
#include "fw/Log.h"
#include "fw/RenderTarget2D.h"
#include "fw/Texture2D.h"
#include "fw/Window.h"

namespace fwtest {

class Gl {
public:
    static fw::GraphicsDevice& Device() {
        State& s = Get();
        if (s.window && fw::GlThread::Generation() != s.generation) {
            // Another test of this process made and dropped its own window: start afresh.
            s.device.reset();
            s.window.reset();
        }
        if (!s.window) {
            fw::WindowOptions options;
            options.Title = "graphics tests";
            options.Width = 64;
            options.Height = 64;
            options.Headless = true;
            s.window = fw::Window::Create(options);
            s.device = std::make_unique<fw::GraphicsDevice>(64, 64);
            s.generation = fw::GlThread::Generation();
        }
        return *s.device;
    }
    static fw::Window& Window() {
        Device();
        return *Get().window;
    }

private:
    struct State {
        std::unique_ptr<fw::Window> window;
        std::unique_ptr<fw::GraphicsDevice> device;
        uint64_t generation = 0;
    };
    // Deliberately never destroyed: tearing down a Mesa context that has drawn leaks a few bytes
    // inside the driver that the leak checker cannot attribute; process exit reclaims everything.
    static State& Get() {
        static State* state = new State();
        return *state;
    }
};

// A 1x1 white texture: tinted, it draws any solid colour.
inline std::shared_ptr<fw::Texture2D> WhitePixel() {
    return fw::Texture2D::FromPixels("white", 1, 1, {fw::Color::White()});
}

// Collects log lines for the life of the object.
class LogCapture {
public:
    LogCapture() {
        fw::Log::SetSink([this](const std::string& line) {
            std::lock_guard lock(mutex_);
            lines_.push_back(line);
        });
    }
    ~LogCapture() { fw::Log::SetSink({}); }
    std::vector<std::string> Lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    int Count(const std::string& fragment) const {
        int n = 0;
        for (const std::string& l : Lines())
            if (l.find(fragment) != std::string::npos) ++n;
        return n;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        path_ = std::filesystem::temp_directory_path() /
                ("ember-gfx-" + std::to_string(stamp) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Channels equal within a small tolerance (blending rounds).
inline ::testing::AssertionResult Near(fw::Color actual, fw::Color expected, int tolerance = 2) {
    auto off = [&](int a, int e) { return a - e > tolerance || e - a > tolerance; };
    if (off(actual.R, expected.R) || off(actual.G, expected.G) || off(actual.B, expected.B) ||
        off(actual.A, expected.A))
        return ::testing::AssertionFailure()
               << "got (" << int(actual.R) << "," << int(actual.G) << "," << int(actual.B) << "," << int(actual.A)
               << ") expected (" << int(expected.R) << "," << int(expected.G) << "," << int(expected.B) << ","
               << int(expected.A) << ")";
    return ::testing::AssertionSuccess();
}

inline fw::Color PixelAt(const std::vector<fw::Color>& pixels, int width, int x, int y) {
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

}  // namespace fwtest
