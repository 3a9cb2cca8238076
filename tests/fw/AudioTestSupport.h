// Shared by the audio tests: a temporary content folder, tiny WAV files, log capture and a
// switch between a real (dummy-driver) device and no device at all.
#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "fw/AudioSystem.h"
#include "fw/Log.h"
#include "fw/Storage.h"

namespace audiotest {

// A mono 16-bit PCM WAV of the given length: a quiet square wave so it is not all zeros.
inline std::vector<uint8_t> MakeWav(int milliseconds, int rate = 22050) {
    const uint32_t samples = static_cast<uint32_t>(rate) * static_cast<uint32_t>(milliseconds) / 1000;
    const uint32_t dataBytes = samples * 2;
    std::vector<uint8_t> b;
    auto text = [&](const char* s) { b.insert(b.end(), s, s + 4); };
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 8));
    };
    text("RIFF");
    u32(36 + dataBytes);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    text("data");
    u32(dataBytes);
    for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>((i / 50) % 2 ? 2000 : -2000));
    return b;
}

// Waits up to the timeout for the condition.
inline bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 4000) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture() {
        fw::Log::SetQuiet(true);
        fw::Log::SetSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(mutex_);
            lines_.push_back(line);
        });
    }
    ~LogCapture() {
        fw::Log::SetSink(nullptr);
        fw::Log::SetQuiet(false);
    }
    std::vector<std::string> Lines() {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }
    int CountContaining(const std::string& part) {
        int n = 0;
        for (const auto& l : Lines()) n += l.find(part) != std::string::npos;
        return n;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

// A fresh content folder per test.
class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Tests never sound on the machine's speakers, whatever the environment says.
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("ember-audio-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        fw::AudioSystem::Shutdown();
        std::filesystem::remove_all(dir_);
    }

    std::string P(const std::string& name) const { return (dir_ / name).string(); }
    void Write(const std::string& name, const std::string& text) const {
        ASSERT_TRUE(fw::Storage::WriteAllBytes(P(name), std::vector<uint8_t>(text.begin(), text.end())));
    }
    void WriteWav(const std::string& name, int milliseconds) const {
        ASSERT_TRUE(fw::Storage::WriteAllBytes(P(name), MakeWav(milliseconds)));
    }

    // Closes the device and makes the next open fail, as on a machine without sound.
    static void ForceNoDevice() {
        fw::AudioSystem::Shutdown();
        const char* old = std::getenv("SDL_AUDIODRIVER");
        std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
        ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        EXPECT_FALSE(fw::AudioSystem::Open());
        if (saved)
            ::setenv("SDL_AUDIODRIVER", saved->c_str(), 1);
        else
            ::unsetenv("SDL_AUDIODRIVER");
    }

    std::filesystem::path dir_;
};

}  // namespace audiotest
