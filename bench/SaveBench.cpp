// What saving and continuing cost the frame thread. BM_CheckpointFrame: the gameplay frame in which
// the player reaches a checkpoint (which saves the slot, the settings and the achievements), beside
// the same frame once the checkpoint is reached (nothing saved), headless and without pixels, the
// documents folder on the disk. BM_ContinueManyVisitedRooms: the title's continue of a slot that
// lists many distinct visited rooms, at a quarter, a half and all of the largest slot the game reads.
// Run from the source tree (the content folder is read), with SDL_VIDEODRIVER=offscreen.
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchDocuments.h"
#include "fw/GraphicsDevice.h"
#include "fw/RunOptions.h"
#include "fw/Storage.h"
#include "gameplay/GameplayScreen.h"
#include "level/Level.h"
#include "names/LevelNames.h"
#include "objects/structures/Checkpoint.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StorySteps.h"
#include "shell/MainGame.h"
#include "shell/SaveFolder.h"
#include "shell/SavePassphrase.h"
#include "shell/SlotFile.h"
#include "ui/TitleScreen.h"
#include "ui/ValuePanel.h"
#include "ui/WarpMenu.h"

namespace {

using game::MainGame;

// Frames until done holds: background work (the content, a level) runs in real time meanwhile.
template <class Done>
bool StepInRealTimeUntil(MainGame& g, Done done) {
    constexpr auto limit = std::chrono::seconds(120);
    const auto t0 = std::chrono::steady_clock::now();
    while (!done() && std::chrono::steady_clock::now() - t0 < limit) {
        g.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

bool LoadsAndFadesDone() { return !MainGame::LevelLoading && !MainGame::SwitchPending && MainGame::FadeAlpha == 0; }

// The checkpoint room of the first minutes, played past the story's opening so that a checkpoint
// writes the slot. The game runs as a player's does: background work is not waited for.
MainGame* InCheckpointRoom() {
    static std::unique_ptr<MainGame> game = [] {
        bench::UseOwnDocumentsFolder();
        auto g = std::make_unique<MainGame>();
        fw::RunOptions options;
        options.Headless = true;
        if (!g->Start(options)) return std::unique_ptr<MainGame>();
        if (g->Device()) g->Device()->SetRasterizing(false);
        StepInRealTimeUntil(
            *g, [&] { return dynamic_cast<game::TitleScreen*>(g->CurrentScreen.get()) && LoadsAndFadesDone(); });
        game::TitleScreen::Instance(g.get())->StartNewGame();
        StepInRealTimeUntil(
            *g, [&] { return dynamic_cast<game::GameplayScreen*>(g->CurrentScreen.get()) && LoadsAndFadesDone(); });
        story::SetStoryProgressForTests(*MainGame::ProgressRecordInstance, 20);
        MainGame::NextLevelName = "mossy_steps.tmx";
        MainGame::NextEntryId = 0;
        MainGame::SwitchPending = true;
        g->Step();
        StepInRealTimeUntil(*g, LoadsAndFadesDone);
        return g;
    }();
    return game.get();
}

std::shared_ptr<game::Checkpoint> FirstCheckpoint() {
    const std::shared_ptr<game::Level> level = MainGame::CurrentLevel;
    if (!level) return nullptr;
    for (const auto& object : level->Objects)
        if (auto checkpoint = std::dynamic_pointer_cast<game::Checkpoint>(object)) return checkpoint;
    return nullptr;
}

// reach: the frame's checkpoint is new to him (the frame saves); otherwise it is reached already.
void CheckpointFrame(benchmark::State& state, bool reach) {
    MainGame* g = InCheckpointRoom();
    const std::shared_ptr<game::Checkpoint> checkpoint = g ? FirstCheckpoint() : nullptr;
    if (!checkpoint) {
        state.SkipWithError("no checkpoint room to play in (run from the source tree)");
        return;
    }
    game::Player& player = *MainGame::PlayerInstance;
    std::vector<double> frames;
    for (auto _ : state) {
        state.PauseTiming();
        // Let the last frame's writes end, so that each frame starts from a quiet writer.
        MainGame::FinishSaves();
        checkpoint->Activated = reach ? 0 : 1;
        player.Position = game::Checkpoint::RespawnPointFor(checkpoint->Position);
        player.Velocity = {0.0f, 0.0f};
        player.Health = player.MaxHealth;
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        g->Step();
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        if (reach && checkpoint->Activated != 1) state.SkipWithError("the frame did not reach the checkpoint");
    }
    MainGame::FinishSaves();
    std::sort(frames.begin(), frames.end());
    if (frames.empty()) return;
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    state.counters["max_ms"] = frames.back();
}

void BM_CheckpointFrame(benchmark::State& state) { CheckpointFrame(state, true); }
void BM_CheckpointFrameAlreadyReached(benchmark::State& state) { CheckpointFrame(state, false); }
BENCHMARK(BM_CheckpointFrame)->Unit(benchmark::kMillisecond)->Iterations(200);
BENCHMARK(BM_CheckpointFrameAlreadyReached)->Unit(benchmark::kMillisecond)->Iterations(200);

// A sound slot of about `bytes` bytes, its visited rooms all distinct.
std::vector<uint8_t> SlotOfVisitedRooms(size_t bytes) {
    game::SlotData d;
    d.Summary = {"bench", "1h 0m 0s", "50%", "15", "10", "4", "3"};
    d.Lives = 15;
    d.MaxHealth = 10;
    d.MaxEnergy = 4;
    d.MaxThrowables = 3;
    d.CheckpointLevel = game::levelname::LevelNameGateRoom;
    d.CheckpointX = 448;
    d.CheckpointY = 320;
    d.CheckpointMarker = game::ProgressCheckpointMark;
    d.StoryProgress = 20;
    d.AcquiredItems = {0};
    const size_t perRoom = game::SlotFile::Write(d, game::SavePassphrase::Get()).size();
    d.VisitedLevels.push_back("room_000000.tmx");
    const size_t entry = game::SlotFile::Write(d, game::SavePassphrase::Get()).size() - perRoom;
    d.VisitedLevels.clear();
    for (size_t n = 0; perRoom + (n + 1) * entry <= bytes; ++n) {
        std::string name = std::to_string(n);
        d.VisitedLevels.push_back("room_" + std::string(6 - std::min<size_t>(6, name.size()), '0') + name + ".tmx");
    }
    return game::SlotFile::Write(d, game::SavePassphrase::Get());
}

void BM_ContinueManyVisitedRooms(benchmark::State& state) {
    bench::UseOwnDocumentsFolder();
    MainGame::ResetSharedState();
    const std::vector<uint8_t> slot = SlotOfVisitedRooms(static_cast<size_t>(state.range(0)) << 10);
    fw::Storage::EnsureDocumentsFolder();
    if (!fw::Storage::WriteAllBytes(game::SaveFolder::SlotPath(1), slot)) {
        state.SkipWithError("the slot could not be written");
        return;
    }
    MainGame::PlayerInstance = std::make_shared<game::Player>();
    MainGame::WarpMenuInstance = std::make_shared<game::WarpMenu>();
    MainGame::ValuePanelInstance = std::make_shared<game::ValuePanel>();
    size_t visited = 0;
    for (auto _ : state) {
        MainGame::ProgressRecordInstance = std::make_shared<game::ProgressRecord>();
        MainGame::CurrentSlot = 1;
        // As the title's continue does: the slot is checked, the game reset, then the slot loaded.
        if (!MainGame::SlotLoadable(1)) state.SkipWithError("the slot does not load");
        MainGame::ResetForSlotLoad();
        MainGame::LoadFailed = false;
        MainGame::LoadSlot();
        if (MainGame::LoadFailed) state.SkipWithError("the slot does not load");
        visited = MainGame::ProgressRecordInstance->VisitedLevels.size();
    }
    state.counters["slot_bytes"] = static_cast<double>(slot.size());
    state.counters["visited_rooms"] = static_cast<double>(visited);
    MainGame::ResetSharedState();
}
BENCHMARK(BM_ContinueManyVisitedRooms)->Arg(256)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
