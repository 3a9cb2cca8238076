// The hatch carrier and its minions and the armoured gunner on a fixture grid: the hatch's rhythm,
// the bomb in the hatch, the minions' homing and walls, the gunner's volleys, armour, daze and crush.
#include <algorithm>
#include <memory>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "EnemyTestSupport.h"
#include "combat/DeathBurstEffect.h"
#include "combat/GhostTrailBolt.h"
#include "combat/ImpactEffect.h"
#include "combat/Particle.h"
#include "enemies/contact/CarrierMinion.h"
#include "enemies/shooters/ArmouredGunner.h"
#include "enemies/spawners/HatchCarrier.h"
#include "fw/SpriteBatch.h"
#include "level/CollisionValues.h"
#include "names/KindNames.h"
#include "player/PlayerBomb.h"

namespace game::test {
namespace {

// Drives the hatch carrier, its minions and the armoured gunner one Update at a time and checks
// the exact update, position and speed at which things happen. The helpers place a foe in
// level->Foes and return it, and a test then writes its public fields to jump straight to the
// phase it needs. Results are read from the foe itself and from MainGame's shared lists of debris,
// effects, projectiles, pickups and particles. Those lists outlive a loop pass, so tests that run
// several cases against them clear them first. A fresh grid has to be in place before Gunner() is
// called, because that helper lays the floor into the current one.
class CarrierTest : public FoeTest {
protected:
    // The carrier goes into the same list that receives its minions, so in a fresh list it is
    // entry 0 and the first minion released is entry 1.
    std::shared_ptr<HatchCarrier> Carrier() {
        auto c = std::make_shared<HatchCarrier>(fw::Vector2(960.0f, 400.0f));
        level->Foes.push_back(c);
        return c;
    }
    // The bomb is never handed to the carrier, which has to find it in ThrownObjects during its
    // own Update. Nothing here updates the bomb, so it stays exactly where it was put.
    static std::shared_ptr<ThrownObject> Bomb(fw::Vector2 at) {
        auto b = std::make_shared<PlayerBomb>();
        b->Position = at;
        MainGame::ThrownObjects.push_back(b);
        return b;
    }
};

// Records the zero-based update on which each change is seen and checks the gaps between them. The
// loop ends when the hatch is shut again, with 400 updates as the limit should that never happen.
TEST_F(CarrierTest, HatchOpensAfterItsWaitReleasesThreeAtExactTimesThenCloses) {
    auto carrier = Carrier();
    std::vector<int> releasedAt;
    int openedAt = -1, releasingAt = -1, closingAt = -1, shutAt = -1;
    // shutAt can only be set by a change back to Waiting, so the initial wait does not end the
    // loop.
    for (int u = 0; u < 400 && shutAt < 0; ++u) {
        // State and list size are taken before the update, so a difference afterwards belongs to
        // update u alone.
        const int state = carrier->State;
        const size_t n = level->Foes.size();
        carrier->Update(Time());
        if (level->Foes.size() > n) releasedAt.push_back(u);
        if (state != carrier->State) {
            if (carrier->State == HatchCarrier::Opening) openedAt = u;
            if (carrier->State == HatchCarrier::Releasing) releasingAt = u;
            if (carrier->State == HatchCarrier::Closing) closingAt = u;
            if (carrier->State == HatchCarrier::Waiting) shutAt = u;
        }
    }
    // Updates count from 0, so the hundredth one has index 99.
    EXPECT_EQ(openedAt, 99);  // 100 frames shut
    // Eleven steps of more than 80 ms (six frames each), the hatch then held at its last frame.
    EXPECT_EQ(releasingAt, openedAt + 65);  // the first step counts from the frame it opened
    // The first minion leaves ten updates after releasing begins and the others follow twenty
    // apart.
    EXPECT_EQ(releasedAt, (std::vector<int>{releasingAt + 10, releasingAt + 30, releasingAt + 50}));
    EXPECT_EQ(closingAt, releasingAt + 61);
    EXPECT_EQ(shutAt, closingAt + 60);
    // The wait is back at its full length, ready for the next cycle, and the brood is three
    // smaller.
    EXPECT_EQ(carrier->WaitFrames, 100);
    EXPECT_EQ(carrier->MinionsLeft, 47);
    // The carrier itself plus three minions. This must hold before entry 1 is read below, hence
    // the ASSERT.
    ASSERT_EQ(level->Foes.size(), 4u);
    auto minion = std::dynamic_pointer_cast<CarrierMinion>(level->Foes[1]);
    ASSERT_TRUE(minion);
    EXPECT_GE(minion->Depth, carrier->Depth);
    EXPECT_LT(minion->Depth, carrier->Depth + 30.0f);
}

// With no minions left the wait must not lead to an opening. The 600 updates are six times the
// normal wait of 100, and also long enough for the patrol to touch both ends of its span.
TEST_F(CarrierTest, SpentBroodKeepsTheHatchShutAndItOnlyPatrolsWithinItsSpan) {
    auto carrier = Carrier();
    carrier->MinionsLeft = 0;
    float least = carrier->Position.X, most = carrier->Position.X;
    for (int u = 0; u < 600; ++u) {
        carrier->Update(Time());
        least = std::min(least, carrier->Position.X);
        most = std::max(most, carrier->Position.X);
        EXPECT_EQ(carrier->State, HatchCarrier::Waiting);
    }
    EXPECT_EQ(level->Foes.size(), 1u);
    // The turning points are exact, 224 units either side of the start, so an overshoot of even
    // one step would fail here.
    EXPECT_FLOAT_EQ(most, 960.0f + 224.0f);
    EXPECT_FLOAT_EQ(least, 960.0f - 224.0f);
}

// The bomb's box must lie completely inside the core, whose edge is 32 units from the carrier's
// centre. An offset of 28 puts the 8-wide box at 24 to 32, which still fits, while 29 puts it at
// 25 to 33, which does not. An offset of 34 overlaps by 2 units and 36 only meets the edge at 32.
// The last two cases show that a perfectly placed bomb does nothing while the hatch is waiting or
// opening.
TEST_F(CarrierTest, ABombWhollyInsideTheOpenHatchDestroysItOnceWhateverTwoBombsDo) {
    const struct {
        int State;
        fw::Vector2 Offset;  // bomb centre from the carrier's
        int Bombs;
        bool Dies;
    } cases[] = {
        {HatchCarrier::Releasing, {0.0f, 0.0f}, 1, true},
        {HatchCarrier::Releasing, {28.0f, 0.0f}, 1, true},     // its 8 x 8 box ends on the core's edge
        {HatchCarrier::Releasing, {-28.0f, -28.0f}, 1, true},  // in the corner
        {HatchCarrier::Releasing, {29.0f, 0.0f}, 1, false},    // one unit out: only partly inside
        {HatchCarrier::Releasing, {0.0f, 30.0f}, 1, false},
        {HatchCarrier::Releasing, {34.0f, 0.0f}, 1, false},  // barely overlapping
        {HatchCarrier::Releasing, {36.0f, 0.0f}, 1, false},  // clear of it
        {HatchCarrier::Releasing, {0.0f, 10.0f}, 2, true},
        {HatchCarrier::Waiting, {0.0f, 0.0f}, 1, false},
        {HatchCarrier::Opening, {0.0f, 0.0f}, 1, false},
    };
    for (const auto& k : cases) {
        // The debris and effect counts below are totals, so leftovers from an earlier case would
        // spoil them.
        ClearLiveLists();
        level->Foes.clear();
        auto carrier = Carrier();
        // A moving carrier would shift under the bomb and blur the one-unit differences between
        // the cases.
        carrier->Velocity = {0.0f, 0.0f};
        carrier->State = k.State;
        carrier->ReleaseClock = 1.0f;  // no release this frame
        std::vector<std::shared_ptr<ThrownObject>> bombs;
        for (int b = 0; b < k.Bombs; ++b) bombs.push_back(Bomb(carrier->Position + k.Offset));
        carrier->Update(Time());
        EXPECT_EQ(!carrier->Alive, k.Dies) << k.State << " " << k.Offset.X;
        // A bomb is used up only when it destroys the carrier. In the other cases it stays alive,
        // even where it partly overlaps the hatch.
        for (const auto& b : bombs) EXPECT_EQ(!b->Alive, k.Dies);
        // The bomb kills without going through the health points, so they still read 60 on a
        // destroyed carrier.
        EXPECT_EQ(carrier->Health, 60);
        if (k.Dies) {
            EXPECT_EQ(MainGame::Debris.size(), 10u) << k.Bombs;  // one death, however many bombs
            EXPECT_EQ(MainGame::TimedEffects.size(), 1u);
        }
    }
}

// Six shots of 10 use up the 60 points, and the death with its debris is looked for only after the
// next Update.
TEST_F(CarrierTest, SixtyPointsOfShotsKillItAndItsPiecesStartInsideItsBody) {
    auto carrier = Carrier();
    for (int i = 0; i < 6; ++i) carrier->TakeHit(*AddShot(carrier->Position, 10));
    EXPECT_EQ(carrier->Health, 0);
    EXPECT_FLOAT_EQ(carrier->HitFlash, 60.0f);
    carrier->Update(Time());
    EXPECT_FALSE(carrier->Alive);
    ASSERT_EQ(MainGame::Debris.size(), 10u);
    const fw::Rectangle body = carrier->Bounds();
    for (size_t i = 0; i < 10; ++i) {
        const TumblingDebris& piece = *MainGame::Debris[i];
        // The pieces are stored in order of kind, 210 to 219, so the index gives the kind.
        EXPECT_EQ(piece.Kind, 210 + static_cast<int>(i));
        EXPECT_TRUE(body.Contains(static_cast<int>(piece.Position.X), static_cast<int>(piece.Position.Y)))
            << piece.Position.X << "," << piece.Position.Y;
    }
}

// A recording batch keeps each draw call, so no graphics device is needed. The checks go by index,
// which makes the draw order part of what is tested.
TEST_F(CarrierTest, DrawShowsTheLeftRowWhenNotMovingRightAndTheMinionInTheOpenHatch) {
    fw::SpriteBatch batch(nullptr);
    batch.SetRecording(true);
    batch.Begin();
    HatchCarrier carrier({500.0f, 300.0f});
    carrier.Velocity.X = -2.0f;
    carrier.HitFlash = 5.0f;
    carrier.State = HatchCarrier::Releasing;
    carrier.ReleaseClock = 60.0f;
    carrier.Draw(batch);
    batch.End();
    const auto& d = batch.Recorded();
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].Source->Y, 78 + 39);
    // This is 32 above the carrier's own y of 300, and the strip checked next lies 100 below it.
    EXPECT_FLOAT_EQ(d[0].Position.Y, 268.0f);
    EXPECT_FLOAT_EQ(d[1].Position.Y, 400.0f);  // the thruster strip
    EXPECT_EQ(d[2].Source->Width, 8);          // the minion waiting in the hatch
}

