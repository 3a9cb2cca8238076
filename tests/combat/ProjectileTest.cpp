/*
 * Pins down what a shot does in one step, using a bare Projectile subclass that logs its wall
 * reactions. A test puts objects, foes or solid cells into the room through the fixture, then runs
 * a whole Update or calls a single stage such as HitTiles, HitPlayer or HitObjectsB. Update moves
 * the shot first and then tests the new position, so expected values are start plus velocity.
 * Outcomes are read from the shot, from the things it met and from the MainGame lists of effects,
 * particles, debris, pickups and cues. Those lists are shared, so loops clear what they are about
 * to count.
 */
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "combat/BurstEffect.h"
#include "combat/ImpactEffect.h"
#include "combat/Particle.h"
#include "combat/Pickup.h"
#include "combat/Projectile.h"
#include "combat/ShotTestSupport.h"
#include "combat/TumblingDebris.h"
#include "level/CollisionValues.h"
#include "names/CueNames.h"
#include "objects/features/DeadlyPool.h"
#include "objects/features/Decoration.h"
#include "objects/features/LoopingProp.h"
#include "objects/features/TouchHazard.h"
#include "objects/structures/ArrowBlock.h"
#include "objects/structures/CarryPlatform.h"
#include "objects/structures/HitBreakBlock.h"
#include "objects/structures/ProjectileDeflector.h"
#include "objects/structures/ProximityGate.h"
#include "objects/structures/ShatterBlock.h"
#include "objects/structures/ShootableBreakable.h"

