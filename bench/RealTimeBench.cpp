// The game's own real-time loop, headless, standing in the start room for a few seconds: updates and
// drawn frames a second and the p99 of the interval between two draws. Run it pinned to two cores
// (`taskset -c 0,1`) to see what a small machine draws. Its own process: it makes its own game.
#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchDocuments.h"
#include "fw/RunOptions.h"
#include "gameplay/GameplayScreen.h"
#include "shell/MainGame.h"
#include "ui/TitleScreen.h"

namespace RealTimeBenchFile {
namespace {

constexpr double MeasuredSeconds = 5.0;
constexpr double StartLimitSeconds = 60.0;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The game with a count of its updates and draws once play has settled; it ends itself when done.
class CountingGame : public game::MainGame {
public:
    void Update(const fw::GameTime& time) override {
        MainGame::Update(time);
        const auto now = Clock::now();
        if (Seconds(now - made_) > StartLimitSeconds && !measuring_) Exit();
        if (!measuring_) {
            if (!askedNewGame_ && dynamic_cast<game::TitleScreen*>(CurrentScreen.get()) && Settled()) {
                game::TitleScreen::Instance(this)->StartNewGame();
                askedNewGame_ = true;
            }
            if (askedNewGame_ && dynamic_cast<game::GameplayScreen*>(CurrentScreen.get()) && Settled()) {
                measuring_ = true;
                start_ = now;
            }
            return;
        }
        ++updates;
        if (Seconds(now - start_) >= MeasuredSeconds) {
            elapsed = Seconds(now - start_);
            Exit();
        }
    }
    void Draw(const fw::GameTime& time) override {
        MainGame::Draw(time);
        if (!measuring_) return;
        const auto now = Clock::now();
        if (draws > 0) intervals.push_back(Seconds(now - lastDraw_) * 1000.0);
        lastDraw_ = now;
        ++draws;
    }

    int updates = 0;
    int draws = 0;
    double elapsed = 0.0;
    std::vector<double> intervals;

private:
    static bool Settled() {
        return !game::MainGame::LevelLoading && !game::MainGame::SwitchPending && game::MainGame::FadeAlpha == 0;
    }

    Clock::time_point made_ = Clock::now();
    Clock::time_point start_;
    Clock::time_point lastDraw_;
    bool askedNewGame_ = false;
    bool measuring_ = false;
};

void BM_RealTimeDrawRate(benchmark::State& state) {
    bench::UseOwnDocumentsFolder();
    for (auto _ : state) {
        CountingGame g;
        fw::RunOptions options;
        options.Headless = true;  // no frame limit: the real-time loop
        g.Run(options);
        if (g.elapsed <= 0.0) {
            state.SkipWithError("play did not begin");
            return;
        }
        std::vector<double> intervals = g.intervals;
        std::sort(intervals.begin(), intervals.end());
        const double p99 =
            intervals.empty() ? 0.0 : intervals[std::min(intervals.size() - 1, intervals.size() * 99 / 100)];
        state.counters["updates_per_s"] = g.updates / g.elapsed;
        state.counters["draws_per_s"] = g.draws / g.elapsed;
        state.counters["draw_interval_p99_ms"] = p99;
    }
}
BENCHMARK(BM_RealTimeDrawRate)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace RealTimeBenchFile