using MinionTest = FoeTest;

// A shot of damage 1 is enough to bring health to 0, but the burst waits for Update. Between the
// two the minion is still there, finished, and must let further shots through.
TEST_F(MinionTest, AnyHitTakesAllItsHealthAndItBurstsWithoutLootOnItsNextUpdate) {
    CarrierMinion minion({900.0f, 500.0f});
    auto first = AddShot(minion.Position, 1);
    minion.TakeHit(*first);
    EXPECT_EQ(minion.Health, 0);
    EXPECT_FLOAT_EQ(minion.HitFlash, 100.0f);
    EXPECT_FALSE(first->Alive);
    auto second = AddShot(minion.Position, 1);
    minion.TakeHit(*second);
    EXPECT_TRUE(second->Alive);  // not stopped by a minion already finished
    minion.Update(Time());
    EXPECT_FALSE(minion.Alive);
    ASSERT_EQ(MainGame::TimedEffects.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<ImpactEffect>(MainGame::TimedEffects[0]));
    EXPECT_TRUE(MainGame::Debris.empty());
    EXPECT_TRUE(MainGame::Pickups.empty());
}

// The first minion bursts in its Update, so a second one that is never updated is used to measure
// the contact damage by itself.
TEST_F(MinionTest, BurstsOnThePlayerAtOnceAndHurtsForSixOnContact) {
    player->Position = {500.0f, 500.0f};
    CarrierMinion minion({532.0f, 532.0f});
    minion.Update(Time());
    EXPECT_FALSE(minion.Alive);
    CarrierMinion toucher({532.0f, 532.0f});
    const int health = player->Health;
    toucher.TouchPlayer();
    EXPECT_EQ(player->Health, health - 6);
}

