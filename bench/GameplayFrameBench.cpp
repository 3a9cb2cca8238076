// Gameplay frames as the game runs them, headless: one Step (update, draw, the back buffer's clear
// and present) ended by glFinish so the rasteriser's work is inside the measurement, on every demo
// room, as a share of the 16.7 ms a frame may take. Each frame is also given in plain full-screen
// passes (one opaque 1280x720 textured draw, timed after each frame). Its fill floor is what the
// frame cannot go below: the fragments the GPU shaded for it priced as plain passes, and the pixels
// it cleared priced as full-screen clears, each kind of pass timed after every frame of the same run.
// The fragments are counted by an occlusion query on the frame drawn again (the same picture), so
// that the count's own work, and what the driver forgoes while a query runs, stay out of the timed
// frame. Scripted fights (the player kept alive, a heavy shot every 6
// frames at the nearest foe, the lines closed as they come) run in the busiest rooms and every boss
// room, and the level editor over the largest room. Each scene enters its room as a player's continue
// does, from a slot saved there at the first story value the rooms' table opens it at (bench/RoomEntry.h),
// and fails when the game does not take play there.
// Run with SDL_VIDEODRIVER=offscreen for a headless machine.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "BenchDocuments.h"
#include "BenchFrame.h"
#include "FightScript.h"
#include "FillFloor.h"
#include "RoomEntry.h"
#include "SmokeRun.h"
#include "combat/ChargeShot.h"
#include "combat/ClusterShell.h"
#include "combat/HeavyShot.h"
#include "combat/ProbeShot.h"
#include "combat/RapidShot.h"
#include "combat/TripleShotSide.h"
#include "combat/TripleShotUp.h"
#include "dialogue/DialogueBox.h"
#include "editor/LevelObjectEditor.h"
#include "enemies/Enemy.h"
#include "fw/GraphicsDevice.h"
#include "fw/Input.h"
#include "fw/Random.h"
#include "fw/RenderTarget2D.h"
#include "fw/RunOptions.h"
#include "fw/SpriteBatch.h"
#include "gameplay/LiveList.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "names/LevelNames.h"
#include "shared/Camera.h"
#include "shell/MainGame.h"
#include "ui/TitleScreen.h"
#include "world/LevelReader.h"

