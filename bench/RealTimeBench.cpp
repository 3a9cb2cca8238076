// The game's own real-time loop for a few seconds: updates and drawn frames a second and the p99 of
// the interval between two frames' ends (swapped, or headless drawn). Headless standing in the start
// room, and in a window (on the display in DISPLAY, a virtual one where there is no screen) standing
// there, in the wyrm fight and on the title's main menu. Each enters its room from the title as a player's continue does
// (bench/RoomEntry.h), and fails when the game does not take play there; the headless scene and the
// wyrm fight in a window also fail on long frames (a p99 over 25 ms).
// Run it pinned to two cores (`taskset -c 0,1`) to see what a small machine draws. Each scene in a
// process of its own: it makes its own game.
#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchDocuments.h"
#include "FightScript.h"
#include "RoomEntry.h"
#include "SmokeRun.h"
#include "fw/GraphicsDevice.h"
#include "fw/RunOptions.h"
#include "gameplay/GameplayScreen.h"
#include "names/LevelNames.h"
#include "shell/MainGame.h"
#include "ui/TitleScreen.h"

namespace {
namespace real_time_bench {

// Seconds measured once play has begun (a smoke run's few frames), and the longest wait for it.
const double MeasuredSeconds = bench::SmokeRun() ? 0.25 : 5.0;
constexpr double StartLimitSeconds = 60.0;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// A smoke run's loop keeps a clock this many times as fast as the wall's: the same loop, catching up
// as it does when drawing is slow, through the title's fade, the flight and the fade-in in a fraction
// of their seconds.
constexpr int64_t SmokeClockSpeed = 8;

void RunFastInSmokeRun(fw::Game& g) {
    if (!bench::SmokeRun()) return;
    const Clock::time_point start = Clock::now();
    g.SetClock(
        [start] {
            return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count() * SmokeClockSpeed;
        },
        [](int64_t ns) { std::this_thread::sleep_for(std::chrono::nanoseconds(ns / SmokeClockSpeed)); });
}

// The p99 of a draw's interval that keeps 60 frames a second: a scene that fails on a long frame fails
// over it.
constexpr double LongFrameMs = 25.0;

// A scene of the real-time loop: the room it stands in (none: the title's main menu, once faded in),
// the fight played there (none: standing), and whether its long frames fail it.
struct LoopScene {
    std::string Room;
    std::optional<bench::Fight> Fight;
    bool FailsOnLongFrame = false;
};

// The game with a count of its updates and draws once play has settled in the scene's room (with the
// fight's script before each update, when there is one); it ends itself when done, or when it could
// not take play into the room (Failure says why).
class CountingGame : public game::MainGame {
public:
    explicit CountingGame(LoopScene scene) : scene_(std::move(scene)) {
        if (scene_.Fight) script_.emplace(*scene_.Fight);
    }

