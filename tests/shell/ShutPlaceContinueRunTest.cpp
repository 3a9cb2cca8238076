// A saved game always continues into play. A slot whose room the story keeps shut at its value (one an
// earlier version saved in a room that was open then), or one that names a screen's level (the title,
// the editor, the developer's, the credits, the finale), continues in the camp with a notice that says
// so, as its card says; the slot keeps its game and is never set aside as damaged. One whose place lies
// outside its room or inside a wall continues at the room's start. A load the story refuses,
// whichever way asked for it, lands him in the camp too, at the camp's start, never out of play.
// And a level of the player's own, which no row of the story's rooms names, takes the story's steps
// its characters make, with no refusal to end a headless run.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameBinary.h"
#include "InProcessRun.h"
#include "OwnContent.h"
#include "TestFiles.h"
#include "TitleKeys.h"
#include "level/CollisionValues.h"
#include "level/LevelQuery.h"
#include "names/SaveNames.h"
#include "names/StoryBeat.h"
#include "names/TextNames.h"
#include "objects/features/TalkingNpc.h"
#include "objects/structures/LevelDoor.h"
#include "objects/structures/LevelExitZone.h"
#include "progress/SlotSummary.h"
#include "ui/Hud.h"
#include "world/LevelEntry.h"
#include "world/LevelReader.h"

namespace game {
namespace {

using B = StoryBeat;

class ShutPlaceContinueRunTest : public test::InProcessRun {
protected:
    ShutPlaceContinueRunTest() : InProcessRun("shell-shut-place-continue") {}