namespace {
namespace gameplay_frame_bench {

// Frames played before a scene's measured ones.
const benchmark::IterationCount WarmUpFrames = bench::Frames(30);
static_assert(2 * bench::SmokeFrames >= bench::FightScript::ShotEvery, "a smoke run's fights fire a shot");

double Since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Updates one draw serves on the way into a smoke run's scene (none of them measured or looked at), as
// the real-time loop updates several frames to one draw when it catches up. A timed run draws each.
constexpr int SmokeUpdatesADraw = 8;

// One frame on the way into a scene.
void StepOnTheWay(game::MainGame& g) {
    static int undrawn = 0;
    if (bench::SmokeRun() && ++undrawn < SmokeUpdatesADraw) {
        g.StepUndrawn();
        return;
    }
    undrawn = 0;
    g.Step();
}

template <class Done>
bool StepUntil(game::MainGame& g, Done done) {
    const int64_t limit = g.FrameNumber() + 100000;
    while (!done() && g.FrameNumber() < limit) StepOnTheWay(g);
    return done();
}

// One game for the run: started, and its title faded in.
game::MainGame* Started() {
    static std::unique_ptr<game::MainGame> game = [] {
        bench::UseOwnDocumentsFolder();
        auto g = std::make_unique<game::MainGame>();
        fw::RunOptions options;
        options.Headless = true;
        options.Deterministic = true;
        if (!g->Start(options)) return std::unique_ptr<game::MainGame>();
        StepUntil(*g, [&] {
            return dynamic_cast<game::TitleScreen*>(g->CurrentScreen.get()) && !game::MainGame::LevelLoading &&
                   game::MainGame::FadeAlpha == 0;
        });
        return g;
    }();
    return game.get();
}

// What a fresh game's process holds and a continue leaves as it finds it, whatever an earlier scene
// left behind: the title's flags (an earlier fight may have beaten the final boss, which hides the HUD
// and ends the weapon choice), no screen tint, and none of an earlier room's effects or shots.
void PutBackFreshState() {
    game::MainGame::HudVisible = true;
    game::MainGame::BossDefeatFlag = false;
    game::MainGame::TintCounter1 = game::MainGame::TintCounter2 = game::MainGame::TintCounter3 = 0;
    game::MainGame::Projectiles.clear();
    game::MainGame::TimedEffects.clear();
}

// Every scene plays the same dice whatever ran before it, so two builds play the same frames.
void SeedScene() {
    constexpr int SceneSeed = 4040;
    game::MainGame::SharedRandom.Seed(SceneSeed);
    fw::Random::SeedDefaults(SceneSeed);
}

// Enters the room (through the entry, 0 for where its continue starts) as a player's continue does,
// and waits until play has begun there; false, with the reason in why, when the game did not take
// play into the room. The frames on the way are not drawn: none of them is measured.
bool EnterRoom(game::MainGame& g, const std::string& room, std::string& why, int entry = 0) {
    PutBackFreshState();
    SeedScene();
    if (!bench::StartEntering(g, room, why)) return false;
    // Refused, play stands where it stood once the load is done; reached, it begins after the flight
    // and the fade.
    const auto settleIn = [&] {
        g.Step();
        return StepUntil(g, bench::LoadDone) && bench::InRoom(room) && StepUntil(g, bench::PlaySettled);
    };
    g.Device()->SetRasterizing(false);
    bool reached = settleIn();
    if (reached && entry != 0) {
        bench::AskForLevel(room, entry);
        reached = settleIn();
    }
    g.Device()->SetRasterizing(true);
    if (!reached || !bench::InRoom(room) || !game::MainGame::Batch) {
        why = "the game did not reach the room (it stands in \"" + game::MainGame::CurrentLevelName() + "\")";
        return false;
    }
    return true;
}

// The game with play in the room (by the entry), or null with the benchmark stopped by the reason.
game::MainGame* InRoomOf(benchmark::State& state, const std::string& room, int entry = 0) {
    game::MainGame* g = Started();
    std::string why = "the game did not start";
    if (!g || !EnterRoom(*g, room, why, entry)) {
        state.SkipWithError(why.c_str());
        return nullptr;
    }
    return g;
}

// One plain full-screen pass: a 1280x720 texture drawn opaque, point-sampled, onto a 1280x720 target.
class PlainPass {
public:
    explicit PlainPass(fw::GraphicsDevice& device)
        : device_(device),
          source_(std::make_shared<fw::RenderTarget2D>(device, 1280, 720, "BenchSource")),
          target_(std::make_shared<fw::RenderTarget2D>(device, 1280, 720, "BenchTarget")),
          batch_(&device) {}
    // Milliseconds of one pass, finished on the GPU.
    double Run() {
        const auto t0 = std::chrono::steady_clock::now();
        device_.SetRenderTarget(target_);
        batch_.Begin(fw::SpriteSortMode::Deferred, fw::BlendState::Opaque, fw::SamplerState::PointClamp);
        batch_.Draw(source_, fw::Vector2(0.0f, 0.0f), fw::Color::White());
        batch_.End();
        glFinish();
        const double ms = Since(t0);
        device_.SetRenderTarget(nullptr);
        return ms;
    }

private:
    fw::GraphicsDevice& device_;
    std::shared_ptr<fw::RenderTarget2D> source_;
    std::shared_ptr<fw::RenderTarget2D> target_;
    fw::SpriteBatch batch_;
};

// One full-screen clear of a 1280x720 target, the way the game clears its targets.
class ClearPass {
public:
    explicit ClearPass(fw::GraphicsDevice& device)
        : device_(device), target_(std::make_shared<fw::RenderTarget2D>(device, 1280, 720, "BenchCleared")) {}
    // Milliseconds of one clear, finished on the GPU.
    double Run() {
        const auto t0 = std::chrono::steady_clock::now();
        device_.SetRenderTarget(target_);
        device_.Clear(fw::Color::Black());
        glFinish();
        const double ms = Since(t0);
        device_.SetRenderTarget(nullptr);
        return ms;
    }

private:
    fw::GraphicsDevice& device_;
    std::shared_ptr<fw::RenderTarget2D> target_;
};

// The fragments the GPU shades for the frame the last step drew (blended, transparent and overdrawn
// ones too), counted while the game draws it again with the dice it drew it with: the same sprites.
class ShadedFragments {
public:
    ShadedFragments() { glGenQueries(1, &query_); }
    ~ShadedFragments() { glDeleteQueries(1, &query_); }
    ShadedFragments(const ShadedFragments&) = delete;
    ShadedFragments& operator=(const ShadedFragments&) = delete;
    uint64_t OfLastFrame(game::MainGame& g) {
        glBeginQuery(GL_SAMPLES_PASSED, query_);
        g.DrawAgainWithPixels();
        glEndQuery(GL_SAMPLES_PASSED);
        GLuint64 count = 0;
        glGetQueryObjectui64v(query_, GL_QUERY_RESULT, &count);
        return count;
    }

private:
    GLuint query_ = 0;
};

void BM_FullScreenPass(benchmark::State& state) {
    game::MainGame* g = Started();
    if (!g) {
        state.SkipWithError("the game did not start");
        return;
    }
    PlainPass pass(*g->Device());
    for (int i = 0; i < 10; ++i) pass.Run();
    std::vector<double> times;
    for (auto _ : state) {
        const double ms = pass.Run();
        state.SetIterationTime(ms / 1000.0);
        times.push_back(ms);
    }
    state.counters["median_ms"] = bench::Median(times);
}
BENCHMARK(BM_FullScreenPass)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::Frames(200));

constexpr double ScreenPixels = 1280.0 * 720.0;

// A whole number from the environment, or the fallback where it is unset or not a positive number.
int PositiveFromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    const int parsed = value != nullptr ? std::atoi(value) : 0;
    return parsed > 0 ? parsed : fallback;
}

