// The game's own start-up and frame loop, headless: how long the shared content takes to be
// loaded after start, and what one frame on the title screen costs (update, draw and present,
// with glFinish so the rasteriser's work is inside the measurement).
// Run with SDL_VIDEODRIVER=offscreen for a headless machine.
#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "BenchDocuments.h"
#include "BenchFrame.h"
#include "SmokeRun.h"
#include "fw/RunOptions.h"
#include "shell/MainGame.h"
#include "ui/TitleScreen.h"

namespace {
namespace title_frame_bench {

struct Session {
    std::unique_ptr<game::MainGame> Game;
    double ContentMilliseconds = 0.0;
    double ThreadStartMilliseconds = 0.0;
    int ContentFrame = 0;
};

// One game for the whole run: start it, step until the content thread is done and the title is
// fully faded in.
Session& Shared() {
    static Session s = [] {
        Session out;
        bench::UseOwnDocumentsFolder();
        const auto start = std::chrono::steady_clock::now();
        out.Game = std::make_unique<game::MainGame>();
        fw::RunOptions options;
        options.Headless = true;
        if (!out.Game->Start(options)) return out;
        auto since = [&start] {
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        };
        // The content thread starts in the splash screen's 201st update.
        while (out.Game->FrameNumber() < 200) out.Game->Step();
        out.ThreadStartMilliseconds = since();
        while (!game::MainGame::ContentLoaded && out.Game->FrameNumber() < 100000) out.Game->Step();
        out.ContentMilliseconds = since();
        out.ContentFrame = static_cast<int>(out.Game->FrameNumber());
        while ((dynamic_cast<game::TitleScreen*>(out.Game->CurrentScreen.get()) == nullptr ||
                game::MainGame::FadeAlpha > 0 || game::MainGame::LevelLoading) &&
               out.Game->FrameNumber() < 100000)
            out.Game->Step();
        return out;
    }();
    return s;
}

void BM_ContentLoadedAfterStart(benchmark::State& state) {
    Session& s = Shared();
    for (auto _ : state) benchmark::DoNotOptimize(s.ContentMilliseconds);
    state.counters["content_ms"] = s.ContentMilliseconds;
    state.counters["content_frame"] = s.ContentFrame;
    state.counters["thread_start_ms"] = s.ThreadStartMilliseconds;
}
BENCHMARK(BM_ContentLoadedAfterStart)->Iterations(1);

void BM_TitleScreenFrame(benchmark::State& state) {
    Session& s = Shared();
    if (!s.Game) {
        state.SkipWithError("the game did not start");
        return;
    }
    double total = 0.0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        s.Game->Step();
        glFinish();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    const double perFrame = total / static_cast<double>(state.iterations());
    state.counters["frame_ms"] = perFrame;
    state.counters["share_of_16.7ms"] = perFrame / bench::FrameMilliseconds;
}
BENCHMARK(BM_TitleScreenFrame)->Unit(benchmark::kMillisecond)->Iterations(bench::Frames(600));

}  // namespace title_frame_bench
}  // namespace
