/*
 * Steps a table-driven spawner by hand and checks what one step changes: the Home height of the
 * pillars, the anchor of the bosses and a flag on the first boss. A poke sets Countdown, and the
 * update that runs it out takes the step; Phase picks the table row and then moves on, from 3 back
 * to 0. Only the spawner is updated, so pillars and bosses keep exactly the values the step gave
 * them.
 */
#include <memory>
#include <string>
#include <vector>

#include "DialogueTestSupport.h"
#include "dialogue/TimedTableSpawner.h"
#include "enemies/bosses/FinalFortress.h"
#include "fw/Log.h"
#include "names/LogNames.h"
#include "objects/structures/PillarPlatform.h"

namespace game::dialoguetest {
namespace {

class TimedTableSpawnerTest : public DialogueTest {
protected:
    void SetUp() override {
        DialogueTest::SetUp();
        spawner = std::make_shared<TimedTableSpawner>(fw::Vector2(0.0f, 0.0f));
        // Values differ from row to row within a column and between neighbouring columns, so a
        // wrong index shows. Row 0, column 1 holds 10 + 0 + 1 = 11, a height of 11 * 64 = 704.
        for (int row = 0; row < TimedTableSpawner::Rows; ++row)
            for (int col = 0; col < TimedTableSpawner::Columns; ++col) spawner->Table[row][col] = 10 + row + col % 2;
        level->Objects.push_back(spawner);
    }
    std::shared_ptr<PillarPlatform> AddPillar(int column) {
        auto pillar = std::make_shared<PillarPlatform>(fw::Vector2(64.0f * column, 896.0f), column);
        level->Objects.push_back(pillar);
        return pillar;
    }
    std::shared_ptr<FinalFortress> AddBoss() {
        auto boss = std::make_shared<FinalFortress>(fw::Vector2(640.0f, -1280.0f));
        level->Foes.push_back(boss);
        return boss;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) spawner->Update(Ms(16));
    }
    // Sets the countdown rather than adding to it, so a second poke before the next update changes
    // nothing. One 16 ms update is enough to run it out.
    void Poke() { spawner->Countdown = TimedTableSpawner::PokeDelay; }

    std::shared_ptr<TimedTableSpawner> spawner;
};

TEST_F(TimedTableSpawnerTest, IdleUntilPokedAndOneStepPerPokeEvenWhenPokedTwice) {
    auto pillar = AddPillar(1);
    Run(2000);
    EXPECT_EQ(spawner->Phase, 0);
    EXPECT_EQ(spawner->Countdown, TimedTableSpawner::Idle);
    EXPECT_EQ(pillar->Home.Y, 896.0f) << "never poked: nothing moves";

    Poke();
    Poke();
    Run(1);
    EXPECT_EQ(spawner->Phase, 1);
    EXPECT_EQ(spawner->Countdown, TimedTableSpawner::Idle);
    EXPECT_EQ(pillar->Home.Y, 11.0f * 64.0f);
    EXPECT_EQ(pillar->Countdown, TimedTableSpawner::WarningMs);
    Run(100);
    EXPECT_EQ(spawner->Phase, 1) << "the second poke was the same step";
}

// Row by row: the pillars' heights, the boss's anchor, and the flag that only the first boss takes.
TEST_F(TimedTableSpawnerTest, RowsCycleAnchorsAndTheFirstBossFlag) {
    auto pillar = AddPillar(2);
    auto first = AddBoss();
    auto second = AddBoss();
    const struct {
        fw::Vector2 anchor;
        bool skip;
    } rows[] = {{{832.0f, 448.0f}, true},
                {{640.0f, 512.0f}, false},
                {{448.0f, 448.0f}, true},
                {{640.0f, 512.0f}, false},
                {{832.0f, 448.0f}, true}};
    // The fifth round wraps to row 0: column 2 holds 10, 11, 12, 13 and then 10 again, so Home.Y
    // goes 640, 704, 768, 832, 640.
    for (int r = 0; r < 5; ++r) {
        // Cleared each round so that a true written by a skip row is caught in that row. The first
        // boss's flag is left alone, so the rows with false show that a step also takes it back.
        second->SkipSweepAndFans = false;
        Poke();
        Run(1);
        EXPECT_EQ(pillar->Home.Y, static_cast<float>(spawner->Table[r % 4][2]) * 64.0f) << r;
        EXPECT_EQ(first->Anchor, rows[r].anchor) << r;
        EXPECT_EQ(second->Anchor, rows[r].anchor) << r;
        EXPECT_EQ(first->SkipSweepAndFans, rows[r].skip) << r;
        EXPECT_FALSE(second->SkipSweepAndFans) << "only the first boss takes the flag";
        EXPECT_EQ(spawner->Phase, (r + 1) % 4);
    }
}

TEST_F(TimedTableSpawnerTest, APillarAlreadyAtItsHeightKeepsStillAndNoBossIsFine) {
    auto pillar = AddPillar(4);
    // Row 0, column 4 holds 10, so the pillar is already at 640 when the step comes.
    pillar->Home.Y = static_cast<float>(spawner->Table[0][4]) * 64.0f;
    pillar->Countdown = 0;
    Poke();
    Run(1);
    EXPECT_EQ(pillar->Countdown, 0) << "no fresh warning for the same height";
    EXPECT_EQ(spawner->Phase, 1);
}

// A pillar whose column is outside the table stays where it is and is named in the log; the others
// still move.
TEST_F(TimedTableSpawnerTest, ColumnsOutsideTheTableAreSkipped) {
    auto low = AddPillar(0);
    // -1 and Columns are the nearest values outside the table on either side; used as an index,
    // they would read beyond the row.
    low->Column = -1;
    auto high = AddPillar(0);
    high->Column = TimedTableSpawner::Columns;
    auto good = AddPillar(9);
    std::vector<std::string> lines;
    fw::Log::SetSink([&lines](const std::string& line) { lines.push_back(line); });
    Poke();
    Run(1);
    // The sink refers to the local lines, so it is removed before they go out of scope, and ahead
    // of ASSERT_EQ, which leaves the test at once when it fails.
    fw::Log::SetSink({});
    EXPECT_EQ(low->Home.Y, 896.0f);
    EXPECT_EQ(high->Home.Y, 896.0f);
    EXPECT_EQ(low->Countdown, 0);
    EXPECT_EQ(good->Home.Y, static_cast<float>(spawner->Table[0][9]) * 64.0f);
    ASSERT_EQ(lines.size(), 2u);
    for (const auto& line : lines) EXPECT_EQ(line.rfind(log::LogTableColumnOutside, 0), 0u) << line;
}

}  // namespace
}  // namespace game::dialoguetest
