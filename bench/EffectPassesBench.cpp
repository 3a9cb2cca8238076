// The particle and debris passes of the gameplay frame with 10,000 live entries each, headless: the
// update pass (every entry's update, a spent one put back as new so the count stays) and the draw
// pass (every entry into the world batch, sorted by depth, onto a 1280x720 target, with a one-pixel
// read so the rasteriser's work is inside the measurement), timed apart, per frame.
// Run from the source tree (the sheets come from content/) with SDL_VIDEODRIVER=offscreen.
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "BenchFrame.h"
#include "SmokeRun.h"
#include "combat/Particle.h"
#include "combat/TextureRegistry.h"
#include "combat/TumblingDebris.h"
#include "fw/ContentManager.h"
#include "fw/GameTime.h"
#include "fw/GraphicsDevice.h"
#include "fw/RenderTarget2D.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "fw/Window.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "names/AssetNames.h"
#include "names/KindNames.h"
#include "shell/MainGame.h"

namespace {
namespace effect_passes_bench {

constexpr int LiveCount = 10000;

using game::MainGame;

// A headless device, the content's sheets through the registry, and a 20 x 12 room with a floor.
struct Scene {
    std::unique_ptr<fw::Window> window;
    std::unique_ptr<fw::GraphicsDevice> device;
    std::shared_ptr<fw::RenderTarget2D> target;
    std::unique_ptr<fw::SpriteBatch> batch;
    std::unique_ptr<fw::ContentManager> content;
};

Scene& SharedScene() {
    static Scene* s = [] {
        auto* e = new Scene();
        fw::WindowOptions options;
        options.Title = "effect passes bench";
        options.Width = 320;
        options.Height = 180;
        options.Headless = true;
        e->window = fw::Window::Create(options);
        e->device = std::make_unique<fw::GraphicsDevice>(bench::TargetWidth, bench::TargetHeight);
        e->target =
            std::make_shared<fw::RenderTarget2D>(*e->device, bench::TargetWidth, bench::TargetHeight, "effects target");
        e->batch = std::make_unique<fw::SpriteBatch>(e->device.get());
        e->batch->SetRecording(false);
        e->content = std::make_unique<fw::ContentManager>(game::asset::AssetContentRoot);
        MainGame::ResetSharedState();
        MainGame::Content = e->content.get();
        MainGame::TextureRegistryInstance = std::make_shared<game::TextureRegistry>();
        MainGame::BlankTexture = e->content->LoadTexture(game::asset::AssetBlankTexture);
        MainGame::FadeTexture = e->content->LoadTexture(game::asset::AssetFadeTexture);
        auto level = std::make_shared<game::Level>();
        level->Collision = game::CollisionGrid(12, 20);
        for (int c = 0; c < 20; ++c) level->Collision.Set(10, c, game::collision::Solid);
        level->PlayfieldWidth = 20;
        level->PlayfieldHeight = 12;
        MainGame::CurrentLevel = level;
        MainGame::SharedRandom.Seed(2024);
        return e;
    }();
    s->window->MakeCurrent();
    return *s;
}

// The kinds in about the shares the game makes them: dust and chips, smoke, twinkles, explosions.
std::shared_ptr<game::Particle> NewParticle(std::mt19937& random) {
    using namespace game::kind;
    std::uniform_real_distribution<float> x(0.0f, bench::TargetWidth), y(0.0f, bench::TargetHeight), v(-3.0f, 3.0f);
    std::uniform_int_distribution<int> pick(0, 99), grey(100, 255), scale(3, 7);
    const int k = pick(random);
    const fw::Vector2 at(x(random), y(random)), speed(v(random), v(random));
    const auto g = static_cast<uint8_t>(grey(random));
    if (k < 40)
        return std::make_shared<game::Particle>(at, speed, 2, 2, 240.0f, fw::Color(g, g, g), 1, KindParticleFleck,
                                                70.0f, 20);
    if (k < 65)
        return std::make_shared<game::Particle>(at, speed, 16, 16, 300.0f, fw::Color::White(), scale(random),
                                                KindParticleSmokePuff, 650.0f, 30);
    if (k < 80)
        return std::make_shared<game::Particle>(at, speed, 1, 1, 250.0f, fw::Color::White(), 1, KindParticleSparkle,
                                                70.6f, 5);
    if (k < 90)
        return std::make_shared<game::Particle>(at, speed, 16, 16, 255.0f, fw::Color::White(), scale(random),
                                                KindParticleExplosion, 80.0f, 15);
    return std::make_shared<game::Particle>(at, speed, 2, 2, 255.0f, fw::Color::White(), 1, KindParticleWhiteFleck,
                                            71.0f, 8);
}

// Debris comes in bursts, as creators throw it: thirty fragments of one group's sheet from one
// point, each at its own depth between 52 and 70, so bursts interleave in the depth sort.
std::shared_ptr<game::TumblingDebris> NewDebris(std::mt19937& random) {
    static constexpr int Groups[] = {0, 10, 30, 40, 70, 200, 220, 230, 380, 390, 450, 560, 999};
    static int left = 0;
    static int group = 0;
    static fw::Vector2 centre;
    std::uniform_real_distribution<float> x(64.0f, bench::TargetWidth - 64.0f), y(64.0f, 560.0f), v(-6.0f, 6.0f);
    std::uniform_int_distribution<int> pick(0, static_cast<int>(std::size(Groups)) - 1), frame(0, 9), spin(-18, 17),
        size(4, 32), whole(52, 69), part(0, 999);
    if (left-- <= 0) {
        left = 29;
        group = Groups[static_cast<size_t>(pick(random))];
        centre = {x(random), y(random)};
    }
    const int s = size(random);
    const float depth = static_cast<float>(whole(random)) + static_cast<float>(part(random)) / 1000.0f;
    const int kind = group == 999 ? 999 : group + frame(random);
    return std::make_shared<game::TumblingDebris>(centre, fw::Vector2(v(random), v(random) - 4.0f), s, s,
                                                  static_cast<float>(spin(random)), depth, kind);
}

template <class T, class Make>
std::vector<std::shared_ptr<T>> Live(Make make) {
    std::mt19937 random(20240611u);
    std::vector<std::shared_ptr<T>> live;
    live.reserve(LiveCount);
    for (int i = 0; i < LiveCount; ++i) live.push_back(make(random));
    return live;
}

// Every entry's update; a spent one (by the list's own rule) is replaced by a fresh one in place.
template <class T, class Make, class Spent>
void UpdatePass(benchmark::State& state, Make make, Spent spent) {
    SharedScene();
    auto live = Live<T>(make);
    std::mt19937 random(7u);
    fw::GameTime time;
    time.ElapsedGameTime = fw::TimeSpan::FromMilliseconds(16);
    double totalMs = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (size_t i = 0; i < live.size(); ++i) {
            live[i]->Update(time);
            if (spent(*live[i])) live[i] = make(random);
        }
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    bench::ReportPerFrame(state, totalMs);
}

// Every entry into the world batch, as the level pass draws it; entries are aged once first so the
// animated ones show varied frames.
template <class T, class Make>
void DrawPass(benchmark::State& state, Make make) {
    Scene& s = SharedScene();
    auto live = Live<T>(make);
    fw::GameTime time;
    time.ElapsedGameTime = fw::TimeSpan::FromMilliseconds(16);
    for (auto& e : live) e->Update(time);
    double totalMs = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        s.device->SetRenderTarget(s.target);
        s.device->Clear(fw::Color::Black());
        s.batch->Begin(fw::SpriteSortMode::FrontToBack, fw::BlendState::AlphaBlend, fw::SamplerState::PointClamp,
                       fw::DepthStencilState::Default, fw::RasterizerState::CullCounterClockwise);
        for (auto& e : live) e->Draw(*s.batch);
        s.batch->End();
        unsigned char pixel[4];
        glReadPixels(bench::TargetWidth / 2, bench::TargetHeight / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        benchmark::DoNotOptimize(pixel);
        s.device->SetRenderTarget(nullptr);
        s.device->BeginFrame();
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["draw_calls"] = s.batch->DrawCount();
    bench::ReportPerFrame(state, totalMs);
}

void BM_ParticlePass_Update(benchmark::State& state) {
    UpdatePass<game::Particle>(state, NewParticle, [](const game::Particle& p) { return p.Fade < 1.0f; });
}
void BM_ParticlePass_Draw(benchmark::State& state) { DrawPass<game::Particle>(state, NewParticle); }
void BM_DebrisPass_Update(benchmark::State& state) {
    UpdatePass<game::TumblingDebris>(state, NewDebris, [](const game::TumblingDebris& d) { return d.Life < 90; });
}
void BM_DebrisPass_Draw(benchmark::State& state) { DrawPass<game::TumblingDebris>(state, NewDebris); }

BENCHMARK(BM_ParticlePass_Update)->Unit(benchmark::kMillisecond)->Apply(bench::FewInSmokeRun);
BENCHMARK(BM_ParticlePass_Draw)->Unit(benchmark::kMillisecond)->Apply(bench::FewInSmokeRun);
BENCHMARK(BM_DebrisPass_Update)->Unit(benchmark::kMillisecond)->Apply(bench::FewInSmokeRun);
BENCHMARK(BM_DebrisPass_Draw)->Unit(benchmark::kMillisecond)->Apply(bench::FewInSmokeRun);

}  // namespace effect_passes_bench
}  // namespace
