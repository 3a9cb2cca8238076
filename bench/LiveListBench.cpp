// The live lists' walk (update every entry, remove the dead) at 100, 1,000 and 10,000 entries with a
// tenth of them dying in the pass, as the busiest particle showers do; the cost per entry should not
// grow with the list.
#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "SmokeRun.h"
#include "gameplay/LiveList.h"

namespace {
namespace live_list_bench {

struct Entry {
    bool Alive = true;
    int Steps = 0;
};

void BM_LiveListWalk(benchmark::State& state) {
    const size_t count = static_cast<size_t>(state.range(0));
    std::vector<std::shared_ptr<Entry>> list;
    for (size_t i = 0; i < count; ++i) list.push_back(std::make_shared<Entry>());
    size_t removed = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        size_t seen = 0;
        const auto t0 = std::chrono::steady_clock::now();
        game::WalkAndPrune(
            list,
            [&seen](Entry& e) {
                ++e.Steps;
                if (++seen % 10 == 0) e.Alive = false;
            },
            [](const Entry& e) { return !e.Alive; });
        const double pass = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(pass);
        seconds += pass;
        removed += count - list.size();
        while (list.size() < count) list.push_back(std::make_shared<Entry>());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["removed_per_pass"] = static_cast<double>(removed) / n;
    state.counters["ns_per_entry"] = seconds * 1e9 / (static_cast<double>(count) * n);
    state.counters["pass_share_of_16.7ms"] = seconds * 1e3 / n / (1000.0 / 60.0);
}
BENCHMARK(BM_LiveListWalk)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Apply(bench::FewInSmokeRun);

}  // namespace live_list_bench
}  // namespace
