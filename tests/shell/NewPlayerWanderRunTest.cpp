// A new player who wanders off from the camp before talking to anybody: through every door and exit
// two rooms deep and back, by the bound keys. He finds only the rooms of the first minutes (the story
// keeps every other way shut), nothing he finds that way may move the story past the step the camp
// itself leads to, and nothing is saved yet (the first save comes with the old terminal).
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "PlaythroughRun.h"
#include "enemies/contact/SwarmHopper.h"
#include "level/CollisionGrid.h"
#include "level/CollisionValues.h"
#include "names/StoryBeat.h"
#include "progress/StoryRooms.h"

namespace game {
namespace {

class NewPlayerWanderRunTest : public test::PlaythroughRun {
public:
    NewPlayerWanderRunTest() : PlaythroughRun("shell-new-player-wander") {}

    static constexpr int RoomsDeep = 2;  // doors and exits away from the camp

    // Every room an open door or an exit of the current room leads to, in the order they stand (a
    // door or an exit into a room the story has not opened yet is shut to him).
    static std::vector<std::string> WaysOut() {
        std::vector<std::string> out;
        const auto add = [&](const std::string& t) {
            if (!t.empty() && std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
        };
        levelquery::ForEvery<LevelDoor>(*MainGame::CurrentLevel, [&](const LevelDoor& d) {
            if (!d.Shut()) add(d.TargetLevel);
        });
        levelquery::ForEvery<LevelExitZone>(*MainGame::CurrentLevel, [&](const LevelExitZone& z) {
            if (!story::ShutNow(z.TargetLevel)) add(z.TargetLevel);
        });
        return out;
    }

    // Into each room this one leads to that he has not seen, deeper while `depth` lasts, and back.
    ::testing::AssertionResult Wander(int depth) {
        const std::string here = MainGame::CurrentLevelName();
        for (const std::string& next : WaysOut()) {
            if (!seen.insert(next).second) continue;
            if (auto in = Into(next); !in) return in;
            highest = std::max(highest, static_cast<int>(Record().StoryProgress));
            if (Record().StoryProgress > StoryBeat::SentToTheTerminal)
                return ::testing::AssertionFailure()
                       << next << " (from " << here << ") moved the story to " << Record().StoryProgress;
            if (depth > 1)
                if (auto deeper = Wander(depth - 1); !deeper) return deeper;
            if (auto back = Into(here); !back) return back;
        }
        return ::testing::AssertionSuccess();
    }

    // Across the room into the next one. In the mossy steps the way between the camp's side and the
    // far floor (the spike gully's side) crosses the pit between the ladders, whose floor the hopper
    // keeps and whose spikes lie past it; a new player has no gun for the hopper, and its hit throws him
    // back the way he faces. A death on the way starts him again at his checkpoint.
    ::testing::AssertionResult Into(const std::string& next) {
        if (MainGame::CurrentLevelName() != MossySteps) return CrossInto(next);
        const auto farWay = [&] { return next == "spike_gully.tmx"; };
        const auto farSide = [] { return ThePlayer().Position.X >= PitFarLadderX; };
        if (farSide() == farWay()) return CrossInto(next);
        return AgainAfterADeath([&]() -> ::testing::AssertionResult {
            if (farSide() == farWay()) return CrossInto(next);
            const Unseen unseen(game);
            if (auto crossed = farWay() ? OverThePitToTheFarSide() : OverThePitToTheCampSide(next); !crossed)
                return crossed << " in the mossy steps on the way to " << next;
            // The near ladder down leads out of the room.
            if (!LeftTheRoom(MossySteps)) return CrossInto(next);
            if (ArrivesIn(next)) return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure() << "the near ladder does not lead to " << next;
        });
    }
    // A jump off the block's end would carry him onto the spikes and a drop beside it meets the hopper in
    // the air: he climbs down the near ladder, out of the hopper's reach behind its wall, runs past the
    // hopper (a hit throws him back towards the ladder) and jumps the spikes to the far ladder's foot.
    ::testing::AssertionResult OverThePitToTheFarSide() {
        const int lives = livesLost;
        for (const Move& move : {Walking(10 * Cell), Jumping(12 * Cell + 16.0f, 17 * Cell),
                                 Jumping(18 * Cell + 48.0f, 22 * Cell), Walking(PitNearLadderX)})
            if (auto made = MoveAlive(move, lives); !made) return made;
        if (auto down = DownTheLadderTo(PitFloorRow); !down) return down;
        for (const Move& move : {Minding(PitFarSideX), Up(PitFarLadderX)})
            if (auto made = MoveAlive(move, lives); !made) return made;
        return ::testing::AssertionSuccess();
    }
    // Down the far ladder, and past the spikes he waits for the hopper to take a high hop by the wall
    // beside them: his jump carries him over it while it is up, and he runs on to the near ladder before
    // it comes after him (a hit from behind throws him on, not back onto the spikes).
    ::testing::AssertionResult OverThePitToTheCampSide(const std::string& next) {
        const int lives = livesLost;
        const auto atTheLadder = [] { return std::abs(ThePlayer().Position.X - PitFarLadderX) < Cell; };
        if (auto to = CrossTo(PitFarLadderX, FarFloorRow, atTheLadder); !to) return to;
        NudgeTo(PitFarLadderX, MossySteps);
        for (const Move& move : {Down(PitFarLadderX), Minding(PitFarSideX)})
            if (auto made = MoveAlive(move, lives); !made) return made;
        StepUntil(HopperHopsByTheSpikes, HopperWaitFrames);
        for (const Move& move :
             {Minding(PitNearSideX), next == MossyStepsDown ? Down(PitNearLadderX) : Up(PitNearLadderX)})
            if (auto made = MoveAlive(move, lives); !made) return made;
        return ::testing::AssertionSuccess();
    }
    // The move made, with no life lost since `lives` were counted.
    ::testing::AssertionResult MoveAlive(const Move& move, int lives) {
        if (auto made = MakeMove(move); !made) return made;
        if (livesLost != lives || Harmed()) return ::testing::AssertionFailure() << "a life lost in the pit";
        return ::testing::AssertionSuccess();
    }
    // The pit's hopper has taken a high hop from its last cell by the wall beside the spikes.
    static bool HopperHopsByTheSpikes() {
        const Level& level = *MainGame::CurrentLevel;
        for (size_t i = 0; i < level.Foes.size(); ++i)
            if (const auto* hopper = dynamic_cast<const SwarmHopper*>(level.Foes[i].get()); hopper && hopper->Alive)
                return hopper->Row == SwarmHopper::Rising && hopper->Velocity.Y <= -HopperHighHop &&
                       hopper->Position.X >= HopperByTheSpikesX;
        return true;
    }
    static constexpr const char* MossySteps = "mossy_steps.tmx";
    static constexpr const char* MossyStepsDown = "lower_caverns.tmx";  // the way down the near ladder
    static constexpr int FarFloorRow = 11;                              // the row he stands in on the far floor
    static constexpr float HopperByTheSpikesX = 34 * Cell;  // world units: the hopper's last cell by its wall
    static constexpr int HopperWaitFrames = 600;
    static constexpr float HopperHighHop = 12.0f;  // world units a frame: a hop that keeps it in the air a while
    // Down the ladder he stands on until his feet are in the row, where he steps off it.
    ::testing::AssertionResult DownTheLadderTo(int row) {
        fw::input::KeyDown(fw::Keys::Down);
        StepUntil([&] { return ThePlayer().Climbing && FeetRow() >= row; }, MoveFrameLimit);
        fw::input::KeyUp(fw::Keys::Down);
        if (FeetRow() >= row) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the ladder at " << ThePlayer().Position.X << " does not take him down";
    }
    static constexpr float PitNearLadderX = 30 * Cell;  // world units: the ladder by the block's end
    static constexpr float PitNearSideX = 31 * Cell;    // ... the pit's floor by it
    static constexpr int PitFloorRow = 17;              // the row he stands in on the pit's floor
    static constexpr float PitFarSideX = 40 * Cell;     // world units: its floor past the spikes
    static constexpr float PitFarLadderX = 42 * Cell;   // ... the ladder up to the far floor

    std::set<std::string> seen;
    int highest = StoryBeat::NewGame;
};

TEST_F(NewPlayerWanderRunTest, TwoRoomsFromTheCampNothingMovesTheStoryOrSaves) {
    ASSERT_TRUE(StartTitle(1));
    ASSERT_TRUE(NewGameByKeys(1));
    // Its lost lives are counted and reported as a chain's are, and it passes only with lives left.
    chainBegun = true;
    livesAtStart = ThePlayer().Lives;
    seen.insert(MainGame::CurrentLevelName());
    {
        const Unseen unseen(game);
        ASSERT_TRUE(Wander(RoomsDeep));
    }
    const std::set<std::string> firstMinutes = {"start.tmx",         "camp_market.tmx",  "market_stall.tmx",
                                                "camp_records.tmx",  "ember_grotto.tmx", "armory.tmx",
                                                "hermit_hollow.tmx", "lookout.tmx",      "mossy_steps.tmx"};
    EXPECT_EQ(seen, firstMinutes) << "two rooms from the camp a new player finds the first minutes' rooms";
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