    static constexpr int PlayFrames = 600;
    // In play in the level, standing, with the notice; "" when so.
    std::string InPlayWithTheNotice(const std::string& level, const char* notice) {
        const bool there = StepUntil(
            [&] { return Playing() && MainGame::CurrentLevelName() == level && MainGame::PlayerInstance->OnGround; },
            PlayFrames);
        if (!there) return "not in play in " + level + " but in " + MainGame::CurrentLevelName();
        if (!NoticeShown(notice)) return "no notice";
        return "";
    }
    std::string InTheCampWithTheNotice() {
        return InPlayWithTheNotice(levelname::LevelNameStart, text::TextRespawnInCamp);
    }
    SlotData ReadSlot1() {
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(fw::Storage::ReadAllBytes(SaveFolder::SlotPath(1), bytes));
        return SlotFile::Read(bytes, SavePassphrase::Get()).Data;
    }
};

// Every room the story keeps shut at a new game's value, saved there at that value (as an earlier
// version let a player), the four named by players' reports at theirs, and the screens' levels.
TEST_F(ShutPlaceContinueRunTest, ASlotWhosePlaceIsShutContinuesInTheCampWithANoticeAndKeepsItsGame) {
    struct Case {
        std::string Room;
        int Story;
    };
    std::vector<Case> cases = {{"ember_pool.tmx", B::SmokeBlocksTheTunnel},
                               {"gatehouse.tmx", B::NewGame},
                               {"final_boss.tmx", B::NewGame},
                               {"lift_hall.tmx", B::NewGame},
                               {levelname::LevelNameCredits, B::StoryEnded},
                               {"finale.tmx", B::SentBackToTheWorkshop},
                               {levelname::LevelNameTitle, B::WickGaveHisGift},
                               {"editor.tmx", B::SentToTheTerminal},
                               {levelname::LevelNameDevStart, B::NewGame}};
    for (const story::RoomRange& r : story::Rooms())
        if (!r.Screen && !r.SecondOf && !story::OpenAt(r.Room, B::NewGame))
            cases.push_back({std::string(r.Room) + ".tmx", B::NewGame});
    ASSERT_TRUE(StartTitle(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Room + " at story " + std::to_string(c.Story));
        ASSERT_TRUE(WriteSlotAt(c.Room, c.Story, {0.0f, 0.0f}));
        ContinueFromTitle(1);
        EXPECT_TRUE(MainGame::SlotSummaries[0].ContinuesInCamp) << "the slot page does not say where it continues";
        EXPECT_EQ(InTheCampWithTheNotice(), "");
        EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, c.Story);
        // The slot keeps its game: its story and what he holds, now continuing where he plays.
        const SlotData kept = ReadSlot1();
        EXPECT_EQ(kept.StoryProgress, c.Story);
        EXPECT_EQ(kept.AcquiredItems.size(), 3u);
        EXPECT_FALSE(std::filesystem::exists(SaveFolder::SlotPath(1) + save::SuffixDamaged));
        MainGame::BackToTitleRequest = true;
        ASSERT_TRUE(StepUntil([&] { return OnTitle(); }, ScreenFrameLimit));
    }
}

// A place no player can stand at, in a room the story opens: deep in a wall, left of the room, right of
// it. The card says the room's start, play begins there with the notice, and the slot keeps its
// game, its place from now on the entrance.
TEST_F(ShutPlaceContinueRunTest, APlaceOutsideItsRoomOrInAWallContinuesAtTheRoomsStart) {
    const std::string room = "mossy_steps.tmx";
    const std::shared_ptr<Level> map = LevelReader::ReadMap(room);
    ASSERT_TRUE(map);
    const std::optional<fw::Vector2> start = LevelEntry::StartCell(*map);
    ASSERT_TRUE(start);
    std::optional<fw::Vector2> inRock;
    const CollisionGrid& grid = map->Collision;
    for (int r = 1; r + 1 < grid.Rows() && !inRock; ++r)
        for (int c = 0; c < grid.Columns() && !inRock; ++c)
            if (grid(r - 1, c) == collision::Solid && grid(r, c) == collision::Solid &&
                grid(r + 1, c) == collision::Solid)
                inRock = fw::Vector2(static_cast<float>(c * Level::CellSize), static_cast<float>(r * Level::CellSize));
    ASSERT_TRUE(inRock);
    const float right = static_cast<float>(map->PlayfieldBounds().Right());
    ASSERT_TRUE(StartTitle(2));
    for (const fw::Vector2 at : {*inRock, fw::Vector2(-5000.0f, 300.0f), fw::Vector2(right, start->Y)}) {
        SCOPED_TRACE(std::to_string(at.X) + ", " + std::to_string(at.Y));
        ASSERT_TRUE(WriteSlotAt(room, B::WickGaveHisGift, at));
        ContinueFromTitle(1);
        EXPECT_TRUE(MainGame::SlotSummaries[0].ContinuesAtEntry) << "the card says where it continues";
        EXPECT_FALSE(MainGame::SlotSummaries[0].ContinuesInCamp);
        EXPECT_EQ(InPlayWithTheNotice(room, text::TextRoomsEntryInsteadOfPlace), "");
        EXPECT_NEAR(MainGame::PlayerInstance->Position.X, start->X, static_cast<float>(Level::CellSize));
        // Saved as he switches away from the window.
        game.SetActive(false);
        Step();
        game.SetActive(true);
        const SlotData kept = ReadSlot1();
        EXPECT_EQ(kept.StoryProgress, B::WickGaveHisGift);
        EXPECT_GE(kept.AcquiredItems.size(), 3u);
        EXPECT_EQ(kept.CheckpointLevel, room);
        EXPECT_EQ(kept.CheckpointX, static_cast<int>(start->X));
        EXPECT_FALSE(std::filesystem::exists(SaveFolder::SlotPath(1) + save::SuffixDamaged));
        MainGame::BackToTitleRequest = true;
        ASSERT_TRUE(StepUntil([&] { return OnTitle(); }, ScreenFrameLimit));
    }
}

// Once the hive mother is beaten her arena leads to the shaft's foot, also for the continue of a slot
// saved in it (a life lost as she fell, or a quit before the shaft took him down). He continues there
// with the lives the slot keeps, continue after continue: the life a continue adds is the one its
// checkpoint's restore takes, wherever the story lands him.
TEST_F(ShutPlaceContinueRunTest, ASlotInTheBeatenHiveMothersArenaContinuesAtTheShaftsFootWithItsLives) {
    ASSERT_TRUE(StartTitle(3));
    ASSERT_TRUE(WriteSlotAtCheckpoint(levelname::LevelNameEncounterRoom, B::HiveQueenDefeated));
    const int lives = ReadSlot1().Lives;
    for (const int continues : {1, 2}) {
        SCOPED_TRACE("continue " + std::to_string(continues));
        ContinueFromTitle(1);
        ASSERT_TRUE(
            StepUntil([&] { return Playing() && MainGame::CurrentLevelName() == levelname::LevelNameDescentRoom; },
                      ScreenFrameLimit));
        EXPECT_EQ(MainGame::PlayerInstance->Lives, lives);
        // Saved as he switches away from the window.
        game.SetActive(false);
        Step();
        game.SetActive(true);
        EXPECT_EQ(ReadSlot1().Lives, lives);
        MainGame::BackToTitleRequest = true;
        ASSERT_TRUE(StepUntil([&] { return OnTitle(); }, ScreenFrameLimit));
    }
}

// A way into a shut room that should have stopped short of it (here a door's request into the old
// terminal before the elder's talk) is refused by the load, which lands him in the camp instead, at
// its start: the shut room's entry id means nothing there, even where the camp has a door or an exit
// of that id (every one of the camp's is tried, and one it lacks).
TEST_F(ShutPlaceContinueRunTest, ALoadTheStoryRefusesLandsAtTheCampsStart) {
    const std::shared_ptr<Level> camp = LevelReader::LoadFile("start.tmx", Level::PathFor("start.tmx"));
    ASSERT_TRUE(camp);
    const std::optional<fw::Vector2> start = LevelEntry::StartCell(*camp);
    ASSERT_TRUE(start);
    std::vector<int> entries = {1};
    for (const auto& object : camp->Objects) {
        if (const auto door = std::dynamic_pointer_cast<LevelDoor>(object)) entries.push_back(door->EntryId);
        if (const auto exit = std::dynamic_pointer_cast<LevelExitZone>(object)) entries.push_back(exit->EntryId);
    }
    ASSERT_GE(entries.size(), 4u);
    ASSERT_TRUE(StartNewGame(1));
    ASSERT_EQ(MainGame::ProgressRecordInstance->StoryProgress, B::NewGame);
    for (const int entry : entries) {
        SCOPED_TRACE("entry " + std::to_string(entry));
        MainGame::NextLevelName = "terminal.tmx";
        MainGame::NextEntryId = entry;
        MainGame::SwitchPending = true;
        EXPECT_EQ(InTheCampWithTheNotice(), "");
        EXPECT_NEAR(MainGame::PlayerInstance->Position.X, start->X, 1.0f) << "he stands at the camp's start";
        EXPECT_EQ(MainGame::RefusedRoomEntries, 1);
        MainGame::RefusedRoomEntries = 0;  // looked at: the refusal was made on purpose
    }
}

// The camp copied under a name of the player's own, beside the shipped maps (in a content folder of
// the run's own): a slot there, the elder's talk, and the story's first step is taken in it.
TEST_F(ShutPlaceContinueRunTest, ALevelOfThePlayersOwnTakesItsStepsAndItsHeadlessRunEndsWell) {
    const test::OwnContent content(dir / "content");
    const std::string own = "my_camp.tmx";
    content.WriteMap(own, testfiles::ReadText(content.Map(levelname::LevelNameStart)));

    const std::shared_ptr<Level> camp = LevelReader::LoadFile("start.tmx", Level::PathFor("start.tmx"));
    ASSERT_TRUE(camp);
    const auto elder = levelquery::FirstWhere<TalkingNpc>(
        *camp, [](const TalkingNpc& n) { return n.ScriptCount > 0 && n.ScriptIds[0] == 2; });
    ASSERT_TRUE(elder);
    fw::Storage::SetDocumentsFolder((dir / "docs").string());
    ASSERT_TRUE(WriteSlotAt(own, B::NewGame, elder->Position - fw::Vector2(48.0f, 0.0f)));
    fw::Storage::SetDocumentsFolder("");

    std::ofstream input(dir / "own.txt");
    input << titlekeys::ContinueSlot1;
    for (int frame = titlekeys::ContinuePlayFrame + 60; frame < titlekeys::ContinuePlayFrame + 900; frame += 12)
        input << frame << " key tap Space\n";
    input.close();
    const gamebinary::Headless run{
        .Frames = titlekeys::ContinuePlayFrame + 1000, .Documents = dir / "docs", .Input = dir / "own.txt"};
    const int code =
        gamebinary::Run(run.Arguments(), dir / "own.out", "EMBER_CONTENT=" + content.Root().string() + " ");
    const std::string log = testfiles::ReadText(dir / "docs" / "game.log");
    EXPECT_EQ(code, 0) << testfiles::ReadText(dir / "own.out");
    EXPECT_NE(log.find("story value: 1 (from 0 in my_camp"), std::string::npos) << log;
    EXPECT_EQ(log.find("story step refused"), std::string::npos);
}

}  // namespace
}  // namespace game