TEST_F(MinionTest, HomesWithCappedSpeedAndHalfSpeedPlusDriftEarlyInACycle) {
    player->Position = {1600.0f, 1000.0f};  // far to the right and below
    CarrierMinion minion({600.0f, 300.0f});
    // A count this high keeps the minion in the early part of its cycle for the whole loop, where
    // it covers only half its velocity per update.
    minion.DriftFrames = 1000;  // one long cycle with no drift
    // At the cap of 3.5 the half-speed step is 1.75, so 60 updates cover at most 105 units. The
    // minion stays far from the player at x 1600 and keeps steering right.
    for (int u = 0; u < 60; ++u) {
        const fw::Vector2 before = minion.Position;
        minion.Update(Time());
        EXPECT_LE(minion.Velocity.X, CarrierMinion::MaxSpeed);
        EXPECT_NEAR(minion.Position.X - before.X, minion.Velocity.X / 2.0f, 1e-3f);  // the drift is (0, 0)
    }
    EXPECT_FLOAT_EQ(minion.Velocity.X, 3.5f);
    EXPECT_EQ(minion.Flip, fw::SpriteEffects::FlipHorizontally);
    minion.DriftFrames = 20;  // the last part of the cycle: full speed
    const float x = minion.Position.X;
    minion.Update(Time());
    EXPECT_NEAR(minion.Position.X - x, 3.5f, 1e-3f);
}

