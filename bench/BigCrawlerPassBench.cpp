// The foe pass with 50 big crawlers alive, headless: every crawler's update in a 30 x 20 room of
// floors, walls, a roof and free-standing blocks they circle, with the player standing where the
// floor crawlers turn on him and the roof crawlers drop on him. What the crawlers made this frame
// (shots, smoke, fragments) is cleared afterwards and a crawler that left is put back, outside the
// timing. Per frame.
#include <chrono>
#include <memory>
#include <random>

#include <benchmark/benchmark.h>

#include "BenchFrame.h"
#include "SmokeRun.h"
#include "combat/TextureRegistry.h"
#include "enemies/contact/BigCrawler.h"
#include "fw/GameTime.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "shell/MainGame.h"

namespace {
using game::MainGame;

namespace big_crawler_pass_bench {

constexpr size_t Count = 50;
constexpr int Columns = 30;
constexpr int Rows = 20;
constexpr int FloorRow = 18;
constexpr int RoofRow = 1;

void BuildRoom() {
    MainGame::ResetSharedState();
    MainGame::TextureRegistryInstance = std::make_shared<game::TextureRegistry>();
    auto level = std::make_shared<game::Level>();
    level->Collision = game::CollisionGrid(Rows, Columns);
    auto solid = [&](int r, int c) { level->Collision.Set(r, c, game::collision::Solid); };
    for (int c = 0; c < Columns; ++c) {
        solid(FloorRow, c);
        solid(FloorRow + 1, c);
        solid(0, c);
        solid(RoofRow, c);
    }
    for (int r = 0; r < Rows; ++r) {
        solid(r, 0);
        solid(r, Columns - 1);
    }
    // Blocks two cells square in a loose grid, for the crawlers to circle.
    for (int r = 5; r < FloorRow - 2; r += 5)
        for (int c = 4; c < Columns - 4; c += 6) {
            solid(r, c);
            solid(r, c + 1);
            solid(r + 1, c);
            solid(r + 1, c + 1);
        }
    level->PlayfieldWidth = Columns;
    level->PlayfieldHeight = Rows;
    MainGame::CurrentLevel = level;
    auto player = std::make_shared<game::Player>();
    player->Position = {Columns * 32.0f, FloorRow * 64.0f - 64.0f};
    MainGame::PlayerInstance = player;
    MainGame::CameraInstance = std::make_shared<game::Camera>(nullptr);
    MainGame::CameraInstance->Position = {Columns * 32.0f, Rows * 32.0f};
    MainGame::CameraInstance->View = fw::Rectangle(0, 0, Columns * 64, Rows * 64);
}

// A crawler on the floor, on the roof or on top of a block, either sense.
std::shared_ptr<game::BigCrawler> NewCrawler(size_t index, std::mt19937& random) {
    std::uniform_int_distribution<int> column(3, Columns - 4);
    const int facing = index % 2 == 0 ? 1 : -1;
    const float x = static_cast<float>(column(random) * 64 + 32);
    std::shared_ptr<game::BigCrawler> crawler;
    switch (index % 3) {
        case 0:  // floor
            crawler = std::make_shared<game::BigCrawler>(fw::Vector2(x, FloorRow * 64.0f - 32.0f), facing,
                                                         fw::Vector2(1.5f * static_cast<float>(facing), 0.0f));
            break;
        case 1:  // roof: clockwise there runs left
            crawler = std::make_shared<game::BigCrawler>(fw::Vector2(x, (RoofRow + 1) * 64.0f + 32.0f), facing,
                                                         fw::Vector2(-1.5f * static_cast<float>(facing), 0.0f));
            crawler->SurfaceAngle = fw::Pi;
            break;
        default: {  // on top of a block
            const int blockColumn = 4 + 6 * static_cast<int>(index % 4);
            crawler = std::make_shared<game::BigCrawler>(fw::Vector2(blockColumn * 64.0f + 64.0f, 5 * 64.0f - 32.0f),
                                                         facing, fw::Vector2(1.5f * static_cast<float>(facing), 0.0f));
        }
    }
    return crawler;
}

void BM_BigCrawlerPass_Update(benchmark::State& state) {
    BuildRoom();
    std::mt19937 random(158u);
    MainGame::SharedRandom.Seed(158);
    auto& foes = MainGame::CurrentLevel->Foes;
    for (size_t i = 0; i < Count; ++i) foes.push_back(NewCrawler(i, random));
    fw::GameTime time;
    time.ElapsedGameTime = fw::TimeSpan::FromMilliseconds(16);
    double totalMs = 0.0;
    double replaced = 0.0;
    double dropping = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (size_t i = 0; i < foes.size(); ++i) {
            if (foes[i]->Alive) foes[i]->Update(time);
        }
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        for (size_t i = 0; i < foes.size(); ++i) {
            auto* crawler = static_cast<game::BigCrawler*>(foes[i].get());
            if (crawler->Dropping) dropping += 1.0;
            if (crawler->Alive) continue;
            foes[i] = NewCrawler(i, random);
            replaced += 1.0;
        }
        MainGame::Projectiles.clear();
        MainGame::SmokeSources.clear();
        MainGame::Debris.clear();
        MainGame::Particles.clear();
        MainGame::Pickups.clear();
    }
    const double n = static_cast<double>(state.iterations());
    const double perFrame = totalMs / n;
    state.counters["ms_per_frame"] = perFrame;
    state.counters["frame_share"] = perFrame / bench::FrameMilliseconds;
    state.counters["replaced_per_frame"] = replaced / n;
    state.counters["dropping_per_frame"] = dropping / n;
}

BENCHMARK(BM_BigCrawlerPass_Update)->Unit(benchmark::kMillisecond)->Apply(bench::FewInSmokeRun);

}  // namespace big_crawler_pass_bench
}  // namespace
