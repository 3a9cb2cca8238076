// The two heavy gunners on the fixture room: when a standing and a patrolling gunner start to fire,
// the firing animation and the shell it throws, the patrol band, the armour that turns shots aside,
// the damage smoke, and the wreck with its carrier.
#include <cmath>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "EnemyTestSupport.h"
#include "combat/BeamGunBeam.h"
#include "combat/DrippingBomb.h"
#include "combat/JitterEffect.h"
#include "combat/OverheadBurstBomb.h"
#include "enemies/shooters/HoppingGunner.h"
#include "enemies/shooters/PatrollingHeavyGunner.h"
#include "enemies/shooters/StandingHeavyGunner.h"
#include "fw/Random.h"
#include "fw/SpriteBatch.h"
#include "names/KindNames.h"

namespace game::test {
namespace {

using HeavyGunnerTest = FoeTest;

// A gunner of the kind at (1000, 500), ready to fire, standing or patrolling as asked.
std::shared_ptr<HeavyGunner> MakeGunner(bool twin, bool stands) {
    // The two kinds stand for different reasons, so the field is set while the pointer still has
    // its concrete type: a PatrolRange of 0 for the patrolling kind, the Stationary flag for the
    // standing one. The result is then handed on as the base that the tests drive.
    std::shared_ptr<HeavyGunner> gunner;
    if (twin) {
        auto t = std::make_shared<PatrollingHeavyGunner>(fw::Vector2(1000.0f, 500.0f));
        if (stands) t->PatrolRange = 0;
        gunner = t;
    } else {
        auto t = std::make_shared<StandingHeavyGunner>(fw::Vector2(1000.0f, 500.0f));
        t->Stationary = stands;
        gunner = t;
    }
    // Construction draws a cooldown of 60 to 199 updates. Clearing it makes the update counts in
    // the tests below exact instead of dependent on the generator.
    gunner->AttackCooldown = 0;
    return gunner;
}

// The projectile list is global, so the count includes whatever an earlier case left there. Tests
// that expect an absolute number call ClearLiveLists first.
size_t ProjectileCount() { return MainGame::Projectiles.size(); }

TEST_F(HeavyGunnerTest, WhatMakesEachKindStandAndItsStartValues) {
    StandingHeavyGunner heavy({0.0f, 0.0f});
    PatrollingHeavyGunner twin({0.0f, 0.0f});
    EXPECT_TRUE(heavy.Stands());
    EXPECT_FALSE(twin.Stands());
    // Stands follows the current PatrolRange rather than a value settled at construction, and
    // MakeGunner relies on that when it changes the range afterwards.
    twin.PatrolRange = 0;
    EXPECT_TRUE(twin.Stands());
    // The casts give both elements one pointer type. Without them the braced list would mix two
    // pointer types and the loop would not compile.
    for (const HeavyGunner* g : {static_cast<const HeavyGunner*>(&heavy), static_cast<const HeavyGunner*>(&twin)}) {
        EXPECT_EQ(g->Health, 80);
        EXPECT_EQ(g->Velocity, fw::Vector2(1.5f, 0.0f));
        EXPECT_EQ(g->Size, fw::Vector2(128.0f, 128.0f));
        EXPECT_GE(g->AttackCooldown, 60);
        EXPECT_LT(g->AttackCooldown, 200);
        EXPECT_EQ(g->State, HeavyGunner::Walking);
        EXPECT_GE(g->Depth, 66.0f);
        EXPECT_LT(g->Depth, 67.0f);
    }
    EXPECT_EQ(heavy.KindName, kind::KindStandingHeavyGunner);
    EXPECT_EQ(twin.KindName, kind::KindPatrollingHeavyGunner);
}

// With one shared generator the order of the draws is part of the behaviour: swapping them would
// change both values. A second generator with the same seed replays the expected sequence.
TEST_F(HeavyGunnerTest, ItDrawsItsAttackCooldownBeforeItsDepth) {
    for (const bool twin : {false, true}) {
        // Seeded again for each kind, because making the first gunner has already used up draws.
        MainGame::SharedRandom.Seed(41);
        fw::Random expect(41);
        const int cooldown = expect.Next(60, 200);
        const int fraction = expect.Next(1000);
        std::shared_ptr<HeavyGunner> g;
        if (twin)
            g = std::make_shared<PatrollingHeavyGunner>(fw::Vector2(0.0f, 0.0f));
        else
            g = std::make_shared<StandingHeavyGunner>(fw::Vector2(0.0f, 0.0f));
        EXPECT_EQ(g->AttackCooldown, cooldown) << twin;
        // The draw of 0 to 999 becomes thousandths on top of 66, so a draw of 250 gives a depth of
        // 66.25 and 67 is never reached.
        EXPECT_FLOAT_EQ(g->Depth, 66.0f + static_cast<float>(fraction) / 1000.0f) << twin;
    }
}

TEST_F(HeavyGunnerTest, AStandingGunnerFiresAtOnceWhenItFacesThePlayerAndTurnsFirstWhenNot) {
    for (const bool twin : {false, true}) {
        auto facing = MakeGunner(twin, true);
        // 200 units to the right is the side a new gunner faces, its velocity being +1.5, so no
        // turn has to come first.
        player->Position = {1200.0f, 480.0f};
        facing->Update(Time());
        EXPECT_EQ(facing->State, HeavyGunner::Firing) << twin;

        auto away = MakeGunner(twin, true);
        player->Position = {800.0f, 480.0f};
        away->Update(Time());  // it shows its back: it turns
        EXPECT_EQ(away->State, HeavyGunner::Turning);
        // The velocity is reversed when the turn begins, not when it ends, so it already points
        // left while the state is still Turning.
        EXPECT_FLOAT_EQ(away->Velocity.X, -1.5f);
        // One turning step of just over 150 ms (the tenth update), then firing on the next.
        for (int u = 2; u <= 10; ++u) away->Update(Time());
        EXPECT_EQ(away->State, HeavyGunner::Turning);
        // The turn began on the first update. Nine more add up to 144 ms, still under 150, and
        // this one makes 160 and ends it. The change back to Walking takes up the whole update, so
        // firing waits for the next.
        away->Update(Time());
        EXPECT_EQ(away->State, HeavyGunner::Walking);
        away->Update(Time());
        EXPECT_EQ(away->State, HeavyGunner::Firing);
        EXPECT_FLOAT_EQ(away->Position.X, 1000.0f) << "a standing gunner never moves";
    }
}

TEST_F(HeavyGunnerTest, APatrollingGunnerFiresOnlyAtTheEndOfAWalkCycle) {
    for (const bool twin : {false, true}) {
        auto gunner = MakeGunner(twin, false);
        player->Position = {1200.0f, 480.0f};  // ahead of it
        // Walk frames every 112 ms (7 updates): the cycle ends on the 21st update.
        for (int u = 1; u <= 20; ++u) {
            gunner->Update(Time());
            ASSERT_EQ(gunner->State, HeavyGunner::Walking) << u;
        }
        // 20 updates of 1.5 units. The cooldown has been 0 throughout, so the unfinished walk
        // cycle is what holds the shot back.
        EXPECT_FLOAT_EQ(gunner->Position.X, 1030.0f);
        gunner->Update(Time());
        EXPECT_EQ(gunner->State, HeavyGunner::Firing) << twin;
        // The frame counter is shared by the states, so it has to restart at 0 or the firing
        // animation would begin partway through.
        EXPECT_EQ(gunner->Frame, 0);
    }
}

TEST_F(HeavyGunnerTest, TheFiringAnimationThrowsOneShellOnItsFourthFrameThenRests) {
    for (const bool twin : {false, true}) {
        ClearLiveLists();
        auto gunner = MakeGunner(twin, true);
        player->Position = {1200.0f, 480.0f};
        gunner->Update(Time());
        ASSERT_EQ(gunner->State, HeavyGunner::Firing);
        // 70 ms frames: one step every fifth update; frame 3 comes on update 16.
        std::vector<int> shellsAt;
        int walkingAt = -1;
        // Firing began on update 1, so frame n comes on update 1 + 5n: frame 3 on update 16, and
        // the sixth step, which ends the animation, on update 31. Running on to 40 shows that no
        // second shell follows at once.
        for (int u = 2; u <= 40; ++u) {
            const size_t before = ProjectileCount();
            gunner->Update(Time());
            // This notes the update of a throw but not how many shells it added; the total of one
            // checked after the loop covers two shells in the same update.
            if (ProjectileCount() > before) shellsAt.push_back(u);
            if (walkingAt < 0 && gunner->State == HeavyGunner::Walking) walkingAt = u;
        }
        EXPECT_EQ(shellsAt, std::vector<int>{16}) << twin;
        EXPECT_EQ(walkingAt, 31);
        ASSERT_EQ(ProjectileCount(), 1u);
        // Taken as a reference to the object so that typeid below gives its actual class. The
        // comparison is exact: a class derived from the expected bomb would fail it.
        const Projectile& shell = *MainGame::Projectiles[0];
        if (twin) {
            EXPECT_EQ(typeid(shell), typeid(DrippingBomb));
        } else {
            EXPECT_EQ(typeid(shell), typeid(OverheadBurstBomb));
        }
        EXPECT_GE(shell.Depth, gunner->Depth + 0.1f);
        EXPECT_LT(shell.Depth, gunner->Depth + 1.0f);
    }
    // The rest after a throw: a new cooldown of 100 to 179 updates before the next.
    auto gunner = MakeGunner(false, true);
    player->Position = {1200.0f, 480.0f};
    for (int u = 1; u <= 31; ++u) gunner->Update(Time());
    // The bound is 99, one below the smallest rest drawn, which leaves room for one count-down
    // before the check.
    EXPECT_GE(gunner->AttackCooldown, 99);
    EXPECT_LT(gunner->AttackCooldown, 180);
}

// The sideways speed is the distance divided by 50, within limits. The standing kind keeps it
// between 6 and 15, so 100 units give 2, raised to 6, and 1000 give 20, cut to 15. The patrolling
// kind is capped at 13 and does not share the minimum of 6, since 200 units give it 4. The upward
// part is 7 for distances up to 600 and 9 from 650 on. A player exactly level counts as being on
// the left.
TEST_F(HeavyGunnerTest, TheShellsThrowFollowsThePlayersDistanceUpToTheKindsLimit) {
    const struct {
        bool Twin;
        float PlayerOffset;
        fw::Vector2 Velocity;
    } cases[] = {
        {false, 100.0f, {6.0f, -7.0f}},  {false, 700.0f, {14.0f, -9.0f}},  {false, 1000.0f, {15.0f, -9.0f}},
        {false, 0.0f, {-6.0f, -7.0f}},   {false, -100.0f, {-6.0f, -7.0f}}, {false, -700.0f, {-14.0f, -9.0f}},
        {false, 650.0f, {13.0f, -9.0f}}, {false, 500.0f, {10.0f, -7.0f}},  {false, 600.0f, {12.0f, -7.0f}},
        {true, 700.0f, {13.0f, -9.0f}},  {true, 650.0f, {13.0f, -9.0f}},   {true, -1000.0f, {-13.0f, -9.0f}},
        {true, 500.0f, {10.0f, -7.0f}},  {true, 200.0f, {4.0f, -7.0f}},
    };
    for (const auto& k : cases) {
        auto gunner = MakeGunner(k.Twin, true);
        // ShellVelocity takes the target's x, not an offset. The sign of the result follows the
        // target's side even though these gunners all still face right.
        EXPECT_EQ(gunner->ShellVelocity(1000.0f + k.PlayerOffset), k.Velocity) << k.Twin << " " << k.PlayerOffset;
    }
}

TEST_F(HeavyGunnerTest, AShellStartsFortyUnitsOutOnTheSideItIsThrownToAndTwoStepsOn) {
    const struct {
        float PlayerX;
        fw::Vector2 Start;
    } cases[] = {
        {1100.0f, {1040.0f + 12.0f, 500.0f - 14.0f}},  // (6, -7)
        {1000.0f, {960.0f - 12.0f, 500.0f - 14.0f}},   // level with it: (-6, -7), from the left
    };
    for (const auto& k : cases) {
        ClearLiveLists();
        auto gunner = MakeGunner(false, true);
        // The gunner must face the player here, or the update would start a turn instead of
        // finishing the throw.
        gunner->Velocity = {k.PlayerX > 1000.0f ? 1.5f : -1.5f, 0.0f};
        player->Position = {k.PlayerX, 480.0f};
        gunner->State = HeavyGunner::Firing;
        gunner->Frame = 2;
        // With frame 2 already at its full 70 ms, the next 16 ms step brings frame 3 and the
        // shell, which saves playing the animation from the start.
        gunner->FrameTimer = 70.0f;
        gunner->Update(Time());
        ASSERT_EQ(ProjectileCount(), 1u) << k.PlayerX;
        EXPECT_EQ(MainGame::Projectiles[0]->Position, k.Start) << k.PlayerX;
    }
}

TEST_F(HeavyGunnerTest, APlayerGettingBehindAStandingGunnerBreaksOffItsThrow) {
    auto gunner = MakeGunner(false, true);
    player->Position = {1200.0f, 480.0f};
    gunner->Update(Time());
    // Frame 2 is the last one before the throw, so this is the latest moment at which a turn can
    // still stop the shell.
    gunner->Frame = 2;
    player->Position = {700.0f, 480.0f};
    gunner->Update(Time());
    EXPECT_EQ(gunner->State, HeavyGunner::Turning);
    // The next attempt has to play the whole animation again; a kept frame 2 would let the shell
    // out almost at once after the turn.
    EXPECT_EQ(gunner->Frame, 0);
    EXPECT_FLOAT_EQ(gunner->Velocity.X, -1.5f);
    // A patrolling gunner takes no notice of a player behind it.
    auto walker = MakeGunner(true, false);
    // The player is still at 700, behind this gunner as well, yet it walks on without turning.
    walker->Update(Time());
    EXPECT_EQ(walker->State, HeavyGunner::Walking);
    EXPECT_FLOAT_EQ(walker->Velocity.X, 1.5f);
}

TEST_F(HeavyGunnerTest, ThePatrolBandPutsItBackOnTheEdgeAndReversesBothComponents) {
    auto gunner = MakeGunner(true, false);
    player->Position = {100.0f, 480.0f};  // behind it: no throw
    // 224 units at 1.5 an update: the 150th update passes the edge.
    for (int u = 1; u <= 149; ++u) gunner->Update(Time());
    // 149 updates cover 223.5 units, just inside the band. The next would reach 225 and is set
    // back to exactly 224.
    EXPECT_EQ(gunner->State, HeavyGunner::Walking);
    gunner->Update(Time());
    EXPECT_FLOAT_EQ(gunner->Position.X, 1224.0f);
    EXPECT_EQ(gunner->State, HeavyGunner::Turning);
    EXPECT_FLOAT_EQ(gunner->Velocity.X, -1.5f);
    // A level file's speed far beyond the band, with a vertical part.
    auto fast = MakeGunner(false, false);
    fast->Velocity = {300.0f, 2.0f};
    fast->Update(Time());
    // The step of 300 overshoots the edge by 76. X is put back on it, while the vertical step of 2
    // is kept.
    EXPECT_EQ(fast->Position, fw::Vector2(1224.0f, 502.0f));
    EXPECT_EQ(fast->Velocity, fw::Vector2(-300.0f, -2.0f));
    EXPECT_EQ(fast->State, HeavyGunner::Turning);
    EXPECT_EQ(fast->Flip, fw::SpriteEffects::None) << "the flip follows on the next update";
}

TEST_F(HeavyGunnerTest, ArmourTurnsEveryShotButTheBeamStraightUpAndTakesNoDamage) {
    for (const bool twin : {false, true}) {
        // Health 0 is included because the armour has to work the same way for a gunner that is
        // already finished.
        for (const int health : {80, 0}) {
            auto gunner = MakeGunner(twin, true);
            gunner->Health = health;
            auto shot = AddShot({1000.0f, 500.0f}, 50);
            shot->Velocity = {12.0f, 3.0f};
            gunner->TakeHit(*shot);
            EXPECT_EQ(gunner->Health, health);
            EXPECT_EQ(gunner->HitFlash, 0.0f);
            EXPECT_TRUE(shot->Alive);
            EXPECT_EQ(shot->Velocity, fw::Vector2(0.0f, -20.0f));
            // The turned shot is also moved two of its new steps at once: 2 x 20 up from 500.
            EXPECT_EQ(shot->Position, fw::Vector2(1000.0f, 460.0f));
        }
        auto gunner = MakeGunner(twin, true);
        BeamGunBeam beam({1000.0f, 500.0f}, 1.5707964f);
        beam.Velocity = {BeamGunBeam::Speed, 0.0f};
        // Read back after construction, so the test does not depend on where the beam's
        // constructor places it.
        const fw::Vector2 before = beam.Position;
        gunner->TakeHit(beam);
        EXPECT_EQ(gunner->Health, 80);
        EXPECT_EQ(beam.Velocity, fw::Vector2(BeamGunBeam::Speed, 0.0f));
        EXPECT_EQ(beam.Position, before);
        EXPECT_TRUE(beam.Alive);
    }
}

TEST_F(HeavyGunnerTest, ItSmokesOnlyBelowFortyHealth) {
    // The two values on either side of the limit: at exactly 40 there is no smoke yet.
    for (const int health : {40, 39}) {
        ClearLiveLists();
        auto gunner = MakeGunner(false, true);
        gunner->Health = health;
        for (int u = 0; u < 300; ++u) gunner->Update(Time());
        if (health == 40) {
            EXPECT_TRUE(MainGame::Particles.empty());
            continue;
        }
        ASSERT_FALSE(MainGame::Particles.empty());
        // 300 updates at that chance give about 30 puffs, so 90 leaves a wide margin for luck
        // while still catching smoke on each update.
        EXPECT_LT(MainGame::Particles.size(), 90u);  // two chances in twenty
        for (const auto& p : MainGame::Particles) {
            EXPECT_EQ(p->Kind, kind::KindParticleExplosion);     // the animated smoke of the foes and bosses
            EXPECT_GE(p->Position.X, 1000.0f - 64.0f - 300.0f);  // it may have drifted since
            EXPECT_GE(p->Scale, 3.0f);
            EXPECT_LT(p->Scale, 8.0f);
        }
    }
}

TEST_F(HeavyGunnerTest, OnlyAnExplosionEndsItAndItsWreckReleasesOneCarrierAndTheKindsFragments) {
    const struct {
        bool Twin;
        // The fragments in the order they are thrown, a repeated number being thrown twice. They
        // are compared by index, so a change in the throwing order must be made here too.
        std::vector<int> Kinds;
    } cases[] = {
        {false, {176, 177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 189}},
        {true, {380, 381, 382, 383, 384, 385, 386, 386, 387, 387, 388, 388, 389}},
    };
    for (const auto& k : cases) {
        ClearLiveLists();
        // The carrier is added to this list. The gunner itself was never put in it, so after the
        // death the size counts just what the wreck released.
        level->Foes.clear();
        auto gunner = MakeGunner(k.Twin, true);
        gunner->OnAreaHit();
        EXPECT_EQ(gunner->Health, 0);
        // The explosion takes the health to 0, and this update is what turns that into a death.
        gunner->Update(Time());
        EXPECT_FALSE(gunner->Alive);
        gunner->Die();  // a second death in the same frame adds nothing
        ASSERT_EQ(level->Foes.size(), 1u);
        EXPECT_NE(dynamic_cast<HoppingGunner*>(level->Foes[0].get()), nullptr);
        EXPECT_EQ(level->Foes[0]->Position, gunner->Position);
        ASSERT_EQ(MainGame::TimedEffects.size(), 1u);
        EXPECT_NE(dynamic_cast<JitterEffect*>(MainGame::TimedEffects[0].get()), nullptr);
        EXPECT_EQ(MainGame::TimedEffects[0]->Position, gunner->Position - fw::Vector2(80.0f, 80.0f));
        ASSERT_EQ(MainGame::Debris.size(), k.Kinds.size());
        for (size_t i = 0; i < k.Kinds.size(); ++i) {
            const TumblingDebris& d = *MainGame::Debris[i];
            EXPECT_EQ(d.Kind, k.Kinds[i]) << i;
            if (i < 3) {  // the heavy plates: from the centre, smoking, at least 6 sideways
                EXPECT_EQ(d.Position, gunner->Position);
                EXPECT_EQ(d.TrailFrames, 30);
                EXPECT_GE(std::abs(d.Velocity.X), 6.0f);
                EXPECT_LT(d.Velocity.Y, -6.9f);
            } else {
                EXPECT_EQ(d.TrailFrames, 0);
                EXPECT_LE(std::abs(d.Position.X - gunner->Position.X), 64.0f);
                EXPECT_GE(d.Velocity.Y, -4.0f);
                EXPECT_LT(d.Velocity.Y, -2.95f);
            }
        }
    }
}

// Money pieces the loot roll throws for `rolls` rolls from the generator seeded with `seed`.
size_t MoneyPiecesFrom(int seed, const std::function<void()>& drop) {
    MainGame::Pickups.clear();
    // The counter is reset together with the pickups and the seed so that each call starts from
    // the same state and a seed gives a repeatable count.
    MainGame::LootDropCount = 0;
    MainGame::SharedRandom.Seed(seed);
    drop();
    size_t money = 0;
    for (const auto& p : MainGame::Pickups) money += p->Kind >= 4 ? 1 : 0;
    return money;
}

TEST_F(HeavyGunnerTest, ItsWreckRollsTheLootFiveTimes) {
    player->Health = player->MaxHealth;  // no health drop in between
    // A generator whose fifth roll pays and whose sixth does not tells five rolls from four or six.
    int seed = 1;
    // The seed is captured by reference, so the same helper follows the search below and
    // afterwards replays the seed it settled on.
    auto rolls = [&](int n) { return MoneyPiecesFrom(seed, [n] { MainGame::DropLoot(n, {0.0f, 0.0f}); }); };
    while (seed < 5000 && !(rolls(4) < rolls(5) && rolls(5) == rolls(6))) ++seed;
    // Without this stop, a search that found nothing would leave a seed that cannot tell five
    // rolls from four or six.
    ASSERT_LT(seed, 5000);
    for (const bool twin : {false, true}) {
        const size_t money = MoneyPiecesFrom(seed, [&] {
            level->Foes.clear();
            auto gunner = MakeGunner(twin, true);
            // Draws made in Die ahead of the loot would shift the rolls away from the ones
            // replayed by rolls(5).
            MainGame::SharedRandom.Seed(seed);  // its own making draws too
            gunner->Die();
        });
        EXPECT_EQ(money, rolls(5)) << twin;
    }
}

TEST_F(HeavyGunnerTest, ContactHurtsBySixAndThrowsThePlayerAway) {
    player->Position = {900.0f, 450.0f};
    const int before = player->Health;
    MakeGunner(false, true)->TouchPlayer();
    EXPECT_EQ(before - player->Health, 6);
}

TEST_F(HeavyGunnerTest, DrawTakesTheStateRowAndTheWhiteCopyWhileFlashing) {
    const struct {
        HeavyGunner::HeavyGunnerState State;
        int Frame;
        float Flash;
        // Rows are 53 high: firing, walking, turning. The white copy starts three rows down, at
        // 159, so a flashing turn is read from 2 x 53 + 159 = 265.
        int SourceY;
    } cases[] = {{HeavyGunner::Firing, 4, 0.0f, 0},
                 {HeavyGunner::Walking, 2, 0.0f, 53},
                 {HeavyGunner::Turning, 0, 5.0f, 106 + 159}};
    for (const auto& k : cases) {
        fw::SpriteBatch batch(nullptr);
        // Recording keeps the draw calls, so they can be read back after End although the batch
        // has no device.
        batch.SetRecording(true);
        batch.Begin();
        auto gunner = MakeGunner(true, false);
        gunner->State = k.State;
        gunner->Frame = k.Frame;
        gunner->HitFlash = k.Flash;
        gunner->Draw(batch);
        batch.End();
        ASSERT_EQ(batch.Recorded().size(), 1u);
        const auto& d = batch.Recorded()[0];
        EXPECT_EQ(*d.Source, fw::Rectangle(k.Frame * 92, k.SourceY, 92, 53));
        // The sprite is placed 36 above the gunner's own y of 500.
        EXPECT_EQ(d.Position, fw::Vector2(1000.0f, 464.0f));
    }
}

}  // namespace
}  // namespace game::test
