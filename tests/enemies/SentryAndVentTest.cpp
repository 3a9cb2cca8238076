// The sentry and its vent on a fixture floor: the sentry's emergence, walk, throw and hold timings, its
// falls and landings, walls, gates and band, its contact sides and its death; the vent's waves, budget,
// crowding rule and camera reach.
#include <memory>

#include <gtest/gtest.h>

#include "EnemyTestSupport.h"
#include "combat/Boomerang.h"
#include "enemies/contact/SwarmHopper.h"
#include "enemies/shooters/Sentry.h"
#include "enemies/spawners/SentryVent.h"
#include "level/CollisionValues.h"
#include "names/LevelNames.h"
#include "objects/structures/ProximityGate.h"

namespace game::test {
namespace {

// Steps sentries and vents one update at a time on a flat floor and counts the updates between
// state changes. A step of Time() is worth 16 ms, so the expected counts are durations rounded up
// to whole steps. Sentries built by a test are updated directly and never join the level, whereas
// a vent puts its sentries into level->Foes, and the tests watch that list grow. Shots and debris
// land in MainGame's shared lists, which must be empty before anything in them is counted. Cells
// are 64 units wide, which ties row and column numbers to coordinates.
constexpr int FloorTopRow = 12;      // the floor's top at y 768
constexpr float StandingY = 732.0f;  // a 72-tall sentry's centre standing on it

// Every test starts with cleared shared lists and a fixed random seed, so neither counts nor
// random draws depend on the tests that ran before. The player is parked far from the foes, and
// tests that need him nearer move him.
class SentryVentTest : public FoeTest {
protected:
    void SetUp() override {
        FoeTest::SetUp();
        ClearLiveLists();
        MainGame::SharedRandom.Seed(3);
        for (int c = 0; c < Columns; ++c) Cell(FloorTopRow, c, collision::Solid);
        player->Position = {100.0f, 100.0f};
    }
    // A new sentry begins in Landing, so the state is overwritten to skip its emergence. The high
    // cooldown keeps a throw from interrupting the walk; the throw test sets it back to 0.
    std::shared_ptr<Sentry> WalkingSentry(float x) {
        auto sentry = std::make_shared<Sentry>(fw::Vector2(x, StandingY));
        sentry->State = Sentry::Walking;
        sentry->AttackCooldown = 1000;
        return sentry;
    }
    template <typename T>
    int Count() const {
        int n = 0;
        for (const auto& foe : level->Foes) n += dynamic_cast<T*>(foe.get()) ? 1 : 0;
        return n;
    }
};

TEST_F(SentryVentTest, AnEmergingSentryRunsItsFifteenLandingFramesThenWalksTowardThePlayer) {
    auto sentry = std::make_shared<Sentry>(fw::Vector2(1000.0f, StandingY));
    ASSERT_EQ(sentry->State, Sentry::Landing);
    player->Position = {1400.0f, 100.0f};
    int updates = 0;
    // Five steps of 16 ms make 80, the first total past 71, so a frame lasts five updates and the
    // emergence 75. The cap of 200 turns a sentry stuck in Landing into a failed count instead of
    // an endless loop.
    while (sentry->State == Sentry::Landing && updates < 200) {
        sentry->Update(Time());
        ++updates;
    }
    EXPECT_EQ(updates, 15 * 5) << "fifteen frames of a little over 71 ms";
    EXPECT_EQ(sentry->State, Sentry::Walking);
    EXPECT_FLOAT_EQ(sentry->Velocity.X, 2.0f);
    EXPECT_EQ(sentry->Facing, 1);
    EXPECT_LE(sentry->Position.X, 1002.0f) << "it stood while it emerged";
    for (int i = 0; i < 10; ++i) sentry->Update(Time());
    EXPECT_GE(sentry->Position.X, 1008.0f) << "two units on each update that finds it standing";
}

TEST_F(SentryVentTest, ASentryThrowsOneBoomerangAlongTheFacingItTurnedToAndHoldsThePose) {
    // In the third case the player's x equals the sentry's, and the tie turns it left.
    const struct {
        float PlayerX;
        float Side;
    } cases[] = {{1300.0f, 1.0f}, {700.0f, -1.0f}, {1000.0f, -1.0f}};
    for (const auto& k : cases) {
        MainGame::Projectiles.clear();
        auto sentry = WalkingSentry(1000.0f);
        sentry->AttackCooldown = 0;
        player->Position = {k.PlayerX, 700.0f};
        sentry->Update(Time());
        ASSERT_EQ(sentry->State, Sentry::Shooting);
        EXPECT_EQ(sentry->Facing, static_cast<int>(k.Side)) << "turned by the end of that update";
        EXPECT_GE(sentry->AttackCooldown, 159);
        // Counting starts at 1 because the update that entered Shooting already belongs to the
        // first frame. Eight steps make 128 ms, just past 125, so three frames take 24 updates.
        int updates = 1;
        while (MainGame::Projectiles.empty() && updates < 100) {
            sentry->Update(Time());
            ++updates;
        }
        EXPECT_EQ(updates, 24) << "three frames of a little over 125 ms";
        ASSERT_EQ(MainGame::Projectiles.size(), 1u);
        auto* boomerang = dynamic_cast<Boomerang*>(MainGame::Projectiles[0].get());
        ASSERT_NE(boomerang, nullptr);
        EXPECT_EQ(boomerang->Velocity, fw::Vector2(k.Side * 10.0f, 0.0f));
        // The pose is held for 30 frames from the throw, then it walks again; one throw only.
        for (int i = 0; i < 28; ++i) sentry->Update(Time());
        EXPECT_EQ(sentry->State, Sentry::Shooting);
        EXPECT_FLOAT_EQ(sentry->Position.X, 1000.0f) << "it stands while it throws";
        // The throwing update is the first of the 30 and the loop adds 28, so this is the
        // thirtieth, which ends the pose.
        sentry->Update(Time());
        EXPECT_EQ(sentry->State, Sentry::Walking);
        EXPECT_EQ(MainGame::Projectiles.size(), 1u);
    }
}

TEST_F(SentryVentTest, ASentryWalkingOffALedgeFallsAndLandsFromFrameNineOnSolidAndOneWayCells) {
    for (const int landing : {collision::Solid, collision::OneWay}) {
        // Wipes the SetUp floor, or the ledge of the previous case, before the new cells go down.
        // The ledge has to be laid after this, since both write the same row; its columns 0 to 15
        // end at 16 * 64 = 1024.
        for (int c = 0; c < Columns; ++c) Cell(FloorTopRow, c, collision::Empty);
        for (int c = 0; c < Columns; ++c) Cell(FloorTopRow + 4, c, landing);  // a lower floor at 1024
        for (int c = 0; c < 16; ++c) Cell(FloorTopRow, c, collision::Solid);  // a ledge ending at 1024
        auto sentry = WalkingSentry(1000.0f);
        sentry->Velocity.X = 2.0f;
        // Widens the patrol band so that the drop, not the band's edge, ends the walk.
        sentry->PatrolRange = 1000;
        bool fell = false;
        int updates = 0;
        while (!(fell && sentry->State == Sentry::Landing) && updates < 300) {
            const bool wasFalling = sentry->State == Sentry::Falling;
            sentry->Update(Time());
            fell = fell || sentry->State == Sentry::Falling;
            // The frame is checked only when an update both begins and ends in the fall, which
            // leaves out the updates that enter and leave it.
            if (wasFalling && sentry->State == Sentry::Falling) {
                EXPECT_EQ(sentry->Frame, Sentry::FallFrame);
            }
            ++updates;
        }
        ASSERT_TRUE(fell) << landing;
        EXPECT_EQ(sentry->State, Sentry::Landing) << landing;
        EXPECT_EQ(sentry->Frame, Sentry::TouchdownFrame);
        EXPECT_FLOAT_EQ(sentry->Position.Y, 1024.0f - 36.0f);
        // Both floors stop it at the same height, but a one-way cell leaves a downward speed of 1
        // where a solid one leaves 0.
        EXPECT_FLOAT_EQ(sentry->Velocity.Y, landing == collision::OneWay ? 1.0f : 0.0f);
    }
}

TEST_F(SentryVentTest, WallsForItsKindGatesAndItsBandTurnIt) {
    Cell(FloorTopRow - 1, 17, collision::SingleFoeWall);  // 1088..1152
    // A step of 2 would take it to 1065, one unit past where its half width of 24 meets the wall
    // at 1088, so it is set back to 1064 and reversed.
    auto sentry = WalkingSentry(1063.0f);
    sentry->Position.Y = StandingY + 1.0f;  // this update finds it standing
    sentry->Velocity.X = 2.0f;
    sentry->Update(Time());
    EXPECT_FLOAT_EQ(sentry->Position.X, 1088.0f - 24.0f);
    EXPECT_FLOAT_EQ(sentry->Velocity.X, -2.0f);
    EXPECT_EQ(sentry->Flip, fw::SpriteEffects::FlipHorizontally);

    auto gate = std::make_shared<ProximityGate>(fw::Vector2(900.0f, 600.0f));
    level->Objects.push_back(gate);
    // Its right side starts at 890 + 24 = 914, already inside the gate's face at 900, so the
    // update has to push it back as well as turn it.
    auto blocked = WalkingSentry(890.0f);
    blocked->Velocity.X = 2.0f;
    blocked->Update(Time());
    EXPECT_FLOAT_EQ(blocked->Position.X, 900.0f - 24.0f);
    EXPECT_FLOAT_EQ(blocked->Velocity.X, -2.0f);
    level->Objects.clear();

    auto banded = WalkingSentry(1000.0f);
    banded->Velocity.X = 2.0f;
    // Moved only after construction, so the band stays centred on the spawn x of 1000 and ends at
    // 1224. The step to 1225 is clamped to that edge.
    banded->Position = {1223.0f, StandingY + 1.0f};
    banded->Update(Time());
    EXPECT_FLOAT_EQ(banded->Position.X, 1224.0f);
    EXPECT_FLOAT_EQ(banded->Velocity.X, -2.0f);
    EXPECT_EQ(banded->Facing, -1);
}

TEST_F(SentryVentTest, ItsLeftSideHurtsForFiveAndItsRightForTwo) {
    const struct {
        float PlayerX;
        int Damage;
        // The split lies at 968, which is 32 left of the sentry's x: from there to the right a
        // touch costs five, and one unit further left it costs two.
        float KnockX;
    } cases[] = {{1000.0f, 5, 10.0f}, {968.0f, 5, 10.0f}, {967.0f, 2, -10.0f}};
    for (const auto& k : cases) {
        // A fresh player for each case keeps the health lost and any other effect of the last
        // touch out of the next one.
        player = std::make_shared<Player>();
        player->Position = {k.PlayerX, StandingY - 32.0f};
        MainGame::PlayerInstance = player;
        const int before = player->Health;
        Sentry sentry({1000.0f, StandingY});
        sentry.TouchPlayer();
        EXPECT_EQ(before - player->Health, k.Damage) << k.PlayerX;
    }
}

TEST_F(SentryVentTest, ASentryKilledMidThrowLeavesSevenPairsEightFragmentsAndThreeHoppers) {
    for (const bool noLootRoom : {false, true}) {
        ClearLiveLists();
        level->Foes.clear();
        level->GiveRoomRules<Sentry::Rules>().DropNoLoot = noLootRoom;  // as the swarm hall gives it
        auto sentry = WalkingSentry(1000.0f);
        sentry->State = Sentry::Shooting;
        sentry->Frame = 3;
        sentry->Die();
        // The second call must add nothing; the counts below hold for a single death.
        sentry->Die();
        EXPECT_EQ(MainGame::Debris.size(), 14u + 8u);
        int large = 0;
        for (const auto& piece : MainGame::Debris) large += piece->Kind >= 80 && piece->Kind <= 87 ? 1 : 0;
        EXPECT_EQ(large, 8);
        ASSERT_EQ(Count<SwarmHopper>(), Sentry::HoppersReleased);
        // The sentry itself was never put in the level, so the list holds just the hoppers it
        // released.
        for (const auto& foe : level->Foes) EXPECT_EQ(foe->Row, SwarmHopper::Rising);
        if (noLootRoom) {
            EXPECT_TRUE(MainGame::Pickups.empty());
        }
    }
}

// --- the vent ---

TEST_F(SentryVentTest, AVentReleasesOneSentryPerWaveAfterItsIntervalAndStopsAtItsBudget) {
    SentryVent vent({1000.0f, 768.0f});
    vent.ReleasesLeft = 3;
    vent.ReleaseInterval = 160;
    std::vector<int> releasedAt;
    // The releases fall on frames 75, 151 and 227. The remaining 773 frames are there to show that
    // a spent budget stays spent.
    for (int frame = 1; frame <= 1000; ++frame) {
        const size_t before = level->Foes.size();
        vent.Update(Time());
        if (level->Foes.size() > before) releasedAt.push_back(frame);
    }
    // 10 frames of interval, one to start the wave, one to start the countdown, 63 of countdown.
    ASSERT_EQ(releasedAt.size(), 3u);
    EXPECT_EQ(releasedAt[0], 11 + 1 + 63);
    EXPECT_EQ(releasedAt[1] - releasedAt[0], 1 + 10 + 1 + 1 + 63);
    EXPECT_EQ(vent.ReleasesLeft, 0);
    auto sentry = std::dynamic_pointer_cast<Sentry>(level->Foes[0]);
    ASSERT_NE(sentry, nullptr);
    EXPECT_EQ(sentry->Position, fw::Vector2(1000.0f, 732.0f));
    // The spawn point is the centre of the patrol band, so it has to match the place of release,
    // 36 above the vent's y.
    EXPECT_EQ(sentry->SpawnPosition, sentry->Position);
    EXPECT_EQ(sentry->State, Sentry::Landing);
    EXPECT_GE(sentry->Depth, 65.0f);
    EXPECT_LT(sentry->Depth, 80.0f);
}

TEST_F(SentryVentTest, AWaveOfThreeReleasesThreeSixtyFourFramesApart) {
    SentryVent vent({1000.0f, 768.0f});
    vent.ReleasesPerWave = 3;
    vent.ReleaseInterval = 0;
    std::vector<int> releasedAt;
    // The run has to end before a second wave releases anything, because the count below must be
    // exactly three.
    for (int frame = 1; frame <= 260; ++frame) {
        const size_t before = level->Foes.size();
        vent.Update(Time());
        if (level->Foes.size() > before) releasedAt.push_back(frame);
    }
    ASSERT_EQ(releasedAt.size(), 3u);
    EXPECT_EQ(releasedAt[1] - releasedAt[0], 65);  // two half-steps, then 63 frames of countdown
    EXPECT_EQ(releasedAt[2] - releasedAt[1], 65);
}

TEST_F(SentryVentTest, AVentSetToReleaseNonePerWaveReleasesNothing) {
    SentryVent vent({1000.0f, 768.0f});
    vent.ReleasesPerWave = 0;
    vent.ReleaseInterval = 100;
    // 1000 updates are 16 seconds, 160 times the interval, yet the default budget of 15 stays
    // untouched.
    for (int frame = 0; frame < 1000; ++frame) vent.Update(Time());
    EXPECT_TRUE(level->Foes.empty());
    EXPECT_EQ(vent.ReleasesLeft, 15);
}

TEST_F(SentryVentTest, ACrowdedLevelEndsTheWaveAfterTheReleaseCountingDown) {
    SentryVent vent({1000.0f, 768.0f});
    vent.ReleasesPerWave = 3;
    // Starts inside a wave, which skips the interval.
    vent.Releasing = true;
    vent.WaveCounter = 7;
    vent.Update(Time());  // the first release starts counting down
    ASSERT_EQ(vent.ReleaseCountdown, 1);
    // The crowd arrives only once the countdown is running. The countdown rises from 1, and 63
    // more updates bring the release, making 201 + 1 = 202 foes.
    for (int i = 0; i < 201; ++i) level->Foes.push_back(std::make_shared<Enemy>());
    for (int i = 0; i < 63; ++i) vent.Update(Time());
    EXPECT_EQ(level->Foes.size(), 202u) << "the release counting down still comes out";
    vent.Update(Time());
    EXPECT_FALSE(vent.Releasing);
    // At 65 updates apart, the two releases still due in this wave would fit into these 200
    // updates, so an unchanged count shows the wave was dropped.
    for (int i = 0; i < 200; ++i) vent.Update(Time());
    EXPECT_EQ(level->Foes.size(), 202u);
}

TEST_F(SentryVentTest, AVentFarFromTheCameraFreezes) {
    // The reach is measured from the view's centre at (960, 640) and excludes its limits: 899
    // across works and 900 does not, 499 down works and 500 up does not.
    const struct {
        fw::Vector2 At;
        bool Works;
    } cases[] = {{{960.0f + 899.0f, 640.0f}, true},
                 {{960.0f + 900.0f, 640.0f}, false},
                 {{960.0f - 900.0f, 640.0f}, false},
                 {{960.0f, 640.0f + 499.0f}, true},
                 {{960.0f, 640.0f - 500.0f}, false}};
    for (const auto& k : cases) {
        SentryVent vent(k.At);
        vent.Releasing = true;
        vent.ReleaseCountdown = 5;
        vent.Update(Time());
        // The first update exercises the release countdown and this second one the interval timer,
        // as each runs in its own state. Out of reach, both must stand still.
        vent.Releasing = false;
        vent.Update(Time());
        EXPECT_EQ(vent.ReleaseCountdown, k.Works ? 6 : 5) << k.At.X << "," << k.At.Y;
        EXPECT_FLOAT_EQ(vent.IntervalTimer, k.Works ? 16.0f : 0.0f);
    }
    // Nothing hurts it and it hurts nobody.
    SentryVent vent({1000.0f, 700.0f});
    auto shot = AddShot(vent.Position, 5);
    vent.TakeHit(*shot);
    vent.TouchPlayer();
    EXPECT_EQ(vent.Health, 10);
    EXPECT_TRUE(shot->Alive);
    EXPECT_EQ(player->Health, Player().Health);
}

}  // namespace
}  // namespace game::test