// With EMBER_BENCH_PICTURES naming a folder, a few measured frames of each scene are kept there as
// PNGs (after their timing), so that two builds' pictures can be compared frame for frame: every
// 25th of the opening 150 frames, or every EMBER_BENCH_PICTURE_EVERY-th until frame
// EMBER_BENCH_PICTURES_UNTIL.
void KeepPicture(const std::string& scene, fw::GraphicsDevice& device, int frame) {
    // The opening frames, where a scene plays the same from run to run.
    constexpr int DefaultPictureEvery = 25;
    constexpr int DefaultPicturesUntil = 150;
    const char* folder = std::getenv("EMBER_BENCH_PICTURES");
    if (folder == nullptr || *folder == 0) return;
    const int every = PositiveFromEnvironment("EMBER_BENCH_PICTURE_EVERY", DefaultPictureEvery);
    const int until = PositiveFromEnvironment("EMBER_BENCH_PICTURES_UNTIL", DefaultPicturesUntil);
    if (frame % every != every - 1 || frame > until) return;
    device.SaveBackBufferPng(std::string(folder) + "/" + scene + "_" + std::to_string(frame) + ".png");
}

void ReportFrames(benchmark::State& state, const std::string& scene, const bench::FrameRecord& r) {
    if (const char* dump = std::getenv("EMBER_BENCH_FRAME_TIMES"); dump != nullptr && *dump != 0) {
        std::ofstream out(std::string(dump) + "/" + scene + ".txt");
        const size_t priced = std::min({r.Frames.size(), r.Passes.size(), r.Clears.size(), r.Shaded.size()});
        for (size_t i = 0; i < priced; ++i)
            out << r.Frames[i] << ' ' << r.Passes[i] << ' ' << r.Clears[i] << ' ' << r.Shaded[i] << ' ' << r.Cleared[i]
                << '\n';
    }
    const double n = static_cast<double>(r.Frames.size());
    const bench::FloorFigures f = bench::PriceFrames(r);
    state.counters["median_ms"] = f.MedianMs;
    state.counters["p99_ms"] = bench::Percentile(r.Frames, 0.99);
    state.counters["share_of_16.7ms"] = f.MedianMs / bench::FrameMilliseconds;
    state.counters["full_screen_passes"] = f.FullScreenPasses;
    state.counters["plain_pass_ms"] = f.PassMs;
    state.counters["clear_pass_ms"] = f.ClearMs;
    // What the frame cannot go below: its shaded fragments and its clears, each at its own price.
    state.counters["fill_floor_ms"] = f.FloorMs;
    state.counters["frame_over_floor"] = f.FrameOverFloor;
    state.counters["shaded_screens"] = bench::Median(r.Shaded);
    state.counters["cleared_screens"] = bench::Median(r.Cleared);
    state.counters["sprites_per_frame"] = r.Sprites / n;
    state.counters["draw_calls"] = r.Draws / n;
}

