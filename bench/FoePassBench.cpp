// The foe pass of the gameplay frame with 500 foes of one group of kinds alive in view, headless: the
// update pass (every foe's update; a foe that left is put back as a new one of its kind, and what the
// foes made this frame, shots, fragments, released foes, is cleared afterwards, outside the timing)
// and the draw pass (every foe into the world batch, sorted by depth, onto a 1280x720 target, with a
// one-pixel read so the rasteriser's work is inside the measurement), timed apart, per frame.
// Each group is its own pair of benchmarks (first: the first foe kinds; beams: the beam hall's kinds;
// second_half: every regular foe of the second half).
// Run from the source tree (the sheets come from content/) with SDL_VIDEODRIVER=offscreen.
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "BenchFrame.h"
#include "SmokeRun.h"
#include "combat/TextureRegistry.h"
#include "enemies/Enemy.h"
#include "fw/ContentManager.h"
#include "fw/GameTime.h"
#include "fw/GraphicsDevice.h"
#include "fw/RenderTarget2D.h"
#include "fw/SpriteBatch.h"
#include "fw/Window.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "shared/Camera.h"
#include "shell/MainGame.h"
#include "world/EnemyCatalog.h"

namespace {
namespace foe_pass_bench {

constexpr int Count = 500;
constexpr int Columns = 20;
constexpr int Rows = 12;
constexpr int FloorRow = 10;

using game::MainGame;
using KindList = std::vector<std::string>;

// The first foe kinds whose updates and drawing are the game's own, in equal shares: the nests, the
// gunners, the walkers, the column, the hammer and the shuttle.
const KindList& FirstKinds() {
    using namespace game::kind;
    static const KindList Kinds = {
        KindFlyerNest,      KindBobbingTurret, KindBigCannon,     KindSwayingColumn, KindShieldedWalker,
        KindWanderingDrone, KindLevelGunner,   KindShuttleHazard, KindSpawnerNest,   KindSweepHazard,
    };
    return Kinds;
}

// The beam hall's kinds in equal shares: the flyer launcher (its flyers are dropped after each frame),
// the segmented foe, the beam hoverer, the beam walker, the deflecting shooter and the hanging bomber.
const KindList& BeamHallKinds() {
    using namespace game::kind;
    static const KindList Kinds = {KindFlyerLauncher, KindSegmentedBouncer,  KindBeamHoverer,
                                   KindBeamWalker,    KindDeflectingShooter, KindHangingBomber};
    return Kinds;
}

// Every kind of the second half's regular foes in equal shares: the heavy gunner's twin, the beam
// hall's kinds, the lurker, the big crawler with its hive and hatch, the swarm foes and the gunners
// that release them, the carriers, the sentry and its vent, and the leaping splasher.
const KindList& SecondHalfKinds() {
    using namespace game::kind;
    static const KindList Kinds = {
        KindPatrollingHeavyGunner,
        KindFlyerLauncher,
        KindSegmentedBouncer,
        KindBeamHoverer,
        KindBeamWalker,
        KindDeflectingShooter,
        KindHangingBomber,
        KindLurker,
        KindBigCrawler,
        KindCrawlerHive,
        KindCrawlerHatch,
        KindSwarmHopper,
        KindDartingHornet,
        KindHoppingGunner,
        KindShieldGunner,
        KindDropPod,
        KindMortarCarrier,
        KindSentry,
        KindSentryVent,
        KindLeapingSplasher,
    };
    return Kinds;
}

// A headless device, the content's sheets, a 20 x 12 room with a floor, the player at its middle and
// the camera seeing all of it.
struct Scene {
    std::unique_ptr<fw::Window> window;
    std::unique_ptr<fw::GraphicsDevice> device;
    std::shared_ptr<fw::RenderTarget2D> target;
    std::unique_ptr<fw::SpriteBatch> batch;
    std::unique_ptr<fw::ContentManager> content;
};

Scene& SceneOnce() {
    static Scene* s = [] {
        auto* e = new Scene();
        fw::WindowOptions options;
        options.Title = "foe pass bench";
        options.Width = 320;
        options.Height = 180;
        options.Headless = true;
        e->window = fw::Window::Create(options);
        e->device = std::make_unique<fw::GraphicsDevice>(bench::TargetWidth, bench::TargetHeight);
        e->target =
            std::make_shared<fw::RenderTarget2D>(*e->device, bench::TargetWidth, bench::TargetHeight, "foes target");
        e->batch = std::make_unique<fw::SpriteBatch>(e->device.get());
        e->batch->SetRecording(false);
        e->content = std::make_unique<fw::ContentManager>(game::asset::AssetContentRoot);
        MainGame::ResetSharedState();
        MainGame::Content = e->content.get();
        MainGame::TextureRegistryInstance = std::make_shared<game::TextureRegistry>();
        MainGame::BlankTexture = e->content->LoadTexture(game::asset::AssetBlankTexture);
        auto level = std::make_shared<game::Level>();
        level->Collision = game::CollisionGrid(Rows, Columns);
        for (int c = 0; c < Columns; ++c) level->Collision.Set(FloorRow, c, game::collision::Solid);
        level->PlayfieldWidth = Columns;
        level->PlayfieldHeight = Rows;
        MainGame::CurrentLevel = level;
        auto player = std::make_shared<game::Player>();
        player->Position = {608.0f, 576.0f};
        MainGame::PlayerInstance = player;
        MainGame::CameraInstance = std::make_shared<game::Camera>(nullptr);
        MainGame::CameraInstance->Position = {bench::TargetWidth / 2.0f, bench::TargetHeight / 2.0f};
        MainGame::CameraInstance->View = fw::Rectangle(0, 0, bench::TargetWidth, bench::TargetHeight);
        return e;
    }();
    s->window->MakeCurrent();
    return *s;
}

// One foe of the kind somewhere in view: fliers anywhere above the floor, the rest standing on it.
std::shared_ptr<game::Enemy> NewFoe(const KindList& kinds, size_t index, std::mt19937& random) {
    const std::string& kind = kinds[index % kinds.size()];
    std::uniform_real_distribution<float> x(96.0f, bench::TargetWidth - 96.0f), y(96.0f, FloorRow * 64.0f - 96.0f);
    auto foe = game::EnemyCatalog::Create(kind);
    const fw::Vector2 at(x(random), y(random));
    foe->Position = foe->SpawnPosition = at;
    foe->PlacedFromFile();
    return foe;
}

// The level's foe list holds the 500 foes; anything the pass added is dropped after it.
void Fill(const KindList& kinds, std::mt19937& random) {
    SceneOnce();
    auto& foes = MainGame::CurrentLevel->Foes;
    foes.clear();
    MainGame::SharedRandom.Seed(2024);
    for (size_t i = 0; i < Count; ++i) foes.push_back(NewFoe(kinds, i, random));
}

// Answers how many foes had left and were replaced.
size_t ClearWhatTheFoesMade(const KindList& kinds, std::mt19937& random) {
    auto& foes = MainGame::CurrentLevel->Foes;
    foes.resize(Count);
    size_t replaced = 0;
    for (size_t i = 0; i < foes.size(); ++i) {
        if (foes[i]->Alive) continue;
        foes[i] = NewFoe(kinds, i, random);
        ++replaced;
    }
    MainGame::Projectiles.clear();
    MainGame::ThrownObjects.clear();
    MainGame::Debris.clear();
    MainGame::TimedEffects.clear();
    MainGame::Pickups.clear();
    MainGame::Particles.clear();
    return replaced;
}

void BM_FoePass_Update(benchmark::State& state, const KindList& (*group)()) {
    const KindList& kinds = group();
    std::mt19937 random(20240611u);
    Fill(kinds, random);
    fw::GameTime time;
    time.ElapsedGameTime = fw::TimeSpan::FromMilliseconds(16);
    double totalMs = 0.0;
    double replaced = 0.0;
    double shots = 0.0;
    auto& foes = MainGame::CurrentLevel->Foes;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (size_t i = 0; i < Count; ++i) {
            if (foes[i]->Alive) foes[i]->Update(time);
        }
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        shots += static_cast<double>(MainGame::Projectiles.size() + MainGame::ThrownObjects.size());
        replaced += static_cast<double>(ClearWhatTheFoesMade(kinds, random));
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["replaced_per_frame"] = replaced / n;
    state.counters["shots_per_frame"] = shots / n;
    bench::ReportPerFrame(state, totalMs);
}

// Every foe into the world batch, as the level pass draws it; the foes are run for a second first so
// their animations, lids and bursts show varied frames.
void BM_FoePass_Draw(benchmark::State& state, const KindList& (*group)()) {
    Scene& s = SceneOnce();
    const KindList& kinds = group();
    std::mt19937 random(7u);
    Fill(kinds, random);
    fw::GameTime time;
    time.ElapsedGameTime = fw::TimeSpan::FromMilliseconds(16);
    auto& foes = MainGame::CurrentLevel->Foes;
    for (int frame = 0; frame < 60; ++frame) {
        for (size_t i = 0; i < Count; ++i)
            if (foes[i]->Alive) foes[i]->Update(time);
        ClearWhatTheFoesMade(kinds, random);
    }
    double totalMs = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        s.device->SetRenderTarget(s.target);
        s.device->Clear(fw::Color::Black());
        s.batch->Begin(fw::SpriteSortMode::FrontToBack, fw::BlendState::AlphaBlend, fw::SamplerState::PointClamp,
                       fw::DepthStencilState::Default, fw::RasterizerState::CullCounterClockwise);
        for (size_t i = 0; i < foes.size(); ++i) foes[i]->Draw(*s.batch);
        s.batch->End();
        unsigned char pixel[4];
        glReadPixels(bench::TargetWidth / 2, bench::TargetHeight / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        benchmark::DoNotOptimize(pixel);
        s.device->SetRenderTarget(nullptr);
        s.device->BeginFrame();
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["draw_calls"] = s.batch->DrawCount();
    state.counters["sprites"] = s.batch->SpriteCount();
    bench::ReportPerFrame(state, totalMs);
}

BENCHMARK_CAPTURE(BM_FoePass_Update, first, FirstKinds)->Unit(benchmark::kMillisecond)->Apply(bench::FewInSmokeRun);
BENCHMARK_CAPTURE(BM_FoePass_Draw, first, FirstKinds)->Unit(benchmark::kMillisecond)->Apply(bench::FewInSmokeRun);
BENCHMARK_CAPTURE(BM_FoePass_Update, beams, BeamHallKinds)->Unit(benchmark::kMillisecond)->Apply(bench::FewInSmokeRun);
BENCHMARK_CAPTURE(BM_FoePass_Draw, beams, BeamHallKinds)->Unit(benchmark::kMillisecond)->Apply(bench::FewInSmokeRun);
BENCHMARK_CAPTURE(BM_FoePass_Update, second_half, SecondHalfKinds)
    ->Unit(benchmark::kMillisecond)
    ->Apply(bench::FewInSmokeRun);
BENCHMARK_CAPTURE(BM_FoePass_Draw, second_half, SecondHalfKinds)
    ->Unit(benchmark::kMillisecond)
    ->Apply(bench::FewInSmokeRun);

}  // namespace foe_pass_bench
}  // namespace
