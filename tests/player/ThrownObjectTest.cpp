// The bouncing bombs on a fixture room: a floor along row 8 (y 512), walls where a case puts them.
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "combat/BurstEffect.h"
#include "combat/DropEffect.h"
#include "combat/FoeBullet.h"
#include "combat/ShatterEffect.h"
#include "combat/ShotTestSupport.h"
#include "enemies/bosses/ChainedMaw.h"
#include "level/CollisionValues.h"
#include "names/CueNames.h"
#include "objects/features/DeadlyPool.h"
#include "objects/structures/HitBreakBlock.h"
#include "objects/structures/ShatterBlock.h"
#include "objects/structures/ShootableBreakable.h"
#include "player/FlyerBomb.h"
#include "player/GateBossBomb.h"
#include "player/HangingBomberBomb.h"
#include "player/HiveMotherBomb.h"
#include "player/HoppingGunnerBomb.h"
#include "player/LauncherGrenade.h"
#include "player/PlayerBomb.h"

namespace game {
namespace {

using test::StandInFoe;

// Lays the floor on top of what ShotTest sets up and gives the tests three helpers: one throws a
// bomb, one counts the live effects of a type, one runs a bomb until it settles or dies. Tests
// drive a bomb by its own Update or HitTiles, so other bombs in the list stand still meanwhile.
class ThrownObjectTest : public test::ShotTest {
protected:
    void SetUp() override {
        ShotTest::SetUp();
        // Cells are 64 units square, so row 8 starts at y 512 and its 20 cells reach x 1280.
        for (int c = 0; c < 20; ++c) Cell(8, c, collision::Solid);
    }
    // The bomb goes into the game's live list and is also returned. The shared pointer lets a test
    // read Alive and Position after the bomb has ended, even if the list drops it.
    template <class T>
    std::shared_ptr<T> Throw(fw::Vector2 at, fw::Vector2 velocity) {
        auto bomb = std::make_shared<T>();
        bomb->Position = at;
        bomb->Velocity = velocity;
        MainGame::ThrownObjects.push_back(bomb);
        return bomb;
    }
    // The dynamic_cast also counts types derived from T.
    template <class T>
    static int CountEffects() {
        int n = 0;
        for (const auto& e : MainGame::TimedEffects) n += dynamic_cast<T*>(e.get()) ? 1 : 0;
        return n;
    }
    // Updates until the bomb rests or is gone; the number of updates, 0 past the limit.
    static int UntilResting(ThrownObject& bomb, int limit = 300) {
        // Counting from 1 keeps 0 free to mean the limit was reached. A bomb that dies also gives
        // a count above 0, so a caller that cares which happened must look at Alive or Resting.
        for (int n = 1; n <= limit; ++n) {
            bomb.Update(Time());
            if (bomb.Resting || !bomb.Alive) return n;
        }
        return 0;
    }
};

TEST_F(ThrownObjectTest, APlayerBombHopsOnceRestsAndExplodesOnItsSixtyFirstRestingFrame) {
    auto bomb = Throw<PlayerBomb>({400.0f, 300.0f}, {3.0f, 0.0f});
    int hops = 0;
    float lastVy = 0.0f;
    int n = 0;
    // The cap of 300 turns a bomb that won't settle into a failed assertion below instead of an
    // endless loop.
    while (!bomb->Resting && n < 300) {
        bomb->Update(Time());
        // A hop is seen from outside: the speed left by the last update was at least Settling, and
        // this update ends at exactly Hop.
        if (lastVy >= ThrownObject::Settling && bomb->Velocity.Y == ThrownObject::Hop) ++hops;
        lastVy = bomb->Velocity.Y;
        ++n;
    }
    ASSERT_TRUE(bomb->Resting);
    EXPECT_EQ(hops, 1);
    // The bomb's centre rests 10 above the floor's top at 512.
    EXPECT_EQ(bomb->Position.Y, 512.0f - 10.0f);
    EXPECT_EQ(bomb->Spin, 0.0f);
    EXPECT_EQ(std::fmod(bomb->Angle, 90.0f), 0.0f);  // squared on landing
    EXPECT_TRUE(Played(cue::CueBombBounce));
    // Sixty resting updates only bring the fuse to 60; the explosion comes on the update after
    // that.
    for (int k = 1; k <= 60; ++k) bomb->Update(Time());
    EXPECT_TRUE(bomb->Alive);
    EXPECT_EQ(bomb->FuseTicks, 60);
    bomb->Update(Time());
    EXPECT_FALSE(bomb->Alive);
    EXPECT_EQ(CountEffects<DropEffect>(), 1);
    EXPECT_TRUE(Played(cue::CuePlayerBlast));
    EXPECT_EQ(camera->ShakeStrength, 8.0f);
    EXPECT_GE(MainGame::TintCounter2, 60);
    EXPECT_LT(MainGame::TintCounter2, 80);
}

TEST_F(ThrownObjectTest, AFastFallDoublesSpinAndSlowSidewaysSpeedOnTheHop) {
    ThrownObject bomb;
    bomb.Position = {400.0f, 505.0f};
    bomb.Velocity = {2.0f, 6.0f};
    bomb.Spin = 40.0f;
    bomb.HitTiles(Player::AxisVertical);
    // The sideways speed goes from 2 to 4 and the fall of 6 is replaced by a rise of 2. The bomb
    // had sunk to 505 and is lifted back to 502, which is 512 less 10.
    EXPECT_EQ(bomb.Velocity, fw::Vector2(4.0f, -2.0f));
    EXPECT_EQ(bomb.Spin, 80.0f);
    EXPECT_EQ(bomb.Position.Y, 502.0f);
    EXPECT_FALSE(bomb.Resting);
    // Settling squares the angle: down at a remainder of 45, up above it.
    for (const auto& c : {std::pair{135.0f, 90.0f}, std::pair{136.5f, 180.0f}, std::pair{44.0f, 0.0f}}) {
        ThrownObject settling;
        settling.Position = {400.0f, 505.0f};
        // A fall of 3 comes to rest where the fall of 6 above hopped. Of the three angles, 135
        // leaves a remainder of 45 and goes to 90, 136.5 leaves 46.5 and goes to 180, and 44 goes
        // to 0.
        settling.Velocity = {0.0f, 3.0f};
        settling.Angle = c.first;
        settling.HitTiles(Player::AxisVertical);
        EXPECT_TRUE(settling.Resting);
        EXPECT_EQ(settling.Angle, c.second) << c.first;
    }
}

TEST_F(ThrownObjectTest, WallsBounceItBackAtHalfSpeedAndACornerIsHandledTwice) {
    Cell(6, 10, collision::Solid);  // x 640..704, y 384..448
    Cell(7, 10, collision::Solid);
    ThrownObject bomb;
    // At y 447 the bomb straddles the line at 448 between the two wall cells, which is what makes
    // it touch both.
    bomb.Position = {635.0f, 447.0f};
    bomb.Velocity = {8.0f, 0.0f};
    bomb.HitTiles(Player::AxisHorizontal);
    // Both cells of the wall touched the entry probe: each contact is handled, the second from the
    // corrected place and speed.
    EXPECT_EQ(bomb.Position.X, 620.0f);
    // Each contact reverses and halves the speed: 8 becomes -4, then -4 becomes 2. Handling the
    // wall once would leave -4.
    EXPECT_EQ(bomb.Velocity.X, 2.0f);
}

TEST_F(ThrownObjectTest, AOneWayTopHoldsABombNotRisingButLaddersAndLowerOneWayCellsLetItPass) {
    // The floor is taken away so that only the one-way and ladder cells can hold a bomb here.
    for (int c = 0; c < 20; ++c) Cell(8, c, collision::Empty);
    Cell(5, 6, collision::OneWay);  // y 320..384, under an empty cell: a top
    Cell(6, 6, collision::OneWay);  // under the first: not a top
    Cell(5, 9, collision::Ladder);
    ThrownObject onTop;
    onTop.Position = {400.0f, 315.0f};
    // The fall of 3 is slow enough to settle at once, at 310, which is 10 above the one-way top at
    // 320.
    onTop.Velocity = {0.0f, 3.0f};
    onTop.HitTiles(Player::AxisVertical);
    EXPECT_TRUE(onTop.Resting);
    EXPECT_EQ(onTop.Position.Y, 310.0f);
    ThrownObject rising;
    // This bomb overlaps the same top but moves upward, so neither its place nor its rest flag
    // changes.
    rising.Position = {400.0f, 330.0f};
    rising.Velocity = {0.0f, -1.0f};
    rising.HitTiles(Player::AxisVertical);
    EXPECT_FALSE(rising.Resting);
    EXPECT_EQ(rising.Position.Y, 330.0f);
    ThrownObject lower;
    // Here y 400 is inside the lower one-way cell, which spans 384 to 448. Since the cell above it
    // is one-way too, it offers no top and the bomb isn't lifted.
    lower.Position = {400.0f, 400.0f};
    lower.Velocity = {0.0f, 3.0f};
    lower.HitTiles(Player::AxisVertical);
    EXPECT_EQ(lower.Position.Y, 400.0f);
    ThrownObject ladder;
    ladder.Position = {600.0f, 330.0f};
    ladder.Velocity = {0.0f, 3.0f};
    ladder.HitTiles(Player::AxisVertical);
    EXPECT_FALSE(ladder.Resting);
}

TEST_F(ThrownObjectTest, TheCeilingSendsItBackDownAndTheLevelsEdgesEndItSilently) {
    ThrownObject high;
    high.Position = {400.0f, 50.0f};
    high.Velocity = {0.0f, -5.0f};
    high.Spin = 30.0f;
    high.HitTiles(Player::AxisVertical);
    EXPECT_EQ(high.Position.Y, 76.0f);
    EXPECT_EQ(high.Velocity.Y, -2.0f);
    EXPECT_EQ(high.Spin, 60.0f);
    // The start is one unit short of the floor's right end at 1280, so a speed of 5 carries the
    // bomb out. It ends with neither the blast cue nor an effect, unlike a bomb whose fuse runs
    // out.
    auto gone = Throw<PlayerBomb>({1279.0f, 300.0f}, {5.0f, 0.0f});
    gone->Update(Time());
    gone->Update(Time());
    EXPECT_FALSE(gone->Alive);
    EXPECT_FALSE(Played(cue::CuePlayerBlast));
    EXPECT_TRUE(MainGame::TimedEffects.empty());
}

TEST_F(ThrownObjectTest, SolidObjectsHoldBombsAndThePoolSwallowsThemSilently) {
    auto& block = AddObject(std::make_shared<HitBreakBlock>(fw::Vector2(384.0f, 384.0f)));
    auto bomb = Throw<PlayerBomb>({416.0f, 300.0f}, {0.0f, 2.0f});
    EXPECT_GT(UntilResting(*bomb), 0);
    // The floor would have held the bomb at 502, so resting at 374 shows that the block itself
    // carried it.
    EXPECT_EQ(bomb->Position.Y, 384.0f - 10.0f);
    EXPECT_EQ(block.Frame, 0);  // bombs do not count as hits
    auto& pool = AddObject(std::make_shared<DeadlyPool>(fw::Vector2(600.0f, 448.0f)));
    pool.Size = {64.0f, 64.0f};
    // The pool covers y 448 to 512, above the floor, so a bomb falling from 430 meets it before it
    // could rest.
    auto sunk = Throw<PlayerBomb>({630.0f, 430.0f}, {0.0f, 2.0f});
    for (int n = 0; n < 10 && sunk->Alive; ++n) sunk->Update(Time());
    EXPECT_FALSE(sunk->Alive);
    EXPECT_EQ(CountEffects<DropEffect>(), 0);
}

TEST_F(ThrownObjectTest, TheFuseIsNeverResetByAWakeAndABreakingBlockWakesTheBombsOnIt) {
    auto bomb = Throw<PlayerBomb>({416.0f, 370.0f}, {0.0f, 1.0f});
    // Rest and a half-spent fuse are set by hand. No block stands at (384, 384) in this test, so
    // once woken the bomb has nothing under it and falls to the floor.
    bomb->Resting = true;
    bomb->FuseTicks = 30;
    ThrownObject::WakeRestingOn({384.0f, 384.0f});
    EXPECT_FALSE(bomb->Resting);
    EXPECT_EQ(bomb->Velocity, fw::Vector2(0.0f, 0.0f));
    // The updates spent falling are kept out of n. The count of 31 below holds only if the fuse
    // stands still during that fall and keeps its 30.
    ASSERT_GT(UntilResting(*bomb), 0);
    int n = 0;
    while (bomb->Alive && n < 100) {
        bomb->Update(Time());
        ++n;
    }
    EXPECT_EQ(n, 31);  // 30 counted before the wake, 31 more
}

TEST_F(ThrownObjectTest, AGrenadeExplodesOnItsFirstContactPlacedOffTheWall) {
    Cell(5, 10, collision::Solid);  // x 640..704
    auto grenade = Throw<LauncherGrenade>({620.0f, 352.0f}, {20.0f, -5.0f});
    grenade->Update(Time());
    EXPECT_FALSE(grenade->Alive);
    // The step of 20 would take the centre to 640, right on the wall's face; the contact puts it
    // back to 620 before the explosion.
    EXPECT_EQ(grenade->Position.X, 640.0f - 20.0f);
    EXPECT_EQ(CountEffects<DropEffect>(), 1);
    // On the floor it explodes too: it never rests.
    auto falling = Throw<LauncherGrenade>({300.0f, 500.0f}, {0.0f, 3.0f});
    falling->Update(Time());
    EXPECT_FALSE(falling->Alive);
    // The same fall speed of 3 makes a plain ThrownObject rest, but the grenade ends with the rest
    // flag still off, placed at 502.
    EXPECT_FALSE(falling->Resting);
    EXPECT_EQ(falling->Position.Y, 502.0f);
}

TEST_F(ThrownObjectTest, AGrenadeTouchingTwoFoesExplodesTwiceAndMissesATrimmedFoesAir) {
    AddFoe(std::make_shared<StandInFoe>(fw::Vector2(300.0f, 300.0f), fw::Vector2(64.0f, 64.0f)));
    AddFoe(std::make_shared<StandInFoe>(fw::Vector2(310.0f, 300.0f), fw::Vector2(64.0f, 64.0f)));
    // At x 305 the grenade lies between the centres of two overlapping foes and touches both. One
    // update then leaves two effects, so the first touch doesn't stop the search through the foes.
    auto grenade = Throw<LauncherGrenade>({305.0f, 300.0f}, {0.0f, 0.0f});
    grenade->Update(Time());
    EXPECT_EQ(CountEffects<DropEffect>(), 2);
    class Trimmed : public StandInFoe {
    public:
        using StandInFoe::StandInFoe;
        bool TrimmedHitBox() const override { return true; }
    };
    // The first two foes must go, and their effects with them, or they would add to the counts of
    // the cases below.
    level->Foes.clear();
    MainGame::TimedEffects.clear();
    // A 200 x 200 foe at (700, 300): trimmed to (640, 256, 120, 144) for the grenade.
    AddFoe(std::make_shared<Trimmed>(fw::Vector2(700.0f, 300.0f), fw::Vector2(200.0f, 200.0f)));
    // The first two points lie inside the full 200 by 200 square but outside the trimmed one: 610
    // is left of 640, and 230 is above 256. The third sits on the trimmed left edge and reaches
    // in.
    for (const auto& c : {std::pair{fw::Vector2(610.0f, 300.0f), 0}, std::pair{fw::Vector2(700.0f, 230.0f), 0},
                          std::pair{fw::Vector2(640.0f, 300.0f), 1}}) {
        MainGame::TimedEffects.clear();
        auto g = Throw<LauncherGrenade>(c.first, {0.0f, 0.0f});
        g->Velocity = {0.0f, -0.5f};  // standing still in the air after gravity
        g->Update(Time());
        EXPECT_EQ(CountEffects<DropEffect>(), c.second) << c.first.X << "," << c.first.Y;
    }
}

TEST_F(ThrownObjectTest, TheBossInItsArenaSwallowsABombWhollyInsideItsZone) {
    auto& arena = level->GiveRoomRules<ThrownObject::Rules>();  // as the beam boss's hall gives them
    arena.BossCatchesBombs = true;
    arena.BossCatchesGrenades = true;
    auto& boss = AddFoe(std::make_shared<ChainedMaw>(fw::Vector2(600.0f, 200.0f)));
    const int health = boss.Health;
    // Zone (520, 248, 220, 64).
    auto inside = Throw<PlayerBomb>({600.0f, 280.0f}, {0.0f, -0.5f});
    inside->Update(Time());
    EXPECT_FALSE(inside->Alive);
    EXPECT_EQ(boss.CurrentAction, ChainedMaw::Shudder);
    EXPECT_EQ(boss.Health, health - 35);
    EXPECT_EQ(CountEffects<DropEffect>(), 0);
    boss.CurrentAction = ChainedMaw::Beams;
    // The centre is inside the zone, but the bomb's left side hangs over the edge at 520, so it
    // isn't swallowed.
    auto partly = Throw<PlayerBomb>({525.0f, 280.0f}, {0.0f, -0.5f});
    partly->Update(Time());
    EXPECT_TRUE(partly->Alive);
    // The grenade's zone is 200 wide and costs the boss 10.
    auto grenade = Throw<LauncherGrenade>({600.0f, 280.0f}, {0.0f, -0.5f});
    grenade->Update(Time());
    // The loss is 35 for the first bomb and 10 for the grenade; the bomb that was partly outside
    // cost nothing.
    EXPECT_EQ(boss.Health, health - 45);
}

TEST_F(ThrownObjectTest, AFoesBlastHurtsAPlayerItOverlapsBreaksBlocksAndReleasesShots) {
    player->Position = {500.0f, 300.0f};
    player->Health = 15;
    auto& blastable = AddObject(std::make_shared<test::RecordingObject>(fw::Vector2(350, 300), fw::Vector2(32, 32)));
    auto& far = AddObject(std::make_shared<test::RecordingObject>(fw::Vector2(700, 300), fw::Vector2(32, 32)));
    auto bomb =
        Throw<FlyerBomb>({404.0f, 332.0f}, {0.0f, 0.0f});  // blast square x 308..500: touches him only at its edge
    bomb->Detonate();
    EXPECT_EQ(player->Health, 15);
    EXPECT_EQ(blastable.Blasts, 1);
    EXPECT_EQ(far.Blasts, 0);
    EXPECT_EQ(CountEffects<BurstEffect>(), 1);
    EXPECT_TRUE(Played(cue::CueExplosion));
    // One unit further right the square spans 309 to 501 and overlaps him, which costs 2 health.
    // Merely sharing the edge at 500 cost none.
    auto closer = Throw<HoppingGunnerBomb>({405.0f, 332.0f}, {0.0f, 0.0f});
    closer->Detonate();
    EXPECT_EQ(player->Health, 13);
    EXPECT_EQ(player->Velocity, fw::Vector2(10.0f, -12.0f) * 0.8f);
    EXPECT_TRUE(Played(cue::CueExplosionB));
    // Protection left from the last hit is cleared, so that the unchanged health below can only
    // come from the bomb itself. This one goes off right at his x and still does no harm.
    player->Invulnerable = 0;
    auto harmless = Throw<HiveMotherBomb>({500.0f, 332.0f}, {0.0f, 0.0f});
    harmless->Detonate();
    EXPECT_EQ(player->Health, 13);
}

TEST_F(ThrownObjectTest, EveryFoeBombsBlastBreaksTheBreakablesAndBlocksItReaches) {
    // Each entry builds a fresh bomb behind a common base pointer, so one loop can put the four
    // types through the same checks. The name only labels a failure.
    const struct {
        const char* Name;
        std::function<std::shared_ptr<ThrownObject>()> Make;
    } bombs[] = {
        {"flyer", [] { return std::make_shared<FlyerBomb>(); }},
        {"163", [] { return std::make_shared<HoppingGunnerBomb>(); }},
        {"boss 99", [] { return std::make_shared<HiveMotherBomb>(); }},
        {"157", [] { return std::make_shared<HangingBomberBomb>(); }},
    };
    for (const auto& b : bombs) {
        // The blocks from the pass before are dropped along with the live lists. The count of two
        // shatters would otherwise grow with each pass.
        level->Objects.clear();
        test::ClearLiveLists();
        // The blast square around (400, 300) spans 304..496 by 204..396.
        auto& near = AddObject(std::make_shared<ShootableBreakable>(fw::Vector2(250.0f, 250.0f)));  // overlaps
        auto& inside = AddObject(std::make_shared<ShootableBreakable>(fw::Vector2(340.0f, 260.0f)));
        auto& block = AddObject(std::make_shared<ShatterBlock>(fw::Vector2(440.0f, 340.0f)));
        // Its left edge is exactly the square's right edge, 400 plus 96. Touching without overlap
        // must leave it whole.
        auto& clear = AddObject(std::make_shared<ShootableBreakable>(fw::Vector2(496.0f, 300.0f)));  // edge only
        auto bomb = b.Make();
        bomb->Position = {400.0f, 300.0f};
        MainGame::ThrownObjects.push_back(bomb);
        bomb->Detonate();
        EXPECT_FALSE(near.Alive) << b.Name;
        EXPECT_FALSE(inside.Alive) << b.Name;
        EXPECT_FALSE(block.Alive) << b.Name;
        EXPECT_TRUE(clear.Alive) << b.Name;
        size_t shatters = 0;
        for (const auto& e : MainGame::TimedEffects) shatters += dynamic_cast<ShatterEffect*>(e.get()) ? 1 : 0;
        EXPECT_EQ(shatters, 2u) << b.Name;  // one burst per breakable, none for the block
    }
}

TEST_F(ThrownObjectTest, TheBossBombFallsPastItsLineAndTheStrongBombExplodesOnlyWhenItSettles) {
    auto low = Throw<HiveMotherBomb>({400.0f, 470.0f}, {0.0f, 0.0f});
    // It ends on its first update at about 470, well above the floor, so no contact with a tile is
    // involved.
    low->Update(Time());
    EXPECT_FALSE(low->Alive);
    auto strong = Throw<HangingBomberBomb>({600.0f, 400.0f}, {0.0f, 6.0f});
    int n = 0;
    bool bounced = false;
    while (strong->Alive && n < 200) {
        strong->Update(Time());
        // The exact comparison works because a bounce sets the speed to Hop. Together with the
        // check after the loop it shows that the first contact didn't set the bomb off.
        bounced = bounced || strong->Velocity.Y == ThrownObject::Hop;
        ++n;
    }
    EXPECT_TRUE(bounced);
    EXPECT_FALSE(strong->Alive);
    ASSERT_FALSE(MainGame::TimedEffects.empty());
    // The newest effect is the strong bomb's, since it was the last to explode; the assertion
    // before this guards the call to back() on an empty list.
    auto* burst = dynamic_cast<BurstEffect*>(MainGame::TimedEffects.back().get());
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->ShotDamage, 10);
}

TEST_F(ThrownObjectTest, TheGateBossBombLivesThirtyOneFramesAndRingsEightShotsNearThePlayer) {
    // He is kept far away so that only the bomb's age can end it.
    player->Position = {100.0f, 100.0f};
    auto alone = Throw<GateBossBomb>({600.0f, 300.0f}, {0.0f, 0.0f});
    int n = 0;
    while (alone->Alive && n < 100) {
        alone->Update(Time());
        ++n;
    }
    // The update that ends the bomb is counted too. It never has to rest first: the 31 frames run
    // from the throw.
    EXPECT_EQ(n, 31);
    EXPECT_EQ(MainGame::Projectiles.size(), 8u);
    for (const auto& shot : MainGame::Projectiles) EXPECT_NE(dynamic_cast<FoeBullet*>(shot.get()), nullptr);
    EXPECT_NEAR(MainGame::Projectiles[0]->Velocity.Y, -5.0f, 1e-5f);
    EXPECT_GE(MainGame::TintCounter1, 50);
    // Resting beside the player, the band above it meets him.
    player->Position = {560.0f, 400.0f};
    auto near = Throw<GateBossBomb>({600.0f, 490.0f}, {0.0f, 0.0f});
    // Rest is set by hand, and a single update is then enough to end the bomb, against 31 when he
    // was far off.
    near->Resting = true;
    near->Update(Time());
    EXPECT_FALSE(near->Alive);
}

TEST_F(ThrownObjectTest, TheGateBossBombLandsOnOneWayTopsFromAboveAndPassesLadders) {
    for (int c = 0; c < 20; ++c) Cell(8, c, collision::Empty);
    Cell(5, 6, collision::OneWay);  // top at 320
    // Far from the bomb, the player can't set it off before it lands.
    player->Position = {1100.0f, 100.0f};
    auto bomb = Throw<GateBossBomb>({400.0f, 300.0f}, {0.0f, 3.0f});
    // Twenty updates stay below the bomb's 31 frames, so its age can't end it before the landing
    // is checked.
    for (int n = 0; n < 20 && !bomb->Resting; ++n) bomb->Update(Time());
    EXPECT_TRUE(bomb->Resting);
    // This bomb rests 16 above the top, where the player's bomb rests 10 above.
    EXPECT_EQ(bomb->Position.Y, 320.0f - 16.0f);
    Cell(5, 9, collision::Ladder);
    auto passing = Throw<GateBossBomb>({600.0f, 300.0f}, {0.0f, 3.0f});
    for (int n = 0; n < 20; ++n) passing->Update(Time());
    // The ladder cell ends at 384, so a bomb below that line has gone through the whole cell.
    EXPECT_GT(passing->Position.Y, 384.0f);
}

}  // namespace
}  // namespace game
