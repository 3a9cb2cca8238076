// One Player.Update on the largest demo level, headless: the player runs right from the start cell
// and is put back there whenever he dies, falls or leaves the room.
#include <memory>

#include <benchmark/benchmark.h>

#include "BenchDocuments.h"
#include "SmokeRun.h"
#include "fw/GameTime.h"
#include "fw/KeyboardState.h"
#include "level/CollisionValues.h"
#include "level/Level.h"
#include "player/Player.h"
#include "shared/InputState.h"
#include "shell/MainGame.h"
#include "world/LevelReader.h"

namespace {
namespace player_update_bench {

// Calls Player::Update by itself, with no game loop around it. The shared MainGame state is reset
// and then filled by hand with a level and a player, and every iteration advances the same 16 ms
// step with the right key down. At the end both shared pointers are dropped, so neither object
// stays behind for the next benchmark.
void BM_PlayerUpdateMossySteps(benchmark::State& state) {
    using game::MainGame;
    bench::UseOwnDocumentsFolder();
    MainGame::ResetSharedState();
    MainGame::SwitchPending = false;
    MainGame::LevelTime = 1000.0f;
    const std::shared_ptr<game::Level> level = game::LevelReader::Load("mossy_steps.tmx");
    if (!level) {
        state.SkipWithError("mossy_steps.tmx did not load (run from the source tree)");
        return;
    }
    MainGame::CurrentLevel = level;
    fw::Vector2 start(192.0f, 192.0f);
    // Cell (row 3, column 5) gives (320, 192). The scan runs on after a match, so the last start
    // cell wins; with none, the default stands, which is cell (3, 3).
    for (int r = 0; r < level->Collision.Rows(); ++r)
        for (int c = 0; c < level->Collision.Columns(); ++c)
            if (level->Collision(r, c) == game::collision::StartCell) start = {64.0f * c, 64.0f * r};
    auto player = std::make_shared<game::Player>();
    MainGame::PlayerInstance = player;
    player->Position = start;
    game::InputState::Initialize();
    game::InputState::CurrentKeyboardState = fw::KeyboardState({fw::Keys::Right});
    game::InputState::PreviousKeyboardState = game::InputState::CurrentKeyboardState;
    fw::GameTime time;
    time.ElapsedGameTime = fw::TimeSpan::FromMilliseconds(16);
    int frame = 0;
    for (auto _ : state) {
        player->Update(time);
        // A step that ends in dying skips the count, as || stops early. 600 counted steps are 9.6
        // s of play.
        if (player->DeathTimer > 0.0f || ++frame % 600 == 0) {
            state.PauseTiming();
            player = std::make_shared<game::Player>();
            MainGame::PlayerInstance = player;
            player->Position = start;
            level->Name = "mossy_steps.tmx";
            state.ResumeTiming();
        }
    }
    MainGame::PlayerInstance.reset();
    MainGame::CurrentLevel.reset();
}
BENCHMARK(BM_PlayerUpdateMossySteps)->Apply(bench::FewInSmokeRun);

}  // namespace player_update_bench
}  // namespace
