/*
 * Drives the missile kinds through hand-made Update calls and checks how they home, gain speed,
 * lose turning rate and react to walls, structures, foes and the player. The fixture supplies the
 * player, level and camera, while results are read from the missile itself, from
 * MainGame::TimedEffects and from the cues played. Several tests set HomingDelay or Speed right
 * after construction, so that a single update shows one rule on its own. Headings are in degrees,
 * 0 pointing up and 90 right, and y grows downward.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "combat/BlastEffect.h"
#include "combat/DeathBurstEffect.h"
#include "combat/GateBossMissile.h"
#include "combat/HomingMissile.h"
#include "combat/HomingOrbMissile.h"
#include "combat/LongBossMissile.h"
#include "combat/PuffEffect.h"
#include "combat/ShotTestSupport.h"
#include "combat/SmallBossMissile.h"
#include "combat/StraightMissile.h"
#include "level/CollisionValues.h"
#include "names/CueNames.h"
#include "objects/structures/ProximityGate.h"
#include "objects/structures/Shutter.h"

namespace game {
namespace {

using test::StandInFoe;

class MissileTest : public test::ShotTest {
protected:
    // Matches by dynamic_cast, so an effect whose type derives from T counts too. The total covers
    // everything in the list at that moment, not just what the latest update added.
    template <class T>
    static int CountEffects() {
        int n = 0;
        for (const auto& e : MainGame::TimedEffects) n += dynamic_cast<T*>(e.get()) ? 1 : 0;
        return n;
    }
};

// The gap between heading and target decides the step: below 3 degrees it snaps, at 178 and 180 it
// holds, and from 3 up to 177 it turns by the rate along the shorter arc. From 183 the way up
// through 360 is 177 degrees and the way down 183, so the heading rises by 2.6 to 185.6.
TEST_F(MissileTest, TheHomingStepSnapsWithinThreeDegreesTurnsTheShortWayAndHoldsWhenTheTargetIsBehind) {
    // The player at (1000, 600): his centre (1032, 632). From a missile right below it, he lies at 0.
    const struct {
        float Heading;
        float Expected;
    } cases[] = {
        {0.0f, 0.0f},              // on target
        {2.9f, 0.0f},              // within 3: snaps
        {3.0f, 3.0f - 2.6f},       // exactly 3: turns by the rate
        {-3.0f + 360.0f, 359.6f},  // 357: the target (0) is 357 lower: it turns up across 360
        {90.0f, 87.4f},            // to the right of the target: it turns back
        {180.0f, 180.0f},          // right behind: no turn
        {178.0f, 178.0f},          // 178 off: no turn
        {177.0f, 174.4f},          // 177 off: the short way
        {183.0f, 185.6f},          // 183 off the other way: the short way round is up through 360
    };
    for (const auto& c : cases) {
        auto missile =
            std::make_shared<GateBossMissile>(fw::Vector2(1032.0f, 900.0f), fw::Vector2(1.0f, 0.0f), c.Heading);
        // A delay of 1 makes the very first update a homing one. Zero speed keeps travel from
        // shifting the angle to the player on which the expected headings rest.
        missile->HomingDelay = 1;
        missile->Speed = 0.0f;
        missile->Update(Time());
        // The tolerance is tight enough to show that the turn uses the starting rate: with the
        // gate boss's 0.02 decay taken off first, 3.0 would end at 0.42 instead of 0.4.
        EXPECT_NEAR(missile->Heading, c.Expected, 1e-4f) << c.Heading;
    }
}

TEST_F(MissileTest, SpeedAndTurnRatesSettleWhereTheirSinglePrecisionStepsLeaveThem) {
    // The view reaches 100000 in both directions, so missiles starting at 50000 stay well inside
    // it: 400 updates at about 30 units come to some 12000.
    camera->View = fw::Rectangle(-100000, -100000, 200000, 200000);
    const struct {
        const char* Name;
        std::shared_ptr<MissileShot> Missile;
        int Updates;
        float Speed;
    } cases[] = {
        {"gate boss", std::make_shared<GateBossMissile>(fw::Vector2(50000, 50000), fw::Vector2(), 90.0f), 155, 18.05f},
        {"small", std::make_shared<SmallBossMissile>(fw::Vector2(50000, 50000), fw::Vector2()), 155, 18.05f},
        {"long", std::make_shared<LongBossMissile>(fw::Vector2(50000, 50000), fw::Vector2(), 90.0f), 64, 10.04f},
        {"orb", std::make_shared<HomingOrbMissile>(fw::Vector2(50000, 50000), fw::Vector2(), false), 28, 6.08f},
        {"player", std::make_shared<StraightMissile>(fw::Vector2(50000, 50000), fw::Vector2(), 90.0f), 228, 30.08f},
    };
    for (const auto& c : cases) {
        float last = 0.0f;
        int settled = 0;
        for (int n = 1; n <= 400; ++n) {
            c.Missile->Update(Time());
            // A speed equal to the previous one means the last change came one update earlier,
            // hence n - 1. The check on zero keeps the first such update and ignores the later
            // repeats.
            if (c.Missile->Speed == last && settled == 0) settled = n - 1;
            last = c.Missile->Speed;
        }
        EXPECT_EQ(settled, c.Updates) << c.Name;
        EXPECT_NEAR(c.Missile->Speed, c.Speed, 0.005f) << c.Name;
    }
    GateBossMissile turning({50000.0f, 50000.0f}, {}, 90.0f);
    // Exact arithmetic would reach the floor of 0.5 after 105 steps of 0.02 from 2.6. In floats
    // the rate is still a hair above it, so a 106th step takes it to 0.48, and the tolerance of
    // 0.005 tells the two apart.
    for (int n = 0; n < 106; ++n) turning.Update(Time());
    EXPECT_NEAR(turning.TurnRate, 0.48f, 0.005f);
}

// Each missile's turn rate starts at 2.6 and drops by its step every update while it is above its
// floor, homing or not; the player's missiles keep theirs. Where it comes to rest follows from the
// kind's floor and step alone.
TEST_F(MissileTest, EachMissilesTurnRateDecaysByItsStepDownToItsFloor) {
    camera->View = fw::Rectangle(-100000, -100000, 200000, 200000);
    constexpr float StartRate = 2.6f;
    constexpr int Updates = 400;
    const fw::Vector2 far(50000.0f, 50000.0f);
    // The missile refers to its target without owning it, so this pointer keeps the foe alive
    // through all the updates.
    const auto foe = std::make_shared<StandInFoe>(far, fw::Vector2(64.0f, 64.0f));
    const struct {
        const char* Name;
        std::shared_ptr<MissileShot> Missile;
        float Floor;  // 0: no decay
        float Step;
    } cases[] = {
        {"gate boss", std::make_shared<GateBossMissile>(far, fw::Vector2(), 90.0f), 0.5f, 0.02f},
        {"small", std::make_shared<SmallBossMissile>(far, fw::Vector2()), 0.5f, 0.02f},
        {"long", std::make_shared<LongBossMissile>(far, fw::Vector2(), 90.0f), 0.8f, 0.02f},
        {"orb", std::make_shared<HomingOrbMissile>(far, fw::Vector2(), false), 0.8f, 0.01f},
        {"player", std::make_shared<HomingMissile>(far, fw::Vector2(), 90.0f, foe), 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        float expected = StartRate;
        int decaying = 0;
        // Repeats the decay in the same float arithmetic instead of dividing, because rounding can
        // add one last step at the floor. A step of 0 skips the loop, which would otherwise run
        // forever for the player's missile.
        if (c.Step > 0.0f) {
            while (expected > c.Floor) {
                expected -= c.Step;
                ++decaying;
            }
        }
        int settled = 0;
        float last = c.Missile->TurnRate;
        EXPECT_FLOAT_EQ(last, StartRate) << c.Name;
        for (int n = 1; n <= Updates; ++n) {
            c.Missile->Update(Time());
            // Overwritten at every change, so it ends as the number of the last update that
            // altered the rate. Matching the step count therefore also rules out updates in which
            // the decay paused.
            if (c.Missile->TurnRate != last) settled = n;
            last = c.Missile->TurnRate;
        }
        EXPECT_EQ(settled, decaying) << c.Name << ": updates until the rate rests";
        EXPECT_NEAR(c.Missile->TurnRate, expected, 1e-4f) << c.Name;
    }
}

// The launch velocity is zero, yet the heading is 90 and y stays put for 29 updates. The 30th is
// the first to steer.
TEST_F(MissileTest, TheSmallBossMissileHeadsRightForItsDelayWhateverItsLaunch) {
    SmallBossMissile missile({400.0f, 400.0f}, {0.0f, 0.0f});
    for (int n = 0; n < 29; ++n) missile.Update(Time());
    EXPECT_EQ(missile.Heading, 90.0f);
    EXPECT_NEAR(missile.Position.Y, 400.0f, 1e-3f);
    // The rate decays during the delay as well: 29 steps of 0.02 bring 2.6 down to about 2.02.
    EXPECT_LT(missile.TurnRate, 2.1f);
    missile.Update(Time());
    EXPECT_NE(missile.Heading, 90.0f);
}

TEST_F(MissileTest, APlayerMissileWhoseTargetIsRemovedSteersToWhereItLastStood) {
    auto foe = std::make_shared<StandInFoe>(fw::Vector2(900.0f, 200.0f), fw::Vector2(64.0f, 64.0f));
    level->Foes.push_back(foe);
    HomingMissile missile({300.0f, 500.0f}, {20.0f, 0.0f}, 90.0f, foe);
    for (int n = 0; n < 12; ++n) missile.Update(Time());
    // The foe moves, dies and leaves the level; nobody holds it any more.
    foe->Position = {800.0f, 100.0f};
    // This update lets the missile take in the foe's new position. Without it, the remembered
    // point would still be the one from before the move once the foe is gone.
    missile.Update(Time());
    // The level and the local pointer both own the foe, so both must let go before the missile's
    // Target can expire.
    level->Foes.clear();
    foe.reset();
    EXPECT_TRUE(missile.Target.expired());
    for (int n = 0; n < 5; ++n) missile.Update(Time());
    EXPECT_EQ(missile.TargetPoint, fw::Vector2(800.0f, 100.0f));
    // Its next homing step still aims at that point.
    const fw::Vector2 from(std::trunc(missile.Position.X), std::trunc(missile.Position.Y));
    missile.Update(Time());
    // Works out the expected angle from the whole-number position held before the update. Taking
    // dx first and negating dy makes 0 point up and 90 right; atan2 gives negative angles for
    // points to the left, which are then moved up by 360.
    double toward = std::atan2(800.0 - from.X, -(100.0 - from.Y)) * 180.0 / 3.14159265358979;
    if (toward < 0.0) toward += 360.0;
    EXPECT_NEAR(missile.TargetAngle, toward, 1e-3);
}

// Losing Alive to the wall does not skip the foe check within the same update, so the foe still
// takes exactly one hit.
TEST_F(MissileTest, APlayerMissileThatBlowsUpOnAWallStillStrikesTheFoeItOverlaps) {
    Cell(4, 10, collision::Solid);
    auto& foe = AddFoe(std::make_shared<StandInFoe>(fw::Vector2(650.0f, 300.0f), fw::Vector2(64.0f, 64.0f)));
    StraightMissile missile({640.0f, 290.0f}, {20.0f, 0.0f}, 90.0f);
    missile.Speed = 1.0f;
    missile.Update(Time());
    EXPECT_FALSE(missile.Alive);
    EXPECT_EQ(foe.Hits, 1);
    EXPECT_EQ(foe.Health, 80);
    EXPECT_EQ(CountEffects<BlastEffect>(), 2);  // the wall and the foe's hit each blow it up
}

TEST_F(MissileTest, FoeMissilesBlastThePlayerForThreeWhateverTheirDamage) {
    player->Position = {600.0f, 400.0f};
    player->Health = 15;
    // The offset puts the missile near the player's centre, which lies 32 units right of and below
    // his position, so the first update already hits.
    SmallBossMissile missile(player->Position + fw::Vector2(32.0f, 20.0f), {0.0f, 0.0f});
    EXPECT_EQ(missile.Damage, 6);
    missile.HomingDelay = 100;
    missile.Update(Time());
    EXPECT_FALSE(missile.Alive);
    EXPECT_EQ(player->Health, 12);
    EXPECT_EQ(CountEffects<BlastEffect>(), 1);
    // The gate boss's missile plays the explosion and leaves a puff instead.
    player->Invulnerable = 0;
    // Invulnerability is cleared beforehand so that nothing left from the first blast can hold off
    // the second, which takes health from 12 to 9.
    GateBossMissile other(player->Position + fw::Vector2(32.0f, 20.0f), {0.0f, 0.0f}, 90.0f);
    other.HomingDelay = 100;
    other.Update(Time());
    EXPECT_TRUE(Played(cue::CueExplosion));
    EXPECT_EQ(CountEffects<PuffEffect>(), 1);
    EXPECT_EQ(player->Health, 9);
}

TEST_F(MissileTest, TheOrbMissileHurtsEvenADeadPlayerPassesShuttersAndBurstsAtGates) {
    player->Position = {600.0f, 400.0f};
    player->Health = 0;
    player->DeathTimer = 0.0f;
    HomingOrbMissile orb(player->Position + fw::Vector2(32.0f, 20.0f), {0.0f, 0.0f}, false);
    orb.HomingDelay = 100;
    orb.Update(Time());
    EXPECT_TRUE(orb.Alive);  // no wall reaction without health, but the damage is asked for
    EXPECT_EQ(player->Health, -2);
    // Closed shutters let it through; a closed gate bursts it (and the gate's tile test again).
    auto& shutter = AddObject(std::make_shared<Shutter>(fw::Vector2(200.0f, 100.0f)));
    shutter.Size = {64.0f, 192.0f};
    HomingOrbMissile through({232.0f, 150.0f}, {0.0f, 0.0f}, false);
    through.HomingDelay = 100;
    // Without speed the orb stays over the shutter, so surviving means it was let through and not
    // that it had already left.
    through.Speed = 0.0f;
    through.Update(Time());
    EXPECT_TRUE(through.Alive);
    level->Objects.clear();
    // The gate takes the place of the shutter just cleared away, with the same position and size,
    // so the differing outcome comes from the kind of structure.
    auto& gate = AddObject(std::make_shared<ProximityGate>(fw::Vector2(200.0f, 100.0f)));
    gate.Size = {64.0f, 192.0f};
    HomingOrbMissile burst({232.0f, 150.0f}, {0.0f, 0.0f}, false);
    burst.HomingDelay = 100;
    burst.Update(Time());
    EXPECT_FALSE(burst.Alive);
    EXPECT_EQ(CountEffects<DeathBurstEffect>(), 2);
    EXPECT_TRUE(Played(cue::CueMissileBurst));
}

TEST_F(MissileTest, OtherMissilesStopAtClosedShuttersAndTheOrbRecordsItsTrailEveryFourthUpdate) {
    auto& shutter = AddObject(std::make_shared<Shutter>(fw::Vector2(200.0f, 100.0f)));
    shutter.Size = {64.0f, 192.0f};
    StraightMissile stopped({232.0f, 150.0f}, {0.0f, 0.0f}, 0.0f);
    stopped.Speed = 0.0f;
    stopped.Update(Time());
    EXPECT_FALSE(stopped.Alive);
    EXPECT_TRUE(Played(cue::CueShotWall));
    HomingOrbMissile orb({400.0f, 300.0f}, {0.0f, 0.0f}, true);
    EXPECT_EQ(orb.Heading, 270.0f);
    // Three updates leave the first slot at its zero value. The fourth stores the position reached
    // after that update's move and advances the slot index to 1.
    for (int n = 0; n < 3; ++n) orb.Update(Time());
    EXPECT_EQ(orb.Trail[0], fw::Vector2(0.0f, 0.0f));
    orb.Update(Time());
    EXPECT_EQ(orb.Trail[0], orb.Position);
    EXPECT_EQ(orb.TrailSlot, 1);
}

}  // namespace
}  // namespace game