namespace game {
namespace {

using test::RecordingObject;
using test::StandInFoe;

// A plain shot: the stock update and the base reactions, plus a count of its wall reactions.
class PlainShot : public Projectile {
public:
    PlainShot(fw::Vector2 position, fw::Vector2 velocity) {
        Position = position;
        Velocity = velocity;
    }
    // Logs the cell, then forwards to the base reaction, which is what ends the shot; without the
    // forward the Alive checks would fail.
    void OnHitWall(int column, int row) override {
        Walls.push_back({column, row});
        Projectile::OnHitWall(column, row);
    }
    bool BreaksBlocksAtOnce() const override { return Heavy; }
    bool ShattersBlocks() const override { return Shatters; }
    // Cells in the order they were reported, X being the column and Y the row. The fixture's Cell
    // helper takes the row first, so Cell(1, 0) shows up here as (0, 1).
    std::vector<fw::Point> Walls;
    // Plain switches that a test may set after construction; a block reads them through the
    // overrides above at the moment of the hit.
    bool Heavy = false;
    bool Shatters = false;
};

class ProjectileTest : public test::ShotTest {
protected:
    // The shot is also put in MainGame::Projectiles, which shares ownership with the returned
    // pointer. With the default zero velocity an Update tests it exactly where it was placed.
    std::shared_ptr<PlainShot> Shot(fw::Vector2 position, fw::Vector2 velocity = {0.0f, 0.0f}) {
        return AddShot(std::make_shared<PlainShot>(position, velocity));
    }
};

// Y grows down the screen, so up is (0, -1) and a quarter turn clockwise is (1, 0).
TEST_F(ProjectileTest, AngleToVectorPointsUpAtZeroAndTurnsClockwise) {
    const fw::Vector2 up = Projectile::AngleToVector(0.0f);
    const fw::Vector2 right = Projectile::AngleToVector(std::numbers::pi_v<float> / 2.0f);
    EXPECT_NEAR(up.X, 0.0f, 1e-6f);
    EXPECT_NEAR(up.Y, -1.0f, 1e-6f);
    EXPECT_NEAR(right.X, 1.0f, 1e-6f);
    EXPECT_NEAR(right.Y, 0.0f, 1e-6f);
    // The samples stay between -pi and pi because a direction cannot tell an angle from the same
    // angle plus a full turn.
    for (float a : {-3.1f, -1.0f, 0.0f, 0.5f, 2.0f, 3.1f})
        EXPECT_NEAR(Projectile::VectorToAngle(Projectile::AngleToVector(a)), a, 1e-5f) << a;
}

TEST_F(ProjectileTest, FarCullKillsOneUnitPastTheMarginButTheTilesAreStillTested) {
    // Moving along x = view.X - 200 it lives; one unit further out it dies.
    auto along = Shot({-190.0f, 300.0f}, {-10.0f, 0.0f});
    // The cull judges the moved position: -190 - 10 = -200 is still on the margin, while -191 - 10
    // = -201 is past it.
    along->Update(Time());
    EXPECT_TRUE(along->Alive);
    auto beyond = Shot({-191.0f, 300.0f}, {-10.0f, 0.0f});
    beyond->Update(Time());
    EXPECT_FALSE(beyond->Alive);
    // Culled far outside the view, a shot over a solid cell still meets the wall in that update.
    Cell(1, 0, collision::Solid);
    // The left limit becomes 600 - 200 = 400, so the shot at x 10 is far outside. The one logged
    // wall shows that the tile test ran in the same update.
    camera->View = fw::Rectangle(600, 0, 680, 768);
    auto walled = Shot({10.0f, 100.0f});
    walled->Update(Time());
    EXPECT_FALSE(walled->Alive);
    ASSERT_EQ(walled->Walls.size(), 1u);
    EXPECT_EQ(walled->Walls[0], fw::Point(0, 1));
}

TEST_F(ProjectileTest, OnlyTheInnerBandRunsTheObjectScanAndTheFoeTest) {
    // The band starts 100 inside the view's sides, so x 100 is tested and 99 is not; on the right
    // 1280 - 100 = 1180 leaves 1181 out. The bottom has no such inset, and y 768 itself counts.
    const struct {
        const char* Name;
        fw::Vector2 At;
        bool Tested;
    } cases[] = {
        {"middle", {640.0f, 300.0f}, true},          {"left band", {99.0f, 300.0f}, false},
        {"left band edge", {100.0f, 300.0f}, true},  {"right band", {1181.0f, 300.0f}, false},
        {"below the view", {640.0f, 800.0f}, false}, {"bottom edge", {640.0f, 768.0f}, true},
    };
    for (const auto& c : cases) {
        level->Objects.clear();
        level->Foes.clear();
        // The object is placed by its top left corner and the foe by its centre, so the object is
        // shifted by half its size to centre both on the shot.
        auto& object = AddObject(std::make_shared<RecordingObject>(c.At - fw::Vector2(4.0f, 4.0f), fw::Vector2(8, 8)));
        auto& foe = AddFoe(std::make_shared<StandInFoe>(c.At, fw::Vector2(8, 8)));
        auto shot = Shot(c.At);
        shot->Update(Time());
        EXPECT_EQ(object.Met, c.Tested ? 1 : 0) << c.Name;
        EXPECT_EQ(foe.Hits, c.Tested ? 1 : 0) << c.Name;
    }
}

TEST_F(ProjectileTest, AShotKilledByAnObjectStillHitsAFoeAndTheScanStopsWhereAReactionSaysSo) {
    // The pool kills the shot and the scan goes on; the foe is hit all the same.
    AddObject(std::make_shared<DeadlyPool>(fw::Vector2(600.0f, 280.0f))).Size = {64.0f, 64.0f};
    // List order matters here: pool, stopper, after. The pool kills the shot but lets the scan
    // continue, and the stopper's answer then keeps it from the last object.
    auto& stopper =
        AddObject(std::make_shared<RecordingObject>(fw::Vector2(600, 280), fw::Vector2(64, 64), ShotScan::Stop));
    auto& after = AddObject(std::make_shared<RecordingObject>(fw::Vector2(600, 280), fw::Vector2(64, 64)));
    auto& foe = AddFoe(std::make_shared<StandInFoe>(fw::Vector2(640, 300), fw::Vector2(64, 64)));
    // Its box spans x 618 to 682 and y 278 to 342, so it holds the moved shot at (640, 300) just
    // as the first foe's box does.
    auto& second = AddFoe(std::make_shared<StandInFoe>(fw::Vector2(650, 310), fw::Vector2(64, 64)));
    auto shot = Shot({630.0f, 300.0f}, {10.0f, 0.0f});
    shot->Update(Time());
    EXPECT_EQ(stopper.Met, 1);
    EXPECT_EQ(after.Met, 0);
    EXPECT_EQ(foe.Hits, 1);
    EXPECT_EQ(second.Hits, 1);  // two foes on one shot are both hit
    EXPECT_FALSE(shot->Alive);
}

TEST_F(ProjectileTest, TheTrimmedFoeIsMetOnlyBelowItsTopAndInsideItsSides) {
    // The untrimmed box would be x 540 to 740 and y 300 to 500. Trimming takes 32 off both sides
    // and 56 off the top and leaves the bottom alone.
    class TrimmedFoe : public StandInFoe {
    public:
        using StandInFoe::StandInFoe;
        bool TrimmedHitBox() const override { return true; }
    };
    // A 200 x 200 foe centred at (640, 400): its box is (572, 356, 136, 144).
    const struct {
        // The cases fit a shot reaching 16 from its centre: 557 + 16 = 573 crosses the left side
        // at 572, while 555 + 16 = 571 falls short. On the right, 723 - 16 = 707 is inside 708 and
        // 725 - 16 = 709 is not.
        fw::Vector2 At;
        bool Hit;
    } cases[] = {{{640.0f, 330.0f}, false}, {{640.0f, 341.0f}, true}, {{555.0f, 420.0f}, false},
                 {{557.0f, 420.0f}, true},  {{723.0f, 420.0f}, true}, {{725.0f, 420.0f}, false}};
    for (const auto& c : cases) {
        level->Foes.clear();
        auto& foe = AddFoe(std::make_shared<TrimmedFoe>(fw::Vector2(640, 400), fw::Vector2(200, 200)));
        // Calling the stage directly keeps movement, the cull and the inner band out of the
        // result.
        Shot(c.At)->HitNamedObjects();
        EXPECT_EQ(foe.Hits, c.Hit ? 1 : 0) << c.At.X << "," << c.At.Y;
    }
}

TEST_F(ProjectileTest, TilesAreLookedForOnlyLeftOfAndAboveTheShotsCell) {
    Cell(4, 10, collision::Solid);  // x 640..704, y 256..320
    Cell(4, 9, collision::OneWay);
    Cell(3, 9, collision::Ladder);
    // 2 units left of the cell, moving right: its box overlaps the cell but the cell is not looked at.
    auto before = Shot({638.0f, 290.0f}, {10.0f, 0.0f});
    // The centre lies in column 9, since 638 / 64 rounds down to 9, so column 10 is to its right
    // and is skipped. At x 641 the centre is in column 10 itself and the cell is found.
    before->HitTiles();
    EXPECT_TRUE(before->Alive);
    auto inside = Shot({641.0f, 290.0f}, {10.0f, 0.0f});
    inside->HitTiles();
    EXPECT_FALSE(inside->Alive);
    ASSERT_EQ(inside->Walls.size(), 1u);
    EXPECT_EQ(inside->Walls[0], fw::Point(10, 4));
    // One-way, ladder and the other values never stop a shot.
    auto over = Shot({620.0f, 260.0f}, {10.0f, 0.0f});
    over->HitTiles();
    EXPECT_TRUE(over->Alive);
}

TEST_F(ProjectileTest, TheWallImpactLandsOnTheFaceTheShotStruck) {
    // The larger velocity component picks the face, and a tie goes sideways. The struck face sets
    // one coordinate and the shot keeps the other: moving down, y becomes the cell's top at 256
    // and x stays 650.
    const struct {
        const char* Name;
        fw::Vector2 Velocity;
        fw::Vector2 Point;
        int Side;
    } cases[] = {
        {"down", {1.0f, 5.0f}, {650.0f, 256.0f}, Projectile::SideTop},
        {"up", {1.0f, -5.0f}, {650.0f, 320.0f}, Projectile::SideBottom},
        {"right", {5.0f, 1.0f}, {640.0f, 290.0f}, Projectile::SideLeft},
        {"left", {-5.0f, 1.0f}, {704.0f, 290.0f}, Projectile::SideRight},
        {"diagonal counts as sideways", {-5.0f, 5.0f}, {704.0f, 290.0f}, Projectile::SideRight},
        {"standing still: the right face", {0.0f, 0.0f}, {704.0f, 290.0f}, Projectile::SideRight},
    };
    for (const auto& c : cases) {
        MainGame::TimedEffects.clear();
        MainGame::Particles.clear();
        auto shot = Shot({650.0f, 290.0f}, c.Velocity);
        // The qualified call skips the logging override and runs the base reaction alone. No
        // update has run, so the velocity only chooses the face.
        shot->Projectile::OnHitWall(10, 4);
        ASSERT_EQ(MainGame::TimedEffects.size(), 1u) << c.Name;
        EXPECT_EQ(MainGame::TimedEffects[0]->Position, c.Point) << c.Name;
        ASSERT_EQ(MainGame::Particles.size(), 10u) << c.Name;
        // The flecks fly away from the face (or anywhere when it names none).
        for (const auto& p : MainGame::Particles) {
            if (c.Side == Projectile::SideTop) {
                EXPECT_LT(p->Velocity.Y, 0.0f) << c.Name;
            }
            if (c.Side == Projectile::SideBottom) {
                EXPECT_GE(p->Velocity.Y, 0.0f) << c.Name;
            }
            if (c.Side == Projectile::SideLeft) {
                EXPECT_LT(p->Velocity.X, 0.0f) << c.Name;
            }
            if (c.Side == Projectile::SideRight) {
                EXPECT_GE(p->Velocity.X, 0.0f) << c.Name;
            }
            EXPECT_EQ(p->Position, c.Point);
        }
        EXPECT_FALSE(shot->Alive);
        EXPECT_EQ(shot->Position, fw::Vector2(650.0f, 290.0f));  // the shot itself is not moved
    }
    EXPECT_TRUE(Played(cue::CueShotWall));
}

TEST_F(ProjectileTest, ImpactsInTheFirstRowOrColumnAndTheMarkersLeaveNoFlashOrFlecks) {
    // A column or row of zero or less still ends the shot and plays the cue, but it gives no face
    // to place an impact on.
    for (fw::Point cell :
         {fw::Point(0, 3), fw::Point(3, 0), fw::Point(0, 0), fw::Point(-1, -1), fw::Point(-100, -100)}) {
        // Cleared on every turn so that the cue found below was played for this cell and not for
        // an earlier one.
        MainGame::RecentCueNames.clear();
        auto shot = Shot({300.0f, 300.0f}, {5.0f, 0.0f});
        shot->Projectile::OnHitWall(cell.X, cell.Y);
        EXPECT_FALSE(shot->Alive);
        EXPECT_TRUE(Played(cue::CueShotWall));
    }
    // Checked once after the loop: nothing is cleared in between, so an effect left by any of the
    // five cells would still be here.
    EXPECT_TRUE(MainGame::TimedEffects.empty());
    EXPECT_TRUE(MainGame::Particles.empty());
}

TEST_F(ProjectileTest, ACornerGivesTwoWallReactionsAndAClosedGateOneMore) {
    Cell(3, 10, collision::Solid);
    Cell(4, 10, collision::Solid);
    auto& gate = AddObject(std::make_shared<ProximityGate>(fw::Vector2(620.0f, 200.0f)));
    gate.Size = {64.0f, 192.0f};
    // The centre is in row 4, only 2 below the edge at y 256, so the box also overlaps the cell in
    // row 3. The upper cell is reported first, and the shot's death there does not end the stage.
    auto shot = Shot({645.0f, 258.0f}, {5.0f, 0.0f});
    shot->HitTiles();
    ASSERT_EQ(shot->Walls.size(), 3u);
    EXPECT_EQ(shot->Walls[0], fw::Point(10, 3));
    EXPECT_EQ(shot->Walls[1], fw::Point(10, 4));
    EXPECT_EQ(shot->Walls[2], fw::Point(0, 0));
    // There are three reactions but two flashes, because the gate reports cell (0, 0), which
    // leaves none.
    EXPECT_EQ(MainGame::TimedEffects.size(), 2u);
    // An open gate lets shots through.
    gate.Closed = false;
    // At y 380 the shot is within the gate's box, which ends at 392, but well below the solid
    // cells, which end at 320. Only the gate could have stopped it.
    auto passing = Shot({650.0f, 380.0f}, {5.0f, 0.0f});
    passing->HitTiles();
    EXPECT_TRUE(passing->Walls.empty());
}

TEST_F(ProjectileTest, ThePlayerIsHurtWithAKnockBackFromTheShotsSideways) {
    // A shot moving sideways pushes the player its own way: (-10, -12) * 0.8 = (-8, -9.6). One
    // with no sideways speed leaves him his default push instead.
    const struct {
        fw::Vector2 Velocity;
        fw::Vector2 Knock;  // as the player takes it: 0.8 of the shot's push, or his default push
    } cases[] = {{{-3.0f, 0.0f}, fw::Vector2(-10.0f, -12.0f) * 0.8f},
                 {{3.0f, 5.0f}, fw::Vector2(10.0f, -12.0f) * 0.8f},
                 {{0.0f, 9.0f}, {-6.0f, -8.0f}}};
    for (const auto& c : cases) {
        // The previous turn's hit changed these, so they are put back before the next; 15 less the
        // damage of 3 gives the 12 expected below.
        player->Health = 15;
        player->Invulnerable = 0;
        player->Facing = 1;
        auto shot = Shot(player->Position + fw::Vector2(32.0f, 32.0f), c.Velocity);
        shot->Damage = 3;
        shot->HitPlayer();
        EXPECT_FALSE(shot->Alive);
        // The hit ends the shot through its own wall reaction, with PlayerCell as both column and
        // row instead of a real cell.
        ASSERT_EQ(shot->Walls.size(), 1u);
        EXPECT_EQ(shot->Walls[0], fw::Point(Projectile::PlayerCell, Projectile::PlayerCell));
        EXPECT_EQ(player->Health, 12);
        EXPECT_EQ(player->Velocity, c.Knock);
    }
}

// This cull has no margin, unlike the one in Update: x -1 already dies, while a shot exactly on
// the view's corner lives.
TEST_F(ProjectileTest, TheCullWithThePlayerTestCullsButADeadPlayerIsNeverHurt) {
    player->Health = 0;
    auto outside = Shot(fw::Vector2(-1.0f, 300.0f));
    outside->CullAndHitPlayer();
    EXPECT_FALSE(outside->Alive);
    auto onHim = Shot(player->Position + fw::Vector2(32.0f, 32.0f));
    onHim->CullAndHitPlayer();
    EXPECT_TRUE(onHim->Alive);
    EXPECT_EQ(player->Health, 0);
    // The edge itself is inside.
    player->Health = 10;
    auto edge = Shot(fw::Vector2(1280.0f, 768.0f));
    edge->CullAndHitPlayer();
    EXPECT_TRUE(edge->Alive);
}

TEST_F(ProjectileTest, ARidingPlayerIsMetOnTheVehiclesLargerBox) {
    player->Riding = true;
    // The point is 30 left of the player's Position and 100 below it, and with Riding set that
    // counts as contact.
    auto shot = Shot(player->Position + fw::Vector2(-30.0f, 100.0f));
    shot->HitPlayer();
    EXPECT_FALSE(shot->Alive);
}

TEST_F(ProjectileTest, HitCountingBlocksCountOrdinaryShotsAndTakeHeavyOnesAtOnce) {
    auto& block = AddObject(std::make_shared<HitBreakBlock>(fw::Vector2(640.0f, 256.0f)));
    auto shot = Shot({645.0f, 300.0f});
    shot->HitObjectsB();
    // Frame doubles as the hit count. The block reports its own cell to the shot, 640 / 64 = 10
    // and 256 / 64 = 4.
    EXPECT_EQ(block.Frame, 1);
    ASSERT_EQ(shot->Walls.size(), 1u);
    EXPECT_EQ(shot->Walls[0], fw::Point(10, 4));
    auto heavy = Shot({645.0f, 300.0f});
    heavy->Heavy = true;
    // A heavy shot only moves the block to its breaking frame; the pieces and the cue come from
    // the block's own Update.
    heavy->HitObjectsB();
    EXPECT_EQ(block.Frame, Projectile::BlockBreakFrame);
    // Its own update breaks it into ten pieces, once, and records it.
    block.Update(Time());
    EXPECT_FALSE(block.Alive);
    EXPECT_EQ(MainGame::Debris.size(), 10u);
    EXPECT_TRUE(Played(cue::CueBlockBreak));
    // The broken block is still in the level's list, so this shows that a dead block is passed
    // over.
    auto late = Shot({645.0f, 300.0f});
    late->HitObjectsB();
    EXPECT_TRUE(late->Walls.empty());
}

TEST_F(ProjectileTest, FourOrdinaryShotsBreakAHitCountingBlockOnTheFrameAfterTheFourth) {
    auto& block = AddObject(std::make_shared<HitBreakBlock>(fw::Vector2(640.0f, 256.0f)));
    for (int n = 1; n <= 4; ++n) {
        // The block updates before the shot in every turn, so the fourth hit is not acted on until
        // the extra Update after the loop.
        block.Update(Time());
        EXPECT_TRUE(block.Alive) << n;
        // The shot starts left of the block and its move takes it to x 645, inside the block,
        // before the objects are tested.
        Shot({625.0f, 290.0f}, {20.0f, 0.0f})->Update(Time());
        EXPECT_EQ(block.Frame, n);
    }
    block.Update(Time());
    EXPECT_FALSE(block.Alive);
}

TEST_F(ProjectileTest, AnArmedHazardAndALootPropBothReactToOneShot) {
    // Both objects lie under the same shot, so the prop can react only if the scan continues after
    // the hazard has ended the shot.
    auto& hazard = AddObject(std::make_shared<TouchHazard>(fw::Vector2(600.0f, 260.0f)));
    auto& prop = AddObject(std::make_shared<LoopingProp>(fw::Vector2(600.0f, 260.0f)));
    prop.Size = {64.0f, 64.0f};
    auto shot = Shot({630.0f, 290.0f});
    shot->Update(Time());
    EXPECT_FALSE(shot->Alive);
    EXPECT_EQ(hazard.State, TouchHazard::Spent);
    EXPECT_FALSE(prop.Alive);
    ASSERT_EQ(MainGame::Pickups.size(), 3u);
    for (const auto& p : MainGame::Pickups) EXPECT_NE(p->SizeClass, 0);
    EXPECT_EQ(MainGame::Debris.size(), 3u);
    EXPECT_TRUE(Played(cue::CueHazardBurst));
    EXPECT_TRUE(Played(cue::CueLootBreak));
    int bursts = 0;
    // TimedEffects can hold other effects too; the cast gives null for those, so only bursts are
    // counted.
    for (const auto& e : MainGame::TimedEffects) bursts += dynamic_cast<BurstEffect*>(e.get()) ? 1 : 0;
    EXPECT_EQ(bursts, 1);
    // Spent, the hazard no longer reacts; broken, the prop drops nothing more.
    auto second = Shot({630.0f, 290.0f});
    second->Update(Time());
    EXPECT_TRUE(second->Alive);
    EXPECT_EQ(MainGame::Pickups.size(), 3u);
}

TEST_F(ProjectileTest, ADeflectorStopsTheScanBeforeABreakableLaterInTheList) {
    AddObject(std::make_shared<ProjectileDeflector>(fw::Vector2(600.0f, 260.0f))).Size = {64.0f, 64.0f};
    AddObject(std::make_shared<ShootableBreakable>(fw::Vector2(600.0f, 260.0f))).Size = {64.0f, 64.0f};
    // Last in the list and overlapping the shot, so a count of zero means the scan ended before it
    // was reached.
    auto& later = AddObject(std::make_shared<RecordingObject>(fw::Vector2(600, 260), fw::Vector2(64, 64)));
    Shot({630.0f, 290.0f})->Update(Time());
    EXPECT_EQ(later.Met, 0);
}

TEST_F(ProjectileTest, AShatterBlockStopsEveryShotAndOnlyADroppedShotShattersIt) {
    auto& block = AddObject(std::make_shared<ShatterBlock>(fw::Vector2(600.0f, 260.0f)));
    // Listed behind the block to show that the block ends the scan as well as the shot.
    auto& later = AddObject(std::make_shared<RecordingObject>(fw::Vector2(600, 260), fw::Vector2(64, 64)));
    auto plain = Shot({630.0f, 290.0f});
    plain->Update(Time());
    EXPECT_FALSE(plain->Alive);
    EXPECT_TRUE(block.Alive);
    EXPECT_EQ(later.Met, 0);
    auto dropped = Shot({630.0f, 290.0f});
    dropped->Shatters = true;
    dropped->Update(Time());
    EXPECT_FALSE(block.Alive);
}

TEST_F(ProjectileTest, ACarryPlatformAtItsWidestStillTakesTheShotAndKeepsItsRiderInPlace) {
    // A narrow platform grows by 32, from 16 to 48. Growing left moves its Position from 400 to
    // 368 and the rider from 500 to 468; growing right leaves Position alone and moves the rider
    // to 532. At width 256 nothing moves.
    const struct {
        float Direction;
        float Width;
        float X;
        float RiderX;
    } cases[] = {{-1.0f, 256.0f, 400.0f, 500.0f}, {-1.0f, 16.0f, 368.0f, 468.0f}, {1.0f, 16.0f, 400.0f, 532.0f}};
    for (const auto& c : cases) {
        level->Objects.clear();
        auto& platform = AddObject(std::make_shared<CarryPlatform>(fw::Vector2(400.0f, 400.0f)));
        // The shot strikes this trigger, which stands well away from the platform's own body at
        // (400, 400).
        platform.TriggerPoint = {640.0f, 300.0f};
        platform.Parameter.X = c.Direction;
        platform.Size = {c.Width == 256.0f ? 256.0f : 16.0f, 16.0f};
        platform.StandTimer = 1;
        player->Position = {500.0f, 336.0f};
        auto shot = Shot({650.0f, 300.0f});
        shot->Update(Time());
        EXPECT_FALSE(shot->Alive);
        EXPECT_EQ(platform.Size.X, c.Width == 256.0f ? 256.0f : 48.0f);
        EXPECT_EQ(platform.Position.X, c.X);
        EXPECT_EQ(player->Position.X, c.RiderX);
        EXPECT_EQ(platform.Frame, 5);
        EXPECT_EQ(platform.Trigger.Frame, 6);
    }
}

TEST_F(ProjectileTest, AStruckDecorationBlocksTheArrowBlocksOnceAndThenOnlyStopsShots) {
    auto& arrow = AddObject(std::make_shared<ArrowBlock>(fw::Vector2(100.0f, 100.0f)));
    arrow.Size = {64.0f, 64.0f};
    // The arrow block is nowhere near the shot, so its change to Blocked and -1 can come only
    // through the struck decoration.
    arrow.MoveCounter = 0;
    auto& decoration = AddObject(std::make_shared<Decoration>(fw::Vector2(600.0f, 260.0f)));
    decoration.Size = {64.0f, 64.0f};
    auto shot = Shot({630.0f, 290.0f});
    shot->Update(Time());
    EXPECT_FALSE(shot->Alive);
    EXPECT_EQ(decoration.Frame, Decoration::StruckFrame);
    EXPECT_TRUE(arrow.Blocked);
    EXPECT_EQ(arrow.MoveCounter, -1);
    // A frame set by hand reveals a repeat: a second full reaction would put StruckFrame back.
    decoration.Frame = 3;
    Shot({630.0f, 290.0f})->Update(Time());
    EXPECT_EQ(decoration.Frame, 3);
}

TEST_F(ProjectileTest, AWaitingArrowBlockIsStartedByAShotUnlessItIsBlocked) {
    auto& arrow = AddObject(std::make_shared<ArrowBlock>(fw::Vector2(600.0f, 260.0f)));
    arrow.Size = {64.0f, 64.0f};
    auto shot = Shot({630.0f, 290.0f});
    shot->Update(Time());
    EXPECT_EQ(arrow.MoveCounter, 0);
    EXPECT_EQ(arrow.Frame, ArrowBlock::StruckFrame);
    EXPECT_FALSE(shot->Alive);
    // Once blocked, it no longer stops shots, so the next one survives in the same spot.
    arrow.Blocked = true;
    auto passing = Shot({630.0f, 290.0f});
    passing->Update(Time());
    EXPECT_TRUE(passing->Alive);
}

}  // namespace
}  // namespace game
