// The foe base's shared forms (hit, flash, deflection, contact, death, loot) on a fixture foe, and
// the rule every kind keeps: a second Die in one frame does nothing.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EnemyTestSupport.h"
#include "combat/DeathBurstEffect.h"
#include "combat/Projectile.h"
#include "combat/TumblingDebris.h"
#include "enemies/Enemy.h"
#include "names/KindNames.h"
#include "player/Player.h"
#include "shell/MainGame.h"
#include "world/EnemyCatalog.h"

namespace game::test {
namespace {

// A foe of the common kind: through the base's standard answers, a standard hit with impact debris
// and a 60 ms flash, a standard contact of 2 and a blast that empties its health; its own standard
// death with loot, a burst and three fragments.
class FixtureFoe : public Enemy {
public:
    explicit FixtureFoe(fw::Vector2 at) {
        Standard = {
            .HitFlashMs = 60.0f, .HitDebris = ImpactDebris::Standard, .ContactDamage = 2, .BlastEmptiesHealth = true};
        Position = SpawnPosition = at;
        Size = {36.0f, 36.0f};
        Health = 10;
    }
    void Die() override {
        if (!BeginDying()) return;
        ++Deaths;
        MainGame::DropLoot(LootRolls, Position);
        DeathBurst("foe_death");
        DebrisRun(100, 3);
    }
    int Deaths = 0;
};

size_t Bursts() {
    size_t n = 0;
    for (const auto& effect : MainGame::TimedEffects)
        if (dynamic_cast<DeathBurstEffect*>(effect.get())) ++n;
    return n;
}

using EnemyBaseTest = FoeTest;

TEST_F(EnemyBaseTest, PlacedKindsStartWithTheirOwnHealth) {
    const struct {
        const char* Kind;
        int Health;
    } cases[] = {{kind::KindBeamDrone, 20},    {kind::KindBigCannon, 40},       {kind::KindStandingHeavyGunner, 80},
                 {kind::KindHatchCarrier, 60}, {kind::KindArmouredGunner, 100}, {kind::KindBigCrawler, 8}};
    for (const auto& c : cases) EXPECT_EQ(EnemyCatalog::Create(c.Kind)->Health, c.Health) << c.Kind;
}

TEST_F(EnemyBaseTest, StandardHitFlashesHurtsAndEndsTheShotOnlyWhileHealthLasts) {
    FixtureFoe foe({320.0f, 320.0f});
    auto shot = AddShot(foe.Position, 4);
    foe.TakeHit(*shot);
    EXPECT_EQ(foe.Health, 6);
    EXPECT_FLOAT_EQ(foe.HitFlash, 60.0f);
    EXPECT_FALSE(shot->Alive);

    foe.Health = 0;
    foe.HitFlash = 0.0f;
    auto second = AddShot(foe.Position, 4);
    foe.TakeHit(*second);
    EXPECT_TRUE(second->Alive);  // flies on to the next foe or wall
    EXPECT_EQ(foe.Health, 0);
    EXPECT_FLOAT_EQ(foe.HitFlash, 0.0f);
}

TEST_F(EnemyBaseTest, HitFlashCountsDownByWholeMillisecondsAndStopsAtZero) {
    FixtureFoe foe({320.0f, 320.0f});
    foe.HitFlash = 60.0f;
    const float expected[] = {43.0f, 26.0f, 9.0f, 0.0f, 0.0f};
    for (float e : expected) {
        foe.Update(Time(17));
        EXPECT_FLOAT_EQ(foe.HitFlash, e);
    }
    EXPECT_TRUE(foe.Alive);
}

TEST_F(EnemyBaseTest, DeflectedShotGoesStraightUpAndTheFoeIsUnhurt) {
    FixtureFoe foe({320.0f, 320.0f});
    auto shot = AddShot({300.0f, 320.0f}, 4);
    shot->Velocity = {12.0f, 0.0f};
    foe.DeflectShot(*shot);
    EXPECT_TRUE(shot->Alive);
    EXPECT_EQ(shot->Velocity, fw::Vector2(0.0f, -20.0f));
    EXPECT_EQ(shot->Position, fw::Vector2(300.0f, 280.0f));
    EXPECT_EQ(foe.Health, 10);
    EXPECT_FLOAT_EQ(foe.HitFlash, 0.0f);
}

TEST_F(EnemyBaseTest, ContactThrowsThePlayerAwayFromTheFoesSide) {
    // Exactly at the player's centre counts as his left: thrown right.
    const struct {
        float FoeX;
        bool Right;
    } cases[] = {{132.0f, true}, {100.0f, true}, {132.5f, false}, {400.0f, false}};
    for (const auto& k : cases) {
        auto player = std::make_shared<Player>();
        player->Position = {100.0f, 256.0f};
        MainGame::PlayerInstance = player;
        const int before = player->Health;
        FixtureFoe foe({k.FoeX, 288.0f});
        foe.TouchPlayer();
        EXPECT_LT(player->Health, before) << k.FoeX;
        EXPECT_EQ(player->Velocity.X > 0.0f, k.Right) << k.FoeX;
    }
}

TEST_F(EnemyBaseTest, KilledTwiceInOneFrameDiesOnce) {
    // Two shots take it below zero; one kind's own rule kills it in the same frame before the
    // base update's death test: one death, one burst, one set of fragments, one loot roll.
    FixtureFoe foe({320.0f, 320.0f});
    foe.TakeHit(*AddShot(foe.Position, 6));
    foe.TakeHit(*AddShot(foe.Position, 6));
    EXPECT_EQ(foe.Health, -2);
    foe.Die();
    foe.Update(Time());
    foe.Die();
    EXPECT_EQ(foe.Deaths, 1);
    EXPECT_FALSE(foe.Alive);
    EXPECT_EQ(Bursts(), 1u);
    EXPECT_EQ(MainGame::Debris.size(), 3u);
}

TEST_F(EnemyBaseTest, DeathFragmentsStartNearTheFoeAndFlyUp) {
    FixtureFoe foe({320.0f, 320.0f});
    foe.Health = 0;
    foe.Update(Time());
    ASSERT_EQ(MainGame::Debris.size(), 3u);
    for (size_t i = 0; i < MainGame::Debris.size(); ++i) {
        const TumblingDebris& d = *MainGame::Debris[i];
        EXPECT_EQ(d.Kind, 100 + static_cast<int>(i));
        EXPECT_LE(std::abs(d.Position.X - 320.0f), 16.0f);
        EXPECT_LE(std::abs(d.Position.Y - 320.0f), 16.0f);
        EXPECT_LT(d.Velocity.Y, -2.9f);
        EXPECT_GE(d.Velocity.Y, -4.0f);
        EXPECT_EQ(d.Width, 32);
    }
}

TEST(EnemyBoundsTest, BoundsTruncateThePositionBeforeHalvingTheSize) {
    const struct {
        fw::Vector2 At, Size;
        fw::Rectangle Box;
    } cases[] = {
        {{100.7f, 50.2f}, {36.0f, 36.0f}, {82, 32, 36, 36}},
        {{100.7f, 50.2f}, {37.0f, 37.0f}, {82, 32, 37, 37}},
        {{100.9f, -50.5f}, {36.0f, 36.0f}, {82, -68, 36, 36}},
        {{0.0f, 0.0f}, {37.0f, 37.0f}, {-18, -18, 37, 37}},
    };
    for (const auto& k : cases) {
        Enemy foe;
        foe.Position = k.At;
        foe.Size = k.Size;
        EXPECT_EQ(foe.Bounds(), k.Box) << k.At.X << "," << k.At.Y;
    }
    const fw::Vector2 down = Enemy::DirectionFromAngle(3.14159265f);
    EXPECT_NEAR(down.X, 0.0f, 1e-6f);
    EXPECT_NEAR(down.Y, 1.0f, 1e-6f);
}

TEST_F(EnemyBaseTest, PlainFoeNeverDiesAndStaysListed) {
    Enemy foe;
    foe.Update(Time());
    EXPECT_TRUE(foe.Alive);
    auto shot = AddShot(foe.Position, 4);
    foe.TakeHit(*shot);
    EXPECT_TRUE(shot->Alive);
}

TEST_F(EnemyBaseTest, OnlyAKindWhoseStandardAnswersSaySoIsHurtByTouchAndBlast) {
    auto player = std::make_shared<Player>();
    player->Position = {100.0f, 256.0f};
    MainGame::PlayerInstance = player;
    const int before = player->Health;

    Enemy plain;
    plain.Position = {132.0f, 288.0f};
    plain.Health = 10;
    plain.TouchPlayer();
    plain.OnAreaHit();
    EXPECT_EQ(player->Health, before);
    EXPECT_EQ(plain.Health, 10);

    FixtureFoe foe({132.0f, 288.0f});
    foe.TouchPlayer();
    foe.OnAreaHit();
    EXPECT_LT(player->Health, before);
    EXPECT_EQ(foe.Health, 0);
}

TEST_F(EnemyBaseTest, EveryKindIgnoresASecondDie) {
    std::vector<std::string> kinds(EnemyCatalog::Names().begin(), EnemyCatalog::Names().end());
    kinds.insert(kinds.end(), {kind::KindArmouredGunner, kind::KindSweepHazard, kind::KindWanderingDrone});
    for (const std::string& name : kinds) {
        ClearLiveLists();
        auto foe = EnemyCatalog::Create(name);
        foe->Position = foe->SpawnPosition = {640.0f, 320.0f};
        level->Foes = {foe};
        foe->Health = 0;
        foe->Die();
        if (foe->Alive) continue;  // a kind that does not leave on Die
        const size_t effects = MainGame::TimedEffects.size(), debris = MainGame::Debris.size(),
                     pickups = MainGame::Pickups.size(), foes = level->Foes.size(),
                     shots = MainGame::Projectiles.size();
        foe->Die();
        EXPECT_EQ(MainGame::TimedEffects.size(), effects) << name;
        EXPECT_EQ(MainGame::Debris.size(), debris) << name;
        EXPECT_EQ(MainGame::Pickups.size(), pickups) << name;
        EXPECT_EQ(level->Foes.size(), foes) << name;
        EXPECT_EQ(MainGame::Projectiles.size(), shots) << name;
    }
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// A shot that tells which of its impact sprays a foe asked for.
class SprayRecordingShot : public Projectile {
public:
    void SpawnImpactDebris(int, fw::Vector2) override { ++Standard; }
    void SpawnImpactDebrisAlt(int, fw::Vector2) override { ++Alternate; }
    int Standard = 0;
    int Alternate = 0;
};

// The kinds that take the standard hit: how long each flashes and which of the shot's impact sprays
// it asks for (its own alternate spray, the standard one, or none), one row each as the kinds' tables
// give them. Every catalogue kind that takes the standard hit has a row, so a new one is not missed.
TEST_F(EnemyBaseTest, EachKindOfTheStandardHitFlashesAndSpraysAsItsRowSays) {
    using D = Enemy::ImpactDebris;
    const struct {
        const char* Kind;
        float FlashMs;
        D Spray;
    } rows[] = {
        {kind::KindBobbingTurret, 60.0f, D::Standard}, {kind::KindBigCannon, 60.0f, D::Alternate},
        {kind::KindHatchCarrier, 60.0f, D::None},      {kind::KindFixedTurret, 60.0f, D::None},
        {kind::KindBeamDrone, 60.0f, D::Standard},     {kind::KindPopUpShooter, 60.0f, D::Standard},
        {kind::KindWallCrawler, 100.0f, D::Standard},  {kind::KindDiagonalBouncer, 100.0f, D::Standard},
        {kind::KindSwivelCannon, 100.0f, D::Standard}, {kind::KindRailTurret, 60.0f, D::None},
        {kind::KindMountedCannon, 60.0f, D::None},     {kind::KindHatchery, 60.0f, D::None},
        {kind::KindVolleyGunner, 60.0f, D::None},      {kind::KindFlyerLauncher, 100.0f, D::None},
        {kind::KindSegmentedBouncer, 100.0f, D::None}, {kind::KindBeamWalker, 60.0f, D::None},
        {kind::KindHangingBomber, 60.0f, D::None},     {kind::KindHoppingGunner, 100.0f, D::Alternate},
        {kind::KindDropPod, 100.0f, D::Alternate},     {kind::KindMortarCarrier, 100.0f, D::None},
        {kind::KindSentry, 100.0f, D::Alternate},
    };
    std::vector<std::string> listed;
    for (const auto& row : rows) listed.emplace_back(row.Kind);
    for (const std::string& k : EnemyCatalog::Kinds()) {
        if (!EnemyCatalog::Create(k)->Standard.HitFlashMs) continue;
        EXPECT_NE(std::find(listed.begin(), listed.end(), k), listed.end())
            << k << " takes the standard hit but has no row";
    }
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Kind);
        const auto foe = EnemyCatalog::CreateAt(row.Kind, fw::Vector2(640.0f, FixtureStandingY));
        ASSERT_TRUE(foe->Standard.HitFlashMs.has_value());
        foe->Health = 50;
        SprayRecordingShot shot;
        shot.Damage = 1;
        shot.Position = foe->Position;
        foe->TakeHit(shot);
        EXPECT_EQ(foe->HitFlash, row.FlashMs);
        EXPECT_EQ(foe->Health, 49);
        EXPECT_EQ(shot.Standard, row.Spray == D::Standard ? 1 : 0) << "the standard spray";
        EXPECT_EQ(shot.Alternate, row.Spray == D::Alternate ? 1 : 0) << "the kind's own spray";
    }
}

}  // namespace
}  // namespace game::test