// The box reaches 15 units from the centre, so at x 689 it ends at 704, exactly where the cell
// begins, and any move to the right enters it. A blocking cell puts the minion back at 689 and
// sets its speed to -2. The player stands to the right, so homing cannot be what turned it round.
TEST_F(MinionTest, SolidCellsAndBothFoeWallsTurnItAway) {
    for (int value : {collision::Solid, collision::FoeWall, collision::RegularFoeWall, collision::OneWay}) {
        // A new grid for each value, so that only the cell type under test is present.
        level->Collision = CollisionGrid(Rows, Columns);
        Cell(5, 11, value);  // x 704..768, y 320..384
        player->Position = {1600.0f, 300.0f};
        CarrierMinion minion({689.0f, 350.0f});  // its box ends at the cell's edge
        minion.DriftFrames = 1000;
        minion.Velocity = {3.5f, 0.0f};
        minion.Update(Time());
        // One-way cells are the single type in the list that must not stop the minion.
        const bool blocks = value != collision::OneWay;
        // The exact comparison yields a bool, so one line covers both the blocked and the passed
        // outcome.
        EXPECT_EQ(minion.Position.X == 704.0f - 15.0f, blocks) << value;
        EXPECT_EQ(minion.Velocity.X == -2.0f, blocks) << value;
    }
}

class GunnerTest : public FoeTest {
protected:
    // A gunner standing on a floor whose top is at y 896 (row 14), facing left.
    std::shared_ptr<ArmouredGunner> Gunner(float x = 960.0f) {
        // Row 14 starts at y 14 x 64 = 896. The gunner's centre is placed 76 above that, at 820,
        // so that it begins on the floor and not in a fall.
        for (int c = 0; c < Columns; ++c) Cell(14, c, collision::Solid);
        auto g = std::make_shared<ArmouredGunner>(fw::Vector2(x, 896.0f - 76.0f));
        level->Foes.push_back(g);
        return g;
    }
};

TEST_F(GunnerTest, RestsThirteenStepsThenAlternatesItsRowsUntilItsVolley) {
    auto gunner = Gunner();
    // The rest outlasts all the updates made here, so no volley can begin and the projectile list
    // must stay empty.
    gunner->RestFrames = 1000;
    int firingAt = -1;
    for (int u = 0; u < 120 && firingAt < 0; ++u) {
        gunner->Update(Time());
        if (gunner->State == ArmouredGunner::ArmouredGunnerState::Firing) firingAt = u;
        EXPECT_TRUE(gunner->OnGround);
        EXPECT_FLOAT_EQ(gunner->Position.Y, 820.0f);
    }
    // Thirteen steps of eight updates make 104, and the last of them has index 103.
    EXPECT_EQ(firingAt, 103);  // 13 steps of more than 125 ms, 8 frames each
    std::vector<int> rows;
    for (int u = 0; u < 4; ++u) {
        gunner->Update(Time());
        rows.push_back(static_cast<int>(gunner->State));
        EXPECT_EQ(gunner->Frame, 0);
    }
    // While rest remains the state changes on each update, with the frame held at 0 and no shot
    // fired.
    EXPECT_EQ(rows, (std::vector<int>{2, 0, 2, 0}));
    EXPECT_TRUE(MainGame::Projectiles.empty());
}