// The passes that price a scene's floor, made once for the run's one game (making a 1280x720 target
// costs about a frame of its own), and kept to the end: the game they draw with outlives them.
struct FloorPasses {
    explicit FloorPasses(fw::GraphicsDevice& device) : Plain(device), Clear(device) {}
    PlainPass Plain;
    ClearPass Clear;
    ShadedFragments Fragments;
};

FloorPasses& Floor(fw::GraphicsDevice& device) {
    static FloorPasses* passes = new FloorPasses(device);
    return *passes;
}

// beforeFrame runs ahead of each measured frame (a fight's script). A smoke run plays its warm-up
// without pixels and prices the floor of its first measured frame only: it shows that each step
// works, and its figures mean nothing.
template <class BeforeFrame>
void MeasureFrames(benchmark::State& state, const std::string& scene, game::MainGame& g, BeforeFrame beforeFrame) {
    FloorPasses& floor = Floor(*g.Device());
    g.Device()->SetRasterizing(!bench::SmokeRun());
    for (int i = 0; i < WarmUpFrames; ++i) {
        beforeFrame();
        g.Step();
    }
    g.Device()->SetRasterizing(true);
    glFinish();
    bench::FrameRecord record;
    fw::SpriteBatch& batch = *game::MainGame::Batch;
    fw::GraphicsDevice& device = *g.Device();
    for (auto _ : state) {
        beforeFrame();
        const uint64_t clearedBefore = device.ClearedPixels();
        const auto t0 = std::chrono::steady_clock::now();
        g.Step();
        glFinish();
        const double frame = Since(t0);
        state.SetIterationTime(frame / 1000.0);
        record.Frames.push_back(frame);
        record.Cleared.push_back(static_cast<double>(device.ClearedPixels() - clearedBefore) / ScreenPixels);
        record.Sprites += batch.SpriteCount();
        record.Draws += batch.DrawCount();
        KeepPicture(scene, device, static_cast<int>(record.Frames.size()) - 1);
        if (bench::SmokeRun() && !record.Shaded.empty()) continue;
        record.Shaded.push_back(static_cast<double>(floor.Fragments.OfLastFrame(g)) / ScreenPixels);
        record.Passes.push_back(floor.Plain.Run());
        record.Clears.push_back(floor.Clear.Run());
    }
    ReportFrames(state, scene, record);
}

void Frame(benchmark::State& state, const std::string& room) {
    game::MainGame* g = InRoomOf(state, room);
    if (!g) return;
    MeasureFrames(state, room, *g, [] {});
}

// Every room of the demo world (the title's backdrop and the developer's room aside).
std::vector<std::string> DemoRooms() {
    std::vector<std::string> rooms;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(fw::Game::DefaultContentRoot() + "/maps", ec)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".tmx" && name != "title.tmx" && name != "developer.tmx") rooms.push_back(name);
    }
    std::sort(rooms.begin(), rooms.end());
    return rooms;
}

