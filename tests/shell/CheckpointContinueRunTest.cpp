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
#include "dialogue/DialogueBox.h"
#include "dialogue/SpeechBubble.h"
#include "fw/Input.h"
#include "fw/Log.h"
#include "fw/Storage.h"
#include "level/Level.h"
#include "names/AcquiredItem.h"
#include "names/LogNames.h"
#include "names/SongNames.h"
#include "names/StoryBeat.h"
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
    // Slot 1 as a checkpoint in `level` saves it, early in the story (at a value the story opens the
    // room at), to come back at `respawn`, with the first gun only.
    static bool WriteSlot(const std::string& level, fw::Vector2 respawn, int story = StoryBeat::SentToTheHermit) {
        return WriteSlotAt(level, story, respawn, 1, {AcquiredItem::ChargeGun});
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

// A continue at a checkpoint he cannot stand at starts again at the level's start, the slot keeps that
// place, and play goes on from it: one reload at most, never a loop of reloads and saves. A place inside
// a wall or outside the room is seen before play (the continue's landing rule): he starts at the
// level's start at once, with a notice and no fall. One the rule lets through but he falls from
// (over the foundry's pit) takes one life there; the respawn then starts at the level's start.
// Continued again, the slot plays at once.
TEST_F(CheckpointContinueRunTest, ACheckpointHeCannotStandAtGivesWayToTheLevelsStartOnce) {
    struct Case {
        std::string Room;
        int Story;  // one at which the story has opened the room and its fights are over
        fw::Vector2 Checkpoint;
        bool FallsFirst;
    };
    const Case cases[] = {{"gatehouse.tmx", StoryBeat::CrusherDefeated, {448.0f, 760.0f}, false},  // in the floor
                          {"gatehouse.tmx", StoryBeat::CrusherDefeated, {448.0f, 700.0f}, false},
                          {"gatehouse.tmx", StoryBeat::CrusherDefeated, {2040.0f, 512.0f}, false},  // right of it
                          {"foundry.tmx", StoryBeat::WickGaveHisGift, {2944.0f, 768.0f}, true}};    // over the pit
    std::string room;
    int left = 0, loads = 0, saves = 0, fellBack = 0;
    fw::Log::SetSink([&](const std::string& line) {
        left += line == log::LogPlayerLeftPlayfield ? 1 : 0;
        loads += line == log::LogLevelLoadStart + room ? 1 : 0;
        saves += line.rfind(log::LogSaveTempPath, 0) == 0 ? 1 : 0;
        fellBack += line.rfind(log::LogCheckpointNotStandable, 0) == 0 ? 1 : 0;
    });
    // The counters go with this test, however it ends: so does the sink that counts into them.
    const struct SinkOff {
        ~SinkOff() { fw::Log::SetSink(nullptr); }
    } sinkOff;
    const Player* player = nullptr;
    const auto standing = [&] {
        return Playing() && MainGame::CurrentLevelName() == room && player->OnGround && player->DeathTimer <= 0.0f &&
               player->RespawnTimer <= 0.0f;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Room + " " + std::to_string(c.Checkpoint.X) + "," + std::to_string(c.Checkpoint.Y));
        room = c.Room;
        Restart();
        ASSERT_TRUE(StartTitle(5));
        ASSERT_TRUE(WriteSlot(room, c.Checkpoint, c.Story));
        left = loads = saves = fellBack = 0;
        ContinueFromTitle(1);
        player = MainGame::PlayerInstance.get();
        ASSERT_TRUE(StepUntil(standing, 4 * ScreenFrameLimit));
        Steps(SafeFrames);
        EXPECT_TRUE(standing());
        EXPECT_EQ(left, c.FallsFirst ? 1 : 0);
        EXPECT_EQ(loads, c.FallsFirst ? 2 : 1);
        // The continue's own load comes before play runs: only a respawn saves.
        EXPECT_EQ(saves, c.FallsFirst ? 1 : 0);
        EXPECT_EQ(fellBack, c.FallsFirst ? 1 : 0);
        // The room greets him with a few words first; then he walks.
        const auto talking = [] {
            return !MainGame::DialogueBoxInstance->Lines.empty() || !MainGame::SpeechBubbleInstance->Lines.empty();
        };
        for (int press = 0; press < 40 && talking(); ++press) {
            Tap(fw::Keys::Space);
            Steps(10);
        }
        EXPECT_FALSE(talking());
        EXPECT_TRUE(PlayerMovesOnKeys());

        // The slot names where he stood up, not the checkpoint he fell from, once saved (here as he
        // switches away from the window).
        game.SetActive(false);
        Step();
        game.SetActive(true);
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(fw::Storage::ReadAllBytes(SaveFolder::SlotPath(1), bytes));
        const SlotReadResult slot = SlotFile::Read(bytes, SavePassphrase::Get());
        ASSERT_TRUE(slot.Verified());
        EXPECT_EQ(slot.Data.CheckpointLevel, room);
        EXPECT_NE(fw::Vector2(static_cast<float>(slot.Data.CheckpointX), static_cast<float>(slot.Data.CheckpointY)),
                  c.Checkpoint);

        Restart();
        ASSERT_TRUE(StartTitle(5));
        left = loads = fellBack = 0;
        ContinueFromTitle(1);
        player = MainGame::PlayerInstance.get();
        ASSERT_TRUE(StepUntil(standing, 2 * ScreenFrameLimit));
        EXPECT_EQ(left, 0);
        EXPECT_EQ(loads, 1);
        EXPECT_EQ(fellBack, 0);
    }
    Restart();
}

}  // namespace
}  // namespace game
