// The hopping gunner and the shield gunner on a fixture floor: the attack window, their shot and throw
// timings, walking, hopping, the patrol band, the shield's rules, and their deaths that let hoppers out.
#include <memory>

#include <gtest/gtest.h>

#include "EnemyTestSupport.h"
#include "combat/BeamGunBeam.h"
#include "combat/FlickeringOrb.h"
#include "combat/HeavyShot.h"
#include "enemies/contact/SwarmHopper.h"
#include "enemies/shooters/HoppingGunner.h"
#include "enemies/shooters/ShieldGunner.h"
#include "enemies/shooters/WalkingGunner.h"
#include "level/CollisionValues.h"
#include "player/HoppingGunnerBomb.h"

namespace game::test {
namespace {

// Gives the tests for both gunners a solid floor across the room, emptied live lists, a fixed
// random seed and a player too high up to provoke an attack. A test that wants an attack moves the
// player into the window or sets the gunner's state directly. Gunners are mostly driven by hand,
// one Update at a time, so shots and thrown bombs stay where they were created and can be checked
// there.
class ReleasingGunnerTest : public FoeTest {
protected:
    void SetUp() override {
        FoeTest::SetUp();
        ClearLiveLists();
        // Cooldowns, attack choices and throw speeds are random, so a fixed seed makes a run
        // repeatable.
        MainGame::SharedRandom.Seed(5);
        for (int c = 0; c < Columns; ++c) Cell(FixtureFloorRow, c, collision::Solid);
        player->Position = {100.0f, 100.0f};  // far above: out of every attack window
    }
    // Counts the level's foes that are a T or derive from it, which is how the tests find the
    // hoppers a dying gunner lets out.
    template <typename T>
    int Count() const {
        int n = 0;
        for (const auto& foe : level->Foes) n += dynamic_cast<T*>(foe.get()) ? 1 : 0;
        return n;
    }
};

TEST_F(ReleasingGunnerTest, TheAttackWindowIsStrictOnEverySide) {
    HoppingGunner gunner({1000.0f, FixtureStandingY});
    // The window reaches less than 500 to either side, so 501 and 1499 are inside while 500 and
    // 1500 are outside. Player heights of 672 and 768 are likewise just out. The side test ignores
    // the window: at 1500 the player is outside it but still to the right, and at exactly 1000
    // counts as not to the right.
    const struct {
        fw::Vector2 Player;
        bool Inside;
        bool Right;
    } cases[] = {
        {{1000.0f, 700.0f}, true, false}, {{1001.0f, 700.0f}, true, true},  {{1000.0f, 672.0f}, false, false},
        {{1000.0f, 673.0f}, true, false}, {{1000.0f, 767.0f}, true, false}, {{1000.0f, 768.0f}, false, false},
        {{501.0f, 700.0f}, true, false},  {{500.0f, 700.0f}, false, false}, {{1499.0f, 700.0f}, true, true},
        {{1500.0f, 700.0f}, false, true},
    };
    for (const auto& k : cases) {
        player->Position = k.Player;
        EXPECT_EQ(walkinggunner::PlayerInAttackWindow(gunner), k.Inside) << k.Player.X << "," << k.Player.Y;
        EXPECT_EQ(walkinggunner::PlayerToTheRight(gunner), k.Right) << k.Player.X;
    }
}

TEST_F(ReleasingGunnerTest, AShootingGunnerFiresOneOrbAtItsSecondFrameAndWalksOnAfterTheFourth) {
    const struct {
        int State;
        float Side;
        int After;
    } cases[] = {{HoppingGunner::ShootRight, 1.0f, HoppingGunner::WalkRight},
                 {HoppingGunner::ShootLeft, -1.0f, HoppingGunner::WalkLeft}};
    for (const auto& k : cases) {
        MainGame::Projectiles.clear();
        HoppingGunner gunner({1000.0f, FixtureStandingY});
        gunner.State = k.State;
        gunner.Velocity.X = k.Side;  // as the attack's choice leaves it
        // Long enough to outlast the 34 updates of this case, so no second attack can begin and
        // add an orb.
        gunner.AttackCooldown = 100;
        gunner.Update(Time());  // the first frame lasts 1 ms
        EXPECT_EQ(gunner.Frame, 1);
        int updates = 0;
        // The limit of 50 turns a gunner that never fires into a failed check instead of an
        // endless loop.
        while (MainGame::Projectiles.empty() && updates < 50) {
            gunner.Update(Time());
            ++updates;
        }
        // Ten updates add up to 160 ms, short of the 166 ms frame; the eleventh reaches 176 ms and
        // brings the shot.
        EXPECT_EQ(updates, 11) << "166 ms at 16 ms a frame";
        ASSERT_EQ(MainGame::Projectiles.size(), 1u);
        auto* orb = dynamic_cast<FlickeringOrb*>(MainGame::Projectiles[0].get());
        ASSERT_NE(orb, nullptr);
        EXPECT_EQ(orb->Damage, HoppingGunner::DefaultShotDamage);
        EXPECT_EQ(orb->Velocity, fw::Vector2(k.Side * 10.0f, 0.0f));
        EXPECT_FLOAT_EQ(orb->Position.X, 1000.0f + k.Side * 32.0f);
        EXPECT_NEAR(orb->Position.Y, FixtureStandingY + 4.0f, 0.5f) << "standing, it sinks 0.4 between landings";
        // Its velocity is 1 or -1 all this time, so the unchanged position shows that the shooting
        // state holds back the walk.
        EXPECT_FLOAT_EQ(gunner.Position.X, 1000.0f) << "it stands while it shoots";
        // Two more frames of eleven updates each finish the attack. The gunner then walks the way
        // it fired, and the orb count must still be one.
        for (int i = 0; i < 22; ++i) gunner.Update(Time());
        EXPECT_EQ(gunner.State, k.After);
        EXPECT_EQ(gunner.Frame, 0);
        EXPECT_EQ(MainGame::Projectiles.size(), 1u);
    }
}

TEST_F(ReleasingGunnerTest, AThrowingGunnerLobsOneBombAtItsSecondFrame) {
    HoppingGunner gunner({1000.0f, FixtureStandingY});
    gunner.State = HoppingGunner::ThrowLeft;
    gunner.Velocity.X = -1.0f;
    gunner.AttackCooldown = 100;
    // Six updates make 96 ms and seven make 112 ms, so a frame of a little over 100 ms takes seven
    // updates and two frames take fourteen.
    int updates = 0;
    while (MainGame::ThrownObjects.empty() && updates < 50) {
        gunner.Update(Time());
        ++updates;
    }
    EXPECT_EQ(updates, 14) << "two frames of a little over 100 ms";
    ASSERT_EQ(MainGame::ThrownObjects.size(), 1u);
    auto* bomb = dynamic_cast<HoppingGunnerBomb*>(MainGame::ThrownObjects[0].get());
    ASSERT_NE(bomb, nullptr);
    EXPECT_FLOAT_EQ(bomb->Velocity.X, -10.0f);
    // The upward part of the throw is random, from -10 up to but not including -4; the sideways
    // speed is fixed at 10.
    EXPECT_GE(bomb->Velocity.Y, -10.0f);
    EXPECT_LT(bomb->Velocity.Y, -4.0f);
    // The remaining two frames take another fourteen updates, after which it walks left again.
    for (int i = 0; i < 14; ++i) gunner.Update(Time());
    EXPECT_EQ(gunner.State, HoppingGunner::WalkLeft);
}

TEST_F(ReleasingGunnerTest, AGunnerWithItsCooldownOverAttacksAPlayerInItsWindowAndBothAttacksHappen) {
    int shoots = 0;
    int throws = 0;
    for (int seed = 0; seed < 40; ++seed) {
        // A different seed for each gunner lets the random choice between shooting and throwing
        // vary over the 40 tries.
        MainGame::SharedRandom.Seed(seed);
        HoppingGunner gunner({1000.0f, FixtureStandingY});
        // A cooldown of 1 runs out within the next update, so the attack starts there. The same
        // update draws a new cooldown from 80 to 149 and turns the gunner toward the player on its
        // left.
        gunner.AttackCooldown = 1;
        player->Position = {800.0f, 700.0f};
        gunner.Update(Time());
        EXPECT_TRUE(gunner.Attacking());
        EXPECT_FLOAT_EQ(gunner.Velocity.X, -1.0f);
        EXPECT_GE(gunner.AttackCooldown, 80);
        EXPECT_LT(gunner.AttackCooldown, 150);
        shoots += gunner.State == HoppingGunner::ShootLeft ? 1 : 0;
        throws += gunner.State == HoppingGunner::ThrowLeft ? 1 : 0;
    }
    EXPECT_EQ(shoots + throws, 40);
    // The bounds are loose because the choice is random: at least six throws, and more shots than
    // throws. As the two add up to 40, that means at least 21 shots.
    EXPECT_GT(shoots, throws);
    EXPECT_GT(throws, 5);
}

TEST_F(ReleasingGunnerTest, IdleGunnersWaitHalfASecondAndHopsComeWhenTheJumpTimerRunsOut) {
    HoppingGunner gunner({1000.0f, FixtureStandingY});
    gunner.State = HoppingGunner::Idle;
    gunner.Velocity.X = 0.0f;
    // The wait is 500 ms: 31 updates stop at 496 ms, and the next one reaches 512 ms. The gunner
    // then sets off to the right although the player is at x 100, so leaving idle does not turn it
    // toward the player.
    for (int i = 0; i < 31; ++i) gunner.Update(Time());  // 496 ms
    EXPECT_EQ(gunner.State, HoppingGunner::Idle);
    EXPECT_FLOAT_EQ(gunner.Position.X, 1000.0f);
    gunner.Update(Time());
    EXPECT_EQ(gunner.State, HoppingGunner::WalkRight);
    EXPECT_FLOAT_EQ(gunner.Position.X, 1001.0f) << "it steps off in the same update";

    // The timer runs out in the next update, which starts the hop and draws a new wait. Unlike the
    // end of idling, a hop goes toward the player, here to the left at 4.
    gunner.JumpTimer = 1;
    player->Position = {600.0f, 100.0f};  // left, out of the window
    gunner.Update(Time());
    EXPECT_GE(gunner.JumpTimer, 150);
    EXPECT_FLOAT_EQ(gunner.Velocity.X, -4.0f);
    // Gravity already acts in the update of the hop, so the upward speed of 10 has lost 0.4 by the
    // time it is read.
    EXPECT_FLOAT_EQ(gunner.Velocity.Y, -10.0f + 0.4f);
    EXPECT_EQ(gunner.State, HoppingGunner::WalkLeft);
    EXPECT_FALSE(gunner.OnGround);
}

TEST_F(ReleasingGunnerTest, ThePatrolBandTurnsAGunnerOnlyAtItsSpawnHeight) {
    // The band applies while the gunner is near the height it spawned at. A spawn point 15 below
    // still turns it, while one 16 above or 200 below lets it walk on.
    const struct {
        float SpawnY;
        bool Turns;
    } cases[] = {{FixtureStandingY, true},
                 {FixtureStandingY + 15.0f, true},
                 {FixtureStandingY - 16.0f, false},
                 {FixtureStandingY + 200.0f, false}};
    for (const auto& k : cases) {
        HoppingGunner gunner({1000.0f, FixtureStandingY});
        // The horizontal centre of the band stays at 1000, so its right edge is 1224 in every
        // case.
        gunner.SpawnPosition.Y = k.SpawnY;
        // Both timers are set far off, so that neither a hop nor an attack can change the
        // direction being checked.
        gunner.JumpTimer = 10000;
        gunner.AttackCooldown = 10000;
        gunner.Position.X = 1000.0f + 224.0f;
        gunner.Update(Time());  // one step past the band's edge
        EXPECT_EQ(gunner.Velocity.X < 0.0f, k.Turns) << k.SpawnY;
        EXPECT_FLOAT_EQ(gunner.Position.X, 1225.0f) << "the position is never clamped";
    }
}

TEST_F(ReleasingGunnerTest, AGunnerStandingStillOnAOneWayCellSetsOffTowardThePlayer) {
    Cell(8, 15, collision::OneWay);  // top at 512
    for (const float playerX : {1200.0f, 800.0f}) {
        HoppingGunner gunner({992.0f, 480.0f});
        // With no speed of its own, the gunner can take its direction from the player's side
        // alone.
        gunner.Velocity = {0.0f, 0.0f};
        gunner.JumpTimer = 10000;
        player->Position = {playerX, 100.0f};
        // Landing may take more than one update, so up to three are allowed and the loop ends at
        // the first contact. The gunner's centre rests 32 above the cell's top, at 480.
        for (int i = 0; i < 3 && !gunner.OnGround; ++i) gunner.Update(Time());
        EXPECT_TRUE(gunner.OnGround);
        EXPECT_FLOAT_EQ(gunner.Position.Y, 480.0f);
        EXPECT_FLOAT_EQ(gunner.Velocity.X, playerX > 992.0f ? 1.0f : -1.0f);
    }
}

TEST_F(ReleasingGunnerTest, AGunnerBreaksIntoPairsOfPiecesByItsFrameAndLetsFourHoppersOut) {
    // Each frame reached takes one pair away from the twenty pieces: frame 3 leaves 20 - 2 * 3 =
    // 14. Frame 10 leaves none, and frame 11 must also give zero and not go below it.
    const struct {
        int Frame;
        size_t Pieces;
    } cases[] = {{0, 20}, {1, 18}, {3, 14}, {10, 0}, {11, 0}};
    for (const auto& k : cases) {
        ClearLiveLists();
        // Hoppers from the previous case would otherwise be counted again.
        level->Foes.clear();
        auto gunner = std::make_shared<HoppingGunner>(fw::Vector2(1000.0f, FixtureStandingY));
        gunner->Frame = k.Frame;
        gunner->Health = 0;
        gunner->Update(Time());
        gunner->Die();  // a second death does nothing
        EXPECT_FALSE(gunner->Alive);
        EXPECT_EQ(MainGame::Debris.size(), k.Pieces) << k.Frame;
        // The number of hoppers does not depend on the frame, and the second Die must not release
        // another group.
        EXPECT_EQ(Count<SwarmHopper>(), HoppingGunner::HoppersReleased);
        EXPECT_TRUE(MainGame::Pickups.empty());
    }
}

// --- the shield gunner ---

TEST_F(ReleasingGunnerTest, TheShieldTurnsShallowShotsAtItsFrontAndOpensWhileItFires) {
    // A shot is turned if it meets the front at a shallow slope: against a horizontal speed of 12,
    // a vertical speed of 5 is still turned and 6 gets through. While shooting, the frame decides
    // instead of the side: frames 3 and 4 let the shot in, and frame 2 turns it from either
    // direction.
    const struct {
        int State, Frame;
        fw::Vector2 ShotVelocity;
        bool Hurts;
    } cases[] = {
        {ShieldGunner::WalkRight, 0, {12.0f, 0.0f}, true},    // into its back
        {ShieldGunner::WalkRight, 0, {-12.0f, 0.0f}, false},  // into the shield
        {ShieldGunner::WalkLeft, 1, {-12.0f, 0.0f}, true},
        {ShieldGunner::WalkLeft, 1, {12.0f, 0.0f}, false},
        {ShieldGunner::WalkRight, 0, {-12.0f, 6.0f}, true},  // steep
        {ShieldGunner::WalkRight, 0, {-12.0f, -5.0f}, false},
        {ShieldGunner::ShootRight, 3, {-12.0f, 0.0f}, true},  // the open moment
        {ShieldGunner::ShootRight, 4, {-12.0f, 0.0f}, true},
        {ShieldGunner::ShootRight, 2, {-12.0f, 0.0f}, false},
        {ShieldGunner::ShootRight, 2, {12.0f, 0.0f}, false},  // from behind while shooting: still turned up
    };
    for (const auto& k : cases) {
        ShieldGunner gunner({1000.0f, FixtureStandingY});
        gunner.State = k.State;
        gunner.Frame = k.Frame;
        auto shot = AddShot({1000.0f, FixtureStandingY}, 3);
        shot->Velocity = k.ShotVelocity;
        // No Update runs before this, so the outcome depends on the state and frame just set and
        // on the shot's velocity.
        gunner.TakeHit(*shot);
        if (k.Hurts) {
            EXPECT_EQ(gunner.Health, 12) << k.State << "/" << k.Frame;
            EXPECT_FALSE(shot->Alive);
            EXPECT_FLOAT_EQ(gunner.HitFlash, 100.0f);
        } else {
            EXPECT_EQ(gunner.Health, 15) << k.State << "/" << k.Frame;
            EXPECT_TRUE(shot->Alive);
            // A turned shot is not used up. It is lifted 40 and sent straight up, with its
            // sideways speed gone.
            EXPECT_EQ(shot->Velocity, fw::Vector2(0.0f, -20.0f));
            EXPECT_EQ(shot->Position, fw::Vector2(1000.0f, FixtureStandingY - 40.0f));
            EXPECT_FLOAT_EQ(gunner.HitFlash, 0.0f);
        }
    }
}

TEST_F(ReleasingGunnerTest, TheBeamEmptiesAShieldGunnerAndTheHeavySlugBreaksItAtOnce) {
    auto gunner = std::make_shared<ShieldGunner>(fw::Vector2(1000.0f, FixtureStandingY));
    level->Foes.push_back(gunner);
    BeamGunBeam beam({1000.0f, FixtureStandingY}, -1.5707964f);
    beam.Velocity = {-BeamGunBeam::Speed, 0.0f};  // into the shield
    // The beam passes the shield and takes all the health at once, without a hit flash. The gunner
    // stays alive until its next update finds the health at zero.
    gunner->TakeHit(beam);
    EXPECT_EQ(gunner->Health, 0);
    EXPECT_FLOAT_EQ(gunner->HitFlash, 0.0f);
    EXPECT_TRUE(gunner->Alive);
    gunner->Update(Time());
    EXPECT_FALSE(gunner->Alive);

    // The first gunner's death has filled the shared lists, and the counts below must belong to
    // the second gunner alone.
    ClearLiveLists();
    level->Foes.clear();
    ShieldGunner other({1000.0f, FixtureStandingY});
    HeavyShot slug({1000.0f, FixtureStandingY}, {-20.0f, 0.0f});
    // The slug kills inside TakeHit, without waiting for an update, and is used up itself. Hoppers
    // and fragments are therefore there at once.
    other.TakeHit(slug);
    EXPECT_FALSE(other.Alive);
    EXPECT_FALSE(slug.Alive);
    EXPECT_EQ(Count<SwarmHopper>(), ShieldGunner::HoppersReleased);
    EXPECT_EQ(MainGame::Debris.size(), 20u);
}

TEST_F(ReleasingGunnerTest, AShieldGunnerFiresAtItsFourthFrameAndStandsStillWhileShooting) {
    ShieldGunner gunner({1000.0f, FixtureStandingY});
    // The first update starts the attack and draws a new cooldown of at least 160, which outlasts
    // the 56 updates that follow.
    gunner.AttackCooldown = 1;
    player->Position = {1300.0f, 700.0f};
    gunner.Update(Time());
    ASSERT_EQ(gunner.State, ShieldGunner::ShootRight);
    EXPECT_GE(gunner.AttackCooldown, 160);
    int updates = 0;
    while (MainGame::Projectiles.empty() && updates < 80) {
        gunner.Update(Time());
        ++updates;
        EXPECT_FLOAT_EQ(gunner.Position.X, 1000.0f);
    }
    EXPECT_EQ(updates, 1 + 3 * 11) << "a 1 ms frame, then three of 166 ms";
    ASSERT_EQ(MainGame::Projectiles.size(), 1u);
    EXPECT_EQ(MainGame::Projectiles[0]->Damage, ShieldGunner::DefaultShotDamage);
    EXPECT_EQ(MainGame::Projectiles[0]->Velocity, fw::Vector2(10.0f, 0.0f));
    // Two further frames of eleven updates each end the attack and return it to walking.
    for (int i = 0; i < 22; ++i) gunner.Update(Time());
    EXPECT_EQ(gunner.State, ShieldGunner::WalkRight);
}

TEST_F(ReleasingGunnerTest, AShieldGunnerInTheAirKeepsItsColumnAndTheBandPutsItBackReversed) {
    ShieldGunner falling({1000.0f, 300.0f});
    for (int i = 0; i < 10; ++i) falling.Update(Time());
    EXPECT_FLOAT_EQ(falling.Position.X, 1000.0f);
    EXPECT_FALSE(falling.OnGround);

    ShieldGunner pushed({1000.0f, FixtureStandingY});
    // Well past the band's edge at 1224. This gunner is put back on the edge and both parts of its
    // velocity are reversed, whereas the hopping gunner keeps its position.
    pushed.Position.X = 1300.0f;
    pushed.Velocity = {2.0f, 3.0f};
    pushed.State = ShieldGunner::ShootRight;  // standing still: only the band acts
    pushed.Frame = 1;
    // So far below zero that one update of 16 ms cannot end the frame, which keeps the gunner in
    // its shooting state.
    pushed.FrameTimer = -10000.0f;
    pushed.Update(Time());
    EXPECT_FLOAT_EQ(pushed.Position.X, 1224.0f);
    EXPECT_EQ(pushed.Velocity, fw::Vector2(-2.0f, -3.0f));
}

}  // namespace
}  // namespace game::test
