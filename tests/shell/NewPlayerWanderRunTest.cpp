// A new player who wanders off from the camp before talking to anybody: through every door and exit
// two rooms deep and back, by the bound keys. Nothing he finds that way may move the story past the
// step the camp itself leads to, and nothing is saved yet (the first save comes with the hermit).
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "PlaythroughRun.h"
#include "level/CollisionGrid.h"
#include "level/CollisionValues.h"
#include "names/StoryBeat.h"

namespace game {
namespace {

class NewPlayerWanderRunTest : public test::PlaythroughRun {
public:
    // The wander shows where the ways lead, not that a new player crosses every room's hazards (the
    // mossy steps' spikes and the spike gully's take lives off the walker): he is kept alive on it.
    NewPlayerWanderRunTest() : PlaythroughRun("shell-new-player-wander") { keptAliveOnTheWay = true; }

    static constexpr int RoomsDeep = 2;  // doors and exits away from the camp

    // Every room an open door or an exit of the current room leads to, in the order they stand (a
    // door the story has not reached yet stays shut to him, as it does to the world check).
    static std::vector<std::string> WaysOut() {
        std::vector<std::string> out;
        const auto add = [&](const std::string& t) {
            if (!t.empty() && std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
        };
        levelquery::ForEvery<LevelDoor>(*MainGame::CurrentLevel, [&](const LevelDoor& d) {
            if (d.Enabled) add(d.TargetLevel);
        });
        levelquery::ForEvery<LevelExitZone>(*MainGame::CurrentLevel,
                                            [&](const LevelExitZone& z) { add(z.TargetLevel); });
        return out;
    }

    // Into each room this one leads to that he has not seen, deeper while `depth` lasts, and back.
    ::testing::AssertionResult Wander(int depth) {
        const std::string here = MainGame::CurrentLevelName();
        for (const std::string& next : WaysOut()) {
            if (!seen.insert(next).second) continue;
            if (auto in = CrossInto(next); !in) return in;
            highest = std::max(highest, Record().StoryProgress);
            if (Record().StoryProgress > StoryBeat::SentToTheTerminal)
                return ::testing::AssertionFailure()
                       << next << " (from " << here << ") moved the story to " << Record().StoryProgress;
            if (depth > 1)
                if (auto deeper = Wander(depth - 1); !deeper) return deeper;
            if (auto back = CrossInto(here); !back) return back;
        }
        return ::testing::AssertionSuccess();
    }

    std::set<std::string> seen;
    int highest = StoryBeat::NewGame;
};

TEST_F(NewPlayerWanderRunTest, TwoRoomsFromTheCampNothingMovesTheStoryOrSaves) {
    ASSERT_TRUE(StartTitle(1));
    ASSERT_TRUE(NewGameByKeys(1));
    seen.insert(MainGame::CurrentLevelName());
    {
        const Unseen unseen(game);
        ASSERT_TRUE(Wander(RoomsDeep));
    }
    EXPECT_GE(seen.size(), 10u) << "the camp leads to fewer rooms than a new player finds";
    EXPECT_LE(highest, StoryBeat::SentToTheTerminal);
    game.Shutdown();  // quitting saves what must be saved
    for (const auto& f : std::filesystem::directory_iterator(dir / "docs"))
        EXPECT_EQ(f.path().filename().string().rfind("slot", 0), std::string::npos)
            << f.path().filename() << " was saved before the story began";
}

// The walker's search for a way across a room, on small rooms whose answer is known: # floor or wall,
// = platform, H ladder, ^ spikes, S where he stands, D where he makes for.
struct SmallRoom {
    const char* What;
    std::vector<std::string> Rows;
    bool Crossable;
};

CollisionGrid GridOf(const std::vector<std::string>& rows) {
    CollisionGrid grid(static_cast<int>(rows.size()), static_cast<int>(rows.front().size()));
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const char ch = rows[r][c];
            const int cell = ch == '#'   ? collision::Solid
                             : ch == '=' ? collision::OneWay
                             : ch == 'H' ? collision::Ladder
                             : ch == '^' ? collision::Spikes
                                         : collision::Empty;
            grid.Set(static_cast<int>(r), static_cast<int>(c), cell);
        }
    return grid;
}

std::pair<int, int> CellMarked(const std::vector<std::string>& rows, char mark) {
    for (size_t r = 0; r < rows.size(); ++r)
        if (const size_t c = rows[r].find(mark); c != std::string::npos)
            return {static_cast<int>(r), static_cast<int>(c)};
    return {-1, -1};
}

TEST(NewPlayerWanderWayTest, TheSearchFindsTheWaysWithinHisJumpAndNoOthers) {
    using Run = test::PlaythroughRun;
    const std::vector<SmallRoom> rooms = {
        {"terraces: a block, a platform beside it, a ledge two rows above that",
         {"##############", "#..........D.#", "#.........####", "#.........####", "#.....==..####", "#...##....####",
          "#S..##....####", "##############"},
         true},
        {"a wall three rows high",
         {"#########", "#.....D.#", "#....####", "#....####", "#S...####", "#########"},
         false},
        {"a pit, left by the ladder on its far side",
         {"############", "#S.......D.#", "###.....H###", "###.....H###", "###..^^.H###", "############"},
         true},
        {"a pit of spikes six cells wide",
         {"##############", "#S.........D.#", "####......####", "####......####", "####^^^^^^####", "##############"},
         false},
        {"a platform overhead, jumped up through",
         {"#######", "#.....#", "#.....#", "#.D...#", "#.===.#", "#..S..#", "#######"},
         true},
        {"down through a platform or off its end",
         {"##########", "#S.......#", "#====....#", "#........#", "#......D.#", "##########"},
         true},
    };
    for (const SmallRoom& room : rooms) {
        const CollisionGrid grid = GridOf(room.Rows);
        const auto spans = Run::Spans(grid);
        const auto ways = Run::WaysBetween(grid, spans);
        const auto [startRow, startColumn] = CellMarked(room.Rows, 'S');
        const auto [goalRow, goalColumn] = CellMarked(room.Rows, 'D');
        const auto from = Run::SpanAt(spans, startRow, startColumn);
        const auto to = Run::SpanAt(spans, goalRow, goalColumn);
        ASSERT_TRUE(from && to) << room.What << ": S and D stand on floors";
        EXPECT_EQ(Run::FirstWay(ways, *from, {*to}, {}).has_value(), room.Crossable) << room.What;
    }
}

}  // namespace
}  // namespace game
