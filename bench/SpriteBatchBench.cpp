// Sprite throughput of our batch against SDL's own renderer on the same scene: 10,000 sprites of
// 64x64 (cut from a 256x256 sheet) into a 1280x720 target, each frame ending with a one-pixel
// read so the rasteriser's work is inside the measurement.
// Run with SDL_VIDEODRIVER=offscreen for a headless machine.
#include <algorithm>
#include <chrono>
#include <memory>
#include <numeric>
#include <random>
#include <stdexcept>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "BenchFrame.h"
#include "SmokeRun.h"
#include "fw/GraphicsDevice.h"
#include "fw/RenderTarget2D.h"
#include "fw/SpriteBatch.h"
#include "fw/Texture2D.h"
#include "fw/Window.h"

namespace {
namespace sprite_batch_bench {

// Draws one fixed list of sprites through two renderers, each kept in a scene that is built on
// first use and lives as long as the process. RunOurs and RunSdl go through the same frame: clear
// an off-screen target, draw the list in its own order or sorted by depth, read the centre pixel
// back and unbind the target. Each adds up its frames' wall time, which ReportSprites turns into
// the figures. Sdl calls Ours before it makes its own window, and Ours makes its context current
// on every call, because the two share a thread.
constexpr int Count = 10000;
constexpr int SheetSize = 256;
constexpr int Cell = 64;

// One sprite: its top left corner in target pixels, its cell in sheet pixels, a depth of which the
// larger is drawn first when sorted, and a grey tint.
struct Spec {
    float X, Y;
    fw::Rectangle Source;
    float Depth;
    fw::Color Tint;
};

// A fixed scene: the same for both renderers and every run.
const std::vector<Spec>& Scene() {
    static const std::vector<Spec> Specs = [] {
        // All the values come from this one generator in turn, so adding, dropping or reordering a
        // draw in the loop changes every sprite after it, and figures from before and after no
        // longer compare.
        std::mt19937 random(20240611u);
        // Half a cell of overhang on each side: a sprite at -32 covers -32 to 32, so its centre
        // never leaves the target and at least a quarter of it is drawn.
        std::uniform_real_distribution<float> x(-32.0f, bench::TargetWidth - 32.0f),
            y(-32.0f, bench::TargetHeight - 32.0f);
        std::uniform_real_distribution<float> depth(0.0f, 1.0f);
        std::uniform_int_distribution<int> cell(0, SheetSize / Cell - 1), shade(128, 255);
        std::vector<Spec> s(Count);
        for (Spec& sp : s) {
            sp.X = x(random);
            sp.Y = y(random);
            // Cells 0 to 3 give offsets 0, 64, 128 and 192. The braces fix the order of the two
            // draws, column first.
            sp.Source = {cell(random) * Cell, cell(random) * Cell, Cell, Cell};
            sp.Depth = depth(random);
            auto v = static_cast<uint8_t>(shade(random));
            sp.Tint = {v, v, v, 255};
        }
        return s;
    }();
    return Specs;
}

std::vector<fw::Color> SheetPixels() {
    std::vector<fw::Color> px(static_cast<size_t>(SheetSize) * SheetSize);
    for (int y = 0; y < SheetSize; ++y)
        for (int x = 0; x < SheetSize; ++x) {
            // Soft discs on a transparent ground, so blending has real work to do.
            int cx = x % Cell - Cell / 2, cy = y % Cell - Cell / 2;
            // Alpha falls with the squared distance from the cell's middle: 255 there, 192 at 15
            // pixels (255 - 63), 0 at 30. Farther out, in the corners, it would go negative, hence
            // the clamp.
            int a = std::clamp(255 - (cx * cx + cy * cy) * 255 / (30 * 30), 0, 255);
            // Premultiplies a channel by alpha: 100 at alpha 192 becomes 75. No channel can exceed
            // its pixel's alpha.
            auto c = [&](int v) { return static_cast<uint8_t>(v * a / 255); };
            px[static_cast<size_t>(y) * SheetSize + x] = {c(x), c(y), c(255 - x / 2), static_cast<uint8_t>(a)};
        }
    return px;
}

struct OurScene {
    std::unique_ptr<fw::Window> window;
    std::unique_ptr<fw::GraphicsDevice> device;
    std::shared_ptr<fw::Texture2D> sheet;
    std::shared_ptr<fw::RenderTarget2D> target;
    std::unique_ptr<fw::SpriteBatch> batch;
};

// The scene is never deleted, so no GL object is destroyed during static destruction at exit.
OurScene& Ours() {
    static OurScene* s = [] {
        auto* o = new OurScene();
        fw::WindowOptions options;
        options.Title = "sprite bench";
        options.Width = 320;
        options.Height = 180;
        options.Headless = true;
        o->window = fw::Window::Create(options);
        o->device = std::make_unique<fw::GraphicsDevice>(bench::TargetWidth, bench::TargetHeight);
        o->sheet = fw::Texture2D::FromPixels("sheet", SheetSize, SheetSize, SheetPixels());
        o->target =
            std::make_shared<fw::RenderTarget2D>(*o->device, bench::TargetWidth, bench::TargetHeight, "bench target");
        o->batch = std::make_unique<fw::SpriteBatch>(o->device.get());
        return o;
    }();
    // Outside the initialiser on purpose: the peer's renderer may have made another context
    // current since the last call.
    s->window->MakeCurrent();
    return *s;
}

// ReportPerFrame has to run first, since the ms_per_frame counter is read back here. At 4 ms a
// frame the result is 2,500 sprites per millisecond.
void ReportSprites(benchmark::State& state, double totalMs) {
    bench::ReportPerFrame(state, totalMs);
    state.counters["sprites_per_ms"] = Count / state.counters["ms_per_frame"];
}

void RunOurs(benchmark::State& state, fw::SpriteSortMode mode) {
    OurScene& s = Ours();
    // The batch is shared by all the runs, so each sets the flag for itself rather than inherit
    // the last run's.
    s.batch->SetRecording(state.range(0) != 0);
    const auto& scene = Scene();
    double totalMs = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        s.device->SetRenderTarget(s.target);
        s.device->Clear(fw::Color::Black());
        s.batch->Begin(mode, fw::BlendState::AlphaBlend, fw::SamplerState::PointClamp);
        for (const Spec& sp : scene)
            s.batch->Draw(s.sheet.get(), fw::Vector2(sp.X, sp.Y), sp.Source, sp.Tint, 0.0f, fw::Vector2(), 1.0f,
                          fw::SpriteEffects::None, sp.Depth);
        s.batch->End();
        unsigned char pixel[4];
        // Has to come before the target is unbound, or it would read another framebuffer.
        glReadPixels(bench::TargetWidth / 2, bench::TargetHeight / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        benchmark::DoNotOptimize(pixel);
        s.device->SetRenderTarget(nullptr);
        s.device->BeginFrame();
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["draw_calls"] = s.batch->DrawCount();
    ReportSprites(state, totalMs);
}

void BM_SpriteBatch_Deferred(benchmark::State& state) { RunOurs(state, fw::SpriteSortMode::Deferred); }
void BM_SpriteBatch_BackToFront(benchmark::State& state) { RunOurs(state, fw::SpriteSortMode::BackToFront); }

// ---- The peer: SDL_Renderer with one SDL_RenderGeometry call per frame ----

struct SdlScene {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* sheet = nullptr;
    SDL_Texture* target = nullptr;
    std::string name;
};

SdlScene& Sdl() {
    static SdlScene* s = [] {
        Ours();  // SDL video is up
        auto* o = new SdlScene();
        o->window = SDL_CreateWindow("sdl peer", 0, 0, 320, 180, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        if (o->window == nullptr) throw std::runtime_error(SDL_GetError());
        o->renderer = SDL_CreateRenderer(o->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (o->renderer == nullptr) throw std::runtime_error(SDL_GetError());
        SDL_RendererInfo info;
        SDL_GetRendererInfo(o->renderer, &info);
        o->name = info.name;
        std::vector<fw::Color> px = SheetPixels();
        o->sheet =
            SDL_CreateTexture(o->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, SheetSize, SheetSize);
        // The pitch is 1,024 bytes a row, which relies on fw::Color being four bytes in the order
        // R, G, B, A.
        SDL_UpdateTexture(o->sheet, nullptr, px.data(), SheetSize * 4);
        // The sheet is premultiplied, as ours is: blend it the same way.
        SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
            SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        // Not every SDL renderer takes a custom blend mode. The fallback multiplies by alpha once
        // more, so the discs' soft rims come out darker there, but the sprites are still blended.
        if (SDL_SetTextureBlendMode(o->sheet, premultiplied) != 0)
            SDL_SetTextureBlendMode(o->sheet, SDL_BLENDMODE_BLEND);
        // Nearest sampling, to match the PointClamp our batch draws with.
        SDL_SetTextureScaleMode(o->sheet, SDL_ScaleModeNearest);
        o->target = SDL_CreateTexture(o->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, bench::TargetWidth,
                                      bench::TargetHeight);
        if (o->target == nullptr) throw std::runtime_error(SDL_GetError());
        return o;
    }();
    return *s;
}

void RunSdl(benchmark::State& state, bool sortBackToFront) {
    SdlScene& s = Sdl();
    state.SetLabel(s.name);
    const auto& scene = Scene();
    // 40,000 vertices and 60,000 indices, allocated once outside the timed loop and overwritten in
    // full by each frame.
    std::vector<SDL_Vertex> vertices(static_cast<size_t>(Count) * 4);
    std::vector<int> indices(static_cast<size_t>(Count) * 6);
    std::vector<uint32_t> order(scene.size());
    double totalMs = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        // The same CPU work our batch does per frame: order the sprites, build their quads.
        std::iota(order.begin(), order.end(), 0u);
        // Sorts indices, not the sprites; larger depths come first and equal ones keep their list
        // order. The refill above matters: without it, every frame after the first would sort a
        // list already in order.
        if (sortBackToFront)
            std::stable_sort(order.begin(), order.end(),
                             [&](uint32_t a, uint32_t b) { return scene[a].Depth > scene[b].Depth; });
        for (size_t i = 0; i < order.size(); ++i) {
            const Spec& sp = scene[order[i]];
            // Texture coordinates run from 0 to 1 over the sheet: a cell at 192 spans 0.75 to 1.
            float u0 = sp.Source.X / float(SheetSize), v0 = sp.Source.Y / float(SheetSize);
            float u1 = (sp.Source.X + Cell) / float(SheetSize), v1 = (sp.Source.Y + Cell) / float(SheetSize);
            SDL_Color c{sp.Tint.R, sp.Tint.G, sp.Tint.B, sp.Tint.A};
            SDL_Vertex* v = &vertices[i * 4];
            v[0] = {{sp.X, sp.Y}, c, {u0, v0}};
            v[1] = {{sp.X + Cell, sp.Y}, c, {u1, v0}};
            v[2] = {{sp.X, sp.Y + Cell}, c, {u0, v1}};
            v[3] = {{sp.X + Cell, sp.Y + Cell}, c, {u1, v1}};
            int b = static_cast<int>(i * 4);
            int* q = &indices[i * 6];
            // Two triangles share the edge from top right to bottom left. For the second sprite b
            // is 4, giving 4, 5, 6 and 5, 7, 6.
            q[0] = b;
            q[1] = b + 1;
            q[2] = b + 2;
            q[3] = b + 1;
            q[4] = b + 3;
            q[5] = b + 2;
        }
        SDL_SetRenderTarget(s.renderer, s.target);
        SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
        SDL_RenderClear(s.renderer);
        // Triangles are painted in index order, so the order built above is also the order of
        // overlap.
        SDL_RenderGeometry(s.renderer, s.sheet, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        SDL_Rect one{bench::TargetWidth / 2, bench::TargetHeight / 2, 1, 1};
        uint32_t pixel = 0;
        // SDL queues its draw commands, and this read makes it carry them out, so it stays inside
        // the timed span and before the target changes.
        SDL_RenderReadPixels(s.renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        benchmark::DoNotOptimize(pixel);
        SDL_SetRenderTarget(s.renderer, nullptr);
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    ReportSprites(state, totalMs);
}

void BM_SdlRenderer_Deferred(benchmark::State& state) { RunSdl(state, false); }
void BM_SdlRenderer_BackToFront(benchmark::State& state) { RunSdl(state, true); }

}  // namespace sprite_batch_bench
}  // namespace

// Argument: 1 records every draw (as the game runs by default), 0 does not.
// Wall time is what a frame costs: the rasteriser runs on Mesa's own threads.
BENCHMARK(sprite_batch_bench::BM_SpriteBatch_Deferred)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(bench::TwoSecondsOrFew);
// The argument is needed even with a single value, because RunOurs reads state.range(0).
BENCHMARK(sprite_batch_bench::BM_SpriteBatch_BackToFront)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(bench::TwoSecondsOrFew);
// The peer has no recording to switch, so it takes no argument, and RunSdl must not ask for one.
BENCHMARK(sprite_batch_bench::BM_SdlRenderer_Deferred)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(bench::TwoSecondsOrFew);
BENCHMARK(sprite_batch_bench::BM_SdlRenderer_BackToFront)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Apply(bench::TwoSecondsOrFew);