TEST_F(GunnerTest, VolleyFiresTwoShotsOnItsThirdAndTenthStepsWithAMuzzleFlashEach) {
    const struct { int Facing; } cases[] = {{-1}, {1}};
    for (const auto& k : cases) {
        ClearLiveLists();
        level->Foes.clear();
        auto gunner = Gunner();
        gunner->State = ArmouredGunner::ArmouredGunnerState::Firing;
        gunner->Facing = k.Facing;
        // With no rest left the volley starts at once instead of alternating rows.
        gunner->RestFrames = 0;
        std::vector<int> shotsAt;
        for (int u = 0; u < 100; ++u) {
            const size_t n = MainGame::Projectiles.size();
            gunner->Update(Time());
            if (MainGame::Projectiles.size() > n) {
                shotsAt.push_back(u);
                EXPECT_EQ(gunner->Muzzle.Frame, 0);
                // The flash has to point the same way as the shot, and it restarts at frame 0 on
                // the very update that fires.
                EXPECT_EQ(gunner->MuzzleFlipped, k.Facing == 1);
            }
        }
        // The third step ends after 18 updates and the tenth after 60, which are indexes 17 and
        // 59.
        EXPECT_EQ(shotsAt, (std::vector<int>{17, 59}));  // steps of more than 83 ms: six frames
        ASSERT_EQ(MainGame::Projectiles.size(), 2u);
        const float f = static_cast<float>(k.Facing);
        // The gunner stands still during a volley and nothing updates the bolts, so both muzzle
        // offsets can still be measured from its final position.
        const fw::Vector2 at = gunner->Position;
        // typeid compares the exact class, so a bolt of a derived type would not pass.
        EXPECT_EQ(typeid(*MainGame::Projectiles[0]), typeid(GhostTrailBolt));
        EXPECT_EQ(MainGame::Projectiles[0]->Position, at + fw::Vector2(f * 72.0f, 20.0f));
        EXPECT_EQ(MainGame::Projectiles[1]->Position, at + fw::Vector2(0.0f, 24.0f));
        for (const auto& s : MainGame::Projectiles) EXPECT_EQ(s->Velocity, fw::Vector2(f * 15.0f, 0.0f));
        // Fifteen steps of six updates end at index 89. The ten updates left in the loop then
        // count the new rest down, hence the 10 taken off the minimum.
        EXPECT_GE(gunner->RestFrames, ArmouredGunner::RestMin - 10);  // a new rest after the fifteenth step
    }
}

// The first player is level with the gunner and 660 units away in x, the second equally far but
// higher up, the third level but 760 away. Only the first is charged, even though a wall stands
// between them, so a clear path is not a condition for charging.
TEST_F(GunnerTest, AfterAVolleyItChargesAPlayerOnItsFloorAndAWallLeavesItDazedAndHurtable) {
    const struct {
        fw::Vector2 Player;
        bool Charges;
    } cases[] = {{{300.0f, 790.0f}, true}, {{300.0f, 600.0f}, false}, {{200.0f, 790.0f}, false}};
    for (const auto& k : cases) {
        level->Collision = CollisionGrid(Rows, Columns);
        level->Foes.clear();
        auto gunner = Gunner();
        // Rows 10 to 13 fill the space from y 640 down to the floor at 896, so the charge cannot
        // pass over or under the wall.
        for (int r = 10; r < 14; ++r) Cell(r, 8, collision::FoeWall);  // x 512..576, between them
        gunner->State = ArmouredGunner::ArmouredGunnerState::Firing;
        gunner->RestFrames = 0;
        player->Position = k.Player;
        bool woundUp = false;
        // The 300 updates are a limit for the two cases that never reach the dazed state.
        for (int u = 0; u < 300 && gunner->State != ArmouredGunner::ArmouredGunnerState::Dazed; ++u) {
            gunner->Update(Time());
            woundUp = woundUp || gunner->State == ArmouredGunner::ArmouredGunnerState::WindUp;
        }
        EXPECT_EQ(woundUp, k.Charges) << k.Player.X << "," << k.Player.Y;
        EXPECT_EQ(gunner->State == ArmouredGunner::ArmouredGunnerState::Dazed, k.Charges);
        if (!k.Charges) continue;
        // The wall's right face is at 576. The lower box reaches 60 from the centre and is left 20
        // clear of the wall, which gives 656.
        EXPECT_FLOAT_EQ(gunner->Position.X, 576.0f + 80.0f);
        auto shot = AddShot(gunner->Position, 10);
        gunner->TakeHit(*shot);
        EXPECT_EQ(gunner->Health, 90);
    }
}

