// One gameplay frame on the largest demo level, headless: the update and the draw (with glFinish so
// the rasteriser's work is inside the measurement) timed apart, and the sprites drawn per frame.
// Run with SDL_VIDEODRIVER=offscreen for a headless machine.
#include <chrono>
#include <memory>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "fw/GameTime.h"
#include "fw/RunOptions.h"
#include "fw/SpriteBatch.h"
#include "gameplay/GameplayScreen.h"
#include "level/Level.h"
#include "shell/Camera.h"
#include "shell/MainGame.h"
#include "ui/TitleScreen.h"

namespace {

constexpr double FrameMilliseconds = 1000.0 / 60.0;

// One game for the run: start it, start a new game from the title, then change to the big level.
game::MainGame* Started() {
    static std::unique_ptr<game::MainGame> game = [] {
        auto g = std::make_unique<game::MainGame>();
        fw::RunOptions options;
        options.Headless = true;
        if (!g->Start(options)) return std::unique_ptr<game::MainGame>();
        auto stepUntil = [&g](auto done) {
            while (!done() && g->FrameNumber() < 100000) g->Step();
        };
        stepUntil([&] {
            return dynamic_cast<game::TitleScreen*>(g->CurrentScreen.get()) && !game::MainGame::LevelLoading &&
                   game::MainGame::FadeAlpha == 0;
        });
        game::TitleScreen::Instance(g.get())->StartNewGame();
        stepUntil([&] {
            return dynamic_cast<game::GameplayScreen*>(g->CurrentScreen.get()) && !game::MainGame::LevelLoading &&
                   !game::MainGame::SwitchPending && game::MainGame::FadeAlpha == 0;
        });
        game::MainGame::NextLevelName = "mossy_steps.tmx";
        game::MainGame::NextEntryId = 0;
        game::MainGame::SwitchPending = true;
        g->Step();
        stepUntil([&] {
            return !game::MainGame::LevelLoading && !game::MainGame::SwitchPending && game::MainGame::FadeAlpha == 0;
        });
        return g;
    }();
    return game.get();
}

void BM_GameplayFrameMossySteps(benchmark::State& state) {
    game::MainGame* g = Started();
    if (!g || !game::MainGame::CurrentLevel || !game::MainGame::Batch) {
        state.SkipWithError("the game did not reach the level");
        return;
    }
    auto screen = game::GameplayScreen::Instance(g);
    fw::GameTime time;
    time.ElapsedGameTime = fw::TimeSpan::FromMilliseconds(16);
    double update = 0.0;
    double draw = 0.0;
    double sprites = 0.0;
    fw::SpriteBatch& batch = *game::MainGame::Batch;
    batch.SetRecording(true);  // the sprite count comes from the recorded draws
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        screen->Update(time);
        const auto t1 = std::chrono::steady_clock::now();
        batch.ClearRecorded();
        screen->Draw(batch);
        glFinish();
        const auto t2 = std::chrono::steady_clock::now();
        sprites += static_cast<double>(batch.Recorded().size());
        update += std::chrono::duration<double, std::milli>(t1 - t0).count();
        draw += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["update_ms"] = update / n;
    state.counters["draw_ms"] = draw / n;
    state.counters["update_share_of_16.7ms"] = update / n / FrameMilliseconds;
    state.counters["draw_share_of_16.7ms"] = draw / n / FrameMilliseconds;
    state.counters["sprites_per_frame"] = sprites / n;
}
BENCHMARK(BM_GameplayFrameMossySteps)->Unit(benchmark::kMillisecond)->Iterations(600);

// Reading and building the largest demo level from its file (what the loading thread does before
// placing the player).
void BM_ReadLargestLevel(benchmark::State& state) {
    if (!Started()) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (auto _ : state) {
        auto level = game::Level::Load("mossy_steps.tmx");
        if (!level) {
            state.SkipWithError("the level did not load");
            return;
        }
        benchmark::DoNotOptimize(level.get());
    }
}
BENCHMARK(BM_ReadLargestLevel)->Unit(benchmark::kMillisecond)->Iterations(20);

// The tile layers alone for one frame at the player's view, sent and finished on the GPU.
void BM_DrawTileLayersMossySteps(benchmark::State& state) {
    game::MainGame* g = Started();
    game::Level* level = game::MainGame::CurrentLevel.get();
    if (!g || !level || !game::MainGame::Batch || !game::MainGame::CameraInstance) {
        state.SkipWithError("the game did not reach the level");
        return;
    }
    fw::SpriteBatch& batch = *game::MainGame::Batch;
    batch.SetRecording(true);  // the sprite count comes from the recorded draws
    double sprites = 0.0;
    for (auto _ : state) {
        batch.ClearRecorded();
        batch.Begin(fw::SpriteSortMode::FrontToBack, fw::BlendState::AlphaBlend, fw::SamplerState::PointClamp,
                    fw::DepthStencilState::Default, fw::RasterizerState::CullCounterClockwise, nullptr,
                    game::MainGame::CameraInstance->GetTransform());
        level->DrawTiles(batch);
        batch.End();
        glFinish();
        sprites += static_cast<double>(batch.Recorded().size());
    }
    state.counters["sprites_per_frame"] = sprites / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DrawTileLayersMossySteps)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