const bool Registered = [] {
    for (const std::string& room : DemoRooms()) {
        const std::string label = "BM_GameplayFrame/" + room.substr(0, room.size() - 4);
        benchmark::RegisterBenchmark(label.c_str(), [room](benchmark::State& s) { Frame(s, room); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(bench::Frames(300));
    }
    return true;
}();

// The flight a continue into the launch bay at the boarding's story value opens with: its frames
// from the first after the load (the flight lasts some 380), the level under the flight's view.
void BM_FlightFrame(benchmark::State& state) {
    game::MainGame* g = Started();
    std::string why = "the game did not start";
    const std::string room = game::levelname::LevelNameFlightRoom;
    if (g) {
        PutBackFreshState();
        SeedScene();
    }
    if (!g || !bench::StartEntering(*g, room, why)) {
        state.SkipWithError(why.c_str());
        return;
    }
    g->Device()->SetRasterizing(false);
    g->Step();
    const bool loaded = StepUntil(*g, bench::LoadDone) && bench::InRoom(room);
    g->Device()->SetRasterizing(true);
    const std::shared_ptr<game::FlightSequence> flight = game::MainGame::FlightSequenceInstance;
    if (!loaded || !flight || !flight->IsActive) {
        state.SkipWithError("the flight did not start in the launch bay");
        return;
    }
    MeasureFrames(state, "flight", *g, [] {});
    if (!flight->IsActive) state.SkipWithError("the flight ended before its frames did");
}
BENCHMARK(BM_FlightFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::Frames(340));

// ---- Fights ----

constexpr int FightFrames = 900;

// The busiest rooms and every boss room; the wyrm's hall is entered by its nest door and walked into
// past its middle, the hive boss's encounter by its shaft.
constexpr bench::Fight Fights[] = {
    bench::WyrmFight,
    {"encounter.tmx", 137, 0.0f},
    {"ember_grotto.tmx", 0, 0.0f},
    {"gun_gallery.tmx", 0, 0.0f},
    {"foe_gallery.tmx", 0, 0.0f},
    {"foundry.tmx", 0, 0.0f},
    {"swarm_nest.tmx", 0, 0.0f},
    {"crawler_hive.tmx", 0, 0.0f},
    {"armour_yard.tmx", 0, 0.0f},
    {"beam_hall.tmx", 0, 0.0f},
    {"hive_deep.tmx", 0, 0.0f},
    {"crawler_den.tmx", 0, 0.0f},
    {"beam_boss.tmx", 0, 0.0f},
    {"core_boss.tmx", 0, 0.0f},
    {"deep_boss.tmx", 0, 0.0f},
    {"forge_boss.tmx", 0, 0.0f},
    {"gate_boss.tmx", 0, 0.0f},
    {"final_boss.tmx", 0, 0.0f},
};

void FightFrame(benchmark::State& state, const bench::Fight& fight) {
    game::MainGame* g = InRoomOf(state, fight.Room, fight.Entry);
    if (!g) return;
    MeasureFrames(state, std::string("fight_") + fight.Room, *g, bench::FightScript(fight));
    game::MainGame::Projectiles.clear();
}

const bool FightsRegistered = [] {
    for (const bench::Fight& fight : Fights) {
        const std::string room = fight.Room;
        const std::string label = "BM_Fight/" + room.substr(0, room.size() - 4);
        benchmark::RegisterBenchmark(label.c_str(), [&fight](benchmark::State& s) { FightFrame(s, fight); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(bench::Frames(FightFrames));
    }
    return true;
}();

// The level editor over the largest room: every object drawn, the view moving.
void BM_EditorFrame(benchmark::State& state) {
    game::MainGame* g = InRoomOf(state, "mossy_steps.tmx");
    if (!g) return;
    if (!game::MainGame::LevelObjectEditorMode) {
        state.SkipWithError("the game has no level editor");
        return;
    }
    game::MainGame::LevelObjectEditorMode->Enabled = true;
    int frame = 0;
    MeasureFrames(state, "editor", *g, [&frame] {
        // Across the room and back, a key held at a time.
        const bool right = (++frame / 120) % 2 == 0;
        fw::input::KeyUp(right ? fw::Keys::Left : fw::Keys::Right);
        fw::input::KeyDown(right ? fw::Keys::Right : fw::Keys::Left);
    });
    fw::input::KeyUp(fw::Keys::Left);
    fw::input::KeyUp(fw::Keys::Right);
    game::MainGame::LevelObjectEditorMode->Enabled = false;
}
BENCHMARK(BM_EditorFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::Frames(300));

// Reading and building the largest demo level from its file (what the loading thread does before
// placing the player).
void BM_ReadLargestLevel(benchmark::State& state) {
    if (!Started()) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (auto _ : state) {
        auto level = game::LevelReader::Load("mossy_steps.tmx");
        if (!level) {
            state.SkipWithError("the level did not load");
            return;
        }
        benchmark::DoNotOptimize(level.get());
    }
}
BENCHMARK(BM_ReadLargestLevel)->Unit(benchmark::kMillisecond)->Iterations(bench::Frames(20));

// The tile layers alone for one frame at the player's view, sent and finished on the GPU.
void BM_DrawTileLayersMossySteps(benchmark::State& state) {
    game::MainGame* g = InRoomOf(state, "mossy_steps.tmx");
    if (!g) return;
    if (!game::MainGame::CameraInstance) {
        state.SkipWithError("the game has no camera");
        return;
    }
    game::Level* level = game::MainGame::CurrentLevel.get();
    fw::SpriteBatch& batch = *game::MainGame::Batch;
    fw::GraphicsDevice& device = *g->Device();
    double sprites = 0.0;
    for (auto _ : state) {
        device.BeginFrame();
        batch.Begin(fw::SpriteSortMode::FrontToBack, fw::BlendState::AlphaBlend, fw::SamplerState::PointClamp,
                    fw::DepthStencilState::Default, fw::RasterizerState::CullCounterClockwise, nullptr,
                    game::MainGame::CameraInstance->GetTransform());
        level->DrawTiles(batch);
        batch.End();
        glFinish();
        sprites += static_cast<double>(batch.SpriteCount());
    }
    state.counters["sprites_per_frame"] = sprites / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DrawTileLayersMossySteps)->Unit(benchmark::kMillisecond)->Iterations(bench::Frames(600));

}  // namespace gameplay_frame_bench
}  // namespace

namespace {
namespace gameplay_frame_bench {

constexpr size_t ShotsInFlight = 1000;
constexpr float CellUnits = 64.0f;

// A cell in the grid whose neighbours are all empty too: a shot started there is in open air.
bool OpenAir(const game::Level& level, int row, int column) {
    if (!level.Collision.Contains(row, column)) return false;
    for (int r = row - 1; r <= row + 1; ++r)
        for (int c = column - 1; c <= column + 1; ++c)
            if (level.Collision(r, c) != game::collision::Empty) return false;
    return true;
}

// A shot of one of the guns' common kinds, from an open-air cell in the camera's view, flying left or
// right.
std::shared_ptr<game::Projectile> NewShot(std::mt19937& random) {
    const game::Level& level = *game::MainGame::CurrentLevel;
    const fw::Rectangle& view = game::MainGame::CameraInstance->View;
    std::uniform_int_distribution<int> x(view.X, view.X + view.Width - 1), y(view.Y, view.Y + view.Height - 1),
        kind(0, 6), side(0, 1);
    std::uniform_real_distribution<float> speed(8.0f, 16.0f), drift(-1.0f, 1.0f);
    fw::Vector2 p;
    for (int tries = 0; tries < 200; ++tries) {
        p = {static_cast<float>(x(random)), static_cast<float>(y(random))};
        if (OpenAir(level, static_cast<int>(p.Y / CellUnits), static_cast<int>(p.X / CellUnits))) break;
    }
    const fw::Vector2 v(side(random) ? speed(random) : -speed(random), drift(random));
    switch (kind(random)) {
        case 0:
            return std::make_shared<game::TripleShotSide>(p, v);
        case 1:
            return std::make_shared<game::TripleShotUp>(p, v);
        case 2:
            return std::make_shared<game::ProbeShot>(p, v);
        case 3:
            return std::make_shared<game::ClusterShell>(p, v);
        case 4:
            return std::make_shared<game::ChargeShot>(p, v);
        case 5:
            return std::make_shared<game::HeavyShot>(p, v);
        default:
            return std::make_shared<game::RapidShot>(p, v, 0);
    }
}

void TopUpShots(std::mt19937& random) {
    auto& shots = game::MainGame::Projectiles;
    while (shots.size() < ShotsInFlight) shots.push_back(NewShot(random));
}

// A thousand of the player's shots in flight in the largest demo room, kept at a thousand: the
// projectile list's pass alone (every shot's update against tiles, objects and foes, then the dead
// removed), and the whole gameplay frame with them, each as a share of the 16.7 ms frame and in
// plain full-screen passes timed after each frame.
void BM_ShotsInFlight(benchmark::State& state) {
    game::MainGame* g = InRoomOf(state, "mossy_steps.tmx");
    if (!g) return;
    if (!game::MainGame::CameraInstance) {
        state.SkipWithError("the game has no camera");
        return;
    }
    std::mt19937 random(1000u);
    fw::GameTime time;
    time.ElapsedGameTime = fw::TimeSpan::FromMilliseconds(16);
    for (int i = 0; i < WarmUpFrames; ++i) {
        TopUpShots(random);
        g->Step();
    }
    glFinish();
    PlainPass& plain = Floor(*g->Device()).Plain;
    ShadedFragments& fragments = Floor(*g->Device()).Fragments;
    double shaded = 0.0;
    std::vector<double> plainPasses;
    std::vector<double> passes;
    std::vector<double> frames;
    double endedPerPass = 0.0;
    double sprites = 0.0;
    double draws = 0.0;
    for (auto _ : state) {
        TopUpShots(random);
        const auto t0 = std::chrono::steady_clock::now();
        int ended = 0;
        game::WalkAndPrune(
            game::MainGame::Projectiles,
            [&](game::Projectile& p) {
                p.Update(time);
                ended += p.Alive ? 0 : 1;
            },
            [](const game::Projectile& p) { return !p.Alive; });
        const double pass = Since(t0);
        endedPerPass += ended;
        TopUpShots(random);
        const auto t1 = std::chrono::steady_clock::now();
        g->Step();
        glFinish();
        const double frame = Since(t1);
        sprites += game::MainGame::Batch->SpriteCount();
        draws += game::MainGame::Batch->DrawCount();
        state.SetIterationTime(pass / 1000.0);
        KeepPicture("ShotsInFlight", *g->Device(), static_cast<int>(frames.size()));
        shaded += static_cast<double>(fragments.OfLastFrame(*g));
        passes.push_back(pass);
        frames.push_back(frame);
        plainPasses.push_back(plain.Run());
    }
    game::MainGame::Projectiles.clear();
    const double passMedian = bench::Median(passes);
    const double frameMedian = bench::Median(frames);
    state.counters["pass_median_ms"] = passMedian;
    state.counters["pass_share_of_16.7ms"] = passMedian / bench::FrameMilliseconds;
    // The shots' pass against the least a frame's picture costs.
    const double plainMedian = bench::Median(plainPasses);
    state.counters["pass_in_plain_passes"] = plainMedian > 0.0 ? passMedian / plainMedian : 0.0;
    state.counters["frame_median_ms"] = frameMedian;
    state.counters["frame_p99_ms"] = bench::Percentile(frames, 0.99);
    state.counters["frame_share_of_16.7ms"] = frameMedian / bench::FrameMilliseconds;
    state.counters["shots_ended_per_pass"] = endedPerPass / static_cast<double>(passes.size());
    state.counters["sprites_per_frame"] = sprites / static_cast<double>(frames.size());
    state.counters["draw_calls"] = draws / static_cast<double>(frames.size());
    // The whole frame against the least a frame's picture costs, and the screens of fragments it shades.
    state.counters["frame_in_plain_passes"] = plainMedian > 0.0 ? frameMedian / plainMedian : 0.0;
    state.counters["shaded_screens"] = shaded / static_cast<double>(frames.size()) / ScreenPixels;
}
BENCHMARK(BM_ShotsInFlight)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(bench::Frames(300));

}  // namespace gameplay_frame_bench
}  // namespace