// An armoured hit keeps the shot alive and keeps its speed of 20, but turns it straight up. The
// same shot on a dazed gunner is spent and takes its full 10 from the 100 health.
TEST_F(GunnerTest, ArmourTurnsShotsUpwardUnlessItIsDazed) {
    auto gunner = Gunner();
    auto shot = AddShot({950.0f, 800.0f}, 10);
    shot->Velocity = {20.0f, 0.0f};
    gunner->TakeHit(*shot);
    EXPECT_TRUE(shot->Alive);
    EXPECT_EQ(shot->Velocity, fw::Vector2(0.0f, -20.0f));
    EXPECT_EQ(shot->Position, fw::Vector2(950.0f, 800.0f));  // moved by twice the gunner's zero velocity
    EXPECT_EQ(gunner->Health, 100);
    EXPECT_FLOAT_EQ(gunner->HitFlash, 0.0f);

    gunner->State = ArmouredGunner::ArmouredGunnerState::Dazed;
    auto second = AddShot(gunner->Position, 10);
    gunner->TakeHit(*second);
    EXPECT_FALSE(second->Alive);
    EXPECT_EQ(gunner->Health, 90);
    EXPECT_FLOAT_EQ(gunner->HitFlash, 100.0f);
}

// Runs the gunner into a wall on either side, with and without a player in its way. It recoils at
// 4 against its direction of travel in each case. With nobody caught it ends up dazed, while
// catching a player sends it to recovery and costs that player 3 on the left and 5 on the right.
TEST_F(GunnerTest, AWallDazesItOrCrushesACaughtPlayerForThreeOrFive) {
    const struct {
        int WallColumn;
        float Vx;
        bool PlayerCaught;
        ArmouredGunner::ArmouredGunnerState State;
        float RecoilVx;
        int Damage;
    } cases[] = {
        {11, -6.0f, false, ArmouredGunner::ArmouredGunnerState::Dazed, 4.0f, 0},
        {18, 6.0f, false, ArmouredGunner::ArmouredGunnerState::Dazed, -4.0f, 0},
        {11, -6.0f, true, ArmouredGunner::ArmouredGunnerState::Recovering, 4.0f, 3},
        {18, 6.0f, true, ArmouredGunner::ArmouredGunnerState::Recovering, -4.0f, 5},
    };
    for (const auto& k : cases) {
        level->Collision = CollisionGrid(Rows, Columns);
        level->Foes.clear();
        auto gunner = Gunner(960.0f);
        for (int r = 10; r < 14; ++r) Cell(r, k.WallColumn, collision::FoeWall);
        gunner->State = ArmouredGunner::ArmouredGunnerState::Firing;
        // Keeps the volley from starting, so the update shows only the collision.
        gunner->RestFrames = 1000;
        // The gunner is then placed with its lower box 2 units short of the wall face, so a speed
        // of 6 is enough to hit it in a single update.
        gunner->Velocity.X = k.Vx;
        // Its lower box spans x - 60 .. x + 60; the wall cells lie 0 and 96 units beyond it.
        gunner->Position.X = k.WallColumn == 11 ? 768.0f + 60.0f + 2.0f : 1152.0f - 60.0f - 2.0f;
        player = std::make_shared<Player>();
        // The test's own pointer and MainGame's must name the same new player. Otherwise the
        // damage would land on one player and be read from another.
        MainGame::PlayerInstance = player;
        player->Position = k.PlayerCaught ? fw::Vector2(gunner->Position.X - 32.0f, 800.0f) : fw::Vector2(64.0f, 64.0f);
        const int health = player->Health;
        gunner->Update(Time());
        EXPECT_EQ(gunner->State, k.State) << k.WallColumn << k.PlayerCaught;
        EXPECT_FLOAT_EQ(gunner->Velocity.X, k.RecoilVx);
        EXPECT_EQ(health - player->Health, k.Damage) << k.WallColumn << k.PlayerCaught;
        const fw::Rectangle box = gunner->LowerBox();
        // With the wall on the left the box must start at 788, and with it on the right the box
        // must end at 1132.
        EXPECT_EQ(k.WallColumn == 11 ? box.X - 768 : 1152 - (box.X + box.Width), 20);  // 20 clear of the wall
    }
}

