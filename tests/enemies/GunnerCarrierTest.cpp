// The drop pod and the mortar carrier on a fixture floor: the pod's sinking, passing through cells,
// landing, opening and the gunner it becomes; the carrier's range test, firing cycle, lob speeds, and
// its two deaths (its rider let out, or burst by a blast).
#include <memory>

#include <gtest/gtest.h>

#include "EnemyTestSupport.h"
#include "combat/DropletLob.h"
#include "combat/FlickeringOrb.h"
#include "enemies/contact/SwarmHopper.h"
#include "enemies/shooters/DropPod.h"
#include "enemies/shooters/HoppingGunner.h"
#include "enemies/shooters/MortarCarrier.h"
#include "level/CollisionValues.h"

namespace game::test {
namespace {

// Steps drop pods and mortar carriers by hand, one 16 ms update at a time, over a solid floor row,
// and checks their state after a counted number of updates. What they let out lands in
// level->Foes, while shots, debris and effects land in MainGame's shared lists, so the tests read
// results from both places. The foe under test is not put in the foe list itself, which is why
// Foes[0] can be taken as the gunner let out. Those lists outlive a single foe, so tests that run
// several cases empty them between cases.
class PodAndMortarTest : public FoeTest {
protected:
    // The base SetUp has to run first, because the lines after it already use the level and the
    // player. The fixed seed makes the random draws repeat from run to run, and the floor spans
    // the whole width so that a swaying pod finds ground wherever it comes down.
    void SetUp() override {
        FoeTest::SetUp();
        ClearLiveLists();
        MainGame::SharedRandom.Seed(9);
        for (int c = 0; c < Columns; ++c) Cell(FixtureFloorRow, c, collision::Solid);
        player->Position = {100.0f, 100.0f};
    }
    // Counts by dynamic_cast, so a class derived from T counts as well.
    template <typename T>
    int Count() const {
        int n = 0;
        for (const auto& foe : level->Foes) n += dynamic_cast<T*>(foe.get()) ? 1 : 0;
        return n;
    }
    // Updates the foe as the gameplay frame does, by the list, until it is gone or the limit is hit.
    int RunUntilGone(const std::shared_ptr<Enemy>& foe, int limit) {
        int updates = 0;
        // Alive is tested before the update, so the result includes the update that ended the foe,
        // and a foe already gone gives 0. A result equal to the limit may mean that it never
        // ended.
        while (foe->Alive && updates < limit) {
            foe->Update(Time());
            ++updates;
        }
        return updates;
    }
};

TEST_F(PodAndMortarTest, APodSinksThroughACeilingForAHundredFramesLandsOpensAndBecomesAGunner) {
    for (int c = 0; c < Columns; ++c) Cell(3, c, collision::Solid);  // a ceiling band at 192..256
    auto pod = std::make_shared<DropPod>(fw::Vector2(1000.0f, 150.0f));
    pod->Facing = -1;
    player->Position = {500.0f, 700.0f};  // left of it: it keeps facing left
    // The pod sinks from 150 by 100 x 2 = 200 units to 350. That takes it past the band at
    // 192..256, which would have stopped it if cells held it during these updates.
    for (int i = 0; i < 100; ++i) pod->Update(Time());
    EXPECT_FLOAT_EQ(pod->Position.Y, 350.0f) << "two units a frame, through the ceiling";
    EXPECT_FALSE(pod->OnGround);
    // The pod sways about its starting column while it falls: at most 4 units either side of 1000,
    // with a tenth of a unit for rounding.
    EXPECT_LE(pod->Position.X, 1004.1f);
    EXPECT_GE(pod->Position.X, 995.9f);
    int updates = 0;
    // The limit turns a pod that never lands into a failed check below instead of an endless loop.
    while (!pod->OnGround && updates < 400) {
        pod->Update(Time());
        ++updates;
    }
    EXPECT_FLOAT_EQ(pod->Position.Y, FixtureStandingY);
    EXPECT_EQ(pod->Frame, DropPod::FirstOpenFrame);
    // The sway makes the landing column hard to foretell, so it is kept here and compared once the
    // pod has opened.
    const float landedX = pod->Position.X;
    // Four opening frames of a little over 100 ms: on the twenty-eighth update it is a gunner.
    EXPECT_EQ(RunUntilGone(pod, 100), 28);
    EXPECT_FLOAT_EQ(pod->Position.X, landedX) << "a landed pod no longer sways";
    ASSERT_EQ(Count<HoppingGunner>(), 1);
    auto rider = std::dynamic_pointer_cast<HoppingGunner>(level->Foes[0]);
    // The gunner takes over the pod's side: facing -1 gives the left shooting state and a speed of
    // -1.
    EXPECT_EQ(rider->State, HoppingGunner::ShootLeft);
    EXPECT_EQ(rider->Facing, -1);
    EXPECT_FLOAT_EQ(rider->Velocity.X, -1.0f);
    EXPECT_EQ(rider->ShotDamage, DropPod::RiderShotDamage);
    EXPECT_EQ(rider->Position, pod->Position);
    // Its first frame is over on its first update; the orb leaves 166 ms later with the pod's damage.
    rider->Update(Time());
    EXPECT_EQ(rider->Frame, 1);
    // Ten updates make 160 ms, short of 166, and the eleventh makes 176, so the orb appears on the
    // last pass of this loop.
    for (int i = 0; i < 11; ++i) rider->Update(Time());
    ASSERT_EQ(MainGame::Projectiles.size(), 1u);
    EXPECT_EQ(MainGame::Projectiles[0]->Damage, 2);
    EXPECT_LT(MainGame::Projectiles[0]->Velocity.X, 0.0f);
    EXPECT_TRUE(MainGame::Debris.empty()) << "the pod leaves no pieces when it opens";
}

TEST_F(PodAndMortarTest, APodStillInsideACellWhenItStopsPassingThroughIsPushedOut) {
    Cell(6, 15, collision::Solid);  // 384..448
    // 992 is the middle of column 15, which spans 960..1024, so the pod comes down squarely on the
    // single cell.
    DropPod pod({992.0f, 230.0f});
    for (int i = 0; i < 100; ++i) pod.Update(Time());
    ASSERT_FLOAT_EQ(pod.Position.Y, 430.0f);  // its top is inside the cell, below the cell's top
    // The pod reaches 32 units above and below its position. At 430 its top is at 398, below the
    // cell's top at 384, so this update pushes it down until its top meets the cell's underside at
    // 448, giving 480.
    pod.Update(Time());
    EXPECT_FLOAT_EQ(pod.Position.Y, 448.0f + 32.0f) << "put under the cell";
    EXPECT_FALSE(pod.OnGround);
    // Seventy units higher, the pod is at 360 after 100 updates and its top at 328 is still above
    // the cell. The next update therefore sets it on the cell at 352 instead of pushing it under.
    DropPod higher({992.0f, 160.0f});
    for (int i = 0; i < 101; ++i) higher.Update(Time());
    EXPECT_FLOAT_EQ(higher.Position.Y, 384.0f - 32.0f) << "its top at or above the cell's top: it lands";
    EXPECT_TRUE(higher.OnGround);
}

TEST_F(PodAndMortarTest, APodFacingNeitherWayKeepsThatForAPlayerJustRightOfItAndLetsARightFacingGunnerOut) {
    auto pod = std::make_shared<DropPod>(fw::Vector2(1000.0f, 500.0f));
    pod->Facing = 0;
    // With no pass-through frames left, cells stop the pod from its first update, so the floor
    // catches it without the long sinking phase.
    pod->PassThroughFrames = 0;
    player->Position = {1064.0f, 700.0f};  // within 64 units to its right
    RunUntilGone(pod, 400);
    EXPECT_EQ(pod->Facing, 0);
    ASSERT_EQ(Count<HoppingGunner>(), 1);
    auto rider = std::dynamic_pointer_cast<HoppingGunner>(level->Foes[0]);
    // Facing 0 counts as right when the gunner is made, though the pod itself keeps its 0.
    EXPECT_EQ(rider->State, HoppingGunner::ShootRight);
    EXPECT_EQ(rider->Facing, 1);
    // A player past those 64 units turns a falling pod right, one left of it turns it left.
    DropPod turning({1000.0f, 300.0f});
    turning.Facing = 0;
    // One unit past the limit: 64 to the right left the facing alone, 65 turns it. To the left
    // there is no such margin, as a single unit at 999 is enough.
    player->Position = {1065.0f, 700.0f};
    turning.Update(Time());
    EXPECT_EQ(turning.Facing, 1);
    player->Position = {999.0f, 700.0f};
    turning.Update(Time());
    EXPECT_EQ(turning.Facing, -1);
}

TEST_F(PodAndMortarTest, APodKilledBeforeItOpensBreaksLikeAGunnerWithSixHoppers) {
    const struct {
        int Frame;
        size_t Pieces;
    } cases[] = {{0, 20}, {9, 2}, {10, 0}, {11, 0}};
    // The later the opening frame, the fewer the pieces: 20 at frame 0, 2 at frame 9 and none from
    // frame 10 on. The hoppers come out in full whatever the frame.
    for (const auto& k : cases) {
        ClearLiveLists();
        level->Foes.clear();
        DropPod pod({1000.0f, 400.0f});
        pod.Frame = k.Frame;
        pod.FrameTimer = -1000.0f;  // no animation step in this update
        // The area hit is followed by an update, which is where the pod's death is carried
        // through.
        pod.OnAreaHit();
        pod.Update(Time());
        EXPECT_FALSE(pod.Alive);
        EXPECT_EQ(MainGame::Debris.size(), k.Pieces) << k.Frame;
        EXPECT_EQ(Count<SwarmHopper>(), DropPod::HoppersReleased);
        EXPECT_EQ(Count<HoppingGunner>(), 0);
        EXPECT_TRUE(MainGame::Pickups.empty());
    }
}

// --- the mortar carrier ---

TEST_F(PodAndMortarTest, TheMortarTestsItsRangeWhenItsWaitRunsOutThenEveryThirtyFrames) {
    const struct {
        float PlayerX;
        bool Fires;
    } cases[] = {{1000.0f, true}, {777.0f, true}, {776.0f, false}, {1223.0f, true}, {1224.0f, false}};
    // The range is under 224 units on both sides: 223 away at 777 or 1223 fires, 224 away at 776
    // or 1224 does not.
    for (const auto& k : cases) {
        MortarCarrier mortar({1000.0f, 700.0f});
        // One frame of waiting is left, so this single update runs the wait out and makes the
        // range test. A pass leaves the wait at 0, which means firing; a miss sets it to 30.
        mortar.WaitFrames = 1;
        player->Position = {k.PlayerX, 700.0f};
        mortar.Update(Time());
        EXPECT_EQ(mortar.WaitFrames, k.Fires ? 0 : MortarCarrier::RetestFrames) << k.PlayerX;
        EXPECT_EQ(mortar.Frame, 0) << "the cycle starts on the next frame";
    }
    MortarCarrier waiting({1000.0f, 700.0f});
    waiting.WaitFrames = 1;
    player->Position = {100.0f, 700.0f};
    waiting.Update(Time());
    // The player comes into range straight after a failed test, yet nothing changes until the new
    // wait has run down: 29 updates leave 1, and the thirtieth tests again and passes.
    player->Position = {1000.0f, 700.0f};
    for (int i = 0; i < 29; ++i) waiting.Update(Time());
    EXPECT_EQ(waiting.WaitFrames, 1);
    waiting.Update(Time());
    EXPECT_EQ(waiting.WaitFrames, 0);
}

TEST_F(PodAndMortarTest, TheFiringCycleLobsOneShellAtItsFourthFrameAndWaitsAgainAfterTheLast) {
    MortarCarrier mortar({1000.0f, 700.0f});
    mortar.WaitFrames = 0;
    // 300 units away is outside the 224 of the range test, and the shell still leaves: once the
    // wait is 0 the cycle runs without asking for the range again.
    player->Position = {1300.0f, 700.0f};
    int updates = 0;
    while (MainGame::Projectiles.empty() && updates < 100) {
        mortar.Update(Time());
        ++updates;
    }
    EXPECT_EQ(updates, 16) << "four quick frames of 64 ms";
    ASSERT_EQ(MainGame::Projectiles.size(), 1u);
    auto* shell = dynamic_cast<DropletLob*>(MainGame::Projectiles[0].get());
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->Position, fw::Vector2(1000.0f, 688.0f));
    // The sideways speed is the distance over 50, here 300 / 50 = 6.
    EXPECT_EQ(shell->Velocity, fw::Vector2(6.0f, -7.0f));
    EXPECT_LT(shell->Depth, mortar.Depth);
    // Frames 4 and 5 take 4 updates each, 6 to 15 take 9 (144 ms): the cycle ends 98 updates later.
    for (int i = 0; i < 97; ++i) mortar.Update(Time());
    EXPECT_EQ(mortar.WaitFrames, 0);
    mortar.Update(Time());
    EXPECT_EQ(mortar.Frame, 0);
    // The new wait is checked as a range, 30 to 79, not as one value.
    EXPECT_GE(mortar.WaitFrames, 30);
    EXPECT_LT(mortar.WaitFrames, 80);
    EXPECT_EQ(MainGame::Projectiles.size(), 1u);
}

TEST_F(PodAndMortarTest, LobSpeedsAreNeverBetweenMinusFourAndFourAndAtMostFifteen) {
    // The speed is the offset over 50, kept within 15 either way. A result smaller than 4 is
    // replaced by 6 on the same side, so 199 gives 3.98 and becomes 6, while 200 gives exactly 4
    // and stays. An offset of 0 counts as left.
    const struct {
        float Offset, Speed;
    } cases[] = {{0.0f, -6.0f},    {100.0f, 6.0f},  {-100.0f, -6.0f}, {199.0f, 6.0f},   {200.0f, 4.0f},
                 {-200.0f, -4.0f}, {600.0f, 12.0f}, {750.0f, 15.0f},  {2000.0f, 15.0f}, {-2000.0f, -15.0f}};
    for (const auto& k : cases)
        EXPECT_FLOAT_EQ(MortarCarrier::LobSpeed(1000.0f + k.Offset, 1000.0f), k.Speed) << k.Offset;
    // Lobs faster than 12 rise at 9.
    MortarCarrier mortar({1000.0f, 700.0f});
    mortar.WaitFrames = 0;
    player->Position = {1700.0f, 700.0f};
    // The shell leaves on the sixteenth update. 700 / 50 = 14 is above 12, so it takes the steeper
    // rise.
    for (int i = 0; i < 16; ++i) mortar.Update(Time());
    ASSERT_EQ(MainGame::Projectiles.size(), 1u);
    EXPECT_EQ(MainGame::Projectiles[0]->Velocity, fw::Vector2(14.0f, -9.0f));
}

TEST_F(PodAndMortarTest, AMortarShotDownLetsItsRiderOutOnTheSideItFacesAndABlastBurstsItWithTheRider) {
    const struct {
        float PlayerX;
        float RiderX;
        int RiderFacing;
    } cases[] = {{1500.0f, 1032.0f, 1}, {500.0f, 968.0f, -1}};
    for (const auto& k : cases) {
        ClearLiveLists();
        level->Foes.clear();
        // The counter is shared and keeps its value between cases, so it is cleared for the check
        // below to see what this death alone sets.
        MainGame::TintCounter1 = 0;
        MortarCarrier mortar({1000.0f, 700.0f});
        player->Position = {k.PlayerX, 100.0f};
        // Zero health is the shot-down death: the next update ends the carrier and puts the gunner
        // 32 units out on the side of the player.
        mortar.Health = 0;
        mortar.Update(Time());
        EXPECT_FALSE(mortar.Alive);
        ASSERT_EQ(Count<HoppingGunner>(), 1);
        auto rider = std::dynamic_pointer_cast<HoppingGunner>(level->Foes[0]);
        EXPECT_EQ(rider->Position, fw::Vector2(k.RiderX, 700.0f));
        EXPECT_EQ(rider->Facing, k.RiderFacing);
        EXPECT_FLOAT_EQ(rider->Velocity.X, static_cast<float>(k.RiderFacing));
        EXPECT_GE(MainGame::TintCounter1, 30);
        EXPECT_LT(MainGame::TintCounter1, 60);
        EXPECT_EQ(MainGame::TimedEffects.size(), 1u) << "the death burst";
        EXPECT_TRUE(MainGame::Debris.empty());
    }
    ClearLiveLists();
    level->Foes.clear();
    MortarCarrier blasted({1000.0f, 700.0f});
    blasted.OnAreaHit();
    EXPECT_EQ(blasted.Health, MortarCarrier::BlastHealth);
    blasted.Update(Time());
    // A further Die after the update must add nothing: the checks below allow no gunner and
    // exactly 20 pieces.
    blasted.Die();
    EXPECT_FALSE(blasted.Alive);
    EXPECT_EQ(Count<HoppingGunner>(), 0);
    ASSERT_EQ(MainGame::Debris.size(), 20u);
    for (const auto& piece : MainGame::Debris) EXPECT_LT(piece->Velocity.X, 0.0f) << "up and to the left";
}

}  // namespace
}  // namespace game::test
