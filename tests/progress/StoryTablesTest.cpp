// The story's two tables, over the tables themselves and the world's maps: every map a player can enter
// has a row, a new game opens only the camp and the rooms of the first minutes, every step stands where
// the story lets the player be and where the map sends him, and the one function that moves the story
// takes only what a row declares.
#include <filesystem>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "level/Level.h"
#include "level/LevelTestSupport.h"
#include "names/LevelNames.h"
#include "names/LogNames.h"
#include "names/StoryBeat.h"
#include "progress/ProgressRecord.h"
#include "progress/SlotData.h"
#include "progress/StoryRooms.h"
#include "progress/StorySteps.h"
#include "progress/StoryValue.h"
#include "shell/MainGame.h"

namespace game {
namespace {

using B = StoryBeat;

std::set<std::string> MapStems() {
    std::set<std::string> out;
    const std::filesystem::path folder =
        std::filesystem::path(EMBER_SOURCE_DIR) / "content" / levelname::LevelFolderPrefix;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == levelname::LevelFileSuffix) out.insert(entry.path().stem().string());
    return out;
}

TEST(StoryRoomsTest, EveryMapHasOneRowAndEveryRowOfARoomAMap) {
    const std::set<std::string> maps = MapStems();
    ASSERT_FALSE(maps.empty());
    for (const std::string& stem : maps) {
        const story::RoomRange* row = story::RoomOf(stem);
        ASSERT_NE(row, nullptr) << stem << ": a map with no row in the story's rooms";
        EXPECT_EQ(std::string(row->Room), stem) << stem << " answers as a second name";
        // Either spelling of its name finds the same row.
        EXPECT_EQ(story::RoomOf(stem + levelname::LevelFileSuffix), row);
    }
    for (const story::RoomRange& r : story::Rooms()) {
        if (r.SecondOf)
            EXPECT_EQ(maps.count(r.Room), 0u) << r.Room << ": a second name with a map of its own";
        else
            EXPECT_EQ(maps.count(r.Room), 1u) << r.Room << ": a row with no map";
    }
}

// The camp and the rooms the first minutes show a new player; the story opens each other room later.
TEST(StoryRoomsTest, ANewGameOpensOnlyTheCampAndTheRoomsOfTheFirstMinutes) {
    std::set<std::string> open;
    for (const story::RoomRange& r : story::Rooms())
        if (!r.Screen && !r.SecondOf && story::OpenAt(r.Room, B::NewGame)) open.insert(r.Room);
    const std::set<std::string> firstMinutes = {"start",        "camp_market",  "market_stall", "market_cellar",
                                                "camp_records", "ember_grotto", "armory",       "hermit_hollow",
                                                "lookout",      "mossy_steps"};
    EXPECT_EQ(open, firstMinutes);
    EXPECT_LE(open.size(), 12u);
}

TEST(StoryRoomsTest, ARoomIsOpenOnlyOverItsStretchAndANameWithoutARowNever) {
    EXPECT_FALSE(story::OpenAt("terminal.tmx", B::NewGame));
    EXPECT_TRUE(story::OpenAt("terminal.tmx", B::SentToTheTerminal));
    EXPECT_TRUE(story::OpenAt("terminal", B::StoryEnded));
    EXPECT_TRUE(story::OpenAt("launch_pad.tmx", B::LandedAtTheBay));
    EXPECT_FALSE(story::OpenAt("launch_pad.tmx", B::SentUpTheWatchtower));
    EXPECT_FALSE(story::OpenAt("core_boss.tmx", B::SentBackToTheWorkshop));
    // A second name follows its room; a screen's level is open at every value.
    EXPECT_EQ(story::OpenAt("gatehouse_b.tmx", B::SwarmQueenDefeated),
              story::OpenAt("gatehouse.tmx", B::SwarmQueenDefeated));
    EXPECT_FALSE(story::OpenAt("gatehouse_b.tmx", B::NewGame));
    EXPECT_EQ(story::RoomNamed("gatehouse_b.tmx"), "gatehouse");
    EXPECT_TRUE(story::OpenAt(levelname::LevelNameTitle, B::StoryEnded));
    EXPECT_TRUE(story::OpenAt(levelname::LevelNameCredits, B::NewGame));
    EXPECT_FALSE(story::OpenAt("nowhere.tmx", B::NewGame));
    EXPECT_FALSE(story::OpenAt("", B::NewGame));
    // The story shuts only the rooms it knows.
    EXPECT_TRUE(story::ShutAt("terminal.tmx", B::NewGame));
    EXPECT_FALSE(story::ShutAt("terminal.tmx", B::SentToTheTerminal));
    EXPECT_FALSE(story::ShutAt("nowhere.tmx", B::NewGame));
}

// Wherever his checkpoint is (a room of the table, a screen's level, the new game's), a lost life or a
// continue at any story value starts again in a room of play the story lets him into at that value.
TEST(StoryRoomsTest, ALifeStartsAgainInARoomOpenAtEveryValueWhereverItsCheckpoint) {
    const std::string newGames = ProgressRecord().CheckpointLevel;
    std::vector<std::string> checkpoints = {newGames};
    for (const story::RoomRange& r : story::Rooms()) checkpoints.push_back(std::string(r.Room) + ".tmx");
    for (const std::string& checkpoint : checkpoints) {
        for (int v = B::NewGame; v <= B::StoryEnded; ++v) {
            SlotData slot;
            slot.CheckpointLevel = checkpoint;
            slot.StoryProgress = v;
            const std::string room = story::RespawnLevel(slot);
            const story::RoomRange* row = story::RoomOf(room);
            ASSERT_NE(row, nullptr) << checkpoint << " at " << v;
            EXPECT_FALSE(row->Screen) << checkpoint << " at " << v << " starts in " << room;
            EXPECT_TRUE(story::OpenAt(room, v)) << checkpoint << " at " << v << " starts in " << room;
            // Where the checkpoint's room is open, he starts there.
            if (story::OpenAt(checkpoint, v) && !story::RoomOf(checkpoint)->Screen) {
                EXPECT_EQ(room, checkpoint);
            }
        }
    }
    // A level no row names (one of the player's own) is his to start again in.
    ProgressRecord own;
    own.CheckpointLevel = "my_own_hall.tmx";
    EXPECT_EQ(story::RespawnLevel(own), "my_own_hall.tmx");
}

// Every row names a room the story opens at each value it is taken from; only a save's steps are
// made in any room.
TEST(StoryStepsTest, EveryStepStandsInARoomOpenAtEachValueItIsTakenFrom) {
    for (const story::Step& s : story::Steps()) {
        const std::string room = s.Room;
        SCOPED_TRACE(room + ": " + s.What);
        EXPECT_EQ(room == story::AnyRoom, s.Kind == story::By::Save);
        if (room == story::AnyRoom) continue;
        const story::RoomRange* row = story::RoomOf(room);
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(row->SecondOf || row->Screen);
        for (int from = s.From; from <= s.Through; ++from) EXPECT_TRUE(story::OpenAt(room, from)) << "from " << from;
        const bool numbered = s.Kind == story::By::Script || s.Kind == story::By::Line || s.Kind == story::By::AltLine;
        EXPECT_EQ(numbered, s.Id > 0);
        EXPECT_EQ(numbered, s.Script > 0);
    }
}

// A step from story value s happens in the room the map marks at s (the progress record's objective),
// but where its row says why the story moves on elsewhere; such a row's room is indeed another.
TEST(StoryStepsTest, EveryStepHappensWhereTheMapSendsThePlayerOrSaysWhy) {
    const ProgressRecord record;
    for (const story::Step& s : story::Steps()) {
        SCOPED_TRACE(std::string(s.Room) + ": " + s.What);
        bool elsewhere = false;
        for (int from = s.From; from <= s.Through; ++from) {
            const std::string goal(story::RoomNamed(record.ObjectiveLevel(from)));
            if (goal == s.Room) continue;
            elsewhere = true;
            EXPECT_NE(s.Elsewhere, nullptr) << "from " << from << " the map sends the player to " << goal;
        }
        if (s.Elsewhere) {
            EXPECT_TRUE(elsewhere) << "the map sends the player to its room: no need to say why";
            EXPECT_NE(std::string(s.Elsewhere), "");
        }
    }
}

// The map never marks a room the story keeps shut.
TEST(StoryStepsTest, EveryGoalRoomIsOpenAtItsStoryValue) {
    const ProgressRecord record;
    for (int s = B::NewGame; s <= B::StoryEnded; ++s)
        EXPECT_TRUE(story::OpenAt(record.ObjectiveLevel(s), s)) << record.ObjectiveLevel(s) << " at " << s;
}

// The story value reads as an int and is written by nothing but the step file: no assignment (from an
// int, from another value or of a whole record, which would carry another record's story past the steps),
// no increment or compound assignment, no int pointer or reference to it, and no value made from an int.
template <class T>
concept PreIncrementable = requires(T& v) {
    ++v;
};
template <class T>
concept PostIncrementable = requires(T& v) {
    v++;
};
template <class T>
concept RaisedBy = requires(T& v) {
    v += 1;
};
template <class T>
concept IntPointerTo = requires(T& v) {
    static_cast<int*>(&v);
};
template <class T>
concept IntReferenceTo = requires(T& v) {
    static_cast<int&>(v);
};

static_assert(std::is_convertible_v<const StoryValue&, int>);
static_assert(!std::is_assignable_v<StoryValue&, int>);
static_assert(!std::is_assignable_v<StoryValue&, const StoryValue&>);
static_assert(!std::is_copy_assignable_v<ProgressRecord> && !std::is_move_assignable_v<ProgressRecord>);
static_assert(!std::is_constructible_v<StoryValue, int>);
static_assert(!PreIncrementable<StoryValue> && !PostIncrementable<StoryValue> && !RaisedBy<StoryValue>);
static_assert(!IntPointerTo<StoryValue> && !IntReferenceTo<StoryValue>);
// The same forms on a plain int hold, so the concepts ask what they mean to.
static_assert(PreIncrementable<int> && PostIncrementable<int> && RaisedBy<int> && IntPointerTo<int> &&
              IntReferenceTo<int>);

class StoryTakeTest : public ::testing::Test {
protected:
    void SetUp() override { level_.Name = "start.tmx"; }
    // Takes back the refusals it made on purpose, once looked at.
    int Refused() {
        const int n = MainGame::RefusedStorySteps;
        MainGame::RefusedStorySteps = 0;
        return n;
    }
    test::LogCapture log_;
    ProgressRecord record_;
    Level level_;
};

TEST_F(StoryTakeTest, ADeclaredStepIsTakenAndLogged) {
    EXPECT_TRUE(story::Take(record_, level_, B::SentToTheTerminal, story::ByScript(2)));
    EXPECT_EQ(record_.StoryProgress, B::SentToTheTerminal);
    EXPECT_EQ(log_.Count(log::LogStoryValue + std::to_string(B::SentToTheTerminal)), 1);
    EXPECT_EQ(Refused(), 0);
    // No change is no step: it always holds and logs nothing.
    EXPECT_TRUE(story::Take(record_, level_, B::SentToTheTerminal, story::ByScript(2)));
    EXPECT_EQ(log_.Count(log::LogStoryValue), 1);
}

// What no row declares is refused and counted, and the story stays: another value, another room, another
// trigger or another script's number, a value outside the row's stretch, and no level at all.
TEST_F(StoryTakeTest, AChangeNoRowDeclaresIsRefusedLoggedAndCounted) {
    struct Case {
        const char* Why;
        int From;
        const char* Room;
        int To;
        story::Trigger By;
    };
    const Case cases[] = {
        {"another value", B::NewGame, "start.tmx", B::SentToTheHermit, story::ByScript(2)},
        {"another room", B::NewGame, "hermit_hollow.tmx", B::SentToTheTerminal, story::ByScript(2)},
        {"another trigger", B::NewGame, "start.tmx", B::SentToTheTerminal, story::OnArrival},
        {"another script", B::NewGame, "start.tmx", B::SentToTheTerminal, story::ByScript(3)},
        {"outside the stretch", B::SentToTheTerminal, "start.tmx", B::SentToTheTerminal + 1, story::ByScript(2)},
        {"a late step early", B::NewGame, "warp_3.tmx", B::SentBackThroughTheTunnels, story::ByScript(1000)},
        {"a raise by one", B::NewGame, "start.tmx", B::NewGame + 1, story::InFrame},
    };
    for (const Case& c : cases) {
        story::SetStoryProgressForTests(record_, c.From);
        level_.Name = c.Room;
        EXPECT_FALSE(story::Take(record_, level_, c.To, c.By)) << c.Why;
        EXPECT_EQ(record_.StoryProgress, c.From) << c.Why;
        EXPECT_EQ(Refused(), 1) << c.Why;
    }
    EXPECT_EQ(log_.Count(log::LogStoryStepRefused), static_cast<int>(std::size(cases)));
    // The game's own record with no current level: nowhere a step could be declared.
    MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
    MainGame::CurrentLevel.reset();
    EXPECT_FALSE(story::Take(B::SentToTheTerminal, story::ByScript(2)));
    EXPECT_EQ(MainGame::ProgressRecordInstance->StoryProgress, B::NewGame);
    EXPECT_EQ(Refused(), 1);
}

// A second name takes its room's steps; a save's step is made in any room.
TEST_F(StoryTakeTest, ASecondNameTakesItsRoomsStepsAndASaveStepsAnywhere) {
    story::SetStoryProgressForTests(record_, B::SwarmQueenDefeated);
    level_.Name = "gatehouse_b.tmx";
    EXPECT_TRUE(story::Take(record_, level_, B::AtTheGatehouse, story::OnArrival));
    story::SetStoryProgressForTests(record_, B::AmbushSprung);
    level_.Name = "start.tmx";
    EXPECT_TRUE(story::Take(record_, level_, B::AtTheAmbushHall, story::BySave));
    EXPECT_EQ(record_.StoryProgress, B::AtTheAmbushHall);
    EXPECT_EQ(Refused(), 0);
}

// Every row can be taken: in its room, from each value of its stretch, by its own trigger.
TEST_F(StoryTakeTest, EveryRowIsTakenInItsRoomFromEachValueOfItsStretch) {
    for (const story::Step& s : story::Steps()) {
        for (int from = s.From; from <= s.Through; ++from) {
            if (from == s.To) continue;
            story::SetStoryProgressForTests(record_, from);
            level_.Name =
                std::string(s.Room == std::string(story::AnyRoom) ? "start" : s.Room) + levelname::LevelFileSuffix;
            EXPECT_TRUE(story::Take(record_, level_, s.To, {s.Kind, s.Id})) << s.Room << ": " << s.What;
            EXPECT_EQ(record_.StoryProgress, s.To);
        }
    }
    EXPECT_EQ(Refused(), 0);
}

// And from no value just outside its stretch, where no other row declares the same step: a row whose
// room is already open a value before its `from` must not be taken a value early (the hermit's line
// would take a new game from 0 to 2).
TEST_F(StoryTakeTest, NoRowIsTakenFromAValueJustOutsideItsStretch) {
    const auto declaredElsewhere = [](const story::Step& s, int from) {
        for (const story::Step& r : story::Steps())
            if (r.To == s.To && r.Kind == s.Kind && r.Id == s.Id && std::string_view(r.Room) == s.Room &&
                from >= r.From && from <= r.Through)
                return true;
        return false;
    };
    int tried = 0;
    for (const story::Step& s : story::Steps()) {
        if (s.Room == std::string(story::AnyRoom)) continue;
        for (int from : {s.From - 1, s.Through + 1}) {
            if (from < B::NewGame || from > B::StoryEnded || from == s.To || declaredElsewhere(s, from)) continue;
            if (!story::OpenAt(s.Room, from)) continue;  // the room's own stretch keeps it out already
            story::SetStoryProgressForTests(record_, from);
            level_.Name = std::string(s.Room) + levelname::LevelFileSuffix;
            EXPECT_FALSE(story::Take(record_, level_, s.To, {s.Kind, s.Id}))
                << s.Room << ": " << s.What << " from " << from;
            EXPECT_EQ(record_.StoryProgress, from);
            ++tried;
        }
    }
    EXPECT_EQ(Refused(), tried);
    EXPECT_GT(tried, 0);
}

// A level no row of the rooms table names (one of the player's own) takes every step its scripts make,
// and logs it; the shipped rooms keep the table's rule.
TEST_F(StoryTakeTest, ALevelNoRowNamesTakesEveryStep) {
    level_.Name = "my_own_hall.tmx";
    EXPECT_TRUE(story::Take(record_, level_, B::SentToTheHermit, story::ByScript(197)));
    EXPECT_EQ(record_.StoryProgress, B::SentToTheHermit);
    EXPECT_TRUE(story::Take(record_, level_, B::NewGame + 1, story::InFrame));
    EXPECT_EQ(record_.StoryProgress, B::NewGame + 1);
    EXPECT_EQ(log_.Count(log::LogStoryValue), 2);
    level_.Name = "start.tmx";
    EXPECT_FALSE(story::Take(record_, level_, B::StoryEnded, story::InFrame));
    EXPECT_EQ(Refused(), 1);
}

}  // namespace
}  // namespace game