// The gunner is built directly because Gunner() would lay solid cells over the row under test. It
// starts at its normal standing height, so one update is enough to show that the floor does not
// carry it.
TEST_F(GunnerTest, FoeWallStopsItSidewaysButDoesNotHoldItUp) {
    level->Collision = CollisionGrid(Rows, Columns);
    for (int c = 0; c < Columns; ++c) Cell(14, c, collision::FoeWall);
    ArmouredGunner gunner({960.0f, 820.0f});
    gunner.Update(Time());
    EXPECT_FALSE(gunner.OnGround);
    EXPECT_GT(gunner.Position.Y, 820.0f);
}

// The drops are random, so the test repeats eight times and checks limits instead of exact
// pickups.
TEST_F(GunnerTest, ExplosionKillsItInAnyStateIntoTenPiecesAndAtMostFourSmallPickups) {
    for (int trial = 0; trial < 8; ++trial) {
        ClearLiveLists();
        level->Foes.clear();
        auto gunner = Gunner();
        gunner->OnAreaHit();
        gunner->Update(Time());
        EXPECT_FALSE(gunner->Alive);
        ASSERT_EQ(MainGame::Debris.size(), 10u);
        for (size_t i = 0; i < 10; ++i) {
            const TumblingDebris& piece = *MainGame::Debris[i];
            EXPECT_EQ(piece.Kind, 60 + static_cast<int>(i));
            EXPECT_EQ(piece.Position, gunner->Position);
            EXPECT_GE(piece.Velocity.Y, -4.0f);
            // The small allowance covers rounding, as a tenth such as 3.1 has no exact float
            // value.
            EXPECT_LE(piece.Velocity.Y, -3.1f + 1e-5f);
        }
        EXPECT_EQ(MainGame::Debris[9]->Width, 56);
        EXPECT_EQ(MainGame::Debris[9]->Height, 12);
        EXPECT_LE(MainGame::Pickups.size(), 4u);
        for (const auto& p : MainGame::Pickups) EXPECT_GE(p->SizeClass, 1);
    }
}

