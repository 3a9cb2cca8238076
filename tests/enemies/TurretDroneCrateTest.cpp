// The fixed turret, the beam drone, the falling crate and its chute on a fixture grid: when they
// fire, turn, bounce and land, what they fire and what is left when they go.
#include <algorithm>
#include <cmath>
#include <memory>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "EnemyTestSupport.h"
#include "combat/AimedRay.h"
#include "combat/DeathBurstEffect.h"
#include "combat/FallingPellet.h"
#include "enemies/contact/FallingCrate.h"
#include "enemies/shooters/BeamDrone.h"
#include "enemies/shooters/FixedTurret.h"
#include "fw/SpriteBatch.h"
#include "level/CollisionValues.h"
#include "objects/features/CrateChute.h"
#include "objects/features/OneShotEffect.h"

namespace game::test {
namespace {

using FixedTurretTest = FoeTest;

// The turret takes its variant from Velocity.X: 1 and 3 give a flat pellet with a rise of -2, and
// 0 gives the lob with -9. Each case starts from cleared lists and a fresh turret, so the one
// pellet found belongs to it.
TEST_F(FixedTurretTest, VolleyFiresOnePelletFlatOrLobbedByItsVariant) {
    const struct {
        float Variant;
        float Rise;
    } cases[] = {{1.0f, -2.0f}, {0.0f, -9.0f}, {3.0f, -2.0f}};
    for (const auto& k : cases) {
        ClearLiveLists();
        FixedTurret turret({960.0f, 640.0f});
        turret.Velocity.X = k.Variant;
        // A countdown of 1 runs out in the first update, u = 0. The pellet then leaves on the
        // first step, u = 7, and the volley ends on the third, u = 21.
        turret.VolleyCountdown = 1;
        std::vector<int> firedAt;
        int endedAt = -1;
        for (int u = 0; u < 40; ++u) {
            const size_t n = MainGame::Projectiles.size();
            turret.Update(Time());
            if (MainGame::Projectiles.size() > n) firedAt.push_back(u);
            if (endedAt < 0 && u > 0 && !turret.VolleyActive) endedAt = u;
        }
        // The volley starts when the countdown ends; each step waits more than 100 ms (7 frames).
        EXPECT_EQ(firedAt, (std::vector<int>{7})) << k.Variant;
        EXPECT_EQ(endedAt, 21) << k.Variant;
        // The new pause is at least PauseMin when the volley ends, and at most 19 updates, u = 21
        // to 39, have counted it down by now.
        EXPECT_GE(turret.VolleyCountdown, FixedTurret::PauseMin - 19);
        ASSERT_EQ(MainGame::Projectiles.size(), 1u);
        const Projectile& pellet = *MainGame::Projectiles[0];
        EXPECT_EQ(typeid(pellet), typeid(FallingPellet));
        EXPECT_EQ(pellet.Position, turret.Position);
        EXPECT_FLOAT_EQ(pellet.Velocity.X, -9.0f);  // the way it faces
        EXPECT_FLOAT_EQ(pellet.Velocity.Y, k.Rise) << k.Variant;
        EXPECT_LT(pellet.Depth, turret.Depth);
    }
}

TEST_F(FixedTurretTest, TurnsTowardThePlayerOnlyJustBeforeItsNextVolley) {
    FixedTurret turret({960.0f, 640.0f});
    player->Position = {1200.0f, 600.0f};
    // Three updates count 107 down to 104, and the turn comes on the last of them, although the
    // player has stood on the right from the start.
    turret.VolleyCountdown = 107;
    const int expected[] = {-1, -1, 1};  // countdowns 106, 105, 104
    for (int facing : expected) {
        turret.Update(Time());
        EXPECT_EQ(turret.Facing, facing) << turret.VolleyCountdown;
    }
    player->Position = {700.0f, 600.0f};
    turret.VolleyCountdown = 100;  // below the window: it keeps its facing
    turret.Update(Time());
    EXPECT_EQ(turret.Facing, 1);
}

// Rows are 26 high and the flash adds two of them: variant 0 uses row 0, so its flashing copy
// starts at Y 52, while a fresh turret and variant 3 share row 1 at Y 26. Facing right moves the
// sprite from 500.5 to 568.5, with the fraction kept.
TEST_F(FixedTurretTest, FacingRightDrawsMirroredFurtherRightAndTheRowFollowsVariantAndFlash) {
    fw::SpriteBatch batch(nullptr);
    batch.SetRecording(true);
    batch.Begin();
    FixedTurret turret({500.5f, 300.0f});
    turret.Draw(batch);
    turret.Facing = 1;
    turret.Velocity.X = 0.0f;
    turret.HitFlash = 10.0f;
    turret.Draw(batch);
    turret.Velocity.X = 3.0f;  // a variant from a file beyond the sheet's two rows fires flat: row 1
    turret.HitFlash = 0.0f;
    turret.Draw(batch);
    batch.End();
    const auto& d = batch.Recorded();
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[2].Source->Y, 26);
    EXPECT_FLOAT_EQ(d[0].Position.X, 500.5f);
    EXPECT_EQ(d[0].Effects, fw::SpriteEffects::None);
    EXPECT_EQ(d[0].Source->Y, 26);
    EXPECT_FLOAT_EQ(d[1].Position.X, 568.5f);
    EXPECT_EQ(d[1].Effects, fw::SpriteEffects::FlipHorizontally);
    EXPECT_EQ(d[1].Source->Y, 52);  // the lobbing row's white copy
}

TEST_F(FixedTurretTest, ShotsHurtItAndItBreaksIntoItsTenPieces) {
    FixedTurret turret({960.0f, 640.0f});
    auto shot = AddShot(turret.Position, 4);
    turret.TakeHit(*shot);
    EXPECT_EQ(turret.Health, 6);
    EXPECT_FLOAT_EQ(turret.HitFlash, 60.0f);
    EXPECT_FALSE(shot->Alive);
    turret.OnAreaHit();  // an explosion finishes it in its next update
    // A far-off countdown keeps a volley from starting in the update that is meant to show the
    // death.
    turret.VolleyCountdown = 1000;
    turret.Update(Time());
    EXPECT_FALSE(turret.Alive);
    ASSERT_EQ(MainGame::Debris.size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        const TumblingDebris& piece = *MainGame::Debris[i];
        EXPECT_EQ(piece.Kind, 90 + static_cast<int>(i));
        EXPECT_EQ(piece.Position, turret.Position);
        EXPECT_FLOAT_EQ(piece.Velocity.X, std::floor(piece.Velocity.X));  // whole units
        EXPECT_LT(piece.Velocity.Y, -3.0f);
    }
    EXPECT_EQ(MainGame::Debris[5]->Width, 28);
}

class DroneTest : public FoeTest {
protected:
    // A drone in the middle of the view, the player to its right (ahead of it) on the same level.
    std::shared_ptr<BeamDrone> Drone() {
        // The level shares ownership through Foes, so a test that builds several drones clears
        // that list between them. The player is put 440 ahead at the same height, where lock-on is
        // possible.
        auto d = std::make_shared<BeamDrone>(fw::Vector2(960.0f, 640.0f));
        level->Foes.push_back(d);
        player->Position = {1400.0f, 640.0f};
        return d;
    }
};

TEST_F(DroneTest, LocksOnAfterNinetyFramesThenFiresAlongTheFixedLineForItsLastHalf) {
    auto drone = Drone();
    int lockedAt = -1;
    fw::Vector2 aim;
    std::vector<int> shotsAt;
    // The run goes on through lock-on and burst and stops once the drone is no longer Firing; 200
    // is a cap in case it does not lock.
    for (int u = 0; u < 200 && (lockedAt < 0 || drone->Frame == BeamDrone::Firing); ++u) {
        const size_t n = MainGame::Projectiles.size();
        drone->Update(Time());
        if (lockedAt < 0 && drone->Frame == BeamDrone::Firing) {
            lockedAt = u;
            // From its muzzle toward the player's centre as he stands now.
            aim = fw::Vector2(player->Position.X + 32.0f - (std::trunc(drone->Position.X) + drone->Velocity.X * 8.0f),
                              player->Position.Y + 32.0f - std::trunc(drone->Position.Y));
            player->Position.Y -= 300.0f;  // moving away changes nothing now
        }
        if (MainGame::Projectiles.size() > n) shotsAt.push_back(u);
    }
    EXPECT_EQ(lockedAt, 89);
    ASSERT_EQ(level->Objects.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<OneShotEffect>(level->Objects[0]));
    // 1500 ms of burst in 16 ms frames: the shots leave once fewer than 750 remain, to the end.
    ASSERT_FALSE(shotsAt.empty());
    // 47 updates after lock-on, 1500 - 752 = 748 ms remain, the first value under 750. At 94 the
    // timer has passed zero and one last shot still leaves, so 47 to 94 makes 48 shots.
    EXPECT_EQ(shotsAt.front(), lockedAt + 47);
    EXPECT_EQ(shotsAt.back(), lockedAt + 94);
    EXPECT_EQ(shotsAt.size(), 48u);
    for (const auto& s : MainGame::Projectiles) {
        EXPECT_EQ(typeid(*s), typeid(AimedRay));
        EXPECT_EQ(s->Velocity, MainGame::Projectiles[0]->Velocity);
    }
    // Aimed at the player's centre as he stood at lock-on.
    const fw::Vector2 v = MainGame::Projectiles[0]->Velocity;
    const float length = std::hypot(aim.X, aim.Y);
    EXPECT_NEAR(v.X, aim.X / length * 24.0f, 1e-3f);
    EXPECT_NEAR(v.Y, aim.Y / length * 24.0f, 1e-3f);
    EXPECT_EQ(drone->Frame, BeamDrone::Moving);
    EXPECT_GE(drone->LockCountdown, BeamDrone::LockPauseMin);
}

// Each case fails one condition: the first player is in view but behind, the second is ahead while
// the camera looks elsewhere. 150 updates go well past the ninetieth, where a lock-on would
// otherwise come.
TEST_F(DroneTest, NeverLocksOnAPlayerBehindItOrWhileItIsOutOfView) {
    const struct {
        float PlayerX;
        bool InView;
    } cases[] = {{500.0f, true}, {1400.0f, false}};
    for (const auto& k : cases) {
        level->Foes.clear();
        auto drone = Drone();
        player->Position.X = k.PlayerX;
        // The moved view is not put back in the loop, so the out-of-view case has to stay last in
        // the table.
        if (!k.InView) MainGame::CameraInstance->View = fw::Rectangle(3000, 0, 1280, 720);
        for (int u = 0; u < 150; ++u) drone->Update(Time());
        EXPECT_NE(drone->Frame, BeamDrone::Firing) << k.PlayerX;
        EXPECT_FALSE(drone->FireRequested);
        EXPECT_GE(drone->LockCountdown, 1);  // it keeps checking every 5 frames
        EXPECT_LE(drone->LockCountdown, BeamDrone::LockRetry);
    }
}

TEST_F(DroneTest, BeamWidensToFullThenShowsNarrowerInTheLastMoments) {
    auto drone = Drone();
    // 760 ms is just above half of the burst: the first update leaves 744 and shows a width of 50.
    // Five updates reach 250. The thirty-fifth leaves exactly 200 ms and the thirty-sixth 184, the
    // first value below the limit.
    drone->BurstTimer = 760.0f;
    drone->Frame = BeamDrone::Firing;
    std::vector<int> widths;
    while (drone->BurstTimer > 0.0f) {
        drone->Update(Time());
        widths.push_back(drone->BeamWidth);
    }
    // 50 a frame up to 250; below 200 ms left it is held at 200.
    EXPECT_EQ(widths.front(), 50);
    EXPECT_EQ(*std::max_element(widths.begin(), widths.end()), 250);
    EXPECT_EQ(widths.back(), 200);
    EXPECT_EQ(widths[widths.size() - 2], 200);
}

// Cells are 64 units, so row 11 starts at Y 704, and a drone at 680 reaching 32 down is 8 into it.
// One solid cell turns the vertical speed from 1.5 to -1.5; with two it comes out as 1.5 again, as
// two reversals would give. The drone is set flush either way.
TEST_F(DroneTest, BounceReversesOnOneCellButKeepsItsSignAgainstTwo) {
    const struct {
        std::vector<std::pair<int, int>> Cells;  // (row, column) of solid cells
        float Vy;
    } cases[] = {
        {{{11, 15}}, -1.5f},           // a floor cell right under it
        {{{11, 14}, {11, 15}}, 1.5f},  // the floor under a box straddling two columns
        {{{11, 15}, {11, 16}}, 1.5f},
    };
    for (const auto& k : cases) {
        level->Collision = CollisionGrid(Rows, Columns);
        for (auto [r, c] : k.Cells) Cell(r, c, collision::Solid);
        // X picks the columns under the box: 992 fills column 15 exactly, 960 straddles 14 and 15,
        // and 1024 straddles 15 and 16.
        BeamDrone drone({k.Cells.size() == 1 ? 992.0f : (k.Cells[0].second == 14 ? 960.0f : 1024.0f), 680.0f});
        drone.BounceOffTiles(BeamDrone::AxisVertical);
        EXPECT_FLOAT_EQ(drone.Position.Y, 704.0f - 32.0f);  // flush on the floor
        EXPECT_FLOAT_EQ(drone.Velocity.Y, k.Vy) << k.Cells.size();
    }
    // One-way cells, ladders and the foe walls do not stop it.
    level->Collision = CollisionGrid(Rows, Columns);
    for (int value : {collision::OneWay, collision::Ladder, collision::FoeWall, collision::RegularFoeWall}) {
        Cell(11, 15, value);
        BeamDrone drone({992.0f, 680.0f});
        drone.BounceOffTiles(BeamDrone::AxisVertical);
        EXPECT_FLOAT_EQ(drone.Position.Y, 680.0f) << value;
    }
}

TEST_F(DroneTest, PausesAtItsPatrolBoundThenHeadsBack) {
    auto drone = Drone();
    // Keeps lock-on out of the test, so the frame changes seen below come from the patrol.
    drone->LockCountdown = 100000;
    // Half a unit past the bound of 224 is enough: one update puts the drone back on it and starts
    // the pause.
    drone->Position.X = drone->SpawnPosition.X + 224.5f;
    drone->Update(Time());
    EXPECT_FLOAT_EQ(drone->Position.X, drone->SpawnPosition.X + 224.0f);
    EXPECT_EQ(drone->Frame, BeamDrone::Paused);
    const float y = drone->Position.Y;
    int movedAt = -1;
    for (int u = 0; u < 30 && movedAt < 0; ++u) {
        drone->Update(Time());
        if (drone->Frame == BeamDrone::Moving) movedAt = u;
        if (movedAt < 0) {
            EXPECT_FLOAT_EQ(drone->Position.Y, y);  // paused, it neither bobs nor drifts
        }
    }
    // u counts from 0, so 15 is the sixteenth update. Its total of 256 ms is the first past 250,
    // as fifteen updates give 240.
    EXPECT_EQ(movedAt, 15);  // 250 ms
    EXPECT_LT(drone->Velocity.X, 0.0f);
    EXPECT_EQ(drone->Flip, fw::SpriteEffects::FlipHorizontally);
}

// The burst is left out once ten effects are live: with 9 the drone's own becomes the tenth, with
// 10 there is none. The six fragments do not depend on the crowd.
TEST_F(DroneTest, HitsSparkAndACrowdOfEffectsLeavesItsDeathWithoutABurst) {
    const struct {
        size_t Crowd;
        size_t Bursts;
    } cases[] = {{0, 1}, {9, 1}, {10, 0}};
    for (const auto& k : cases) {
        ClearLiveLists();
        BeamDrone drone({960.0f, 640.0f});
        auto shot = AddShot(drone.Position, 20);
        drone.TakeHit(*shot);
        EXPECT_FALSE(shot->Alive);
        EXPECT_FALSE(MainGame::Particles.empty());  // the impact sparks
        // The crowd has to be in place before Update, since the death played out there is what
        // takes the number of effects into account.
        for (size_t i = 0; i < k.Crowd; ++i) MainGame::TimedEffects.push_back(std::make_shared<TimedEffect>());
        drone.Update(Time());
        EXPECT_FALSE(drone.Alive);
        size_t bursts = 0;
        for (const auto& e : MainGame::TimedEffects)
            if (std::dynamic_pointer_cast<DeathBurstEffect>(e)) ++bursts;
        EXPECT_EQ(bursts, k.Bursts) << k.Crowd;
        ASSERT_EQ(MainGame::Debris.size(), 6u);
        EXPECT_EQ(MainGame::Debris[0]->Kind, 150);
        EXPECT_EQ(MainGame::Debris[5]->Height, 12);
    }
}

using CrateTest = FoeTest;

// The crate starts at Y 340 inside the solid cell of row 5, which spans 320 to 384, and must get
// out of it without bursting. The floor cell of row 15 starts at 960, so the crate bursts at 912.
TEST_F(CrateTest, SlidesOutThenFallsOnlyDownAndBurstsFortyEightAboveTheFloor) {
    Cell(15, 10, collision::Solid);
    Cell(5, 10, collision::Solid);  // created inside a solid cell: it still slides out
    auto crate = std::make_shared<FallingCrate>(fw::Vector2(672.0f, 340.0f));
    level->Foes.push_back(crate);
    const float depth = crate->Depth;
    int depthRaises = 0;
    float lastDepth = depth;
    int updates = 0;
    while (crate->Alive && updates < 200) {
        crate->Update(Time());
        ++updates;
        // Counting the changes, and not just comparing the final value, tells one jump of 30 from
        // a gradual rise to the same depth.
        if (crate->Depth != lastDepth) ++depthRaises;
        lastDepth = crate->Depth;
        EXPECT_FLOAT_EQ(crate->Position.X, 672.0f);
    }
    EXPECT_FALSE(crate->Alive);
    EXPECT_EQ(depthRaises, 1);
    EXPECT_FLOAT_EQ(crate->Depth, depth + 30.0f);
    EXPECT_FLOAT_EQ(crate->Position.Y, 15 * 64 - 48.0f);
    ASSERT_EQ(MainGame::Debris.size(), 9u);
    for (size_t i = 0; i < 9; ++i) {
        const TumblingDebris& piece = *MainGame::Debris[i];
        EXPECT_EQ(piece.Kind, 231 + static_cast<int>(i));
        EXPECT_GE(piece.Position.X, 672.0f + 12.0f);  // below and right of its centre
        EXPECT_GE(piece.Position.Y, crate->Position.Y + 12.0f);
    }
    EXPECT_EQ(MainGame::Debris[1]->Width, 28);
    EXPECT_EQ(MainGame::Debris[1]->Height, 20);
}

// Each solid cell under the crate yields its own nine pieces, so two give 18. The other cell
// values leave it whole and falling.
TEST_F(CrateTest, LandingAcrossTwoSolidCellsBurstsOnEachWhileOtherCellsLetItThrough) {
    const struct {
        std::vector<int> Columns;
        int Value;
        size_t Pieces;
    } cases[] = {
        {{10, 11}, collision::Solid, 18},
        {{10}, collision::OneWay, 0},
        {{10}, collision::Ladder, 0},
        {{10}, collision::Spikes, 0},
    };
    for (const auto& k : cases) {
        ClearLiveLists();
        level->Collision = CollisionGrid(Rows, Columns);
        for (int c : k.Columns) Cell(12, c, k.Value);
        FallingCrate crate({704.0f, 500.0f});  // straddles columns 10 and 11
        // Marks the slide as finished, so the crate falls from the first update.
        crate.SlideDistance = FallingCrate::EmergeDistance;
        for (int u = 0; u < 60 && crate.Alive; ++u) crate.Update(Time());
        EXPECT_EQ(MainGame::Debris.size(), k.Pieces) << k.Value;
        EXPECT_EQ(crate.Alive, k.Pieces == 0) << k.Value;
        if (k.Pieces == 0) {
            // From 6 at 0.2 an update the speed takes 20 updates to reach 10, well within the 60
            // run here, which carry the crate far past the top of row 12 at 768.
            EXPECT_NEAR(crate.Velocity.Y, 10.0f, 0.25f);  // falling on at full speed (6 + 0.2 a frame)
        }
    }
}

TEST_F(CrateTest, TheBeamBossArenaHasItsOwnCratesAndFragments) {
    for (bool arena : {false, true}) {
        ClearLiveLists();
        // The rules have to be on the level before a crate is built, because Variant is already
        // chosen when the constructor returns. Arena crates get 16 to 19 and others stay below 16;
        // twenty crates for each setting sample that choice.
        level->GiveRoomRules<FallingCrate::Rules>().CratesOfItsOwn = arena;  // as the beam boss's hall gives it
        for (int i = 0; i < 20; ++i) {
            FallingCrate crate({0.0f, 0.0f});
            EXPECT_EQ(crate.Variant >= 16, arena);
            EXPECT_LT(crate.Variant, 20);
        }
        FallingCrate crate({0.0f, 0.0f});
        crate.Burst();
        EXPECT_EQ(MainGame::Debris.front()->Kind, arena ? 70 : 231);
        EXPECT_EQ(MainGame::Debris.back()->Kind, arena ? 78 : 239);
    }
}

// Neither a shot of 50 nor an area hit leaves anything that the next Update would turn into a
// death. Contact costs one Health although the crate is still sliding out.
TEST_F(CrateTest, ShotsAndBlastsPassThroughButTouchingItHurtsEvenWhileItEmerges) {
    FallingCrate crate({640.0f, 400.0f});
    auto shot = AddShot(crate.Position, 50);
    crate.TakeHit(*shot);
    EXPECT_TRUE(shot->Alive);
    crate.OnAreaHit();
    crate.Update(Time());
    EXPECT_TRUE(crate.Alive);
    EXPECT_TRUE(crate.Emerging());
    const int health = player->Health;
    player->Position = {600.0f, 380.0f};
    crate.TouchPlayer();
    EXPECT_EQ(player->Health, health - 1);
}

TEST_F(CrateTest, ChuteDropsACrateOnItsRhythmOnlyWhileThePlayerIsBelowAndNear) {
    CrateChute chute({640.0f, 128.0f});
    const struct {
        fw::Vector2 Player;
        size_t Crates;
    } cases[] = {{{640.0f, 600.0f}, 2}, {{1500.0f, 600.0f}, 0}, {{640.0f, 64.0f}, 0}};
    for (const auto& k : cases) {
        level->Foes.clear();
        // One chute serves all three cases, and time left over from the case before would shift
        // the drop updates.
        chute.TickMs = 0;
        player->Position = k.Player;
        std::vector<int> at;
        for (int u = 0; u < 310; ++u) {
            const size_t n = level->Foes.size();
            chute.Update(Time());
            if (level->Foes.size() > n) at.push_back(u);
        }
        EXPECT_EQ(level->Foes.size(), k.Crates) << k.Player.X;
        if (k.Crates == 2) {
            // 2400 ms is 150 updates, so the drops come on the 150th and 300th, u = 149 and 299,
            // and 310 updates leave no room for a third.
            EXPECT_EQ(at, (std::vector<int>{149, 299}));  // every 2400 ms
            auto crate = std::dynamic_pointer_cast<FallingCrate>(level->Foes[0]);
            ASSERT_TRUE(crate);
            EXPECT_EQ(crate->Position, fw::Vector2(672.0f, 96.0f));
        }
    }
}

}  // namespace
}  // namespace game::test
