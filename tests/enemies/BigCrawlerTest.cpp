// The big crawler on fixture grids: laps round a lone block in both senses, the turns into inner
// corners with their corner smoke, the reversal cells, the drop from a ceiling and the landing
// (with its nudge back onto a ledge), the grid's edge and the playfield's edges, and its attacks,
// hits, break-up, kills and drops.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EnemyTestSupport.h"
#include "combat/HeavyArcingShot.h"
#include "combat/SmokeSource.h"
#include "combat/TimedEffect.h"
#include "enemies/contact/BigCrawler.h"
#include "fw/SpriteBatch.h"
#include "level/CollisionValues.h"
#include "names/AssetNames.h"
#include "names/CueNames.h"
#include "progress/Achievements.h"
#include "progress/ProgressRecord.h"

namespace game::test {
namespace {

// Distance crawled in one update, since positions change by the whole velocity each time. Several
// expected positions below have it worked in as literals, such as 641.5 for a face that starts at
// 640, so changing this value means working those out again.
constexpr float Speed = 1.5f;

// Conventions the tests share: cells are 64 units square, and a crawler's Position is its centre,
// 32 units off the surface it clings to. Facing 1 is clockwise round a block and -1
// counter-clockwise. SurfaceAngle names the side it clings to: 0 on top, PiOver2 on a right face,
// -PiOver2 on a left face, and Pi or -Pi on an underside. Velocity has to agree with both, so a
// clockwise crawler moves right on a floor and left on a ceiling.
class BigCrawlerTest : public FoeTest {
protected:
    // A crawler that never turns round by chance and attacks nobody unless a test says so.
    static std::shared_ptr<BigCrawler> Crawler(fw::Vector2 at, int facing, fw::Vector2 velocity, float angle = 0.0f) {
        auto foe = std::make_shared<BigCrawler>(at, facing, velocity);
        foe->SurfaceAngle = angle;
        // A chance turn in the middle of a run would make the exact positions and update counts
        // below unrepeatable.
        foe->WanderTimer = 1.0e9f;
        return foe;
    }
    // Updates until the surface side changes (or the limit): true when it changed.
    static bool RunToTurn(BigCrawler& foe, int limit = 400) {
        // An exact comparison is enough, because the angle is only reassigned at a turn and never
        // drifts. The loop stops on the very update that turned, so the caller sees the state
        // right after the snap. A mere reversal keeps the angle and does not end the run.
        const float before = foe.SurfaceAngle;
        for (int i = 0; i < limit; ++i) {
            foe.Update(Time());
            if (foe.SurfaceAngle != before) return true;
        }
        return false;
    }
    // The cues played in one update, in order (the recent-cue list lets each name once per update).
    static std::vector<std::string> UpdateCues(BigCrawler& foe) {
        // Both lists are emptied first, so the result holds nothing from an earlier update and a
        // cue repeated in a later update shows up again.
        MainGame::RecentCueNames.clear();
        MainGame::RecentCueFrames.clear();
        foe.Update(Time());
        return MainGame::RecentCueNames;
    }
    // The elements are std::string, so this compares the text and not the pointers.
    static bool Has(const std::vector<std::string>& cues, const char* name) {
        for (const auto& c : cues)
            if (c == name) return true;
        return false;
    }
    // Both ends are included. Cell takes the row before the column, so Column below has to swap
    // its loop variable into first place.
    void Row(int row, int first, int last, int value = collision::Solid) {
        for (int c = first; c <= last; ++c) Cell(row, c, value);
    }
    void Column(int column, int first, int last) {
        for (int r = first; r <= last; ++r) Cell(r, column, collision::Solid);
    }
};

// --- surfaces ---

TEST_F(BigCrawlerTest, CirclesALoneBlockInBothSensesSnappingToEachFace) {
    Cell(10, 15, collision::Solid);  // x 960..1024, y 640..704
    struct Turn {
        float Angle;
        fw::Vector2 At, Velocity;
    };
    // Each entry is the state at the end of the turning update, which both snaps to the corner and
    // takes one step along the new face. Going right over the top, the centre lands at x 1024 + 32
    // = 1056 and y 640 + 1.5 = 641.5. The two laps visit the faces in opposite order, yet each
    // face has the same angle in both.
    const struct {
        int Facing;
        fw::Vector2 Velocity;
        std::vector<Turn> Lap;
    } senses[] = {
        {1,
         {Speed, 0.0f},
         {{fw::PiOver2, {1056.0f, 641.5f}, {0.0f, Speed}},   // down the right face
          {-fw::Pi, {1022.5f, 736.0f}, {-Speed, 0.0f}},      // along the underside
          {-fw::PiOver2, {928.0f, 702.5f}, {0.0f, -Speed}},  // up the left face
          {0.0f, {961.5f, 608.0f}, {Speed, 0.0f}}}},         // back on top
        {-1,
         {-Speed, 0.0f},
         {{-fw::PiOver2, {928.0f, 641.5f}, {0.0f, Speed}},
          {-fw::Pi, {961.5f, 736.0f}, {Speed, 0.0f}},
          {fw::PiOver2, {1056.0f, 702.5f}, {0.0f, -Speed}},
          {0.0f, {1022.5f, 608.0f}, {-Speed, 0.0f}}}},
    };
    for (const auto& sense : senses) {
        // One crawler runs the whole lap, so every turn starts from the position the previous turn
        // left, and a wrong snap would show again at the following corners.
        auto foe = Crawler({992.0f, 608.0f}, sense.Facing, sense.Velocity);
        for (size_t k = 0; k < sense.Lap.size(); ++k) {
            // Without a turn the comparisons after it would only repeat the old side's state, so
            // the test stops here.
            ASSERT_TRUE(RunToTurn(*foe)) << "facing " << sense.Facing << " turn " << k;
            EXPECT_FLOAT_EQ(foe->SurfaceAngle, sense.Lap[k].Angle) << sense.Facing << " " << k;
            EXPECT_EQ(foe->Position, sense.Lap[k].At) << sense.Facing << " " << k;
            EXPECT_EQ(foe->Velocity, sense.Lap[k].Velocity) << sense.Facing << " " << k;
            EXPECT_EQ(foe->Facing, sense.Facing);
        }
    }
}

TEST_F(BigCrawlerTest, InnerCornersTurnItOntoTheWallWithFourPuffsInTheCorner) {
    Row(12, 5, 25);  // floor, top at 768
    Row(4, 5, 25);   // ceiling, underside at 320
    // The walls fill rows 5 to 11 and so close the box between ceiling and floor. Inside it the
    // centre can reach x 576 + 32 = 608 to 1280 - 32 = 1248 and y 320 + 32 = 352 to 768 - 32 =
    // 736, which are the turned positions expected below.
    Column(8, 5, 11);
    Column(20, 5, 11);  // x 1280..1344
    // Unlike the wrap round an outer corner, the turn into an inner one adds no step along the new
    // surface: the crawler ends exactly 32 from both surfaces. The first puff sits on the floor or
    // ceiling line, 8 units in from the wall, as in 1280 - 8 = 1272 or 576 + 8 = 584.
    const struct {
        const char* What;
        fw::Vector2 Start;
        int Facing;
        fw::Vector2 Velocity;
        float Angle;
        float TurnedAngle;
        fw::Vector2 TurnedAt, TurnedVelocity;
        fw::Vector2 FirstPuff;
    } cases[] = {
        {"clockwise along the floor into the right wall",
         {1100.0f, 736.0f},
         1,
         {Speed, 0.0f},
         0.0f,
         -fw::PiOver2,
         {1248.0f, 736.0f},
         {0.0f, -Speed},
         {1272.0f, 768.0f}},  // bottom-right corner
        {"counter-clockwise along the floor into the left wall",
         {800.0f, 736.0f},
         -1,
         {-Speed, 0.0f},
         0.0f,
         fw::PiOver2,
         {608.0f, 736.0f},
         {0.0f, -Speed},
         {584.0f, 768.0f}},  // bottom-left corner
        {"clockwise up the right wall into the ceiling",
         {1248.0f, 400.0f},
         1,
         {0.0f, -Speed},
         -fw::PiOver2,
         -fw::Pi,
         {1248.0f, 352.0f},
         {-Speed, 0.0f},
         {1272.0f, 320.0f}},  // top-right corner
        {"counter-clockwise along the ceiling into the right wall",
         {1100.0f, 352.0f},
         -1,
         {Speed, 0.0f},
         -fw::Pi,
         -fw::PiOver2,
         {1248.0f, 352.0f},
         {0.0f, Speed},
         {1272.0f, 320.0f}},
        {"counter-clockwise down the right wall onto the floor",
         {1248.0f, 600.0f},
         -1,
         {0.0f, Speed},
         -fw::PiOver2,
         0.0f,
         {1248.0f, 736.0f},
         {-Speed, 0.0f},
         {1272.0f, 768.0f}},
    };
    for (const auto& k : cases) {
        auto foe = Crawler(k.Start, k.Facing, k.Velocity, k.Angle);
        const float before = foe->SurfaceAngle;
        bool turned = false;
        for (int i = 0; i < 400 && !turned; ++i) {
            // Emptied before each update, so that after the loop the list holds only the smoke of
            // the update that turned.
            MainGame::SmokeSources.clear();
            foe->Update(Time());
            turned = foe->SurfaceAngle != before;
        }
        ASSERT_TRUE(turned) << k.What;
        EXPECT_FLOAT_EQ(foe->SurfaceAngle, k.TurnedAngle) << k.What;
        EXPECT_EQ(foe->Position, k.TurnedAt) << k.What;
        EXPECT_EQ(foe->Velocity, k.TurnedVelocity) << k.What;
        // This also guards the subtraction below, which is unsigned and would wrap round to a huge
        // index with fewer than four puffs.
        ASSERT_GE(MainGame::SmokeSources.size(), 4u) << k.What;
        // The four corner puffs are counted from the end, because the same update may have added
        // other smoke before them.
        const size_t first = MainGame::SmokeSources.size() - 4;
        EXPECT_EQ(MainGame::SmokeSources[first]->Position, k.FirstPuff) << k.What;
    }
}

TEST_F(BigCrawlerTest, AClimbIntoTheFloorCountsAsALandingOnlyCounterClockwise) {
    Row(12, 5, 25);
    Column(20, 5, 11);
    for (int facing : {1, -1}) {
        // Going down the wall's left face: clockwise that is the way down, counter-clockwise too
        // when it was sent that way; only the counter-clockwise arrival on the floor sets the flag.
        auto foe = Crawler({1248.0f, 600.0f}, facing, {0.0f, Speed}, -fw::PiOver2);
        // The way from 600 down to 736 is 136 units, about 91 updates, well within the default
        // limit.
        ASSERT_TRUE(RunToTurn(*foe));
        // Both senses turn onto the floor here, so the changed angle alone does not tell them
        // apart; the flag does.
        EXPECT_EQ(foe->LandingCueDone, facing == -1) << facing;
    }
}

TEST_F(BigCrawlerTest, AReversalCellTurnsItBackAndSkipsThatUpdatesCornerWrap) {
    for (int marker : {collision::FoeWall, collision::RegularFoeWall}) {
        // A fresh grid for each marker, so the second pass cannot be turned back by the first
        // one's cell.
        level->Collision = CollisionGrid(Rows, Columns);
        Row(12, 5, 16);  // the floor ends at x 1088: the crawler already stands over the gap
        // This cell spans x 1152 to 1216 and y 704 to 768: level with the crawler and just ahead
        // of its centre at 1150.
        Cell(11, 18, marker);
        auto foe = Crawler({1150.0f, 736.0f}, 1, {Speed, 0.0f});
        foe->Update(Time());
        EXPECT_EQ(foe->Facing, -1) << marker;
        EXPECT_EQ(foe->Velocity, fw::Vector2(-Speed, 0.0f)) << marker;
        // The reversal uses up the update, with no net step in either direction; the first step
        // back would come with the next one.
        EXPECT_EQ(foe->Position, fw::Vector2(1150.0f, 736.0f)) << marker;
        EXPECT_FLOAT_EQ(foe->SurfaceAngle, 0.0f) << marker;  // no wrap although the cell below is open
    }
}

TEST_F(BigCrawlerTest, CornerWrapsReadOutsideTheGridAsSolid) {
    level->PlayfieldColumn = -5;  // the playfield's turn-back stays out of the way here
    level->PlayfieldWidth = 40;
    const struct {
        const char* What;
        int WallColumn;  // a column of solid cells the whole grid high, or -1
        int FloorRow;    // a row of solid cells across the grid's right half, or -1
        fw::Vector2 Start, Velocity;
        float Angle;
        int Updates;
    } cases[] = {
        {"down a wall that reaches the grid's bottom", 10, -1, {736.0f, 1200.0f}, {0.0f, Speed}, fw::PiOver2, 60},
        {"along a floor that reaches the grid's right side", -1, 12, {1850.0f, 736.0f}, {Speed, 0.0f}, 0.0f, 60},
    };
    // Sixty updates of 1.5 carry the centre 90 units, past the edge in both cases: from 1200 to
    // 1290 with the bottom at 1280, and from 1850 to 1940 with the right side at 1920. The first
    // case stops short of 1312, where the crawler's top would leave the grid and it would be
    // removed.
    for (const auto& k : cases) {
        level->Collision = CollisionGrid(Rows, Columns);
        if (k.WallColumn >= 0) Column(k.WallColumn, 0, Rows - 1);
        if (k.FloorRow >= 0) Row(k.FloorRow, 15, Columns - 1);
        auto foe = Crawler(k.Start, 1, k.Velocity, k.Angle);
        for (int i = 0; i < k.Updates; ++i) foe->Update(Time());
        // If cells beyond the edge read as open, the crawler would wrap round the end of the wall
        // or floor, and its angle and velocity would change.
        EXPECT_FLOAT_EQ(foe->SurfaceAngle, k.Angle) << k.What;
        EXPECT_EQ(foe->Velocity, k.Velocity) << k.What;
        // Multiples of 1.5 of this size are exact in a float, so sixty added steps equal one
        // multiplication and can be compared without a tolerance.
        EXPECT_EQ(foe->Position, k.Start + k.Velocity * static_cast<float>(k.Updates)) << k.What;
    }
}

TEST_F(BigCrawlerTest, ACrawlerThatLeavesTheGridBelowIsRemovedWithoutAKill) {
    // Fresh records, so the count read at the end can only come from this crawler.
    MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
    MainGame::AchievementsInstance = std::make_shared<Achievements>();
    Column(10, 0, Rows - 1);
    auto foe = Crawler({736.0f, 1200.0f}, 1, {0.0f, Speed}, fw::PiOver2);
    int updates = 0;
    // Its top passes the bottom once the centre is beyond 1280 + 32 = 1312. That is 112 units from
    // the start, or 75 updates, and the limit of 200 only keeps a failure from looping forever.
    while (foe->Alive && updates < 200) {
        foe->Update(Time());
        ++updates;
        if (foe->Alive) {
            // A crawler still alive after an update must not have its top below the grid, so the
            // removal has to come in the same update that carries it out.
            EXPECT_LE(foe->Position.Y - 32.0f, 1280.0f);
        }
    }
    EXPECT_FALSE(foe->Alive);
    EXPECT_EQ(MainGame::ProgressRecordInstance->CountAchievements7And8, 0);
}

TEST_F(BigCrawlerTest, ThePlayfieldsEdgesTurnItBack) {
    // On the ceiling rows the starting facing, taken from the sign of the velocity, already equals
    // the expected one. A clamp that merely flipped Facing would fail there: it has to work the
    // facing out from the surface and the new direction.
    const struct {
        float X;
        float Angle;
        fw::Vector2 Velocity;
        float TurnedVx;
        int TurnedFacing;
    } cases[] = {
        {120.0f, 0.0f, {-Speed, 0.0f}, Speed, 1},     // floor, left edge: right
        {1800.0f, 0.0f, {Speed, 0.0f}, -Speed, -1},   // floor, right edge: left
        {120.0f, fw::Pi, {-Speed, 0.0f}, Speed, -1},  // ceiling, left edge: right, counter-clockwise
        {1800.0f, fw::Pi, {Speed, 0.0f}, -Speed, 1},  // ceiling, right edge
        {600.0f, 0.0f, {-Speed, 0.0f}, -Speed, -1},   // well inside: untouched
    };
    // The gap between the rows runs from y 384 to 448, exactly the crawler's height. At 416 it
    // touches both, so one height serves the floor and the ceiling cases.
    Row(5, 0, Columns - 1);  // a ceiling and a floor it touches: no corner to wrap round
    Row(7, 0, Columns - 1);
    for (const auto& k : cases) {
        auto foe = Crawler({k.X, 416.0f}, k.Velocity.X > 0.0f ? 1 : -1, k.Velocity, k.Angle);
        foe->Row = BigCrawler::AttackState;  // standing still: only the clamp acts
        // Past frame 4, where the attack's shot leaves, so no shot is fired during the update.
        foe->Frame = 5;
        foe->Update(Time());
        EXPECT_FLOAT_EQ(foe->Velocity.X, k.TurnedVx) << k.X << " " << k.Angle;
        EXPECT_EQ(foe->Facing, k.TurnedFacing) << k.X << " " << k.Angle;
    }
}

// --- the drop ---

TEST_F(BigCrawlerTest, DropsOnAPlayerBelowHangsFallsLandsAndCrawlsOnClockwise) {
    Row(4, 0, Columns - 1);   // ceiling, underside at 320
    Row(12, 0, Columns - 1);  // floor, top at 768
    // The player's Position is his corner. The crawler at 1000 is 50 right of it, inside the 64
    // units over which it drops, and 348 above it, within the usual range of 400.
    player->Position = {950.0f, 700.0f};
    auto foe = Crawler({1000.0f, 352.0f}, 1, {-Speed, 0.0f}, fw::Pi);
    auto cues = UpdateCues(*foe);
    ASSERT_TRUE(foe->Dropping);
    EXPECT_EQ(foe->HangFrames, BigCrawler::HangUpdates);
    // Letting go moves it 10 units down at once, from 352 to 362, and leaves x alone.
    EXPECT_EQ(foe->Position, fw::Vector2(1000.0f, 362.0f));  // let go before this update's step
    EXPECT_TRUE(Has(cues, cue::CueCrawlerDropFirst));
    // The hang uses up one count in each update. Even the update that brings it to zero does not
    // fall yet, so the height holds through the whole loop.
    for (int i = 0; i < BigCrawler::HangUpdates; ++i) {
        foe->Update(Time());
        EXPECT_FLOAT_EQ(foe->Position.Y, 362.0f) << i;
    }
    EXPECT_EQ(foe->HangFrames, 0);
    int secondCue = 0, impact = 0, falls = 0;
    // While Dropping is set the rows have another meaning: AttackState is the fall and
    // BreakUpState the landing. The loop therefore ends on the update that touches down.
    while (foe->Row == BigCrawler::AttackState && falls < 100) {
        cues = UpdateCues(*foe);
        secondCue += Has(cues, cue::CueCrawlerDropSecond) ? 1 : 0;
        impact += Has(cues, cue::CueCrawlerImpact) ? 1 : 0;
        ++falls;
    }
    // The lower edge starts at 362 + 32 = 394, which is 374 above the floor. After 18 steps it is
    // at 754, still clear; the nineteenth takes it to 774, and the landing then lifts the centre
    // from 742 back to 736.
    EXPECT_EQ(falls, 19);  // 20 units an update from 362 until its box meets the floor
    EXPECT_EQ(secondCue, 1);
    EXPECT_EQ(impact, 1);
    EXPECT_EQ(foe->Row, BigCrawler::BreakUpState);  // the landing animation
    EXPECT_EQ(foe->Position.Y, 736.0f);
    // On the ceiling it went left; clockwise on a floor is to the right, so the landing reverses
    // the velocity while Facing stays 1.
    EXPECT_EQ(foe->Velocity, fw::Vector2(Speed, 0.0f));
    EXPECT_EQ(foe->Facing, 1);
    EXPECT_FLOAT_EQ(foe->SurfaceAngle, 0.0f);
    int landing = 0;
    while (foe->Dropping && landing < 100) {
        foe->Update(Time());
        ++landing;
    }
    // Six frames of 83 ms: the time left over from the fall ticks the first at once, then one every
    // six updates of 16 ms.
    EXPECT_EQ(landing, 31);
    EXPECT_EQ(foe->Row, BigCrawler::CrawlState);
    player->Position = {64.0f, 64.0f};  // out of its sight: it crawls on undisturbed
    const float x = foe->Position.X;
    foe->Update(Time());
    EXPECT_FLOAT_EQ(foe->Position.X, x + Speed);
}

TEST_F(BigCrawlerTest, DropsOnlyOnAPlayerStrictlyBelowWithinRange) {
    Row(4, 0, Columns - 1);
    // The crawler stays at (1000, 352), so the player's corner must lie strictly between x 936 and
    // 1000: at 936.5 the gap is 63.5 and it drops, at 936 it is 64 and it does not. Downwards the
    // limits are 400, or 800 under the room's rule, so 760 - 352 = 408 drops only with the rule
    // and 1160 - 352 = 808 not even then.
    const struct {
        fw::Vector2 Player;
        bool FromFar;  // the room's rule, as the brood halls give it
        bool Drops;
    } cases[] = {
        {{950.0f, 700.0f}, false, true},   {{950.0f, 760.0f}, false, false},  // 408 below: beyond the usual 400
        {{950.0f, 760.0f}, true, true},    {{950.0f, 1160.0f}, true, false},  // beyond 800 there too
        {{936.0f, 700.0f}, false, false},   // its x exactly 64 right of the player's corner
        {{1000.0f, 700.0f}, false, false},  // exactly at the corner
        {{936.5f, 700.0f}, false, true},   {{950.0f, 352.0f}, false, false},  // level with it
    };
    for (const auto& k : cases) {
        // Written for every case, false as well as true, so that one case's rule does not carry
        // over to the next.
        level->GiveRoomRules<BigCrawler::Rules>().DropsFromFar = k.FromFar;
        player->Position = k.Player;
        auto foe = Crawler({1000.0f, 352.0f}, 1, {-Speed, 0.0f}, fw::Pi);
        foe->Update(Time());
        EXPECT_EQ(foe->Dropping, k.Drops) << k.Player.X << "," << k.Player.Y << " " << k.FromFar;
    }
}

TEST_F(BigCrawlerTest, LandingOnALedgesEndPullsItBackOntoTheLastCell) {
    level->PlayfieldColumn = -5;
    level->PlayfieldWidth = 40;
    // A centre past the ledge is brought 2 units inside it: 835 goes to 832 - 2 = 830 and 637 to
    // 640 + 2 = 642. Beyond the grid's sides the cell next to the edge cell decides: with it
    // filled the crawler stays where it came down, without it the crawler is pulled in, to 0 + 2 =
    // 2 or 1920 - 2 = 1918.
    const struct {
        const char* What;
        int First, Last;  // solid cells of row 12
        float X;
        float LandedX;
    } cases[] = {
        {"past the right end", 10, 12, 835.0f, 830.0f},
        {"past the left end", 10, 12, 637.0f, 642.0f},
        {"between two cells with filled neighbours", 10, 12, 700.0f, 700.0f},
        {"past the grid's left edge, a filled cell beside", 0, 1, -10.0f, -10.0f},
        {"past the grid's left edge, alone", 0, 0, -10.0f, 2.0f},
        {"past the grid's right edge, a filled cell beside", 28, 29, 1930.0f, 1930.0f},
        {"past the grid's right edge, alone", 29, 29, 1930.0f, 1918.0f},
    };
    for (const auto& k : cases) {
        level->Collision = CollisionGrid(Rows, Columns);
        Row(12, k.First, k.Last);
        // At 740 its lower edge is already 4 units into the floor, so the first update lands it.
        // It starts counter-clockwise to show that a landing sets it going clockwise whatever it
        // did before.
        auto foe = Crawler({k.X, 740.0f}, -1, {-Speed, 0.0f});
        foe->Dropping = true;
        foe->Row = BigCrawler::AttackState;
        foe->Frame = 1;
        foe->Update(Time());
        EXPECT_EQ(foe->Row, BigCrawler::BreakUpState) << k.What;
        EXPECT_FLOAT_EQ(foe->Position.Y, 736.0f) << k.What;
        EXPECT_FLOAT_EQ(foe->Position.X, k.LandedX) << k.What;
        EXPECT_EQ(foe->Facing, 1) << k.What;
    }
}

TEST_F(BigCrawlerTest, AFallWithNothingBelowEndsBelowThePlayfield) {
    MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
    MainGame::AchievementsInstance = std::make_shared<Achievements>();
    auto foe = Crawler({1000.0f, 600.0f}, 1, {Speed, 0.0f});
    // Set straight into the fall, without ceiling or hang. No cells are set in this test, so
    // nothing can stop it.
    foe->Dropping = true;
    foe->Row = BigCrawler::AttackState;
    int updates = 0;
    while (foe->Alive && updates < 200) {
        foe->Update(Time());
        ++updates;
    }
    EXPECT_FALSE(foe->Alive);
    // One update earlier the centre is at 1300 and the top at 1268, still inside, so 35 would be
    // too soon.
    EXPECT_EQ(updates, 36);  // 600 + 20 x 36 = 1320: its top has passed the bottom at 1280
    EXPECT_EQ(MainGame::ProgressRecordInstance->CountAchievements7And8, 0);
}

// --- hits during a drop ---

TEST_F(BigCrawlerTest, AHitNeitherShortensTheHangNorStopsTheLanding) {
    Row(4, 0, Columns - 1);
    Row(12, 0, Columns - 1);
    player->Position = {950.0f, 700.0f};
    auto foe = Crawler({1000.0f, 352.0f}, 1, {-Speed, 0.0f}, fw::Pi);
    // The first update starts the drop and leaves the hang at its full count; the other ten take
    // one off each.
    for (int i = 0; i < 11; ++i) foe->Update(Time());
    const int left = foe->HangFrames;
    ASSERT_EQ(left, BigCrawler::HangUpdates - 10);
    auto shot = AddShot(foe->Position, 1);
    foe->TakeHit(*shot);
    EXPECT_EQ(foe->HangFrames, left);
    EXPECT_EQ(foe->Health, 7);
    EXPECT_FALSE(shot->Alive);
    for (int i = 0; i < 200 && foe->Row != BigCrawler::BreakUpState; ++i)
        foe->Update(Time());  // hangs on, falls, lands
    ASSERT_TRUE(foe->Dropping);
    // The landing animation runs for 31 updates, so ten leave it in the middle.
    for (int i = 0; i < 10; ++i) foe->Update(Time());
    // A hit puts the crawler into AttackState, which during a drop means falling. Dropping stays
    // set, so the next update takes a fall step into the floor it already stands on, lands again
    // and puts the height back to 736.
    foe->TakeHit(*AddShot(foe->Position, 1));
    EXPECT_EQ(foe->Row, BigCrawler::AttackState);  // back to the fall...
    const auto cues = UpdateCues(*foe);
    EXPECT_EQ(foe->Row, BigCrawler::BreakUpState);  // ...and at once landed again
    EXPECT_FLOAT_EQ(foe->Position.Y, 736.0f);
    // The second touchdown belongs to the same drop, so the impact cue must not sound twice.
    EXPECT_FALSE(Has(cues, cue::CueCrawlerImpact));
}

// --- attacks ---

TEST_F(BigCrawlerTest, TheLobbedShotClimbsByThePlayersDistance) {
    Row(12, 0, Columns - 1);
    // The climb is one unit for each full 100 of distance, so 250 gives -2 and 599 gives -5. From
    // 600 on it is a flat -7, with no -6 in between.
    const struct {
        float Distance;
        float Climb;
    } cases[] = {{99.0f, 0.0f}, {100.0f, -1.0f}, {250.0f, -2.0f}, {599.0f, -5.0f}, {600.0f, -7.0f}, {650.0f, -7.0f}};
    for (int facing : {1, -1}) {
        for (const auto& k : cases) {
            MainGame::Projectiles.clear();
            auto foe = Crawler({1000.0f, 736.0f}, facing, {Speed * static_cast<float>(facing), 0.0f});
            // The timer already holds the full 166 ms of frame 3, so a single update moves on to
            // frame 4, the one that fires.
            foe->Row = BigCrawler::AttackState;
            foe->Frame = 3;
            foe->FrameTimer = 166.0f;
            // The distance runs from the crawler's left side, 32 left of its centre, to the
            // player's corner. The player stays on the left for both facings, which shows that the
            // climb depends on him while the direction of the shot does not.
            player->Position = {1000.0f - 32.0f - k.Distance, 0.0f};
            foe->Update(Time());
            ASSERT_EQ(foe->Frame, 4);
            ASSERT_EQ(MainGame::Projectiles.size(), 1u) << k.Distance;
            auto* shot = dynamic_cast<HeavyArcingShot*>(MainGame::Projectiles[0].get());
            ASSERT_NE(shot, nullptr);
            EXPECT_FLOAT_EQ(shot->Velocity.Y, k.Climb) << k.Distance;
            // The sideways speed varies from shot to shot, so only its range is checked. The two
            // ranges are not mirror images: 8 to 10 going right, 9 to 11 going left.
            if (facing == 1) {
                EXPECT_GE(shot->Velocity.X, 8.0f);
                EXPECT_LE(shot->Velocity.X, 10.0f);
            } else {
                EXPECT_GE(shot->Velocity.X, -11.0f);
                EXPECT_LE(shot->Velocity.X, -9.0f);
            }
            EXPECT_EQ(shot->Position, fw::Vector2(1000.0f + 32.0f * static_cast<float>(facing), 736.0f));
        }
    }
    // Standing still it has no side to fire to.
    MainGame::Projectiles.clear();
    // Facing is 1 here, which is not enough: the shot's side comes from the velocity. The attack
    // still moves on to its firing frame.
    auto still = Crawler({1000.0f, 736.0f}, 1, {0.0f, 0.0f});
    still->Row = BigCrawler::AttackState;
    still->Frame = 3;
    still->FrameTimer = 166.0f;
    still->Update(Time());
    EXPECT_EQ(still->Frame, 4);
    EXPECT_TRUE(MainGame::Projectiles.empty());
}

TEST_F(BigCrawlerTest, AttacksALevelPlayerFacingHimUnlessTheAirIsFullOfShots) {
    Row(12, 0, Columns - 1);
    // Level with it (700 < 736 < 764) and 568 away: too far to turn toward him, near enough to
    // attack, so the attack start itself turns it round.
    player->Position = {400.0f, 700.0f};
    // One shot below the limit and one at it. The expected outcome is chosen by ShotCrowd, so a
    // changed limit needs new numbers here to keep both branches covered.
    for (size_t crowd : {size_t{49}, size_t{50}}) {
        MainGame::Projectiles.clear();
        for (size_t i = 0; i < crowd; ++i) AddShot({0.0f, 0.0f}, 1);
        auto foe = Crawler({1000.0f, 736.0f}, 1, {Speed, 0.0f});
        // With the cooldown spent, the number of shots in the air is what decides between the two
        // passes.
        foe->ShotCooldown = 0;
        foe->Update(Time());
        if (crowd < BigCrawler::ShotCrowd) {
            EXPECT_EQ(foe->Row, BigCrawler::AttackState);
            EXPECT_EQ(foe->Facing, -1);  // turned to face him
            EXPECT_GE(foe->ShotCooldown, 119);
        } else {
            EXPECT_EQ(foe->Row, BigCrawler::CrawlState);
        }
    }
    // A hit still starts the attack, and the shot leaves at frame 4.
    MainGame::Projectiles.clear();
    auto foe = Crawler({1000.0f, 736.0f}, 1, {Speed, 0.0f});
    foe->TakeHit(*AddShot(foe->Position, 1));
    // Counted after the hit, so the shot that struck the crawler is in both totals and the
    // difference is the crawler's own.
    const size_t before = MainGame::Projectiles.size();
    int updates = 0;
    while (foe->Frame < 4 && updates < 100) {
        foe->Update(Time());
        ++updates;
    }
    // The time over at the end of a frame is not carried on: ten updates make 160 ms, short of
    // 166, so each frame takes eleven and four take 44. Carried over, 664 ms would need only 42.
    EXPECT_EQ(updates, 44);  // four frames of 166 ms at 16 ms an update
    EXPECT_EQ(MainGame::Projectiles.size(), before + 1);
}

TEST_F(BigCrawlerTest, TurnsTowardALevelPlayerOnlyOnAFloor) {
    Row(12, 0, Columns - 1);
    player->Position = {1400.0f, 700.0f};
    auto floor = Crawler({1000.0f, 736.0f}, -1, {-Speed, 0.0f});
    // The start of an attack also turns the crawler toward the player, so attacks are held off to
    // leave the plain turn as the only cause.
    floor->ShotCooldown = 1000;
    floor->Update(Time());
    EXPECT_EQ(floor->Facing, 1);
    EXPECT_EQ(floor->Velocity, fw::Vector2(Speed, 0.0f));
    EXPECT_GE(floor->TurnCooldown, 119);
    // Level with the second crawler as well, since 352 lies between 300 and 364, so the surface is
    // what makes the difference.
    player->Position = {1400.0f, 300.0f};
    auto ceiling = Crawler({1000.0f, 352.0f}, -1, {-Speed, 0.0f}, fw::Pi);
    ceiling->ShotCooldown = 1000;
    ceiling->Update(Time());
    EXPECT_EQ(ceiling->Facing, -1);
}

// --- hits, deaths, contact ---

TEST_F(BigCrawlerTest, DestroyedWhileCrawlingItBreaksUpIntoThirtyFragmentsAndCountsOnce) {
    MainGame::ProgressRecordInstance = std::make_shared<ProgressRecord>();
    MainGame::AchievementsInstance = std::make_shared<Achievements>();
    Row(12, 0, Columns - 1);
    player->Health = player->MaxHealth;
    auto foe = Crawler({1000.0f, 736.0f}, 1, {Speed, 0.0f});
    auto shot = AddShot(foe->Position, 8);
    foe->TakeHit(*shot);
    EXPECT_EQ(foe->Health, 0);
    // The fatal hit leaves the same state as any other; the break-up only starts in the next
    // update, which sees that no health is left.
    EXPECT_EQ(foe->Row, BigCrawler::AttackState);
    foe->TakeHit(*AddShot(foe->Position, 8));  // nothing more happens once it has no health
    EXPECT_EQ(foe->Health, 0);
    // Emptied after the hits, so the total at the end counts the fragments of the break-up alone.
    MainGame::Debris.clear();
    foe->Update(Time());
    EXPECT_EQ(foe->Row, BigCrawler::BreakUpState);
    EXPECT_EQ(foe->Frame, 1);
    std::vector<int> cueFrames;
    int updates = 0;
    while (foe->Alive && updates < 200) {
        if (Has(UpdateCues(*foe), cue::CueCrawlerBreakUp)) cueFrames.push_back(foe->Frame);
        ++updates;
    }
    EXPECT_FALSE(foe->Alive);
    // The frame is noted for each update that played the cue, so exactly two entries also mean
    // that it does not repeat while a frame lasts.
    EXPECT_EQ(cueFrames, (std::vector<int>{3, 5}));
    EXPECT_EQ(MainGame::Debris.size(), 30u);
    EXPECT_TRUE(MainGame::Pickups.empty());
    EXPECT_EQ(MainGame::ProgressRecordInstance->CountAchievements7And8, 1);
    // A crawler that is gone may still be updated; neither the kill nor the fragments may be added
    // a second time.
    foe->Update(Time());
    EXPECT_EQ(MainGame::ProgressRecordInstance->CountAchievements7And8, 1);
    EXPECT_EQ(MainGame::Debris.size(), 30u);
}

TEST_F(BigCrawlerTest, DestroyedInMidFallItKeepsFallingAndScattersLoot) {
    Row(19, 0, Columns - 1);
    player->Health = player->MaxHealth;
    size_t pickups = 0;
    // Loot is a matter of chance, so a single fall may leave none. Forty falls are added up, and
    // only the sum has to be above zero.
    for (int n = 0; n < 40; ++n) {
        MainGame::LootDropCount = 0;
        MainGame::Pickups.clear();
        auto foe = Crawler({1000.0f, 100.0f}, 1, {Speed, 0.0f});
        foe->Dropping = true;
        foe->Row = BigCrawler::AttackState;
        foe->TakeHit(*AddShot(foe->Position, 8));
        foe->Update(Time());
        ASSERT_EQ(foe->Row, BigCrawler::BreakUpState);
        const float y = foe->Position.Y;
        foe->Update(Time());
        // The break-up does not stop the fall: it goes on by the full step in the animation's own
        // updates.
        EXPECT_FLOAT_EQ(foe->Position.Y, y + BigCrawler::FallStep);
        for (int i = 0; i < 200 && foe->Alive; ++i) foe->Update(Time());
        EXPECT_FALSE(foe->Alive);
        pickups += MainGame::Pickups.size();
    }
    EXPECT_GT(pickups, 0u);
}

TEST_F(BigCrawlerTest, AnExplosionBreaksItUpExceptInFrameOne) {
    for (int frame : {0, 1, 2}) {
        auto foe = Crawler({1000.0f, 736.0f}, 1, {Speed, 0.0f});
        // Frame and timer start off zero where possible, so the reset to 0 checked below is a
        // visible change.
        foe->Frame = frame;
        foe->FrameTimer = 50.0f;
        // The blast finds its targets through the level's list, so the crawler has to be in it.
        level->Foes = {foe};
        TimedEffect blast;
        blast.AreaHit(fw::Rectangle(990, 730, 40, 40), 0);
        if (frame == 1) {
            EXPECT_EQ(foe->Health, BigCrawler::StartHealth);
            continue;
        }
        // An explosion sets the health to -1 whatever was left, unlike a shot, which takes off its
        // own damage. From there the next update starts the break-up in the same way.
        EXPECT_EQ(foe->Health, -1);
        EXPECT_EQ(foe->Frame, 0);
        EXPECT_FLOAT_EQ(foe->FrameTimer, 0.0f);
        foe->Update(Time());
        EXPECT_EQ(foe->Row, BigCrawler::BreakUpState);
        EXPECT_EQ(foe->Frame, 1);
    }
}

TEST_F(BigCrawlerTest, TouchHurtsByFourOnlyWhileItHasHealth) {
    player->Health = 15;
    auto foe = Crawler({1000.0f, 736.0f}, 1, {Speed, 0.0f});
    foe->TouchPlayer();
    EXPECT_EQ(player->Health, 11);
    auto broken = Crawler({1000.0f, 736.0f}, 1, {Speed, 0.0f});
    broken->Health = 0;
    // A second player who has not been touched, so nothing left over from the first contact can
    // explain why he is unhurt.
    auto fresh = std::make_shared<Player>();
    fresh->Health = 15;
    MainGame::PlayerInstance = fresh;
    broken->TouchPlayer();
    EXPECT_EQ(fresh->Health, 15);
}

// The state is chosen in order: no health comes first, then hanging, then falling or landing, then
// the ordinary rows. The source is normally frame times width and row times height, so frame 3 of
// the fall is 3 x 58 = 174. Hanging is drawn 10 units higher, which hides the 10 it has already
// let go, and the drop sheet 84 higher. Of the cases facing -1, only the crawl is flipped.
TEST_F(BigCrawlerTest, DrawPicksTheSheetAndFrameOfItsStateAndDrawsNothingOnceGone) {
    const struct {
        const char* What;
        int HangFrames;
        bool Dropping;
        int Health;
        int Row, Frame, Facing;
        const char* Sheet;
        fw::Rectangle Source;
        fw::Vector2 At;
        fw::SpriteEffects Effects;
    } cases[] = {
        {"hanging",
         12,
         true,
         8,
         0,
         1,
         -1,
         asset::AssetBigCrawlerSheet,
         {96, 48, 48, 48},
         {500.0f, 290.0f},
         fw::SpriteEffects::None},
        {"breaking up while hanging",
         12,
         true,
         0,
         1,
         5,
         -1,
         asset::AssetBigCrawlerSheet,
         {240, 48, 48, 48},
         {500.0f, 300.0f},
         fw::SpriteEffects::None},
        {"falling",
         0,
         true,
         8,
         0,
         3,
         -1,
         asset::AssetBigCrawlerDropSheet,
         {174, 0, 58, 71},
         {500.0f, 216.0f},
         fw::SpriteEffects::None},
        {"landing",
         0,
         true,
         8,
         1,
         2,
         -1,
         asset::AssetBigCrawlerDropSheet,
         {116, 71, 58, 71},
         {500.0f, 216.0f},
         fw::SpriteEffects::None},
        {"breaking up while falling",
         0,
         true,
         0,
         1,
         6,
         -1,
         asset::AssetBigCrawlerSheet,
         {288, 48, 48, 48},
         {500.0f, 300.0f},
         fw::SpriteEffects::None},
        {"crawling counter-clockwise",
         0,
         false,
         8,
         2,
         3,
         -1,
         asset::AssetBigCrawlerSheet,
         {144, 96, 48, 48},
         {500.0f, 300.0f},
         fw::SpriteEffects::FlipHorizontally},
        {"attacking clockwise",
         0,
         false,
         8,
         0,
         14,
         1,
         asset::AssetBigCrawlerSheet,
         {672, 0, 48, 48},
         {500.0f, 300.0f},
         fw::SpriteEffects::None},
    };
    for (const auto& k : cases) {
        // A surface angle other than zero, so the rotation check can tell the drop sheet, drawn
        // upright, from the other one, drawn turned to the surface.
        auto foe = Crawler({500.0f, 300.0f}, k.Facing, {0.0f, 0.0f}, fw::PiOver2);
        foe->HangFrames = k.HangFrames;
        foe->Dropping = k.Dropping;
        foe->Health = k.Health;
        foe->Row = k.Row;
        foe->Frame = k.Frame;
        // Recording keeps the draw calls in a list to be read back, so the test gets by without a
        // graphics device.
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin();
        foe->Draw(batch);
        batch.End();
        ASSERT_EQ(batch.Recorded().size(), 1u) << k.What;
        const fw::DrawRecord& d = batch.Recorded()[0];
        EXPECT_EQ(d.Texture, k.Sheet) << k.What;
        EXPECT_EQ(*d.Source, k.Source) << k.What;
        EXPECT_EQ(d.Position, k.At) << k.What;
        EXPECT_EQ(d.Effects, k.Effects) << k.What;
        const bool dropSheet = std::string(k.Sheet) == asset::AssetBigCrawlerDropSheet;
        EXPECT_FLOAT_EQ(d.Rotation, dropSheet ? 0.0f : fw::PiOver2) << k.What;
        // Half the frame's size in each case, with the odd height of 71 rounded down to 35.
        EXPECT_EQ(d.Origin, dropSheet ? fw::Vector2(29.0f, 35.0f) : fw::Vector2(24.0f, 24.0f)) << k.What;
        EXPECT_FLOAT_EQ(d.Scale.X, 4.0f);
    }
    auto gone = Crawler({500.0f, 300.0f}, 1, {Speed, 0.0f});
    gone->Alive = false;
    fw::SpriteBatch batch(nullptr);
    batch.SetRecording(true);
    batch.Begin();
    gone->Draw(batch);
    batch.End();
    EXPECT_TRUE(batch.Recorded().empty());
}

TEST_F(BigCrawlerTest, CrawlingLeavesPuffsOnItsContactSide) {
    const struct {
        int Facing;
        fw::Vector2 Velocity;
        fw::Vector2 Puff;
        float Angle;
    } cases[] = {
        // Its centre (962, 705) lies just past a cell's corner: the puff keeps 8 off each seam.
        {1, {Speed, 0.0f}, {968.0f, 737.0f}, 0.0f},           // floor below
        {-1, {Speed, 0.0f}, {968.0f, 673.0f}, fw::Pi},        // ceiling above
        {1, {0.0f, -Speed}, {994.0f, 712.0f}, -fw::PiOver2},  // wall on the right
        {-1, {0.0f, -Speed}, {930.0f, 712.0f}, fw::PiOver2},  // wall on the left
        {1, {0.0f, 0.0f}, {}, 0.0f},                          // standing still: none
    };
    for (const auto& k : cases) {
        MainGame::SmokeSources.clear();
        // No surface angle is passed, so it stays 0 in every case: the contact side has to come
        // from facing and velocity together. Moving right is a floor when clockwise and a ceiling
        // when counter-clockwise.
        auto foe = Crawler({962.0f, 705.0f}, k.Facing, k.Velocity);
        foe->SpawnSmoke();
        if (k.Velocity == fw::Vector2()) {
            EXPECT_TRUE(MainGame::SmokeSources.empty());
            continue;
        }
        ASSERT_EQ(MainGame::SmokeSources.size(), 1u);
        // The puff lies 32 from the centre toward the surface, as in 705 + 32 = 737. Along the
        // surface it is held inside the cell: 962 is only 2 past the seam at 960 and becomes 968,
        // and 705 becomes 704 + 8 = 712.
        EXPECT_EQ(MainGame::SmokeSources[0]->Position, k.Puff)
            << k.Facing << " " << k.Velocity.X << "," << k.Velocity.Y;
        EXPECT_FLOAT_EQ(MainGame::SmokeSources[0]->Angle, k.Angle);
    }
}

}  // namespace
}  // namespace game::test
