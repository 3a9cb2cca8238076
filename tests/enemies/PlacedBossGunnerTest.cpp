// The third hovering gunner against the boss's gunner it is built on: the same sheets, health, pace
// and shots, harder contact, the foe walls solid to it, kept by the editor, and untouched by
// explosions.
#include <memory>
#include <typeinfo>

#include <gtest/gtest.h>

#include "EnemyTestSupport.h"
#include "combat/ShortRangeShot.h"
#include "enemies/shooters/BossGunner.h"
#include "enemies/shooters/PlacedBossGunner.h"
#include "fw/Texture2D.h"
#include "level/CollisionValues.h"
#include "names/KindNames.h"

namespace game::test {
namespace {

using PlacedBossGunnerTest = FoeTest;

// Builds a gunner whose target is its own position and whose bob is zero, so it has nowhere to go
// unless a test gives it a new target or velocity. The tests below can then check exact
// coordinates.
std::shared_ptr<PlacedBossGunner> StillPlacedGunner(fw::Vector2 at) {
    auto gunner = std::make_shared<PlacedBossGunner>(at);
    gunner->Target = at;
    gunner->Bob = {0.0f, 0.0f};
    return gunner;
}

TEST_F(PlacedBossGunnerTest, ItIsTheBossesGunnerUnderItsOwnNameKeptByTheEditor) {
    PlacedBossGunner gunner({0.0f, 0.0f});
    BossGunner model({0.0f, 0.0f});
    EXPECT_EQ(gunner.KindName, kind::KindPlacedBossGunner);
    EXPECT_EQ(gunner.Health, 20);
    EXPECT_TRUE(gunner.Persist);
    EXPECT_EQ(gunner.PatrolRange, 400);
    EXPECT_EQ(gunner.FlashRowOffset, 200);
    EXPECT_EQ(gunner.Texture->Name(), model.Texture->Name());
    EXPECT_EQ(gunner.MuzzleTexture->Name(), model.MuzzleTexture->Name());
    EXPECT_EQ(gunner.ThrusterTexture->Name(), model.ThrusterTexture->Name());
    // An explosion reaches the gunner through this call, and the full 20 health must remain
    // afterwards.
    gunner.OnAreaHit();
    EXPECT_EQ(gunner.Health, 20);
}

TEST_F(PlacedBossGunnerTest, ContactHurtsByTen) {
    player->Position = {900.0f, 600.0f};
    const int before = player->Health;
    StillPlacedGunner({960.0f, 640.0f})->TouchPlayer();
    EXPECT_EQ(before - player->Health, 10);
}

TEST_F(PlacedBossGunnerTest, MovesTwiceItsVelocityAndEveryFoeWallStopsIt) {
    const struct {
        int Code;
        bool Stops;
    } cases[] = {{collision::Empty, false},
                 {collision::Solid, true},
                 {collision::FoeWall, true},
                 {collision::RegularFoeWall, true},
                 {collision::OneWay, false}};
    for (const auto& k : cases) {
        // A new grid for each case, so the cell of the previous case cannot stop this gunner.
        level->Collision = CollisionGrid(Rows, Columns);
        Cell(5, 11, k.Code);  // x 704..768, y 320..384
        auto gunner = StillPlacedGunner({675.0f, 352.0f});
        // The target lies far to the right at the gunner's own height, so it keeps heading for the
        // cell. One free update takes it from 675 to 675 + 2 * 4 = 683. A stopping cell starts at
        // 704 and holds its centre 32 short of that, at 672.
        gunner->Target = {2000.0f, 352.0f};
        gunner->Velocity = {4.0f, 0.0f};
        gunner->Update(Time());
        EXPECT_FLOAT_EQ(gunner->Position.X, k.Stops ? 672.0f : 683.0f) << k.Code;
        EXPECT_EQ(gunner->BumpTimer, k.Stops ? 100.0f : 0.0f) << k.Code;
    }
}

TEST_F(PlacedBossGunnerTest, ItsBurstSendsSixShotsOfTenDamage) {
    auto gunner = StillPlacedGunner({960.0f, 640.0f});
    gunner->Facing = -1;
    for (int u = 0; u < 40; ++u) gunner->Update(Time());
    int shots = 0;
    for (const auto& p : MainGame::Projectiles) {
        // The exact type is compared, so other projectiles in the shared list are left out of the
        // count.
        if (typeid(*p) != typeid(ShortRangeShot)) continue;
        ++shots;
        EXPECT_EQ(p->Damage, 10);
        EXPECT_FLOAT_EQ(p->Velocity.X, -20.0f);
    }
    EXPECT_EQ(shots, 6);
}

TEST_F(PlacedBossGunnerTest, ItDiesOnceWithTheBossGunnersFragments) {
    auto gunner = StillPlacedGunner({960.0f, 640.0f});
    // The damage of 25 exceeds the 20 health, and death is checked after the next update.
    gunner->TakeHit(*AddShot(gunner->Position, 25));
    EXPECT_EQ(gunner->AlertTimer, 120.0f);
    gunner->Update(Time());
    EXPECT_FALSE(gunner->Alive);
    // A second death must add nothing: the list still holds ten fragments, kinds 390 to 399 in
    // order.
    gunner->Die();
    ASSERT_EQ(MainGame::Debris.size(), 10u);
    for (size_t i = 0; i < 10; ++i) EXPECT_EQ(MainGame::Debris[i]->Kind, 390 + static_cast<int>(i));
}

}  // namespace
}  // namespace game::test