// Sides 1 to 4 each cut off one half of one axis, and other values such as 0 and 7 leave both axes
// free. Speeds are drawn in tenths and then widened to at least 1 in size, so a component is
// either 0 or no slower than 1.
TEST_F(GunnerTest, DebrisBurstThrowsTwentyFlecksAwayFromTheStruckSideNeverSlowerThanOne) {
    const struct {
        int Side;
        float MinX, MaxX, MinY, MaxY;  // the tenths drawn, as speeds
    } cases[] = {
        {1, -3.0f, 2.9f, 0.0f, 2.9f}, {2, -3.0f, -0.1f, -3.0f, 2.9f}, {3, -3.0f, 2.9f, -3.0f, -0.1f},
        {4, 0.0f, 2.9f, -3.0f, 2.9f}, {0, -3.0f, 2.9f, -3.0f, 2.9f},  {7, -3.0f, 2.9f, -3.0f, 2.9f},
    };
    auto gunner = Gunner();
    const std::vector<fw::Color> colours = {fw::Color::Blue(), fw::Color::Black(), fw::Color::Gray(),
                                            fw::Color::White(), fw::Color(173, 216, 230)};
    for (const auto& c : cases) {
        // Twenty seeds of twenty flecks give 400 samples a side, and fixed seeds make a failure
        // repeatable.
        for (int seed = 1; seed <= 20; ++seed) {
            MainGame::Particles.clear();
            MainGame::SharedRandom.Seed(seed);
            gunner->DebrisBurst(c.Side, {300.0f, 200.0f});
            ASSERT_EQ(MainGame::Particles.size(), 20u);
            for (const auto& p : MainGame::Particles) {
                const fw::Vector2 v = p->Velocity;
                for (float part : {v.X, v.Y}) EXPECT_FALSE(part != 0.0f && part > -1.0f && part < 1.0f) << part;
                // Rounded out to 1 at the slow end, so -1..1 lies within every range's reach.
                EXPECT_GE(v.X, std::min(c.MinX, -1.0f * (c.MinX < 0.0f))) << c.Side;
                EXPECT_LE(v.X, std::max(c.MaxX, 1.0f * (c.MaxX > 0.0f))) << c.Side;
                EXPECT_GE(v.Y, std::min(c.MinY, -1.0f * (c.MinY < 0.0f))) << c.Side;
                EXPECT_LE(v.Y, std::max(c.MaxY, 1.0f * (c.MaxY > 0.0f))) << c.Side;
                EXPECT_EQ(p->Position, fw::Vector2(300.0f, 200.0f));
                EXPECT_EQ(p->Kind, kind::KindParticleFleck);
                EXPECT_EQ(p->Rate, 2);
                EXPECT_GE(p->Fade, 100.0f);
                EXPECT_LT(p->Fade, 200.0f);
                EXPECT_GE(p->Depth, 80.0f);
                EXPECT_LT(p->Depth, 83.0f);
                fw::Color tint = p->Tint;
                // Alpha is levelled first because the list holds opaque colours and the comparison
                // covers all channels.
                tint.A = 255;
                EXPECT_NE(std::find(colours.begin(), colours.end(), tint), colours.end());
            }
        }
    }
    // The draws of one fleck, in order: x, y, colour, alpha, depth and its fraction.
    MainGame::Particles.clear();
    MainGame::SharedRandom.Seed(5);
    // A second generator with the same seed replays the draws. They must be taken in the same
    // order and with the same bounds as the burst takes them, since one extra or swapped draw
    // shifts all that follow.
    fw::Random expect(5);
    const float x = static_cast<float>(expect.Next(0, 30)) / 10.0f;
    const float y = static_cast<float>(expect.Next(-30, 30)) / 10.0f;
    const int colour = expect.Next(0, 5);
    const int alpha = expect.Next(100, 200);
    const int whole = expect.Next(80, 83);
    const int fraction = expect.Next(1000);
    gunner->DebrisBurst(4, {0.0f, 0.0f});
    const Particle& first = *MainGame::Particles.front();
    // Turns -0.4 into -1 and 0.7 into 1, and leaves 0 and 2.3 as they are.
    auto rounded = [](float v) { return v > -1.0f && v < 0.0f ? -1.0f : v > 0.0f && v < 1.0f ? 1.0f : v; };
    EXPECT_FLOAT_EQ(first.Velocity.X, rounded(x));
    EXPECT_FLOAT_EQ(first.Velocity.Y, rounded(y));
    // Red and blue together already tell the five colours apart.
    EXPECT_EQ(first.Tint.R, colours[static_cast<size_t>(colour)].R);
    EXPECT_EQ(first.Tint.B, colours[static_cast<size_t>(colour)].B);
    EXPECT_FLOAT_EQ(first.Fade, static_cast<float>(alpha));
    // A whole part of 81 with a fraction of 250 gives a depth of 81.25.
    EXPECT_FLOAT_EQ(first.Depth, static_cast<float>(whole) + static_cast<float>(fraction) / 1000.0f);
}

// At 90 units above the gunner's centre the player overlaps nothing harmful. Level with the centre
// the same x costs 2 health.
TEST_F(GunnerTest, OnlyItsLowerBoxTouchesThePlayer) {
    auto gunner = Gunner();
    const int health = player->Health;
    player->Position = {gunner->Position.X - 32.0f, gunner->Position.Y - 90.0f};  // level with its shoulders
    gunner->TouchPlayer();
    EXPECT_EQ(player->Health, health);
    player->Position.Y = gunner->Position.Y;
    gunner->TouchPlayer();
    EXPECT_EQ(player->Health, health - 2);
}

}  // namespace
}  // namespace game::test
