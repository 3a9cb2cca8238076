// The game's own real-time loop for a few seconds: updates and drawn frames a second and the p99 of
// the interval between two draws. Headless standing in the start room, and in a window (on the
// display in DISPLAY, a virtual one where there is no screen) standing there and in the wyrm fight.
// Run it pinned to two cores (`taskset -c 0,1`) to see what a small machine draws. Each scene in a
// process of its own: it makes its own game.
#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchDocuments.h"
#include "FightScript.h"
#include "fw/GraphicsDevice.h"
#include "fw/RunOptions.h"
#include "gameplay/GameplayScreen.h"
#include "shell/MainGame.h"
#include "ui/TitleScreen.h"

namespace {

constexpr double MeasuredSeconds = 5.0;
constexpr double StartLimitSeconds = 60.0;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The game with a count of its updates and draws once play has settled (in the fight's room, when
// there is one, with the fight's script before each update); it ends itself when done.
class CountingGame : public game::MainGame {
public:
    explicit CountingGame(std::optional<bench::Fight> fight) : fight_(fight) {
        if (fight_) script_.emplace(*fight_);
    }

    void Update(const fw::GameTime& time) override {
        if (measuring_ && script_) (*script_)();
        MainGame::Update(time);
        const auto now = Clock::now();
        if (Seconds(now - made_) > StartLimitSeconds && !measuring_) Exit();
        if (!measuring_) {
            Prepare(now);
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
        if (Device()) pictureSize = {Device()->BackBufferWidth(), Device()->BackBufferHeight()};
    }

    int updates = 0;
    int draws = 0;
    fw::Point pictureSize;
    double elapsed = 0.0;
    std::vector<double> intervals;

private:
    static bool Settled() {
        return !game::MainGame::LevelLoading && !game::MainGame::SwitchPending && game::MainGame::FadeAlpha == 0;
    }

    // A new game from the title, then the fight's room; measuring starts once play has settled.
    void Prepare(Clock::time_point now) {
        if (!askedNewGame_ && dynamic_cast<game::TitleScreen*>(CurrentScreen.get()) && Settled()) {
            game::TitleScreen::Instance(this)->StartNewGame();
            askedNewGame_ = true;
            return;
        }
        if (!askedNewGame_ || !dynamic_cast<game::GameplayScreen*>(CurrentScreen.get()) || !Settled()) return;
        if (fight_ && !askedRoom_) {
            askedRoom_ = true;
            game::MainGame::NextLevelName = fight_->Room;
            game::MainGame::NextEntryId = fight_->Entry;
            game::MainGame::SwitchPending = true;
            return;
        }
        measuring_ = true;
        start_ = now;
    }

    std::optional<bench::Fight> fight_;
    std::optional<bench::FightScript> script_;
    Clock::time_point made_ = Clock::now();
    Clock::time_point start_;
    Clock::time_point lastDraw_;
    bool askedNewGame_ = false;
    bool askedRoom_ = false;
    bool measuring_ = false;
};

void RunRealTime(benchmark::State& state, bool windowed, std::optional<bench::Fight> fight) {
    bench::UseOwnDocumentsFolder();
    for (auto _ : state) {
        CountingGame g(fight);
        fw::RunOptions options;
        // No frame limit: the real-time loop.
        options.Headless = !windowed;
        options.Windowed = windowed;
        g.Run(options);
        if (g.elapsed <= 0.0) {
            state.SkipWithError(windowed ? "play did not begin in a window (is there a display?)"
                                         : "play did not begin");
            return;
        }
        std::vector<double> intervals = g.intervals;
        std::sort(intervals.begin(), intervals.end());
        const double p99 =
            intervals.empty() ? 0.0 : intervals[std::min(intervals.size() - 1, intervals.size() * 99 / 100)];
        state.counters["updates_per_s"] = g.updates / g.elapsed;
        state.counters["draws_per_s"] = g.draws / g.elapsed;
        state.counters["draw_interval_p99_ms"] = p99;
        state.counters["picture_width"] = g.pictureSize.X;
        state.counters["picture_height"] = g.pictureSize.Y;
    }
}

void BM_RealTimeDrawRate(benchmark::State& state) { RunRealTime(state, false, std::nullopt); }
BENCHMARK(BM_RealTimeDrawRate)->Unit(benchmark::kSecond)->Iterations(1);

void BM_RealTimeWindowStanding(benchmark::State& state) { RunRealTime(state, true, std::nullopt); }
BENCHMARK(BM_RealTimeWindowStanding)->Unit(benchmark::kSecond)->Iterations(1);

void BM_RealTimeWindowWyrmFight(benchmark::State& state) { RunRealTime(state, true, bench::WyrmFight); }
BENCHMARK(BM_RealTimeWindowWyrmFight)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
