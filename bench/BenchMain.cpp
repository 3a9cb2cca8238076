// The benchmarks' entry: Google Benchmark's usual console output, then the scenes that report frame
// figures (median, p99, fill floor) once more as one table, the real-time loop's draw rates as
// another, and an exit code other than 0 when any benchmark stopped with an error (a scene that
// could not be reached fails `make bench`).
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchFrame.h"

namespace {
namespace bench_main {

constexpr double P99Limit = 25.0;
constexpr double FloorRatioLimit = 1.25;
// A real-time loop keeps 60 frames a second when it draws this many (the clock's rounding aside).
constexpr double DrawRateLimit = 59.5;

struct TableRow {
    std::string Scene;
    std::map<std::string, double> Figures;
};

class TableReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) {
                failed.push_back(run.benchmark_name() + ": " + run.error_message);
                continue;
            }
            TableRow row{run.benchmark_name(), {}};
            for (const auto& [name, counter] : run.counters) row.Figures[name] = counter.value;
            if (run.counters.count("fill_floor_ms") != 0) rows.push_back(row);
            if (run.counters.count("draws_per_s") != 0) drawRates.push_back(row);
        }
    }

    // One line a scene: frame median and p99, their share of a 60 Hz frame, the fill floor (the
    // frame's shaded fragments and clears, each priced by a pass of its kind) and the frames over
    // their own floors; "yes" when the scene keeps 60 frames a second (median within 16.7 ms, p99
    // within 25, the median frame within 1.25x its floor). Then the real-time loops: draws a second and the p99 of a draw's interval.
    void PrintTables() const {
        PrintFrameTable();
        PrintDrawRateTable();
    }

    std::vector<std::string> failed;

private:
    void PrintDrawRateTable() const {
        if (drawRates.empty()) return;
        std::printf("\n%-44s %11s %9s %10s %6s\n", "real-time loop", "draws_per_s", "p99_ms", "picture", "60fps");
        for (const TableRow& row : drawRates) {
            const double rate = Figure(row, "draws_per_s");
            const double p99 = Figure(row, "draw_interval_p99_ms");
            const std::string picture = std::to_string(static_cast<int>(Figure(row, "picture_width"))) + "x" +
                                        std::to_string(static_cast<int>(Figure(row, "picture_height")));
            std::printf("%-44s %11.1f %9.2f %10s %6s\n", row.Scene.c_str(), rate, p99, picture.c_str(),
                        rate >= DrawRateLimit && p99 <= P99Limit ? "yes" : "no");
        }
        std::fflush(stdout);
    }

    void PrintFrameTable() const {
        if (rows.empty()) return;
        std::printf("\n%-52s %9s %9s %7s %10s %7s %9s %8s %6s\n", "scene", "median_ms", "p99_ms", "share", "floor_ms",
                    "x_floor", "med/floor", "sprites", "60fps");
        for (const TableRow& row : rows) {
            const double median = Figure(row, "median_ms");
            const double p99 = Figure(row, "p99_ms");
            const double floor = Figure(row, "fill_floor_ms");
            // x_floor: the median frame over its own floor; med/floor: the two medians' ratio.
            const double ratio = Figure(row, "frame_over_floor");
            const double medians = floor > 0.0 ? median / floor : 0.0;
            const bool keeps =
                median <= bench::FrameMilliseconds && p99 <= P99Limit && floor > 0.0 && ratio <= FloorRatioLimit;
            std::printf("%-52s %9.2f %9.2f %7.2f %10.2f %7.2f %9.2f %8.0f %6s\n", row.Scene.c_str(), median, p99,
                        median / bench::FrameMilliseconds, floor, ratio, medians, Figure(row, "sprites_per_frame"),
                        floor > 0.0 ? (keeps ? "yes" : "no") : "-");
        }
        std::fflush(stdout);
    }

    static double Figure(const TableRow& row, const std::string& name) {
        const auto it = row.Figures.find(name);
        return it == row.Figures.end() ? 0.0 : it->second;
    }

    std::vector<TableRow> rows;
    std::vector<TableRow> drawRates;
};

}  // namespace bench_main
}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench_main::TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTables();
    benchmark::Shutdown();
    for (const std::string& failure : reporter.failed) std::printf("bench failed: %s\n", failure.c_str());
    return reporter.failed.empty() ? 0 : 1;
}
