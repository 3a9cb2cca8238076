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
#include "RoomEntry.h"
#include "SmokeRun.h"
#include "fw/GraphicsDevice.h"
#include "fw/RunOptions.h"
#include "fw/Storage.h"
#include "level/Level.h"
#include "names/LevelNames.h"
#include "names/StoryBeat.h"
#include "objects/structures/Checkpoint.h"
#include "player/Player.h"
#include "progress/ProgressRecord.h"
#include "progress/StoryRooms.h"
#include "shell/MainGame.h"
#include "shell/SaveFolder.h"
#include "shell/SavePassphrase.h"
#include "shell/SlotFile.h"
#include "ui/SlotContinue.h"
#include "ui/TitleScreen.h"
#include "ui/ValuePanel.h"
#include "ui/WarpMenu.h"

namespace {
using game::MainGame;

namespace save_bench {

// Frames until done holds: background work (the content, a level) runs in real time meanwhile.
template <class Done>
bool StepInRealTimeUntil(MainGame& g, Done done) {
    constexpr auto Limit = std::chrono::seconds(120);
    const auto t0 = std::chrono::steady_clock::now();
    while (!done() && std::chrono::steady_clock::now() - t0 < Limit) {
        g.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

// The checkpoint room of the first minutes.
constexpr const char* CheckpointRoom = "mossy_steps.tmx";

// The story value of a slot saved in the room from which on its checkpoints write the slot: the game
// saves only once the story is past the terminal's errand, and the room opens no later than the table
// says.
int SavingStoryIn(const std::string& room) {
    return std::max<int>(bench::OpeningStory(room), game::StoryBeat::SentToTheHermit);
}

// The game with play in the checkpoint room, continued from a slot saved there at SavingStoryIn; null,
// with the reason in why, when it did not get there. The game runs as a player's does: background work
// is not waited for.
MainGame* InCheckpointRoom(std::string& why) {
    static std::string failure;
    static std::unique_ptr<MainGame> game = [] {
        bench::UseOwnDocumentsFolder();
        auto g = std::make_unique<MainGame>();
        fw::RunOptions options;
        options.Headless = true;
        if (!g->Start(options)) {
            failure = "the game did not start";
            return std::unique_ptr<MainGame>();
        }
        if (g->Device()) g->Device()->SetRasterizing(false);
        StepInRealTimeUntil(
            *g, [&] { return dynamic_cast<game::TitleScreen*>(g->CurrentScreen.get()) && bench::PlaySettled(); });
        const int story = SavingStoryIn(CheckpointRoom);
        if (!game::story::OpenAt(CheckpointRoom, story)) {
            failure = "the story keeps the checkpoint room shut once the game saves";
            return std::unique_ptr<MainGame>();
        }
        if (!bench::ContinueInto(*g, CheckpointRoom, story, failure)) return std::unique_ptr<MainGame>();
        if (!StepInRealTimeUntil(*g, bench::LoadDone) || !bench::InRoom(CheckpointRoom) ||
            !StepInRealTimeUntil(*g, bench::PlaySettled)) {
            failure = "the game did not reach the room (it stands in \"" + MainGame::CurrentLevelName() + "\")";
            return std::unique_ptr<MainGame>();
        }
        return g;
    }();
    why = failure;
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
    std::string why;
    MainGame* g = InCheckpointRoom(why);
    if (!g) {
        state.SkipWithError(why.c_str());
        return;
    }
    const std::shared_ptr<game::Checkpoint> checkpoint = FirstCheckpoint();
    if (!checkpoint) {
        state.SkipWithError("the checkpoint room has no checkpoint");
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
BENCHMARK(BM_CheckpointFrame)->Unit(benchmark::kMillisecond)->Iterations(bench::Frames(200));
BENCHMARK(BM_CheckpointFrameAlreadyReached)->Unit(benchmark::kMillisecond)->Iterations(bench::Frames(200));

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
    d.StoryProgress = bench::OpeningStory(d.CheckpointLevel);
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
        // As the title's continue does: the slot is checked, then read over a start's defaults.
        if (!MainGame::SlotLoadable(1) || !game::slotcontinue::ReadCurrentSlot()) {
            state.SkipWithError("the slot does not load");
            break;
        }
        visited = MainGame::ProgressRecordInstance->VisitedLevels.size();
    }
    state.counters["slot_bytes"] = static_cast<double>(slot.size());
    state.counters["visited_rooms"] = static_cast<double>(visited);
    MainGame::ResetSharedState();
}
BENCHMARK(BM_ContinueManyVisitedRooms)->Arg(256)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace save_bench
}  // namespace
