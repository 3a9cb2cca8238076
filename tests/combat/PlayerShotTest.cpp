/*
 * Fires each kind of player shot at walls, blocks, foes and special objects and checks how it
 * moves, what it hits and what ends it. A table of makers runs the common cases for many kinds
 * under the same conditions, and separate tests cover what is peculiar to one kind. Shots are
 * stepped by hand with fixed-length updates, 16 ms unless a test passes another length. What they
 * leave behind is read from the shared MainGame lists of projectiles, effects, particles and
 * debris, and from the cues played. A second fixture records glow draws, so drawing is checked
 * through its parameters.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "combat/BeamGunBeam.h"
#include "combat/BombGunShot.h"
#include "combat/ChargeShot.h"
#include "combat/ClusterFragment.h"
#include "combat/ClusterShell.h"
#include "combat/DropEffect.h"
#include "combat/DroppedShot.h"
#include "combat/GeneratedObjectShot.h"
#include "combat/HeavyShot.h"
#include "combat/HomingMissile.h"
#include "combat/ImpactEffect.h"
#include "combat/Particle.h"
#include "combat/ProbeShot.h"
#include "combat/RapidShot.h"
#include "combat/ShotTestSupport.h"
#include "combat/SpreadShot.h"
#include "combat/StraightMissile.h"
#include "combat/TripleShotSide.h"
#include "combat/TripleShotUp.h"
#include "fw/SpriteBatch.h"
#include "gameplay/EntityRenderer.h"
#include "level/CollisionValues.h"
#include "names/CueNames.h"
#include "objects/features/TouchHazard.h"
#include "objects/structures/HitBreakBlock.h"
#include "objects/structures/Shutter.h"

namespace game {
namespace {

using test::StandInFoe;

using Maker = std::function<std::shared_ptr<Projectile>(fw::Vector2 at, fw::Vector2 velocity)>;

class PlayerShotTest : public test::ShotTest {
protected:
    // Updates the shot up to `limit` times; the number of the update that left it dead, 0 if none.
    static int RunUntilDead(Projectile& shot, int limit) {
        // Counting starts at 1 so that 0 can stand for a shot that survived. The update comes
        // before the test, so even a shot that is dead on entry is updated once and gives 1.
        for (int n = 1; n <= limit; ++n) {
            shot.Update(Time());
            if (!shot.Alive) return n;
        }
        return 0;
    }
};

// Every player shot, fired right along row 5 (y 352) from x 400: what a solid cell, a one-way cell, a
// hit-counting block and a stand-in foe do to it. "Ends" is whether the meeting ends the shot;
// "block" the hits a block counts from it; "foe hits" how often a foe standing in its way is hit
// over 16 updates.
struct Kind {
    const char* Name;
    Maker Make;
    // False for the returning and generated shots, which fly through solid cells.
    bool WallEnds;
    int BlockHits;  // -1: it passes blocks without a count
    int FoeHits;    // over 16 updates with the foe on its path
};

std::vector<Kind> KindsFired() {
    // The table holds makers and not shots, because each scenario needs a fresh shot: the one
    // before may have been ended or slowed. The block counts separate shots that count once on
    // impact from those that count 4, either in one blow or over several updates.
    return {
        {"charge 48", [](auto p, auto v) { return std::make_shared<ChargeShot>(p, v); }, true, 1, 1},
        {"heavy 49", [](auto p, auto v) { return std::make_shared<HeavyShot>(p, v); }, true, 4, 1},
        {"rapid 50", [](auto p, auto v) { return std::make_shared<RapidShot>(p, v, 0); }, true, 1, 1},
        {"spread 51", [](auto p, auto v) { return std::make_shared<SpreadShot>(p, v); }, true, 1, 1},
        {"bomb 52", [](auto p, auto v) { return std::make_shared<BombGunShot>(p, v); }, true, 4, 1},
        {"dropped", [](auto p, auto v) { return std::make_shared<DroppedShot>(p, v); }, true, 1, 1},
        {"missile 43", [](auto p, auto v) { return std::make_shared<StraightMissile>(p, v, 90.0f); }, true, -1, 1},
        // It counts the block and hurts the foe on every update of overlap, slowing as it goes out.
        {"returning 40", [](auto p, auto v) { return std::make_shared<TripleShotSide>(p, v); }, false, 4, 6},
        // Three steps an update: every step that overlaps the foe hurts it.
        {"generated 53", [](auto p, auto v) { return std::make_shared<GeneratedObjectShot>(p, v); }, false, -1, 9},
    };
}

TEST_F(PlayerShotTest, EachShotMeetsWallsOneWayCellsBlocksAndFoesByItsOwnRule) {
    // At 10 units per update a steady shot covers the 112 units to column 8 in about 12 updates,
    // so the limits of 15 to 20 leave room for the meeting to happen.
    const fw::Vector2 start(400.0f, 352.0f);
    const fw::Vector2 right(10.0f, 0.0f);
    for (const Kind& k : KindsFired()) {
        // A solid cell ahead (column 8: x 512..576).
        test::ClearLiveLists();
        // A new grid drops the cells of the scenario before; without it a leftover wall could end
        // the next shot.
        level->Collision = CollisionGrid(12, 20);
        Cell(5, 8, collision::Solid);
        auto walled = k.Make(start, right);
        const int wallAt = RunUntilDead(*walled, 20);
        EXPECT_EQ(wallAt != 0, k.WallEnds) << k.Name;
        // One-way and ladder cells never stop a shot.
        level->Collision = CollisionGrid(12, 20);
        Cell(5, 8, collision::OneWay);
        Cell(5, 9, collision::Ladder);
        auto crossing = k.Make(start, right);
        // A steady shot reaches x 550 here, well inside the one-way cell that starts at 512.
        for (int n = 0; n < 15; ++n) crossing->Update(Time());
        EXPECT_TRUE(crossing->Alive) << k.Name;
        level->Collision = CollisionGrid(12, 20);
        // A hit-counting block in its way.
        level->Objects.clear();
        // The block sits exactly on the cell at row 5, column 8, the place where the wall stood in
        // the first scenario.
        auto& block = AddObject(std::make_shared<HitBreakBlock>(fw::Vector2(512.0f, 320.0f)));
        auto blocked = k.Make(start, right);
        for (int n = 0; n < 16 && blocked->Alive; ++n) blocked->Update(Time());
        EXPECT_EQ(block.Frame, k.BlockHits < 0 ? 0 : k.BlockHits) << k.Name;
        level->Objects.clear();
        // A stand-in foe in its way, hit by the common rule.
        level->Foes.clear();
        // The large health keeps the foe alive through repeated hits, so health lost can be
        // compared with hits times damage. The generated shot's 9 hits of 10 must leave 910.
        auto& foe = AddFoe(std::make_shared<StandInFoe>(fw::Vector2(540.0f, 352.0f), fw::Vector2(64.0f, 64.0f), 1000));
        auto hitting = k.Make(start, right);
        for (int n = 0; n < 16 && hitting->Alive; ++n) hitting->Update(Time());
        EXPECT_EQ(foe.Hits, k.FoeHits) << k.Name;
        EXPECT_EQ(foe.Health, 1000 - k.FoeHits * hitting->Damage) << k.Name;
        level->Foes.clear();
    }
}

TEST_F(PlayerShotTest, DamagesAreTheKindsOwn) {
    // Damage is fixed at construction, so place and speed do not matter here. These are amounts
    // per hit: a returning shot's 1 is dealt again on each update of overlap.
    const fw::Vector2 o(0.0f, 0.0f);
    EXPECT_EQ(ChargeShot(o, o).Damage, 4);
    EXPECT_EQ(HeavyShot(o, o).Damage, 20);
    EXPECT_EQ(RapidShot(o, o, 0).Damage, 4);
    EXPECT_EQ(SpreadShot(o, o).Damage, 5);
    EXPECT_EQ(BombGunShot(o, o).Damage, 15);
    EXPECT_EQ(ClusterFragment(o, o).Damage, 5);
    EXPECT_EQ(BeamGunBeam(o, BeamGunBeam::AngleUp).Damage, 5);
    EXPECT_EQ(TripleShotSide(o, o).Damage, 1);
    EXPECT_EQ(TripleShotUp(o, o).Damage, 1);
    EXPECT_EQ(HomingMissile(o, o, 0.0f, nullptr).Damage, 20);
    EXPECT_EQ(StraightMissile(o, o, 0.0f).Damage, 20);
    EXPECT_EQ(DroppedShot(o, o).Damage, 12);
    EXPECT_EQ(GeneratedObjectShot(o, o).Damage, 10);
    EXPECT_EQ(ProbeShot(o, o).Damage, 1);
    EXPECT_EQ(ClusterShell(o, o).Damage, 2);
}

// Each kind draws its depth as its base less a random hundredth step in [0, 1): just under its base
// (66 for the gun shots that glow with the level, 69 for the others), never across a whole unit.
TEST_F(PlayerShotTest, DepthsLieJustUnderTheKindsOwnBase) {
    const fw::Vector2 o(0.0f, 0.0f);
    constexpr int Draws = 40;
    const struct {
        const char* Name;
        std::function<std::shared_ptr<Projectile>()> Make;
        float Base;
    } kinds[] = {
        {"probe 45", [&] { return std::make_shared<ProbeShot>(o, o); }, 69.0f},
        {"charge 48", [&] { return std::make_shared<ChargeShot>(o, o); }, 66.0f},
        {"heavy 49", [&] { return std::make_shared<HeavyShot>(o, o); }, 66.0f},
        {"rapid 50", [&] { return std::make_shared<RapidShot>(o, o, 0); }, 66.0f},
        {"spread 51", [&] { return std::make_shared<SpreadShot>(o, o); }, 66.0f},
        {"generated 53", [&] { return std::make_shared<GeneratedObjectShot>(o, o); }, 69.0f},
        {"bomb 52", [&] { return std::make_shared<BombGunShot>(o, o); }, 66.0f},
        {"cluster shell 46", [&] { return std::make_shared<ClusterShell>(o, o); }, 69.0f},
        {"cluster fragment 44", [&] { return std::make_shared<ClusterFragment>(o, o); }, 69.0f},
        {"missile 42", [&] { return std::make_shared<HomingMissile>(o, o, 0.0f, nullptr); }, 69.0f},
        {"missile 43", [&] { return std::make_shared<StraightMissile>(o, o, 0.0f); }, 69.0f},
    };
    for (const auto& k : kinds) {
        // Both extremes start at the wrong end of the range, so the first sample replaces them or
        // equals them. With a base of 66 and a step of 0.37, the depth would be 65.63.
        float lowest = k.Base, highest = k.Base - 1.0f;
        for (int seed = 0; seed < Draws; ++seed) {
            // A different fixed seed per draw varies the depth yet gives the same samples on each
            // run.
            MainGame::SharedRandom.Seed(seed);
            const float depth = k.Make()->Depth;
            lowest = std::min(lowest, depth);
            highest = std::max(highest, depth);
        }
        EXPECT_LE(highest, k.Base) << k.Name;
        EXPECT_GT(lowest, k.Base - 1.0f) << k.Name;
        // This fails if a kind stops drawing its depth at random, which the two range checks alone
        // would let through.
        EXPECT_LT(lowest, highest) << k.Name << ": the depth is drawn at random";
    }
}

TEST_F(PlayerShotTest, ARapidShotsExtraStepsMoveAndTestItSeveralTimesInItsFirstUpdate) {
    // The last argument counts extra steps. With 4 of them the first update makes 5 steps of 20,
    // from 400 to 500; the second makes one step again, so the extras are spent once.
    RapidShot plain({400.0f, 300.0f}, {20.0f, 0.0f}, 0);
    RapidShot staggered({400.0f, 300.0f}, {20.0f, 0.0f}, 4);
    plain.Update(Time());
    staggered.Update(Time());
    EXPECT_EQ(plain.Position.X, 420.0f);
    EXPECT_EQ(staggered.Position.X, 500.0f);
    staggered.Update(Time());
    EXPECT_EQ(staggered.Position.X, 520.0f);
}

TEST_F(PlayerShotTest, TheSmallChargeShotSquashesAndLeavesNoMarksAtTheWorldsEdge) {
    ChargeShot shot({400.0f, 300.0f}, {20.0f, 0.0f});
    shot.Update(Time());
    EXPECT_EQ(shot.WidthScale, 5);
    EXPECT_EQ(shot.HeightScale, 3);
    // The squash of 5 by 3 is temporary, and by the third update the width is back to 4.
    shot.Update(Time());
    shot.Update(Time());
    EXPECT_EQ(shot.WidthScale, 4);
    ChargeShot edge({0.0f, 300.0f}, {-20.0f, 0.0f});
    // The wall response is called directly, with the shot at x 0. It must still end the shot
    // there, but add neither effects nor particles.
    edge.OnHitWall(0, 0);
    EXPECT_FALSE(edge.Alive);
    EXPECT_TRUE(MainGame::TimedEffects.empty());
    EXPECT_TRUE(MainGame::Particles.empty());
}

TEST_F(PlayerShotTest, ClosedShuttersStopTheChargeAndHeavyShotsWhichStillRunTheirStockUpdate) {
    auto& shutter = AddObject(std::make_shared<Shutter>(fw::Vector2(600.0f, 256.0f)));
    // The shutter now covers x 600 to 664 and y 256 to 448, so both shots start inside it and the
    // foe stands behind its face.
    shutter.Size = {64.0f, 192.0f};
    auto& foe = AddFoe(std::make_shared<StandInFoe>(fw::Vector2(640.0f, 300.0f), fw::Vector2(64.0f, 64.0f)));
    for (bool heavy : {false, true}) {
        std::shared_ptr<Projectile> shot;
        if (heavy) {
            shot = std::make_shared<HeavyShot>(fw::Vector2(610.0f, 300.0f), fw::Vector2(20.0f, 0.0f));
        } else {
            shot = std::make_shared<ChargeShot>(fw::Vector2(610.0f, 300.0f), fw::Vector2(20.0f, 0.0f));
        }
        shot->Update(Time());
        EXPECT_FALSE(shot->Alive);
        EXPECT_EQ(shot->Position.X, 630.0f);  // it moved once more after the shutter ended it
    }
    // One hit from each shot. Ending at the shutter does not cut the update short: the common
    // movement and foe test still run once, so a foe overlapping the shutter is hurt. An early
    // return would change both this count and the position above.
    EXPECT_EQ(foe.Hits, 2);
    EXPECT_TRUE(Played(cue::CueShotWall));
    shutter.Closed = false;
    ChargeShot passing({400.0f, 300.0f}, {20.0f, 0.0f});
    passing.Update(Time());
    EXPECT_TRUE(passing.Alive);
}

TEST_F(PlayerShotTest, TheHeavyShotNarrowsOverEightUpdatesAndItsGlowLeadsItsFlight) {
    HeavyShot shot({400.0f, 300.0f}, {20.0f, 0.0f});
    // The stretch is read after a draw and checked as a range of 4 to 6, not as one value.
    for (int n = 0; n < 8; ++n) shot.Update(Time());
    EXPECT_EQ(shot.BaseHeightScale, 4);
    fw::SpriteBatch batch(nullptr);
    batch.SetRecording(true);
    batch.Begin();
    shot.Draw(batch);
    EXPECT_GE(shot.StretchX, 4);
    EXPECT_LE(shot.StretchX, 6);
    EXPECT_GE(shot.StretchY, 4);
    EXPECT_LE(shot.StretchY, 6);
}

TEST_F(PlayerShotTest, TheBeamGrowsPassesWallsAndHitsEveryFoeInViewOnEveryFrame) {
    // This wall lies across the beam's path at x 576 to 640, yet the beam must stay alive in every
    // update below.
    Cell(5, 9, collision::Solid);
    auto& near = AddFoe(std::make_shared<StandInFoe>(fw::Vector2(700.0f, 330.0f), fw::Vector2(64.0f, 64.0f)));
    auto& far = AddFoe(std::make_shared<StandInFoe>(fw::Vector2(900.0f, 330.0f), fw::Vector2(64.0f, 64.0f)));
    auto& outside = AddFoe(std::make_shared<StandInFoe>(fw::Vector2(1290.0f, 330.0f), fw::Vector2(64.0f, 64.0f)));
    BeamGunBeam beam({500.0f, 336.0f}, BeamGunBeam::AngleRight);
    EXPECT_EQ(beam.Velocity, fw::Vector2(100.0f, 0.0f));
    // Length gains 100 per update and is capped at 600, so the fifth value repeats the fourth. The
    // head moves 100 at the same time, from 600 after the first update to 1000 after the fifth.
    const int lengths[] = {300, 400, 500, 600, 600};
    for (int length : lengths) {
        beam.Update(Time());
        EXPECT_EQ(beam.Length, length);
        EXPECT_TRUE(beam.Alive);
    }
    EXPECT_EQ(near.Hits, 5);     // the box reaches from its tail to 128 ahead of its head
    EXPECT_EQ(far.Hits, 3);      // the box ends 128 past the head: x 928 from the third update
    EXPECT_EQ(outside.Hits, 0);  // a foe whose centre is outside the view is never hit
    // Only flying 600 beyond the view ends it.
    int n = 0;
    // From 1000 the head advances in hundreds, so the first position beyond 1880 is 1900. The
    // upper bound allows for one step of overshoot.
    while (beam.Alive && n < 100) {
        beam.Update(Time());
        ++n;
    }
    EXPECT_GT(beam.Position.X, 1280.0f + 600.0f);
    EXPECT_LE(beam.Position.X, 1280.0f + 700.0f);
}

TEST_F(PlayerShotTest, TheBeamsBoxByDirection) {
    const struct {
        float Angle;
        fw::Rectangle Box;  // at (1000, 1000), length 600
    } cases[] = {
        {BeamGunBeam::AngleDown, {984, 464, 32, 664}},
        {BeamGunBeam::AngleUp, {984, 1000, 32, 664}},
        {BeamGunBeam::AngleRight, {464, 984, 664, 32}},
        {BeamGunBeam::AngleLeft, {1000, 984, 664, 32}},
    };
    // Each box is 664 long, the length plus 64, and 32 wide, centred on the flight line. Down and
    // right run from 464 to 1128, so they reach 128 past the position. Up and left begin at the
    // position itself and run to 1664, so the four directions are not mirror images.
    for (const auto& c : cases) {
        BeamGunBeam beam({1000.0f, 1000.0f}, c.Angle);
        beam.Length = 600;
        EXPECT_EQ(beam.HitBox(), c.Box) << c.Angle;
    }
    // An angle that is not one of the four directions gives no movement.
    EXPECT_EQ(BeamGunBeam({0.0f, 0.0f}, 1.0f).Velocity, fw::Vector2(0.0f, 0.0f));
}

TEST_F(PlayerShotTest, AReturningShotSlowsTurnsBackAndIsCaughtByThePlayer) {
    player->Position = {300.0f, 300.0f};
    // The offset starts the shot to the right of the player and flying away from him, so that
    // being caught depends on its turning back.
    TripleShotSide shot(player->Position + fw::Vector2(72.0f, 24.0f), {10.0f, 0.0f});
    int updates = 0;
    float farthest = 0.0f;
    while (shot.Alive && updates < 400) {
        shot.Update(Time());
        farthest = std::max(farthest, shot.Position.X);
        ++updates;
    }
    EXPECT_FALSE(shot.Alive);
    EXPECT_GT(farthest, 500.0f);
    // Half a second of play out (about 31 updates of 16 ms), then back.
    EXPECT_GT(updates, 40);
    EXPECT_LT(updates, 200);
}

TEST_F(PlayerShotTest, TheUncalledTileTestBreaksAReturningShotIntoOnePiece) {
    // The cell covers x 384 to 448 and y 256 to 320, so the shot is inside it from the start. The
    // tile test is called by hand because ordinary updates let returning shots pass through walls.
    Cell(4, 6, collision::Solid);
    TripleShotUp shot({400.0f, 290.0f}, {0.0f, -10.0f});
    shot.BreakOnTiles();
    EXPECT_FALSE(shot.Alive);
    ASSERT_EQ(MainGame::Debris.size(), 1u);
    EXPECT_EQ(MainGame::Debris[0]->Kind, 88);
    EXPECT_TRUE(Played(cue::CueShotWall));
}

TEST_F(PlayerShotTest, TheGeneratedObjectsShotHitsARowOfFoesAndEndsOnlyOutsideTheView) {
    auto& a = AddFoe(std::make_shared<StandInFoe>(fw::Vector2(460.0f, 300.0f), fw::Vector2(40.0f, 40.0f)));
    auto& b = AddFoe(std::make_shared<StandInFoe>(fw::Vector2(520.0f, 300.0f), fw::Vector2(40.0f, 40.0f)));
    GeneratedObjectShot shot({400.0f, 300.0f}, {25.0f, 0.0f});
    // Three steps of 25 in one update give 475. The foe at 460 is met on the way, between the
    // start and the end of that update.
    shot.Update(Time());
    EXPECT_TRUE(shot.Alive);
    EXPECT_EQ(shot.Position.X, 475.0f);
    EXPECT_GT(a.Hits, 0);
    // Three more updates take it past the second foe, and neither meeting may end it.
    for (int n = 0; n < 3; ++n) shot.Update(Time());
    EXPECT_GT(b.Hits, 0);
    EXPECT_TRUE(shot.Alive);
    int n = 0;
    while (shot.Alive && n++ < 100) shot.Update(Time());
    EXPECT_GT(shot.Position.X, 1280.0f);
}

TEST_F(PlayerShotTest, TheProbeShotBurstsHazardsHitsFoesAndLivesAtMost140Ms) {
    auto& hazard = AddObject(std::make_shared<TouchHazard>(fw::Vector2(420.0f, 280.0f)));
    // The probe and the hazard end each other in one update: the hazard becomes Spent and the
    // probe dies.
    ProbeShot probe({400.0f, 300.0f}, {5.0f, 0.0f});
    probe.Update(Time());
    EXPECT_EQ(hazard.State, TouchHazard::Spent);
    EXPECT_FALSE(probe.Alive);
    EXPECT_TRUE(Played(cue::CueHazardBurst));
    // Standing still in the open, this probe can end by age alone. After 8 updates it is 128 ms
    // old and still allowed.
    ProbeShot lasting({100.0f, 100.0f}, {0.0f, 0.0f});
    int n = 0;
    while (lasting.Alive && n < 20) {
        lasting.Update(Time());
        ++n;
    }
    EXPECT_EQ(n, 9);  // 9 x 16 = 144 > 140
}

TEST_F(PlayerShotTest, TheSpreadShotStopsAtAShieldWithItsCue) {
    // The object's own size is just 8 by 8. The role decides the box used, here x 500 to 620 and y
    // 200 to 392, so a shot at (610, 300) is stopped although it is far outside the object's size.
    auto& shield = AddObject(std::make_shared<test::RecordingObject>(fw::Vector2(500, 200), fw::Vector2(8, 8)));
    shield.Role = ShotRole::SpreadShield;
    SpreadShot shot({610.0f, 300.0f}, {0.0f, 5.0f});  // inside the shield's 120 x 192 box
    shot.Update(Time());
    EXPECT_FALSE(shot.Alive);
    EXPECT_TRUE(Played(cue::CueSpreadShotStop));
    EXPECT_TRUE(MainGame::TimedEffects.empty());  // a stop, not an impact
}

TEST_F(PlayerShotTest, TheClusterShellSplitsOnceFallingIntoFiveFragmentsThatPassWallsForTheirGrace) {
    auto shell = AddShot(std::make_shared<ClusterShell>(fw::Vector2(400.0f, 300.0f), fw::Vector2(10.0f, -8.0f)));
    // The depth is set by hand because the fragments take theirs from the shell: they must land
    // between 59.5 and 60.41, below their parent.
    shell->Depth = 60.5f;
    int n = 0;
    while (shell->Alive && n < 100) {
        shell->Update(Time());
        ++n;
    }
    EXPECT_NEAR(n, 50, 1);  // -8 + 50 x 0.2 = 2, give or take the float sum
    // The shell itself is still in the list at index 0, so the five fragments follow from index 1
    // and the loop below skips the first entry.
    ASSERT_EQ(MainGame::Projectiles.size(), 6u);
    const fw::Vector2 velocities[] = {{-3.0f, -4.0f}, {0.0f, -2.0f}, {3.0f, -4.0f}, {5.0f, -3.0f}, {-5.0f, -3.0f}};
    for (int i = 0; i < 5; ++i) {
        const auto& fragment = MainGame::Projectiles[static_cast<size_t>(i + 1)];
        EXPECT_NE(dynamic_cast<ClusterFragment*>(fragment.get()), nullptr);
        EXPECT_EQ(fragment->Velocity, velocities[i]);
        EXPECT_LT(fragment->Depth, 60.5f - 0.09f);
        EXPECT_GE(fragment->Depth, 60.5f - 1.0f);
    }
    // Born inside a wall, a fragment flies through it for its 300 ms, then stops at the next one.
    level->Collision = CollisionGrid(12, 20);
    for (int r = 0; r < 12; ++r) Cell(r, 6, collision::Solid);
    // Column 6 spans x 384 to 448, so this motionless fragment stays in the wall the whole time.
    // At 288 ms the grace still holds; two more updates make 320 ms, past its end.
    ClusterFragment fragment({400.0f, 200.0f}, {0.0f, 0.0f});
    for (int k = 0; k < 18; ++k) fragment.Update(Time());  // 288 ms
    EXPECT_TRUE(fragment.Alive);
    fragment.Update(Time());
    fragment.Update(Time());
    EXPECT_FALSE(fragment.Alive);
}

TEST_F(PlayerShotTest, APlayerTouchedByHisOwnShellMakesItSplitAndTakesItsDamage) {
    player->Position = {400.0f, 300.0f};
    player->Health = 10;
    // The shell is still rising at about -8, so the split must come from touching the player and
    // not from its falling speed.
    ClusterShell shell(player->Position + fw::Vector2(32.0f, 32.0f), {1.0f, -8.0f});
    shell.Update(Time());
    EXPECT_FALSE(shell.Alive);
    EXPECT_EQ(player->Health, 8);
    // Five and not six, because this shell was never added to the list.
    EXPECT_EQ(MainGame::Projectiles.size(), 5u);
}

TEST_F(PlayerShotTest, TheBombShotSpeedsUpAlongItsAxisAndBurstsIntoADropEffectAtAMarker) {
    BombGunShot shot({400.0f, 300.0f}, {10.0f, 0.0f});
    // The speed grows by half a unit per update, as the marker case below shows, so 20 is reached
    // after 20 updates. The last five prove that it is held there.
    for (int n = 0; n < 25; ++n) shot.Update(Time());
    EXPECT_EQ(shot.Velocity, fw::Vector2(20.0f, 0.0f));
    EXPECT_EQ(MainGame::Particles.size(), 25u);  // one puff per update, at full speed too
    auto& marker = AddObject(std::make_shared<test::RecordingObject>(fw::Vector2(600, 260), fw::Vector2(64, 64)));
    marker.Role = ShotRole::BombMarker;
    // The shot starts inside the marker. Its speed rises from 10 to 10.5 first, and the effect is
    // placed that far back: 290 - 10.5 = 279.5.
    BombGunShot bursting({620.0f, 290.0f}, {0.0f, 10.0f});
    bursting.Update(Time());
    EXPECT_FALSE(bursting.Alive);
    int drops = 0;
    for (const auto& e : MainGame::TimedEffects) {
        // The list can hold other timed effects as well, so drop effects are picked out by type.
        if (auto* drop = dynamic_cast<DropEffect*>(e.get())) {
            ++drops;
            EXPECT_EQ(drop->Position, fw::Vector2(620.0f, 279.5f));  // one (sped-up) step back along its flight
        }
    }
    EXPECT_EQ(drops, 1);
    EXPECT_TRUE(Played(cue::CueFoeDeath));
}

TEST_F(PlayerShotTest, ADropEffectReleasesTwelveFreshShotsAndBlastsTwice) {
    class Counting : public StandInFoe {
    public:
        using StandInFoe::StandInFoe;
        void OnAreaHit() override { ++Blasts; }
        int Blasts = 0;
    };
    auto& foe = AddFoe(std::make_shared<Counting>(fw::Vector2(700.0f, 300.0f), fw::Vector2(64.0f, 64.0f)));
    auto& object = AddObject(std::make_shared<test::RecordingObject>(fw::Vector2(640, 280), fw::Vector2(32, 32)));
    DropEffect drop({640.0f, 300.0f});
    int updates = 0;
    while (drop.Active && updates < 100) {
        drop.Update(Time(67));
        ++updates;
    }
    EXPECT_EQ(updates, 14);
    ASSERT_EQ(MainGame::Projectiles.size(), 12u);
    for (int k = 0; k < 12; ++k) {
        const auto* shot = dynamic_cast<DroppedShot*>(MainGame::Projectiles[static_cast<size_t>(k)].get());
        // The cast gives null for another kind of projectile, so the test must stop here before
        // the pointer is used.
        ASSERT_NE(shot, nullptr);
        EXPECT_TRUE(shot->Fresh);
        // The shots leave in a ring, 30 degrees apart and at speed 6. Angle 0 points straight up,
        // so the first has a vertical speed of -6.
        const fw::Vector2 expected =
            Projectile::AngleToVector(static_cast<float>(k) * std::numbers::pi_v<float> / 6.0f) * 6.0f;
        EXPECT_NEAR(shot->Velocity.X, expected.X, 1e-4f);
        EXPECT_NEAR(shot->Velocity.Y, expected.Y, 1e-4f);
    }
    EXPECT_NEAR(MainGame::Projectiles[0]->Velocity.Y, -6.0f, 1e-5f);
    EXPECT_EQ(foe.Blasts, 2);
    (void)object;
}

TEST_F(PlayerShotTest, AFreshDroppedShotShrinksToThreeThenFlickersAndDiesSilentlyAtTheEdge) {
    DroppedShot shot({400.0f, 300.0f}, {0.0f, 0.0f});
    // Fresh is set by hand because a directly built shot does not come from a drop effect, which
    // hands out its shots with the flag on.
    shot.Fresh = true;
    int n = 0;
    while (shot.Fresh && n < 100) {
        shot.Update(Time(56));
        ++n;
    }
    EXPECT_EQ(n, 9);
    EXPECT_EQ(shot.Size, 3);
    // The view now begins at -100, so x 0 lies well inside it while still being the world's edge.
    // No timed effect may appear there, though the explosion cue still plays.
    camera->View = fw::Rectangle(-100, -100, 1380, 868);
    DroppedShot edge({0.0f, 300.0f}, {0.0f, 0.0f});
    edge.OnHitWall(0, 0);
    EXPECT_TRUE(MainGame::TimedEffects.empty());
    EXPECT_TRUE(Played(cue::CueExplosion));
}

// The glow layer's draws of a few shots, as the layer records them.
class ShotGlowTest : public PlayerShotTest {
protected:
    std::vector<fw::DrawRecord> Glows(Projectile& shot) {
        fw::SpriteBatch batch(nullptr);
        batch.SetRecording(true);
        batch.Begin();
        shot.DrawGlow(batch, renderer);
        // Returned by value, so the records outlive the local batch.
        return batch.Recorded();
    }
    void SetUp() override {
        // The base setup must run first to build the world; the glow textures are then added on
        // top. Their sizes matter, since the expected origins and scales are worked out from them.
        PlayerShotTest::SetUp();
        renderer.RapidShotGlow = std::make_shared<fw::Texture2D>("rapid", 24, 18);
        renderer.HeavyShotGlow = std::make_shared<fw::Texture2D>("heavy", 48, 10);
        renderer.BeamShotGlow = std::make_shared<fw::Texture2D>("beam", 1, 16);
        renderer.PelletGlow = std::make_shared<fw::Texture2D>("pellet", 16, 16);
    }
    EntityRenderer renderer;
};

TEST_F(ShotGlowTest, PlayerShotsShineByKindAndDirection) {
    // A fixed seed keeps the random parts of construction and drawing the same on each run.
    MainGame::SharedRandom.Seed(3);
    RapidShot up({400.0f, 300.0f}, {0.0f, -20.0f}, 0);
    auto draws = Glows(up);
    ASSERT_GE(draws.size(), 1u);
    EXPECT_EQ(draws[0].Color.A, 205);
    // The texture lies sideways, so a shot flying up is turned by a quarter circle and flipped.
    EXPECT_EQ(draws[0].Rotation, 1.57f);
    EXPECT_EQ(draws[0].Effects, fw::SpriteEffects::FlipHorizontally);
    EXPECT_EQ(draws[0].Scale, fw::Vector2(4.0f, 4.0f));
    HeavyShot left({400.0f, 300.0f}, {-20.0f, 0.0f});
    // No update or draw has run, so the stretch is set by hand. Two unlike values show which axis
    // each one feeds: the width gets 5 + 1 and the height 13 unchanged.
    left.StretchX = 5;
    left.StretchY = 13;
    draws = Glows(left);
    ASSERT_GE(draws.size(), 1u);
    EXPECT_EQ(draws[0].Scale, fw::Vector2(6.0f, 13.0f));
    EXPECT_EQ(draws[0].Origin, fw::Vector2(30.0f, 5.0f));  // its centre (24, 5), led 6 the other way
    // The fractions are there to be dropped: the glow is drawn at whole units, (400, 300). Its
    // texture is 1 pixel wide, so a horizontal scale of 200 is the new beam's length in units.
    BeamGunBeam beam({400.5f, 300.7f}, BeamGunBeam::AngleLeft);
    draws = Glows(beam);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].Position, fw::Vector2(400.0f, 300.0f));
    EXPECT_EQ(draws[0].Scale, fw::Vector2(200.0f, 4.0f));
    EXPECT_EQ(draws[0].Color.A, 200);
    DroppedShot dropped({400.0f, 300.0f}, {1.0f, 0.0f});
    draws = Glows(dropped);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].Color.A, 50);
    // The pellet texture is 16 by 16, so this origin is its centre.
    EXPECT_EQ(draws[0].Origin, fw::Vector2(8.0f, 8.0f));
}

}  // namespace
}  // namespace game
