// A continue lands the player at the checkpoint he reached: the first moments there are his, no foe
// hurts him or knocks him from where he stands for two seconds after he is handed the controls
// (time to see what comes and move, with a margin over the first second). Each checkpoint of the rooms below is continued in
// turn, its slot written as the checkpoint itself would have saved it.
#include <cmath>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "InProcessRun.h"
#include "fw/Input.h"
#include "fw/Storage.h"
#include "level/Level.h"
#include "names/SongNames.h"
#include "objects/structures/Checkpoint.h"
#include "progress/ProgressRecord.h"
#include "shell/SaveFolder.h"
#include "shell/SavePassphrase.h"
#include "shell/SlotFile.h"
#include "world/LevelReader.h"

namespace game {
namespace {

constexpr int SafeFrames = 120;         // two seconds of frames
constexpr float StandsWithin = 8.0f;    // world units across: a knock moves him further
constexpr float SettlesWithin = 32.0f;  // world units down: onto the ledge, never off it

class CheckpointContinueRunTest : public test::InProcessRun {
public:
    CheckpointContinueRunTest() : InProcessRun("shell-checkpoint-continue") {}

protected:
    // Slot 1 as a checkpoint in `level` saves it, early in the story, to come back at `respawn`.
    static bool WriteSlot(const std::string& level, fw::Vector2 respawn) {
        SlotData d;
        d.Summary = {"checkpoint", "0:05:00", SlotFile::CompletionSummary(2), "15", "10", "4", "3"};
        d.Lives = 15;
        d.MaxHealth = 10;
        d.MaxEnergy = 4;
        d.MaxThrowables = 3;
        d.CheckpointLevel = level;
        d.CheckpointX = static_cast<int>(respawn.X);
        d.CheckpointY = static_cast<int>(respawn.Y);
        d.CheckpointMarker = ProgressCheckpointMark;
        d.CheckpointSong = song::SongOpening;
        d.StoryProgress = 2;
        d.AcquiredItems = {0};
        d.VisitedLevels = {level};
        return fw::Storage::WriteAllBytes(SaveFolder::SlotPath(1), SlotFile::Write(d, SavePassphrase::Get()));
    }
    // As a new process would start: the game object and its shared state made anew.
    void Restart() {
        fw::input::ResetAll();
        game.Shutdown();
        MainGame::ResetSharedState();
        game.~MainGame();
        new (&game) MainGame();
    }
};

TEST_F(CheckpointContinueRunTest, TheFirstTwoSecondsAtAContinuedCheckpointAreSafe) {
    for (const std::string room : {"mossy_steps.tmx"}) {
        ASSERT_TRUE(StartTitle(5));
        std::vector<fw::Vector2> respawns;
        {
            const std::shared_ptr<Level> level = LevelReader::LoadFile(room, Level::PathFor(room));
            ASSERT_NE(level, nullptr) << room;
            for (const auto& object : level->Objects)
                if (std::dynamic_pointer_cast<Checkpoint>(object))
                    respawns.push_back(Checkpoint::RespawnPointFor(object->Position));
        }
        ASSERT_FALSE(respawns.empty()) << room;
        for (size_t n = 0; n < respawns.size(); ++n) {
            const fw::Vector2 respawn = respawns[n];
            SCOPED_TRACE(room + " at " + std::to_string(respawn.X) + "," + std::to_string(respawn.Y));
            if (n > 0) {
                Restart();
                ASSERT_TRUE(StartTitle(5));
            }
            ASSERT_TRUE(WriteSlot(room, respawn));
            ContinueFromTitle(1);
            ASSERT_TRUE(StepUntil([&] { return Playing(); }, ScreenFrameLimit));
            ASSERT_EQ(MainGame::CurrentLevelName(), room);
            const Player& player = *MainGame::PlayerInstance;
            // He appears at the checkpoint and is held there a moment; the second counts from then on.
            ASSERT_TRUE(StepUntil([&] { return player.RespawnTimer <= 0.0f; }, ScreenFrameLimit));
            const fw::Vector2 standing = player.Position;
            EXPECT_LT(std::abs(standing.X - respawn.X), StandsWithin);
            const int health = player.Health;
            for (int frame = 1; frame <= SafeFrames; ++frame) {
                game.Step();
                ASSERT_EQ(player.Health, health) << "hit on frame " << frame;
                ASSERT_LT(std::abs(player.Position.X - standing.X), StandsWithin) << "moved on frame " << frame;
                ASSERT_LT(std::abs(player.Position.Y - standing.Y), SettlesWithin) << "moved on frame " << frame;
            }
        }
        Restart();
    }
}

}  // namespace
}  // namespace game