    void Update(const fw::GameTime& time) override {
        if (measuring_ && script_) (*script_)();
        MainGame::Update(time);
        const auto now = Clock::now();
        if (!measuring_) {
            if (Seconds(now - made_) > StartLimitSeconds) Fail("play did not begin in the room in time");
            if (Failure.empty()) Prepare(now);
            return;
        }
        ++updates;
        if (Seconds(now - start_) >= MeasuredSeconds) {
            elapsed = Seconds(now - start_);
            Exit();
        }
    }
    // A draw counts once its frame has ended (swapped, or headless drawn), when a player would see it.
    void FrameEnded() override {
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
    std::string Failure;

private:
    enum class Step { AtTitle, Continuing, ByEntry, Measuring };

    void Fail(const std::string& why) {
        if (Failure.empty()) Failure = why;
        Exit();
    }

    // The scene's room continued from the title, then (for a fight) entered again by the fight's entry;
    // measuring starts once play has begun there.
    void Prepare(Clock::time_point now) {
        if (step_ == Step::AtTitle) {
            if (!dynamic_cast<game::TitleScreen*>(CurrentScreen.get()) || !bench::PlaySettled()) return;
            if (scene_.Room.empty()) return StartMeasuring(now);
            std::string why;
            if (!bench::StartEntering(*this, scene_.Room, why)) return Fail(why);
            step_ = Step::Continuing;
            return;
        }
        // Refused, play stands where it stood once the load is done; reached, it begins after the
        // flight and the fade.
        if (!bench::LoadDone()) return;
        if (!bench::InRoom(scene_.Room) || !dynamic_cast<game::GameplayScreen*>(CurrentScreen.get()))
            return Fail("the game did not reach the room (it stands in \"" + CurrentLevelName() + "\")");
        if (!bench::PlaySettled()) return;
        if (step_ == Step::Continuing && scene_.Fight && scene_.Fight->Entry != 0) {
            bench::AskForLevel(scene_.Room, scene_.Fight->Entry);
            step_ = Step::ByEntry;
            return;
        }
        StartMeasuring(now);
    }

    void StartMeasuring(Clock::time_point now) {
        step_ = Step::Measuring;
        measuring_ = true;
        start_ = now;
    }

    LoopScene scene_;
    std::optional<bench::FightScript> script_;
    Clock::time_point made_ = Clock::now();
    Clock::time_point start_;
    Clock::time_point lastDraw_;
    Step step_ = Step::AtTitle;
    bool measuring_ = false;
};

void RunRealTime(benchmark::State& state, bool windowed, const LoopScene& scene) {
    bench::UseOwnDocumentsFolder();
    for (auto _ : state) {
        CountingGame g(scene);
        RunFastInSmokeRun(g);
        fw::RunOptions options;
        // No frame limit: the real-time loop.
        options.Headless = !windowed;
        options.Windowed = windowed;
        g.Run(options);
        if (!g.Failure.empty()) {
            state.SkipWithError(g.Failure.c_str());
            return;
        }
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
        state.counters["draw_interval_max_ms"] = intervals.empty() ? 0.0 : intervals.back();
        // The next two longest: a few slow frames apart from the rest (the first draws of a kind) show
        // here, beside the p99 they are too few to move.
        const auto longest = [&](size_t rank) {
            return intervals.size() > rank ? intervals[intervals.size() - 1 - rank] : 0.0;
        };
        state.counters["draw_interval_2nd_ms"] = longest(1);
        state.counters["draw_interval_3rd_ms"] = longest(2);
        state.counters["picture_width"] = g.pictureSize.X;
        state.counters["picture_height"] = g.pictureSize.Y;
        // A smoke run's few frames tell nothing of their pace.
        if (scene.FailsOnLongFrame && !bench::SmokeRun() && p99 > LongFrameMs) {
            const std::string why = "long frames: the p99 of a draw's interval is " + std::to_string(p99) +
                                    " ms, over " + std::to_string(LongFrameMs) + " ms";
            state.SkipWithError(why.c_str());
        }
    }
}

// Headless, the start room continued: its slot stands the player by the fire, whose glow comes and
// goes, so that frames which read no render target follow frames which do.
const LoopScene ContinuedStanding{game::levelname::LevelNameStart, std::nullopt, true};
const LoopScene Standing{game::levelname::LevelNameStart, std::nullopt};
// In a window, the wyrm fight: its falling debris heaps hundreds of small turned pieces on one another.
const LoopScene WyrmFight{bench::WyrmFight.Room, bench::WyrmFight, true};
const LoopScene Title{"", std::nullopt};

void BM_RealTimeDrawRate(benchmark::State& state) { RunRealTime(state, false, ContinuedStanding); }
BENCHMARK(BM_RealTimeDrawRate)->Unit(benchmark::kSecond)->Iterations(1);

void BM_RealTimeWindowStanding(benchmark::State& state) { RunRealTime(state, true, Standing); }
BENCHMARK(BM_RealTimeWindowStanding)->Unit(benchmark::kSecond)->Iterations(1);

void BM_RealTimeWindowWyrmFight(benchmark::State& state) { RunRealTime(state, true, WyrmFight); }
BENCHMARK(BM_RealTimeWindowWyrmFight)->Unit(benchmark::kSecond)->Iterations(1);

void BM_RealTimeWindowTitle(benchmark::State& state) { RunRealTime(state, true, Title); }
BENCHMARK(BM_RealTimeWindowTitle)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace real_time_bench
}  // namespace
